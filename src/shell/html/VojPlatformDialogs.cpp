#include "shell/html/VojPlatformDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

TPlatformDialogs &Installed()
{
    static TPlatformDialogs Dialogs;
    return Dialogs;
}

} // namespace

void SetPlatformDialogs(TPlatformDialogs Dialogs)
{
    Installed() = std::move(Dialogs);
}

void PlatformMessage(const QString &Text)
{
    if (Installed().Message)
        return Installed().Message(Text);
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), Text);
}

bool PlatformConfirm(const QString &Text, bool YesNo)
{
    if (Installed().Confirm)
        return Installed().Confirm(Text, YesNo);
    const auto First = YesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const auto Second = YesNo ? QMessageBox::No : QMessageBox::Cancel;
    return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationName(), Text, First | Second,
                                 First) == First;
}

QString PlatformSaveFile(const QString &ProposedName, const QString &Filter, const QString &DefaultExt)
{
    if (Installed().SaveFile)
        return Installed().SaveFile(ProposedName, Filter, DefaultExt);
    QFileDialog Dialog(QApplication::activeWindow());
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setNameFilter(Filter);
    Dialog.setDefaultSuffix(DefaultExt);
    Dialog.selectFile(ProposedName);
    // The overwrite question is the caller's, in the program's own words.
    Dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().constFirst();
}

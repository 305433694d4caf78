/*
 * Shows a message, a confirmation or a save dialog, each through one function that first looks for
 * a replacement in the shared set Installed() returns and otherwise opens the Qt dialog. The
 * replacements are tested one by one, so a set may fill only some of them. Messages and
 * confirmations share AskBox.
 */
#include "shell/html/VojPlatformDialogs.h"

#include "foundation/lang/VojLangWords.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// A local static is built on first use, so it is ready whenever a caller first asks for it.
TPlatformDialogs &Installed()
{
    static TPlatformDialogs Dialogs;
    return Dialogs;
}

// Qt names its standard buttons in its own translations, which the program
// does not carry: they take the word table's words, as the text above them
// does. The first button is the default.
bool AskBox(QMessageBox::Icon Icon, const QString &Text, QMessageBox::StandardButton First,
            QMessageBox::StandardButton Second = QMessageBox::NoButton)
{
    QMessageBox box(Icon, QApplication::applicationName(), Text, First | Second, QApplication::activeWindow());
    const auto word = [](QMessageBox::StandardButton B) {
        return Translate(B == QMessageBox::Yes      ? QStringLiteral("Yes")
                         : B == QMessageBox::No     ? QStringLiteral("No")
                         : B == QMessageBox::Cancel ? QStringLiteral("Cancel")
                                                    : QStringLiteral("OK"));
    };
    // Second is NoButton for a plain message and is skipped.
    for (const QMessageBox::StandardButton b : {First, Second})
        if (QAbstractButton *button = b == QMessageBox::NoButton ? nullptr : box.button(b))
            button->setText(word(b));
    box.setDefaultButton(First);
    // Only First counts as agreement; No, Cancel or closing a question with Escape gives false.
    return box.exec() == First;
}

} // namespace

void SetPlatformDialogs(TPlatformDialogs Dialogs)
{
    // Replaces the whole set: a default-made TPlatformDialogs brings back the desktop's dialogs.
    Installed() = std::move(Dialogs);
}

void PlatformMessage(const QString &Text)
{
    if (Installed().Message)
        return Installed().Message(Text);
    AskBox(QMessageBox::Information, Text, QMessageBox::Ok);
}

bool PlatformConfirm(const QString &Text, bool YesNo)
{
    if (Installed().Confirm)
        return Installed().Confirm(Text, YesNo);
    const auto First = YesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const auto Second = YesNo ? QMessageBox::No : QMessageBox::Cancel;
    return AskBox(QMessageBox::Question, Text, First, Second);
}

QString PlatformSaveFile(const QString &ProposedName, const QString &Filter, const QString &DefaultExt)
{
    if (Installed().SaveFile)
        return Installed().SaveFile(ProposedName, Filter, DefaultExt);
    QFileDialog Dialog(QApplication::activeWindow());
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setNameFilter(Filter);
    // Added when the typed name has no suffix: with "pdf", "chart" becomes "chart.pdf".
    Dialog.setDefaultSuffix(DefaultExt);
    Dialog.selectFile(ProposedName);
    // The overwrite question is the caller's, in the program's own words.
    Dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().constFirst();
}

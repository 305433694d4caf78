#include "shell/frames/VojFrameManager.h"

#include <QInputDialog>
#include <QLineEdit>

TFrameManager *FrameManager = nullptr;

TFrameManager::TFrameManager(QObject *AOwner) : QObject(AOwner) {}

void TFrameManager::InitNativeEdit(QObject *) {}

QWidget *TFrameManager::NativeEdit(QLineEdit *Edit)
{
    if (!Edit)
        return nullptr;
    auto *dialog = new QInputDialog(Edit->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(Edit->placeholderText());
    dialog->setLabelText(QString());
    dialog->setTextValue(Edit->text());
    QPointer<QLineEdit> edit(Edit);
    QObject::connect(dialog, &QInputDialog::textValueSelected, dialog, [edit](const QString &Text) {
        if (edit)
            edit->setText(Text);
    });
    dialog->open();
    return dialog;
}

void InitFrameManager()
{
    if (!FrameManager)
        FrameManager = new TFrameManager();
}

void DoneFrameManager()
{
    delete FrameManager;
    FrameManager = nullptr;
}

#pragma once
// The desktop's own small dialogs: a message, a confirmation (OK/Cancel or
// Yes/No, the first the default) and the save-file dialog. Each runs modal
// and answers before it returns. Tests install their own answers with
// SetPlatformDialogs; an empty function keeps the desktop's dialog.
#include <QString>

#include <functional>

struct TPlatformDialogs
{
    std::function<void(const QString &Text)> Message;
    // True for OK or Yes.
    std::function<bool(const QString &Text, bool YesNo)> Confirm;
    // The chosen file name, empty when cancelled. Filter as Qt writes it
    // ("PDF files (*.pdf)"), DefaultExt without the dot.
    std::function<QString(const QString &ProposedName, const QString &Filter, const QString &DefaultExt)> SaveFile;
};

void SetPlatformDialogs(TPlatformDialogs Dialogs);

void PlatformMessage(const QString &Text);
bool PlatformConfirm(const QString &Text, bool YesNo);
QString PlatformSaveFile(const QString &ProposedName, const QString &Filter, const QString &DefaultExt);

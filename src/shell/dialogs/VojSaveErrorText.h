#pragma once
// What a screen says when a file under it could not be written: the word
// "DBSaveError" of the current language and, on its own line, the file.
// The system's reason (in the platform's language) goes to the log only.
#include <QString>

// Error is the text the saving routine gave.
QString SaveErrorText(const QString &Error);

#pragma once
// What a screen says when a file under it could not be written: the word
// "DBSaveError" of the current language and, on its own line, the file.
// The system's reason (in the platform's language) goes to the log only.
#include <QString>

class QImage;

// Error is the text the saving routine gave.
QString SaveErrorText(const QString &Error);

// Saves the settings (with ChartOptions the chart options too) after a
// choice made on a screen. A failed write is told in a red toast with
// SaveErrorText, the file's path broken into lines that fit the toast; the
// choice stays in force for this run. False when it failed.
bool SaveScreenChoice(bool ChartOptions = false);

// Saves Picture as PNG through the save panel, which offers Suggested.
// What the screen tells when the write failed (SaveErrorText); empty when
// the picture was saved or the user cancelled.
QString SavePictureFailure(const QImage &Picture, const QString &Suggested = QString());

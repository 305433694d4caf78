#pragma once
// Files written whole or not at all. QSaveFile keeps the old file until
// commit(), but commit() does not report a failure of its own final flush:
// a small file (under the device's write buffer) that meets a full disk or
// a file-size limit in that flush would replace the old file with an
// empty or cut one while the save answers true. These helpers flush and
// check the device before committing, so a failed save leaves the old
// bytes as they were and gives its reason.
#include <QByteArray>
#include <QString>

class QSaveFile;

// Flushes File, commits it when every byte was written, else cancels the
// write (the old file stays). False with the reason in Error. A failure
// met by an earlier write on File (a short write) counts as well.
bool CommitSaveFile(QSaveFile &File, QString *Error = nullptr);

// Bytes written to FileName whole or not at all; false with the reason.
bool SaveWholeFile(const QString &FileName, const QByteArray &Bytes, QString *Error = nullptr);

// The file a failure text of these helpers (or of the XML writer) names;
// empty for any other text.
QString SaveErrorFile(const QString &Error);

// Makes writes past the process's file-size limit fail (EFBIG, reported
// like a full disk) rather than end the program with SIGXFSZ. Called once
// at start.
void IgnoreFileSizeSignal();

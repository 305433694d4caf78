/*
 * Writes through a temporary file that replaces the target only on commit. Both the whole-file
 * save and callers that fill their own QSaveFile end in the same flush, check and commit, and
 * failures share one message format.
 */
#include "foundation/platform/VojSaveFile.h"

#include <QRegularExpression>
#include <QSaveFile>

#include <csignal>

namespace {

// The reason must be fetched before cancelWriting changes the state of the file.
bool Fail(QSaveFile &File, const QString &Reason, QString *Error)
{
    if (Error)
        *Error = QStringLiteral("Cannot write file \"%1\": %2").arg(File.fileName(), Reason);
    File.cancelWriting();
    return false;
}

} // namespace

bool CommitSaveFile(QSaveFile &File, QString *Error)
{
    if (!File.isOpen())
        return Fail(File, File.errorString(), Error);
    // A short write sets the device's error; the flush writes what is
    // still buffered and reports the disk's answer for it.
    if (File.error() != QFileDevice::NoError || !File.flush())
        return Fail(File, File.errorString(), Error);
    // A failed commit has already closed the file, so there is nothing left to cancel.
    if (!File.commit()) {
        if (Error)
            *Error = QStringLiteral("Cannot write file \"%1\": %2").arg(File.fileName(), File.errorString());
        return false;
    }
    return true;
}

bool SaveWholeFile(const QString &FileName, const QByteArray &Bytes, QString *Error)
{
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(file, file.errorString(), Error);
    if (file.write(Bytes) != Bytes.size())
        return Fail(file, file.errorString(), Error);
    return CommitSaveFile(file, Error);
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

QString SaveErrorFile(const QString &Error)
{
    // This pattern must follow the wording of the messages above, or the file name is no longer
    // found.
    static const QRegularExpression written(QStringLiteral("^Cannot write file \"(.*)\": "));
    const QRegularExpressionMatch match = written.match(Error);
    return match.hasMatch() ? match.captured(1) : QString();
}

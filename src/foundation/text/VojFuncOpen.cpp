/*
 * Passes a file, a web address or a restart request on to the desktop, and returns false when a
 * check fails or the start does not succeed. Open tries the restart route first, then the web
 * route, then the file route. A file's path is made canonical before RefusalReason judges it, so
 * the checks and the opener work on the same resolved path. The command names form the only shared
 * state: setters change them and readers copy them under CommandsLock.
 */
#include "foundation/text/VojFuncOpen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QProcess>
#include <QUrl>

namespace {

// Kept as one value so that a single copy holds an opener together with the option list that
// belongs to it.
struct TCommands
{
    QString Opener = QStringLiteral("xdg-open");
    QStringList OpenerOptions;
    QString Printer = QStringLiteral("lp");
};

QMutex CommandsLock;

// The returned reference may be used only while CommandsLock is held, as CurrentCommands and both
// setters do; the lock in here would end too early to cover the caller's access.
TCommands &Commands()
{
    static TCommands commands;
    return commands;
}

// The copy is made before the lock is released, so callers can start processes without holding the
// mutex.
TCommands CurrentCommands()
{
    QMutexLocker lock(&CommandsLock);
    return Commands();
}

bool IsWebText(const QString &Text)
{
    return Text.contains(QStringLiteral("http://")) || Text.contains(QStringLiteral("https://"));
}

bool OpenWebAddress(const QString &Text)
{
    const QUrl url(Text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return false;
    return QDesktopServices::openUrl(url);
}

bool RestartProgram(const QString &Program)
{
    // Both paths are resolved through symbolic links, so a link to the running program counts as
    // the program itself. A missing file resolves to an empty text, which is refused before the
    // comparison.
    const QString running = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString wanted = QFileInfo(Program).canonicalFilePath();
    if (wanted.isEmpty() || wanted != running)
        return false;
    return QProcess::startDetached(wanted, {});
}

// The option words of Param that appear in the opener's fixed list.
QStringList AcceptedOptions(const QString &Param, const QStringList &Allowed)
{
    // Whole words are compared, with case; order and repeats stay as in Param. With the list
    // {"--new"}, "--new -x" gives only "--new"; with an empty list nothing passes.
    QStringList words;
    for (const QString &word : Param.split(u' ', Qt::SkipEmptyParts)) {
        if (Allowed.contains(word))
            words << word;
    }
    return words;
}

// The kind of file a refused MIME type stands for, or an empty text.
QString RefusedKind(const QMimeType &Type)
{
    static const struct
    {
        const char *type;
        const char *kind;
    } refused[] = {
        {"application/x-executable", "a program"},
        {"application/x-pie-executable", "a program"},
        {"application/x-sharedlib", "a program library"},
        {"application/x-ms-dos-executable", "a program"},
        {"application/x-msdownload", "a program"},
        {"application/x-msi", "an installer"},
        {"application/vnd.appimage", "a program"},
        {"application/java-archive", "a program"},
        {"application/x-shellscript", "a script"},
        {"application/x-perl", "a script"},
        {"text/x-python", "a script"},
        {"text/x-python3", "a script"},
        {"application/x-ruby", "a script"},
        {"application/x-desktop", "a desktop entry"},
    };
    // inherits also accepts types derived from a listed one, so the table needs only the base
    // types. The first matching row supplies the wording.
    for (const auto &row : refused) {
        if (Type.inherits(QString::fromLatin1(row.type)))
            return QString::fromLatin1(row.kind);
    }
    return {};
}

QString Refusal(const QFileInfo &Info, const QString &Kind)
{
    // Both values go in with a single arg call, so a file name that itself holds "%2" is not
    // expanded a second time.
    return QStringLiteral("%1 is %2 and is not opened").arg(Info.fileName(), Kind);
}

QString RefusedBySuffix(const QFileInfo &Info)
{
    static const QStringList programs{"appimage", "bin", "com", "exe", "jar", "msi", "run"};
    static const QStringList scripts{"bash", "bat", "cmd", "command", "csh", "ksh",
                                     "pl",   "ps1", "py",  "rb",      "sh",  "zsh"};
    // Only the part after the last dot counts, in lower case: "notes.txt.SH" gives "sh".
    const QString suffix = Info.suffix().toLower();
    if (programs.contains(suffix))
        return Refusal(Info, QStringLiteral("a program"));
    if (scripts.contains(suffix))
        return Refusal(Info, QStringLiteral("a script"));
    if (suffix == u"desktop")
        return Refusal(Info, QStringLiteral("a desktop entry"));
    // MatchExtension judges by the name alone without reading the file; it covers names that map
    // to a refused type but are not in the lists above.
    const QString kind = RefusedKind(QMimeDatabase().mimeTypeForFile(Info, QMimeDatabase::MatchExtension));
    return kind.isEmpty() ? QString() : Refusal(Info, kind);
}

// What the file is by its first bytes, whatever its name says: a document
// on a disk without Unix modes (FAT, exFAT, NTFS, network mounts) shows the
// executable bit, so the mode says nothing.
QString RefusedByContent(const QFileInfo &Info)
{
    QFile file(Info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // peek leaves the read position at the start, so mimeTypeForData below still sees the file
    // from its first byte.
    const QByteArray head = file.peek(4);
    if (head.startsWith("#!"))
        return Refusal(Info, QStringLiteral("a script"));
    // The literal is split because "E" is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    if (head.startsWith("\x7f"
                        "ELF"))
        return Refusal(Info, QStringLiteral("a program"));
    const QString kind = RefusedKind(QMimeDatabase().mimeTypeForData(&file));
    return kind.isEmpty() ? QString() : Refusal(Info, kind);
}

} // namespace

// The name is tested first, so a file refused by its suffix is not opened for reading. The first
// reason found is the one returned.
QString TVojOpen::RefusalReason(const QString &FileName)
{
    const QFileInfo info(FileName);
    if (const QString why = RefusedBySuffix(info); !why.isEmpty())
        return why;
    if (const QString why = RefusedByContent(info); !why.isEmpty())
        return why;
    return {};
}

bool TVojOpen::IsRefusedFile(const QString &FileName)
{
    return !RefusalReason(FileName).isEmpty();
}

bool TVojOpen::Open(const QString &sCommand, const QString &Param, bool IsMacApp)
{
    if (IsMacApp)
        return RestartProgram(sCommand);
    if (IsWebText(sCommand))
        return OpenWebAddress(sCommand);
    // Resolving links first means a link "notes.txt" that points to "run.sh" is judged by the
    // target's name. The result is empty for a missing file.
    const QString path = QFileInfo(sCommand).canonicalFilePath();
    if (path.isEmpty())
        return false;
    if (const QString why = RefusalReason(path); !why.isEmpty()) {
        qWarning("%s", qUtf8Printable(why));
        return false;
    }
    const TCommands commands = CurrentCommands();
    QStringList arguments = AcceptedOptions(Param, commands.OpenerOptions);
    arguments << QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    // Detached: a desktop opener may stay until the application it started
    // ends, and the user interface must not wait for that.
    return QProcess::startDetached(commands.Opener, arguments);
}

bool TVojOpen::Print(const QString &sCommand)
{
    const QFileInfo info(sCommand);
    const QString path = info.canonicalFilePath();
    // isFile also turns away directories, which do have a canonical path.
    if (path.isEmpty() || !info.isFile())
        return false;
    // An absolute path never starts with "-", so it cannot pass as an option.
    return QProcess::startDetached(CurrentCommands().Printer, {path});
}

void TVojOpen::SetOpener(const QString &Program, const QStringList &AllowedOptions)
{
    // Program and options change under one lock, so no reader can pair the new opener with the old
    // option list.
    QMutexLocker lock(&CommandsLock);
    Commands().Opener = Program;
    Commands().OpenerOptions = AllowedOptions;
}

void TVojOpen::SetPrinter(const QString &Program)
{
    QMutexLocker lock(&CommandsLock);
    Commands().Printer = Program;
}

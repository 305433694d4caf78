#include "foundation/text/VojFuncOpen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QProcess>
#include <QUrl>

namespace {

struct TCommands {
    QString Opener = QStringLiteral("xdg-open");
    QStringList OpenerOptions;
    QString Printer = QStringLiteral("lp");
};

QMutex CommandsLock;

TCommands &Commands()
{
    static TCommands commands;
    return commands;
}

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
    const QString running = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString wanted = QFileInfo(Program).canonicalFilePath();
    if (wanted.isEmpty() || wanted != running)
        return false;
    return QProcess::startDetached(wanted, {});
}

// The option words of Param that appear in the opener's fixed list.
QStringList AcceptedOptions(const QString &Param, const QStringList &Allowed)
{
    QStringList words;
    for (const QString &word : Param.split(u' ', Qt::SkipEmptyParts)) {
        if (Allowed.contains(word))
            words << word;
    }
    return words;
}

} // namespace

bool TVojOpen::IsRefusedFile(const QString &FileName)
{
    static const QStringList refusedSuffixes{
        "appimage", "bash", "bat", "bin", "cmd", "com", "command", "csh", "desktop", "exe",
        "jar",      "ksh",  "msi", "pl",  "ps1", "py",  "rb",      "run", "sh",      "zsh"};
    static const QStringList refusedTypes{
        "application/x-executable",   "application/x-pie-executable", "application/x-sharedlib",
        "application/x-shellscript",  "application/x-desktop",        "application/x-ms-dos-executable",
        "application/x-msdownload",   "application/x-perl",           "text/x-python",
        "application/x-ruby",         "application/java-archive",     "application/vnd.appimage"};
    const QFileInfo info(FileName);
    if (info.isFile() && info.isExecutable())
        return true;
    if (refusedSuffixes.contains(info.suffix().toLower()))
        return true;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    for (const QString &refused : refusedTypes) {
        if (type.inherits(refused))
            return true;
    }
    return false;
}

bool TVojOpen::Open(const QString &sCommand, const QString &Param, bool IsMacApp)
{
    if (IsMacApp)
        return RestartProgram(sCommand);
    if (IsWebText(sCommand))
        return OpenWebAddress(sCommand);
    const QString path = QFileInfo(sCommand).canonicalFilePath();
    if (path.isEmpty() || IsRefusedFile(path))
        return false;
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
    if (path.isEmpty() || !info.isFile())
        return false;
    // An absolute path never starts with "-", so it cannot pass as an option.
    return QProcess::startDetached(CurrentCommands().Printer, {path});
}

void TVojOpen::SetOpener(const QString &Program, const QStringList &AllowedOptions)
{
    QMutexLocker lock(&CommandsLock);
    Commands().Opener = Program;
    Commands().OpenerOptions = AllowedOptions;
}

void TVojOpen::SetPrinter(const QString &Program)
{
    QMutexLocker lock(&CommandsLock);
    Commands().Printer = Program;
}

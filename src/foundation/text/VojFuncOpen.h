#pragma once
// Hands documents and web addresses to the desktop: a web address opens in
// the default browser, a file in its default application, the program can
// start a fresh copy of itself, and a file can go to the default printer.
//
// Every command is started directly with an argument list, never through a
// shell. Only http and https addresses reach the browser; a file is passed
// as the file URL of its canonical absolute path, and programs, scripts and
// desktop entries are refused rather than opened.
#include <QString>
#include <QStringList>

class TVojOpen
{
public:
    TVojOpen() = delete;

    // Opens sCommand. With IsMacApp, sCommand must be the running program,
    // which is started afresh (Param, such as "restart", is not passed).
    // Otherwise a text holding "http://" or "https://" must be a complete
    // http(s) address and goes to the browser; any other text is a file path,
    // opened with the option words of Param that the opener accepts (see
    // SetOpener; others are dropped). False when the document is refused,
    // missing, or the command cannot be started.
    static bool Open(const QString &sCommand, const QString &Param = QString(), bool IsMacApp = false);

    // Sends the file sCommand to the default printer. False when the file is
    // missing or the print command cannot be started.
    static bool Print(const QString &sCommand);

    // The desktop's opener ("xdg-open", which takes no option words) and the
    // print command ("lp"). A deployment or a test may name others; the
    // opener's AllowedOptions is the fixed list of option words that Param
    // may pass on.
    static void SetOpener(const QString &Program, const QStringList &AllowedOptions = {});
    static void SetPrinter(const QString &Program);

    // Why the file is never handed to the opener ("run.sh is a script and is
    // not opened"), or an empty text when it may be opened. Programs, scripts
    // and desktop entries are refused, known by their name or their first
    // bytes; the executable bit is not looked at, since every file on a disk
    // without Unix modes has it. Open writes the reason to the log.
    static QString RefusalReason(const QString &FileName);
    static bool IsRefusedFile(const QString &FileName);
};

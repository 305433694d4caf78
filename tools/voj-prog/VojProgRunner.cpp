/*
 * Turns command-line arguments into run options, then runs one script program without a window and
 * leaves its result page on disk. RunProgram starts the modules, installs a console platform, sets
 * the language, loads the person and only then reads and executes the program. Text for the user
 * gathers in the Out and Err strings. The result is 0 for a page written without a program error,
 * 1 for a run that ended badly and 2 when the run was not completed.
 */
#include "VojProgRunner.h"

#include "foundation/platform/VojClock.h"
#include "calendar/astro/AstroEngine.h"
#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateGlobals.h"
#include "calendar/zone/VojTimeZoneModule.h"
#include "core/db/VojSQLite.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojStartup.h"
#include "script/bindings/VojProgBindings.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgPlatform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

// Messages go to the error stream; nothing asks for confirmation.
class TConsolePlatform : public TProgPlatform
{
public:
    // Keeps a reference, so the string must outlive the platform; script messages land in the same
    // text as RunProgram's own errors.
    explicit TConsolePlatform(QString &Err) : FErr(Err) {}
    void ShowMessage(const QString &Text) override { FErr += Text + u'\n'; }
    bool Confirm(const QString &) override { return false; }
    void ProcessEvents() override { QCoreApplication::processEvents(); }

private:
    QString &FErr;
};

// The program's module start-up without the keyboard handler, which needs
// widgets.
class TModules
{
public:
    TModules()
    {
        InitConsts();
        InitGraphicsSettings();
        InitAstroEngine();
        InitTimeZoneModule();
        InitDateModule();
        InitGlobalLang(LangTW);
        // The same tables a script reads in the program.
        InitGlobalTables(0);
    }
    // Undoes the start-up in exactly the reverse order, so a step added to the constructor needs
    // its counterpart at the mirrored place here.
    ~TModules()
    {
        DoneGlobalTables();
        DoneGlobalLang();
        DoneDateModule();
        DoneTimeZoneModule();
        DoneAstroEngine();
        DoneGraphicsSettings();
        DoneConsts();
    }
};

// A key of 0 or more wins over a birth time. With neither given, the result is still true and the
// program runs on the data Soft already holds.
bool LoadPerson(TVojSoft &Soft, const TProgRunOptions &Options, QString &Err)
{
    if (Options.PersonKey >= 0) {
        TSQLiteConnection *db = Soft.VojDB ? Soft.VojDB->VojBirDB() : nullptr;
        if (!db) {
            Err += QStringLiteral("No record database.\n");
            return false;
        }
        TSQLiteQuery q;
        q.Open(*db, QStringLiteral("SELECT * FROM Bir WHERE iKey=:iKey"),
               {{QStringLiteral("iKey"), Options.PersonKey}});
        if (q.IsEmpty()) {
            Err += QStringLiteral("No person with key %1.\n").arg(Options.PersonKey);
            return false;
        }
        Soft.DBToMyData(q, Soft.MyData(), true);
        return true;
    }
    if (!Options.Birth.isEmpty()) {
        // UTC has no daylight-saving gaps, so no typed clock time is missing from the zone.
        const QDateTime t = VojClock::WallTime(Options.Birth, QStringLiteral("yyyy-MM-dd HH:mm"), QTimeZone::utc());
        if (!t.isValid()) {
            Err += QStringLiteral("Birth must be written YYYY-MM-DD HH:MM.\n");
            return false;
        }
        TMyData &d = Soft.MyData();
        d.Sex = Options.Sex;
        d.FateDate().SetVojDate(1, t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                t.time().minute(), 0, 0);
        // Takes no arguments, so sex and date must both be stored before this call.
        Soft.AccFate();
    }
    return true;
}

// The language ID of a language folder's name, or -1.
int LanguageNamed(const QString &Name)
{
    // The position in LangIDNames is the language ID; the match is exact, including case.
    const auto found = std::find(LangIDNames.cbegin(), LangIDNames.cend(), Name);
    return found == LangIDNames.cend() ? -1 : int(found - LangIDNames.cbegin());
}

bool ParseLanguage(const QString &Name, int &Lang, QString &Error)
{
    Lang = LanguageNamed(Name);
    if (Lang < 0)
        Error = QStringLiteral("Unknown language %1 (tw, cn, jp or en_).").arg(Name);
    return Lang >= 0;
}

// The command words of a program are those of its language's term table:
// the runner reads a program in the language the program would run it in.
void UseLanguage(TVojSoft &Soft, int Lang)
{
    Soft.UpdateLangID(Lang);
    Soft.SysOp->LangID = Lang;
    LoadZoneDictionary(Lang);
}

} // namespace

// Tries the program's own folder, then its parent: for cn/x/a.prog, "x" fails and "cn" matches.
// One level deeper, cn/x/y/a.prog, falls back to LangTW.
int ProgramLanguage(const QString &ProgramPath)
{
    QDir folder = QFileInfo(ProgramPath).absoluteDir();
    for (int up = 0; up < 2; ++up) {
        const int lang = LanguageNamed(folder.dirName());
        if (lang >= 0)
            return lang;
        if (!folder.cdUp())
            break;
    }
    return LangTW;
}

bool ParseProgRunOptions(const QStringList &Args, TProgRunOptions &Options, QString &Error)
{
    for (qsizetype i = 0; i < Args.size(); ++i) {
        const QString &a = Args[i];
        const bool hasValue = i + 1 < Args.size();
        // Checked before any branch advances i, so Args[++i] below stays in range. The value
        // itself is not inspected: "-o --sex" takes "--sex" as the output name.
        if ((a == u"-o" || a == u"--person" || a == u"--birth" || a == u"--sex" || a == u"--lang") && !hasValue) {
            Error = QStringLiteral("%1 needs a value.").arg(a);
            return false;
        }
        bool ok = true;
        if (a == u"-o")
            Options.Output = Args[++i];
        else if (a == u"--person")
            Options.PersonKey = Args[++i].toInt(&ok);
        else if (a == u"--birth")
            Options.Birth = Args[++i];
        else if (a == u"--sex")
            Options.Sex = Args[++i].toInt(&ok);
        else if (a == u"--lang") {
            // Returns directly because ParseLanguage has already set its own error text.
            if (!ParseLanguage(Args[++i], Options.Lang, Error))
                return false;
        } else if (a.startsWith(u'-'))
            ok = false;
        else if (Options.Program.isEmpty())
            Options.Program = a;
        else
            ok = false;
        // Reached for a bad number, an unknown option or a second program name. The reference a
        // still names the option after i has moved on, so "--sex x" reports "--sex".
        if (!ok) {
            Error = QStringLiteral("Unexpected argument %1.").arg(a);
            return false;
        }
    }
    if (Options.Program.isEmpty()) {
        Error = QStringLiteral("No program file given.");
        return false;
    }
    return true;
}

int RunProgram(const TProgRunOptions &Options, QString &Out, QString &Err)
{
    // Declared first so that it is destroyed last, after soft and prog.
    TModules modules;
    RegisterProgBindings();
    TConsolePlatform platform(Err);
    TProgPlatform::Set(&platform);
    int rc = 2;
    try {
        // The databases open as in the program, also for a birth given on
        // the command line: names and dictionary words read the characters.
        // A backup or restore of a running program keeps its files.
        TVojSoft soft(1, true, false);
        // Points at a local object, so both the normal path and the catch block must reset it.
        CoreSoft = &soft;
        UseLanguage(soft, Options.Lang >= 0 ? Options.Lang : ProgramLanguage(Options.Program));
        if (LoadPerson(soft, Options, Err)) {
            TVojProg prog(&soft);
            if (!prog.LoadFromFile(Options.Program, true)) {
                Err += QStringLiteral("Program file %1 not found.\n").arg(Options.Program);
            } else {
                // Without -o, dir/a.b.prog gives a.b.htm in the current directory, not beside the
                // program.
                const QString page =
                    QFileInfo(Options.Output.isEmpty()
                                  ? QFileInfo(Options.Program).completeBaseName() + QStringLiteral(".htm")
                                  : Options.Output)
                        .absoluteFilePath();
                // A page left from an earlier run must not pass for this one's.
                QFile::remove(page);
                prog.ProgRun(page, true);
                // Since any older page was removed, existence now proves that this run wrote it.
                const bool written = QFileInfo::exists(page);
                if (written)
                    Out += page + u'\n';
                else if (!prog.DocResultSaved)
                    Err += QStringLiteral("The page %1 could not be written.\n").arg(page);
                else
                    Err += QStringLiteral("No page was written (the program has no items).\n");
                // Warnings alone are reported too, but leave the result at 0.
                if (prog.ProgError.ID != 0 || !prog.ProgError.ProgWarning.isEmpty())
                    Out += prog.ProgError.Report() + u'\n';
                rc = prog.ProgError.ID != 0 || !prog.DocResultSaved || !written ? 1 : 0;
            }
        }
        CoreSoft = nullptr;
    } catch (const std::exception &e) {
        CoreSoft = nullptr;
        Err += QString::fromUtf8(e.what()) + u'\n';
    }
    // The platform is a local object, so it is unregistered before it goes out of scope.
    TProgPlatform::Set(nullptr);
    return rc;
}

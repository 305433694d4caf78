/*
 * Resets the program settings to their defaults, loads and saves them by section, and answers
 * questions that depend on several options or on the clock. The constructor runs Init and then
 * InitFlow, because Init alone leaves the flow range untouched. MpOpSectSrn selects the file for
 * both OpLoad and OpSave, so it must be set before either is called. Both then pass the
 * full-screen choice to the main form through the MainFormFullScreen hook.
 */
#include "core/settings/VojSysOp.h"
#include "foundation/platform/VojClock.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/zone/VojTimeZone.h"
#include "core/settings/VojPasswordHash.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojDateOrder.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojFuncSys.h"
#include "foundation/text/VojFuncHtml.h"

#include <QLocale>

#include <cmath>
#include <limits>

const std::array<QString, 4> DefFontName{};
const std::array<float, 3> PaperScaleRatio{-1.0f, 297.0f / 210.0f, 364.0f / 257.0f};
const std::array<float, 3> ShakeThresholdValue{1.0f, 0.5f, 0.1f};

std::function<void(bool FullScreen)> MainFormFullScreen;

namespace {

// Entry i of a term list, empty when a shorter list lacks it.
QString TermEntry(const QStringList *List, int i)
{
    return List && i < List->size() ? List->at(i) : QString();
}

// The separator of the system's short date format: the first character
// between its fields that is not a letter or a blank.
QString SystemDateSeparator()
{
    // Qt date formats put literal text in quotes, so the quote itself must not be taken for a
    // separator. A format of "dd.MM.yyyy" gives ".".
    const QString f = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar c : f)
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return QString(c);
    return QStringLiteral("/");
}

} // namespace

// The leading :: is needed: inside the class a plain DateOrder() is the member that returns the
// field being initialised here.
TSysOp::TSysOp() : FDateOrder(::DateOrder()), FDateSeparator(SystemDateSeparator())
{
    // Set here and not in Init, so that a later reset keeps the day of the last backup.
    LastBackupDate = static_cast<int>(std::trunc(DayNumberToDateTime(GetNowDayNumber())));
    Init(false);
    InitFlow();
}

TSysOp::~TSysOp() = default;

void TSysOp::SetDateFormat(int Order, const QString &Separator)
{
    FDateOrder = Order;
    FDateSeparator = Separator;
}

void TSysOp::Init(bool CheckDef)
{
    RestartSoft = false;
    UpdateFontScale = false;
    // The old font scale and font names must be examined before the defaults overwrite them below.
    // With CheckDef and a scale of 1.5, FontScaleLast keeps 1.5.
    if (CheckDef && FontScale != 1.0f) {
        FontScaleLast = FontScale;
        UpdateFontScale = true;
    } else {
        FontScaleLast = 1.0f;
    }
    for (std::size_t i = 0; i < Font.size(); ++i)
        if (CheckDef && Font[i] != DefFontName[i])
            RestartSoft = true;
    // The table's defaults come first, since the assignments after it replace some of them with
    // values that depend on the system.
    ApplyOptionDefaults(*this, Fields());
    // The defaults that come from the system language, the term lists and
    // the platform's fonts.
    const int systemLang = TVojLang::SystemLangID();
    LangID = systemLang >= 0 && systemLang < LangCount ? systemLang : LangCN;
    BackupItem = {true, true, false};
    Font = DefFontName;
    GBColor = {0xFFFF0000, 0xFF800080, 0xFF008000, 0xFF0000FF};
    MpMark = QImage();
    MpTitle = Term::MpTitle;
    const QStringList *address = Term::ListByKey(QStringLiteral("MpAddress"));
    for (std::size_t i = 0; i < MpAddress.size(); ++i)
        MpAddress[i] = TermEntry(address, int(i));
    if (DefaultTimeZone)
        DefaultTimeZone->Init();
    // Relies on LangID having been settled above.
    TaiwanYear = LangID == LangTW;
    for (int i = 0; i < 2; ++i) {
        DateTypeCLShowStr[i] = TermEntry(&Term::DateTypeCL, i);
        DateTypeTWShowStr[i] = TermEntry(&Term::DateTypeTW, i);
    }
    LastMp.fill(0);
    LastMp[2] = 3;
}

void TSysOp::InitFlow()
{
    InitFlow(VojClock::Now());
}

// Every field comes from the one moment passed in, so day and hour cannot disagree around
// midnight. For 17 May 2024 at 14:30 the years run from 2024 to 2026, the month is 5 to 5 and the
// hour 14 to 14.
void TSysOp::InitFlow(const QDateTime &Now)
{
    const int y = Now.date().year(), m = Now.date().month(), d = Now.date().day();
    const int h = Now.time().hour();
    DateType = 1;
    YearStart = y;
    YearEnd = y + 2;
    MonthYear = y;
    MonthStart = MonthEnd = m;
    DayYear = y;
    DayMonth = m;
    DayStart = DayEnd = d;
    HourYear = y;
    HourMonth = m;
    HourDay = d;
    HourStart = HourEnd = h;
}

QString TSysOp::SysOpSectPathFile(int SectNo1)
{
    // Sections 1 and 7 share "SysOp1.set", since 7 % 6 is 1.
    return UserFolder() + QStringLiteral("SysOp%1.set").arg(SectNo1 % SysOpSectCount);
}

void TSysOp::OpLoad(bool SetSleep)
{
    // If the file is malformed the exception leaves from here, and neither the sleep nor the
    // full-screen choice is applied.
    LoadFromFile(SysOpSectPathFile(MpOpSectSrn));
    if (SetSleep)
        SetSystemSleep();
    SetFullScreen();
}

bool TSysOp::OpSave(QString *Error)
{
    // The choices below take effect even when writing fails, as they are already in memory; only
    // the result reports the failure.
    const bool saved = SaveToFile(SysOpSectPathFile(MpOpSectSrn), Error);
    SetSystemSleep();
    SetFullScreen();
    return saved;
}

void TSysOp::SetSystemSleep()
{
    // Keeping the display awake is a choice of mobile platforms only.
}

void TSysOp::SetFullScreen()
{
    // The hook is empty while no main form has set it, and calling an empty std::function would
    // throw.
    if (MainFormFullScreen)
        MainFormFullScreen(FullScreen != 0);
}

void TSysOp::SetPassword(const QString &Plain)
{
    // An empty Plain yields an empty hash, which HasPassword reads as no lock.
    FPasswordHash = MakePasswordHash(Plain);
    FPasswordUnreadable = false;
}

bool TSysOp::TakePasswordNotice()
{
    if (!FPasswordUnreadable || FPasswordNoticeGiven)
        return false;
    // Later calls return false although PasswordUnreadable still holds.
    FPasswordNoticeGiven = true;
    return true;
}

bool TSysOp::CheckPassword(const QString &Typed) const
{
    return VerifyPasswordHash(FPasswordHash, Typed);
}

QString TSysOp::HtmlorText(const QString &Str) const
{
    return IsHtmlEdit() ? Str : HtmlToText(Str, 1);
}

// Modes other than the two special cases give a record count, so mode 3 means 600. In mode 6 the
// result is FindYearDays negated, so callers must look at the sign before using it as a count.
int TSysOp::BirRecordLoadMax() const
{
    if (BirRecordLoadMode <= 0)
        return std::numeric_limits<int>::max();
    if (BirRecordLoadMode == 6)
        return -FindYearDays;
    return BirRecordLoadMode * 200;
}

bool TSysOp::TodayAgree() const
{
    return TodayAgree(DayNumberToDateTime(GetNowDayNumber()));
}

bool TSysOp::TodayAgree(double NowDateTime) const
{
    // An entry of 45000 matches 45000.75, where 0.75 truncates to 0, but not 45001.25, where 1
    // remains.
    for (const int day : SoftAgree)
        if (std::trunc(NowDateTime - day) == 0)
            return true;
    return false;
}

int TSysOp::NowMpColorMode() const
{
    // Mode 2 asks for the system theme on each call, so the answer can change while the setting
    // does not.
    if (MpColorMode == 1 || (MpColorMode == 2 && GetSystemTheme() == 2))
        return 1;
    return 0;
}

void TSysOp::MpMarkResize()
{
    const int w = MpMark.width(), h = MpMark.height();
    if (w <= 400 && h <= 400)
        return;
    // One factor, taken from the longer side, serves both sides and keeps the proportions: 1000 x
    // 600 becomes 400 x 240. With 800 x 401 the height of 200.5 rounds to 200.
    const double s = 400.0 / std::max(w, h);
    // nearbyint rounds halves to even in the default rounding mode.
    const int nw = static_cast<int>(std::nearbyint(w * s));
    const int nh = static_cast<int>(std::nearbyint(h * s));
    MpMark = MpMark.scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

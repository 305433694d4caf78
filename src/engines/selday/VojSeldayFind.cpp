#include "engines/selday/VojSeldayFind.h"

#include "engines/selday/VojSelday.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncMath.h"

#include <cmath>

namespace SeldayFind {

using namespace Term;

namespace {

// Term list item, empty when the list is shorter.
QString FindTerm(const QStringList &List, int i)
{
    return i >= 0 && i < List.size() ? List.at(i) : QString();
}

// The screen's word where it gave one, else the term table's.
QString FindWord(const QString &Given, const QString &Term)
{
    return Given.isEmpty() ? Term : Given;
}

QString FindResolved(int Support)
{
    return QStringLiteral("(") + FindTerm(HSWC, Support) + FindTerm(SelCheck, 2) + QStringLiteral(")");
}

struct TFindBranches
{
    int Year, Month, Day, Hour, DayStem, HourStem;
    std::array<int, 4> All;
};

TFindBranches FindBranchesOf(const TVojDate &Date)
{
    const auto &p = Date.P4;
    TFindBranches b{p[PillarYear].DG(),
                    p[PillarMonth].DG(),
                    p[PillarDay].DG(),
                    p[PillarHour].DG(),
                    p[PillarDay].TG(),
                    p[PillarHour].TG(),
                    {}};
    b.All = {b.Year, b.Month, b.Day, b.Hour};
    return b;
}

bool FindIsThreeHarmony(int a, int b)
{
    return GetBranchHalfCombineFive(a, b) >= 0;
}

bool FindSixOrThree(int b, std::initializer_list<int> Others, bool Six)
{
    for (int o : Others)
        if (Six ? GetBranchSixCombine(o) == b : FindIsThreeHarmony(b, o))
            return true;
    return false;
}

// The blade pair of a stem: both branches on two different pillars.
std::array<int, 2> FindBladePair(int stem)
{
    switch (stem % 10) {
    case 1:
    case 7: return {4, 10}; // 甲 庚: 卯 酉
    case 2:
    case 8: return {5, 11}; // 乙 辛: 辰 戌
    case 3:
    case 5:
    case 9: return {1, 7};  // 丙 戊 壬: 子 午
    default: return {2, 8}; // 丁 己 癸: 丑 未
    }
}

// Whether a branch of a blade pillar combines (six or three) with the branch
// of a pillar other than itself.
bool FindBladeCombines(const std::array<int, 4> &B, int i, int j, bool Six)
{
    for (int side : {i, j})
        for (int k = 0; k < 4; ++k)
            if (k != side && (Six ? GetBranchSixCombine(B[k]) == B[side] : FindIsThreeHarmony(B[side], B[k])))
                return true;
    return false;
}

QString FindBladeLine(const TFindBranches &b, int s, int r, int &Bad)
{
    const auto pair = FindBladePair(s);
    bool found = false, six = false, three = false;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (i != j && b.All[i] == pair[0] && b.All[j] == pair[1]) {
                found = true;
                six = six || FindBladeCombines(b.All, i, j, true);
                three = three || FindBladeCombines(b.All, i, j, false);
            }
    if (!found)
        return {};
    const QString line = FindTerm(MpSelMisc, 31);
    if (IsHeavenlyNoble(b.DayStem, r) || IsHeavenlyNoble(b.HourStem, r))
        return line + FindResolved(4);
    if (IsHeavenlyNoble(s, b.Day) || IsHeavenlyNoble(s, b.Hour))
        return line + FindResolved(5);
    if (six)
        return line + FindResolved(0);
    if (three)
        return line + FindResolved(1);
    ++Bad;
    return line + BadMark();
}

QString FindPunishLine(const TFindBranches &b, int s, int r, int &Bad)
{
    if (!IsBranchPunish(r, b.Day, false))
        return {};
    const QString line = FindTerm(DateLabel, 2) + FindTerm(MpSelMisc, 29);
    if (IsHeavenlyNoble(b.DayStem, r))
        return line + FindResolved(4);
    if (IsHeavenlyNoble(s, b.Day))
        return line + FindResolved(5);
    if (FindSixOrThree(b.Day, {b.Year, b.Month}, true))
        return line + FindResolved(0);
    if (FindSixOrThree(b.Day, {b.Year, b.Month}, false))
        return line + FindResolved(1);
    ++Bad;
    return line + BadMark();
}

// Clash and killing of a person's branch on one pillar branch (day or hour).
void FindAddClashKill(QStringList &Lines, int Label, int r, int Branch, int &Bad)
{
    if (IsBranchClash(r, Branch)) {
        Lines << FindTerm(DateLabel, Label) + FindTerm(MpSelMisc, 5) + BadMark();
        ++Bad;
    }
    if (GetYearKillBranch(r) == Branch) {
        Lines << FindTerm(DateLabel, Label) + FindTerm(MpSelMisc, 30) + BadMark();
        ++Bad;
    }
}

QString FindSupports(const std::vector<std::pair<bool, int>> &Held)
{
    QString text;
    for (const auto &[held, k] : Held)
        if (held)
            text += FindTerm(HSWC, k) + QStringLiteral(".");
    return text;
}

QString FindPillar(const TPillar &P)
{
    return FindTerm(Stem, P.TG()) + FindTerm(Bran, P.DG());
}

QString FindLines(const QStringList &List)
{
    QString text;
    for (const QString &l : List)
        text += l + QLatin1Char('\n');
    return text;
}

QString FindNoBreaks(QString Text)
{
    return Text.remove(QLatin1Char('\n'));
}

// One entry per person with findings; answers the bad count.
int FindPeopleEntries(const TVojDate &Date, const TSeldayFindConditions &C, bool Hour, QStringList &Checks)
{
    int bad = 0;
    for (size_t i = 0; i < C.UserFG.size(); ++i) {
        const int fg = C.UserFG[i];
        const QStringList lines = Hour ? PersonHourLines(Date, fg, bad) : PersonDayLines(Date, fg, bad);
        if (!lines.isEmpty())
            Checks << QStringLiteral("%1%2%3:%4")
                          .arg(i < C.UserYear.size() ? C.UserYear[i] : 0)
                          .arg(FindTerm(Stem, fg % 10), FindTerm(Bran, fg % 12), FindLines(lines));
    }
    return bad;
}

QString FindThreeKillEntry(int Label, bool Counted)
{
    return FindTerm(DateLabel, Label) + FindTerm(SelCheck, 145) +
           (Counted ? BadMark() : QStringLiteral("(") + FindTerm(SelCheck, 241) + QStringLiteral(")"));
}

int FindDayLevelChecks(const TVojDate &Date, const TSeldayFindConditions &C, QStringList &Checks)
{
    int bad = FindPeopleEntries(Date, C, false, Checks);
    const TFindBranches b = FindBranchesOf(Date);
    if (GetThreeKillQuarter(b.Year) == C.HouseSeat4)
        Checks << FindThreeKillEntry(0, false); // listed, never judged
    if (GetThreeKillQuarter(b.Month) == C.HouseSeat4) {
        Checks << FindThreeKillEntry(1, true);
        ++bad;
    }
    if (GetThreeKillQuarter(b.Day) == C.HouseSeat4) {
        Checks << FindThreeKillEntry(2, true);
        ++bad;
    }
    if (C.NoSueyPoh && IsBranchClash(b.Year, b.Day)) {
        Checks << FindTerm(Taisa0, 7) + BadMark();
        ++bad;
    }
    return bad;
}

QString FindDefaultDateText(double DateTime)
{
    TWord y, m, d;
    DecodeDayNumber(std::floor(DateTime), y, m, d);
    return QStringLiteral("%1/%2/%3").arg(y).arg(m).arg(d);
}

void FindAddDayRow(const TVojDate &Date, const TSeldayFindConditions &C, int Pass, QStringList &Checks, QString &D,
                   TSeldayFindResult &Out)
{
    const bool people = !C.UserFG.empty();
    TSeldayFindRow row;
    const double dt = Date.DateTime();
    row.Year = (C.DateText ? C.DateText(dt) : FindDefaultDateText(dt)) + QStringLiteral(".") +
               (C.WeekNames.size() == 7 ? C.WeekNames.value(Date.Week - 1) : FindTerm(Week, Date.Week));
    Out.CopyText += row.Year + QLatin1Char('\n');
    const QString mark =
        Pass == 1 ? FindWord(C.AfterTermWord, QStringLiteral("（") + FindTerm(JH0AB, 1) + QStringLiteral("）"))
                  : QString();
    const QString leap = Date.EMonth() != 0 ? FindWord(C.LeapWord, FindTerm(EMonth, Date.EMonth()))
                                            : FindTerm(EMonth, 0);
    row.Year_ = QStringLiteral("%1%2%3%4%5%6%7%8 (%9.%10.%11)")
                    .arg(FindWord(C.LunarWord, FindTerm(DateType1, 0)))
                    .arg(Date.Year_())
                    .arg(C.DateSeparator, leap)
                    .arg(Date.Month_())
                    .arg(C.DateSeparator)
                    .arg(Date.Day_())
                    .arg(mark, FindPillar(Date.P4[PillarYear]), FindPillar(Date.P4[PillarMonth]),
                         FindPillar(Date.P4[PillarDay]));
    if (people)
        row.Tag = DayRowTag;
    row.Moment = dt;
    D = FindLines(Checks);
    if (people && C.Test) {
        const QString support = DaySupports(Date, C.UserFG.front());
        if (!support.isEmpty())
            Checks << support;
    }
    QString copy = row.Year_;
    if (C.Test) {
        row.Test = FindNoBreaks(FindLines(Checks));
        copy += QStringLiteral(": ") + row.Test;
    }
    Out.CopyText += copy + QLatin1Char('\n');
    Out.Rows.push_back(std::move(row));
}

void FindEvaluateHour(TVojSelday &Engine, const TSeldayFindConditions &C, int Hour, const QString &D,
                      TSeldayFindResult &Out)
{
    TVojDate &date = *Engine.SeldayDate;
    date.SetHour(Hour);
    const int branch = date.P4[PillarHour].DG();
    if (C.NoAfternoon && (branch < 1 || branch > 7))
        return; // only 子 to 午
    Engine.AccSelday();
    QStringList checks;
    int bad = FindPeopleEntries(date, C, true, checks);
    if (C.Test) {
        const QString support = HourSupports(date, C.UserFG.front());
        if (!support.isEmpty())
            checks << support;
    }
    if (GetThreeKillQuarter(date.P4[PillarHour].DG()) == C.HouseSeat4) {
        checks << FindTerm(DateLabel, 3) + FindTerm(SelCheck, 145) + BadMark();
        ++bad;
    }
    if (!C.Test && bad != 0)
        return;
    checks.prepend(D);
    const QString text = FindLines(checks);
    TSeldayFindRow row;
    row.Hour = true;
    row.Moment = date.DateTime();
    row.StruckOut = HasBadMark(text);
    row.Year_ = QChar(0x3000) + FindPillar(date.P4[PillarHour]) + FindWord(C.HourWord, FindTerm(DateLabel, 3));
    QString copy = row.Year_;
    if (C.Test) {
        row.Test = FindNoBreaks(text);
        copy += (row.StruckOut ? BadMark() : QString()) + QStringLiteral(": ") + row.Test;
    }
    Out.CopyText += copy + QLatin1Char('\n');
    Out.Rows.push_back(std::move(row));
}

} // namespace

int EmolumentBranch(int stem)
{
    static constexpr int kEmolument[10] = {1, 3, 4, 6, 7, 6, 7, 9, 10, 0};
    return stem >= 0 && stem <= 9 ? kEmolument[stem] : -1;
}

int HorseBranch(int branch)
{
    return branch < 0 ? -1 : (12 - 3 * ((branch + 10) % 4)) % 12;
}

int HourSlot(int HourMode, int i)
{
    if (i < 0 || i >= HourSlotCount)
        return -1;
    if (i == HourSlotCount - 1)
        return HourMode == 0 ? 23 : -1;
    return 2 * i;
}

double TowardToSeat(double Toward)
{
    return FloatMod(Toward + 180, 360);
}

int YearFG(int Year)
{
    return ((Year + 57) % 60 + 60) % 60;
}

QString BadMark()
{
    return QStringLiteral("(") + FindTerm(GoodBad, 1) + QStringLiteral(")");
}

QStringList PersonDayLines(const TVojDate &Date, int fg, int &Bad)
{
    QStringList lines;
    FindAddClashKill(lines, 2, fg % 12, Date.P4[PillarDay].DG(), Bad);
    return lines;
}

QStringList PersonHourLines(const TVojDate &Date, int fg, int &Bad)
{
    const TFindBranches b = FindBranchesOf(Date);
    const int s = fg % 10, r = fg % 12;
    QStringList lines;
    FindAddClashKill(lines, 3, r, b.Hour, Bad);
    for (const QString &line : {FindPunishLine(b, s, r, Bad), FindBladeLine(b, s, r, Bad)})
        if (!line.isEmpty())
            lines << line;
    if (HasReturningTributeKill(r, b.All.data())) {
        lines << FindTerm(MpSelMisc, 32) + BadMark();
        ++Bad;
    }
    return lines;
}

QString DaySupports(const TVojDate &Date, int fg)
{
    const TFindBranches b = FindBranchesOf(Date);
    const int s = fg % 10, r = fg % 12;
    // The horse enters when the person's branch is the horse of the day
    // branch: the horse follows a branch, never a stem.
    return FindSupports({{FindSixOrThree(b.Day, {b.Year, b.Month}, true), 0},
                         {FindSixOrThree(b.Day, {b.Year, b.Month}, false), 1},
                         {IsHeavenlyNoble(b.DayStem, r), 4},
                         {IsHeavenlyNoble(s, b.Day), 5},
                         {EmolumentBranch(b.DayStem) == r, 10},
                         {EmolumentBranch(s) == b.Day, 11},
                         {HorseBranch(b.Day) == r, 12},
                         {HorseBranch(r) == b.Day, 13}});
}

QString HourSupports(const TVojDate &Date, int fg)
{
    const TFindBranches b = FindBranchesOf(Date);
    const int s = fg % 10, r = fg % 12;
    return FindSupports({{FindSixOrThree(b.Hour, {b.Year, b.Month, b.Day}, true), 0},
                         {FindSixOrThree(b.Hour, {b.Year, b.Month, b.Day}, false), 1},
                         {IsHeavenlyNoble(b.HourStem, r), 4},
                         {IsHeavenlyNoble(s, b.Hour), 5}});
}

void EvaluateDay(TVojSelday &Engine, const TSeldayFindConditions &C, int Pass, int TermHour, double TermMoment,
                 TSeldayFindResult &Out)
{
    ++Out.Evaluations;
    TVojDate &date = *Engine.SeldayDate;
    const int weekday = date.Week - 1;
    if (weekday < 0 || weekday > 6 || !C.Weekdays[size_t(weekday)])
        return;
    const bool use = C.AndAll ? Engine.HaveUseAnd(C.SelUseNo) : Engine.HaveUseOr(C.SelUseNo, -1);
    if (!use)
        return;
    const bool people = !C.UserFG.empty();
    QStringList checks;
    const int bad = people ? FindDayLevelChecks(date, C, checks) : 0;
    if (people && !C.Test && bad != 0)
        return;
    QString d;
    FindAddDayRow(date, C, Pass, checks, d, Out);
    if (!people)
        return;
    int from = 0, to = HourSlotCount - 1;
    if (TermMoment > 0) {
        if (Pass == 0)
            to = std::max(0, TermHour / 2);
        else
            from = std::min(HourSlotCount - 1, TermHour / 2 + 1);
    }
    const int mode = date.DateOp.HourMode();
    for (int i = from; i <= to; ++i)
        if (const int h = HourSlot(mode, i); h >= 0)
            FindEvaluateHour(Engine, C, h, d, Out);
}

TSeldayFindResult Run(TVojSelday &Engine, const TSeldayFindConditions &C, const TRunHooks &Hooks)
{
    TSeldayFindResult out;
    TVojDate &date = *Engine.SeldayDate;
    const TUseDateType savedType = date.UseDateType();
    const double savedMoment = date.InputDateTime();
    date.SetUseDateType(TUseDateType::Input);
    double current = std::floor(C.FirstDay);
    int pass = 0, counter = 0;
    // Whole days are compared, so the part after a sectional term of the last
    // day is searched too.
    while (std::floor(current) <= C.LastDay && !(Hooks.Stop && Hooks.Stop->load())) {
        date.SetInputDateTime(current);
        int termHour = -1;
        double termMoment = 0;
        const int jh = date.JHnToday;
        if (jh >= 0 && jh % 2 == 0) {
            termHour = date.JHHour(jh);
            termMoment = std::floor(date.DateTime()) +
                         (date.JHHour(jh) * 3600.0 + date.JHMin(jh) * 60.0 + date.JHSec(jh)) / 86400.0;
        }
        Engine.AccSelday();
        EvaluateDay(Engine, C, pass, termHour, termMoment, out);
        const double day = std::floor(date.DateTime());
        if (pass == 0 && termMoment > current) {
            const double after = termMoment + 60.0 / 86400.0;
            if (std::floor(after) == day) {
                current = after;
                pass = 1;
                continue;
            }
        }
        current = day + 1;
        pass = 0;
        if (++counter % ProgressEvery == 0 && Hooks.Progress)
            Hooks.Progress(current);
    }
    if (std::floor(current) <= C.LastDay) {
        out.Stopped = true;
        out.Reached = std::floor(current) - 1;
    }
    date.SetUseDateType(savedType);
    date.SetInputDateTime(savedMoment);
    return out;
}

} // namespace SeldayFind

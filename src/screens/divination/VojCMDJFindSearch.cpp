/*
 * Searches a range of days for moments whose Qi Men boards meet the chosen conditions.
 * TCMDJFindSearch::Run steps an engine of its own from hour to hour, CMDJFindMatch tests the
 * boards palace by palace, and each hit is handed to the caller with its lunar text. The button
 * indexes from CMDJFindGroupInfo are also the indexes of the flags in TCMDJFindConditions and the
 * values compared with the engine's boards, so the three have to change together.
 */
#include "screens/divination/VojCMDJFindSearch.h"

#include "screens/chart/VojLunarDateTexts.h"
#include "screens/chart/VojSearchTexts.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/lang/VojTermEnglish.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
std::vector<int> CMDJFindIota(int N)
{
    std::vector<int> v(static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i)
        v[std::size_t(i)] = i;
    return v;
}

// Stems laid out 甲 .. 癸 (1..9, then 0); branches 子 .. 亥 (1..11, then 0).
std::vector<int> CMDJFindCycleFromOne(int N)
{
    std::vector<int> v;
    for (int i = 1; i < N; ++i)
        v.push_back(i);
    v.push_back(0);
    return v;
}

// A term missing from the list comes out as an empty string, so the result has N entries and stays
// aligned with the button indexes.
QStringList CMDJFindFirst(const QStringList &List, int N, int From = 0)
{
    QStringList out;
    for (int i = 0; i < N; ++i)
        out << List.value(From + i);
    return out;
}

// Palaces, stems and branches by their names in the interface's language
// ("Qian", "Bing", "Chen" in English), the one spelling of a choice on its
// button and in the summary.
QStringList CMDJFindTerms(const QStringList &List, int N)
{
    QStringList out = CMDJFindFirst(List, N);
    for (QString &term : out)
        term = TermInLanguage(term);
    return out;
}

QStringList CMDJFindGodTexts()
{
    QStringList out;
    for (int i = 0; i < 8; ++i) {
        const QString a = Term::CMDJGod8.value(i), b = Term::CMDJGod81.value(i);
        // One button stands for the god at this index in both tables, so where the names differ it
        // shows the two joined by a slash.
        out << (a == b ? a : a + QLatin1Char('/') + b);
    }
    return out;
}

// The order of the summary's lines.
constexpr std::array<TCMDJFindGroup, CMDJFindGroupCount> SummaryOrder = {
    TCMDJFindGroup::CMDJType, TCMDJFindGroup::Seat8,      TCMDJFindGroup::HourDG,        TCMDJFindGroup::DayTG,
    TCMDJFindGroup::HourTG,   TCMDJFindGroup::CMDJDoor,   TCMDJFindGroup::CMDJStar9,     TCMDJFindGroup::CMDJGod8,
    TCMDJFindGroup::SpaceDie, TCMDJFindGroup::CMDJLayout, TCMDJFindGroup::NotCMDJLayout, TCMDJFindGroup::TP,
    TCMDJFindGroup::DP};

QString SwitchWord(bool And, const TCMDJFindWords &Words)
{
    if (And)
        return Words.All.isEmpty() ? QStringLiteral("同時有") : Words.All;
    return Words.Any.isEmpty() ? QStringLiteral("任一有") : Words.Any;
}

// The plate stem of board o at palace p as the search reads it: under the
// leading-stem display a stem equal to the board's leading stem counts as 甲.
int PlateStem(const TVojCMDJ &E, const TVojCMDJ::TBoard9 &Plate, int o, int p)
{
    const int s = Plate[std::size_t(o)][std::size_t(p)];
    // With a leading stem of 5, a palace holding 5 matches the button for 1 and no longer the one
    // for 5. Palace 5 keeps its plain stem.
    if (E.VojCMDJOp().FuTuMode == 1 && s == E.FuTu[std::size_t(o)] && p != 5)
        return 1;
    return s;
}

// Each character of Codes is one pattern, its index counted from '0': '0' is 0, '9' is 9 and the
// next character, ':', is 10. One chosen pattern among them is enough.
bool AnyPattern(const std::string &Codes, const TCMDJFindConditions &C, TCMDJFindGroup G)
{
    for (char c : Codes)
        if (C.Has(G, c - '0'))
            return true;
    return false;
}

// Whether the palace at ring position n of board o meets every group that
// has a chosen button.
bool CMDJFindPalace(const TVojCMDJ &E, const TCMDJFindConditions &C, int o, int n)
{
    using G = TCMDJFindGroup;
    // Doors and gods are stored by ring position n, while the stem plates, stars and patterns are
    // stored by palace number p. Swapping the two would test another palace's content.
    const int p = TVojCMDJ::RingToPalace[std::size_t(n)];
    const TVojDate &D = E.MyCMDJ().CMDJDate();
    // A group without a chosen button sets no limit. Within a group one matching button suffices,
    // but all the groups in use have to agree.
    const auto on = [&C](G g) { return C.Count(g) > 0; };
    const std::size_t so = std::size_t(o), sp = std::size_t(p), sn = std::size_t(n);
    if (on(G::TP) && !C.Has(G::TP, PlateStem(E, E.TP, o, p)))
        return false;
    if (on(G::DP) && !C.Has(G::DP, PlateStem(E, E.DP, o, p)))
        return false;
    if (on(G::HourDG) && !C.Has(G::HourDG, D.P4[PillarHour].DG()))
        return false;
    if (on(G::HourTG) && !C.Has(G::HourTG, D.P4[PillarHour].TG()))
        return false;
    if (on(G::DayTG) && !C.Has(G::DayTG, D.P4[PillarDay].TG()))
        return false;
    if (on(G::CMDJDoor) && !C.Has(G::CMDJDoor, E.Door[so][sn]))
        return false;
    if (on(G::CMDJStar9) && !C.Has(G::CMDJStar9, E.CMDJStar9[so][sp]))
        return false;
    if (on(G::CMDJGod8) && !C.Has(G::CMDJGod8, E.God8[so][sn]))
        return false;
    if (on(G::CMDJLayout) && !AnyPattern(E.Layout[so][sp], C, G::CMDJLayout))
        return false;
    // The one pattern test that works in reverse: a single excluded pattern in the palace rejects
    // it, whatever else it holds.
    if (on(G::NotCMDJLayout) && AnyPattern(E.Layout[so][sp], C, G::NotCMDJLayout))
        return false;
    for (int w : {2, 3}) {
        if (!C.Has(G::SpaceDie, w))
            continue;
        // Vacant gives the first of two neighbouring branches, and the palace is rejected if
        // either points to it. For b = 10 the branches are 10 and 11, ring positions 6 and 7; the
        // modulo takes the follower of 11 to 0.
        const int b = E.Vacant[std::size_t(w)];
        if (CMDJBranchRing(b) == n || CMDJBranchRing((b + 1) % 12) == n)
            return false;
    }
    return true;
}

// Whether board o meets the conditions: any chosen palace, or every one
// with the palace switch on (no palace chosen: every palace is examined).
bool CMDJFindBoard(const TVojCMDJ &E, const TCMDJFindConditions &C, int o)
{
    const int chosen = C.Count(TCMDJFindGroup::Seat8);
    int m = 0;
    for (int n = 0; n < 8; ++n) {
        if (chosen > 0 && !C.Has(TCMDJFindGroup::Seat8, n))
            continue;
        if (!CMDJFindPalace(E, C, o, n))
            continue;
        ++m;
        if (!C.Seat8And)
            return true;
    }
    // With the switch off, a matching palace has already returned from the loop, so getting here
    // means none matched.
    if (!C.Seat8And)
        return false;
    // With three palaces chosen m has to reach 3; with none chosen all 8 were examined and all 8
    // must match.
    return m >= (chosen > 0 ? chosen : 8);
}
} // namespace

TCMDJFindGroupInfo CMDJFindGroupInfo(TCMDJFindGroup Group)
{
    switch (Group) {
    case TCMDJFindGroup::CMDJType:
        // The boards by the names the interface gives them ("Hour chart").
        return {"CMDJTypeExpander",
                QStringLiteral("盤式"),
                4,
                {CMDJBoardName(0), CMDJBoardName(1), CMDJBoardName(2), CMDJBoardName(3)},
                CMDJFindIota(4)};
    case TCMDJFindGroup::Seat8:
        return {"Seat8Expander", QStringLiteral("宮位"), 4, CMDJFindTerms(Term::Seat8, 8), CMDJFindIota(8)};
    case TCMDJFindGroup::TP:
        // Placement changes only the order on screen. The flags and texts keep the term table's
        // index, so the stem with index 0 is laid out last but is still tested as 0.
        return {"TPExpander", QStringLiteral("天盤"), 5, CMDJFindTerms(Term::Stem, 10), CMDJFindCycleFromOne(10)};
    case TCMDJFindGroup::CMDJGod8:
        return {"CMDJGod8Expander", QStringLiteral("八神"), 2, CMDJFindGodTexts(), CMDJFindIota(8)};
    case TCMDJFindGroup::CMDJStar9:
        return {"CMDJStar9Expander", QStringLiteral("九星"), 5, CMDJFindFirst(Term::CMDJStar9, 9), CMDJFindIota(9)};
    case TCMDJFindGroup::CMDJDoor:
        return {"CMDJDoorExpander", QStringLiteral("八門"), 4, CMDJFindFirst(Term::CMDJDoor, 8), CMDJFindIota(8)};
    case TCMDJFindGroup::DP:
        return {"DPExpander", QStringLiteral("地盤"), 5, CMDJFindTerms(Term::Stem, 10), CMDJFindCycleFromOne(10)};
    case TCMDJFindGroup::CMDJLayout:
        return {"CMDJLayoutExpander", QStringLiteral("格局"), 2,
                CMDJFindFirst(Term::CMDJLayout, TVojCMDJ::PatternCount), CMDJFindIota(TVojCMDJ::PatternCount)};
    case TCMDJFindGroup::NotCMDJLayout: {
        // The excluded patterns are laid out from the last to the first, and the summary, which
        // follows Placement, lists them in that order too. Their indexes still match the texts.
        std::vector<int> reversed = CMDJFindIota(TVojCMDJ::PatternCount);
        std::reverse(reversed.begin(), reversed.end());
        return {"NotCMDJLayoutExpander", QStringLiteral("格局 (排除)"), 2,
                CMDJFindFirst(Term::CMDJLayout, TVojCMDJ::PatternCount), std::move(reversed)};
    }
    case TCMDJFindGroup::SpaceDie:
        // The four texts are entries 13 to 16 of the term list, while their buttons count from 0.
        return {"SpaceDieExpander", QStringLiteral("空亡 (排除)"), 2, CMDJFindFirst(Term::MpCMDJMisc, 4, 13),
                CMDJFindIota(4)};
    case TCMDJFindGroup::HourDG:
        return {"HourDGExpander", QStringLiteral("時辰"), 6, CMDJFindTerms(Term::Bran, 12), CMDJFindCycleFromOne(12)};
    case TCMDJFindGroup::DayTG:
        return {"DayTGExpander", QStringLiteral("日干"), 5, CMDJFindTerms(Term::Stem, 10), CMDJFindCycleFromOne(10)};
    case TCMDJFindGroup::HourTG:
        return {"HourTGExpander", QStringLiteral("時干"), 5, CMDJFindTerms(Term::Stem, 10), CMDJFindCycleFromOne(10)};
    }
    return {};
}

TCMDJFindConditions::TCMDJFindConditions()
{
    // The flag vectors take their length from Placement, which therefore has to hold every button
    // index of the group once; Has treats an index beyond that length as not chosen.
    for (int g = 0; g < CMDJFindGroupCount; ++g)
        Chosen[std::size_t(g)].assign(CMDJFindGroupInfo(TCMDJFindGroup(g)).Placement.size(), false);
}

int TCMDJFindConditions::Count(TCMDJFindGroup G) const
{
    int n = 0;
    for (bool b : Group(G))
        n += b ? 1 : 0;
    return n;
}

// An index outside the group answers false, so engine values and pattern codes can be passed in
// without a range check.
bool TCMDJFindConditions::Has(TCMDJFindGroup G, int Index) const
{
    const std::vector<bool> &v = Group(G);
    return Index >= 0 && std::size_t(Index) < v.size() && v[std::size_t(Index)];
}

TCMDJFindConditions TCMDJFindConditions::Defaults()
{
    TCMDJFindConditions c;
    c.Group(TCMDJFindGroup::CMDJType)[3] = true;
    // Branch indexes start with 子 at 1, so 辰 is 5 and 申 is 9.
    for (int b = 5; b <= 9; ++b)
        c.Group(TCMDJFindGroup::HourDG)[std::size_t(b)] = true;
    return c;
}

QString CMDJFindSummary(const TCMDJFindConditions &C, const TCMDJFindWords &Words)
{
    QStringList lines;
    for (TCMDJFindGroup g : SummaryOrder) {
        const TCMDJFindGroupInfo info = CMDJFindGroupInfo(g);
        // The board line stays even when no board is chosen; it then holds just the caption and
        // the switch word.
        if (g != TCMDJFindGroup::CMDJType && C.Count(g) == 0)
            continue;
        const QString caption = Words.Captions.value(int(g));
        QString line = QStringLiteral("【") + (caption.isEmpty() ? info.Caption : caption) + QStringLiteral("】:");
        // Each choice as its button reads.
        for (int i : info.Placement)
            if (C.Has(g, i))
                line += info.Texts.value(i) + QLatin1Char('.');
        if (g == TCMDJFindGroup::CMDJType)
            line += SwitchWord(C.CMDJTypeAnd, Words);
        else if (g == TCMDJFindGroup::Seat8)
            line += SwitchWord(C.Seat8And, Words);
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

int CMDJBranchRing(int Branch)
{
    // 亥 子 丑 寅 卯 辰 巳 午 未 申 酉 戌 -> 乾 坎 艮 艮 震 巽 巽 離 坤 坤 兌 乾
    static constexpr std::array<int, 12> Ring = {7, 0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7};
    // The remainder is taken twice because C++ keeps the sign of a negative number: -1 becomes 11
    // and gives ring position 7, and 12 becomes 0, which also gives 7.
    return Ring[std::size_t(((Branch % 12) + 12) % 12)];
}

// Boards are tested in ascending order, so LastBoard ends as the highest match and is left
// untouched when there is none. With the board switch on, both may be filled although the result
// is false, so look at the result first. With no board chosen nothing matches.
bool CMDJFindMatch(const TVojCMDJ &Engine, const TCMDJFindConditions &C, std::vector<int> &Boards, int &LastBoard)
{
    Boards.clear();
    for (int o = 0; o < 4; ++o) {
        if (!C.Has(TCMDJFindGroup::CMDJType, o) || !CMDJFindBoard(Engine, C, o))
            continue;
        LastBoard = o;
        Boards.push_back(o);
    }
    const int k = int(Boards.size()), chosen = C.Count(TCMDJFindGroup::CMDJType);
    return C.CMDJTypeAnd ? (chosen > 0 && k == chosen) : k > 0;
}

TCMDJFindRowWords TCMDJFindRowWords::BuiltIn()
{
    TCMDJFindRowWords w;
    // The six marks take the year, leap mark, month, day, hour and boards, in the order in which
    // CMDJFindLunarText passes them.
    w.Row = Term::DateType1.value(0) + QStringLiteral("%s/%s%s/%s(%s):%s");
    w.Leap = Term::EMonth.value(1);
    w.Boards = Term::DateLabel.mid(0, 4);
    w.BoardEnd = Term::ProgCMDJMp.value(0).mid(1, 1);
    return w;
}

TCMDJFindRowWords TCMDJFindRowWords::OfInterface()
{
    if (!GlobalLang || GlobalLang->LangID() != LangEN)
        return BuiltIn();
    TCMDJFindRowWords w;
    w.Row = LunarDatePattern() + QStringLiteral(": %s");
    w.Leap = LunarLeapMark();
    for (int o = 0; o < 4; ++o)
        w.Boards << CMDJBoardName(o);
    w.BoardSeparator = QStringLiteral(", ");
    w.EnglishHour = true;
    return w;
}

QString CMDJFindLunarText(const TVojDate &Date, const std::vector<int> &Boards, const TCMDJFindRowWords &Words)
{
    QStringList boards;
    for (const int o : Boards)
        boards << Words.Boards.value(o);
    const QString hour = Words.EnglishHour ? EnglishTerm(Date.ShowHour()) : Date.ShowHour();
    // A month that is not a leap month still passes an empty string, so that the values after it
    // keep their marks.
    return FillWordMarks(Words.Row, {QString::number(Date.Year_()), Date.EMonth() != 0 ? Words.Leap : QString(),
                                     QString::number(Date.Month_()), QString::number(Date.Day_()), hour,
                                     boards.join(Words.BoardSeparator) + Words.BoardEnd});
}

TCMDJFindSearch::TCMDJFindSearch(const TVojCMDJ &Source, TCMDJFindRowWords Words)
    : FEngine(std::make_unique<TVojCMDJ>(nullptr)), FWords(std::move(Words))
{
    // The cast to the base type copies the option values alone and leaves the rest of this
    // engine's option object as it was built.
    static_cast<TCMDJOpValues &>(FEngine->VojCMDJOp()) = Source.VojCMDJOp();
    TVojDate &date = FEngine->MyCMDJ().CMDJDate();
    // Assign comes before the settings below, since they adjust what it has copied from the source
    // date.
    date.Assign(Source.MyCMDJ().CMDJDate());
    // The worker's own zone: the shared one may change on the main thread.
    date.DetachZone();
    date.SetAccEphemeris(false);
    // Moments are taken as entered.
    date.SetUseDateType(TUseDateType::Input);
}

TCMDJFindSearch::~TCMDJFindSearch() = default;

bool TCMDJFindSearch::Run(double First, double Last, const TCMDJFindConditions &C, const std::atomic<bool> &Stop,
                          const std::function<void(const TCMDJFindHit &)> &OnHit,
                          const std::function<void(double Day)> &OnProgress)
{
    double first = std::trunc(First), last = std::trunc(Last);
    if (first > last)
        std::swap(first, last);
    TVojDate &date = FEngine->MyCMDJ().CMDJDate();
    // In any hour mode but 1, 23:00 is cast as a moment of its own, which makes 13 moments a day
    // instead of 12.
    const bool lateZi = date.DateOp.HourMode() != 1;
    int days = 0;
    // Set before the first check of Stop, so a search stopped at once reports the day before its
    // range.
    FLastDay = first - 1;
    for (double d = first; d <= last; d += 1) {
        // Checked between days only, so a day is searched whole or not at all and LastDay stays
        // exact. Relaxed order is enough because the flag publishes no other data.
        if (Stop.load(std::memory_order_relaxed))
            return false;
        for (int h = 0; h < 24; ++h) {
            // The even hours lie in the middle of the double hours: 2:00 stands for 1:00 to 3:00.
            // Of the odd hours only 23 can pass.
            if (h % 2 != 0 && !(h == 23 && lateZi))
                continue;
            // The fraction of a day number is the time of day, so 6:00 adds 0.25.
            date.SetInputDateTime(d + h / 24.0);
            try {
                FEngine->AccCMDJ();
            } catch (const ECMDJRangeError &) {
                continue; // a year past the engine's tables holds no board
            }
            // Made anew for each moment, so no board or text carries over from an earlier hit.
            TCMDJFindHit hit;
            std::vector<int> boards;
            if (!CMDJFindMatch(*FEngine, C, boards, hit.Board))
                continue;
            hit.Moment = date.DateTime();
            hit.Week = date.Week;
            hit.Lunar = CMDJFindLunarText(date, boards, FWords);
            if (OnHit)
                OnHit(hit);
        }
        FLastDay = d;
        // Reports the next day to search: starting at day 100, the first call comes after day 104
        // with 105. A range of fewer than five days makes no call, so the end of the search is
        // known from the return value.
        if (++days % 5 == 0 && OnProgress)
            OnProgress(d + 1);
    }
    return true;
}

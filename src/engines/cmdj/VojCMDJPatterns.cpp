// The patterns of each palace, the palaces of the seventeen uses and the
// good and bad tallies of one board.
#include "engines/cmdj/CMDJRules.h"
#include "engines/cmdj/VojCMDJ.h"
#include "engines/cmdj/VojCMDJMath.h"

#include "calendar/date/VojDate.h"

#include <cstdint>

using CMDJMath::Mod;

namespace {

// The value of a digit of the branch tables: '0'..'9', ':' 10, ';' 11; a
// blank stands for no branch.
int BranchDigit(const char *table, int i)
{
    const char c = table[i];
    return c == ' ' ? -1 : c - '0';
}

// 天乙貴人 of the day family: the two noble branches of the day stem.
constexpr const char *DayNoble[] = {"6210021276", "489::89834"};
// 截路空亡: the cut-road branches by the day stem's pair.
constexpr const char *CutRoad[] = {"19753", "2:864", ";    ", "0    "};

// Marks of the heaven stem (rows) over the earth stem (columns).
constexpr char HeavenOverEarth[] = "xo=oxoxxxx"
                                   "=o=ooxxxxx"
                                   "=x=ooxxxxx"
                                   "xooxoo=x=x"
                                   "xoo=oox=xo"
                                   "xx=ooxxxxo"
                                   "x==x==xxxx"
                                   "xx=x=xxxxx"
                                   "xxxxoxxxxx"
                                   "xo=x=oxxxx";
// Marks of the star (rows) with the door (columns).
constexpr char DoorStar[] = "xoxxxxxo"
                            "xoxxxxxo"
                            "oxxxoxxo"
                            "ooxxoxxo"
                            "ooxxoxxx"
                            "xxxxxxxx"
                            "ooxxoxxx"
                            "ooxxoxxo"
                            "oxxxoxxo";
constexpr char PatternMarks[] = "ooooooooooooooooooooooooooooooooooooooxxxxxxxxxxxxxxxxxxxxxxxxxxxxx=xxxxxx";
constexpr char DayStarMarks[] = "oox==xoxo";
constexpr char DayGodMarks[] = "oooxxxoooxxx";

static_assert(sizeof(HeavenOverEarth) == 101 && sizeof(DoorStar) == 73 && sizeof(PatternMarks) == 75);

// A set of pattern codes, one bit per pattern.
struct TCodeSet
{
    std::uint64_t Low = 0, High = 0;

    constexpr TCodeSet() = default;
    constexpr explicit TCodeSet(const char *codes)
    {
        for (; *codes; ++codes)
            Add(*codes);
    }
    constexpr void Add(char c)
    {
        const int k = c - '0';
        if (k >= 0 && k < 64)
            Low |= std::uint64_t(1) << k;
        else if (k >= 64 && k < 128)
            High |= std::uint64_t(1) << (k - 64);
    }
    constexpr bool Meets(const TCodeSet &o) const { return (Low & o.Low) || (High & o.High); }
};

// How a use kind picks its palaces.
enum TUseTest { HasCode, BySex, GoodNotJia, GoodOnGoodDoor };
struct TUseRow
{
    TUseTest Test;
    TCodeSet Codes;
};
// The good patterns 0..37 ('0'..'U').
constexpr TCodeSet GoodCodes("0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTU");
constexpr TCodeSet Male("0CA7"), Female("2DEB8");
// The seventeen use kinds, by number.
constexpr TUseRow UseRows[TVojCMDJ::UseCount] = {
    {HasCode, TCodeSet("2EB3")},    {HasCode, TCodeSet("C4")},      {GoodOnGoodDoor, GoodCodes},
    {HasCode, TCodeSet("2DFGHI3")}, {GoodNotJia, GoodCodes},        {GoodOnGoodDoor, GoodCodes},
    {HasCode, TCodeSet("10CA47")},  {HasCode, TCodeSet("10CA47")},  {HasCode, TCodeSet("BE5")},
    {HasCode, TCodeSet("10CA47")},  {HasCode, TCodeSet("FGHID36")}, {GoodOnGoodDoor, GoodCodes},
    {GoodOnGoodDoor, GoodCodes},    {HasCode, TCodeSet("DFGHI3")},  {BySex, TCodeSet()},
    {HasCode, TCodeSet("FGHI")},    {HasCode, TCodeSet("FGHI")},
};

void Tally(char mark, int &good, int &bad)
{
    good += mark == 'o';
    bad += mark == 'x';
}

} // namespace

char TVojCMDJ::PatternMark(int k)
{
    return k >= 0 && k < PatternCount ? PatternMarks[k] : ' ';
}

void TVojCMDJ::AccLayout(int s)
{
    for (std::string &l : Layout[s])
        l.clear();
    if (IsDayFamily(s)) {
        AccDayFamilyLayout(s);
        return;
    }
    const TVojDate &date = FMyCMDJ->CMDJDate();
    TCMDJRuleBoard b;
    b.S = s;
    b.TP = &TP[s];
    b.DP = &DP[s];
    b.Star = &CMDJStar9[s];
    std::array<int, 9> door{}, doorPos{}, spirit{}, spiritPos{};
    ByRing(s, &TVojCMDJ::DoorAtPalace, door, doorPos);
    ByRing(s, &TVojCMDJ::SpiritAtPalace, spirit, spiritPos);
    b.Door = &door;
    b.God = &spirit;
    b.DoorPos = &doorPos;
    b.GodPos = &spiritPos;
    b.StarGon = &CMDJStar9Gon[s];
    b.TPGon = &TPGon[s];
    b.DPGon = &DPGon[s];
    b.TPPos = &TP_Pos[s];
    b.DPPos = &DP_Pos[s];
    b.GesGon = GesGon[s];
    b.FuTu = FuTu[s];
    b.Stem = BoardPillar(s).TG();
    b.HourFG = date.P4[PillarHour].FG();
    for (int i = 0; i < 4; ++i)
        b.DateStems[i] = date.P4[i].TG();
    // 五不遇時: the board's stem overcomes the day's (month board: the year's).
    const auto &st = b.DateStems;
    b.FiveNotMet = (s == 1 && (st[0] + 6) % 10 == st[1]) || (s == 3 && (st[2] + 6) % 10 == st[3]);
    TCMDJRuleSet::Patterns().Apply(b, FVojCMDJOp->LayoutMode, Layout[s]);
}

void TVojCMDJ::AccDayFamilyLayout(int s)
{
    const int Td = Mod(FMyCMDJ->CMDJDate().P4[PillarDay].TG(), 10);
    auto &layout = Layout[s];
    for (int b = 0; b < 12; ++b) {
        if (b == BranchDigit(DayNoble[0], Td) || b == BranchDigit(DayNoble[1], Td))
            layout[b].push_back('0' + 37);
        for (const char *road : CutRoad)
            if (b == BranchDigit(road, Td % 5))
                layout[b].push_back('0' + 66);
        const int v = b == 0 ? 12 : b;
        if (Td == (v + 2 * Td + 12) % 10)
            layout[b].push_back('0' + 45);
    }
}

void TVojCMDJ::AccUses(int s)
{
    if (IsDayFamily(s))
        return;
    auto &uses = UsesPos[s];
    for (std::string &u : uses)
        u.clear();
    const TMyData *person = MyData();
    std::array<int, 9> door{}, doorPos{};
    ByRing(s, &TVojCMDJ::DoorAtPalace, door, doorPos);
    for (int r = 0; r < 8; ++r) {
        const int p = RingToPalace[r];
        if (Layout[s][p].empty())
            continue; // no pattern, no use
        TCodeSet found;
        for (char c : Layout[s][p])
            found.Add(c);
        const bool goodDoor = r == doorPos[0] || r == doorPos[1] || r == doorPos[7];
        const bool jia = p == TPGon[s][1] || p == DPGon[s][1];
        for (int w = 0; w < UseCount; ++w) {
            const TUseRow &row = UseRows[w];
            bool hit = false;
            switch (row.Test) {
            case HasCode: hit = found.Meets(row.Codes); break;
            case BySex: hit = person && found.Meets(person->Sex == 1 ? Male : Female); break;
            case GoodNotJia: hit = !jia && found.Meets(GoodCodes); break;
            case GoodOnGoodDoor: hit = goodDoor && found.Meets(GoodCodes); break;
            }
            if (hit && uses[w].size() <= 1)
                uses[w].push_back(static_cast<char>('0' + p));
        }
    }
}

void TVojCMDJ::AccTallies(int s)
{
    GS[s].fill(0);
    BS[s].fill(0);
    if (IsDayFamily(s)) {
        AccDayFamilyTallies(s);
        return;
    }
    for (int p = 0; p < 9; ++p) {
        int &good = GS[s][p], &bad = BS[s][p];
        Tally(HeavenOverEarth[Mod(DP[s][p], 10) + 10 * Mod(TP[s][p], 10)], good, bad);
        // A flying school's door takes the marks of the door it names; the
        // centre's door has none.
        const int d = DoorAtPalace(s, p);
        if (d >= 0 && d < 8)
            Tally(DoorStar[d + 8 * Mod(CMDJStar9[s][p], 9)], good, bad);
        for (char c : Layout[s][p]) {
            const int k = c - '0';
            if (k >= 0 && k < PatternCount)
                Tally(PatternMarks[k], good, bad);
        }
    }
}

int TVojCMDJ::DoorAtPalace(int s, int p) const
{
    const int mode = FVojCMDJOp->DoorMode;
    // The schools that fly the doors through the centre store them by
    // palace, the others by ring position (the centre reading its lodging).
    const int value = CMDJMath::DoorStoredByPalace(mode) ? Door[s][p] : Door[s][PalaceToRing[p]];
    return CMDJMath::DoorOfValue(mode, value);
}

int TVojCMDJ::SpiritAtPalace(int s, int p) const
{
    const int mode = FVojCMDJOp->God8Mode;
    if (mode == 2 || mode == 3) {
        // The nine flying spirits by palace; 太常 has no place among the
        // eight.
        constexpr int EightOfNine[9] = {0, 1, 2, 3, 4, -1, 5, 6, 7};
        const int v = God8[s][p];
        return v >= 0 && v < 9 ? EightOfNine[v] : -1;
    }
    const int v = God8[s][PalaceToRing[p]];
    return v >= 0 && v < 8 ? v : -1;
}

void TVojCMDJ::ByRing(int s, int (TVojCMDJ::*At)(int, int) const, std::array<int, 9> &ValueByRing,
                      std::array<int, 9> &RingOfValue) const
{
    ValueByRing.fill(-1);
    RingOfValue.fill(8);
    for (int r = 0; r < 8; ++r) {
        const int v = (this->*At)(s, RingToPalace[r]);
        ValueByRing[r] = v;
        if (v >= 0 && v < 8)
            RingOfValue[v] = r;
    }
}

void TVojCMDJ::AccDayFamilyTallies(int s)
{
    for (int p = 0; p < 9; ++p) {
        int &good = GS[s][p], &bad = BS[s][p];
        Tally(DayStarMarks[Mod(CMDJStar9[s][p], 9)], good, bad);
        if (p == 5)
            continue;
        const int r = PalaceToRing[p];
        const int first = (r / 2) * 3 + (r % 2 == 0 ? 1 : 2);
        for (int b = first; b <= (r % 2 == 0 ? first : first + 1); ++b)
            Tally(DayGodMarks[Mod(God12[b % 12], 12)], good, bad);
    }
}

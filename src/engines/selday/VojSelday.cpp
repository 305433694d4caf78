#include "engines/selday/VojSelday.h"

#include "calendar/astro/TrsGS.h"
#include "calendar/astro/TysPL.h"
#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/stems/VojFateRelations.h"
#include "engines/selday/VojSeldayBook.h"
#include "engines/selday/VojSeldayKeys.h"

#include <cmath>

using namespace SeldayRules;

TSeldayKeys::TSeldayKeys(const TVojDate &Date)
    : Ds(Date.P4[PillarDay].TG()), Db(Date.P4[PillarDay].DG()), Dp(Date.P4[PillarDay].FG()),
      Ys(Date.P4[PillarYear].TG()), Yb(Date.P4[PillarYear].DG()), Yp(Date.P4[PillarYear].FG()),
      Mb(Date.P4[PillarMonth].DG()), Hb(Date.P4[PillarHour].DG()), MJ(Date.MonthJH), SN(Date.Season), LM(Date.Month_()),
      LD(Date.Day_()), MD(Date.MonthDayAll_), WK(Date.Week), S28(Date.Star28[2]), JT(Date.JHn), JToday(Date.JHnToday),
      IsTW(Date.IsTW), Day(int(std::floor(Date.DateTime()))), Phase(Date.MoonPhase.MoonPhaseType)
{
}

namespace {

// Day quality by day pillar: 寶 義 制 和 伐, twelve pillars each.
constexpr int BoDayPillars[5][12] = {{14, 23, 31, 37, 39, 40, 42, 44, 45, 46, 48, 53},
                                     {1, 3, 4, 6, 8, 9, 10, 12, 17, 38, 47, 55},
                                     {2, 11, 19, 25, 27, 28, 30, 32, 33, 34, 36, 41},
                                     {5, 26, 35, 43, 49, 51, 52, 54, 56, 57, 58, 0},
                                     {7, 13, 15, 16, 18, 20, 21, 22, 24, 29, 50, 59}};

int BoDayOf(int Pillar)
{
    for (int g = 0; g < 5; ++g)
        for (int p : BoDayPillars[g])
            if (p == Pillar)
                return g;
    return 0;
}

// The two calling pillars of each day pillar (-1: none).
constexpr int CallingPillars[60][2] = {
    {3, -1},  {38, -1}, {18, -1}, {43, -1}, {31, 11}, {20, 10}, {41, 56}, {59, -1}, {36, -1}, {54, -1},
    {38, -1}, {25, -1}, {32, -1}, {14, -1}, {20, -1}, {41, 43}, {24, 56}, {5, 35},  {56, -1}, {39, -1},
    {21, -1}, {29, -1}, {13, -1}, {1, -1},  {54, 24}, {16, -1}, {44, -1}, {33, -1}, {8, -1},  {9, -1},
    {31, -1}, {34, 37}, {13, 33}, {2, -1},  {34, -1}, {0, -1},  {8, -1},  {32, -1}, {49, -1}, {41, -1},
    {53, 54}, {17, -1}, {13, -1}, {54, 44}, {56, -1}, {47, -1}, {57, -1}, {38, -1}, {48, -1}, {12, -1},
    {51, 24}, {30, 20}, {25, 53}, {41, 21}, {37, -1}, {8, -1},  {23, -1}, {18, 58}, {17, -1}, {58, 38}};

// The mansions of the 元 and 將 counts, by the row of the day pillar 1, 16, 31, 46.
constexpr int HowMansions[4][7] = {
    {7, 11, 8, 12, 9, 13, 10}, {1, 5, 2, 6, 3, 0, 4}, {23, 27, 24, 21, 25, 22, 26}, {17, 14, 18, 15, 19, 16, 20}};

// Stem of the day Day, counted from the date's own day and stem.
int StemOfDay(const TSeldayKeys &K, double Day)
{
    const int offset = int(std::lround(Day - K.Day)) % 10;
    return (K.Ds + offset + 10) % 10;
}

// The index of term TermInCycle (0 小寒 .. 23 冬至) of the year whose
// terms hold JT.
int TermOfCycle(int JT, int TermInCycle)
{
    return JT - (JT % 24 - TermInCycle);
}

} // namespace

// The date computes without its ephemeris part (planets and houses, which no
// rule of the day reads); the engine takes the day's moon phase and eclipses
// itself, from the same series the date would use (AccMoonDay).
TVojSelday::TVojSelday(const TSeldayBook *Book)
    : SeldayDate(std::make_unique<TVojDate>(false)), VojSeldayOp(std::make_unique<TVojSeldayOp>(SeldayDate.get())),
      FBook(Book ? Book : &TSeldayBook::InUse()), FSolarEclipses(std::make_unique<TrsGS>()),
      FLunarEclipses(std::make_unique<TysPL>())
{
}

TVojSelday::~TVojSelday() = default;

void TVojSelday::AccSelday()
{
    AccMoonDay();
    const TSeldayKeys K(*SeldayDate);
    SelGodGood.fill(false);
    SelGodBad.fill(false);
    SelGodMisc.fill(false);
    DelAllUse(-1);
    BoDay = BoDayOf(K.Dp);
    CeDay = (K.Db - K.MJ + 22) % 12;
    AccNobleHours(K);
    AccCrowHare(K);
    AccNineStars();
    AccHowYJ(K);
    AccPillars(K);
    KillPos = GetThreeKillQuarter(K.Db);
    AccDirections(K);
    AccGoodGods(K);
    AccBadGods(K);
    AccMiscGods(K);
    AccDogDays(K);
    AccEarthGodDays(K);
    AccZhouTang(K);
    AccHourGods(K);
    DropNobleHours(K);
    AccSelUse(K);
}

// The moon phase and the eclipses of the date's civil day, unless the date
// computed them with its ephemeris: the same searches the date would run.
void TVojSelday::AccMoonDay()
{
    TVojDate &date = *SeldayDate;
    if (date.AccEphemeris())
        return;
    FindMoonPhase(date.DateTime(), date.ZoneOffset(), date.MoonPhase);
    FindSolarEclipse(date.DateTime(), date.ZoneOffset(), *FSolarEclipses, date.SolarEclipse);
    FindMoonEclipse(date.DateTime(), date.ZoneOffset(), *FLunarEclipses, date.MoonEclipse);
}

void TVojSelday::AccNobleHours(const TSeldayKeys &K)
{
    static constexpr int A[10] = {19, 17, 16, 15, 25, 23, 24, 17, 22, 21};
    static constexpr int B[10] = {21, 23, 24, 25, 15, 17, 16, 23, 18, 19};
    const int m = (29 - SeldayDate->MainPP.DG() - K.Hb) % 12;
    DTHour = {(A[K.Ds] - m) % 12, (B[K.Ds] - m) % 12};
}

void TVojSelday::AccCrowHare(const TSeldayKeys &K)
{
    constexpr std::string_view yangStems = "014569";
    // The day star, counted from the pillar of the first lunar day.
    const int f = (K.Dp - K.LD + 61) % 60;
    int b = (f % 12 + 8) % 12;
    if (b == 0)
        b = 12;
    const int g = (f - b + 60) % 10;
    const int k = Pos(yangStems, g) < 1 ? 12 - b : b % 12;
    const int w = At("188344922766", k);
    WTDay = Pos(yangStems, f % 10) < 1 ? (w - K.LD + 37) % 9 : (w + K.LD - 1) % 9;
    // The hour stars.
    const int a = At("51739", K.Ds % 5);
    const bool forward = Pos(yangStems, K.Ds) >= 1;
    for (int h = 1; h <= 12; ++h)
        WTHour[h % 12] = forward ? (h + a - 1) % 9 : (a - h + 10) % 9;
    // The nine positions, by the solar term.
    const int start = At("18349276", ((K.JT + 1) % 24) / 3);
    const bool backward = K.JT % 24 >= 11 && K.JT % 24 != 23;
    const int s = (start + (backward ? 82 - K.Dp : K.Dp - 1)) % 9;
    for (int i = 0; i < 9; ++i)
        WTPos[(i + s) % 9] = std::uint8_t(backward ? (10 - i) % 9 : (i + 1) % 9);
    FillFlyingStars(WTPos[5], backward, WTSeat.data());
}

void TVojSelday::AccNineStars()
{
    for (int i = 0; i < 3; ++i) {
        const TPillar &pillar = SeldayDate->P4[i];
        int stars[9];
        FillFlyingStars(pillar.GB(), pillar.GBGoBack(), stars);
        for (int j = 0; j < 9; ++j)
            GBSeat[i][j] = std::uint8_t(stars[j]);
    }
}

void TVojSelday::AccHowYJ(const TSeldayKeys &K)
{
    HowY = HowJ = 0;
    if (K.Dp % 15 != 1)
        return;
    const int r = K.Dp / 15;
    const int mansion = (K.Db % 4) * 7 + K.WK - 1;
    for (int i = 0; i < 7; ++i)
        if (HowMansions[r][i] == mansion) {
            HowY = i + 1;
            HowJ = r + 1;
        }
}

void TVojSelday::AccPillars(const TSeldayKeys &K)
{
    for (int i = 0; i < 3; ++i) {
        DashP4[i].SetFG(GetDirectClashPillar(SeldayDate->P4[i].FG()));
        DashP4[i].AccAge(K.Yp);
    }
    for (int k = 0; k < 2; ++k) {
        const int v = CallingPillars[K.Dp][k];
        if (v < 0)
            DFPP[k].AccFG(-1, -1);
        else
            DFPP[k].AccFG(v % 10, v % 12);
        DFPP[k].AccAge(K.Yp);
    }
}

void TVojSelday::AccDirections(const TSeldayKeys &K)
{
    BabyGod = K.Dp;
    BabyGodSeat = At("00011111222222333334444445555566666778889::::7;;;;;;<<<<<000", K.Dp);
    XiShenSeat8Pos = At("3175431754", K.Ds);
    FuShenSeat8Pos = At("1057310573", K.Ds);
    CaiShenSeat8Pos = At("4116600224", K.Ds);
    CaiShenSeat8Pos1 = At("4336600224", K.Ds);
    CaiShenSeat8Pos2 = At("4415660000", K.Ds);
    CaiKuSeat8Pos = At("7771133557", K.Ds);
    YangGuiSeat8Pos = At("3556710112", K.Ds);
    YinGuiSeat8Pos = At("2107655543", K.Ds);
    MoneyGodSeat8Pos = At("4115500224", K.Ds);
    ShiiGodSeat8Pos = At("317543175431754317543175437754317553175431754317543175431754", K.Dp);
    GueyGodSeat8Pos = At("355554557307777044742157315254417770701130074204713400707777", K.Dp);
}

void TVojSelday::AccDogDays(const TSeldayKeys &K)
{
    FU3 = {-1, -1, -1};
    // From 夏至 (term 11) to 處暑 (term 15): the last period, ten days from
    // the first 庚 day on or after 立秋, can run past 處暑 (2024: 14 to 23
    // August, 處暑 on the 22nd).
    const int t = K.JT % 24;
    if (t < 11 || t > 15)
        return;
    // 夏至 (term 11) and 立秋 (term 14) of this year; 庚 is stem 7.
    const int summer = TermOfCycle(K.JT, 11);
    const double T1 = SeldayDate->AccJHDate(summer);
    const double T2 = SeldayDate->AccJHDate(summer + 3);
    const int s1 = int(T1) + 20 + (17 - StemOfDay(K, T1)) % 10;
    const int s2 = s1 + 10;
    const int s3 = int(T2) + (17 - StemOfDay(K, T2)) % 10;
    const int d = K.Day;
    if (s1 <= d && d < s2)
        FU3[0] = d - s1;
    else if (s2 <= d && d < s3)
        FU3[1] = d - s2;
    else if (s3 <= d && d < s3 + 10)
        FU3[2] = d - s3;
}

void TVojSelday::AccEarthGodDays(const TSeldayKeys &K)
{
    // The fifth 戊 day (stem 5) from 立春 (term 2) and from 立秋 (term 14).
    const auto fifthWuDay = [&](int TermInCycle) {
        const double start = SeldayDate->AccJHDate(TermOfCycle(K.JT, TermInCycle));
        return int(start) + 40 + (15 - StemOfDay(K, start)) % 10;
    };
    const int t = K.JT % 24;
    if (t >= 2 && t <= 7)
        SelGodMisc[4] = K.Day == fifthWuDay(2);
    if (t >= 14 && t <= 19)
        SelGodMisc[5] = K.Day == fifthWuDay(14);
}

void TVojSelday::AccZhouTang(const TSeldayKeys &K)
{
    const bool shortMonth = K.MD == 29;
    const int ld8 = K.LD % 8;
    JiaQuZT = shortMonth ? At("07654321", ld8) : ld8;
    JiaQuZTBH = shortMonth ? At("10765432", ld8) : ld8;
    YiJiuZT = shortMonth ? 7 - ld8 : ld8;
    ChuLingZT = shortMonth ? (24 - K.LD % 16) & ~16 : K.LD % 16;
    SelGodMisc[15] = YiJiuZT != 4;
}

void TVojSelday::DropNobleHours(const TSeldayKeys &K)
{
    for (int &h : DTHour)
        if (h >= 0 && SelGodHour[h][29])
            h = -1;
    if (K.JToday < 0 || K.JToday % 2 == 0)
        return;
    // A mid-month term falls on this day: the noble hours on the other side
    // of its moment belong to the other month.
    const int termHour = SeldayDate->JHHour(K.JToday);
    const bool afterTerm = K.JT == K.JToday;
    for (int &h : DTHour) {
        if (h < 0)
            continue;
        const int mid = GetBranchMidHour(h);
        if (afterTerm ? mid < termHour : mid > termHour)
            h = -1;
    }
}

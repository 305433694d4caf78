// The bad spirits of the day (凶神) that follow the solar month, the season,
// the year and the day pillar.
#include "engines/selday/VojSelday.h"
#include "engines/selday/VojSeldayKeys.h"

#include "calendar/date/VojDate.h"

using namespace SeldayRules;

namespace {

// Rows go by the solar month mod 3, so months 3, 6, 9 and 12 read row 0, which holds the same
// pillars as the list of B[42].
const std::vector<int> HuoXing[3] = {{18, 27, 36, 45, 54, 9}, {11, 20, 29, 38, 47, 2, 56}, {10, 19, 28, 37, 46, 1, 55}};
// 八龍, 七鳥, 九虎, 六蛇: spring, summer, autumn, winter.
const std::vector<int> SeasonPairs[4] = {{1, 12}, {13, 24}, {37, 48}, {49, 0}};
// The season in which row i of SeasonPairs counts, with winter as 0: pillars 49 and 0 match only
// when SN is 0.
constexpr int SeasonOfPairs[4] = {1, 2, 3, 0};
// Day pillars of 陰將, 陽將 and 俱將 by solar month 1..12.
const std::vector<int> YinJiang[12] = {
    {6, 7, 8, 18, 33, 34, 43, 44, 45, 54, 56, 57, 58},  {6, 7, 17, 32, 33, 42, 43, 44, 53, 54, 56, 57},
    {4, 6, 16, 31, 32, 41, 42, 43, 44, 52, 53, 54, 56}, {3, 4, 5, 15, 31, 41, 42, 43, 49, 52, 53, 54, 55},
    {2, 3, 5, 15, 30, 40, 41, 42, 50, 51, 52, 53},      {1, 2, 5, 15, 25, 29, 39, 40, 49, 50, 51, 52},
    {1, 2, 15, 25, 39, 40, 49, 50, 51, 52, 0},          {1, 11, 15, 25, 35, 38, 39, 48, 49, 50, 51, 52, 59, 0},
    {10, 25, 35, 37, 38, 47, 48, 49, 50, 58, 59, 0},    {9, 10, 37, 46, 47, 48, 49, 57, 58, 59, 0},
    {8, 9, 24, 34, 36, 44, 46, 47, 48, 56, 57, 58, 59}, {7, 8, 23, 29, 33, 34, 43, 44, 46, 47, 56, 57, 58}};
const std::vector<int> YangJiang[12] = {
    {1, 2, 12, 15, 25, 39, 40, 46, 49, 50, 51, 52, 0},     {1, 11, 15, 25, 30, 35, 38, 39, 48, 49, 50, 51, 59, 0},
    {10, 25, 35, 37, 38, 47, 48, 49, 50, 58, 59, 0},       {9, 10, 30, 36, 46, 47, 48, 57, 58, 59, 0},
    {8, 9, 24, 34, 36, 44, 46, 47, 48, 56, 57, 58, 59},    {7, 8, 23, 33, 34, 41, 43, 44, 46, 47, 56, 57, 58},
    {6, 7, 8, 12, 18, 33, 34, 43, 44, 46, 54, 56, 57, 58}, {6, 7, 17, 31, 32, 33, 43, 44, 53, 54, 55, 56, 57},
    {4, 6, 16, 31, 32, 41, 42, 43, 44, 52, 53, 54, 56},    {3, 4, 5, 15, 31, 36, 41, 42, 43, 51, 52, 53, 54, 55},
    {2, 3, 5, 15, 30, 40, 41, 42, 50, 51, 52, 53},         {1, 2, 5, 15, 17, 25, 39, 40, 41, 49, 50, 51, 52}};
// The three tables do not cover all sixty pillars: in month 1 pillar 3 is in none of them, so
// B[150] to B[152] all stay false.
const std::vector<int> JuJiang[12] = {
    {9, 10, 19, 20, 21, 22, 30, 31, 32, 42, 55},        {5, 8, 9, 18, 19, 20, 21, 29, 31, 41, 45, 55},
    {5, 7, 8, 17, 18, 19, 20, 28, 29, 30, 40, 55},      {6, 7, 16, 17, 18, 19, 27, 28, 29, 37, 39, 40, 51},
    {4, 6, 14, 16, 17, 18, 26, 27, 28, 29, 38, 39, 54}, {3, 4, 13, 14, 16, 17, 26, 27, 28, 37, 38, 53},
    {3, 4, 13, 14, 16, 24, 26, 27, 28, 36, 37, 38, 48}, {2, 3, 12, 13, 14, 23, 24, 26, 27, 36, 37, 42, 47},
    {1, 2, 11, 12, 13, 14, 22, 23, 24, 26, 34, 36, 46}, {1, 11, 12, 13, 21, 22, 23, 24, 25, 33, 34, 35, 45},
    {10, 11, 12, 20, 21, 22, 23, 32, 33, 35, 45, 0},    {9, 10, 11, 19, 20, 21, 22, 31, 32, 35, 45, 55, 59}};
// Rows go by the year branch mod 4: 子, 辰 and 申 years (1, 5, 9) share row 1, pillars 43 and 8.
const std::vector<int> GuLunByYear[4] = {{57, 22}, {43, 8}, {15, 29}, {1, 36, 50}};
// The row is the year stem, with 癸 at 0, and the values are day branches, not pillars: a 丙 year
// (3) matches branches 1 to 4.
const std::vector<int> JinShen[10] = {{9, 10}, {8},    {5, 6}, {1, 2, 3, 4}, {11, 0},
                                      {9, 10}, {7, 8}, {5, 6}, {1, 2, 3, 4}, {11, 0}};

// Two pillars per month 1..12 of 地囊.
constexpr int DiNang[24] = {37, 7, 32, 50, 1, 19, 16, 46, 41, 59, 53, 23, 54, 24, 3, 33, 38, 8, 15, 45, 28, 58, 52, 10};
constexpr int YangCuo[12] = {47, 52, 41, 44, 43, 54, 41, 52, 51, 0, 49, 0};
// 陰錯 by month: 庚戌 辛酉 庚申 丁未 丙午 丁巳 甲辰 乙卯 甲寅 癸丑 壬子 癸亥, the month's
// yin station paired with its own stem (xieji/KR3g0051_004.txt, pages
// 004-63b and 004-64a; the month list of xieji/KR3g0051_010.txt, page
// 010-49a). The fifth and eleventh months hold the day on which both
// stations meet (陰陽俱錯). The fourth and sixth months hold a second day
// each, 己未 and 己巳 (the same month list of 卷十).
constexpr int YinCuo[12] = {47, 58, 57, 44, 43, 54, 41, 52, 51, 50, 49, 0};
// -1 marks a month without a second day. Day pillars run from 0 to 59, so it can never match.
constexpr int YinCuoSecond[12] = {-1, -1, -1, 56, -1, 6, -1, -1, -1, -1, -1, -1};
// A further pillar for B[106] in months 3 to 7 and 11; month 3 adds pillar 45.
constexpr int DaHuExtra[12] = {-1, -1, 45, 35, 6, 16, 57, -1, -1, -1, 10, -1};
// Indexed by the year branch, so the first entry belongs to 亥 (0) and a 子 year (1) has pillar 10.
constexpr int ZhengBaZuo[12] = {21, 10, 11, 24, 1, 2, 51, 4, 41, 6, 31, 44};
// Indexed by the day branch, again from 亥 at 0; the values are mansion numbers compared with S28.
// A 子 day matches mansion 7.
constexpr int FuDuan[12] = {3, 7, 18, 23, 6, 10, 14, 25, 1, 12, 16, 27};

// 人鬲, 天刑, 朱雀, 白虎 and 天牢, 元武, 勾陳: branches found at MJ mod 6 + 1.
constexpr std::string_view BySixth36[4] = {"0:8642", "13579;", "2468:0", "579;13"};
constexpr std::string_view BySixth45[3] = {"79;135", "8:0246", ":02468"};

} // namespace

// Matches the day's branch, stem, pillar or mansion against the month, season or year. AccSelday
// must have set CeDay and run AccGoodGods first, because B[63] and B[64] read the day officer and
// B[3], B[29] and B[155] copy good-spirit flags. Numbers not assigned here, such as 112, keep the
// false that AccSelday filled in unless another step sets them.
void TVojSelday::AccBadGods(const TSeldayKeys &K)
{
    auto &B = SelGodBad;
    // Months with the same remainder share a rule: mj4 joins months 1, 5 and 9, mj6 joins 1 and 7.
    // Month 12 has remainder 0 in all four, so strings indexed this way begin with its entry. q is
    // the quarter, 0 for months 1 to 3 and 3 for months 10 to 12.
    const int mj12 = K.MJ % 12, mj4 = K.MJ % 4, mj6 = K.MJ % 6, mj3 = K.MJ % 3, q = (K.MJ - 1) / 3;
    B[0] = K.Db == K.Mb;
    // The branch runs backward through the year: 11 in month 1, 10 in month 2, 0 in month 12. The
    // left side stays below 12, so month 12 can match only as mj12, which is 0.
    B[1] = B[2] = (12 - K.Db) % 12 == mj12;
    B[3] = B[4] = SelGodGood[14];
    // Pos counts from 1, so one less is the season; a branch missing from the string ends below 0
    // and equals no season.
    B[5] = Pos("8;25", K.Db) - 1 == K.SN;
    B[6] = At("852;", mj4) == K.Db;
    B[7] = At("5PP5GG5VV5MM", mj12) == K.Dp;
    B[8] = At("jadg", K.SN) == K.Dp;
    B[9] = At("[iac", K.SN) == K.Dp || At("fj0d", K.SN) == K.Dp;
    B[10] = At("a1=U", K.SN) == K.Dp;
    B[11] = At("0<H`", K.SN) == K.Dp;
    // The string lists one branch per month from month 1, so the position found is the month
    // itself. The other rules that compare Pos with MJ read the same way.
    B[12] = B[13] = Pos("52;841:73096", K.Db) == K.MJ;
    B[14] = At("3210", K.SN) == K.Db % 4;
    B[15] = B[16] = B[17] = At("41:7", mj4) == K.Db;
    B[18] = B[19] = At("52;8", mj4) == K.Db;
    B[20] = Pos("6159723:804;", K.Db) == K.MJ;
    B[21] = (19 - K.Db) % 12 == mj12;
    B[22] = B[23] = B[24] = At("741:", mj4) == K.Db;
    B[25] = At("9630", mj4) == K.Db;
    B[26] = B[27] = At("1:74", mj4) == K.Db;
    // 天賊: "正月在丑逆行十二辰", the branch behind 天倉 (xieji/KR3g0051_006.txt,
    // page 006-34b).
    B[28] = (15 - K.MJ) % 12 == K.Db;
    B[29] = SelGodGood[44];
    B[30] = Pos("531;97", K.Db) == mj6 + 1;
    B[31] = Pos("26:37;480591", K.Db) == K.MJ;
    B[32] = Pos(";6783450129:", K.Db) == K.MJ;
    B[33] = Pos("123", K.Db) == mj3 + 1;
    B[34] = Pos("369047:158;2", K.Db) == K.MJ;
    B[35] = Pos("61294;0783:5", K.Db) == K.MJ;
    for (int i = 0; i < 4; ++i)
        B[36 + i] = Pos(BySixth36[i], K.Db) == mj6 + 1;
    B[40] = In({3, 12, 21, 30, 39, 48, 57}, K.Dp);
    B[41] = In({5, 14, 23, 32, 41, 50, 59}, K.Dp);
    // Pillar 0 is not in this list, so a test for pillars divisible by 9 would not be equivalent.
    B[42] = In({9, 18, 27, 36, 45, 54}, K.Dp);
    B[43] = In({2, 11, 20, 29, 38, 47, 56}, K.Dp);
    B[44] = In({4, 13, 22, 31, 40, 49, 58}, K.Dp);
    for (int i = 0; i < 3; ++i)
        B[45 + i] = Pos(BySixth45[i], K.Db) == mj6 + 1;
    B[48] = At("9036", K.SN) == K.Db || At(":147", K.SN) == K.Db;
    B[49] = At("3096", mj4) == K.Db;
    for (int i = 0; i < 4; ++i)
        B[50 + i] = K.SN == SeasonOfPairs[i] && In(SeasonPairs[i], K.Dp);
    B[54] = At(";>Y\\", K.SN) == K.Dp || At("cfEH", K.SN) == K.Dp;
    // DiNang is read in pairs: pillar 19 stands in the third pair and so matches month 3.
    B[55] = FirstMonthOf(DiNang, K.Dp, 2) == K.MJ;
    B[56] = At("612534678590", mj12) == K.Ds;
    B[57] = At("94;6183:5072", K.Mb) == K.Db;
    B[58] = At("3:507294;618", K.Mb) == K.Db;
    // Same day as B[64]: in month 1 this is branch 9, where CeDay is (9 - 1 + 22) % 12 = 6.
    B[59] = (K.MJ + 8) % 12 == K.Db;
    B[60] = Pos(";5061728394:", K.Db) == K.MJ;
    B[61] = (K.MJ + 1) % 12 == K.Db;
    B[62] = (K.MJ + 2) % 12 == K.Db;
    B[63] = CeDay == 5;
    B[64] = CeDay == 6;
    B[65] = At("3HQf", mj4) == K.Dp;
    B[66] = In(HuoXing[mj3], K.Dp);
    B[67] = (K.Mb + 9) % 12 == K.Db;
    B[68] = ZhengBaZuo[K.Yb] == K.Dp;
    B[69] = At("58;2", q) == K.Db;
    B[70] = B[79] = Pos("8;5371:96024", K.Db) == K.MJ;
    // One pairing of a moon phase or lunar day with its mansion is enough. Phase is copied into K
    // after AccMoonDay has run, so that order matters. LD == MD is the last day of the lunar
    // month, whether it has 29 or 30 days.
    B[71] = FuDuan[K.Db] == K.S28;
    B[72] = (K.Phase == TMoonPhaseType::NewMoon && K.S28 == 25) ||
            (K.Phase == TMoonPhaseType::FullMoon && K.S28 == 5) || (K.LD == 15 && K.S28 == 26) ||
            ((K.Phase == TMoonPhaseType::FirstQuarter || K.Phase == TMoonPhaseType::LastQuarter) && K.S28 == 7) ||
            (K.LD == K.MD && (K.S28 == 19 || K.S28 == 12));
    B[73] = (23 - K.Db) % 12 == mj12 || Pos("1:89654327;0", K.Db) == K.MJ;
    B[74] = FirstMonthOf(YangCuo, K.Dp) == K.MJ;
    // Either table may supply the day: month 4 matches pillar 44 from the first and 56 from the
    // second.
    B[75] = FirstMonthOf(YinCuo, K.Dp) == K.MJ || FirstMonthOf(YinCuoSecond, K.Dp) == K.MJ;
    B[76] = Pos("68:9;1024357", K.Db) == K.MJ;
    // Same test as B[69], so both flags rise together.
    B[77] = At("58;2", q) == K.Db;
    B[78] = At("13579;", mj6) == K.Db;
    B[80] = At("147:", q) == K.Db;
    B[81] = mj3 == 0 && K.Db == 2;
    B[82] = At("741:", mj4) == K.Dp;
    B[84] = (K.MJ + 4) % 12 == K.Db;
    B[85] = K.Dp == 32;
    B[86] = K.Dp == 20;
    B[87] = K.Dp == 55;
    B[88] = K.Dp == 54;
    B[89] = K.Dp == 11;
    B[90] = K.Dp == 6 || K.Dp == 36;
    B[91] = At("c7ESa", K.Ys % 5) == K.Dp;
    B[92] = B[21];
    B[93] = K.Dp >= 35 && K.Dp <= 39;
    B[94] = (K.MJ + 5) % 12 == K.Db;
    B[95] = In({5, 16, 27, 29, 51, 57}, K.Dp);
    B[96] = Pos("5:3816;49270", K.Db) == K.MJ;
    B[97] = Pos("6:291504837;", K.Db) == K.MJ;
    B[98] = Pos("37;6:2915048", K.Db) == K.MJ;
    // Same string and test as B[12] and B[13].
    B[99] = Pos("52;841:73096", K.Db) == K.MJ;
    B[100] = Pos("0963471:285;", K.Db) == K.MJ;
    B[101] = Pos("cO;fR>iUA0XD", K.Dp) == K.MJ;
    B[102] = K.Dp == 45 || K.Dp == 46;
    B[103] = (K.MJ + 9) % 12 == K.Db;
    B[104] = At("d[jC", q) == K.Dp;
    B[105] = At("PGVM", q) == K.Dp;
    B[106] = Pos("9U5_HhPjkfD2", K.Dp) == K.MJ || FirstMonthOf(DaHuExtra, K.Dp) == K.MJ;
    B[107] = (K.MJ + 4) % 12 == K.Db;
    // Five sources feed one flag: two go by the month mod 3, two by the month itself and the last
    // by the year branch.
    B[108] = At("[1F", mj3) == K.Dp || At("i8M", mj3) == K.Dp || Pos("?/b8Tb?Mb?Tb", K.Dp) == K.MJ ||
             Pos("/TM?[8iT/T1/", K.Dp) == K.MJ || In(GuLunByYear[K.Yb % 4], K.Dp);
    B[109] = (K.MJ + 11) % 12 == K.Db;
    B[110] = K.Dp == 9 || K.Dp == 10;
    B[111] = K.Dp == 52 || K.Dp == 35;
    B[121] = K.IsTW && (K.Ds == 5 || K.Ds == 6);
    // MJ must be 1 to 12 here, since MJ - 1 is the row number in this and the next two tables.
    B[150] = In(YinJiang[K.MJ - 1], K.Dp);
    B[151] = In(YangJiang[K.MJ - 1], K.Dp);
    B[152] = In(JuJiang[K.MJ - 1], K.Dp);
    B[154] = K.Db == 6 || K.Db == 0;
    B[155] = SelGodGood[61];
    B[156] = In({51, 44, 56, 57, 50}, K.Dp);
    B[157] = In({41, 42, 33, 24, 35, 26, 17, 18, 9, 0}, K.Dp);
    B[158] = In({13, 20, 50}, K.Dp);
    B[162] = At("f06<BHNTZ`", K.Ys) == K.Dp;
    B[163] = In({3, 5, 13, 33, 37, 49, 53}, K.Dp);
    B[164] = In({2, 4, 16, 18, 32, 34, 36, 38, 48, 50, 58}, K.Dp);
    B[166] = In({6, 17, 28, 39, 50, 16, 27, 5, 38, 49}, K.Dp);
    B[168] = In(JinShen[K.Ys], K.Db);
    AccBadGodsLunar(K);
    AccBadGodsTerms(K);
}

// These rules need the calendar dates of solar terms, which K does not carry, so they ask
// SeldayDate.
void TVojSelday::AccBadGodsTerms(const TSeldayKeys &K)
{
    auto &B = SelGodBad;
    // 四離 and 四絕: the eve of a solstice or equinox, of a season's first term.
    const bool eve = K.Day + 1 == int(SeldayDate->AccJHDate(K.JT + 1));
    // JT mod 6 is 4 just before terms 5, 11, 17 and 23: 春分, 夏至, 秋分 and 冬至.
    B[159] = K.JT % 6 == 4 && eve;
    // Here the next term is 2, 8, 14 or 20: 立春, 立夏, 立秋 or 立冬.
    B[160] = K.JT % 6 == 1 && eve;
    // 氣往亡: a fixed count of days from the month's opening term.
    static constexpr int Count[12] = {30, 7, 14, 21, 8, 16, 24, 9, 18, 27, 10, 20};
    // Even terms open a solar month and odd ones fall inside it, so 雨水 (3) goes back to 立春 (2).
    const int opening = K.JT - K.JT % 2;
    // The opening day counts as day 1, hence Day + 1: with 立春 on day 1000 the count is 7 and the
    // flag falls on day 1006. Halving the term number gives both terms of a month the same entry.
    B[161] = K.Day + 1 == int(SeldayDate->AccJHDate(opening)) + Count[(K.JT % 24) / 2];
}

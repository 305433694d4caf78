// The good spirits of the day (吉神) and the special-day notes.
#include "engines/selday/VojSelday.h"
#include "engines/selday/VojSeldayKeys.h"

using namespace SeldayRules;

namespace {

// Day pillars of 不將 and 季分 by solar month 1..12.
const std::vector<int> BuJiang[12] = {
    {3, 4, 13, 14, 16, 24, 26, 27, 28, 36, 37, 38, 48}, {2, 3, 12, 13, 14, 23, 24, 26, 27, 36, 37, 47},
    {1, 2, 11, 12, 13, 14, 22, 23, 24, 26, 34, 36, 46}, {1, 11, 12, 13, 21, 22, 23, 24, 25, 33, 34, 35, 45},
    {10, 11, 12, 20, 21, 22, 23, 32, 33, 35, 45, 0},    {9, 59, 10, 11, 19, 20, 21, 22, 31, 32, 35, 45, 55},
    {9, 10, 19, 20, 21, 22, 30, 31, 32, 42, 45, 55},    {5, 8, 9, 55, 18, 19, 20, 21, 29, 30, 31, 41, 45},
    {5, 7, 8, 17, 18, 19, 20, 28, 29, 30, 40, 55},      {6, 7, 16, 17, 18, 19, 27, 28, 29, 30, 39, 40},
    {4, 6, 14, 16, 17, 18, 26, 27, 28, 29, 38, 39, 54}, {3, 4, 13, 14, 16, 17, 26, 27, 28, 37, 38, 53}};
// Row MJ - 1 belongs to solar month MJ, so month 12 is the last row here, while a digit string
// read with MJ % 12 starts with month 12. The order inside a row has no effect, because In
// searches it from end to end.
const std::vector<int> JiFen[12] = {{19, 25, 43, 49, 8, 56, 52, 40},
                                    {25, 32, 50},
                                    {15, 39, 51, 4, 16, 7},
                                    {52, 16, 4, 28, 40},
                                    {2, 14, 26, 38, 50},
                                    {16, 15, 17, 56},
                                    {13, 49, 53, 56},
                                    {2, 14, 26, 50, 6},
                                    {16, 6, 43, 56},
                                    {4, 8, 5, 44, 52},
                                    {5, 41, 53},
                                    {15, 39, 51, 5, 6, 30, 52}};
// 煞貢, 直星, 人專 by lunar month mod 3.
const std::vector<int> ShaGong[3] = {
    {2, 11, 20, 29, 38, 47, 56}, {4, 13, 22, 31, 40, 49, 58}, {3, 12, 21, 30, 39, 48, 57}};
// Row 0 serves lunar months 3, 6, 9 and 12, row 1 months 1, 4, 7 and 10, and row 2 the rest. The
// pillars in a row lie nine apart.
const std::vector<int> ZhiXing[3] = {{3, 12, 21, 30, 39, 48, 57}, {5, 14, 23, 32, 41, 50}, {4, 13, 22, 31, 40, 49, 58}};
// Pillar 0 is the sixtieth, so the first row closes its nine-step run with it: 51 + 9 = 60, stored
// as 0. An entry written as 60 would never match K.Dp.
const std::vector<int> RenZhuan[3] = {{0, 6, 15, 24, 33, 42, 51}, {8, 17, 26, 35, 44, 53}, {7, 16, 25, 34, 43, 52}};

// One pillar per solar month, read at MJ - 1: month 1 takes 12 and month 12 takes 1.
constexpr int TianYuan[12] = {12, 11, 22, 33, 44, 55, 6, 17, 28, 39, 50, 1};

// Branch tables searched by month: 要安 .. 益後 (first = MJ), then 陽德 ..
// 天馬 (found at MJ mod 6 + 1).
constexpr std::string_view ByMonth36[8] = {"394:5;607182", "4:5;60718293", "5;60718293:4", "8293:4;50617",
                                           "93:4;5061728", ":4;506172839", "061728394:5;", "1728394:5;60"};
// Six characters each, because months six apart share a branch. The first character belongs to
// months 6 and 12: branch 9 stands at position 1 of the first string, which equals mj6 + 1 when
// mj6 is 0.
constexpr std::string_view BySixth45[8] = {
    "9;1357", "0:8642", ";13579", "02468:", "3579;1", "68:024", "9;1357", "579;13"};
// One character per season in the order of SN, winter first. In the first string winter takes
// branch 0 and spring branch 3.
constexpr std::string_view BySeason54[4] = {"0369", "147:", "258;", "47:1"};

// A set chosen by MD: the first on a 29-day lunar month, else the second.
bool ByMonthLength(const TSeldayKeys &K, std::initializer_list<int> S29, std::initializer_list<int> S30)
{
    // Only a length of exactly 29 picks the first set; every other value falls to the second.
    return In(K.MD == 29 ? S29 : S30, K.LD);
}

} // namespace

// Assigns all 73 entries afresh, so no mark of an earlier day survives. It must run before
// AccMiscGods, which reads G[2], G[3] and G[4].
void TVojSelday::AccGoodGods(const TSeldayKeys &K)
{
    auto &G = SelGodGood;
    // mj12 turns month 12 into 0, so strings read with it start with month 12. q counts quarters
    // from month 1 (0 for months 1 to 3), unlike SN, where 0 is winter.
    const int mj12 = K.MJ % 12, mj4 = K.MJ % 4, mj6 = K.MJ % 6, q = (K.MJ - 1) / 3;
    G[0] = At("51739", K.Ys % 5) == K.Ds;
    G[1] = At("06284", K.Ys % 5) == K.Ds;
    // Shifts the pillar by 0, 1 or 2 as the month moves through its group of three, so the
    // matching days come one pillar earlier each month.
    const int star = K.Dp + (K.MJ + 2) % 3;
    // The remainder by 60 must come before the one by 9, since 60 is not a multiple of 9. In month
    // 1, pillar 4 gives 60, then 0, and pillar 13 gives 69, then 9: both match. In month 2 the
    // first match is pillar 3.
    G[2] = (star + 56) % 60 % 9 == 0;
    G[3] = (star + 55) % 60 % 9 == 0;
    G[4] = (star + 52) % 60 % 9 == 0;
    // The "/" entries read as -1, which is no stem, so months 2, 5, 8 and 11 never have this
    // spirit.
    G[5] = At("74/98/10/32/", mj12) == K.Ds;
    G[6] = At("7319", mj4) == K.Ds;
    G[7] = At("29/43/65/87/", mj12) == K.Ds;
    G[8] = At("2864", mj4) == K.Ds;
    G[9] = In({16, 18, 27, 28, 29, 30, 36, 37, 38, 42, 54, 57}, K.Dp);
    G[10] = G[11] = At("456789:;0123", mj12) == K.Db;
    G[12] = At("1973", mj4) == K.Ds;
    G[13] = At("834765890721", mj12) == K.Ds;
    // The branch steps back as the month steps on: month 1 needs branch 5, month 2 branch 4.
    // Starting from 18 keeps the dividend positive for every branch 0 to 11.
    G[14] = (18 - K.Db) % 12 == mj12;
    G[15] = In(BuJiang[K.MJ - 1], K.Dp);
    G[16] = In(JiFen[K.MJ - 1], K.Dp);
    G[17] = (K.MJ + 10) % 12 == K.Db;
    // 天醫: "正月起戌順行十二辰", the branch after the month's triple harmony
    // (xieji/KR3g0051_004.txt, page 004-28b): the same place as 天喜.
    G[18] = (K.MJ + 10) % 12 == K.Db;
    G[19] = mj12 == K.Db;
    G[20] = Pos("468:02", K.Db) == mj6 + 1;
    G[21] = Pos(":30528496;81", K.Db) == K.MJ;
    G[22] = Pos("6;81:3052749", K.Db) == K.MJ;
    // Read by month and not searched by branch, because branches repeat: months 1 and 2 both take
    // 9, and Pos would find only the first of them.
    G[23] = At("799;;1133557", mj12) == K.Db;
    G[24] = At("1?O]", K.SN) == K.Dp;
    G[25] = TianYuan[K.MJ - 1] == K.Dp;
    // 母倉: the branches of the element that bears the season's own,
    // "春亥子夏寅卯秋辰戌丑未冬申酉土王後巳午" (xieji/KR3g0051_005.txt, page
    // 005-26b): autumn's metal is borne by earth, 辰 戌 丑 未.
    G[26] = At("113223//3003", K.Db) == K.SN || (K.IsTW && (K.Db == 6 || K.Db == 7));
    G[27] = At("3591", q) == K.Ds || At("4602", q) == K.Ds;
    G[28] = Pos("3751", K.Db) == K.SN + 1;
    G[29] = Pos("3690", K.Db) - 1 == K.SN;
    // Branches four apart form one group, and the month's own branch is left out: month branch 3
    // accepts day branches 7 and 11.
    G[30] = K.Db % 4 == K.Mb % 4 && K.Db != K.Mb;
    G[31] = G[32] = At("0963", mj4) == K.Db;
    G[33] = (13 - K.Db) % 12 == mj12;
    G[34] = At("9036", mj4) == K.Db;
    G[35] = (16 - K.Db) % 12 == mj12;
    for (int i = 0; i < 8; ++i)
        G[36 + i] = Pos(ByMonth36[i], K.Db) == K.MJ;
    G[44] = Pos("28394:5;6071", K.Db) == K.MJ;
    for (int i = 0; i < 8; ++i)
        G[45 + i] = Pos(BySixth45[i], K.Db) == mj6 + 1;
    G[53] = Pos("7092;416385:", K.Db) == K.MJ;
    for (int i = 0; i < 4; ++i)
        G[54 + i] = Pos(BySeason54[i], K.Db) == K.SN + 1;
    G[58] = In({1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 46, 47, 48, 49, 50}, K.Dp);
    G[59] = At("9137", K.SN) == K.Ds || At("0248", K.SN) == K.Ds;
    G[60] = K.Db == 3 || K.Db == 4;
    G[61] = K.Db == 9 || K.Db == 10;
    G[62] = In({31, 43, 7, 19, 21, 33, 57, 9, 22, 34, 46, 58, 10}, K.Dp);
    G[63] = In({13, 37, 49, 51, 3, 27, 39, 52, 4, 28, 40}, K.Dp);
    G[64] = In({1,  2,  4,  5,  8,  9,  10, 11, 14, 16, 17, 19, 21, 22, 23, 24, 26, 28,
                31, 32, 33, 34, 42, 43, 44, 45, 46, 47, 52, 53, 54, 55, 56, 58, 0},
               K.Dp);
    G[65] = In({8, 9, 10, 16, 19, 21, 39, 41, 43, 46, 47, 53, 56, 57, 58}, K.Dp);
    G[66] = In({3,  4,  5,  6,  9,  10, 11, 12, 13, 14, 17, 18, 21, 22, 25, 26, 27, 28, 31,
                32, 35, 36, 39, 40, 41, 42, 45, 46, 47, 49, 50, 51, 52, 55, 56, 57, 58},
               K.Dp);
    G[67] = At("8?0K", K.SN) == K.S28;
    G[68] = At("342J", K.SN) == K.S28;
    // G[69] to G[71] go by the lunar month, while G[2] to G[4] go by the solar one. G[2] and G[69]
    // therefore agree when both months leave the same remainder by 3, and can differ otherwise.
    G[69] = In(ShaGong[K.LM % 3], K.Dp);
    G[70] = In(ZhiXing[K.LM % 3], K.Dp);
    G[71] = In(RenZhuan[K.LM % 3], K.Dp);
    // Only even days are looked up, at half the day number: day 2 reads position 1, branch 9. Days
    // 10, 12 + 2 and 30 meet a "/" and never match.
    G[72] = K.LD % 2 == 0 && At("/9014/8/5;2637:/", K.LD / 2) == K.Db;
    // Days 5, 14 and 23 in turn for months 1, 2 and 3, then again from month 4.
    ZhenYueJi = K.LD == At("5>G", (K.MJ - 1) % 3);
}

// Reads SelGodBad[59] and the star days in SelGodGood, so both sets must already hold this day's
// values. Entries 4, 5 and 15 are not written here.
void TVojSelday::AccMiscGods(const TSeldayKeys &K)
{
    auto &M = SelGodMisc;
    M[0] = In({49, 50, 53, 54, 55, 56, 57, 58, 11, 12, 34, 35, 36}, K.Dp) && !SelGodBad[59];
    M[1] = In({7, 19, 16, 39, 51, 52}, K.Dp);
    M[2] = In({8, 16, 17}, K.LD);
    M[3] = In({7, 15, 27}, K.LD);
    M[6] = In({1, 7, 9, 15, 17, 23, 25}, K.LD);
    M[7] = ByMonthLength(K, {1, 17, 7, 23, 8, 24, 9, 25, 15, 16}, {1, 17, 7, 23, 9, 25, 15});
    M[9] = M[10] = ByMonthLength(K, {2, 10, 18, 26, 7, 15, 23}, {3, 11, 19, 27, 6, 14, 22, 30});
    // Copies M[9] when the option is on, so it has to follow the line that sets M[9].
    M[11] = VojSeldayOp->UseKaiShiZT == 1 && M[9];
    // The star days 顯星, 曲星 and 傅星 lift these Zhou-tang days.
    const bool starDay = SelGodGood[2] || SelGodGood[3] || SelGodGood[4];
    M[8] = !starDay && ByMonthLength(K, {3, 19, 7, 23, 11, 27, 15}, {4, 20, 8, 24, 12, 28, 16});
    M[12] = !starDay && ByMonthLength(K, {4, 20, 8, 24, 10, 26, 14, 30, 16}, {4, 20, 6, 22, 10, 26, 14, 30, 16});
    M[13] = !starDay &&
            ByMonthLength(K, {4, 20, 7, 23, 8, 24, 12, 28, 15, 16}, {4, 20, 5, 21, 8, 24, 12, 28, 13, 29, 16});
    M[14] = !starDay && ByMonthLength(K, {2, 18, 3, 19, 6, 22, 8, 24, 10, 26, 11, 27, 14, 30, 16},
                                      {3, 19, 4, 20, 6, 22, 8, 24, 11, 27, 12, 28, 14, 30, 16});
    M[16] = K.LD % 2 == 1;
}

// The bad spirits of the day that follow the lunar month and day.
#include "engines/selday/VojSelday.h"
#include "engines/selday/VojSeldayKeys.h"

#include "calendar/stems/VojFateFunc.h"

using namespace SeldayRules;

namespace {

// Read by the year branch, not by the month. No entry is below 12, so taking off a lunar month of
// up to 12 never goes negative.
constexpr int TianKongBase[12] = {15, 14, 13, 13, 12, 19, 19, 18, 17, 17, 16, 15};
constexpr int DuanXing[12] = {25, 21, 19, 16, 25, 25, 20, 22, 18, 16, 14, 22};
// A second day for the months that have one; -1 equals no lunar day. The first entry is month 12,
// so the values 19 and 17 belong to months 8 and 9.
constexpr int DuanXing2[12] = {-1, -1, -1, -1, -1, -1, -1, -1, 19, 17, -1, -1};
constexpr int XiongBai[12] = {25, 21, 19, 12, 25, 15, 20, 21, 18, 16, 14, 14};
// Pairs with XiongBai entry by entry: month 1 has days 21 and 7, month 12 days 25 and 9.
constexpr int XiongBai2[12] = {9, 7, 8, 1, 9, 25, 1, 8, 2, 3, 1, 15};
constexpr int WenChu[12] = {14, 9, 8, 7, 30, 29, 28, 23, 22, 21, 16, 15};
constexpr int WenChu2[12] = {-1, -1, -1, 6, 28, 27, 26, -1, 30, 20, -1, -1};
// (lunar day, day branch) of 退日.
constexpr int TuiRi[11][2] = {{1, 1},  {3, 8},  {5, 7},   {9, 10}, {11, 4}, {13, 3},
                              {17, 2}, {21, 1}, {25, 11}, {27, 4}, {29, 9}};

// Rows go by lunar month mod 4, so row 0 serves months 4, 8 and 12. The days in a row are four
// apart.
const std::vector<int> FanGong[4] = {{4, 8, 12, 16, 20, 24, 28},
                                     {1, 5, 9, 13, 17, 21, 25, 29},
                                     {2, 6, 10, 14, 18, 22, 26, 30},
                                     {3, 7, 11, 15, 19, 23, 27}};
const std::vector<int> TianFan[6] = {{4, 16, 28}, {1, 13, 25}, {6, 18, 30}, {5, 17, 29}, {2, 14, 26}, {3, 15, 27}};
// Each row's days fall six after those in the same row of TianFan: days 4 and 16 there give 10 and
// 22 here.
const std::vector<int> DiFu[6] = {{10, 22}, {7, 19}, {12, 24}, {11, 23}, {8, 20}, {9, 21}};
// 上兀 and 下兀 by the year branch's yin (0) or yang (1) and LM mod 6.
const std::vector<int> ShangWu[2][6] = {{{2, 8, 14, 20, 26},
                                         {1, 7, 13, 19, 25},
                                         {6, 12, 18, 24, 30},
                                         {5, 11, 17, 23, 29},
                                         {4, 10, 16, 22, 28},
                                         {3, 9, 15, 21, 27}},
                                        {{5, 11, 17, 23, 29},
                                         {4, 10, 16, 22, 28},
                                         {3, 9, 15, 23, 27},
                                         {2, 8, 14, 20, 26},
                                         {1, 7, 13, 19, 25},
                                         {6, 12, 18, 24, 30}}};
const std::vector<int> XiaWu[2][6] = {{{4, 10, 16, 22, 28},
                                       {3, 9, 15, 22, 27},
                                       {2, 8, 14, 20, 26},
                                       {1, 7, 13, 19, 25},
                                       {6, 12, 18, 24, 30},
                                       {5, 11, 17, 23, 29}},
                                      {{1, 7, 13, 19, 25},
                                       {6, 12, 18, 24, 30},
                                       {5, 11, 17, 22, 29},
                                       {4, 10, 16, 23, 28},
                                       {3, 9, 15, 21, 27},
                                       {2, 8, 14, 20, 26}}};

// The lunar-day spirits whose days depend on the month's length: the first
// set on a 29-day month, the second on a 30-day one.
struct TMonthLengthRule
{
    // An index into SelGodBad, used without a range check, so it must stay below SelGodBadCount.
    int Spirit;
    std::vector<int> Short, Long;
};
// Spirits 128 to 139, one row each. A further spirit of this kind needs only a new row, as the
// loop in AccBadGodsLunar walks the whole table.
const TMonthLengthRule ByLength[] = {
    {128, {1, 3, 7, 9, 11, 15, 17, 19, 23, 25, 27}, {2, 6, 7, 10, 14, 15, 18, 22, 23, 26, 30}},
    {129, {1, 5, 9, 13, 17, 21, 25, 29}, {4, 8, 12, 16, 20, 24, 28}},
    {130, {1, 2, 6, 22, 26, 27}, {3, 5, 7, 15, 18}},
    {131, {8, 11, 13, 17, 19}, {6, 8, 22, 23}},
    {132, {3, 7, 12, 26}, {1, 7, 11, 17, 23, 30}},
    {133, {2, 28, 29}, {5, 6, 7, 27}},
    {134, {5, 14, 21, 23, 16}, {2, 8, 12, 17, 20}},
    {135, {1, 10, 18}, {3, 5, 8, 28}},
    {136, {8, 20}, {5, 17, 29}},
    {137, {8, 9, 10, 20, 21, 22}, {9, 10, 11, 21, 22, 23}},
    {138, {2, 10, 18, 26}, {3, 11, 19, 27}},
    {139, {7, 15, 23}, {6, 14, 22, 30}},
};

} // namespace

// Writes only the entries named here; others, such as B[121], keep their value. AccBothRemovals
// tests many of these marks, so this must run before it.
void TVojSelday::AccBadGodsLunar(const TSeldayKeys &K)
{
    auto &B = SelGodBad;
    const int lm12 = K.LM % 12, lm6 = K.LM % 6;
    // The loop below only ever adds a match, so without this reset a mark from an earlier day
    // would stay.
    B[83] = false;
    for (const auto &pair : TuiRi)
        B[83] = B[83] || (K.LD == pair[0] && K.Db == pair[1]);
    // Gives days twelve apart that move on by one each month: 7 and 19 in month 1, 8 and 20 in
    // month 2.
    B[112] = (K.LD + 6) % 12 == lm12;
    // Goes by solar month and day branch, unlike the lines around it. The two strings hold
    // opposite branches, such as 6 and 0 for month 1.
    B[113] = At(";6183:507294", K.MJ % 12) == K.Db || At("507294;6183:", K.MJ % 12) == K.Db;
    // Matches every eighth day. For year branch 0 and month 1, 15 - 1 = 14 leaves 6, which gives
    // days 6, 14, 22 and 30.
    B[114] = (TianKongBase[K.Yb] - K.LM) % 8 == K.LD % 8;
    B[115] = At("97419?:8231<", lm12) == K.LD || At("////////54//", lm12) == K.LD;
    B[116] = DuanXing[lm12] == K.LD || DuanXing2[lm12] == K.LD;
    B[117] = (K.LD + 7) % 12 == lm12;
    B[118] = At("5234", K.LM % 4) == K.LD;
    // The second table has eleven entries: the twelfth month never matches.
    B[119] = At("C=;97531KIGE", lm12) == K.LD || At("///////M///", lm12) == K.LD;
    B[120] = (K.LD + 9) % 12 == lm12;
    // Two days a month in a cycle of three months: month 1 has days 4 and 9, and so has month 4.
    B[122] = At("F4=F4=F4=F4=", lm12) == K.LD || At("K9BK9BK9BK9B", lm12) == K.LD;
    B[123] = XiongBai[lm12] == K.LD || XiongBai2[lm12] == K.LD;
    B[124] = At("378675645342", lm12) == K.LD;
    B[125] = At(";654KJIDCB=<", lm12) == K.LD || At("///3IHG/KA//", lm12) == K.LD;
    B[126] = WenChu[lm12] == K.LD || WenChu2[lm12] == K.LD;
    B[127] = At("=29:;;:<==8?", lm12) == K.LD;
    // As with the other month-length sets, any length but 29 takes the long list.
    for (const TMonthLengthRule &rule : ByLength)
        B[rule.Spirit] = In(K.MD == 29 ? rule.Short : rule.Long, K.LD);
    B[140] = In({5, 14, 23}, K.LD);
    B[141] = In({4, 7, 16, 19, 28}, K.LD);
    B[142] = In({2, 8, 14, 20, 26}, K.LD);
    B[143] = In({1, 3, 5, 11, 12, 16, 17, 19, 21, 22, 30}, K.LD);
    B[144] = In(FanGong[K.LM % 4], K.LD);
    B[145] = In(TianFan[lm6], K.LD);
    B[146] = In(DiFu[lm6], K.LD);
    // Serves as the first index of ShangWu and XiaWu, so it has to be 0 or 1.
    const int yang = GetYinYang(K.Yb);
    B[147] = In(ShangWu[yang][lm6], K.LD);
    B[148] = B[149] = In(XiaWu[yang][lm6], K.LD);
    // Adding 12 keeps the left side from going negative, when its remainder could not equal that
    // of a day. Year branch 0 in month 1 gives 14 % 6 = 2: days 2, 8, 14, 20 and 26, and of these
    // only those with day branch 1 or 7.
    B[153] = (At("321054321054", K.Yb) - K.LM + 12) % 6 == K.LD % 6 && (K.Db == 1 || K.Db == 7);
    // Odd days are read at half the day number, rounded down. The string holds the same eleven
    // pairs of day and branch as TuiRi, so B[165] equals B[83]; a change to one needs the same
    // change to the other.
    B[165] = K.LD % 2 == 1 && At("187/:43/2/1/;49", K.LD / 2) == K.Db;
    B[167] = In({1, 9, 17, 25}, K.LD);
}

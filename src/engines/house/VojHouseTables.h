#pragma once
// Fixed tables of the house charts. Mountains 0..23 (壬 子 癸 丑 艮 寅 甲 卯
// 乙 辰 巽 巳 丙 午 丁 未 坤 申 庚 酉 辛 戌 乾 亥), directions 0..7 (坎 艮 震
// 巽 離 坤 兌 乾) with 8 the centre, stars 1..9.
#include <array>
#include <string_view>

namespace HouseTable {

// The mountains in order, one character each, for tables written as text.
inline constexpr std::u16string_view MountainChars = u"壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥";
inline constexpr std::u16string_view DirectionChars = u"坎艮震巽離坤兌乾";

// Board cells [x][y] (x 0 east .. 2 west, y 0 south .. 2 north).
struct TCell
{
    int x = 1, y = 1;
};
inline constexpr std::array<TCell, 9> DirectionCell = {{
    {1, 2},
    {0, 2},
    {0, 1},
    {0, 0},
    {1, 0},
    {2, 0},
    {2, 1},
    {2, 2},
    {1, 1},
}};
inline constexpr std::array<TCell, 9> PositionCell = {{
    {1, 0},
    {1, 2},
    {2, 0},
    {0, 1},
    {0, 0},
    {1, 1},
    {2, 2},
    {2, 1},
    {0, 2},
}};
// Lo Shu number of each direction and the centre; its palace position is
// that number mod 9.
inline constexpr std::array<int, 9> DirectionLoShu = {1, 8, 3, 4, 9, 2, 7, 6, 5};
// "Divin8" trigram of each direction and the centre (8).
inline constexpr std::array<int, 9> DirectionDivin8 = {6, 7, 4, 5, 3, 0, 2, 1, 8};

// Element of each star 1..9 (index 0 unused, taken as star 9).
inline constexpr std::array<int, 10> StarFive = {1, 4, 2, 0, 0, 2, 3, 3, 2, 1};
// Palace-order trigram (乾 坎 艮 震 巽 離 坤 兌) of each star, -1 for 5.
inline constexpr std::array<int, 10> StarTrigram = {5, 1, 6, 3, 4, -1, 0, 7, 2, 5};

// Eight-mansion star of each direction (column) for each house trigram.
inline constexpr std::array<std::array<int, 8>, 8> BJTable = {{
    {3, 6, 1, 0, 2, 7, 4, 5},
    {6, 3, 5, 7, 4, 0, 2, 1},
    {1, 5, 3, 2, 0, 4, 7, 6},
    {0, 7, 2, 3, 1, 6, 5, 4},
    {2, 4, 0, 1, 3, 5, 6, 7},
    {7, 0, 4, 6, 5, 3, 1, 2},
    {4, 2, 7, 5, 6, 1, 3, 0},
    {5, 1, 6, 4, 7, 2, 0, 3},
}};
// Element of each eight-mansion star.
inline constexpr std::array<int, 8> BJStarFive = {0, 2, 3, 0, 2, 4, 1, 3};
inline constexpr std::array<int, 8> DirectionPos8 = {1, 8, 3, 4, 0, 2, 7, 6};

// Earth-period years of each seat direction.
inline constexpr std::array<int, 8> EarthPeriodYears = {80, 120, 40, 20, 100, 60, 140, 160};

inline constexpr std::array<int, 24> Polarity = {1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1,
                                                 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1};
inline constexpr std::array<int, 24> ReplaceStar = {2, 1, 1, 7, 7, 9, 1, 2, 2, 6, 6, 6,
                                                    7, 9, 9, 2, 2, 1, 9, 7, 7, 6, 6, 6};
// The three mountains of each star's home trigram (star 5 has none).
inline constexpr std::array<std::array<int, 3>, 10> MountainOfStar = {{
    {12, 13, 14},
    {0, 1, 2},
    {15, 16, 17},
    {6, 7, 8},
    {9, 10, 11},
    {-1, -1, -1},
    {21, 22, 23},
    {18, 19, 20},
    {3, 4, 5},
    {12, 13, 14},
}};

// Prosperity: stars of each period in the order of their grades.
inline constexpr std::array<std::string_view, 10> LoHiOrder0 = {
    "", "1239765", "23419657", "34521679", "45632879", "5674329", "67854923", "78965423", "891762345", "912876345",
};
inline constexpr std::array<std::array<int, 9>, 2> LoHiGrade = {{
    {1, 2, 2, 3, 4, 5, 6, 6, 6},
    {1, 2, 2, 4, 4, 5, 5, 5, 5},
}};

// City gates by the period of the centre (row 0 period 9) and seat
// mountain: main then secondary gate, "-" none.
inline constexpr std::array<std::u16string_view, 9> CityGateRows = {
    u"辰-----庚丙----未--乾-亥-庚子-癸---乾艮亥寅--卯子乙癸-辰艮-寅-丙--卯-乙",
    u"--巽坤巳申--酉午辛丁-戌坤-申-壬--酉-辛戌丑----甲壬----丑--巽-巳-甲午-丁-",
    u"-未巽-巳-庚丙----未--乾-亥-庚子-癸--丑乾-亥---卯子乙癸丑--巽-巳丙--卯-乙",
    u"辰--坤-申--酉午辛丁-戌坤-申-壬--酉-辛戌丑-----壬卯-乙-丑辰------午卯丁乙",
    u"--巽坤巳申庚丙-----戌坤-申--庚子-癸-戌--艮-寅甲--子-癸--艮巽寅巳丙甲----",
    u"辰未------酉午辛丁未戌------子酉癸辛戌丑------卯子乙癸丑辰------午卯丁乙",
    u"辰--坤-申庚--午-丁--坤乾申亥壬庚------乾艮亥寅甲壬-----辰艮-寅--甲午-丁-",
    u"辰未-----丙酉-辛-未戌------子酉癸辛戌--艮-寅--卯子乙癸-辰艮-寅-丙--卯-乙",
    u"-未巽-巳---酉午辛丁未--乾-亥壬--酉-辛-丑乾-亥-甲壬----丑--巽-巳-甲午-丁-",
};

// Na jia trigram (a direction) of each mountain.
inline constexpr std::array<int, 24> MountainNajia = {4, 0, 0, 6, 1, 4, 7, 2, 5, 0, 3, 6,
                                                      1, 4, 6, 2, 5, 0, 2, 6, 3, 4, 7, 2};
// Sand stars (by the seat's na jia trigram) and water stars (by the
// facing's), for each mountain's na jia trigram.
inline constexpr std::array<std::array<int, 8>, 8> SandTable = {{
    {8, 2, 6, 1, 3, 7, 5, 4},
    {2, 8, 4, 7, 5, 1, 3, 6},
    {6, 4, 8, 3, 1, 5, 7, 2},
    {1, 7, 3, 8, 6, 2, 4, 5},
    {3, 5, 1, 6, 8, 4, 2, 7},
    {7, 1, 5, 2, 4, 8, 6, 3},
    {5, 3, 7, 4, 2, 6, 8, 1},
    {4, 6, 2, 5, 7, 3, 1, 8},
}};
inline constexpr std::array<std::array<int, 8>, 8> WaterTable = {{
    {8, 3, 7, 4, 2, 6, 5, 1},
    {3, 8, 1, 6, 5, 4, 2, 7},
    {7, 1, 8, 2, 4, 5, 6, 3},
    {4, 6, 2, 8, 7, 3, 1, 5},
    {2, 5, 4, 7, 8, 1, 3, 6},
    {6, 4, 5, 3, 1, 8, 7, 2},
    {5, 2, 6, 1, 3, 7, 8, 4},
    {1, 7, 3, 5, 6, 2, 4, 8},
}};

// Lo Shu number of the palace of each branch (亥 子 丑 ... 戌).
inline constexpr std::array<int, 12> BranchLoShu = {6, 1, 8, 8, 3, 4, 4, 9, 2, 2, 7, 6};
// Flying Tai Sui palace by the year's sixty-cycle number, per three periods.
inline constexpr std::array<std::string_view, 3> FlyTSTable = {
    "185864565800472751252788106023626077385864565800472751252788",
    "406023626077385864565800472751252788106023626077385864565800",
    "372751252788106023626077385864565800472751252788106023626077",
};

// Qian Kun roles (先天 後天 賓位 客位 天劫 地刑 案劫 輔卦) as directions, by
// layout, with 輔卦 of 坤 and 兌 by the rule 0; rule 1 gives 兌 and 坤.
inline constexpr std::array<std::array<int, 8>, 8> CK8Table = {{
    {6, 5, 2, 7, 3, 5, 4, 1},
    {7, 2, 0, 3, 4, 6, 5, 6},
    {1, 4, 3, 0, 7, 5, 6, 5},
    {5, 6, 4, 1, 0, 6, 7, 2},
    {2, 7, 6, 5, 1, 7, 0, 3},
    {0, 3, 7, 2, 2, 0, 1, 4},
    {3, 0, 1, 4, 1, 3, 2, 7},
    {4, 1, 5, 6, 2, 4, 3, 0},
}};
inline constexpr std::array<int, 2> CKHelperOtherRule = {6, 5}; // 坤 layout, 兌 layout
// Mountains of the nine Qian Kun places (庫池 正曜 天曜 地曜, four 水口,
// 正竅), -1 none, as text rows by layout; the changed layout's own table.
inline constexpr std::array<std::u16string_view, 8> CK24Rows = {
    u"坤辰巳卯巽丙丁乙巽", u"乾寅午申坤丙丁-坤", u"壬申寅亥乾庚辛-乾", u"坤酉卯巳乾壬癸-艮",
    u"辛亥申午艮壬癸-辛",  u"巽卯辰酉艮甲乙-甲", u"癸巳酉辰艮甲乙-甲", u"艮午亥寅巽甲乙-巽",
};
inline constexpr std::array<std::u16string_view, 8> CK24cRows = {
    u"坤辰巳卯甲乙巽-巽", u"乾寅午申巽丙丁-坤", u"壬申寅亥庚辛--乾",  u"坤酉卯巳乾壬癸-艮",
    u"辛亥申午壬癸艮-辛", u"巽卯辰酉艮---甲",   u"癸巳酉辰艮甲乙-甲", u"艮午亥寅甲乙--巽",
};

// Nine mountains per row: the roles are read by position.
constexpr bool NineMountainsEach(const std::array<std::u16string_view, 8> &Rows)
{
    for (const std::u16string_view row : Rows)
        if (row.size() != 9)
            return false;
    return true;
}
static_assert(NineMountainsEach(CK24Rows) && NineMountainsEach(CK24cRows));

// Elements of the mountains, and of the two marked places of each
// mountain's five 120-divisions (-1 none).
inline constexpr std::array<int, 24> MountainFive = {4, 4, 4, 2, 2, 0, 0, 0, 0, 2, 0, 1,
                                                     1, 1, 1, 2, 2, 3, 3, 3, 3, 2, 3, 4};
inline constexpr std::array<std::array<int, 2>, 24> DivisionFive = {{
    {2, 3}, {4, 2}, {4, 2}, {4, 2}, {4, 2}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 3}, {2, 3}, {2, 3},
    {2, 3}, {4, 2}, {4, 2}, {4, 2}, {4, 2}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 3}, {2, 3}, {2, 3},
}};

// A star number 1..9 of any whole number (0 and multiples of 9 are 9).
constexpr int StarOf(int g)
{
    const int r = ((g % 9) + 9) % 9;
    return r == 0 ? 9 : r;
}

constexpr int FiveOfStar(int Star)
{
    return StarFive[StarOf(Star)];
}

// The mark of a palace's star against the centre's: 0 生 (it produces the
// centre's), 1 旺 (same), 2 退, 3 死, 4 煞; 5 for the star 5. The element
// difference is reduced with a floor modulo.
constexpr int GuanShaOf(int Star, int CentreStar)
{
    if (Star == 5)
        return 5;
    const int delta = ((FiveOfStar(Star) - FiveOfStar(CentreStar)) % 5 + 5) % 5;
    return (delta + 1) % 5;
}

// The mountain of a character of MountainChars; -1 for any other ("-").
constexpr int MountainOfChar(char16_t Ch)
{
    const auto at = MountainChars.find(Ch);
    return at == std::u16string_view::npos ? -1 : int(at);
}

} // namespace HouseTable

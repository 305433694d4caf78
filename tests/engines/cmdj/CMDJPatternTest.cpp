// The patterns of the Qi Men boards against their textbook definitions, the
// still and turned-back boards, the day-family board's verses, the tallies
// of marks, and the palaces of the use kinds.
#include "CMDJTestEngine.h"

#include "engines/base/VojMyData.h"
#include "engines/cmdj/VojCMDJMath.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>
#include <string>

namespace {

using CMDJPatternTest = CMDJEngineTest;

// Stems: 1 甲, 2 乙, 3 丙, 4 丁, 5 戊, 6 己, 7 庚, 8 辛, 9 壬, 0 癸. Palace
// index: 0 離, 1 坎, 2 坤, 3 震, 4 巽, 5 centre, 6 乾, 7 兌, 8 艮.
constexpr std::array<int, 8> RingPalace = {1, 8, 3, 4, 0, 2, 7, 6};
constexpr std::array<int, 9> PalaceRing = {4, 0, 5, 2, 3, -1, 7, 6, 1};

char Code(int k)
{
    return static_cast<char>('0' + k);
}

int Count(const std::string &layout, int k)
{
    return static_cast<int>(std::count(layout.begin(), layout.end(), Code(k)));
}

// Trigram elements of the palaces and of the doors 休生傷杜景死驚開
// (0 wood, 1 fire, 2 earth, 3 metal, 4 water).
constexpr std::array<int, 9> PalaceElement = {1, 4, 2, 0, 0, 2, 3, 3, 2};
constexpr std::array<int, 8> DoorElement = {4, 2, 0, 0, 1, 2, 3, 3};
bool Overcomes(int a, int b)
{
    return (a + 2) % 5 == b;
}
bool Produces(int a, int b)
{
    return (a + 1) % 5 == b;
}

// How often the textbook puts pattern k at palace p of board s.
int Textbook(const TVojCMDJ &e, int s, int p, int k, int layoutMode)
{
    const int h = e.TP[s][p], g = e.DP[s][p];
    const struct
    {
        int K, Heaven, Earth;
    } pairs[] = {{38, 2, 8}, {39, 8, 2}, {40, 3, 7}, {41, 7, 3}, {42, 4, 0}, {43, 0, 4}};
    for (const auto &c : pairs)
        if (c.K == k)
            return h == c.Heaven && g == c.Earth;
    // 青龍返首 戊 over 丙, 飛鳥跌穴 丙 over 戊 (second school); the others
    // read 甲 over 丙 and 丙 over 甲, 甲 hiding under its xun head 戊 or 己.
    if (k == 0 || k == 1) {
        const int jia = layoutMode == 1 ? 5 : e.FuTu[s];
        if (jia != 5 && jia != 6)
            return 0;
        return k == 0 ? h == jia && g == 3 : h == 3 && g == jia;
    }
    const struct
    {
        int K, Stem, Palace;
    } places[] = {
        // 乙奇昇殿 at 震, 丙 at 離, 丁 at 兌.
        {6, 2, 3},
        {7, 3, 0},
        {8, 4, 7},
        // 六儀擊刑: 戊 at 震, 己 at 坤, 庚 at 艮, 辛 at 離, 壬 and 癸 at 巽.
        {44, 5, 3},
        {44, 6, 2},
        {44, 7, 8},
        {44, 8, 0},
        {44, 9, 4},
        {44, 0, 4},
        // 奇墓: 乙 at 坤, 丙 at 乾, 丁 at 艮.
        {60, 2, 2},
        {60, 3, 6},
        {60, 4, 8},
    };
    int n = 0;
    for (const auto &c : places)
        n += c.K == k && c.Palace == p && h == c.Stem;
    if (n || p == 5)
        return n;
    const int r = PalaceRing[p];
    const int door = e.Door[s][r], star = e.CMDJStar9[s][p];
    const int de = DoorElement[door], pe = PalaceElement[p];
    switch (k) {
    case 62: return door == r;
    case 63: return door == (r + 4) % 8;
    case 68: return h == g;
    case 70: return star == p;
    case 71: return star == RingPalace[(r + 4) % 8];
    case 64: return Overcomes(pe, de);
    case 65: return Overcomes(de, pe);
    case 26: return Produces(de, pe);
    case 27: return Produces(pe, de);
    case 67: return de == pe;
    default: return 0;
    }
}

TEST_F(CMDJPatternTest, PatternsFollowTheirTextbookDefinitionsOnEveryPalace)
{
    const int checked[] = {0, 1, 6, 7, 8, 26, 27, 38, 39, 40, 41, 42, 43, 44, 60, 62, 63, 64, 65, 67, 68, 70, 71};
    Op().DayInnMode = 1;
    int found = 0;
    for (int layoutMode : {0, 1, 2}) {
        Op().LayoutMode = layoutMode;
        for (int i = 0; i < 120; ++i) {
            ChartDate(2024, 1 + i % 12, 1 + (i * 7) % 28, (i * 5) % 24, (i * 13) % 60);
            for (int s = 0; s < 4; ++s)
                for (int p = 0; p < 9; ++p)
                    for (int k : checked) {
                        const int n = Count(Engine->Layout[s][p], k);
                        found += n;
                        ASSERT_EQ(n, Textbook(*Engine, s, p, k, layoutMode))
                            << "pattern " << k << " board " << s << " palace " << p << " mode " << layoutMode
                            << " case " << i << " layout " << Engine->Layout[s][p];
                    }
        }
    }
    EXPECT_GT(found, 1000);
}

TEST_F(CMDJPatternTest, StillAndTurnedBackBoards)
{
    // Yang ju 1: 戊 and 蓬 at 坎, 乙 at 離.
    Record().UserInning = {0, 0, 0, 0};
    Op().DayInnMode = 1;
    // A 甲子 hour keeps every stem, star and door at home.
    ChartPillars(1, 1, 1, 1);
    for (int r = 0; r < 8; ++r) {
        const std::string &l = Engine->Layout[3][RingPalace[r]];
        EXPECT_EQ(Count(l, 62) + Count(l, 68) + Count(l, 70), 3) << r << ' ' << l;
        EXPECT_EQ(Count(l, 63) + Count(l, 71), 0) << r << ' ' << l;
    }
    // An 乙丑 hour takes 蓬 from 坎 to 離, every star opposite its home.
    ChartPillars(1, 1, 1, 2);
    for (int r = 0; r < 8; ++r) {
        const std::string &l = Engine->Layout[3][RingPalace[r]];
        EXPECT_EQ(Count(l, 71), 1) << r << ' ' << l;
        EXPECT_EQ(Count(l, 70) + Count(l, 68), 0) << r << ' ' << l;
    }
    EXPECT_TRUE(Engine->Layout[3][5].empty() || Engine->Layout[3][5].find(Code(71)) == std::string::npos);
}

int Marks(const std::string &layout, char mark)
{
    int n = 0;
    for (char c : layout)
        n += TVojCMDJ::PatternMark(c - '0') == mark;
    return n;
}

TEST_F(CMDJPatternTest, MarksMatchTheTermListAndOnlyOneIsNeutral)
{
    ASSERT_EQ(Term::CMDJLayoutSymbol.size(), TVojCMDJ::PatternCount);
    int good = 0, neutral = 0;
    for (int k = 0; k < TVojCMDJ::PatternCount; ++k) {
        const char m = TVojCMDJ::PatternMark(k);
        const QString symbol = m == 'o' ? QStringLiteral("○") : m == 'x' ? QStringLiteral("╳") : QStringLiteral("△");
        EXPECT_EQ(Term::CMDJLayoutSymbol[k], symbol) << k;
        good += m == 'o';
        neutral += m == '=';
        if (m == '=') {
            EXPECT_EQ(k, 67);
        }
    }
    EXPECT_EQ(good, 38);
    EXPECT_EQ(neutral, 1);
}

TEST_F(CMDJPatternTest, TalliesCountTableMarksAndEveryPatternFound)
{
    // The still board of yang ju 1: the marks of the stem over itself and of
    // the home door with the home star, from the published tables.
    Record().UserInning = {0, 0, 0, 0};
    ChartPillars(1, 1, 1, 1);
    const struct
    {
        int Palace, Good, Bad;
    } still[] = {
        {1, 0, 2}, // 戊 over 戊 x, 休 with 蓬 x
        {0, 0, 1}, // 乙 over 乙 =, 景 with 英 x
        {7, 1, 1}, // 丁 over 丁 o, 驚 with 柱 x
        {8, 0, 2}, // 丙 over 丙 x, 生 with 任 x
    };
    for (const auto &c : still) {
        const std::string &l = Engine->Layout[3][c.Palace];
        EXPECT_EQ(Engine->GS[3][c.Palace], c.Good + Marks(l, 'o')) << c.Palace << ' ' << l;
        EXPECT_EQ(Engine->BS[3][c.Palace], c.Bad + Marks(l, 'x')) << c.Palace << ' ' << l;
    }
    // Over many boards: a pattern found twice counts twice, the neutral one
    // never, and at most the two table marks come on top.
    int twice = 0;
    for (int i = 0; i < 200; ++i) {
        ChartDate(2025, 1 + i % 12, 1 + (i * 3) % 28, (i * 7) % 24);
        for (int s = 0; s < 4; ++s)
            for (int p = 0; p < 9; ++p) {
                const std::string &l = Engine->Layout[s][p];
                if (s == 2 && Op().DayInnMode >= 4)
                    continue;
                const int g = Engine->GS[s][p] - Marks(l, 'o'), b = Engine->BS[s][p] - Marks(l, 'x');
                ASSERT_TRUE(g >= 0 && b >= 0 && g + b <= 2) << s << ' ' << p << ' ' << l;
                for (int k = 0; k < TVojCMDJ::PatternCount; ++k)
                    twice += Count(l, k) >= 2;
            }
    }
    EXPECT_GT(twice, 0);
}

// The good and bad marks of each palace of the hour board that come from
// the two tables, without those of its patterns.
std::vector<std::pair<int, int>> TableMarks(const TVojCMDJ &e)
{
    std::vector<std::pair<int, int>> marks;
    for (int p = 0; p < 9; ++p) {
        const std::string &l = e.Layout[3][p];
        marks.emplace_back(e.GS[3][p] - Marks(l, 'o'), e.BS[3][p] - Marks(l, 'x'));
    }
    return marks;
}

// The flying schools count their doors by palace (Kan, Kun, Zhen, Xun,
// centre, Qian, Dui, Gen, Li). On the still board every door is at home, so
// each outer palace takes the same door-with-star mark as in the rotating
// school (Li its 景 with 英), and the centre none.
TEST_F(CMDJPatternTest, FlyingSchoolsMarkEachPalacesDoorAsTheRotatingOne)
{
    Record().UserInning = {0, 0, 0, 0};
    Op().DoorMode = 0;
    ChartPillars(1, 1, 1, 1);
    const auto rotating = TableMarks(*Engine);
    EXPECT_EQ(rotating[0], std::make_pair(0, 1)) << "Li: 乙 over 乙 =, 景 with 英 x";
    for (const int mode : {1, 3}) {
        Op().DoorMode = mode;
        ChartPillars(1, 1, 1, 1);
        ASSERT_EQ(Engine->Door[3][0], 8) << "Li's door, counted by palace";
        const auto flying = TableMarks(*Engine);
        for (int p = 0; p < 9; ++p)
            if (p != 5) {
                EXPECT_EQ(flying[p], rotating[p]) << "door mode " << mode << ", palace " << p;
            }
        // The rotating centre takes its lodging palace's door; the flying
        // centre door has no row of marks, only the stems' mark is left.
        EXPECT_EQ(flying[5].first + flying[5].second, rotating[5].first + rotating[5].second - 1);
    }
}

// The schools that fly the doors round the centre (door modes 2 and 4)
// count them by palace without the centre (Kan, Kun, Zhen, Xun, Qian, Dui,
// Gen, Li). On the still board every door is at home, so every outer palace
// takes the rotating school's door-with-star mark, and in every flying
// school the life chart's luck counts the same door there.
TEST_F(CMDJPatternTest, DoorsFlownRoundTheCentreMarkAndScoreTheDoorAtHome)
{
    Record().UserInning = {0, 0, 0, 0};
    Op().DoorMode = 0;
    ChartPillars(1, 1, 1, 1);
    const auto rotating = TableMarks(*Engine);
    const std::array<int, 9> rotatingLuck = Engine->Lucky;
    for (const int mode : {2, 4}) {
        Op().DoorMode = mode;
        ChartPillars(1, 1, 1, 1);
        ASSERT_EQ(Engine->Door[3][PalaceRing[2]], 1) << "Kun's door 死, counted second";
        const auto flying = TableMarks(*Engine);
        for (int p = 0; p < 9; ++p)
            if (p != 5) {
                EXPECT_EQ(flying[p], rotating[p]) << "door mode " << mode << ", palace " << p;
                EXPECT_EQ(Engine->Lucky[p], rotatingLuck[p]) << "door mode " << mode << ", palace " << p;
            }
    }
    for (const int mode : {1, 3}) {
        Op().DoorMode = mode;
        ChartPillars(1, 1, 1, 1);
        for (int p = 0; p < 9; ++p)
            if (p != 5) {
                EXPECT_EQ(Engine->Lucky[p], rotatingLuck[p]) << "door mode " << mode << ", palace " << p;
            }
    }
}

// The pattern rules and the use palaces read the doors as the board shows
// them: on the still board, where every school has its doors at home, each
// flying school finds at every outer palace the rotating school's patterns
// (八門伏吟, door and palace, the feints) and picks the same use palaces.
TEST_F(CMDJPatternTest, FlyingSchoolsFindThePatternsOfTheDoorsTheyShow)
{
    Record().UserInning = {0, 0, 0, 0};
    Op().DoorMode = 0;
    ChartPillars(1, 1, 1, 1);
    const auto rotating = Engine->Layout[3];
    const auto rotatingUses = Engine->UsesPos[3];
    EXPECT_EQ(Count(rotating[1], 62), 1) << "休 at home in Kan";
    for (const int mode : {1, 2, 3, 4}) {
        Op().DoorMode = mode;
        ChartPillars(1, 1, 1, 1);
        for (int p = 0; p < 9; ++p)
            if (p != 5) {
                EXPECT_EQ(Engine->Layout[3][p], rotating[p]) << "door mode " << mode << ", palace " << p;
            }
        EXPECT_EQ(Engine->UsesPos[3], rotatingUses) << "door mode " << mode;
    }
}

// 真詐, 重詐 and 休詐: a wonder (乙 丙 丁) on the heaven plate with a good
// door (休 生 開) and 太陰, 九地 or 六合, read by name from what each palace
// shows, also where the nine spirits fly by palace and the doors fly
// through the centre.
TEST_F(CMDJPatternTest, FeintsReadTheSpiritAndDoorEachPalaceShows)
{
    const struct
    {
        int Door, Spirit;
    } schools[] = {{0, 0}, {1, 2}, {0, 3}, {3, 2}};
    const struct
    {
        int K;
        const char16_t *Spirit;
    } feints[] = {{28, u"太陰"}, {29, u"九地"}, {30, u"六合"}};
    int found = 0;
    for (const auto &school : schools) {
        Op().DoorMode = school.Door;
        Op().God8Mode = school.Spirit;
        const QStringList &spirits = school.Spirit == 2 || school.Spirit == 3 ? Term::CMDJGod9 : Term::CMDJGod8;
        for (int i = 0; i < 120; ++i) {
            ChartDate(2025, 1 + i % 12, 1 + (i * 5) % 28, (i * 7) % 24);
            for (int p = 0; p < 9; ++p) {
                if (p == 5)
                    continue;
                const int h = Engine->TP[3][p];
                const bool flyingSpirits = school.Spirit == 2 || school.Spirit == 3;
                const int spirit = flyingSpirits ? Engine->God8[3][p] : Engine->God8[3][PalaceRing[p]];
                const bool byPalace = school.Door == 1 || school.Door == 3;
                const int value = byPalace ? Engine->Door[3][p] : Engine->Door[3][PalaceRing[p]];
                const QString door = Term::CMDJDoor.value(CMDJMath::DoorOfValue(school.Door, value));
                const bool wonderOnGoodDoor = h >= 2 && h <= 4 && (door == u"休" || door == u"生" || door == u"開");
                for (const auto &f : feints) {
                    const bool expected = wonderOnGoodDoor && spirits.value(spirit) == QString::fromUtf16(f.Spirit);
                    found += expected;
                    ASSERT_EQ(Count(Engine->Layout[3][p], f.K), expected ? 1 : 0)
                        << "doors " << school.Door << ", spirits " << school.Spirit << ", board " << i << ", palace "
                        << p << ", pattern " << f.K;
                }
            }
        }
    }
    EXPECT_GT(found, 20);
}

TEST_F(CMDJPatternTest, BoardFiveNotMeetingMarksEveryPalace)
{
    Record().UserInning = {0, 0, 0, 0};
    const struct
    {
        int Year, Month, Day, Hour;
        bool MonthBoard, HourBoard;
    } cases[] = {
        {1, 3, 1, 7, false, true},  // 甲 day, 庚午 hour: the hour's 庚 overcomes the day's 甲
        {1, 3, 2, 8, false, true},  // 乙 day, 辛未 hour
        {1, 3, 1, 8, false, false}, // 甲 day, 辛未 hour
        {1, 7, 1, 1, true, false},  // 甲 year, 庚 month
        {5, 11, 10, 6, true, true}, // 戊 year, 甲 month; 癸 day, 己 hour
    };
    for (const auto &c : cases) {
        ChartPillars(c.Year, c.Month, c.Day, c.Hour);
        for (int p = 0; p < 9; ++p) {
            EXPECT_EQ(Count(Engine->Layout[1][p], 45), c.MonthBoard ? 1 : 0) << c.Month << ' ' << p;
            EXPECT_EQ(Count(Engine->Layout[3][p], 45), c.HourBoard ? 1 : 0) << c.Hour << ' ' << p;
            EXPECT_EQ(Count(Engine->Layout[0][p], 45), 0);
        }
    }
}

// Branch numbers of the branch names (亥 is 0).
int Branch(const char8_t *name)
{
    const std::u8string names = u8"亥子丑寅卯辰巳午未申酉戌";
    return static_cast<int>(names.find(name) / 3);
}

TEST_F(CMDJPatternTest, DayFamilyBoardFollowsTheVerses)
{
    Op().DayInnMode = 4;
    // By day stem 甲..癸: the two nobles (甲戊庚牛羊, 乙己鼠猴鄉, 丙丁豬雞位,
    // 壬癸兔蛇藏, 六辛逢馬虎), the cut-road branches (甲己申酉, 乙庚午未,
    // 丙辛辰巳, 丁壬寅卯, 戊癸子丑 and 戌亥) and the hours whose stem overcomes
    // the day's (甲午, 乙巳, 丙辰, 丁卯, 戊寅, 己丑 and 亥, 庚子 and 戌, 辛酉,
    // 壬申, 癸未).
    const struct
    {
        const char8_t *Nobles, *CutRoad, *FiveNotMet;
    } verses[] = {
        {u8"丑未", u8"申酉", u8"午"},     {u8"子申", u8"午未", u8"巳"},     {u8"亥酉", u8"辰巳", u8"辰"},
        {u8"亥酉", u8"寅卯", u8"卯"},     {u8"丑未", u8"子丑戌亥", u8"寅"}, {u8"子申", u8"申酉", u8"丑亥"},
        {u8"丑未", u8"午未", u8"子戌"},   {u8"午寅", u8"辰巳", u8"酉"},     {u8"卯巳", u8"寅卯", u8"申"},
        {u8"卯巳", u8"子丑戌亥", u8"未"},
    };
    for (int stem = 0; stem < 10; ++stem) {
        ChartPillars(1, 3, stem + 1, 1); // day 甲子 .. 癸酉
        const auto &v = verses[stem];
        for (int b = 0; b < 12; ++b) {
            const auto has = [&](const char8_t *list) {
                const std::u8string l = list;
                for (size_t i = 0; i < l.size(); i += 3)
                    if (Branch(l.substr(i, 3).c_str()) == b)
                        return 1;
                return 0;
            };
            const std::string &l = Engine->Layout[2][b];
            EXPECT_EQ(Count(l, 37), has(v.Nobles)) << stem << ' ' << b;
            EXPECT_EQ(Count(l, 66), has(v.CutRoad)) << stem << ' ' << b;
            EXPECT_EQ(Count(l, 45), has(v.FiveNotMet)) << stem << ' ' << b;
            EXPECT_EQ(l.size(), size_t(has(v.Nobles) + has(v.CutRoad) + has(v.FiveNotMet)));
        }
    }
}

// The first two palaces, in ring order, whose patterns hold one of the codes.
std::string FirstTwo(const TVojCMDJ &e, int s, const std::string &codes, bool goodDoorOnly, int *candidates)
{
    std::string out;
    *candidates = 0;
    for (int r = 0; r < 8; ++r) {
        const std::string &l = e.Layout[s][RingPalace[r]];
        const int door = e.Door[s][r];
        if (goodDoorOnly && door != 0 && door != 1 && door != 7)
            continue;
        if (l.find_first_of(codes) == std::string::npos)
            continue;
        ++*candidates;
        if (out.size() < 2)
            out.push_back(Code(RingPalace[r]));
    }
    return out;
}

TEST_F(CMDJPatternTest, UsePalacesListAtMostTwoInRingOrder)
{
    std::string goodCodes;
    for (int k = 0; k < 38; ++k)
        goodCodes.push_back(Code(k));
    const struct
    {
        int Use;
        std::string Codes;
        bool GoodDoor;
    } uses[] = {
        {0, "2EB3", false},    {1, "C4", false},    {3, "2DFGHI3", false}, {6, "10CA47", false},  {8, "BE5", false},
        {13, "DFGHI3", false}, {15, "FGHI", false}, {2, goodCodes, true},  {11, goodCodes, true},
    };
    Op().DayInnMode = 1;
    int capped = 0;
    for (int i = 0; i < 150; ++i) {
        ChartDate(2026, 1 + i % 12, 1 + (i * 11) % 28, (i * 3) % 24);
        for (int s = 0; s < 4; ++s) {
            for (const auto &u : uses) {
                int candidates = 0;
                EXPECT_EQ(Engine->UsesPos[s][u.Use], FirstTwo(*Engine, s, u.Codes, u.GoodDoor, &candidates))
                    << "use " << u.Use << " board " << s << " case " << i;
                capped += candidates > 2;
            }
            // Without a person record the use by sex finds nothing.
            EXPECT_TRUE(Engine->UsesPos[s][14].empty());
        }
    }
    EXPECT_GT(capped, 0);
}

TEST_F(CMDJPatternTest, UseBySexFollowsThePerson)
{
    TMyData person;
    Engine = std::make_unique<TVojCMDJ>(&person);
    Op().DayInnMode = 1;
    for (int sex : {0, 1}) {
        person.Sex = sex;
        for (int i = 0; i < 60; ++i) {
            ChartDate(2026, 2 + i % 10, 1 + i % 27, (i * 5) % 24);
            int candidates = 0;
            EXPECT_EQ(Engine->UsesPos[3][14], FirstTwo(*Engine, 3, sex == 1 ? "0CA7" : "2DEB8", false, &candidates))
                << sex << ' ' << i;
        }
    }
}

TEST_F(CMDJPatternTest, DayFamilyBoardKeepsTheLastUsePalaces)
{
    Op().DayInnMode = 1;
    ChartDate(2026, 5, 6, 10);
    const auto before = Engine->UsesPos[2];
    const auto hourBefore = Engine->UsesPos[3];
    Op().DayInnMode = 4;
    ChartDate(2027, 9, 17, 3);
    EXPECT_EQ(Engine->UsesPos[2], before);
    EXPECT_NE(Engine->UsesPos[3], hourBefore); // the other boards move on
    int listed = 0;
    for (const std::string &u : before)
        listed += !u.empty();
    EXPECT_GT(listed, 0);
}

} // namespace

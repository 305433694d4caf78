// Hour boards of the common rotating school with the split-and-join ju,
// against a board laid here by the textbook's own steps (the 符頭 of the
// day, the term's three-yuan ju, 值符隨時干, 值使隨時支, 八神 from the duty
// star), for 120 moments from 1950 to 2050; and a worked textbook example.
#include "CMDJTestEngine.h"

#include <string>

namespace {

using CMDJReferenceTest = CMDJEngineTest;

// Lo Shu numbers clockwise from the north: 坎 艮 震 巽 離 坤 兌 乾.
constexpr std::array<int, 8> RingNumber = {1, 8, 3, 4, 9, 2, 7, 6};
// The nine stems in laying order: 戊己庚辛壬癸丁丙乙 (1 甲 .. 9 壬, 0 癸).
constexpr std::array<int, 9> Nine = {5, 6, 7, 8, 9, 0, 4, 3, 2};
// The ju of the upper, middle and lower yuan of each term from the winter
// solstice (節氣三元局: 冬至 1-7-4 .. 夏至 9-3-6 ..).
const char *const ThreeYuan[24] = {"174", "285", "396", "852", "963", "174", "396", "417", "528", "417", "528", "639",
                                   "936", "825", "714", "258", "147", "936", "714", "693", "582", "693", "582", "471"};

int RingOf(int number)
{
    for (int r = 0; r < 8; ++r)
        if (RingNumber[r] == number)
            return r;
    return -1;
}

int Wrap9(int n)
{
    return ((n - 1) % 9 + 9) % 9 + 1;
}

struct TRefBoard
{
    bool Yang = true;
    int Ju = 0, DutyStar = 0, DutyDoor = 0;
    std::array<int, 9> Heaven{}, Star{}; // by palace index (number mod 9)
    std::array<int, 8> Door{}, Spirit{}; // by ring position
};

TRefBoard LayBoard(int termRow, int dayCycle, int hourCycle)
{
    TRefBoard b;
    b.Yang = termRow < 12;
    // The yuan from the branch of the day's 符頭 (the last 甲 or 己 day):
    // 子午卯酉 upper, 寅申巳亥 middle, 辰戌丑未 lower.
    const int headBranch = (dayCycle - dayCycle % 5) % 12;
    const std::string upper = {0, 6, 3, 9}, middle = {2, 8, 5, 11};
    const int yuan = upper.find(char(headBranch)) != std::string::npos    ? 0
                     : middle.find(char(headBranch)) != std::string::npos ? 1
                                                                          : 2;
    b.Ju = ThreeYuan[termRow][yuan] - '0';
    std::array<int, 10> earth{}; // by Lo Shu number
    for (int i = 0; i < 9; ++i)
        earth[Wrap9(b.Yang ? b.Ju + i : b.Ju - i)] = Nine[i];
    const auto numberOf = [&](int stem) {
        for (int n = 1; n <= 9; ++n)
            if (earth[n] == stem)
                return n;
        return 0;
    };
    // The xun head and its palace: its star is the duty star, its door the
    // duty door; the centre lodges with 坤.
    const int headStem = Nine[hourCycle / 10];
    const int headNum = numberOf(headStem);
    const int stem = hourCycle % 10 == 0 ? headStem : (hourCycle + 1) % 10;
    const auto lodge = [](int n) { return n == 5 ? 2 : n; };
    b.DutyStar = headNum % 9;
    b.DutyDoor = RingOf(lodge(headNum));
    // The duty star goes over the hour stem on the earth plate, the rest keep
    // their order round the ring, each with the stem of its home palace.
    const int starTo = RingOf(lodge(numberOf(stem)));
    const int shift = starTo - RingOf(lodge(headNum));
    for (int r = 0; r < 8; ++r) {
        const int from = RingNumber[((r - shift) % 8 + 8) % 8];
        b.Heaven[RingNumber[r] % 9] = earth[from];
        b.Star[RingNumber[r] % 9] = from % 9;
    }
    // The duty door walks the Lo Shu numbers one per hour from the xun head.
    const int steps = hourCycle % 10;
    const int doorTo = RingOf(lodge(Wrap9(b.Yang ? headNum + steps : headNum - steps)));
    for (int r = 0; r < 8; ++r)
        b.Door[r] = ((r - (doorTo - b.DutyDoor)) % 8 + 8) % 8;
    // 直符 with the duty star, the others clockwise in yang, back in yin.
    for (int u = 0; u < 8; ++u)
        b.Spirit[((starTo + (b.Yang ? u : -u)) % 8 + 8) % 8] = u;
    return b;
}

TEST_F(CMDJReferenceTest, HourBoardsMatchTheTextbookLayingFrom1950To2050)
{
    Op().InnMode = 2; // split-and-join, one ju per yuan
    int charts = 0;
    for (int i = 0; i < 120; ++i) {
        const int year = 1950 + i * 100 / 119;
        ChartDate(year, 1 + (i * 5) % 12, 1 + (i * 11) % 28, (i * 7) % 23, 30);
        const TVojDate &date = Record().CMDJDate();
        const int row = (date.JHn + 1) % 24;
        const TRefBoard ref = LayBoard(row, (date.P4[2].FG() + 59) % 60, (date.P4[3].FG() + 59) % 60);
        const std::string where = "case " + std::to_string(i) + " year " + std::to_string(year);
        const int inning = Engine->Inning[3];
        ASSERT_EQ(inning < 10, ref.Yang) << where;
        ASSERT_EQ((inning % 10 + 8) % 9 + 1, ref.Ju) << where;
        EXPECT_EQ(Engine->GeFu[3], ref.DutyStar) << where;
        EXPECT_EQ(Engine->Ges[3], ref.DutyDoor) << where;
        for (int r = 0; r < 8; ++r) {
            const int p = RingNumber[r] % 9;
            EXPECT_EQ(Engine->TP[3][p], ref.Heaven[p]) << where << " palace " << RingNumber[r];
            EXPECT_EQ(Engine->CMDJStar9[3][p], ref.Star[p]) << where << " palace " << RingNumber[r];
            EXPECT_EQ(Engine->Door[3][r], ref.Door[r]) << where << " ring " << r;
            EXPECT_EQ(Engine->God8[3][r], ref.Spirit[r]) << where << " ring " << r;
        }
        ++charts;
    }
    EXPECT_EQ(charts, 120);
}

// 陽遁八局, 己酉 hour: the xun 甲辰 hides under 壬 in 震, so 天沖 is the duty
// star; 己 lies in 離, and 天沖 goes there (a worked example of the
// textbook laying, hbhlny.cn 8276540_170365092).
TEST_F(CMDJReferenceTest, WorkedExampleYangEightJiYouHour)
{
    Record().UserInning = {-1, -1, -1, 7};
    ChartPillars(1, 3, 5, 46);
    EXPECT_EQ(Engine->Inning[3], 8);
    EXPECT_EQ(Engine->DP[3][3], 9); // 壬 in 震
    EXPECT_EQ(Engine->DP[3][0], 6); // 己 in 離
    EXPECT_EQ(Engine->GeFu[3], 3);  // 天沖
    EXPECT_EQ(Engine->GeFuGon[3], 0);
    EXPECT_EQ(Engine->CMDJStar9[3][0], 3);
    EXPECT_EQ(Engine->TP[3][0], 9); // 壬 rides with 天沖 over 己
}

} // namespace

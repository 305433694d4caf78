// One Qi Men palace cell and one outer palace on the recording canvas: the
// cell of every element in each layout style, the rules that choose texts
// and colours, and the engine counter the palace reduces.
#include "QimenFixture.h"

#include "charts/qimen/VojMpShowCMDJBase.h"
#include "charts/qimen/VojMpShowCMDJPalace.h"

namespace {

// A 6 x 7 palace of 50-pixel cells.
const QRectF R(0, 0, 300, 350);

struct Palace : QimenFixture
{
    void SetUp() override
    {
        QimenFixture::SetUp();
        TVojCMDJOp &o = Op();
        o.ShowATG = 0;
        o.God8Mode = 0;
        o.DoorMode = 0;
        o.YiMaMode = 2;
        o.ShowFTG = 0;
        o.Gon5TDMode = 0;
        o.CMDJStar9Mode = 0;
        o.ShowLayout = 0;
        e->SwitchLayout = e->SwitchDivin = 0;
        // Kan (palace 1) with 丁 over 戊, the star 衝 and the number 一; the
        // centre lodges in the south-west (Kun).
        e->TP[3][1] = 4;
        e->DP[3][1] = 5;
        e->CMDJStar9[3][1] = 3;
        e->Gon9[3][1] = 1;
        e->PalaceToRing[5] = 5;
        e->YiMaGon[3] = 7;
        e->GesGon[3] = 6;
    }
    TRecordingCanvas Draw(int P)
    {
        TRecordingCanvas c;
        DrawCMDJPalace(*soft, c, R, P);
        return c;
    }
    TRecordingCanvas DrawOuter(int Dir)
    {
        TRecordingCanvas c;
        DrawCMDJOuterPalace(*soft, c, R, Dir);
        return c;
    }
    // The centre of the first text of one colour, in palace cells.
    static QPointF CentreOf(const TRecordingCanvas &C, TAlphaColor Color)
    {
        const QList<TCanvasOp> ops = TextsIn(C, Color);
        if (ops.isEmpty()) {
            ADD_FAILURE() << "no text in colour " << std::hex << Color;
            return {};
        }
        return CellOf(ops.first(), R, 6, 7);
    }
    static QPointF CentreOfText(const TRecordingCanvas &C, const QString &Text)
    {
        return CellOf(TextOp(C, Text), R, 6, 7);
    }
};

#define EXPECT_CELL(Actual, X, Y)                                                                                      \
    do {                                                                                                               \
        const QPointF a_ = (Actual);                                                                                   \
        EXPECT_NEAR(a_.x(), (X), 1e-6);                                                                                \
        EXPECT_NEAR(a_.y(), (Y), 1e-6);                                                                                \
    } while (0)

TEST_F(Palace, EveryStylePlacesStemsStarNumberAndSeason)
{
    struct Row
    {
        int Style;
        QPointF Heaven, Earth, Star, Number; // centres of the 2 x 2 blocks
        bool Season;
    };
    const Row rows[] = {
        {0, {3, 1}, {3, 5}, {1, 3}, {5, 5}, false},
        {1, {5, 2.36}, {5, 3.64}, {3, 1}, {3, 5}, true},
        {2, {5, 2.36}, {5, 3.64}, {3, 1}, {5, 5}, true},
        {3, {5, 3}, {5, 5}, {3, 3}, {5, 1}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Style);
        Op().StyleMode = row.Style;
        const TRecordingCanvas c = Draw(1);
        EXPECT_EQ(JoinedIn(c, CMDJColor::Purple), QStringLiteral("丁"));
        EXPECT_EQ(JoinedIn(c, CMDJColor::Brown), QStringLiteral("戊"));
        EXPECT_EQ(JoinedIn(c, CMDJColor::DarkOrange), QStringLiteral("一"));
        EXPECT_CELL(CentreOf(c, CMDJColor::Purple), row.Heaven.x(), row.Heaven.y());
        EXPECT_CELL(CentreOf(c, CMDJColor::Brown), row.Earth.x(), row.Earth.y());
        EXPECT_CELL(CentreOfText(c, QStringLiteral("衝")), row.Star.x(), row.Star.y());
        EXPECT_CELL(CentreOf(c, CMDJColor::DarkOrange), row.Number.x(), row.Number.y());
        EXPECT_EQ(!TextsIn(c, CMDJColor::Olive).isEmpty(), row.Season);
    }
}

TEST_F(Palace, SeasonStateCountsFromTheProsperousDirection)
{
    Op().StyleMode = 1;
    // Kan is direction 0: k = (0 - Won + 8) mod 8; with the rotating stars
    // (CMDJStar9Mode 0) the states 6 and 7 change places.
    const struct
    {
        int Won, Star9Mode;
        const char16_t *State;
    } rows[] = {{0, 0, u"旺"}, {6, 1, u"胎"}, {2, 0, u"廢"}, {1, 0, u"休"}, {1, 1, u"廢"}, {2, 1, u"休"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Won);
        e->Won = row.Won;
        Op().CMDJStar9Mode = row.Star9Mode;
        EXPECT_EQ(JoinedIn(Draw(1), CMDJColor::Olive), QString::fromUtf16(row.State));
    }
    // The centre shows its lodging direction's state only with flying stars.
    Op().CMDJStar9Mode = 0;
    EXPECT_TRUE(TextsIn(Draw(5), CMDJColor::Olive).isEmpty());
    Op().CMDJStar9Mode = 1;
    e->Won = 5; // the lodging direction SW is prosperous
    EXPECT_EQ(JoinedIn(Draw(5), CMDJColor::Olive), QStringLiteral("旺"));
}

TEST_F(Palace, PlateHiddenStemsFollowTheCounterAndStoreItReduced)
{
    Op().ShowATG = 1;
    e->ZPATG[3][1] = 3; // 丙 of the human plate over 丑
    e->ZPFDG[3][1] = 2;
    e->TPATG[3][1] = 1; // 甲 of the heaven plate over 寅
    e->TPFDG[3][1] = 3;
    e->DPATG[3][1] = 7; // 庚 of the earth plate over 午
    e->DPFDG[3][1] = 7;
    const struct
    {
        int Tag, Style;
        TAlphaColor Color;
        const char16_t *Text;
        QPointF First; // centre of the first character's block
    } rows[] = {
        {5, 1, CMDJColor::Green, u"丙丑", {1, 2.36}}, // 5 mod 3: the human plate, two blocks
        {4, 1, CMDJColor::Red, u"天甲寅", {1, 1.36 + 1.5}},
        {3, 0, CMDJColor::Blue, u"庚午", {1, -0.5 + 1.5}},
        {1, 3, CMDJColor::Red, u"天甲寅", {1, 2 - 0.3 + 1.5}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Tag);
        Op().StyleMode = row.Style;
        e->ATGTag = std::uint8_t(row.Tag);
        const TRecordingCanvas c = Draw(1);
        const QString text = QString::fromUtf16(row.Text);
        EXPECT_TRUE(JoinedIn(c, row.Color).startsWith(text)) << JoinedIn(c, row.Color).toStdString();
        EXPECT_EQ(e->ATGTag, row.Tag % 3);
        // A vertical text is centred in its block as a whole.
        const QList<TCanvasOp> ops = TextsIn(c, row.Color);
        ASSERT_GE(ops.size(), 2);
        if (row.Style == 1 && row.Tag == 5) {
            EXPECT_CELL(CellOf(ops[0], R, 6, 7), 1, 2.36);
            EXPECT_CELL(CellOf(ops[1], R, 6, 7), 1, 3.64);
        } else {
            const QPointF mid = (CellOf(ops[0], R, 6, 7) + CellOf(ops[text.size() - 1], R, 6, 7)) / 2;
            EXPECT_CELL(mid, row.First.x(), row.First.y());
        }
    }
    // The alternative form: one grey stem, the counter left alone.
    Op().ShowATG = 2;
    e->TPETG[3][1] = 9;
    e->ATGTag = 7;
    EXPECT_EQ(JoinedIn(Draw(1), CMDJColor::Grey), QStringLiteral("壬"));
    EXPECT_EQ(e->ATGTag, 7);
}

TEST_F(Palace, TrigramLabelShowsVoidsOnTheirBoxes)
{
    // Kan holds 子: the voids 亥子 (first branch 0) touch it, 巳午 (6) do not.
    const struct
    {
        int Own, Second, Switch;
        const char16_t *Text;
        TAlphaColor Box; // 0: no box, green text
    } rows[] = {
        {0, 6, 0, u"坎", CMDJColor::Grey},
        {0, 6, 1, u"時空", CMDJColor::Grey},
        {0, 0, 1, u"時空", CMDJColor::Grey},
        {0, 6, 2, u"正北", CMDJColor::Grey},
        {0, 6, 3, u"時空", CMDJColor::Grey},
        {6, 0, 1, u"日空", CMDJColor::DarkSeaGreen},
        {6, 0, 3, u"日空", CMDJColor::DarkSeaGreen},
        {6, 6, 1, u"坎", 0},
        {6, 6, 3, u"正北", 0},
        {6, 6, 2, u"正北", 0},
        {1, 6, 1, u"時空", CMDJColor::Grey}, // 子丑: the first branch is Kan's
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.Text).toStdString() + " " + std::to_string(row.Switch));
        e->Vacant[3] = row.Own;
        e->Vacant[2] = row.Second;
        e->SwitchDivin = std::uint8_t(row.Switch);
        const TRecordingCanvas c = Draw(1);
        const TAlphaColor textColor = row.Box ? CMDJColor::White : CMDJColor::Green;
        EXPECT_EQ(JoinedIn(c, textColor), QString::fromUtf16(row.Text));
        const QList<TCanvasOp> boxes = FillsIn(c, row.Box ? row.Box : CMDJColor::Grey);
        EXPECT_EQ(boxes.size(), row.Box ? 1 : 0);
    }
    // A fifth state shows no label at all, not even an empty box.
    e->Vacant[3] = 0;
    e->SwitchDivin = 4;
    const TRecordingCanvas c = Draw(1);
    EXPECT_TRUE(TextsIn(c, CMDJColor::White).isEmpty());
    EXPECT_TRUE(FillsIn(c, CMDJColor::Grey).isEmpty());
}

TEST_F(Palace, CentreTakesItsLodgingPalacesLabelOrNone)
{
    e->Vacant[3] = 8; // 未申: Kun's branches
    e->Vacant[2] = 0;
    e->SwitchDivin = 3;
    EXPECT_EQ(JoinedIn(Draw(5), CMDJColor::White), QStringLiteral("時空"));
    e->SwitchDivin = 2;
    EXPECT_EQ(JoinedIn(Draw(5), CMDJColor::White), QStringLiteral("西南"));
    // Without a lodging direction the centre is never void and is the "中宮".
    e->PalaceToRing[5] = -1;
    const TRecordingCanvas c = Draw(5);
    EXPECT_EQ(JoinedIn(c, CMDJColor::Green), QStringLiteral("中宮"));
    EXPECT_TRUE(TextsIn(c, CMDJColor::White).isEmpty());
}

TEST_F(Palace, FlyingStemAndHorseMoveApartWhenTheyMeet)
{
    Op().ShowFTG = 1;
    Op().YiMaMode = 0;
    e->TP[3][5] = 7;           // the centre's heaven stem 庚 flies
    e->DP[3][2] = e->TP[3][1]; // Kun, the lodging palace, holds 丁 on its earth plate
    const struct
    {
        int Style;
        bool Horse;
        QPointF Stem, HorseAt;
    } rows[] = {
        {0, false, {5, 1}, {}},
        {0, true, {4.6 + 0.75, 0.2 + 0.75}, {3.7 + 0.75, 0.2 + 0.75}},
        {1, true, {2.9 + 0.6, 4 + 0.6}, {1.9 + 0.6, 4 + 0.6}},
        {3, false, {1, 1}, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Style);
        Op().StyleMode = row.Style;
        e->YiMaGon[3] = row.Horse ? 1 : 7;
        const TRecordingCanvas c = Draw(1);
        EXPECT_EQ(TextOp(c, QStringLiteral("庚")).Fill.Color, CMDJColor::Green);
        EXPECT_CELL(CentreOfText(c, QStringLiteral("庚")), row.Stem.x(), row.Stem.y());
        if (row.Horse)
            EXPECT_CELL(CentreOfText(c, QStringLiteral("馬")), row.HorseAt.x(), row.HorseAt.y());
        else
            EXPECT_FALSE(Shows(c, QStringLiteral("馬")));
    }
    // Style 1 moves the nine-palace number out of the marks' way.
    Op().StyleMode = 1;
    e->YiMaGon[3] = 1;
    EXPECT_CELL(CentreOf(Draw(1), CMDJColor::DarkOrange), 2.3 + 0.7, 4.8 + 0.7);
    // Another earth stem in the lodging palace: no flying stem; a horse
    // shown by YiMaMode 2 is none.
    e->DP[3][2] = 9;
    Op().YiMaMode = 2;
    const TRecordingCanvas c = Draw(1);
    EXPECT_FALSE(Shows(c, QStringLiteral("庚")));
    EXPECT_FALSE(Shows(c, QStringLiteral("馬")));
}

TEST_F(Palace, CentreStemsMoveToTheLodgingPalaceAndTheStar)
{
    Op().Gon5TDMode = 1;
    e->TP[3][5] = 8; // 辛 over 己 in the centre, whose star is 禽
    e->DP[3][5] = 6;
    e->CMDJStar9[3][5] = 5;
    e->CMDJStar9[3][2] = 0;
    // The centre keeps no stems of its own.
    TRecordingCanvas c = Draw(5);
    EXPECT_TRUE(TextsIn(c, CMDJColor::Purple).isEmpty());
    EXPECT_TRUE(TextsIn(c, CMDJColor::Brown).isEmpty());
    // Kun, where it lodges, shows its earth stem beside its own.
    e->DP[3][2] = 3;
    c = Draw(2);
    EXPECT_EQ(JoinedIn(c, CMDJColor::Brown), QStringLiteral("丙"));
    EXPECT_EQ(JoinedIn(c, CMDJColor::Grey), QStringLiteral("己"));
    EXPECT_CELL(CellOf(TextsIn(c, CMDJColor::Brown).first(), R, 6, 7), 1.8 + 0.75, 4.2 + 0.75);
    EXPECT_CELL(CellOf(TextsIn(c, CMDJColor::Grey).first(), R, 6, 7), 2.7 + 0.75, 4.2 + 0.75);
    // The palace of the star 芮 shows the centre's heaven stem beside its own.
    e->CMDJStar9[3][1] = 2;
    c = Draw(1);
    EXPECT_EQ(JoinedIn(c, CMDJColor::Purple), QStringLiteral("丁"));
    EXPECT_EQ(JoinedIn(c, CMDJColor::Grey), QStringLiteral("辛"));
    // With Gon5TDMode 2 the centre keeps its stems too.
    Op().Gon5TDMode = 2;
    EXPECT_EQ(JoinedIn(Draw(5), CMDJColor::Purple), QStringLiteral("辛"));
}

TEST_F(Palace, StarPairCarriesTheCentreStarWithRotatingStars)
{
    e->CMDJStar9[3][1] = 2;
    e->CMDJStar9[3][5] = 5;
    const TRecordingCanvas c = Draw(1);
    EXPECT_TRUE(Shows(c, QStringLiteral("芮禽")));
    // A vertical pair in (0, 1, 2, 4) of style 0: centred on (1, 3).
    const QPointF mid = (CentreOfText(c, QStringLiteral("芮")) + CentreOfText(c, QStringLiteral("禽"))) / 2;
    EXPECT_CELL(mid, 1, 3);
    Op().CMDJStar9Mode = 1;
    EXPECT_FALSE(Shows(Draw(1), QStringLiteral("禽")));
}

TEST_F(Palace, StarColourByGoodFlagOrElement)
{
    Op().CMDJStar9Color = 0;
    e->CMDJStar9[3][1] = 3; // 衝 is auspicious
    EXPECT_EQ(TextOp(Draw(1), QStringLiteral("衝")).Fill.Color, CMDJColor::Red);
    e->CMDJStar9[3][1] = 7; // 柱 is not
    EXPECT_EQ(TextOp(Draw(1), QStringLiteral("柱")).Fill.Color, CMDJColor::Blue);
    Op().CMDJStar9Color = 1; // 柱 is metal: the natal metal colour
    EXPECT_EQ(TextOp(Draw(1), QStringLiteral("柱")).Fill.Color, soft->VojFate->VojFateOp->FiveColor[3]);
}

TEST_F(Palace, DayChartShowsNoHiddenStemsMarksNumberOrSpirits)
{
    e->VojMpCMDJType = TVojMpCMDJType::Day;
    ASSERT_TRUE(e->IsDay());
    Op().ShowATG = 1;
    Op().ShowFTG = 1;
    Op().YiMaMode = 0;
    Op().God8Mode = 2;
    e->ATGTag = 5;
    e->YiMaGon[2] = 1;
    e->TP[2][1] = 4;
    e->DP[2][1] = 5;
    e->CMDJStar9[2][1] = 6;
    const TRecordingCanvas c = Draw(1);
    EXPECT_EQ(e->ATGTag, 5); // never reduced: no hidden stems drawn
    EXPECT_FALSE(Shows(c, QStringLiteral("馬")));
    EXPECT_TRUE(TextsIn(c, CMDJColor::DarkOrange).isEmpty());
    EXPECT_TRUE(Shows(c, QStringLiteral("青龍"))); // the day star, vertical at (0, 0)
    EXPECT_CELL(CentreOfText(c, QStringLiteral("青")), 1, 0.65);
    EXPECT_EQ(JoinedIn(c, CMDJColor::Purple), QStringLiteral("丁"));
    EXPECT_EQ(JoinedIn(c, CMDJColor::Brown), QStringLiteral("戊"));
}

TEST_F(Palace, PatternStripCyclesNothingCountsNames)
{
    e->CMDJStar9[3][1] = 7; // 柱, blue: the red texts are the marks
    e->GS[3][1] = 2;
    e->BS[3][1] = 1;
    e->Layout[3][1] = {char('0' + 0), char('0' + 67), char('0' + 1), char('0' + 62)};
    const struct
    {
        int Show, Switch;
        const char16_t *Red, *Green;
    } rows[] = {{1, 0, u"oo", u"x"}, {1, 2, u"", u""}, {0, 0, u"", u""}, {3, 1, u"oo", u"x"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Show * 10 + row.Switch);
        Op().ShowLayout = row.Show;
        e->SwitchLayout = std::uint8_t(row.Switch);
        const TRecordingCanvas c = Draw(1);
        EXPECT_EQ(JoinedIn(c, CMDJColor::Red), QString::fromUtf16(row.Red));
        EXPECT_EQ(JoinedIn(c, CMDJColor::Green).remove(u'坎'), QString::fromUtf16(row.Green));
    }
    // Names: the good ones from the left, 0.7 columns apart; the bad from the
    // right; the neutral 比和 skipped without taking a place.
    Op().ShowLayout = 2;
    e->SwitchLayout = 0;
    const TRecordingCanvas c = Draw(1);
    EXPECT_FALSE(Shows(c, QStringLiteral("比和")));
    // Two characters down a 1 x 1.5 block at row 5.5: the first centred
    // 0.45 cells below its top.
    EXPECT_CELL(CentreOfText(c, QStringLiteral("龍")), 0.5, 5.95);
    EXPECT_CELL(CentreOfText(c, QStringLiteral("鳥")), 1.2, 5.95);
    EXPECT_CELL(CentreOfText(c, QStringLiteral("門")), 5.5, 5.95);
    EXPECT_EQ(TextOp(c, QStringLiteral("鳥")).Fill.Color, CMDJColor::Red);
    // An empty pattern list draws no names.
    e->Layout[3][1].clear();
    EXPECT_FALSE(Shows(Draw(1), QStringLiteral("龍")));
}

TEST_F(Palace, BadPatternColourByWhatItsNameSays)
{
    Op().ShowLayout = 2;
    const struct
    {
        int Pattern;
        TAlphaColor Color;
    } rows[] = {{62, CMDJColor::Grey},   {63, CMDJColor::Grey},  {45, CMDJColor::Grey},
                {44, CMDJColor::Purple}, {52, CMDJColor::Brown}, {64, CMDJColor::Green},
                {72, CMDJColor::Black},  {50, CMDJColor::Blue},  {38, CMDJColor::Blue}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Pattern);
        e->Layout[3][1] = std::string(1, char('0' + row.Pattern));
        const QString name = Term::CMDJLayouts[row.Pattern];
        const TRecordingCanvas c = Draw(1);
        EXPECT_EQ(TextOp(c, name.right(1)).Fill.Color, row.Color) << name.toStdString();
        EXPECT_CELL(CentreOfText(c, name.left(1)), 5.5, 5.95);
    }
}

TEST_F(Palace, LifeChartStripShowsAgeSpanAndStars)
{
    e->CMDJMpMode = true;
    const struct
    {
        int Palace, End, Lucky;
        const char16_t *Span, *Stars;
    } rows[] = {{1, 8, 3, u"1~8", u"3★"}, {1, 25, 0, u"15~25", u"0★"}, {5, 45, 4, u"35~45", u""}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.End);
        e->DaSe[size_t(row.Palace)] = row.End;
        e->Lucky[size_t(row.Palace)] = row.Lucky;
        const TRecordingCanvas c = Draw(row.Palace);
        EXPECT_TRUE(Shows(c, QString::fromUtf16(row.Span)));
        EXPECT_EQ(Shows(c, QStringLiteral("★")), row.Palace != 5);
        if (row.Palace != 5) {
            EXPECT_TRUE(Shows(c, QString::fromUtf16(row.Stars)));
        }
        EXPECT_FALSE(Shows(c, QStringLiteral("o")));
    }
}

TEST_F(Palace, FlyingDoorsDecodeTheirHomePalaceAndMarkTheDutyDoor)
{
    Op().DoorMode = 1;
    const struct
    {
        int Value;
        const char16_t *Door;
        bool Duty;
    } rows[] = {{0, u"休", true}, {4, u"中", false}, {8, u"景", false}, {1, u"死", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Value);
        e->Door[3][1] = row.Value;
        e->GesGon[3] = row.Duty ? 1 : 6;
        const TRecordingCanvas c = Draw(1);
        EXPECT_TRUE(Shows(c, QString::fromUtf16(row.Door)));
        EXPECT_CELL(CentreOfText(c, QString::fromUtf16(row.Door)), 3, 3);
        EXPECT_EQ(FillsIn(c, CMDJColor::Yellow).size(), row.Duty ? 1 : 0);
        EXPECT_EQ(FillsIn(c, CMDJColor::PaleGrey).size(), row.Duty ? 0 : 1);
    }
    // Style 3 draws the door smaller and without a box, at (2, 4).
    Op().StyleMode = 3;
    const TRecordingCanvas c = Draw(1);
    EXPECT_TRUE(FillsIn(c, CMDJColor::Yellow).isEmpty());
    EXPECT_CELL(CentreOfText(c, QStringLiteral("死")), 3, 5);
}

TEST_F(Palace, CentreBoxNamesTheChartKindInItsColours)
{
    const struct
    {
        TVojMpCMDJType Scope;
        bool Life;
        TAlphaColor Fill, Text;
        const char16_t *Name;
    } rows[] = {{TVojMpCMDJType::Year, false, 0xFFF0FFF0, 0xFF006400, u"年盤"},
                {TVojMpCMDJType::Month, false, 0xFFFFF5EE, 0xFFFF8C00, u"月盤"},
                {TVojMpCMDJType::Hour, false, 0xFFFFF0F5, 0xFFFF0000, u"時盤"},
                {TVojMpCMDJType::Hour, true, 0xFFFFF0F5, 0xFFFF0000, u"命盤"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.Name).toStdString());
        e->VojMpCMDJType = row.Scope;
        e->CMDJMpMode = row.Life;
        const TRecordingCanvas c = Draw(5);
        const QString name = QString::fromUtf16(row.Name);
        EXPECT_EQ(FillsIn(c, row.Fill).size(), 1);
        EXPECT_TRUE(Shows(c, name));
        EXPECT_EQ(TextOp(c, name.left(1)).Fill.Color, row.Text);
    }
    // A flying door method puts the centre's door there instead.
    Op().DoorMode = 3;
    e->Door[3][5] = 4;
    EXPECT_TRUE(FillsIn(Draw(5), 0xFFFFF0F5).isEmpty());
}

TEST_F(Palace, FlyingSpiritsWithTheDutySpiritsBoxAndLabels)
{
    Op().God8Mode = 2;
    Op().ShowGod8 = 0;
    e->God8[3][1] = 0;
    e->FGeFu[3] = e->PGeFu[3] = 7;
    TRecordingCanvas c = Draw(1);
    EXPECT_EQ(FillsIn(c, CMDJColor::Yellow).size(), 1);
    EXPECT_CELL(CentreOfText(c, QStringLiteral("符")), 5, 3);
    // The duty spirit not yet arrived here, then passed (the second wins).
    Op().ShowFPGeFu = 1;
    e->FGeFu[3] = 1;
    c = Draw(1);
    EXPECT_TRUE(Shows(c, QStringLiteral("未符")));
    EXPECT_CELL(CentreOfText(c, QStringLiteral("符")), 4.25 + 0.75, 1.9 + 0.75);
    e->PGeFu[3] = 1;
    EXPECT_TRUE(Shows(Draw(1), QStringLiteral("過符")));
    // Style 1 adds the second spirit, which takes no label; the label keeps
    // clear of the heaven stem below it (rows 1.2 to 1.8).
    Op().StyleMode = 1;
    e->DGod8[3][1] = 0;
    c = Draw(1);
    EXPECT_EQ(c.Texts().count(QStringLiteral("過符")), 1);
    const QRectF label = TextOp(c, QStringLiteral("過符")).Rect;
    EXPECT_NEAR(label.center().y() / 50, 1.5, 1e-6);
    bool boxed = false;
    for (const TCanvasOp &op : FillsIn(c, CMDJColor::Yellow))
        boxed = boxed || (qFuzzyCompare(op.Rect.top(), 60.0) && qFuzzyCompare(op.Rect.bottom(), 90.0));
    EXPECT_TRUE(boxed);
    Op().StyleMode = 0;
    // The yin-period names: 虎 and 玄 in place of 勾 and 雀.
    const struct
    {
        int Show, Inning, God;
        const char16_t *Name;
    } names[] = {{0, 13, 4, u"勾"}, {1, 13, 4, u"虎"}, {1, 3, 4, u"勾"}, {2, 3, 6, u"玄"}};
    Op().ShowFPGeFu = 0;
    for (const auto &row : names) {
        SCOPED_TRACE(row.Show * 100 + row.Inning);
        Op().ShowGod8 = row.Show;
        e->Inning[3] = row.Inning;
        e->God8[3][1] = row.God;
        EXPECT_TRUE(Shows(Draw(1), QString::fromUtf16(row.Name)));
    }
}

TEST_F(Palace, OuterPalaceRotatingSpiritAndDoorByStyle)
{
    e->God8[3][0] = 2; // 陰 in the north
    e->Door[3][0] = 1; // 生
    const struct
    {
        int Style;
        QPointF God, Door;
        bool Box;
    } rows[] = {
        {0, {5, 3}, {3, 3}, true}, {1, {5, 1}, {3, 3}, true}, {2, {3, 5}, {3, 3}, true}, {3, {3, 1}, {3, 5}, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Style);
        Op().StyleMode = row.Style;
        const TRecordingCanvas c = DrawOuter(0);
        EXPECT_CELL(CentreOfText(c, QStringLiteral("陰")), row.God.x(), row.God.y());
        EXPECT_CELL(CentreOfText(c, QStringLiteral("生")), row.Door.x(), row.Door.y());
        EXPECT_EQ(FillsIn(c, CMDJColor::PaleGrey).size(), row.Box ? 1 : 0);
    }
}

TEST_F(Palace, OuterDutyDoorIsBoldOnYellowOnlyWhileItDraws)
{
    e->Door[3][0] = 7; // 開
    e->GesGon[3] = 1;  // Kan holds the duty door
    TRecordingCanvas c = DrawOuter(0);
    const TCanvasOp door = TextOp(c, QStringLiteral("開"));
    EXPECT_TRUE(door.Font.Style.testFlag(TFontStyle::Bold));
    EXPECT_GE(FillsIn(c, CMDJColor::Yellow).size(), 1);
    EXPECT_FALSE(c.Font().Style.testFlag(TFontStyle::Bold));
    // The centre's duty door stands where the centre lodges.
    e->GesGon[3] = 5;
    e->Door[3][5] = 7;
    c = DrawOuter(5);
    EXPECT_GE(FillsIn(c, CMDJColor::Yellow).size(), 1);
    // The outer flying encoding: by home palace without the centre.
    Op().DoorMode = 2;
    e->Door[3][0] = 4;
    EXPECT_TRUE(Shows(DrawOuter(0), QStringLiteral("開")));
    // A flying method through the centre leaves the outer palace alone.
    Op().DoorMode = 1;
    c = DrawOuter(0);
    EXPECT_FALSE(Shows(c, QStringLiteral("開")));
    EXPECT_TRUE(FillsIn(c, CMDJColor::PaleGrey).isEmpty());
}

TEST_F(Palace, DayChartOuterPalaceShowsTheDaySpiritsOfItsBranches)
{
    e->VojMpCMDJType = TVojMpCMDJType::Day;
    e->God12.fill(0);
    e->God12[2] = 1;  // 丑: 天曹
    e->God12[3] = 2;  // 寅: 地符
    e->God12[1] = 11; // 子: 天賊
    const struct
    {
        int Style, Dir;
        QPointF First, Second;
        const char16_t *A, *B;
    } rows[] = {{0, 1, {5, 1}, {5, 3}, u"天曹", u"地符"},
                {1, 1, {2.4, 5}, {3.6, 5}, u"天曹", u"地符"},
                {0, 0, {5, 1}, {}, u"天賊", nullptr}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Style * 10 + row.Dir);
        Op().StyleMode = row.Style;
        const TRecordingCanvas c = DrawOuter(row.Dir);
        const QList<TCanvasOp> ops = TextsIn(c, CMDJColor::DarkRed);
        ASSERT_EQ(ops.size(), row.B ? 4 : 2);
        EXPECT_EQ(ops[0].Text + ops[1].Text, QString::fromUtf16(row.A));
        EXPECT_CELL((CellOf(ops[0], R, 6, 7) + CellOf(ops[1], R, 6, 7)) / 2, row.First.x(), row.First.y());
        if (row.B) {
            EXPECT_EQ(ops[2].Text + ops[3].Text, QString::fromUtf16(row.B));
            EXPECT_CELL((CellOf(ops[2], R, 6, 7) + CellOf(ops[3], R, 6, 7)) / 2, row.Second.x(), row.Second.y());
        }
    }
}

} // namespace

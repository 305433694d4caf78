// The name-analysis blocks for a name whose records are set by hand: the
// column's rows with the extra ones, the character cell by ShowWord, the
// grids with their judgement marks and ten stars, the company blocks, and a
// picture of the blocks together.
#include "NatalFixture.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/name/VojMpShowName.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/lang/TermTable.h"
#include "support/ChartPicture.h"

#include <QCoreApplication>

namespace {

// Adds a name to the chart that NatalFixture prepares. The tests write straight into the records
// of fate and person, then call a drawing function and read back what it recorded, so no name
// analysis has to run first.
struct NameBlocks : NatalFixture
{
    void SetUp() override
    {
        // The base has to run first: it prepares fate, which the next line dereferences.
        NatalFixture::SetUp();
        op = fate->VojFateOp.get();
        // One form of the character and no element, so a column lists just characters and stroke
        // counts. Tests that need more change these settings themselves.
        op->ShowWord = 1;
        op->ShowWordFive = 0;
        // One symbol per judgement value, picked by position: 0 gives ○, 1 gives ╳, 2 gives △.
        op->GoodBadSymbol = QStringLiteral("○╳△");
    }
    // Records of the characters of Name with the strokes given.
    void SetName(const QString &Name, int SurName, const QList<int> &Strokes)
    {
        // Strokes needs at least as many entries as Name has characters. Records past the end of
        // the name are not touched; NameAll, set below, says how many count.
        for (int i = 0; i < Name.size(); ++i) {
            TVojWord &w = fate->NameWord[i];
            // Called before the other fields are set, so that the values assigned below are the
            // ones that remain.
            InitWord(w, Strokes[i]);
            // Takes one UTF-16 unit, so the names used here must not contain characters that need
            // a surrogate pair.
            w.Unicode = Name.mid(i, 1);
            w.iRadical = 0;
            // Runs through the five elements 0 to 4 and starts again with the sixth character.
            w.Five = i % 5;
        }
        fate->NameLayout.NameAll = int(Name.size());
        person->SurName = SurName;
    }
    // Borrowed from fate's VojFateOp, which keeps ownership; fetched again in SetUp for each test.
    TVojFateOp *op = nullptr;
    const QRectF rect{0, 0, 120, 400};
};

TEST_F(NameBlocks, ColumnAddsTheExtraOnesOfShortNames)
{
    const QString one = Term::MpNameMisc[17];
    struct Case
    {
        const char16_t *Name;
        int SurName;
        QStringList Texts;
    };
    // The extra one leads unless the surname has two characters, and follows when the given part
    // is a single character. So 王明 gets one at both ends and 歐陽小明 none. Without a surname 小明 still
    // gets both, while a lone 王 has no given name and gets just the leading one.
    const Case cases[] = {
        {u"王小明", 1, {one, u"王"_qs, u"4"_qs, u"小"_qs, u"3"_qs, u"明"_qs, u"8"_qs}},
        {u"王明", 1, {one, u"王"_qs, u"4"_qs, u"明"_qs, u"8"_qs, one}},
        {u"歐陽小明", 2, {u"歐"_qs, u"15"_qs, u"陽"_qs, u"17"_qs, u"小"_qs, u"3"_qs, u"明"_qs, u"8"_qs}},
        {u"小明", 0, {one, u"小"_qs, u"3"_qs, u"明"_qs, u"8"_qs, one}},
        {u"王", 1, {one, u"王"_qs, u"4"_qs}},
    };
    // A character that is not listed here would get 0 strokes, so a new case needs its characters
    // added.
    const QHash<QString, int> strokes{{u"王"_qs, 4}, {u"小"_qs, 3}, {u"明"_qs, 8}, {u"歐"_qs, 15}, {u"陽"_qs, 17}};
    for (const Case &c : cases) {
        const QString name = QString::fromUtf16(c.Name);
        QList<int> st;
        for (const QChar ch : name)
            st << strokes.value(QString(ch));
        // The records are overwritten for each case; shorter names leave old records behind them,
        // which NameAll excludes.
        SetName(name, c.SurName, st);
        TRecordingCanvas canvas;
        DrawNameColumn(*soft, canvas, rect, false);
        EXPECT_EQ(canvas.Texts(), c.Texts) << name.toStdString();
        // The surname in blue, the given name in black.
        EXPECT_EQ(TextOp(canvas, name.right(1)).Fill.Color,
                  c.SurName == int(name.size()) ? MpColor::Blue : MpColor::Black);
    }
    // Four rows at least: a three-character name fills them.
    SetName(QStringLiteral("王小明"), 1, {4, 3, 8});
    TRecordingCanvas canvas;
    DrawNameColumn(*soft, canvas, rect, false);
    // Four rows in a height of 400 are 100 each. The extra one takes the first, so 明 sits in the
    // fourth, between 300 and 400.
    const double y = TextOp(canvas, QStringLiteral("明")).Rect.center().y();
    EXPECT_GT(y, rect.height() * 3 / 4);
    EXPECT_LT(y, rect.height());
}

TEST_F(NameBlocks, ColumnWithoutSurnameStaysInsideItsRectangle)
{
    // The leading extra one and four or more characters: one row each.
    for (const QString &name : {u"大小明文"_qs, u"大小明文華"_qs}) {
        // The stroke counts are all 3, as just the positions matter here.
        SetName(name, 0, QList<int>(name.size(), 3));
        TRecordingCanvas canvas;
        DrawNameColumn(*soft, canvas, rect, false);
        ASSERT_EQ(canvas.Texts().first(), Term::MpNameMisc[17]);
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
            EXPECT_TRUE(rect.contains(op.Rect.center())) << name.toStdString() << " " << op.Text.toStdString();
        // The leading extra one adds a row to those of the characters: four characters give 400 /
        // 5 = 80, so the last centre must lie below y 320. With five characters the row is about
        // 66.7 high.
        const double rowHeight = rect.height() / (name.size() + 1);
        EXPECT_GT(TextOp(canvas, name.right(1)).Rect.center().y(), rect.bottom() - rowHeight);
    }
}

TEST_F(NameBlocks, YearBranchRelationsOfThePersonsYear)
{
    // Rows 三合, 三會, 六合, 沖, 刑, 破, 害 of the year branch, from the
    // classical tables; 辰 punishes itself, 寅 has two partners.
    struct Case
    {
        int Year;
        // Expected partners for the seven relations, in the order of the rows. Two partners are
        // written together, such as 辰龍申猴.
        QStringList Rows;
    };
    const Case cases[] = {
        {1984, {u"辰龍申猴"_qs, u"亥豬丑牛"_qs, u"丑牛"_qs, u"午馬"_qs, u"卯兔"_qs, u"酉雞"_qs, u"未羊"_qs}},
        {1986, {u"午馬戌狗"_qs, u"卯兔辰龍"_qs, u"亥豬"_qs, u"申猴"_qs, u"巳蛇申猴"_qs, u"亥豬"_qs, u"巳蛇"_qs}},
        {1988, {u"申猴子鼠"_qs, u"寅虎卯兔"_qs, u"酉雞"_qs, u"戌狗"_qs, u"辰龍"_qs, u"丑牛"_qs, u"卯兔"_qs}},
    };
    // Six columns and seven rows make cells of 50 by 50: the caption takes columns 0 and 1, the
    // partners columns 2 to 5.
    const QRectF r(0, 0, 300, 350);
    // Sorting the characters of both sides makes the comparison ignore which partner is drawn
    // first. It works on a copy, so the table keeps its text.
    const auto sorted = [](QString t) {
        std::sort(t.begin(), t.end());
        return t;
    };
    for (const Case &c : cases) {
        // A date in June is well away from the turn of the year, so the year branch is the one of
        // the calendar year in the table.
        Recast(c.Year, 6, 1, 12, 0);
        TRecordingCanvas canvas;
        DrawYearBranchRelations(*soft, canvas, r);
        for (int row = 0; row < 7; ++row) {
            // The seven captions are consecutive entries, 8 to 14, of the term list.
            EXPECT_EQ(TextIn(canvas, r, 6, 7, 0, row, 2, 1), Term::MpNameMisc[8 + row]);
            EXPECT_EQ(sorted(TextIn(canvas, r, 6, 7, 2, row, 4, 1)), sorted(c.Rows[row])) << c.Year << " row " << row;
        }
    }
    Recast(1988, 6, 1, 12, 0);
    TRecordingCanvas self;
    DrawYearBranchRelations(*soft, self, r);
    // A single partner fills the whole row: its text is centred in (2..6).
    EXPECT_NEAR(TextOp(self, u"辰龍"_qs).Rect.center().x(), 200, 1);
    // 辰龍 occurs in a single row for 1988, the one where 辰 punishes itself, so the lookup by text
    // is unambiguous.
    EXPECT_EQ(TextOp(self, u"辰龍"_qs).Fill.Color, MpColor::Purple);
}

TEST_F(NameBlocks, ThreePartsShowTheBandsAndTheirReadings)
{
    // Eight columns and twelve rows give cells of 30 by 40; a band is four rows, 160 high.
    const QRectF r(0, 0, 240, 480);
    // Numbered readings show which band a text came from. SetName does not touch the layouts, so
    // they hold for all three cases.
    for (int i = 0; i < 3; ++i) {
        fate->NameLayout.Layout[i].IWord = QStringLiteral("吉%1").arg(i);
        fate->NameLayout.Layout[i].YWord = QStringLiteral("凶%1").arg(i);
    }
    struct Case
    {
        const char16_t *Name;
        int SurName;
        QStringList Bands;
    };
    // The first band holds the surname and the third the last character; the middle one stays
    // empty when the given name has a single character. A lone character without surname appears
    // in the first and the third.
    const Case cases[] = {
        {u"王小明", 1, {u"王"_qs, u"小"_qs, u"明"_qs}},
        {u"歐陽明", 2, {u"歐陽"_qs, QString(), u"明"_qs}},
        {u"明", 0, {u"明"_qs, QString(), u"明"_qs}},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf16(c.Name);
        SetName(name, c.SurName, QList<int>(name.size(), 4));
        TRecordingCanvas canvas;
        DrawNameThreeParts(*soft, canvas, r);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(TextIn(canvas, r, 8, 12, 0, 4 * i, 4, 4), c.Bands[i]) << name.toStdString() << " " << i;
            EXPECT_EQ(TextIn(canvas, r, 8, 12, 4, 4 * i, 2, 4), QStringLiteral("吉%1").arg(i));
            EXPECT_EQ(TextIn(canvas, r, 8, 12, 6, 4 * i, 2, 4), QStringLiteral("凶%1").arg(i));
        }
        // The first character is expected in blue even in the last case, where the surname length
        // is 0.
        EXPECT_EQ(TextOp(canvas, name.left(1)).Fill.Color, MpColor::Blue);
    }
}

TEST_F(NameBlocks, NameSummaryOfTheStarPalaceCentre)
{
    SetName(QStringLiteral("王小明"), 1, {4, 3, 8});
    TNameLayout &layout = fate->NameLayout;
    // Numbers 11 to 15 tell the grids apart, and judgement 0 gives them the first symbol, ○.
    for (int i = 0; i < NameGridCount; ++i)
        layout.Layout[i].NumSrc = 11 + i, layout.Layout[i].Five = i, layout.Layout[i].GoodBad = 0;
    layout.DivinUp = 1, layout.DivinDown = 5, layout.Divin = 1;
    // The origin is off zero, so a drawing that forgot to add it would miss the expected cells.
    const QRectF r(10, 20, 480, 320); // 12 x 8 cells of 40
    TRecordingCanvas canvas;
    DrawGvNameSummary(*soft, canvas, r);
    for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
        EXPECT_TRUE(r.contains(op.Rect.center())) << op.Text.toStdString();
    EXPECT_EQ(TextIn(canvas, r, 12, 8, 0, 0, 4, 1), Term::MpNameMisc[19]);
    EXPECT_EQ(TextIn(canvas, r, 12, 8, 0, 2, 4, 1), Term::Divin64[1]);
    // TextIn joins the texts of the area: the leading extra one, then each character followed by
    // its strokes.
    EXPECT_EQ(TextIn(canvas, r, 12, 8, 4, 0, 5, 6), Term::MpNameMisc[17] + u"王4小3明8"_qs);
    // The five grids where the summary places them: heaven, person and earth
    // down the right, total under the column, outer on the left.
    const QRectF minis[] = {{9, 0, 3, 2}, {9, 2, 3, 2}, {9, 4, 3, 2}, {5, 6, 3, 2}, {0.5, 4, 3, 2}};
    // The first grid, heaven, carries no judgement mark. Index 0 therefore expects 11 with its
    // element, while index 3 expects ○, 14 and its element.
    for (int i = 0; i < NameGridCount; ++i)
        EXPECT_EQ(TextIn(canvas, r, 12, 8, minis[i].x(), minis[i].y(), minis[i].width(), minis[i].height()),
                  (i > 0 ? op->GoodBadSymbol.left(1) : QString()) + QString::number(11 + i) + Term::Five[i])
            << i;
    EXPECT_FALSE(canvas.OpsOf(TCanvasOpKind::Image).isEmpty()) << "the chart mark";
}

TEST_F(NameBlocks, CharacterCellFollowsShowWord)
{
    TVojWord w;
    InitWord(w, 16);
    w.Unicode = QStringLiteral("陳");
    // Unicode and tCT hold the same character, so a 陳 in the results may come from either field; 陈
    // can come from tCS alone.
    w.tCT = QStringLiteral("陳");
    w.tCS = QStringLiteral("陈");
    w.iRadical = 169;
    w.Five = 3;
    // SetUp turned the element off; it is needed here as the last text of the cell.
    op->ShowWordFive = 1;
    struct Case
    {
        int ShowWord;
        bool Detail;
        QStringList Texts;
    };
    const QString radical = Term::Radical[169].left(1);
    // ShowWord 0 draws both forms, 1 and 3 draw 陳 and 2 draws 陈. The detail flag adds the radical
    // between the stroke count and the element.
    const Case cases[] = {
        {0, false, {u"陳"_qs, u"陈"_qs, u"16"_qs, Term::Five[3]}},
        {1, false, {u"陳"_qs, u"16"_qs, Term::Five[3]}},
        {2, true, {u"陈"_qs, u"16"_qs, radical, Term::Five[3]}},
        {3, false, {u"陳"_qs, u"16"_qs, Term::Five[3]}},
    };
    for (const Case &c : cases) {
        op->ShowWord = TFateByte(c.ShowWord);
        TRecordingCanvas canvas;
        DrawNameChar(*soft, canvas, QRectF(0, 0, 250, 50), w, MpColor::Blue, c.Detail);
        EXPECT_EQ(canvas.Texts(), c.Texts) << c.ShowWord;
        EXPECT_EQ(TextOp(canvas, QStringLiteral("16")).Fill.Color, MpColor::Red);
    }
    // Both forms with the stroke count between them.
    op->ShowWord = 0;
    TRecordingCanvas both;
    DrawNameChar(*soft, both, QRectF(0, 0, 250, 50), w, MpColor::Blue, false);
    EXPECT_LT(TextOp(both, u"陳"_qs).Rect.center().x(), TextOp(both, u"16"_qs).Rect.center().x());
    EXPECT_LT(TextOp(both, u"16"_qs).Rect.center().x(), TextOp(both, u"陈"_qs).Rect.center().x());
    // No element: nothing in its column.
    w.Five = -1;
    // The element setting is still on, so it is the value -1 that leaves the text out. The element
    // table must not be indexed with it.
    TRecordingCanvas none;
    DrawNameChar(*soft, none, QRectF(0, 0, 250, 50), w, MpColor::Blue, false);
    EXPECT_EQ(none.Texts(), (QStringList{u"陳"_qs, u"陈"_qs, u"16"_qs}));
}

TEST_F(NameBlocks, GridCellsShowNumberElementJudgementAndTenStar)
{
    TNameLayout &r = fate->NameLayout;
    for (int i = 0; i < NameGridCount; ++i) {
        // Starts from an empty layout, so nothing the fixture computed shows up in the cells.
        r.Layout[i] = TVojLayout{};
        r.Layout[i].NumSrc = 10 + i;
        r.Layout[i].Five = i;
        // The judgements become 0, 1, 2, 0, 1 for heaven, person, earth, total and outer, which
        // covers the three symbols.
        r.Layout[i].GoodBad = i % 3;
        r.Layout[i].TenStar = i;
        r.Layout[i].FG = 11; // 甲戌
    }
    // Ten recognisable names, so the text shows which index was used: the total grid has ten star
    // 3 and must show T3.
    for (int i = 0; i < 10; ++i)
        op->TenStarShowStr[i] = QStringLiteral("T%1").arg(i);
    const QRectF cell(0, 0, 160, 90);
    TRecordingCanvas heaven;
    // The flag before the grid index asks for the ten star and pillar, the last one for the frame.
    // Heaven has judgement 0, yet no ○ is expected.
    DrawNameGridCell(*soft, heaven, cell, false, NameHeaven, true);
    EXPECT_EQ(heaven.Texts(), (QStringList{Term::NameLayout[0], u"10"_qs, Term::Five[0]}));
    EXPECT_FALSE(heaven.OpsOf(TCanvasOpKind::DrawRect).isEmpty());
    TRecordingCanvas earth;
    DrawNameGridCell(*soft, earth, cell, false, NameEarth, false);
    EXPECT_EQ(earth.Texts(), (QStringList{Term::NameLayout[2], u"△"_qs, u"12"_qs, Term::Five[2]}));
    // Judgement 2 turns both the mark and the number red; the element keeps its own colour from
    // the settings.
    EXPECT_EQ(TextOp(earth, u"△"_qs).Fill.Color, MpColor::Red);
    EXPECT_EQ(TextOp(earth, u"12"_qs).Fill.Color, MpColor::Red);
    EXPECT_EQ(TextOp(earth, Term::Five[2]).Fill.Color, TAlphaColor(op->FiveColor[2]));
    EXPECT_TRUE(TextOp(earth, u"12"_qs).Font.Style.testFlag(TFontStyle::Bold));
    EXPECT_TRUE(earth.OpsOf(TCanvasOpKind::DrawRect).isEmpty());
    TRecordingCanvas total; // judgement 0 in blue
    DrawNameGridCell(*soft, total, cell, true, NameTotal, false);
    EXPECT_EQ(total.Texts(),
              (QStringList{Term::NameLayout[3], u"○"_qs, u"13"_qs, Term::Five[3], u"T3"_qs, u"甲戌"_qs}));
    EXPECT_EQ(TextOp(total, u"○"_qs).Fill.Color, MpColor::Blue);
    TRecordingCanvas person; // no ten star for the person grid itself
    // The ten star flag is on, but for this grid only the pillar is expected after the element.
    DrawNameGridCell(*soft, person, cell, true, NamePerson, false);
    EXPECT_EQ(person.Texts(), (QStringList{Term::NameLayout[1], u"╳"_qs, u"11"_qs, Term::Five[1], u"甲戌"_qs}));
    // Without symbols, no marks; a grid without a number only its frame.
    op->GoodBadSymbol.clear();
    TRecordingCanvas plain;
    DrawNameGridCell(*soft, plain, cell, false, NameEarth, false);
    EXPECT_EQ(plain.Texts(), (QStringList{Term::NameLayout[2], u"12"_qs, Term::Five[2]}));
    // A number of 0 stands for a missing grid. Caption, ten star and pillar are dropped although
    // the flags ask for them.
    r.Layout[NameOuter].NumSrc = 0;
    TRecordingCanvas empty;
    DrawNameGridCell(*soft, empty, cell, true, NameOuter, true);
    EXPECT_TRUE(empty.Texts().isEmpty());
    EXPECT_FALSE(empty.OpsOf(TCanvasOpKind::DrawRect).isEmpty());
}

TEST_F(NameBlocks, CompanyBlocks)
{
    TCompLayout &c = fate->CompLayout;
    for (int i = 0; i < CompGridCount; ++i) {
        c.Layout[i] = TVojLayout{};
        // The numbers are 20 plus the index, and the element stays at 0 from the reset above,
        // hence Five[0] in the expected texts.
        c.Layout[i].NumSrc = 20 + i;
        c.Layout[i].GoodBad = 1;
    }
    TRecordingCanvas base;
    // The base grid shows no mark although its judgement is 1; the main grid with the same
    // judgement shows ╳.
    DrawCompGridCell(*soft, base, QRectF(0, 0, 160, 80), CompBase);
    EXPECT_EQ(base.Texts(), (QStringList{Term::CompLayout[1], u"21"_qs, Term::Five[0]}));
    TRecordingCanvas main;
    DrawCompGridCell(*soft, main, QRectF(0, 0, 160, 80), CompMain);
    EXPECT_EQ(main.Texts(), (QStringList{Term::CompLayout[0], u"╳"_qs, u"20"_qs, Term::Five[0]}));

    // An empty company name has to leave the canvas without any operation, not even a frame.
    c.CompAll = 0;
    TRecordingCanvas none;
    DrawCompColumn(*soft, none, rect);
    EXPECT_TRUE(none.Ops.isEmpty());
    c.CompAll = 3;
    // The first two characters count as the main part and are blue, so 清 at index 1 is blue and 司
    // at index 2 is black.
    c.CompMasAll = 2;
    for (int i = 0; i < 3; ++i) {
        // Strokes 1, 2 and 3 follow the position, so a count drawn beside the wrong character
        // would show.
        InitWord(fate->CompWord[i], i + 1);
        fate->CompWord[i].Unicode = QString(QChar(u"河清司"[i]));
    }
    op->ShowWordRadical = 0;
    TRecordingCanvas column;
    DrawCompColumn(*soft, column, rect);
    EXPECT_EQ(column.Texts(), (QStringList{u"河"_qs, u"1"_qs, u"清"_qs, u"2"_qs, u"司"_qs, u"3"_qs}));
    EXPECT_EQ(TextOp(column, u"清"_qs).Fill.Color, MpColor::Blue);
    EXPECT_EQ(TextOp(column, u"司"_qs).Fill.Color, MpColor::Black);
}

TEST_F(NameBlocks, FlowAgeAndHexagram)
{
    fate->Age = 41;
    TRecordingCanvas age;
    DrawNameFlowAge(*soft, age, QRectF(0, 0, 200, 60));
    // The year is read from the fixture's flow date and not written out, so the test does not
    // depend on a particular year.
    EXPECT_TRUE(age.Texts().contains(QString::number(fate->FlowDate().Year())));
    EXPECT_EQ(TextOp(age, u"41"_qs).Fill.Color, MpColor::Red);
    // With pillars in use, the same block is expected to contain the "--" text as well.
    person->UseFG = true;
    TRecordingCanvas pillars;
    DrawNameFlowAge(*soft, pillars, QRectF(0, 0, 200, 60));
    EXPECT_TRUE(pillars.Texts().contains(u"--"_qs));
    TRecordingCanvas hexagram;
    DrawNameHexagram(hexagram, QRectF(0, 0, 160, 90), QStringLiteral("卦"), 1, 5, 1);
    // Drawing order: the title, the upper trigram, the lower one, then the hexagram's name.
    EXPECT_EQ(hexagram.Texts(), (QStringList{u"卦"_qs, Term::Divin8[1], Term::Divin8[5], Term::Divin64[1]}));
    EXPECT_EQ(TextOp(hexagram, Term::Divin8[1]).Fill.Color, MpColor::Red);
    EXPECT_EQ(TextOp(hexagram, Term::Divin8[5]).Fill.Color, MpColor::Green);
}

TEST_F(NameBlocks, Picture)
{
    person->NameSrc = QStringLiteral("陳05 12");
    person->SurName = 1;
    // Clears the records before the new name goes in, so no data of an earlier name remains behind
    // it.
    fate->NameWord = {};
    SetName(QStringLiteral("陳大文"), 1, {16, 3, 4});
    // Has to follow SetName, which initialises the record again and sets iRadical to 0.
    fate->NameWord[0].tCS = QStringLiteral("陈");
    fate->NameWord[0].tCT = QStringLiteral("陳");
    fate->NameWord[0].iRadical = 169;
    TNameLayout &r = fate->NameLayout;
    const int grids[] = {17, 19, 8, 23, 5};
    for (int i = 0; i < NameGridCount; ++i) {
        r.Layout[i].NumSrc = grids[i];
        // Steps through the elements as 0, 2, 4, 1, 3, so the picture shows the five of them once
        // each.
        r.Layout[i].Five = (i * 2) % 5;
        r.Layout[i].GoodBad = i % 3;
        r.Layout[i].FG = grids[i];
        r.Layout[i].TenStar = i;
    }
    r.DivinUp = 1, r.DivinDown = 5, r.Divin = 1;
    op->ShowWord = 0;
    op->ShowWordFive = 1;
    // The three large blocks come first, so grid i is blocks[3 + i]. The grids fill two columns at
    // steps of 130 and 75; the fifth starts at y 340 and ends at 410, inside the height of 420.
    QList<QRectF> blocks = {{10, 10, 250, 60}, {10, 80, 250, 100}, {270, 10, 280, 300}};
    for (int i = 0; i < NameGridCount; ++i)
        blocks << QRectF(10 + (i % 2) * 130, 190 + (i / 2) * 75, 125, 70);
    picturecheck::TMeasuredCanvas drawn =
        RenderChartPicture(QStringLiteral("charts-name-blocks"), QSize(560, 420), {1}, [&](TCanvas &C, double) {
            DrawNameFlowAge(*soft, C, blocks[0]);
            DrawNameHexagram(C, blocks[1], Term::MpNameMisc[19], r.DivinUp, r.DivinDown, r.Divin);
            DrawNameColumn(*soft, C, blocks[2], true);
            // Mixes the variants in one picture: the ten star flag for grid 2 and frames for the
            // first three.
            for (int i = 0; i < NameGridCount; ++i)
                DrawNameGridCell(*soft, C, blocks[3 + i], i == 2, i, i < 3);
        });
    for (const QRectF &block : blocks)
        EXPECT_FALSE(picturecheck::TextIn(drawn, block).isEmpty()) << block.x() << "," << block.y();
    EXPECT_TRUE(picturecheck::TextIn(drawn, blocks[2]).contains(QStringLiteral("陳")))
        << picturecheck::TextIn(drawn, blocks[2]).toStdString();
    for (int i = 0; i < NameGridCount; ++i)
        EXPECT_TRUE(picturecheck::TextIn(drawn, blocks[3 + i]).contains(QString::number(grids[i])))
            << i << ": " << picturecheck::TextIn(drawn, blocks[3 + i]).toStdString();
    EXPECT_TRUE(picturecheck::TextsOutside(drawn, blocks).isEmpty())
        << picturecheck::Lines(picturecheck::TextsOutside(drawn, blocks));

    // The year-branch, three-part and summary blocks, and a column of a name
    // without surname.
    for (int i = 0; i < 3; ++i) {
        r.Layout[i].IWord = QStringLiteral("溫和厚重");
        r.Layout[i].YWord = QStringLiteral("剛強急躁");
    }
    const QList<QRectF> parts = {{10, 10, 240, 280}, {260, 10, 160, 400}, {430, 10, 460, 300}, {10, 300, 240, 110}};
    // The name changes halfway through; each drawing starts from the first.
    const auto words = fate->NameWord;
    // Saved together with the records, because SetName overwrites these two values as well.
    const int all = fate->NameLayout.NameAll, surName = person->SurName;
    picturecheck::TMeasuredCanvas more =
        RenderChartPicture(QStringLiteral("charts-name-relations"), QSize(900, 420), {1}, [&](TCanvas &C, double) {
            // The three values must be put back before the first drawing call, since the
            // three-part and summary blocks show the name with its surname.
            fate->NameWord = words;
            fate->NameLayout.NameAll = all;
            person->SurName = surName;
            DrawYearBranchRelations(*soft, C, parts[0]);
            DrawNameThreeParts(*soft, C, parts[1]);
            DrawGvNameSummary(*soft, C, parts[2]);
            // Four characters without a surname need five rows with the extra one, 22 high each in
            // the last rectangle of 110. Later code in this test does not read the name again.
            SetName(QStringLiteral("大小明文"), 0, {3, 3, 8, 4});
            DrawNameColumn(*soft, C, parts[3], false);
        });
    for (const QRectF &part : parts)
        EXPECT_FALSE(picturecheck::TextIn(more, part).isEmpty()) << part.x() << "," << part.y();
    EXPECT_TRUE(picturecheck::TextIn(more, parts[1]).contains(QStringLiteral("溫和厚重")))
        << picturecheck::TextIn(more, parts[1]).toStdString();
    // Checked against the parts of this second picture; the blocks of the first have other
    // positions.
    EXPECT_TRUE(picturecheck::TextsOutside(more, parts).isEmpty())
        << picturecheck::Lines(picturecheck::TextsOutside(more, parts));
}

} // namespace

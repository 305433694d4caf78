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

#include <QCoreApplication>

namespace {

struct NameBlocks : NatalFixture
{
    void SetUp() override
    {
        NatalFixture::SetUp();
        op = fate->VojFateOp.get();
        op->ShowWord = 1;
        op->ShowWordFive = 0;
        op->GoodBadSymbol = QStringLiteral("○╳△");
    }
    // Records of the characters of Name with the strokes given.
    void SetName(const QString &Name, int SurName, const QList<int> &Strokes)
    {
        for (int i = 0; i < Name.size(); ++i) {
            TVojWord &w = fate->NameWord[i];
            InitWord(w, Strokes[i]);
            w.Unicode = Name.mid(i, 1);
            w.iRadical = 0;
            w.Five = i % 5;
        }
        fate->NameLayout.NameAll = int(Name.size());
        person->SurName = SurName;
    }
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
    const Case cases[] = {
        {u"王小明", 1, {one, u"王"_qs, u"4"_qs, u"小"_qs, u"3"_qs, u"明"_qs, u"8"_qs}},
        {u"王明", 1, {one, u"王"_qs, u"4"_qs, u"明"_qs, u"8"_qs, one}},
        {u"歐陽小明", 2, {u"歐"_qs, u"15"_qs, u"陽"_qs, u"17"_qs, u"小"_qs, u"3"_qs, u"明"_qs, u"8"_qs}},
        {u"小明", 0, {one, u"小"_qs, u"3"_qs, u"明"_qs, u"8"_qs, one}},
        {u"王", 1, {one, u"王"_qs, u"4"_qs}},
    };
    const QHash<QString, int> strokes{{u"王"_qs, 4}, {u"小"_qs, 3}, {u"明"_qs, 8}, {u"歐"_qs, 15}, {u"陽"_qs, 17}};
    for (const Case &c : cases) {
        const QString name = QString::fromUtf16(c.Name);
        QList<int> st;
        for (const QChar ch : name)
            st << strokes.value(QString(ch));
        SetName(name, c.SurName, st);
        TRecordingCanvas canvas;
        DrawNameColumn(*soft, canvas, rect, false);
        EXPECT_EQ(canvas.Texts(), c.Texts) << name.toStdString();
        // The surname in blue, the given name in black.
        EXPECT_EQ(TextOp(canvas, name.right(1)).Fill.Color, c.SurName == int(name.size()) ? MpColor::Blue : MpColor::Black);
    }
    // Four rows at least: a three-character name fills them.
    SetName(QStringLiteral("王小明"), 1, {4, 3, 8});
    TRecordingCanvas canvas;
    DrawNameColumn(*soft, canvas, rect, false);
    const double y = TextOp(canvas, QStringLiteral("明")).Rect.center().y();
    EXPECT_GT(y, rect.height() * 3 / 4);
    EXPECT_LT(y, rect.height());
}

TEST_F(NameBlocks, CharacterCellFollowsShowWord)
{
    TVojWord w;
    InitWord(w, 16);
    w.Unicode = QStringLiteral("陳");
    w.tCT = QStringLiteral("陳");
    w.tCS = QStringLiteral("陈");
    w.iRadical = 169;
    w.Five = 3;
    op->ShowWordFive = 1;
    struct Case
    {
        int ShowWord;
        bool Detail;
        QStringList Texts;
    };
    const QString radical = Term::Radical[169].left(1);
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
    TRecordingCanvas none;
    DrawNameChar(*soft, none, QRectF(0, 0, 250, 50), w, MpColor::Blue, false);
    EXPECT_EQ(none.Texts(), (QStringList{u"陳"_qs, u"陈"_qs, u"16"_qs}));
}

TEST_F(NameBlocks, GridCellsShowNumberElementJudgementAndTenStar)
{
    TNameLayout &r = fate->NameLayout;
    for (int i = 0; i < NameGridCount; ++i) {
        r.Layout[i] = TVojLayout{};
        r.Layout[i].NumSrc = 10 + i;
        r.Layout[i].Five = i;
        r.Layout[i].GoodBad = i % 3;
        r.Layout[i].TenStar = i;
        r.Layout[i].FG = 11; // 甲戌
    }
    for (int i = 0; i < 10; ++i)
        op->TenStarShowStr[i] = QStringLiteral("T%1").arg(i);
    const QRectF cell(0, 0, 160, 90);
    TRecordingCanvas heaven;
    DrawNameGridCell(*soft, heaven, cell, false, NameHeaven, true);
    EXPECT_EQ(heaven.Texts(), (QStringList{Term::NameLayout[0], u"10"_qs, Term::Five[0]}));
    EXPECT_FALSE(heaven.OpsOf(TCanvasOpKind::DrawRect).isEmpty());
    TRecordingCanvas earth;
    DrawNameGridCell(*soft, earth, cell, false, NameEarth, false);
    EXPECT_EQ(earth.Texts(), (QStringList{Term::NameLayout[2], u"△"_qs, u"12"_qs, Term::Five[2]}));
    EXPECT_EQ(TextOp(earth, u"△"_qs).Fill.Color, MpColor::Red);
    EXPECT_EQ(TextOp(earth, u"12"_qs).Fill.Color, MpColor::Red);
    EXPECT_EQ(TextOp(earth, Term::Five[2]).Fill.Color, TAlphaColor(op->FiveColor[2]));
    EXPECT_TRUE(TextOp(earth, u"12"_qs).Font.Style.testFlag(TFontStyle::Bold));
    EXPECT_TRUE(earth.OpsOf(TCanvasOpKind::DrawRect).isEmpty());
    TRecordingCanvas total; // judgement 0 in blue
    DrawNameGridCell(*soft, total, cell, true, NameTotal, false);
    EXPECT_EQ(total.Texts(), (QStringList{Term::NameLayout[3], u"○"_qs, u"13"_qs, Term::Five[3], u"T3"_qs, u"甲戌"_qs}));
    EXPECT_EQ(TextOp(total, u"○"_qs).Fill.Color, MpColor::Blue);
    TRecordingCanvas person; // no ten star for the person grid itself
    DrawNameGridCell(*soft, person, cell, true, NamePerson, false);
    EXPECT_EQ(person.Texts(), (QStringList{Term::NameLayout[1], u"╳"_qs, u"11"_qs, Term::Five[1], u"甲戌"_qs}));
    // Without symbols, no marks; a grid without a number only its frame.
    op->GoodBadSymbol.clear();
    TRecordingCanvas plain;
    DrawNameGridCell(*soft, plain, cell, false, NameEarth, false);
    EXPECT_EQ(plain.Texts(), (QStringList{Term::NameLayout[2], u"12"_qs, Term::Five[2]}));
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
        c.Layout[i].NumSrc = 20 + i;
        c.Layout[i].GoodBad = 1;
    }
    TRecordingCanvas base;
    DrawCompGridCell(*soft, base, QRectF(0, 0, 160, 80), CompBase);
    EXPECT_EQ(base.Texts(), (QStringList{Term::CompLayout[1], u"21"_qs, Term::Five[0]}));
    TRecordingCanvas main;
    DrawCompGridCell(*soft, main, QRectF(0, 0, 160, 80), CompMain);
    EXPECT_EQ(main.Texts(), (QStringList{Term::CompLayout[0], u"╳"_qs, u"20"_qs, Term::Five[0]}));

    c.CompAll = 0;
    TRecordingCanvas none;
    DrawCompColumn(*soft, none, rect);
    EXPECT_TRUE(none.Ops.isEmpty());
    c.CompAll = 3;
    c.CompMasAll = 2;
    for (int i = 0; i < 3; ++i) {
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
    EXPECT_TRUE(age.Texts().contains(QString::number(fate->FlowDate().Year())));
    EXPECT_EQ(TextOp(age, u"41"_qs).Fill.Color, MpColor::Red);
    person->UseFG = true;
    TRecordingCanvas pillars;
    DrawNameFlowAge(*soft, pillars, QRectF(0, 0, 200, 60));
    EXPECT_TRUE(pillars.Texts().contains(u"--"_qs));
    TRecordingCanvas hexagram;
    DrawNameHexagram(hexagram, QRectF(0, 0, 160, 90), QStringLiteral("卦"), 1, 5, 1);
    EXPECT_EQ(hexagram.Texts(), (QStringList{u"卦"_qs, Term::Divin8[1], Term::Divin8[5], Term::Divin64[1]}));
    EXPECT_EQ(TextOp(hexagram, Term::Divin8[1]).Fill.Color, MpColor::Red);
    EXPECT_EQ(TextOp(hexagram, Term::Divin8[5]).Fill.Color, MpColor::Green);
}

TEST_F(NameBlocks, Picture)
{
    person->NameSrc = QStringLiteral("陳05 12");
    person->SurName = 1;
    fate->NameWord = {};
    SetName(QStringLiteral("陳大文"), 1, {16, 3, 4});
    fate->NameWord[0].tCS = QStringLiteral("陈");
    fate->NameWord[0].tCT = QStringLiteral("陳");
    fate->NameWord[0].iRadical = 169;
    TNameLayout &r = fate->NameLayout;
    const int grids[] = {17, 19, 8, 23, 5};
    for (int i = 0; i < NameGridCount; ++i) {
        r.Layout[i].NumSrc = grids[i];
        r.Layout[i].Five = (i * 2) % 5;
        r.Layout[i].GoodBad = i % 3;
        r.Layout[i].FG = grids[i];
        r.Layout[i].TenStar = i;
    }
    r.DivinUp = 1, r.DivinDown = 5, r.Divin = 1;
    op->ShowWord = 0;
    op->ShowWordFive = 1;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    QImage image(QSize(560, 420), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        TPainterCanvas canvas(image);
        DrawNameFlowAge(*soft, canvas, QRectF(10, 10, 250, 60));
        DrawNameHexagram(canvas, QRectF(10, 80, 250, 100), Term::MpNameMisc[19], r.DivinUp, r.DivinDown, r.Divin);
        DrawNameColumn(*soft, canvas, QRectF(270, 10, 280, 300), true);
        for (int i = 0; i < NameGridCount; ++i)
            DrawNameGridCell(*soft, canvas, QRectF(10 + (i % 2) * 130, 190 + (i / 2) * 75, 125, 70), i == 2, i,
                             i < 3);
    }
    EXPECT_TRUE(image.save(folder + QStringLiteral("/charts-name-blocks.png")));
}

} // namespace

// The name chart control: which blocks each kind draws with and without an
// analysed name or company, what taps on its two areas do to the kind and to
// OnSelClick, and a picture of each kind.
#include "NatalFixture.h"

#include "charts/name/VojMpName.h"
#include "engines/base/VojWord.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/lang/TermTable.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QTest>

namespace {

struct NameProbe : TVojMpName
{
    using TVojMpName::TVojMpName;
    TRecordingCanvas Record()
    {
        TRecordingCanvas canvas;
        DoPaintCanvas(this, canvas, QRectF(rect()));
        return canvas;
    }
};

struct MpName : NatalFixture
{
    std::unique_ptr<NameProbe> chart;

    void SetUp() override
    {
        NatalFixture::SetUp();
        chart = std::make_unique<NameProbe>(nullptr, soft.get());
        chart->resize(480, 660);
        chart->show();
        chart->ShowUpdate();
    }
    // A three-character name and a three-character company, records set by
    // hand as the analysis leaves them.
    void Analyse(bool Name, bool Company)
    {
        TNameLayout &n = fate->NameLayout;
        n.NameAll = Name ? 3 : 0;
        n.Unknown.clear(); // every stroke known, unlike the fixture's analysis without a dictionary
        person->SurName = 1;
        const int grids[NameGridCount] = {17, 19, 8, 23, 5};
        for (int i = 0; i < 3; ++i) {
            InitWord(fate->NameWord[i], 4 + i);
            fate->NameWord[i].Unicode = QString(QChar(u"陳大文"[i]));
            InitWord(fate->CompWord[i], 6 + i);
            fate->CompWord[i].Unicode = QString(QChar(u"河清司"[i]));
        }
        for (int i = 0; i < NameGridCount; ++i) {
            n.Layout[i].NumSrc = grids[i];
            n.Layout[i].FG = grids[i];
        }
        n.DivinUp = 1, n.DivinDown = 5, n.Divin = 1;
        TCompLayout &c = fate->CompLayout;
        c.CompAll = Company ? 3 : 0;
        c.Unknown.clear();
        c.CompMasAll = 2;
        for (int i = 0; i < CompGridCount; ++i)
            c.Layout[i].NumSrc = 10 + i;
    }
    // Taps the middle of area Area; answers the SelTag OnSelClick saw (-100: no event).
    int Tap(QPointF Point)
    {
        int seen = -100;
        chart->OnSelClick = [&](QObject *) { seen = chart->SelTag; };
        QTest::mouseClick(chart.get(), Qt::LeftButton, {}, Point.toPoint());
        return seen;
    }
};

TEST_F(MpName, EachKindDrawsItsBlocksOnlyForWhatWasAnalysed)
{
    const QString heaven = Term::NameLayout[0], main = Term::CompLayout[0], relations = Term::MpNameMisc[8];
    struct Case
    {
        TNameMpType Kind;
        bool Name, Company;
        bool Left, Heaven, Relations, CompMain, Characters;
    };
    const Case cases[] = {
        {TNameMpType::Name, true, false, true, true, false, false, true},
        {TNameMpType::Name, false, true, true, false, false, false, false},
        {TNameMpType::TenStar, true, false, true, true, false, false, true},
        {TNameMpType::Bir12, false, false, true, false, true, false, false},
        {TNameMpType::Bir12, true, false, true, false, true, false, true},
        {TNameMpType::Comp, true, true, true, false, true, true, false},
        {TNameMpType::Comp, true, false, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        Analyse(c.Name, c.Company);
        chart->NameMpType = c.Kind;
        const TRecordingCanvas canvas = chart->Record();
        const QString texts = canvas.Texts().join(QLatin1Char('|'));
        const QString label = QStringLiteral("kind %1 name %2 company %3").arg(int(c.Kind)).arg(c.Name).arg(c.Company);
        // The header names the person in every kind.
        EXPECT_TRUE(Shows(canvas, person->NameSrc)) << label.toStdString();
        bool ground = false;
        for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::FillRect))
            ground = ground || op.Fill.Color == 0xFFF0FFF0;
        EXPECT_EQ(ground, c.Left) << label.toStdString();
        EXPECT_EQ(canvas.Texts().contains(heaven), c.Heaven) << label.toStdString();
        EXPECT_EQ(canvas.Texts().contains(relations), c.Relations) << label.toStdString();
        EXPECT_EQ(canvas.Texts().contains(main), c.CompMain) << label.toStdString();
        EXPECT_EQ(Shows(canvas, QStringLiteral("陳")), c.Characters) << label.toStdString();
        EXPECT_EQ(Shows(canvas, QStringLiteral("河")), c.Kind == TNameMpType::Comp && c.Company) << label.toStdString();
    }
}

TEST_F(MpName, BodyTapsCycleTheKindsHeaderTapsOnlyReport)
{
    Analyse(true, true);
    chart->Record();
    const QPointF body = chart->SelRect[1].center(), header = chart->SelRect[0].center();
    ASSERT_GT(body.y(), chart->SelRect[0].bottom());
    const TNameMpType order[] = {TNameMpType::TenStar, TNameMpType::Bir12, TNameMpType::Comp, TNameMpType::Name};
    for (TNameMpType next : order) {
        EXPECT_EQ(Tap(body), 1);
        EXPECT_EQ(chart->NameMpType, next);
        EXPECT_EQ(chart->SelTag, -1);
        EXPECT_TRUE(chart->SelRectangle->isHidden());
    }
    EXPECT_EQ(Tap(header), 0);
    EXPECT_EQ(chart->NameMpType, TNameMpType::Name);
    // The margin outside both areas: no selection, no event, no change.
    EXPECT_EQ(Tap(QPointF(0, 1)), -100); // a null point would mean the middle
    EXPECT_EQ(chart->NameMpType, TNameMpType::Name);
}

TEST_F(MpName, HeaderFollowsTheHideAndFourRowSettings)
{
    Analyse(true, false);
    soft->SysOp->BirHide = 1;
    EXPECT_FALSE(Shows(chart->Record(), person->NameSrc));
    soft->SysOp->BirHide = 0;
    soft->SysOp->ShowDateGB = 0;
    const TRecordingCanvas three = chart->Record();
    soft->SysOp->ShowDateGB = 1;
    const TRecordingCanvas four = chart->Record();
    EXPECT_GT(four.OpsOf(TCanvasOpKind::Text).size(), three.OpsOf(TCanvasOpKind::Text).size());
}

TEST_F(MpName, Pictures)
{
    Analyse(true, true);
    const char *names[] = {"name", "tenstar", "bir12", "comp"};
    // Each kind shows texts of its own, all inside the chart.
    QList<QStringList> shown;
    for (int k = 0; k < TVojMpName::KindCount; ++k) {
        chart->NameMpType = TNameMpType(k);
        chart->ShowUpdate();
        testpics::Save(chart->grab(), QStringLiteral("name-chart-%1").arg(QLatin1String(names[k])));
        const QStringList texts = picturecheck::Texts(picturecheck::ExpectWhole(*chart, QLatin1String(names[k])));
        EXPECT_FALSE(shown.contains(texts)) << names[k];
        shown << texts;
    }
}

} // namespace

// Pictures of the natal chart's static blocks and of the person headers for
// the fixture person, at screen scale 1 and 2: every block shows its texts,
// none reaching past its block, and the person's name and the question head
// their headers.
#include "NatalFixture.h"

#include "charts/bazi/VojMpShowNotes.h"
#include "charts/bazi/VojMpShowPerson.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/bazi/VojMpShowTables.h"
#include "charts/bazi/VojMpShowBase.h"
#include "foundation/lang/TermTable.h"
#include "engines/divin/VojBgDivin.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "support/ChartPicture.h"

#include <QCoreApplication>
#include <functional>

namespace {

struct ChartPictures : NatalFixture
{
    // Renders Draw at scales 1 and 2 into "<Name>-x<scale>.png"; Draw gets
    // the rectangle of each block at the scale. Every block shows text and
    // no text stands outside its block.
    picturecheck::TMeasuredCanvas Render(const QString &Name, QSize Size, const QList<QRectF> &Blocks,
                                         const std::function<void(TCanvas &, const std::function<QRectF(int)> &)> &Draw)
    {
        picturecheck::TMeasuredCanvas drawn = RenderChartPicture(Name, Size, {1, 2}, [&](TCanvas &C, double s) {
            Draw(C, [&](int i) { return QRectF(Blocks[i].topLeft() * s, Blocks[i].size() * s); });
        });
        for (int i = 0; i < Blocks.size(); ++i)
            EXPECT_FALSE(picturecheck::TextIn(drawn, Blocks[i]).isEmpty())
                << Name.toStdString() << ": block " << i << " is empty";
        EXPECT_TRUE(picturecheck::TextsOutside(drawn, Blocks).isEmpty())
            << picturecheck::Lines(picturecheck::TextsOutside(drawn, Blocks));
        return drawn;
    }
};

// A block's own background, as the chart blocks paint it before the routine.
void Background(TCanvas &Canvas, const QRectF &R, TAlphaColor Color)
{
    Canvas.Fill().Color = Color;
    Canvas.FillRect(R, 0, 0, 1);
}

TEST_F(ChartPictures, NatalChartBlocks)
{
    // Two hours earlier: a 亥 hour before the spring's start, so that the
    // pillars hold branches void in the year's decade and in the day's, and
    // the void rings show.
    Recast(1984, 2, 4, 21, 30);
    fate->VojFateOp->ShowSpaceDieBg = 1;
    const QList<QRectF> blocks = {{0, 0, 640, 100},     {0, 110, 360, 440},   {370, 110, 130, 90}, {510, 110, 190, 70},
                                  {710, 110, 190, 70},  {370, 210, 530, 36},  {370, 250, 530, 36}, {370, 290, 530, 36},
                                  {370, 336, 330, 214}, {710, 336, 190, 120}, {370, 560, 330, 190}};
    picturecheck::TMeasuredCanvas drawn =
        Render(QStringLiteral("charts-bazi-natal"), QSize(910, 760), blocks, [&](TCanvas &C, const auto &R) {
            DrawPersonHeader(*soft, false, C, R(0), false);
            DrawPillars4(*soft, C, R(1));
            DrawDayWon(*soft, C, R(2));
            DrawSUS(*soft, C, R(3), 0xFFFFF0F5);
            Background(C, R(4), 0xFFF0FFFF);
            DrawWon(*soft, C, R(4));
            Background(C, R(5), 0xFFFFFFE0);
            DrawBigStartAge(*soft, C, R(5));
            Background(C, R(6), 0xFFFFF0F5);
            DrawBigStartYear(*soft, C, R(6));
            Background(C, R(7), 0xFFF0FFFF);
            DrawBirthTermDays(*soft, C, R(7));
            Background(C, R(8), 0xFFF0FFFF);
            DrawBgMisc(*soft, C, R(8));
            DrawFivePercent(*soft, C, R(9));
            Background(C, R(10), 0xFFFFF0F5);
            DrawBgHouseStars(*soft, C, R(10));
        });
    EXPECT_TRUE(picturecheck::TextIn(drawn, blocks[0]).contains(QStringLiteral("王小明")))
        << picturecheck::TextIn(drawn, blocks[0]).toStdString();
    // Every pillar's stem and branch (癸亥 乙丑 戊辰 癸亥); a purple ring round each branch void
    // in the year's decade, a green one round each void in the day's.
    const QString pillars = picturecheck::TextIn(drawn, blocks[1]);
    int yearVoids = 0, dayVoids = 0;
    for (int i = 0; i < 4; ++i) {
        const TPillar &p = person->FateDate().P4[i];
        EXPECT_TRUE(pillars.contains(Term::Stem[p.TG()]) && pillars.contains(Term::Bran[p.DG()]))
            << (Term::Stem[p.TG()] + Term::Bran[p.DG()]).toStdString() << " in " << pillars.toStdString();
        yearVoids += fate->IsYearSpaceDie(p.DG());
        dayVoids += fate->IsDaySpaceDie(p.DG());
    }
    EXPECT_GT(yearVoids, 0);
    EXPECT_GT(dayVoids, 0);
    int purple = 0, green = 0;
    for (const TCanvasOp &op : drawn.OpsOf(TCanvasOpKind::DrawRect))
        if (blocks[1].contains(op.Rect)) {
            purple += op.Stroke.Color == MpColor::Purple;
            green += op.Stroke.Color == MpColor::Green;
        }
    EXPECT_EQ(purple, yearVoids);
    EXPECT_EQ(green, dayVoids);
}

TEST_F(ChartPictures, PersonHeadersAndStarPalaceNotes)
{
    TMyBgDivin &cast = soft->VojBgDivin->MyBgDivin();
    cast.BgDivinDate().AccDate(1, 2026, 12, 17, 9, 45, 0, 0);
    cast.BgDivinDate().SetUseDateType(TUseDateType::Zone);
    cast.ItemText = QStringLiteral("問事業");
    const QList<QRectF> blocks = {{0, 0, 500, 90},    {0, 100, 550, 90},    {0, 200, 680, 120},
                                  {700, 0, 210, 300}, {700, 310, 210, 220}, {0, 330, 640, 100},
                                  {0, 440, 450, 90},  {0, 540, 640, 60},    {0, 610, 640, 125}};
    picturecheck::TMeasuredCanvas drawn =
        Render(QStringLiteral("charts-bazi-person"), QSize(910, 740), blocks, [&](TCanvas &C, const auto &R) {
            DrawGvDateHeader(*soft, true, false, C, R(0), person->FateDate(), true, -1, false);
            DrawGvDateHeader(*soft, false, false, C, R(1), soft->MyData().FateDate(), false, 42, true);
            DrawBgDivinHeader(*soft, C, R(2));
            DrawGvBgMisc(*soft, C, R(3));
            DrawBgPalaces(*soft, C, R(4));
            person->UseFG = true;
            person->MyP4 = person->FateDate().P4;
            DrawPersonHeader(*soft, false, C, R(5), false);
            DrawGvFGInputHeader(*soft, true, false, C, R(6));
            person->UseFG = false;
            DrawPersonHeader(*soft, true, C, R(7), false);
            DrawPersonHeader(*soft, false, C, R(8), true);
        });
    EXPECT_TRUE(picturecheck::TextIn(drawn, blocks[2]).contains(QStringLiteral("問事業")))
        << picturecheck::TextIn(drawn, blocks[2]).toStdString();
    for (const int header : {5, 8})
        EXPECT_TRUE(picturecheck::TextIn(drawn, blocks[header]).contains(QStringLiteral("王小明")))
            << header << ": " << picturecheck::TextIn(drawn, blocks[header]).toStdString();
    // The header with the birth data hidden names nobody.
    EXPECT_FALSE(picturecheck::TextIn(drawn, blocks[7]).contains(QStringLiteral("王小明")));
}

} // namespace

// Pictures of the six-line, plum-blossom and Xuan Gua charts: the charts as
// the screen shows them, and the side blocks in their second views drawn
// through the painter canvas at scales 1 and 2. Each shows its question and
// every text inside its block.
#include "DivinFixture.h"

#include "charts/divin/VojMpBgDivin.h"
#include "charts/divin/VojMpDivin.h"
#include "charts/divin/VojMpPlum.h"
#include "charts/divin/VojMpShowDivinSide.h"
#include "charts/divin/VojMpShowDivinBase.h"
#include "charts/divin/VojMpShowPlum.h"
#include "engines/divin/VojBgDivin.h"
#include "support/ChartPicture.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

namespace {

struct DivinPictures : DivinFixture
{
    // Saves the chart at W x H; returns what it draws.
    static QList<picturecheck::TDrawnText> Save(TVojCustomPaint &Chart, int W, int H, const QString &Name)
    {
        Chart.resize(W, H);
        Chart.show();
        Chart.ShowUpdate();
        testpics::Save(Chart.grab(), Name);
        return picturecheck::ExpectWhole(Chart, Name);
    }
};

// A block's own background, as the chart blocks paint it before their routine.
void FillBackground(TCanvas &Canvas, const QRectF &R, TAlphaColor Color)
{
    Canvas.Fill().Color = Color;
    Canvas.FillRect(R, 0, 0, 1);
}


TEST_F(DivinPictures, SixLineCast)
{
    TVojMpDivin chart(nullptr, soft.get(), divin);
    EXPECT_TRUE(picturecheck::Shows(Save(chart, 850, 1000, QStringLiteral("charts-divin-sixline")),
                                    QStringLiteral("問新工作")));
    // Every changed line and hidden spirit, the figures drawn, elements coloured.
    divin->VojDivinOp().ShowBitMode = 1;
    divin->VojDivinOp().ShowFiveColor = 1;
    divin->VojDivinOp().ShowTG = 2;
    chart.VojMpDivinMain1->SetChgDivinShowType(1);
    chart.VojMpDivinMain1->SetFstDivinShowType(1);
    chart.VojMpDivinMain1->SetAsmDivinShowType(3);
    chart.SetShowBg(true);
    EXPECT_TRUE(picturecheck::Shows(Save(chart, 850, 1000, QStringLiteral("charts-divin-sixline-all")),
                                    QStringLiteral("問新工作")));
}

TEST_F(DivinPictures, SideBlocksSecondViews)
{
    const QString name = QStringLiteral("charts-divin-side");
    picturecheck::TMeasuredCanvas drawn = RenderChartPicture(name, QSize(900, 330), {1, 2}, [&](TCanvas &C, double s) {
        const auto R = [s](double x, double y, double w, double h) { return QRectF(x * s, y * s, w * s, h * s); };
        FillBackground(C, R(0, 0, 300, 320), DivinColor::LavenderBlush);
        DrawPlumTrigrams(*soft, C, R(0, 0, 300, 320), *plum);
        FillBackground(C, R(310, 0, 290, 320), DivinColor::Honeydew);
        DrawSeasonFiveTable(*soft, C, R(310, 0, 290, 320));
        FillBackground(C, R(610, 0, 290, 320), DivinColor::Azure);
        DrawDivinGods(*soft, C, R(610, 0, 290, 320), *plum);
    });
    const QList<QRectF> blocks = {{0, 0, 300, 320}, {310, 0, 290, 320}, {610, 0, 290, 320}};
    for (const QRectF &block : blocks)
        EXPECT_FALSE(picturecheck::TextIn(drawn, block).isEmpty());
    EXPECT_TRUE(picturecheck::TextsOutside(drawn, blocks).isEmpty()) << picturecheck::Lines(picturecheck::TextsOutside(drawn, blocks));
}

TEST_F(DivinPictures, PlumBlossomCast)
{
    TVojMpPlum chart(nullptr, soft.get());
    const QList<picturecheck::TDrawnText> cast = Save(chart, 900, 1000, QStringLiteral("charts-divin-plum"));
    TVojMpDivin lines(nullptr, soft.get(), plum);
    Save(lines, 850, 1000, QStringLiteral("charts-divin-plum-lines"));
    plum->MyPlum().UseFG = true;
    const QList<picturecheck::TDrawnText> pillars = Save(chart, 900, 1000, QStringLiteral("charts-divin-plum-pillars"));
    EXPECT_NE(picturecheck::Texts(cast), picturecheck::Texts(pillars)) << "the pillars change what the chart shows";
}

TEST_F(DivinPictures, XuanGuaCast)
{
    TMyBgDivin &cast = soft->VojBgDivin->MyBgDivin();
    cast.BgDivinDate().AccDate(1, 2026, 12, 17, 9, 45, 0, 0);
    cast.ItemText = QStringLiteral("問合夥");
    soft->SysOp->LastTGStarShowType = 1;
    TVojMpBgDivin chart(nullptr, soft.get());
    EXPECT_TRUE(picturecheck::Shows(Save(chart, 700, 1400, QStringLiteral("charts-divin-xuangua")),
                                    QStringLiteral("問合夥")));
    TVojMpBgDivinV portrait(nullptr, soft.get());
    EXPECT_TRUE(picturecheck::Shows(Save(portrait, 1000, 1800, QStringLiteral("charts-divin-xuangua-portrait")),
                                    QStringLiteral("問合夥")));
}

} // namespace

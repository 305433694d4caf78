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
#include "calendar/stems/VojFateFunc.h"
#include "engines/divin/VojBgDivin.h"
#include "support/ChartPicture.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

struct DivinPictures : DivinFixture
{
    // What the six-line table of Chart draws, with every changed line and
    // hidden spirit, the element colours, the clash view under the branches,
    // the body mark and the line figures switched on.
    void ExpectEverySwitchShows(TVojMpDivin &Chart)
    {
        picturecheck::TMeasuredCanvas c;
        picturecheck::Record(*Chart.VojMpDivinMain1, c);
        const QRectF r(Chart.VojMpDivinMain1->rect());
        const auto in = [&](double X, double Y) { return TextIn(c, r, 13, 14, X, Y, 1, 1); };
        const auto colour = [&](double X, double Y) { return ColorIn(c, r, 13, 14, X, Y); };
        const auto element = [&](int Branch) { return TAlphaColor(fate->VojFateOp->FiveColor[GetBranchFive(Branch)]); };
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const int row = 2 * i + 2;
            const int line = divin->DivinPP[1][i].DG(), changed = divin->DivinPP[2][i].DG();
            const int hidden = divin->DivinPP[5][i].DG();
            // Still lines and lines without a spirit show faded.
            EXPECT_EQ(in(7, row), Bran(changed));
            EXPECT_EQ(colour(7, row), divin->Bit[0][i] >= 2 ? element(changed) : Faded(element(changed)));
            EXPECT_EQ(in(10, row), Bran(hidden));
            EXPECT_EQ(colour(10, row), divin->FstPos[i] > 0 ? element(hidden) : Faded(element(hidden)));
            EXPECT_EQ(colour(5, row), element(line));
            EXPECT_EQ(in(6, row), line == divin->Body ? QStringLiteral("身") : QString());
            QString hits;
            for (int j = 0; j < 6; ++j) {
                const int other = divin->DivinPP[1][j].DG();
                if (j != i && IsBranchClash(line, other))
                    hits += QStringLiteral("沖");
                else if (j != i && IsBranchPunish(line, other, true))
                    hits += QStringLiteral("刑");
            }
            EXPECT_EQ(in(5, row + 1), hits);
            if (!hits.isEmpty()) {
                EXPECT_EQ(colour(5, row + 1), MpColor::Red);
            }
        }
        EXPECT_TRUE(TextIn(c, r, 13, 14, 6, 2, 1, 12).contains(QStringLiteral("身"))) << "no line carries the body";
        // Figures, not pictures: the chart mark is the one image, and each
        // line is drawn in blue strokes (two for a broken or crossed line,
        // one for a whole line, a ring for a moving yang line).
        EXPECT_EQ(c.OpsOf(TCanvasOpKind::Image).size(), 1);
        int strokes = 0, rings = 0;
        for (int i = 0; i < 6; ++i) {
            const int kind = divin->Bit[0][i];
            strokes += kind == 1 ? 1 : kind == 0 || kind == 2 ? 2 : 0;
            rings += kind == 3;
        }
        EXPECT_EQ(rings, 1) << "the cast has one moving yang line";
        const auto blue = [&](TCanvasOpKind Kind) {
            return std::count_if(c.Ops.cbegin(), c.Ops.cend(), [&](const TCanvasOp &Op) {
                return Op.Kind == Kind && Op.Stroke.Color == MpColor::Blue;
            });
        };
        EXPECT_EQ(blue(TCanvasOpKind::Line), strokes);
        EXPECT_EQ(blue(TCanvasOpKind::DrawPath), rings);
    }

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
    const QList<picturecheck::TDrawnText> all = Save(chart, 850, 1000, QStringLiteral("charts-divin-sixline-all"));
    EXPECT_TRUE(picturecheck::Shows(all, QStringLiteral("問新工作")));
    ExpectEverySwitchShows(chart);
    // The querent's birth pillars (甲子 丙寅 戊辰 甲子) in the block ShowBg shows.
    ASSERT_TRUE(chart.VojMpBgFGs1->isVisibleTo(&chart));
    picturecheck::TMeasuredCanvas birth;
    picturecheck::Record(*chart.VojMpBgFGs1, birth);
    for (const QString &pillar : {QStringLiteral("丙寅"), QStringLiteral("戊辰")})
        EXPECT_TRUE(Shows(birth, pillar)) << pillar.toStdString() << ": " << birth.Texts().join(u' ').toStdString();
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
    EXPECT_TRUE(picturecheck::TextsOutside(drawn, blocks).isEmpty())
        << picturecheck::Lines(picturecheck::TextsOutside(drawn, blocks));
}

// The numbers 5, 8 and 3 asked in the hour of 巳 (the sixth): the upper
// trigram from 5 (巽), the lower from 8 + 3 (離), the moving line from
// 5 + 8 + 3 + 6, the fourth: 風火家人, its inner lines 火水未濟, changed to
// 天火同人. The moving line is in the upper trigram, so the lower (離, fire)
// is the body and the upper (巽, wood) its use.
TEST_F(DivinPictures, PlumBlossomCast)
{
    TVojMpPlum chart(nullptr, soft.get());
    const QList<picturecheck::TDrawnText> cast = Save(chart, 900, 1000, QStringLiteral("charts-divin-plum"));
    picturecheck::TMeasuredCanvas drawn;
    picturecheck::Record(chart, drawn);
    const QRectF r(chart.rect());
    // Right to left: the cast, its inner lines, the changed hexagram; each
    // its caption, the upper and lower trigram with their elements, its name.
    EXPECT_EQ(TextIn(drawn, r, 18, 20, 12, 4.5, 6, 9.5), QStringLiteral("本卦巽木離火風火家人"));
    EXPECT_EQ(TextIn(drawn, r, 18, 20, 6, 4.5, 6, 9.5), QStringLiteral("互卦離火坎水火水未濟"));
    EXPECT_EQ(TextIn(drawn, r, 18, 20, 0, 4.5, 6, 9.5), QStringLiteral("變卦乾金離火天火同人"));
    // The readings of the three, one a row.
    const QStringList readings = {TextIn(drawn, r, 18, 20, 0, 14, 12, 2), TextIn(drawn, r, 18, 20, 0, 16, 12, 2),
                                  TextIn(drawn, r, 18, 20, 0, 18, 12, 2)};
    EXPECT_TRUE(readings[0].startsWith(QStringLiteral("本卦: "))) << readings[0].toStdString();
    EXPECT_TRUE(readings[1].startsWith(QStringLiteral("互卦: "))) << readings[1].toStdString();
    EXPECT_TRUE(readings[2].startsWith(QStringLiteral("變卦: "))) << readings[2].toStdString();
    EXPECT_EQ(QSet<QString>(readings.cbegin(), readings.cend()).size(), 3);
    for (const QString &reading : readings)
        EXPECT_GT(reading.size(), 8) << reading.toStdString();
    // Body, use, the two inner trigrams and the changed one, right to left.
    const QString columns[5][3] = {
        {"體", "離", "火"}, {"用", "巽", "木"}, {"互", "離", "火"}, {"互", "坎", "水"}, {"變", "乾", "金"}};
    for (int c = 0; c < 5; ++c) {
        const QString column = TextIn(drawn, r, 18, 20, 12 + 6.0 / 5 * (4 - c), 14, 6.0 / 5, 6);
        for (const QString &part : columns[c])
            EXPECT_TRUE(column.contains(part)) << c << ": " << column.toStdString();
    }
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
    EXPECT_TRUE(
        picturecheck::Shows(Save(chart, 700, 1400, QStringLiteral("charts-divin-xuangua")), QStringLiteral("問合夥")));
    TVojMpBgDivinV portrait(nullptr, soft.get());
    EXPECT_TRUE(picturecheck::Shows(Save(portrait, 1000, 1800, QStringLiteral("charts-divin-xuangua-portrait")),
                                    QStringLiteral("問合夥")));
}

} // namespace

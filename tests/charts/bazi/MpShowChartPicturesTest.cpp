// Pictures of the natal chart's static blocks and of the person headers for
// the fixture person, at screen scale 1 and 2, for a person to read.
#include "NatalFixture.h"

#include "charts/bazi/VojMpShowNotes.h"
#include "charts/bazi/VojMpShowPerson.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/bazi/VojMpShowTables.h"
#include "engines/divin/VojBgDivin.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "support/ChartPicture.h"

#include <QCoreApplication>
#include <functional>

namespace {

struct ChartPictures : NatalFixture
{
    // Renders Draw at scales 1 and 2 into "<Name>-x<scale>.png".
    void Render(const QString &Name, QSize Size, const std::function<void(TCanvas &, double)> &Draw)
    {
        RenderChartPicture(QCoreApplication::applicationDirPath() + QStringLiteral("/pictures"), Name, Size, {1, 2},
                           Draw);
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
    fate->VojFateOp->ShowSpaceDieBg = 1;
    Render(QStringLiteral("charts-bazi-natal"), QSize(910, 760), [&](TCanvas &C, double s) {
        const auto R = [s](double x, double y, double w, double h) { return QRectF(x * s, y * s, w * s, h * s); };
        DrawPersonHeader(*soft, false, C, R(0, 0, 640, 100), false);
        DrawPillars4(*soft, C, R(0, 110, 360, 440));
        DrawDayWon(*soft, C, R(370, 110, 130, 90));
        DrawSUS(*soft, C, R(510, 110, 190, 70), 0xFFFFF0F5);
        Background(C, R(710, 110, 190, 70), 0xFFF0FFFF);
        DrawWon(*soft, C, R(710, 110, 190, 70));
        Background(C, R(370, 210, 530, 36), 0xFFFFFFE0);
        DrawBigStartAge(*soft, C, R(370, 210, 530, 36));
        Background(C, R(370, 250, 530, 36), 0xFFFFF0F5);
        DrawBigStartYear(*soft, C, R(370, 250, 530, 36));
        Background(C, R(370, 290, 530, 36), 0xFFF0FFFF);
        DrawBirthTermDays(*soft, C, R(370, 290, 530, 36));
        Background(C, R(370, 336, 330, 214), 0xFFF0FFFF);
        DrawBgMisc(*soft, C, R(370, 336, 330, 214));
        DrawFivePercent(*soft, C, R(710, 336, 190, 120));
        Background(C, R(370, 560, 330, 190), 0xFFFFF0F5);
        DrawBgHouseStars(*soft, C, R(370, 560, 330, 190));
    });
}

TEST_F(ChartPictures, PersonHeadersAndStarPalaceNotes)
{
    TMyBgDivin &cast = soft->VojBgDivin->MyBgDivin();
    cast.BgDivinDate().AccDate(1, 2026, 12, 17, 9, 45, 0, 0);
    cast.BgDivinDate().SetUseDateType(TUseDateType::Zone);
    cast.ItemText = QStringLiteral("問事業");
    Render(QStringLiteral("charts-bazi-person"), QSize(910, 740), [&](TCanvas &C, double s) {
        const auto R = [s](double x, double y, double w, double h) { return QRectF(x * s, y * s, w * s, h * s); };
        DrawGvDateHeader(*soft, true, false, C, R(0, 0, 500, 90), person->FateDate(), true, -1, false);
        DrawGvDateHeader(*soft, false, false, C, R(0, 100, 550, 90), soft->MyData().FateDate(), false, 42, true);
        DrawBgDivinHeader(*soft, C, R(0, 200, 680, 120));
        DrawGvBgMisc(*soft, C, R(700, 0, 210, 300));
        DrawBgPalaces(*soft, C, R(700, 310, 210, 220));
        person->UseFG = true;
        person->MyP4 = person->FateDate().P4;
        DrawPersonHeader(*soft, false, C, R(0, 330, 640, 100), false);
        DrawGvFGInputHeader(*soft, true, false, C, R(0, 440, 450, 90));
        person->UseFG = false;
        DrawPersonHeader(*soft, true, C, R(0, 540, 640, 60), false);
        DrawPersonHeader(*soft, false, C, R(0, 610, 640, 125), true);
    });
}

} // namespace

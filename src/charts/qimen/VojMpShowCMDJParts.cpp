/*
 * Paints two pieces of a palace cell, the spirit name and the door box, on a text grid the caller
 * supplies, with positions given in grid cells. CMDJSpiritName only chooses a text. DrawCMDJSpirit
 * takes the finished name and flags in a TCMDJSpirit and picks the full-size or the labelled form.
 * The door box takes its rectangle from CMDJDoorCell. No state is kept here between calls, but the
 * canvas keeps the fill and stroke that were set last.
 */
#include "charts/qimen/VojMpShowCMDJParts.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/qimen/VojMpShowCMDJBase.h"
#include "core/soft/VojSoft.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>

QString CMDJSpiritName(const QStringList &Plain, const QStringList &Alt, int ShowGod8, bool YinPeriod, int God)
{
    const bool alt = ShowGod8 == 1 ? YinPeriod : ShowGod8 != 0;
    return TermAt(alt ? Alt : Plain, God);
}

namespace {

void DrawSpiritName(const TTextGrid &Grid, TCanvas &Canvas, const TCMDJSpirit &Spirit, double X, double Y, double W,
                    double Size)
{
    if (Spirit.Duty)
        Grid.DrawBlockText(Canvas, X, Y, W, W, Spirit.Name, Size, CMDJColor::Yellow, Spirit.Color, 0.06);
    else
        DrawGridText(Grid, Canvas, Spirit.Color, Spirit.Name, X, Y, W, W, Size);
}

} // namespace

void DrawCMDJSpirit(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas, const TCMDJSpirit &Spirit,
                    QPointF Pos, double Size, double LabelHeight)
{
    const TVojCMDJ &e = *Soft.VojCMDJ;
    if (LabelHeight <= 0 || e.VojCMDJOp().ShowFPGeFu != 1 || !(Spirit.NotYet || Spirit.Passed)) {
        DrawSpiritName(Grid, Canvas, Spirit, Pos.x(), Pos.y(), 2, Size);
        return;
    }
    // The 1.5-cell name is centred over the two columns (0.25 + 1.5 + 0.25) and ends at row 1.4.
    // The label starts at 1.2, so it is drawn second, over the overlap.
    DrawSpiritName(Grid, Canvas, Spirit, Pos.x() + 0.25, Pos.y() - 0.1, 1.5, Size);
    const TAlphaColor color = CMDJSymbolColor(Soft, e.VojCMDJOp().God8Color, {1, 1});
    // Passed wins if both flags are set.
    const QString label = TermAt(Term::MpCMDJMisc, Spirit.Passed ? 21 : 20);
    Grid.DrawBlockText(Canvas, Pos.x(), Pos.y() + 1.2, 2, LabelHeight, label, Size, CMDJColor::Yellow, color, 0.06);
}

QRectF CMDJDoorCell(const TTextGrid &Grid, QPointF Pos)
{
    const QRectF r = Grid.ToRect(Pos.x(), Pos.y(), 2, 2);
    // A block of 100 x 80 grows by 3 and 2.4 on each side, to 106 x 84.8.
    const double dx = r.width() * 0.03, dy = r.height() * 0.03;
    return r.adjusted(-dx, -dy, dx, dy);
}

void DrawCMDJDoorBox(const TTextGrid &Grid, TCanvas &Canvas, QPointF Pos, bool Duty)
{
    const QRectF r = CMDJDoorCell(Grid, Pos);
    const double radius = 0.15 * std::min(r.width(), r.height());
    Canvas.Fill().Color = Duty ? CMDJColor::Yellow : CMDJColor::PaleGrey;
    // Filled before the outline is drawn, otherwise the fill would cover the inner half of the
    // stroke.
    Canvas.FillRect(r, radius, radius, 1);
    Canvas.Stroke().Color = CMDJColor::BoxOutline;
    Canvas.Stroke().Thickness = 2 * ScreenScale();
    Canvas.DrawRect(r, radius, radius, 1);
}

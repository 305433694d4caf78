/*
 * Feeds the current gold-formula cast to the shared board frame and paints the whole chart. The
 * small overrides read their answers from the cast and its options, and the inherited grid and
 * header methods call them back while painting. DoPaintCanvas first sets the tap area, then draws
 * header, side column, board and spirits on one grid.
 */
#include "charts/sixz/VojMpGold.h"

#include "charts/sixz/VojMpShowGold.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojTextGrid.h"

TVojMpGold::TVojMpGold(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpRenBoard(AOwner, VojSoft2)
{
    TapRebuilds = true;
}

bool TVojMpGold::ShowItemText() const
{
    return VojSoft_->VojGold->VojGoldOp().ShowItemText != 0;
}

const QString &TVojMpGold::ItemText() const
{
    return VojSoft_->VojGold->MyGold().ItemText;
}

bool TVojMpGold::UserValues() const
{
    return VojSoft_->VojGold->MyGold().UserGold;
}

const TVojDate &TVojMpGold::CastDate() const
{
    return VojSoft_->VojGold->MyGold().GoldDate();
}

void TVojMpGold::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpRenBoard::DoPaintCanvas(Sender, Canvas, ARect);
    const bool portrait = ARect.height() > ARect.width();
    // The body has 17.5 rows either way: 22 - 4.5 untitled, 23 - 5.5 with a title line.
    const double hh = HeaderRows(), body = GridRows() - hh;
    // Taken from the tap grid, because taps arrive in control coordinates and not in those of
    // ARect.
    SelRect = {TapGrid().ToRect(0, 0, 18, 4.5)};

    const TTextGrid grid = PaintGrid(ARect);
    DrawBoardHeader(Canvas, grid);
    DrawGoldInfo(*VojSoft_, SysOp().BirHide != 0, Canvas, grid.ToRect(14, hh, 4, body));
    if (portrait) {
        DrawGoldBoard(*VojSoft_, Canvas, grid.ToRect(0, hh, 14, body / 2));
        DrawGoldSpirits(*VojSoft_, Canvas, grid.ToRect(0, hh + body / 2, 14, body / 2), true);
    } else {
        DrawGoldBoard(*VojSoft_, Canvas, grid.ToRect(0, hh, 6, body));
        DrawGoldSpirits(*VojSoft_, Canvas, grid.ToRect(6, hh, 8, body), false);
    }
    grid.DrawBorder(Canvas, 3, 0);
}

/*
 * Connects the six-ren engine to the shared cast frame: the overrides answer the frame's questions
 * from the engine's options and cast, and painting places the three blocks under the header. The
 * engine is read afresh on each call, so only the chosen question kind is kept here.
 */
#include "charts/sixz/VojMpSixz.h"

#include "charts/sixz/VojMpShowSixz.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

void TVojMpSixz::SetSixzSSItem(int Value)
{
    if (Value == FSixzSSItem)
        return;
    FSixzSSItem = Value >= 0 && Value < Term::SixzSSItem.size() ? Value : 0;
}

bool TVojMpSixz::ShowItemText() const
{
    return VojSoft_->VojSixz->VojSixzOp().ShowItemText != 0;
}

const QString &TVojMpSixz::ItemText() const
{
    return VojSoft_->VojSixz->MySixz().ItemText;
}

bool TVojMpSixz::UserValues() const
{
    return VojSoft_->VojSixz->MySixz().UserSixz;
}

const TVojDate &TVojMpSixz::CastDate() const
{
    return VojSoft_->VojSixz->MySixz().SixzDate();
}

void TVojMpSixz::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpRenBoard::DoPaintCanvas(Sender, Canvas, ARect);
    const int n = GridRows();
    const double hh = HeaderRows();
    const TTextGrid tap = TapGrid();
    // The order gives the tap numbers: header first, spirits column second.
    SelRect = {tap.ToRect(0, 0, 18, 4.5), tap.ToRect(0, hh, 3, n - hh)};

    const TTextGrid grid = PaintGrid(ARect);
    DrawBoardHeader(Canvas, grid);
    // Of the 18 columns the spirits take 0 to 3, the board 3.5 to 15 and the side panel 15.5 to
    // 18.
    DrawSixzBoard(*VojSoft_, Canvas, grid.ToRect(3.5, hh + 0.5, 11.5, n - hh - 1));
    DrawSixzSpirits(*VojSoft_, Canvas, grid.ToRect(0, hh, 3, n - hh), FSixzSSItem);
    DrawSixzInfo(*VojSoft_, SysOp().BirHide != 0, Canvas, grid.ToRect(15.5, hh, 2.5, n - hh));
    grid.DrawBorder(Canvas, 3, 0);
}

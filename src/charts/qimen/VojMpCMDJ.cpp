#include "charts/qimen/VojMpCMDJ.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowHeader.h"
#include "charts/bazi/VojMpShowPerson.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/qimen/VojMpShowCMDJBoard.h"
#include "charts/qimen/VojMpShowCMDJInfo.h"
#include "charts/timeline/VojMpShowFlow.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/cmdj/VojCMDJ.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>

namespace {

constexpr double GridColumns = 18;

QRectF Shrunk(const QRectF &R, double D)
{
    return R.adjusted(D, D, -D, -D);
}

} // namespace

TVojMpCMDJ::TVojMpCMDJ(QWidget *AOwner, TVojSoft *VojSoft2) : TVojTouchPaint(AOwner), VojSoft_(VojSoft2) {}

TVojMpCMDJ::~TVojMpCMDJ()
{
    VojSoft_ = nullptr;
}

void TVojMpCMDJ::SetShowBg(bool Value)
{
    if (FShowBg == Value)
        return;
    FShowBg = Value;
    ShowUpdate();
}

bool TVojMpCMDJ::Titled() const
{
    const TVojCMDJ &e = *VojSoft_->VojCMDJ;
    return e.VojCMDJOp().ShowItemText != 0 && !e.MyCMDJ().ItemText.isEmpty();
}

int TVojMpCMDJ::GridRows() const
{
    return Titled() ? 23 : 22;
}

double TVojMpCMDJ::HeaderRows() const
{
    return Titled() ? 5.5 : 4.5;
}

double TVojMpCMDJ::SideColumn() const
{
    return FShowBg ? 14 : 15.5;
}

double TVojMpCMDJ::SideWidth() const
{
    return FShowBg ? 4 : 2.5;
}

void TVojMpCMDJ::PlaceTapAreas()
{
    const int rows = GridRows();
    const double hh = HeaderRows(), side = SideColumn();
    const TTextGrid grid(QRectF(rect()), int(GridColumns), rows, 0.5, false);
    const QRectF board = grid.ToRect(0, hh, side, rows - hh);
    const double ring = std::min(board.width() / 14, board.height() / 14);
    const QRectF palaces = CMDJShowsRing(*VojSoft_->VojCMDJ) ? Shrunk(board, ring) : board;
    SelRect[SelHeader] = grid.ToRect(0, 0, GridColumns, 4.5);
    SelRect[SelBoard] = board;
    SelRect[SelSide] = grid.ToRect(side, hh, SideWidth(), FShowBg ? rows - hh - 6 : rows - hh);
    const TTextGrid nine(palaces, 3, 3);
    const int posMode = VojSoft_->VojCMDJ->VojCMDJOp().PosMode;
    for (int p = 0; p < 9; ++p) {
        const QPoint c = CMDJPalaceCell(p, posMode);
        SelRect[size_t(p)] = nine.ToRect(c.x(), c.y(), 1, 1);
    }
}

void TVojMpCMDJ::DrawHeader(TCanvas &Canvas, const TTextGrid &Grid)
{
    const TVojSoft &soft = *VojSoft_;
    const TVojCMDJ &e = *soft.VojCMDJ;
    const QRectF header = Grid.ToRect(0, 0, 14, 4.5);
    if (e.MyCMDJ().UseFG) {
        DrawGridText(Grid, Canvas, MpColor::Purple, TermAt(Term::MpCMDJMisc, 11), 4, 0, 10, 4.5, 0.9);
        DrawMarkImage(soft, Canvas, Grid, 0, 0, 4, 4.5);
        Canvas.Stroke().Color = MpColor::LineGrey;
        Canvas.DrawRect(header, 0, 0, 1);
    } else if (e.CMDJMpMode) {
        DrawPersonHeader(soft, soft.SysOp->BirHide != 0, Canvas, header, true);
    } else {
        DrawDateHeader(soft, false, Canvas, header, e.MyCMDJ().CMDJDate(), true, false);
    }
}

void TVojMpCMDJ::DrawPerson(TCanvas &Canvas, const TTextGrid &Grid)
{
    const TVojSoft &soft = *VojSoft_;
    const int rows = GridRows();
    const double side = SideColumn(), w = SideWidth();
    DrawPersonFGTable(soft, *soft.VojFate, Canvas, Grid.ToRect(side, rows - 6, w, 3));
    DrawBigs(soft, *soft.VojFate, Canvas, Grid.ToRect(side, rows - 3, w, 3), false, true);
}

void TVojMpCMDJ::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojTouchPaint::DoPaintCanvas(Sender, Canvas, ARect);
    if (!VojSoft_)
        return;
    const TVojSoft &soft = *VojSoft_;
    const TVojCMDJ &e = *soft.VojCMDJ;
    PlaceTapAreas();
    const int rows = GridRows();
    const double hh = HeaderRows(), side = SideColumn();
    const TTextGrid grid(ARect, int(GridColumns), rows);
    DrawHeader(Canvas, grid);
    if (Titled())
        DrawSubjectLine(Canvas, grid.ToRect(0, 4.5, GridColumns, 1), e.MyCMDJ().ItemText);
    DrawFGRow(soft, Canvas, grid.ToRect(14, 0, 4, 4.5), e.MyCMDJ().CMDJDate().P4, false);
    DrawCMDJInfo(soft, Canvas, grid.ToRect(side, hh, SideWidth(), FShowBg ? rows - hh - 6 : rows - hh));
    const QRectF board = grid.ToRect(0, hh, side, rows - hh);
    DrawCMDJBoard(soft, Canvas, board, std::min(board.width() / 14, board.height() / 14));
    if (FShowBg)
        DrawPerson(Canvas, grid);
    grid.DrawBorder(Canvas, 3, 0);
    // The base put the mark over the whole control; back onto the selection.
    RepaintSelRectangle();
}

void TVojMpCMDJ::RepaintSelRectangle()
{
    if (SelTag >= 0 && SelTag < SelCount) {
        SelRectangle->SetBoundsRect(SelRect[size_t(SelTag)]);
        SelRectangle->setVisible(true);
    } else {
        SelRectangle->setVisible(false);
    }
    TVojTouchPaint::RepaintSelRectangle();
}

void TVojMpCMDJ::SelectInPalace(const QPointF &Point)
{
    const TTextGrid cell(SelRect[size_t(SelTag)], 6, 7);
    const bool atg = VojSoft_->VojCMDJ->VojCMDJOp().ShowATG == 1;
    IsATG = atg && !cell.ToRect(2, 2, 2, 2).contains(Point);
    IsLayout = cell.ToRect(0, 6, 6, 1).contains(Point);
    IsDivin = cell.ToRect(0, 4, 2, 2).contains(Point);
    if (IsLayout || IsDivin)
        IsATG = false;
    SelRectangle->SetFillColor(atg && !IsATG ? 0xFFFF0000 : 0xFFFFFF00);
}

void TVojMpCMDJ::SelectAtPoint(float X, float Y)
{
    const QPointF point(X, Y);
    const auto hit = std::find_if(SelRect.begin(), SelRect.end(), [&](const QRectF &R) { return R.contains(point); });
    if (hit != SelRect.end()) {
        SelTag = int(hit - SelRect.begin());
        if (SelTag < 9) {
            SelectInPalace(point);
        } else {
            SelRectangle->SetFillColor(0xFFFFFF00);
            IsATG = IsLayout = IsDivin = false;
        }
    }
    RepaintSelRectangle();
}

void TVojMpCMDJ::Deselect()
{
    if (SelRectangle->isHidden())
        return;
    SelTag = -1;
    SelRectangle->setVisible(false);
}

void TVojMpCMDJ::Switched()
{
    ShowUpdate();
    Deselect();
}

void TVojMpCMDJ::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    if (!VojSoft_) {
        TVojTouchPaint::MouseUp(Button, Shift, X, Y);
        return;
    }
    TVojCMDJ &e = *VojSoft_->VojCMDJ;
    if (IsATG) {
        if (e.VojCMDJOp().ShowATG == 1)
            e.ATGTag = std::uint8_t((e.ATGTag + 1) % 3);
        IsATG = false;
        Switched();
    }
    if (SelTag == SelBoard && (e.VojCMDJOp().ShowSixzGod > 0 || e.CMDJMpMode)) {
        if (!e.CMDJMpMode)
            e.SwitchSixzGod = std::uint8_t((e.SwitchSixzGod + 1) % 6);
        Switched();
    }
    // The palace flags are spent by the switch they cause, so a later
    // release outside every tap area cannot repeat it.
    if (IsLayout) {
        e.SwitchLayout = std::uint8_t((e.SwitchLayout + 1) % 3);
        IsLayout = false;
        Switched();
    }
    if (IsDivin) {
        e.SwitchDivin = std::uint8_t((e.SwitchDivin + 1) % 4);
        IsDivin = false;
        Switched();
    }
    if (SelTag == SelSide) {
        e.SwitchMisc = e.SwitchMisc == 1 ? 0 : 1;
        Switched();
    }
    TVojTouchPaint::MouseUp(Button, Shift, X, Y);
    Deselect();
}

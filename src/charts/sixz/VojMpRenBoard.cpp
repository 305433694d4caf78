/*
 * Provides the frame that the derived chart controls paint into, and their tap selection. Whether
 * the cast has a title line decides both the row count and the header height, so tap grid and
 * paint grid keep the same rows. A tap sets SelTag from the SelRect list that painting filled, and
 * the selection rectangle follows SelTag.
 */
#include "charts/sixz/VojMpRenBoard.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowHeader.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

bool TVojMpRenBoard::Titled() const
{
    // An empty title takes no row even when its display is switched on.
    return ShowItemText() && !ItemText().isEmpty();
}

int TVojMpRenBoard::GridRows() const
{
    return Titled() ? 23 : 22;
}

double TVojMpRenBoard::HeaderRows() const
{
    // Includes the title line, which GridRows counts as well; change the two together.
    return Titled() ? 5.5 : 4.5;
}

TTextGrid TVojMpRenBoard::TapGrid() const
{
    return TTextGrid(QRectF(rect()), 18, GridRows(), 0.5, false);
}

TTextGrid TVojMpRenBoard::PaintGrid(const QRectF &ARect) const
{
    return TTextGrid(ARect, 18, GridRows());
}

void TVojMpRenBoard::DrawBoardHeader(TCanvas &Canvas, const TTextGrid &Grid) const
{
    const TVojDate &date = CastDate();
    if (UserValues()) {
        DrawGridText(Grid, Canvas, MpColor::Purple, TermAt(Term::MpSixzMisc, UserWordEntry()), 4, 0, 10, 4.5, 0.9);
        DrawMarkImage(*VojSoft_, Canvas, Grid, 0, 0, 4, 4.5);
        Canvas.Stroke().Color = MpColor::LineGrey;
        Canvas.Stroke().Thickness = ScreenScale();
        Grid.DrawRect(Canvas, 0, 0, 14, 4.5);
    } else {
        // Four rows: the nine stars under the date.
        DrawDateHeader(*VojSoft_, false, Canvas, Grid.ToRect(0, 0, 14, 4.5), date, true, false);
    }
    if (Titled())
        DrawSubjectLine(Canvas, Grid.ToRect(0, 4.5, 18, 1), ItemText());
    // Drawn for entered values too, so CastDate must return a usable date in both cases.
    DrawFGRow(*VojSoft_, Canvas, Grid.ToRect(14, 0, 4, 4.5), date.P4, false);
}

void TVojMpRenBoard::SelectAtPoint(float X, float Y)
{
    // The first area containing the point wins. A miss leaves SelTag as it was, which is why
    // OnTapped and DoMouseLeave reset it.
    for (int i = 0; i < SelRect.size(); ++i)
        if (SelRect[i].contains(QPointF(X, Y))) {
            SelTag = i;
            break;
        }
    RepaintSelRectangle();
}

void TVojMpRenBoard::RepaintSelRectangle()
{
    // SelTag can outlive the list it was chosen from, so it is checked against the present size
    // before indexing.
    const bool shown = SelTag >= 0 && SelTag < SelRect.size();
    if (shown)
        SelRectangle->SetBoundsRect(SelRect[SelTag]);
    SelRectangle->setVisible(shown);
    TVojMpBgTouch::RepaintSelRectangle();
}

void TVojMpRenBoard::DoMouseLeave()
{
    SelTag = -1;
    TVojMpBgTouch::DoMouseLeave();
}

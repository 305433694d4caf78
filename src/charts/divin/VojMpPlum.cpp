/*
 * Paints the plum-blossom chart from the core object's plum engine on an 18 x 20 grid. The top 4.5
 * rows hold the header and pillars, the next 9.5 the three hexagrams, and the last 6 the texts
 * beside the trigram table. DoPaintCanvas checks for the engine before DrawHeader, which relies on
 * it.
 */
#include "charts/divin/VojMpPlum.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowHeader.h"
#include "charts/divin/VojMpShowPlum.h"
#include "core/soft/VojSoft.h"
#include "engines/divin/VojDivin.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

void TVojMpPlum::DrawHeader(TCanvas &Canvas, const QRectF &Header)
{
    const TMyPlum &cast = VojSoft_->VojPlum->MyPlum();
    // A cast given by pillars takes the other branch, with the mark in 4 of 14 columns and the
    // word in the remaining 10.
    if (!cast.UseFG) {
        DrawDateHeader(*VojSoft_, false, Canvas, Header, cast.DivinDate(), true, false);
        return;
    }
    const TTextGrid grid(Header, 14, 1);
    DrawGridText(grid, Canvas, MpColor::Purple, TermAt(Term::MpDivinMisc, 28), 4, 0, 10, 1, 0.9);
    DrawMarkImage(*VojSoft_, Canvas, grid, 0, 0, 4, 1);
    DrawGridFrame(grid, Canvas);
}

void TVojMpPlum::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpTapArea::DoPaintCanvas(Sender, Canvas, ARect);
    // The tap area spans all 18 columns, so the pillars beside the header react as well. It is set
    // even when no engine is there.
    SelRect = TTextGrid(QRectF(rect()), 18, 20, 0.5, false).ToRect(0, 0, 18, 4.5);
    if (!VojSoft_ || !VojSoft_->VojPlum)
        return;
    const TVojPlum &plum = *VojSoft_->VojPlum;
    const TTextGrid grid(ARect, 18, 20);
    DrawHeader(Canvas, grid.ToRect(0, 0, 14, 4.5));
    DrawFGRow(*VojSoft_, Canvas, grid.ToRect(14, 0, 4, 4.5), plum.MyPlum().DivinDate().P4, false);
    struct TColumn
    {
        int Kind, Caption;
        TAlphaColor Color;
    };
    // Kind picks the entry of Div64 and Caption its title. The order is the one on screen: changed
    // (2), mutual (4) and primary (1), at columns 0, 6 and 12.
    static constexpr TColumn columns[3] = {{2, 2, MpColor::Purple}, {4, 1, MpColor::Brown}, {1, 0, MpColor::Blue}};
    for (int c = 0; c < 3; ++c)
        DrawPlumHexagram(Canvas, grid.ToRect(6 * c, 4.5, 6, 9.5), plum.Div64[columns[c].Kind],
                         TermAt(Term::MpDivinMisc, columns[c].Caption), columns[c].Color);
    DrawPlumTexts(Canvas, grid.ToRect(0, 14, 12, 6), plum);
    DrawPlumTrigrams(*VojSoft_, Canvas, grid.ToRect(12, 14, 6, 6), plum);
}

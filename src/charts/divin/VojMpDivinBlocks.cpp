/*
 * Paints the chart's blocks from the engine each one points to and turns taps into view changes.
 * Every paint runs the base painting first and goes on to the content only when there is an
 * engine. Hit areas are recomputed during painting in control coordinates, so the press handling
 * relies on the last paint. In the six-line table a press sets SelTag, and the tap then uses it up
 * to step the view of that band.
 */
#include "charts/divin/VojMpDivinBlocks.h"

#include "charts/divin/VojMpShowDivinBase.h"
#include "charts/divin/VojMpShowDivinMain.h"
#include "charts/divin/VojMpShowDivinSide.h"
#include "charts/divin/VojMpShowPlum.h"
#include "engines/divin/VojMyDivin.h"

void TVojMpDivinFG::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpTapArea::DoPaintCanvas(Sender, Canvas, ARect);
    if (!VojDivin_)
        return;
    // The tap area is measured on the control's own rectangle, the drawing below on ARect. Both
    // use one column of 15 rows, the top 3 for the pillars and 12 for the summary.
    SelRect = TTextGrid(QRectF(rect()), 1, 15, 0.5, false).ToRect(0, 0, 1, 3);
    const TTextGrid paint(ARect, 1, 15);
    DrawDivinDatePillars(*VojSoft_, Canvas, paint.ToRect(0, 0, 1, 3), DivinRecord(*VojSoft_, *VojDivin_).DivinDate());
    DrawDivinSummary(*VojSoft_, Canvas, paint.ToRect(0, 3, 1, 12), *VojDivin_);
}

void TVojMpDivinViews::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgModes::DoPaintCanvas(Sender, Canvas, ARect);
    if (VojDivin_)
        DrawView(Canvas, ARect);
}

TVojMpDivinFive::TVojMpDivinFive(QWidget *AOwner, TVojSoft *VojSoft2)
    : TVojMpDivinViews(AOwner, VojSoft2, {DivinColor::Seashell, DivinColor::LavenderBlush})
{
}

bool TVojMpDivinFive::Tappable() const
{
    return VojDivin_ && IsPlumEngine(*VojDivin_);
}

void TVojMpDivinFive::DrawView(TCanvas &Canvas, const QRectF &ARect)
{
    if (ShowType == 0)
        DrawDivinFiveTable(*VojSoft_, Canvas, ARect, *VojDivin_);
    else
        DrawPlumTrigrams(*VojSoft_, Canvas, ARect, *VojDivin_);
}

void TVojMpDivinFive::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    // Press and release are both held back on a six-line engine, so the block never leaves view 0
    // by a tap there.
    if (Tappable())
        TVojMpDivinViews::MouseDown(Button, Shift, X, Y);
}

void TVojMpDivinFive::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    if (Tappable())
        TVojMpDivinViews::MouseUp(Button, Shift, X, Y);
}

TVojMpDivinGod::TVojMpDivinGod(QWidget *AOwner, TVojSoft *VojSoft2)
    : TVojMpDivinViews(AOwner, VojSoft2, {DivinColor::Azure, DivinColor::Honeydew})
{
}

void TVojMpDivinGod::DrawView(TCanvas &Canvas, const QRectF &ARect)
{
    if (ShowType == 0)
        DrawDivinGods(*VojSoft_, Canvas, ARect, *VojDivin_);
    else
        DrawSeasonFiveTable(*VojSoft_, Canvas, ARect);
}

void TVojMpDivinMain::Change(int &Field, int Value)
{
    // The three setters share this; setting the value already held costs no rebuild.
    if (Field == Value)
        return;
    Field = Value;
    ShowUpdate();
}

void TVojMpDivinMain::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    // SelectAtPoint tests presses against this grid, so it follows the control's size and not
    // ARect.
    TextGrid = TTextGrid(QRectF(rect()), 13, 14);
    if (VojDivin_)
        DrawDivinMain(*VojSoft_, Canvas, ARect, *VojDivin_, FAsmDivinShowType, FChgDivinShowType, FFstDivinShowType);
}

void TVojMpDivinMain::RepaintSelRectangle()
{
    // The frame gets its bounds before it is shown, so it does not appear at its former place.
    if (SelTag > 0)
        SelRectangle->SetBoundsRect(SelRect1);
    SelRectangle->setVisible(SelTag > 0);
    TVojMpBgTouch::RepaintSelRectangle();
}

void TVojMpDivinMain::SelectAtPoint(float X, float Y)
{
    // The three bands, in the order they are tested.
    static constexpr double bands[3][2] = {{5, 2}, {7, 3}, {10, 3}};
    SelTag = 0;
    // Without an engine the loop does not run and nothing is selected. QRectF::contains counts the
    // edges, so a point exactly between columns 6 and 7 goes to the first band; one at column 7.5
    // gives SelTag 2.
    for (int k = 0; k < 3 && VojDivin_; ++k) {
        const QRectF band = TextGrid.ToRect(bands[k][0], 0, bands[k][1], 14);
        if (band.contains(QPointF(X, Y))) {
            SelTag = k + 1;
            SelRect1 = band;
            break;
        }
    }
    RepaintSelRectangle();
}

void TVojMpDivinMain::OnTapped()
{
    // The tag is copied and cleared before a setter runs, because the setter calls ShowUpdate,
    // which should find no band selected. With tag 0 nothing changes.
    const int tag = SelTag;
    SelTag = 0;
    if (tag == 1)
        SetAsmDivinShowType((FAsmDivinShowType + 1) % 5);
    else if (tag == 2)
        SetChgDivinShowType((FChgDivinShowType + 1) % 2);
    else if (tag == 3)
        SetFstDivinShowType((FFstDivinShowType + 1) % 2);
}

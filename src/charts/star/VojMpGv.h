#pragma once
// The twelve-palace star chart of the current birth record: the palaces on
// the rim of a 4 x 4 grid, the centre 2 x 2 block with the information
// panels of the view (natal, flow, three-in-one, five pillars) or one palace
// enlarged, the highlights and lines of the three-directions palaces, the
// palace-stem transformation marks and the arrows of the added pillars.
//
// A tap on a palace enlarges it in the centre (or, by the options, only
// selects it); a tap on the enlarged palace or on the centre gives the
// centre back to the panels. The screen reads SelTag and CenterGon in its
// OnSelClick handler and rebuilds the chart with ShowUpdate.
//
// The owner recomputes the natal engine, sets one view, then ShowUpdate.
#include "charts/timeline/VojMpBgBlock.h"
#include "foundation/graphics/VojChartDraw.h"
#include "foundation/graphics/VojTextBox.h"
#include "foundation/graphics/VojTextGrid.h"
#include "engines/fate/VojFateOp.h"

#include <array>

struct TGvPalaceShow;
class TGvFlowFrame;

class TVojMpGv : public TVojTouchPaint, public TMpBgSoftRef
{
public:
    TVojMpGv(QWidget *AOwner, TVojSoft *VojSoft2);
    ~TVojMpGv() override;

    // Centre states besides a palace number 0..11.
    static constexpr int CenterPanels = 12;        // the information panels
    static constexpr int CenterTapped = -12;       // the centre itself was tapped
    static constexpr int CenterSelected = -1;      // a palace was selected, nothing enlarged
    static constexpr int CenterArrowSource = -999; // a palace chosen as the source of palace-stem arrows

    bool FirstShow = true;
    double EasyFontScale = 1;
    double FullFontScale = 1;
    QRectF SrcShowRect;
    TGonRects ShowGonRect{};             // bitmap pixels: palaces 0..11, centre 12
    std::array<QRectF, 14> SelGonRect{}; // control units: palaces, centre 12, centre header 13
    std::array<TTextBox, 13> GonTextBox; // palaces; 12 the enlarged palace
    QRectF Show34Rect;
    TShowVH ShowVH = TShowVH::Vert;
    QRectF ShowGonRect12, SelGonRect12;
    bool GvMpFlow = false, GvMp3in1 = false, GvBg5 = false;
    int CenterGon = CenterPanels;
    TGvMpType GvMpType = TGvMpType::Main;
    TGvMpC4Type GvMpC4Type = TGvMpC4Type::None;
    TGvLevelFlags C4Show{}, C4SectShow{}, FlowStarShow{};
    int C4ShowAll = 1;
    int SelTag = -1;
    // Set by the embedding screen: in the flow view 1 asks for the flow
    // strip in the centre, 0 for the flow panels.
    int Tag = 0;
    // The flow strip, a hidden child shown in the centre by the flow view.
    TGvFlowFrame *GvFlowFrame = nullptr;

    // Natal display: the transformations of the natal level only.
    void SetMainShow();
    // Flow display from the options that the flow strip edits.
    void SetFlowShow();
    // The palace the highlights and lines centre on.
    int NowMas() const;
    void ShowUpdate() override;
    // Redraws only the centre block into the cached picture.
    void ShowCenterUpdate();

    // Font factor of n rows or columns along a length in bitmap pixels.
    static double CellFontScale(double Length, int n) { return Length / (22.6 * n); }

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void RepaintSelRectangle() override;
    void SelectAtPoint(float X, float Y) override;
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;

private:
    int FullFontRows = 5; // rows of text an enlarged palace must hold, landscape
    // Full detail by the options and the screen size.
    bool FullMode() const;
    void PaintAll(TCanvas &Canvas, const QRectF &ARect);
    void PaintGoodHour(TCanvas &Canvas, const QRectF &R);
    void ComputeFontScales(const QRectF &R, bool Full);
    void DrawHighlights(TCanvas &Canvas);
    TGvPalaceShow PalaceShow(double FontUnit, bool Full) const;
    void PaintCenter(TCanvas &Canvas);
    void DrawLinks(TCanvas &Canvas, int Palace);
    bool MarksShown() const;

    // The centre's information panels (VojMpGvCenter.cpp).
    void DrawCenter(TCanvas &Canvas, const QRectF &C, const QRectF &CLocal);
    void DrawCombinedCenter(TCanvas &Canvas, const QRectF &C, const QRectF &CLocal);
    void DrawFlowCenter(TCanvas &Canvas, const QRectF &C, const QRectF &CLocal);
    void DrawStripCenter(TCanvas &Canvas, const QRectF &C, const QRectF &CLocal);
    // The strip over the area (control units), in its own proportions on a large screen.
    void PlaceFlowStrip(const QRectF &Area);
    // The strip reports a change: the flow display from the options, rebuilt.
    void FlowChanged();
    void DrawNatalCenter(TCanvas &Canvas, const QRectF &C, const QRectF &CLocal);
    void DrawBirthHeader(TCanvas &Canvas, const QRectF &R);
    void DrawFlowHeader(TCanvas &Canvas, const QRectF &R);
    // The header (X, 0, W, 3) and the rest below it, on the centre's grid.
    void SetCenterTapAreas(const QRectF &CLocal, int Cols, int Rows, int X, int W);

    // Transformation marks and arrows (VojMpGvMarks.cpp).
    void DrawCenterC4(TCanvas &Canvas);
    void DrawOuterC4(TCanvas &Canvas);
    void DrawAddGvArrows(TCanvas &Canvas);
    QPointF GonEdgePoint(int Palace, int Count, double Spacing, bool Start) const;
    QRectF OuterRect(int Palace) const;
};

#pragma once
// The layout record every frame keeps, and the routine that lays a frame's
// dialog panel out by it.
//
// A panel's alignment inside its frame is its dynamic property "Align" (the
// ordinals of TPanelAlign below; the on-screen keyboard handler changes it
// while it moves a dialog) and its inset the property "Margin" (logical
// pixels, all four sides). PlaceDialogPanel places a panel by the two;
// frames call it on every resize and layout request.
#include <QRectF>

class QWidget;

enum class TFrameShowType : unsigned char { None = 0, Margin = 1, Ratio = 2, RatioMax1 = 3, FixSize = 4 };

// Panel alignments (ordinals of the "Align" property; 0, 1 and 9 are also
// those of the keyboard handler).
enum TFramePanelAlign : int {
    FramePanelAlignNone = 0,   // stays where it was put
    FramePanelAlignTop = 1,    // full width at the top, own height
    FramePanelAlignClient = 9, // fills the frame less its margin
    FramePanelAlignCenter = 11 // own size, centred
};

struct TFrameShowData
{
    TFrameShowType ShowType = TFrameShowType::None;
    float Margin = 0;      // always Min(Width, Height) * MarginScale
    float MarginScale = 0; // fraction of the smaller designed side
    float Width = 0;       // designed width of the frame
    float Height = 0;      // designed height of the frame

    static TFrameShowData Create(TFrameShowType FrameShowType1, float Width1, float Height1, float MarginScale1);
    void SetMargin(float MarginScale1);
};

// The growth factor g of a RatioMax1 box for a frame f times as wide as
// designed, at the interface font scale FontScale.
double RatioMax1Growth(double F, double FontScale);

// Lays Panel out inside Frame by Data: Margin fills the frame less the
// margin; Ratio and RatioMax1 centre a box of the designed aspect; None and
// FixSize change nothing (the panel keeps its size and alignment).
void ApplyFrameLayout(QWidget *Frame, QWidget *Panel, TFrameShowData &Data);

// Places Panel in its parent by its "Align" and "Margin" properties.
void PlaceDialogPanel(QWidget *Panel);
void SetPanelAlign(QWidget *Panel, int Align, double Margin = 0);

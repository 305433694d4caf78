#pragma once
// The Qi Men board control: the cast date header (or the person of a life
// chart, or the note of entered pillars), the cast's four pillars, an
// optional title line, the board with its optional ring and the side
// panel, and optionally the current person's pillars and luck periods.
// Taps switch what the board shows (hidden-stem plate, ring state,
// patterns, trigram labels, side panel view); a tap that switches nothing
// on a palace reaches the owner through OnSelClick with SelTag 0..8.
//
// The owner computes the engine (AccCMDJ), then calls ShowUpdate.
#include "controls/paint/VojTouchPaint.h"

#include <array>

class TTextGrid;
class TVojSoft;

class TVojMpCMDJ : public TVojTouchPaint
{
public:
    // Tap areas: 0..8 the palaces, then these.
    enum { SelHeader = 9, SelBoard = 10, SelSide = 11, SelCount = 12 };

    TVojMpCMDJ(QWidget *AOwner, TVojSoft *VojSoft2);
    ~TVojMpCMDJ() override;

    TVojSoft *VojSoft_ = nullptr;
    // Tap areas in control coordinates, placed by the last paint pass.
    std::array<QRectF, SelCount> SelRect{};
    int SelTag = -1;
    // What the last selection hit inside a palace: outside its centre
    // (the hidden-stem plate), its bottom row (patterns), its lower left
    // corner (trigram label).
    bool IsATG = false, IsLayout = false, IsDivin = false;

    // Shows the current person's pillars and luck periods below the panel.
    bool ShowBg() const { return FShowBg; }
    void SetShowBg(bool Value);

    // Rows of the layout (one more with a title) and the header's height.
    int GridRows() const;
    double HeaderRows() const;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void RepaintSelRectangle() override;
    void SelectAtPoint(float X, float Y) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;

private:
    bool FShowBg = false;

    bool Titled() const;
    // Column and width of the side panel.
    double SideColumn() const;
    double SideWidth() const;
    void PlaceTapAreas();
    void DrawHeader(TCanvas &Canvas, const TTextGrid &Grid);
    void DrawPerson(TCanvas &Canvas, const TTextGrid &Grid);
    void SelectInPalace(const QPointF &Point);
    // Rebuilds the picture after a switch and drops the selection.
    void Switched();
    void Deselect();
};

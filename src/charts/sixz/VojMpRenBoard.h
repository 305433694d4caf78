#pragma once
// What the gold-formula and the six-ren chart controls share: an 18-column
// grid of 22 rows (23 with the cast's title line), the header of 4.5 rows
// (the cast date, or the word for entered values with the chart mark), the
// title line, the cast's four pillars at the top right, and a few tap
// areas. A tap on a tap area is reported through OnSelClick; the selection
// is then cleared.
#include "charts/timeline/VojMpBgBlock.h"

#include <QList>
#include <QRectF>

class TTextGrid;
class TVojDate;

class TVojMpRenBoard : public TVojMpBgTouch
{
public:
    TVojMpRenBoard(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2) {}

    // Tap areas in control coordinates, set by every paint.
    QList<QRectF> SelRect;
    // The tap area selected last, -1 none.
    int SelTag = -1;

    // Rows of the grid and the header's height, in cells.
    int GridRows() const;
    double HeaderRows() const;

protected:
    // What the cast tells the shared frame.
    virtual bool ShowItemText() const = 0;
    virtual const QString &ItemText() const = 0;
    virtual bool UserValues() const = 0;
    virtual const TVojDate &CastDate() const = 0;
    // The entry of "MpSixzMisc" shown for entered values.
    virtual int UserWordEntry() const = 0;

    bool Titled() const;
    // The tap grid over the control (margin 0.5) and the drawing grid over
    // the picture's rectangle.
    TTextGrid TapGrid() const;
    TTextGrid PaintGrid(const QRectF &ARect) const;
    // Header, title line and pillars.
    void DrawBoardHeader(TCanvas &Canvas, const TTextGrid &Grid) const;

    void SelectAtPoint(float X, float Y) override;
    void RepaintSelRectangle() override;
    void OnTapped() override { SelTag = -1; }
    // A press that leaves the control forgets its tap area, so that a later
    // tap outside every area reports nothing.
    void DoMouseLeave() override;
};

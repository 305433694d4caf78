#pragma once
// Lays out and draws the text cells of one text sector of a compass ring,
// one cell after another. Each cell stands at one of the sector's nine
// anchors and is written upright along the arc, turned along the arc, or
// turned and stacked in a radial column. Cells sharing an anchor continue
// one another: the running angle and circle of every anchor start from the
// sector's anchors at each drawing and move on with every cell.
#include "controls/compass/CompassGeometry.h"

#include <QString>
#include <functional>

class TCanvas;
class TCompassItem;
class THtmlParser;

class TCompassTextLayout
{
public:
    // Src: the sector's anchors; Now: the running anchors, reset to Src here.
    TCompassTextLayout(TCanvas &Canvas, const TCompassAnchors &Src, TCompassAnchors &Now, bool Wrap, double Opacity,
                       double Scale);

    // Draws one cell. Its font takes the chart font family (the cell keeps it).
    void Show(TCompassItem &Item);

    // The factor (at most 1) by which a turned cell must shrink: a line
    // along the arc to take no more than LineShare of the sector, and a line
    // or a radial column to stand wholly between the ring's outer and inner
    // rows; 1 for
    // upright cells. Moves the running anchors on as drawing a line would,
    // so later lines are measured where they stand.
    double LineFit(TCompassItem &Item);
    // A line of turned text along the arc takes at most this share of its
    // sector, so that the labels of neighbouring sectors stay apart.
    static constexpr double LineShare = 0.8;
    // Every cell's font is multiplied by Fit (the ring's smallest LineFit).
    void SetFontFit(double Fit) { fontFit = Fit; }

private:
    // Draws one run of characters from where the previous run ended.
    using TCharStep = std::function<void(const QString &Char)>;

    TCanvas &canvas;
    const TCompassAnchors &src;
    TCompassAnchors &now;
    bool wrap;
    double opacity;
    double scale;
    double fontFit = 1;

    // The cell being drawn and the amounts derived from it.
    const TCompassItem *item = nullptr;
    QString plain; // the text without its tags
    int count = 0; // characters of plain
    double lineH = 0, adjRect = 0;
    int anchor = 0;

    // Reads the cell's text, font and anchor; true for marked-up text,
    // which Parser then holds.
    bool Prepare(TCompassItem &Item, THtmlParser &Parser);
    void SetCanvasFont(TCompassItem &Item);
    double Arc(double Length) const;
    QPointF Point(double Angle) const;
    double CharArc(const QString &Char);
    // Circled characters step on by at least their circle's diameter, so
    // that neighbouring circles do not overlap: the step after a character
    // of arc A followed by a word space of arc F, and the radial step of a
    // character of height H in a column.
    double ArcStep(double A, double F) const;
    double ColumnStep(double H) const;
    double CircleDiameter(double H) const;
    // LineFit of the prepared cell written as a radial column, and the
    // radial part of it for a line along the arc just started.
    double ColumnFit() const;
    double BandFit() const;
    // The circle the centres of the circles behind the characters lie on.
    QRectF CircleTrack() const;
    // The angle of the whole line of a cell written along the arc.
    double LineAngle(double F);

    void LayoutUpright(TCharStep &Step);
    void LayoutArc(TCharStep &Step);
    void StartArc();
    void FinishArc();
    void LayoutColumn(TCharStep &Step, double &Column, double &Width);
    void FinishColumn(double Column, double Width);
    void ResizeAnchor(double H);

    // Runs Step over the characters of the cell (each run of a marked-up
    // text on its own, with its tags applied), reversed when asked.
    void DrawCharacters(const THtmlParser *Parser, const TCharStep &Step);
    void DrawTurned(const QString &Char, double Angle, double Step);
    void DrawCircle(const QPointF &Centre, double Height);
};

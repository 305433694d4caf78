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
    TCompassTextLayout(TCanvas &Canvas, const TCompassAnchors &Src, TCompassAnchors &Now, bool Wrap,
                       double Opacity, double Scale);

    // Draws one cell. Its font takes the chart font family (the cell keeps it).
    void Show(TCompassItem &Item);

private:
    // Draws one run of characters from where the previous run ended.
    using TCharStep = std::function<void(const QString &Char)>;

    TCanvas &canvas;
    const TCompassAnchors &src;
    TCompassAnchors &now;
    bool wrap;
    double opacity;
    double scale;

    // The cell being drawn and the amounts derived from it.
    const TCompassItem *item = nullptr;
    QString plain;  // the text without its tags
    int count = 0;  // characters of plain
    double lineH = 0, adjRect = 0;
    int anchor = 0;

    void SetCanvasFont(TCompassItem &Item);
    double Arc(double Length) const;
    QPointF Point(double Angle) const;
    double CharArc(const QString &Char);

    void LayoutUpright(TCharStep &Step);
    void LayoutArc(TCharStep &Step);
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

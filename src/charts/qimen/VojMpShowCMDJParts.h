#pragma once
// Pieces that the palace cell and the outer palace both draw: a spirit
// name (the duty spirit on its yellow box, the not-yet-arrived and passed
// duty spirit with their label) and the rounded door box.
#include "foundation/graphics/VojCanvas.h"

#include <QPointF>
#include <QString>
#include <QStringList>

class TTextGrid;
class TVojSoft;

// A spirit's short name: the plain list, or the alternative list in the
// yin period (ShowGod8 1) or always (ShowGod8 other than 0 and 1).
QString CMDJSpiritName(const QStringList &Plain, const QStringList &Alt, int ShowGod8, bool YinPeriod, int God);

struct TCMDJSpirit
{
    QString Name;
    TAlphaColor Color = 0;
    bool Duty = false;   // spirit 0, on a yellow box
    bool NotYet = false; // the duty spirit has not yet arrived here
    bool Passed = false; // the duty spirit has passed here
};
// The spirit in the 2 x 2 cells at Pos; with ShowFPGeFu 1 in a palace the
// duty spirit has not reached or has passed, shrunk upwards over the label
// of height LabelHeight (0: never labelled, the second spirit).
void DrawCMDJSpirit(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas, const TCMDJSpirit &Spirit,
                    QPointF Pos, double Size, double LabelHeight);

// The door's rounded box over its 2 x 2 cells at Pos (grown by 3 %),
// yellow for the duty door, pale grey otherwise.
void DrawCMDJDoorBox(const TTextGrid &Grid, TCanvas &Canvas, QPointF Pos, bool Duty);
// A 2 x 2 block at Pos grown by 3 % of its width and height on every side.
QRectF CMDJDoorCell(const TTextGrid &Grid, QPointF Pos);

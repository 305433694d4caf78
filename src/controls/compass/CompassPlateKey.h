#pragma once
// The key under which a ring's picture is kept: everything the ring draws
// (the values a compass file stores of it, its sectors and text cells), in
// a compact form that is quick to build and to compare. Numbers go in
// exactly, not rounded as in a file.
#include <QRectF>
#include <QString>

class TCustomCompassLayer;
class TCustomCompassGrid;
class TCompassItem;
struct TBrush;
struct TStrokeBrush;
struct TCanvasFont;

class TPlateKey
{
public:
    void Number(double V);
    void Whole(qint64 V);
    void Text(const QString &S);
    void Rect(const QRectF &R);
    void Stroke(const TStrokeBrush &S);
    void Brush(const TBrush &B);
    void Font(const TCanvasFont &F);
    void Ring(const TCustomCompassLayer &Layer);
    void Sector(const TCustomCompassGrid &Grid);
    void Cell(const TCompassItem &Item);
    const QString &Value() const { return FKey; }

private:
    QString FKey;
};

// The key of one ring alone.
QString PlateRingKey(const TCustomCompassLayer &Layer);

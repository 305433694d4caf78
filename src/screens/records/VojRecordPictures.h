#pragma once
// Pictures the chart-record screens draw for themselves: the row marks of
// the chart-record list and the layout of each card spread.
#include "engines/card/VojGvDivinTypes.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <vector>

// The mark of a row kind ("gd6" coins, "gdNum" numbers, "gdTime" time,
// "gdText" text, "gdTG" stems and branches), Size x Size; a null image for
// another name.
QImage RecordRowPicture(const QString &Name, int Size);

// Where the cards of a spread lie: the grid it spans and one cell per
// position, in the order the positions are read.
struct TSpreadLayout
{
    QSize Grid;
    std::vector<QPoint> Cells;
};
TSpreadLayout GvDivinSpreadLayout(TVojMpGvDivinType Type);
// The spread drawn as its cards laid out, each numbered by its position,
// Width x Height.
QImage GvDivinSpreadPicture(TVojMpGvDivinType Type, int Width, int Height);

#pragma once
// Where each element of a Qi Men palace cell stands in the four layout
// styles of the board (a 6 x 7 text grid per palace) and the size factors
// of each style.
#include <QPointF>

struct TCMDJStyle
{
    bool ShowWon;            // the season state in the upper left
    double ATGRow1, ATGRow2; // rows of the hidden stem and its flying branch
    QPointF Heaven, Earth;   // heaven- and earth-plate stems
    QPointF DayHeaven, DayEarth;
    QPointF Star, DayStar;
    QPointF Gon9; // nine-palace number
    QPointF God;  // spirit
    QPointF Door;
    QPointF FlyStem; // flying stem and travelling horse
    double FlySize;
    double StemFactor, NumberFactor, GodFactor, DoorRatio;
    // Height of the 未符/過符 label under a spirit: lower where the label
    // would run into the stems (style 1) or the pattern strip (style 2).
    double FuLabelHeight;
};

// The layout of StyleMode 0..3; other values take style 0.
const TCMDJStyle &CMDJStyle(int StyleMode);

// The rotating spirit and door of an outer palace by style, as the
// rotating methods place them.
struct TCMDJOuterStyle
{
    QPointF God, Door;
    double DoorRatio, FuLabelHeight;
};
const TCMDJOuterStyle &CMDJOuterStyle(int StyleMode);

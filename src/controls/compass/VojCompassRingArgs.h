#pragma once
// What the ring builders of the compass are given: the settings every ring
// takes, and those of the cells of a text ring. Strokes and fills that are
// not given leave the new object's own; the builders copy what they are
// given and keep nothing.
#include "controls/compass/VojCompassTypes.h"

#include <QList>
#include <QStringList>

#include <optional>

struct TCompassRingArgs
{
    // Appended when negative or beyond the last ring, else inserted there.
    int Index1 = -1;
    QString LayerName1;
    QString LayerDoc1;
    double AngleAdj1 = 0;
    double Size1 = 0;
    std::optional<TStrokeBrush> InStroke1;
    std::optional<TStrokeBrush> OutStroke1;
    std::optional<TStrokeBrush> LineStroke1;
    bool DragShow1 = true;
    bool CanRotate1 = true;
    bool CanDrag1 = true;
    bool FocusShow1 = false;
    TAlphaColor FocusColor1 = 0x33FFFF00;
    TCursor Cursor1 = crDefault;
};

// One entry per sector: its label (split into cells at commas), the font
// text, the label colour text and the fill colour text (empty: unchanged).
struct TCompassTextArgs
{
    bool TextReverse1 = false;
    QStringList Text1;
    QStringList Font1;
    QStringList Color1;
    QStringList BackColor1;
    // Sector spans; when either is empty the sectors are equal, from 180.
    QList<double> StarDeg1;
    QList<double> EndDeg1;
    double WordSpace1 = 0;
    double LineSpace1 = 0;
    double BorderSpace1 = 0;
    double FullBorderSpace1 = 0;
    int GridV1 = 0;
    bool Wrap1 = false;
    TShowPosition ShowPos1 = TShowPosition::Center;
    TShowIO ShowIO1 = TShowIO::ShowOut;
    TShowVH ShowVH1 = TShowVH::Horz;
    bool ShowRotate1 = true;
    bool ShowTextO1 = false;
    double TextOSize1 = 0.6;
    std::optional<TStrokeBrush> TextOStroke1;
    std::optional<TBrush> TextOFill1;
    double FontScale1 = 1;
};

// Tick lengths (0 switches a kind off) and pens of a degree ring.
struct TCompassTicks
{
    double Length05 = 0;
    double Length1 = 0;
    double Length5 = 0;
    double Length10 = 0;
    double LengthAdd = 0;
    TStrokeBrush Stroke05;
    TStrokeBrush Stroke1;
    TStrokeBrush Stroke5;
    TStrokeBrush Stroke10;
    TStrokeBrush StrokeAdd;
};

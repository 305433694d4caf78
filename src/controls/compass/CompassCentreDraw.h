#pragma once
// The figures of the compass's centre disc: a dot, the two mirror-image
// taiji figures and the stitch (a line across the disc with two dots).
#include "controls/compass/VojCompassTypes.h"

#include <QRectF>

class TCanvas;

// The centre's settings for one drawing; strokes already at drawing scale.
struct TCompassCentre
{
    TCenterMode Mode = TCenterMode::None;
    // The square around the centre disc.
    QRectF Disc;
    // The plate's own angle (360 minus the compass's turn).
    double PlateAngle = 0;
    TStrokeBrush PointStroke, TGStroke, StitchStroke, StitchDotStroke;
    double StitchDotAdj = 0;   // already at drawing scale
    double StitchAngleAdj = 0; // below 0: a fixed vertical stitch line
    double AngleAdj = 0;       // turn of the taiji figure
    double Opacity = 1;
};

// Draws the figure of the centre mode; None, Text and Custom draw nothing.
void DrawCompassCentre(TCanvas &Canvas, const TCompassCentre &Centre);

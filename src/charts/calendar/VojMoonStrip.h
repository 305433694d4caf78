#pragma once
// The moon-phase picture strip of the month table: a row of 30 square
// frames, frame k showing the moon k days after the new moon, drawn here.
#include <QImage>

QImage MakeMoonStrip(int FrameSize);

class TCanvas;
class QRectF;

// The strip scaled once to the frame size the cells use, so that a paint
// copies each cell's frame instead of scaling it from the strip again.
class TMoonFrames
{
public:
    // Frame Age of Strip into the square Box.
    void Draw(TCanvas &Canvas, const QImage &Strip, int Age, const QRectF &Box);

private:
    QImage Scaled;
    qint64 Key = 0;
    int Side = 0;
};

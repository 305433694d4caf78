#pragma once
// One drawing of a picture kept as its canvas operations, so that the next
// drawing of the same picture repaints only where it differs. A chart is
// first recorded (its measuring goes to the real canvas), then compared with
// the drawing before: where no operation changed, the pixels cannot change,
// so only the region of the changed operations is cleared and drawn again,
// with every operation that reaches into it, in order, limited to it.
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojRecordingCanvas.h"

#include <QRegion>
#include <vector>

// Records the operations of one drawing; measures through Measure.
class TFrameCanvas : public TRecordingCanvas
{
public:
    explicit TFrameCanvas(TPainterCanvas &Measure) : measure(Measure) {}

    double TextWidth(const QString &Text) override;
    QSizeF TextSize(const QString &Text) override;
    double Baseline() override;

private:
    TPainterCanvas &measure;
    TPainterCanvas &Measure();
};

struct TCanvasFrame
{
    QList<TCanvasOp> Ops;
    // The device pixels each operation can touch, and a hash of it, in the
    // same order.
    std::vector<QRect> Bounds;
    std::vector<size_t> Hashes;

    // Takes the operations of Recorded and works out their bounds, text
    // placed as Painter places it.
    void Take(TFrameCanvas &Recorded, TPainterCanvas &Painter);
    bool IsEmpty() const { return Ops.isEmpty(); }
};

namespace CanvasFrame {

// Whether two operations draw the same pixels.
bool Same(const TCanvasOp &A, const TCanvasOp &B);

// The device region (within Within, in whole tiles) where After can differ
// from Before.
QRegion Changed(const TCanvasFrame &Before, const TCanvasFrame &After, const QRect &Within);

// Draws Frame's operations on Painter: all of them, or only those reaching
// into Only, limited to it and on it cleared first.
void Draw(const TCanvasFrame &Frame, TPainterCanvas &Painter, const QRegion &Only = QRegion());

// The pictures of translucent outlines and fills this thread keeps, and
// forgetting them (for tests).
int KeptPictures();
void ForgetPictures();

} // namespace CanvasFrame

#pragma once
// Large pictures drawn turned and smoothed (a luopan's ring plate, a photo
// under it). Qt's raster engine samples such a picture on the painting
// thread and its fill threads in slices of 64 rows, waiting for each; on a
// busy machine the waiting costs several times the work. The turned
// picture is drawn instead into a picture of the device's own pixels, in a
// few bands at once on the global thread pool (one on the painting thread
// itself), and copied unturned. The last such picture is kept, so a paint
// at the same angle only copies it. Only raster devices go this way:
// printers and PDFs get the picture itself.
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace TurnedImage {

// Whether drawing Source of Image into Target on Painter's current matrix
// goes through a turned picture: a raster device, a turned and smoothed
// drawing, the usual blending, and enough pixels to be worth it.
bool Applies(const QPainter &Painter, const QRectF &Target);

// Draws Source of Image into Target as Painter would, through a turned
// picture of the device's pixels; the painter's state is as before
// afterwards.
void Draw(QPainter &Painter, const QImage &Image, const QRectF &Source, const QRectF &Target);

// Forgets the kept picture (for tests).
void Forget();

} // namespace TurnedImage

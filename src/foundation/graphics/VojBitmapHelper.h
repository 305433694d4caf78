#pragma once
// Operations around pictures: the text form of a bitmap (PNG in Base64)
// for settings files and HTML pages, sizing a chart's cached bitmap without
// failing on huge windows, loading a preview picture from the web, round
// or rounded-square thumbnails, tinting, and two colour tests. Pixels are
// 32-bit ARGB colours (0 is fully transparent black).
#include "foundation/graphics/VojCanvasTypes.h"

#include <QImage>
#include <QSizeF>
#include <functional>

class QObject;

// Called on the main thread when a background load has finished or failed.
using TBitmapHelperProc = std::function<void()>;

struct TBitmapHelper
{
    // Largest picture a download or a stored text may decode to.
    static constexpr int MaxDecodedSide = 8192;
    static constexpr qint64 MaxDecodedPixels = 16 * 1024 * 1024;
    // Largest body a picture download may have.
    static constexpr qint64 MaxDownloadBytes = 32 * 1024 * 1024;

    // Decodes a picture within the size caps above, so that a hostile file
    // cannot make the decoder allocate without bound: the size comes from
    // the header, before any pixel is decoded, and a picture whose size is
    // unknown is refused. False (Picture unchanged) when refused.
    static bool DecodePicture(const QByteArray &Bytes, QImage &Picture);

    // PNG in Base64, lines of 76 characters separated by CR LF; empty for
    // an empty bitmap.
    static QString ToString(const QImage &Self);
    // Nothing for an empty text; a text that does not decode to a picture
    // clears the bitmap to transparent (its size stays).
    static void FromString(QImage &Self, const QString &Str);

    // Sets the size (rounded, ties to even); when that cannot be allocated,
    // tries again with the size scaled by 0.9, 0.8, ... of the previous try,
    // ten tries in all. Answers the size that was set, or (0, 0) with the
    // bitmap unchanged. Allocate is the allocation step (tests inject limits).
    using TAllocator = std::function<bool(QImage &Bitmap, int Width, int Height)>;
    static QSizeF TrySetSize(QImage &Self, float AWidth, float AHeight, const TAllocator &Allocate = {});

    // Loads the picture at URLStr in the background. On a non-empty body the
    // picture is decoded into Self and FinishProc runs, or FailProc when it
    // cannot be decoded (or is larger than the caps above); an HTTP error
    // status or a failed connection calls FailProc; an empty body calls
    // neither. Self and the callbacks belong to Owner:
    // once Owner is destroyed the load is abandoned and nothing is written.
    static void LoadFromUrl(QImage &Self, QObject *Owner, const QString &URLStr, TBitmapHelperProc FinishProc = {},
                            TBitmapHelperProc FailProc = {});

    // A round (Radius < 0) or rounded-square (Radius x shorter side) picture
    // of Self's middle square, AWidth x AHeight; InEllipseScale cuts a hole.
    static QImage CreateCircle(const QImage &Self, int AWidth, int AHeight, float Radius, float OutEllipseScale,
                               float InEllipseScale);
};

// Red + green + blue >= 384.
bool IsLightColor(TAlphaColor C);
// Shifts each channel by its amount minus half the other two, clamped; alpha kept.
TAlphaColor ColorBalance(TAlphaColor C, float R, float G, float B);
// ColorBalance on every pixel that is not 0.
void BalanceBitmap(QImage &Bitmap, float R, float G, float B);
// Every channel times the same channel of C (premultiplied by its alpha) / 255.
void MultiplyBitmap(QImage &Bitmap, TAlphaColor C);
void ColorizeBitmap(QImage &Bitmap, TAlphaColor C, bool Multiply);
// Whether the diagonal pixels all equal the first pixel (UseFirstPixel) or
// C; true for an empty bitmap.
bool IsBitmapBlank(const QImage &Bitmap, bool UseFirstPixel, TAlphaColor C);

#include "foundation/graphics/VojBitmapHelper.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

bool DefaultAllocate(QImage &Bitmap, int Width, int Height)
{
    if (Width <= 0 || Height <= 0) {
        Bitmap = QImage();
        return true;
    }
    const QImage::Format format = Bitmap.format() == QImage::Format_Invalid ? QImage::Format_ARGB32_Premultiplied
                                                                            : Bitmap.format();
    QImage image(Width, Height, format);
    if (image.isNull())
        return false;
    image.fill(Qt::transparent);
    Bitmap = std::move(image);
    return true;
}

int ClampChannel(float Value)
{
    return int(std::clamp(Value, 0.0f, 255.0f));
}

// Runs Change on every pixel as non-premultiplied ARGB and puts the bitmap
// back in its own format.
template <typename F>
void ForEachPixel(QImage &Bitmap, F Change)
{
    if (Bitmap.isNull() || Bitmap.width() <= 0 || Bitmap.height() <= 0)
        return;
    const QImage::Format format = Bitmap.format();
    QImage work = Bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < work.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(work.scanLine(y));
        for (int x = 0; x < work.width(); ++x)
            line[x] = Change(line[x]);
    }
    Bitmap = work.convertToFormat(format);
}

} // namespace

bool TBitmapHelper::DecodePicture(const QByteArray &Bytes, QImage &Picture)
{
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > TBitmapHelper::MaxDecodedSide ||
        size.height() > TBitmapHelper::MaxDecodedSide ||
        qint64(size.width()) * size.height() > TBitmapHelper::MaxDecodedPixels)
        return false;
    QImage image = reader.read();
    if (image.isNull())
        return false;
    Picture = std::move(image);
    return true;
}

QString TBitmapHelper::ToString(const QImage &Self)
{
    if (Self.width() <= 0 || Self.height() <= 0)
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Self.save(&buffer, "PNG"))
        return QString();
    const QByteArray base64 = png.toBase64();
    QByteArray lines;
    lines.reserve(base64.size() + base64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < base64.size(); i += 76) {
        if (i > 0)
            lines += "\r\n";
        lines += base64.mid(i, 76);
    }
    return QString::fromLatin1(lines);
}

void TBitmapHelper::FromString(QImage &Self, const QString &Str)
{
    if (Str.isEmpty())
        return;
    QImage picture;
    if (DecodePicture(QByteArray::fromBase64(Str.toLatin1()), picture))
        Self = picture;
    else
        Self.fill(Qt::transparent);
}

QSizeF TBitmapHelper::TrySetSize(QImage &Self, float AWidth, float AHeight, const TAllocator &Allocate)
{
    const TAllocator &allocate = Allocate ? Allocate : TAllocator(DefaultAllocate);
    float f = 1, width = AWidth, height = AHeight;
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (allocate(Self, int(std::nearbyint(width)), int(std::nearbyint(height))))
            return QSizeF(width, height);
        f -= 0.1f;
        width *= f;
        height *= f;
    }
    return QSizeF(0, 0);
}

void TBitmapHelper::LoadFromUrl(QImage &Self, QObject *Owner, const QString &URLStr, TBitmapHelperProc FinishProc,
                                TBitmapHelperProc FailProc)
{
    if (URLStr.isEmpty())
        return;
    // The manager belongs to the owner: freeing the owner aborts the request
    // and drops the completion below, so Self is never written after it.
    auto *manager = new QNetworkAccessManager(Owner);
    QNetworkReply *reply = manager->get(QNetworkRequest(QUrl(URLStr)));
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge](qint64 received, qint64 total) {
        if (received > MaxDownloadBytes || total > MaxDownloadBytes) {
            *tooLarge = true;
            reply->abort();
        }
    });
    QImage *target = &Self;
    QObject::connect(reply, &QNetworkReply::finished, manager,
                     [manager, reply, target, tooLarge, FinishProc, FailProc] {
                         manager->deleteLater();
                         if (*tooLarge) {
                             if (FailProc)
                                 FailProc();
                             return;
                         }
                         // An error status or a failed connection is a failure the caller
                         // must hear of: a preview waiting for its picture would wait for ever.
                         if (reply->error() != QNetworkReply::NoError) {
                             if (FailProc)
                                 FailProc();
                             return;
                         }
                         const QByteArray body = reply->readAll();
                         if (body.isEmpty())
                             return;
                         QImage picture;
                         if (!DecodePicture(body, picture)) {
                             if (FailProc)
                                 FailProc();
                             return;
                         }
                         *target = std::move(picture);
                         if (FinishProc)
                             FinishProc();
                     });
}

QImage TBitmapHelper::CreateCircle(const QImage &Self, int AWidth, int AHeight, float Radius, float OutEllipseScale,
                                   float InEllipseScale)
{
    QImage result(std::max(AWidth, 0), std::max(AHeight, 0), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    if (Self.isNull() || Self.width() <= 0 || Self.height() <= 0 || result.isNull())
        return result;
    const QRectF outer(0, 0, AWidth, AHeight);
    // The work picture: Self, or Self drawn shrunk inside its own frame.
    QImage work = Self;
    if (OutEllipseScale != 0) {
        work = QImage(Self.size(), QImage::Format_ARGB32_Premultiplied);
        work.fill(Qt::transparent);
        const double d = Self.width() * OutEllipseScale / 2;
        QPainter painter(&work);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(Self.rect()).adjusted(d, d, -d, -d), Self);
    }
    // The source square: the photo's middle.
    const int side = std::min(work.width(), work.height());
    if (work.width() != work.height()) {
        const int offset = (std::max(work.width(), work.height()) - side) / 2;
        work = work.width() > work.height() ? work.copy(offset, 0, side, side) : work.copy(0, offset, side, side);
    }
    QPainterPath path;
    if (Radius >= 0) {
        const double r = Radius * std::min(AWidth, AHeight);
        path.addRoundedRect(outer, r, r);
    } else {
        path.addEllipse(outer);
    }
    if (InEllipseScale != 0) {
        const double d = AWidth * InEllipseScale / 2;
        path.addEllipse(outer.adjusted(d, d, -d, -d));
    }
    // The square stretched over the shape.
    QBrush brush(work);
    brush.setTransform(QTransform::fromScale(double(AWidth) / side, double(AHeight) / side));
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillPath(path, brush);
    return result;
}

bool IsLightColor(TAlphaColor C)
{
    return qRed(C) + qGreen(C) + qBlue(C) >= 384;
}

TAlphaColor ColorBalance(TAlphaColor C, float R, float G, float B)
{
    const int red = ClampChannel(qRed(C) + R - G / 2 - B / 2);
    const int green = ClampChannel(qGreen(C) + G - R / 2 - B / 2);
    const int blue = ClampChannel(qBlue(C) + B - R / 2 - G / 2);
    return qRgba(red, green, blue, qAlpha(C));
}

void BalanceBitmap(QImage &Bitmap, float R, float G, float B)
{
    ForEachPixel(Bitmap, [&](QRgb pixel) { return pixel == 0 ? pixel : ColorBalance(pixel, R, G, B); });
}

void MultiplyBitmap(QImage &Bitmap, TAlphaColor C)
{
    const int alpha = qAlpha(C);
    TAlphaColor factor = C;
    if (alpha == 0) {
        factor = 0;
    } else if (alpha != 255) {
        const auto premultiply = [alpha](int channel) { return int(std::lround(channel * alpha / 255.0)); };
        factor = qRgba(premultiply(qRed(C)), premultiply(qGreen(C)), premultiply(qBlue(C)), alpha);
    }
    ForEachPixel(Bitmap, [factor](QRgb pixel) {
        return qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                     qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    });
}

void ColorizeBitmap(QImage &Bitmap, TAlphaColor C, bool Multiply)
{
    if (Multiply)
        MultiplyBitmap(Bitmap, C);
    else
        BalanceBitmap(Bitmap, qRed(C) - 128, qGreen(C) - 128, qBlue(C) - 128);
}

bool IsBitmapBlank(const QImage &Bitmap, bool UseFirstPixel, TAlphaColor C)
{
    if (Bitmap.isNull() || Bitmap.width() <= 0 || Bitmap.height() <= 0)
        return true;
    const QRgb reference = UseFirstPixel ? Bitmap.pixel(0, 0) : C;
    const int n = std::min(Bitmap.width(), Bitmap.height());
    for (int i = 0; i < n; ++i)
        if (Bitmap.pixel(i, i) != reference)
            return false;
    return true;
}

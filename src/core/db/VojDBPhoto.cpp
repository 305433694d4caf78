#include "core/db/VojDBPhoto.h"

#include "foundation/graphics/VojBitmapHelper.h"

#include <QBuffer>
#include <QImageReader>

namespace {
constexpr int JpegQuality = 70;
constexpr int ThumbnailSide = 60;
} // namespace

QByteArray EncodePhotoJpeg(const QImage &Photo)
{
    if (Photo.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Photo.save(&buffer, "JPG", JpegQuality))
        return {};
    return bytes;
}

QByteArray PhotoThumbnailJpeg(const QImage &Photo)
{
    if (Photo.isNull())
        return {};
    return EncodePhotoJpeg(TBitmapHelper::CreateCircle(Photo, ThumbnailSide, ThumbnailSide, 0, 0, 0));
}

QImage DecodePhoto(const QByteArray &Bytes)
{
    if (Bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > TBitmapHelper::MaxDecodedSide ||
        size.height() > TBitmapHelper::MaxDecodedSide ||
        qint64(size.width()) * size.height() > TBitmapHelper::MaxDecodedPixels)
        return {};
    return reader.read();
}

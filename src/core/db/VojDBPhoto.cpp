/*
 * Turns photos and their round thumbnails into JPEG bytes and stored bytes back into pictures.
 */
#include "core/db/VojDBPhoto.h"

#include "foundation/graphics/VojBitmapHelper.h"

#include <QBuffer>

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
    // A failed save may have written part of the picture already, so an empty array is returned
    // and not bytes.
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
    QImage picture;
    if (!Bytes.isEmpty())
        TBitmapHelper::DecodePicture(Bytes, picture);
    return picture;
}

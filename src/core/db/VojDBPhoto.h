#pragma once
// Pictures of the record database: a person's photo is stored as JPEG
// (quality 70) with a round 60 x 60 JPEG thumbnail beside it.
#include <QByteArray>
#include <QImage>

// Empty for an empty picture or when it cannot be encoded.
QByteArray EncodePhotoJpeg(const QImage &Photo);
// The round thumbnail of Photo as JPEG; empty when Photo is empty or the
// thumbnail cannot be made.
QByteArray PhotoThumbnailJpeg(const QImage &Photo);
// A stored picture; an empty picture for bytes that are not one, or that
// would decode beyond the size every stored picture is held to.
QImage DecodePhoto(const QByteArray &Bytes);

/*
 * Decodes a chosen picture from the file's bytes and builds the chooser's filter from the formats
 * Qt's image readers report.
 */
#include "shell/dialogs/VojPictureRead.h"

#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/lang/VojLangWords.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringList>

QString ReadChosenPicture(const QString &File, QImage &Picture)
{
    if (File.isEmpty())
        return {};
    QFile file(File);
    // Decoding goes into a local image, so a failed attempt cannot disturb Picture.
    QImage read;
    if (file.open(QIODevice::ReadOnly) && TBitmapHelper::DecodePicture(file.readAll(), read) && !read.isNull()) {
        Picture = read;
        return {};
    }
    // Names the file without its folder.
    return Translate(QStringLiteral("PictureUnreadable")).replace(QLatin1String("%s"), QFileInfo(File).fileName());
}

QString PictureFileFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("(%1)").arg(patterns.join(u' '));
}

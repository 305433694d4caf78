#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace testpics {

QString Folder()
{
    return qEnvironmentVariable("VOJ_PICTURES_DIR");
}

QString Save(const QImage &Picture, const QString &Name)
{
    const QString folder = Folder();
    if (folder.isEmpty())
        return {};
    const QString path = QDir(folder).filePath(Name + QStringLiteral(".png"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(Picture.save(path)) << path.toStdString();
    return path;
}

QString Save(const QPixmap &Picture, const QString &Name)
{
    return Save(Picture.toImage(), Name);
}

QString Save(QWidget *Widget, const QString &Name)
{
    QCoreApplication::processEvents();
    // A grab paints the whole widget again: hundreds of walk steps would
    // pay for pictures that nobody keeps.
    if (Folder().isEmpty())
        return {};
    return Save(Widget->grab(), Name);
}

QImage Grab(QWidget *Widget)
{
    QCoreApplication::processEvents();
    return Widget->grab().toImage();
}

QString SaveSideBySide(const QList<QImage> &Parts, const QString &Name)
{
    if (Folder().isEmpty())
        return {};
    constexpr int Gap = 12;
    int width = 0, height = 0;
    for (const QImage &part : Parts) {
        width += part.width() + (width > 0 ? Gap : 0);
        height = std::max(height, part.height());
    }
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    int x = 0;
    for (const QImage &part : Parts) {
        painter.drawImage(x, 0, part);
        x += part.width() + Gap;
    }
    painter.end();
    return Save(picture, Name);
}

} // namespace testpics

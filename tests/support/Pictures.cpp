#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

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
    return Save(Widget->grab(), Name);
}

} // namespace testpics

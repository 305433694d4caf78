#pragma once
// Pictures for a person to look at. A test writes them only where
// VOJ_PICTURES_DIR names a folder; without it nothing is written, so no run
// leaves files outside its own temporary folders. What a picture must show
// is asserted by the test itself, never by the file.
#include <QFile>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

class QWidget;

namespace testpics {

// The folder VOJ_PICTURES_DIR names, or an empty string when it is unset.
QString Folder();

// Saves Picture as "<Folder>/<Name>.png" (Name may hold sub-folders, which
// are made) and returns the file's path; returns an empty string and writes
// nothing when no folder is set. A failed save fails the current test.
QString Save(const QImage &Picture, const QString &Name);
QString Save(const QPixmap &Picture, const QString &Name);
// Grabs Widget after the pending events have run, then saves it as above.
QString Save(QWidget *Widget, const QString &Name);
// Saves Parts side by side, left to right, as one picture; Grab takes a
// widget's picture after the pending events have run.
QString SaveSideBySide(const QList<QImage> &Parts, const QString &Name);
QImage Grab(QWidget *Widget);

// Writes a text file at Path, named as a picture by the caller: what a user
// picks by mistake. False when it could not be written.
inline bool WriteTextAsPicture(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write("a text file named as a picture") > 0;
}

} // namespace testpics

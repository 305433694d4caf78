#pragma once
// The main form's pictures, drawn at start: "BackPurple" and "BackRed" (the landscape
// background tiles of the main screen and the calendar menu), "ShadowLeft" and "ShadowTop" (10-pixel shadow strips),
// "tgWait" (the busy indicator), "VojMark" (the built-in chart mark), "Book"
// and "TG1" (the folder and program marks of the script list) and
// "Moon" (the moon picture of the charts). An unknown name gives a null image.
#include <QImage>
#include <QString>

QImage MainFormPicture(const QString &Name);

#pragma once
// The main form's pictures, drawn at start: "BackPurple" (the landscape
// background tile), "ShadowLeft" and "ShadowTop" (10-pixel shadow strips),
// "tgWait" (the busy indicator), "VojMark" (the built-in chart mark) and
// "Moon" (the moon picture of the charts). An unknown name gives a null image.
#include <QImage>
#include <QString>

QImage MainFormPicture(const QString &Name);

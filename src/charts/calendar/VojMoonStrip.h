#pragma once
// The moon-phase picture strip of the month table: a row of 30 square
// frames, frame k showing the moon k days after the new moon, drawn here.
#include <QImage>

QImage MakeMoonStrip(int FrameSize);

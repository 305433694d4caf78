#pragma once
// Reading the picture file a user chose for a photo or a logo.
#include <QString>

class QImage;

// Reads File into Picture. What the screen tells when File is no picture
// the program can read (the word "PictureUnreadable" with the file's name),
// Picture left as it was; empty when it was read or no file was chosen.
QString ReadChosenPicture(const QString &File, QImage &Picture);

// A file chooser's filter of every picture the platform's codecs read
// ("(*.bmp *.gif *.jpeg …)").
QString PictureFileFilter();

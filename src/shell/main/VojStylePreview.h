#pragma once
// A picture of what a style file looks like, drawn from its own colours and
// font: for a style on this machine that the site gives no preview picture
// (the delivered ones), so that choosing it still shows how it reads.
#include <QImage>
#include <QSize>
#include <QString>

// The style file at Path drawn at Size: its ground, a bar with its name, a
// list with a chosen row, a button and a pressed one. A null image when the
// file cannot be read as a style.
QImage DrawStylePreview(const QString &Path, QSize Size);

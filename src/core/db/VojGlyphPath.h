#pragma once
// The stored outline of a dictionary glyph as vector path text.
#include <QByteArray>
#include <QString>

// Commands "M" x y, "L" x y, "C" x1 y1 x2 y2 x3 y3 and "Z", each coordinate
// one unsigned byte times Scale, become "M10,20 L30,40 Z " and so on; other
// bytes are skipped. A command whose coordinates run past the end of the
// bytes ends the path there, without that command.
QString GlyphsToPath(const QByteArray &Glyphs, double Scale);

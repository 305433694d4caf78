/*
 * Turns a packed byte outline into vector path text in one forward pass, taking a command byte and
 * then as many coordinate bytes as that command needs.
 */
#include "core/db/VojGlyphPath.h"

#include <QLocale>

namespace {

int CoordinateCount(char Command)
{
    switch (Command) {
    case 'M':
    case 'L': return 2;
    case 'C': return 6;
    case 'Z': return 0;
    default: return -1;
    }
}

} // namespace

QString GlyphsToPath(const QByteArray &Glyphs, double Scale)
{
    const QLocale c = QLocale::c();
    QString path;
    qsizetype pos = 0;
    while (pos < Glyphs.size()) {
        const char command = Glyphs.at(pos++);
        const int count = CoordinateCount(command);
        if (count < 0)
            continue;
        // pos is already past the command byte. With "L" as the last byte but one, two coordinates
        // are needed and one is left, so the path ends.
        if (pos + count > Glyphs.size())
            break;
        path += QChar::fromLatin1(command);
        for (int i = 0; i < count; ++i) {
            const double value = quint8(Glyphs.at(pos++)) * Scale;
            path += c.toString(value, 'g', 12);
            path += (i % 2 == 0) ? u',' : u' ';
        }
        if (count == 0)
            path += u' ';
    }
    return path;
}

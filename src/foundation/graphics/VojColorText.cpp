#include "foundation/graphics/VojColorText.h"

#include <QColor>
#include <QHash>
#include <QStringList>

namespace {

// The named colours are the SVG colour keywords that Qt carries. The writer
// name of a value is the first of its names in alphabetical order ("Aqua"
// before "Cyan", "Gray" before "Grey"), written with a capital initial.
struct TColorNames
{
    QHash<QString, TAlphaColor> ByName;  // lower-case name -> colour
    QHash<TAlphaColor, QString> ByValue; // colour -> writer name
};

const TColorNames &ColorNames()
{
    static const TColorNames names = [] {
        TColorNames result;
        QStringList list = QColor::colorNames();
        list.sort();
        for (const QString &name : std::as_const(list)) {
            if (name == u"transparent")
                continue;
            const TAlphaColor value = QColor::fromString(name).rgba();
            result.ByName.insert(name, value);
            if (!result.ByValue.contains(value))
                result.ByValue.insert(value, name.left(1).toUpper() + name.mid(1));
        }
        result.ByName.insert(QStringLiteral("null"), 0);
        result.ByValue.insert(0, QStringLiteral("Null"));
        return result;
    }();
    return names;
}

// The sixteen basic colours that the older BGR texts name with "cl".
bool IsBasicColorName(const QString &LowerName)
{
    static const QStringList basic{"aqua", "black", "blue",   "fuchsia", "gray",   "green", "lime",  "maroon",
                                   "navy", "olive", "purple", "red",     "silver", "teal",  "white", "yellow"};
    return basic.contains(LowerName);
}

bool ReadHex(const QString &Digits, quint32 &Value)
{
    if (Digits.isEmpty() || Digits.size() > 8)
        return false;
    bool ok = false;
    Value = Digits.toUInt(&ok, 16);
    return ok;
}

// The older BGR text reader: "$" and hexadecimal digits, a decimal number,
// or a basic colour name with the "cl" prefix. False when unreadable.
bool ReadBGRText(const QString &S, TAlphaColor &Color)
{
    quint32 value = 0;
    if (S.startsWith(u'$')) {
        if (!ReadHex(S.mid(1), value))
            return false;
        Color = BGRToAlphaColor(value);
        return true;
    }
    if (S.startsWith(QStringLiteral("cl"), Qt::CaseInsensitive)) {
        const QString name = S.mid(2).toLower();
        if (!IsBasicColorName(name))
            return false;
        Color = ColorNames().ByName.value(name);
        return true;
    }
    bool ok = false;
    const int number = S.toInt(&ok);
    if (!ok)
        return false;
    Color = BGRToAlphaColor(quint32(number));
    return true;
}

} // namespace

QString AlphaColorToText(TAlphaColor Color)
{
    const auto &names = ColorNames().ByValue;
    const auto it = names.constFind(Color);
    if (it != names.constEnd())
        return *it;
    return u'#' + QString::number(Color, 16).toUpper().rightJustified(8, u'0');
}

TAlphaColor TextToAlphaColor(const QString &Text)
{
    if (Text.startsWith(u'#')) {
        quint32 value = 0;
        const QString digits = Text.mid(1);
        if ((digits.size() == 8 || digits.size() == 6) && ReadHex(digits, value))
            return digits.size() == 6 ? (value | 0xFF000000u) : value;
    } else {
        QString name = Text.trimmed().toLower();
        if (name.startsWith(QStringLiteral("cla")) && !ColorNames().ByName.contains(name))
            name = name.mid(3);
        const auto &names = ColorNames().ByName;
        const auto it = names.constFind(name);
        if (it != names.constEnd())
            return *it;
    }
    throw EColorConvertError("'" + Text.toStdString() + "' is not a valid colour");
}

TAlphaColor ColorFromText(const QString &S)
{
    TAlphaColor color = 0xFF000000;
    if (S.isEmpty())
        return color;
    if (S.startsWith(u'#')) {
        quint32 value = 0;
        if (S.size() == 9 && ReadHex(S.mid(1), value))
            return value; // "#AARRGGBB", as the writers produce it
        // "#RRGGBB" becomes the BGR text "$BBGGRR".
        const QString bgr = u'$' + S.mid(5, 2) + S.mid(3, 2) + S.mid(1, 2);
        ReadBGRText(bgr, color);
        return color;
    }
    if (S.startsWith(u'$') || S.at(0).isDigit()) {
        ReadBGRText(S, color);
        return color;
    }
    // The older texts name their basic colours with "cl" ("clRed").
    if (S.startsWith(QStringLiteral("cl"), Qt::CaseInsensitive) && ReadBGRText(S, color))
        return color;
    return TextToAlphaColor(S);
}

QString NormalizeColorStr(const QString &S)
{
    try {
        return AlphaColorToText(ColorFromText(S));
    } catch (const EColorConvertError &) {
        return QStringLiteral("Null");
    }
}

TAlphaColor BGRToAlphaColor(quint32 C)
{
    const quint32 red = C & 0xFF, green = (C >> 8) & 0xFF, blue = (C >> 16) & 0xFF;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

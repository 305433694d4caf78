/*
 * Builds the dictionary screens' texts by filling places in translated words and in a fixed HTML
 * head. Script conversion is applied to patterns, not to the values put into them.
 */
#include "screens/dictionary/VojDictText.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/text/VojFuncHtml.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"

#include <QLocale>

namespace {

// Replaces the first occurrence only; a pattern without the place comes back unchanged.
QString FillFirst(QString Pattern, const QString &Place, const QString &Value)
{
    const qsizetype at = Pattern.indexOf(Place);
    if (at >= 0)
        Pattern.replace(at, Place.size(), Value);
    return Pattern;
}

// Without a language object the text is returned unconverted.
QString Chinese(const QString &Text)
{
    return GlobalLang ? GlobalLang->ConvertC2C(Text, false) : Text;
}

} // namespace

QString DictWord(const QString &Key, int Number)
{
    return FillFirst(Translate(Key), QStringLiteral("%d"), QString::number(Number));
}

QString DictWord(const QString &Key, const QString &Text)
{
    return FillFirst(Translate(Key), QStringLiteral("%s"), Text);
}

QString DictWord(const QString &Key, int Number, const QString &Text)
{
    // The number goes in first, so a "%d" inside Text is not mistaken for a place.
    return FillFirst(DictWord(Key, Number), QStringLiteral("%s"), Text);
}

QString DictPage(float Scale, const QString &FontFamily, const QString &Background, const QString &Body)
{
    // The template goes through the language's script before the values are
    // filled in, so that no value is converted.
    const QString head = Chinese(
        QStringLiteral("<html><head>\n"
                       "<meta charset=\"UTF-8\" name=\"viewport\" content=\"width=device-width,initial-scale=1\" />\n"
                       "<style><!--\n"
                       "body {font-size: %1%; font-family:\"%2\";}\n"
                       "table {font-size: 100%;}\n"
                       "h3 {font-size: 100%;}\n"
                       "--></style>\n"
                       "<link href=\"%3voj.css\" rel=\"stylesheet\" type=\"text/css\" />\n"
                       "</head>\n"
                       "<body background=\"%3%4\">\n"));
    // The C locale keeps the decimal point CSS needs: Scale 1.25 gives "125.0". One arg call fills
    // all places in a single pass, and Body is appended afterwards, so percent signs in either
    // stay untouched. ImageFolder must end with a separator, as file names follow it directly.
    return head.arg(QLocale::c().toString(double(Scale) * 100, 'f', 1), CssFontFamily(FontFamily), ImageFolder(),
                    Background) +
           Body + QStringLiteral("\n</body>\n</html>");
}

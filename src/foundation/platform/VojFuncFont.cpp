/*
 * Builds the sorted list of font families that Qt reports and can pair each with a name in the
 * user's language. Fontconfig supplies every font's names and language tags as two parallel lists,
 * which are reduced to one name-to-local-name table. That table is looked up once per Qt family,
 * and a family missing from it stands for its own local name. The choice of name works on plain
 * lists, so it needs no fontconfig.
 */
#include "foundation/platform/VojFuncFont.h"

#include <QCollator>
#include <QFontDatabase>
#include <QHash>
#include <QLocale>

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace {

// Every family name of every installed font mapped to its local name.
QHash<QString, QString> LocalFamilyNames(const QString &Lang)
{
    QHash<QString, QString> names;
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    for (int f = 0; fonts && f < fonts->nfont; ++f) {
        QStringList families;
        QStringList langs;
        FcChar8 *value = nullptr;
        // A name without a language gets an empty tag, so both lists stay the same length and one
        // index serves both. A name met again in a later font overwrites its earlier entry.
        for (int i = 0; FcPatternGetString(fonts->fonts[f], FC_FAMILY, i, &value) == FcResultMatch; ++i) {
            families << QString::fromUtf8(reinterpret_cast<const char *>(value));
            FcChar8 *lang = nullptr;
            const bool hasLang = FcPatternGetString(fonts->fonts[f], FC_FAMILYLANG, i, &lang) == FcResultMatch;
            langs << (hasLang ? QString::fromUtf8(reinterpret_cast<const char *>(lang)) : QString());
        }
        for (qsizetype i = 0; i < families.size(); ++i)
            names.insert(families.at(i), PickLocalFamilyName(families, langs, Lang, i));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return names;
}

// fontconfig's language tag of the current locale: "zh_TW" becomes "zh-tw".
QString LocaleFontLang()
{
    return QLocale().name().toLower().replace(u'_', u'-');
}

} // namespace

bool GetLargeFontMode()
{
    return false;
}

double GetFontScale()
{
    return 1.0;
}

QString PickLocalFamilyName(const QStringList &Names, const QStringList &Langs, const QString &Lang, qsizetype Index)
{
    if (Index < 0 || Index >= Names.size())
        return {};
    const QString wanted = Lang.toLower();
    const QString language = wanted.section(u'-', 0, 0);
    const auto languageOf = [](const QString &Tag) { return Tag.section(u'-', 0, 0); };
    const QString own = Langs.value(Index).toLower();
    if (!language.isEmpty() && languageOf(own) == language)
        return Names.at(Index);
    // An exact tag returns at once, while a match on the language part is only remembered, so a
    // better name further on still wins. With tags "en", "zh-cn", "zh-tw", Lang "zh-tw" and Index
    // 0, partial becomes 1, then index 2 is returned.
    qsizetype partial = -1;
    for (qsizetype i = 0; i < Names.size(); ++i) {
        const QString lang = Langs.value(i).toLower();
        if (lang == own)
            continue;
        if (lang == wanted)
            return Names.at(i);
        if (partial < 0 && !language.isEmpty() && languageOf(lang) == language)
            partial = i;
    }
    return Names.at(partial < 0 ? Index : partial);
}

void GetFontFamilyList(QStringList &List, bool WithLocalName)
{
    List.clear();
    const QStringList families = QFontDatabase::families();
    const QHash<QString, QString> local = WithLocalName ? LocalFamilyNames(LocaleFontLang())
                                                        : QHash<QString, QString>();
    for (const QString &family : families)
        List << (WithLocalName ? family + u'=' + local.value(family, family) : family);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The order is that of the whole entry, including any "=LocalName" part.
    std::sort(List.begin(), List.end(),
              [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

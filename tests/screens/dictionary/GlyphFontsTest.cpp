// Every character the dictionary can show, and the record browser's row
// emoji, have an installed font that covers them: fontconfig, which Qt asks
// for its fallbacks, is asked the same. A missing font shows as boxes.
#include "engines/base/VojWord.h"
#include "foundation/text/VojFunc.h"

#include <QString>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

// The code points covered by any installed font.
struct TInstalledCoverage
{
    TInstalledCoverage() : Set(FcCharSetCreate())
    {
        FcPattern *pattern = FcPatternCreate();
        FcObjectSet *objects = FcObjectSetBuild(FC_CHARSET, FC_FAMILY, nullptr);
        FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcCharSet *chars = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch)
                FcCharSetMerge(Set, chars, nullptr);
        }
        if (fonts)
            FcFontSetDestroy(fonts);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    ~TInstalledCoverage() { FcCharSetDestroy(Set); }
    bool Has(char32_t Code) const { return FcCharSetHasChar(Set, Code); }
    FcCharSet *Set;
};

// The code point of a dictionary key.
char32_t ScalarOfWordKey(quint32 Key)
{
    const QString text = CharCodeToStr(DecodeWordKey(Key));
    return text.isEmpty() ? 0 : text.toUcs4().value(0);
}

std::vector<char32_t> DictionaryCharacters()
{
    std::vector<char32_t> codes;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(VOJ_WORD_DATA_DIR "/VojWord.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return codes;
    }
    sqlite3_stmt *query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT iUnicode FROM Word", -1, &query, nullptr) == SQLITE_OK)
        while (sqlite3_step(query) == SQLITE_ROW)
            codes.push_back(ScalarOfWordKey(quint32(sqlite3_column_int64(query, 0))));
    sqlite3_finalize(query);
    sqlite3_close(db);
    return codes;
}

TEST(GlyphFontsTest, EveryDictionaryCharacterAndRowEmojiHasAFont)
{
    ASSERT_TRUE(FcInit());
    const TInstalledCoverage installed;
    const std::vector<char32_t> codes = DictionaryCharacters();
    ASSERT_GT(codes.size(), 70000u) << "the dictionary database did not open";
    std::vector<char32_t> missing;
    bool extensionB = false;
    for (const char32_t c : codes) {
        extensionB = extensionB || (c >= 0x20000 && c <= 0x2A6DF);
        if (!installed.Has(c))
            missing.push_back(c);
    }
    EXPECT_TRUE(extensionB) << "the walk reached no character of extension B";
    QString first;
    for (size_t i = 0; i < missing.size() && i < 20; ++i)
        first += QStringLiteral(" U+%1").arg(quint32(missing[i]), 4, 16, QLatin1Char('0')).toUpper();
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " characters without a font (setup.sh installs the fonts):" << first.toStdString();

    // The browser marks rows with a zone (🌎) and a birthday (🎂).
    for (const char32_t emoji : {U'\U0001F30E', U'\U0001F382'})
        EXPECT_TRUE(installed.Has(emoji)) << std::hex << quint32(emoji);
}

} // namespace

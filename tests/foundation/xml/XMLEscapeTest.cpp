#include "foundation/xml/VojXMLEscape.h"

#include <gtest/gtest.h>

namespace {

TEST(XMLEscapes, EncodeTable)
{
    const struct
    {
        const char *text, *encoded;
    } cases[] = {
        {"a&b", "a&amp;b"},
        {"<x>", "&lt;x&gt;"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"it's", "it&apos;s"},
        {"a\r\nb", "a&#13;&#10;b"},
        {"a\nb\rc", "a\nb\rc"},
        {"&lt;", "&amp;lt;"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(EncodeXMLStr(QString::fromLatin1(c.text)), QString::fromLatin1(c.encoded)) << c.text;
        // Everything except the CR LF pair comes back unchanged.
        const QString back = QString::fromLatin1(c.text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        EXPECT_EQ(DecodeXMLStr(QString::fromLatin1(c.encoded), true), back) << c.text;
        EXPECT_EQ(DecodeXMLStr(QString::fromLatin1(c.encoded), false), back) << c.text;
    }
}

TEST(XMLEscapes, DecodeNumericEntities)
{
    const struct
    {
        const char *text, *numeric, *named;
    } cases[] = {
        {"&#13;&#10;", "\n", "\n"},
        {"&#60;&#62;&#38;&#34;&#39;", "<>&\"'", "&#60;&#62;&#38;&#34;&#39;"},
        // A numeric entity that was stored literally (its ampersand escaped)
        // comes back as the character when numeric entities are decoded.
        {"&amp;#60;", "<", "&#60;"},
        {"&#61;&copy;", "&#61;&copy;", "&#61;&copy;"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DecodeXMLStr(QString::fromLatin1(c.text), true), QString::fromLatin1(c.numeric)) << c.text;
        EXPECT_EQ(DecodeXMLStr(QString::fromLatin1(c.text), false), QString::fromLatin1(c.named)) << c.text;
    }
}

TEST(XMLEscapes, CJKToEntities)
{
    // Latin, kana and the ideographic full stop stay; U+4E2D is 20013; a
    // character outside the basic plane gives one entity per unit.
    EXPECT_EQ(CJKToEntities(QString::fromUtf16(u"aア。中")), QString::fromUtf16(u"aア。&#20013;"));
    EXPECT_EQ(CJKToEntities(QString::fromUtf16(u"\U00020000")), "&#55360;&#56320;");
    EXPECT_EQ(CJKToEntities(QString::fromUtf16(u"\u4E00\u4DFF")), QString::fromUtf16(u"&#19968;\u4DFF"));
}

} // namespace

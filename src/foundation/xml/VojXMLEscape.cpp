#include "foundation/xml/VojXMLEscape.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

QString ReplaceAll(QString Text, const std::initializer_list<std::pair<const char *, const char *>> &Pairs)
{
    for (const auto &[from, to] : Pairs)
        Text.replace(QLatin1String(from), QLatin1String(to));
    return Text;
}

} // namespace

QString EncodeXMLStr(const QString &S)
{
    // Most values (numbers, flags, plain names) hold nothing to escape; they
    // are handed back shared, without a pass per entity.
    const auto special = [](QChar C) {
        const char16_t c = C.unicode();
        return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'' || c == u'\r';
    };
    if (std::none_of(S.cbegin(), S.cend(), special))
        return S;
    return ReplaceAll(
        S, {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}, {"\r\n", "&#13;&#10;"}});
}

QString DecodeXMLStr(const QString &S, bool Numeric)
{
    if (!S.contains(u'&'))
        return S;
    QString text = ReplaceAll(S, {{"&apos;", "'"}, {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}});
    if (Numeric)
        text = ReplaceAll(text, {{"&#39;", "'"}, {"&#34;", "\""}, {"&#60;", "<"}, {"&#62;", ">"}, {"&#38;", "&"}});
    return ReplaceAll(text, {{"&#13;&#10;", "\n"}});
}

QString CJKToEntities(const QString &S)
{
    QString out;
    out.reserve(S.size());
    for (QChar c : S) {
        if (c.unicode() >= 0x4E00)
            out += QLatin1String("&#") + QString::number(c.unicode()) + u';';
        else
            out += c;
    }
    return out;
}

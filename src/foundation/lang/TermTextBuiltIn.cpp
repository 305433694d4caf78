#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTextFamilies.h"

#include <QHash>

#include <array>

std::span<const TermTextFamily> TermTextFamilies()
{
    static const std::array families = {
        TermTextGeneral(),    TermTextCalendar(),    TermTextNatal(),      TermTextStarPalace(),
        TermTextDivination(), TermTextQimen(),       TermTextSelection(),  TermTextFengShui(),
        TermTextScript(),     TermTextScriptProps(), TermTextBoardProps(), TermTextCaptions(),
    };
    return families;
}

const QHash<QStringView, QStringView> &BuiltInTermValues()
{
    static const QHash<QStringView, QStringView> values = [] {
        QHash<QStringView, QStringView> byKey;
        for (const TermTextFamily &family : TermTextFamilies())
            for (const TermTextLine &line : family)
                byKey.insert(line.key, line.value);
        return byKey;
    }();
    return values;
}

// The families' lines joined in the order of the key list.
const QString &BuiltInTermText()
{
    static const QString text = [] {
        const QHash<QStringView, QStringView> &values = BuiltInTermValues();
        qsizetype size = 0;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            size += it.key().size() + it.value().size() + 2;
        QString out;
        out.reserve(size);
        for (const QString &key : Term::Keys()) {
            const auto it = values.constFind(key);
            if (it == values.cend())
                continue;
            out += key;
            out += u'=';
            out += *it;
            out += u'\n';
        }
        return out;
    }();
    return text;
}

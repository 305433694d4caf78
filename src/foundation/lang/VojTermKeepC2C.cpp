#include "foundation/lang/VojTermKeepC2C.h"

#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojFuncC2C.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The terms of the built-in term table ("Key=a,b,c" lines) and the radicals.
QStringList BuiltInTerms()
{
    QStringList terms;
    const QString text = BuiltInTermText() + u'\n' + BuiltInRadicalText();
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        for (const QStringView term : line.mid(eq + 1).split(u','))
            if (!term.trimmed().isEmpty())
                terms.append(term.trimmed().toString());
    }
    return terms;
}

// The terms a conversion must not touch, each with the form it keeps: a
// term in either script, where the plain conversion would write it
// otherwise. A simplified form shared by two terms is left to the plain
// conversion, unless it is itself one of the terms.
class TKeptTerms
{
public:
    template <class Plain>
    TKeptTerms(const QStringList &Terms, Plain Convert, bool ToSimplified)
    {
        QSet<QString> shared;
        for (const QString &term : Terms) {
            const QString simplified = ConvertToSimplified(term);
            const QString kept = ToSimplified ? simplified : term;
            for (const QString &source : {term, simplified}) {
                if (Convert(source) == kept)
                    continue;
                const auto found = Forms.constFind(source);
                if (source == kept || (found == Forms.constEnd() && !shared.contains(source))) {
                    Forms.insert(source, kept);
                } else if (found != Forms.constEnd() && *found != kept && found.key() != *found) {
                    Forms.remove(source);
                    shared.insert(source);
                }
            }
        }
        for (auto it = Forms.cbegin(); it != Forms.cend(); ++it) {
            Starts.insert(it.key().front());
            Longest = std::max(Longest, it.key().size());
        }
    }

    // The length of the longest kept term at Text[At] (0 when none), its
    // form in Kept.
    qsizetype Match(const QString &Text, qsizetype At, QString &Kept) const
    {
        if (!Starts.contains(Text.at(At)))
            return 0;
        for (qsizetype n = std::min(Longest, Text.size() - At); n >= 1; --n) {
            const auto found = Forms.constFind(Text.mid(At, n));
            if (found != Forms.constEnd()) {
                Kept = *found;
                return n;
            }
        }
        return 0;
    }

private:
    QHash<QString, QString> Forms;
    QSet<QChar> Starts;
    qsizetype Longest = 0;
};

// Text converted by Convert between the kept terms, which stand in their
// kept form.
template <class Plain>
QString ConvertKeeping(const QString &Text, const TKeptTerms &Kept, Plain Convert)
{
    QString result;
    qsizetype from = 0, at = 0;
    QString form;
    while (at < Text.size()) {
        const qsizetype n = Kept.Match(Text, at, form);
        if (n == 0) {
            ++at;
            continue;
        }
        if (result.isNull())
            result.reserve(Text.size());
        result += Convert(Text.mid(from, at - from));
        result += form;
        at += n;
        from = at;
    }
    if (result.isNull())
        return Convert(Text);
    return result + Convert(Text.mid(from));
}

} // namespace

QString InterfaceToTraditional(const QString &Text)
{
    static const TKeptTerms kept(BuiltInTerms(), ConvertToTraditional, false);
    return ConvertKeeping(Text, kept, ConvertToTraditional);
}

QString InterfaceToSimplified(const QString &Text)
{
    static const TKeptTerms kept(BuiltInTerms(), ConvertToSimplified, true);
    return ConvertKeeping(Text, kept, ConvertToSimplified);
}

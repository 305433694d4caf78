#include "foundation/lang/VojTermKeepC2C.h"

#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojFuncC2C.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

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
// conversion, unless it is itself one of the terms; a text that is itself a
// term in the target script is never made into another term (后 of 天后
// stays, although 後 also simplifies to it).
class TKeptTerms
{
public:
    template <class Plain>
    TKeptTerms(const QStringList &Terms, Plain Convert, bool ToSimplified)
    {
        const auto keptForm = [ToSimplified](const QString &term) {
            return ToSimplified ? ConvertToSimplified(term) : term;
        };
        QSet<QString> targets;
        for (const QString &term : Terms)
            targets.insert(keptForm(term));
        QHash<QString, QString> forms;
        QSet<QString> shared;
        for (const QString &term : Terms) {
            const QString simplified = ConvertToSimplified(term);
            const QString kept = keptForm(term);
            for (const QString &source : {term, simplified}) {
                if (Convert(source) == kept || (source != kept && targets.contains(source)))
                    continue;
                const auto found = forms.constFind(source);
                if (source == kept || (found == forms.constEnd() && !shared.contains(source))) {
                    forms.insert(source, kept);
                } else if (found != forms.constEnd() && *found != kept && found.key() != *found) {
                    forms.remove(source);
                    shared.insert(source);
                }
            }
        }
        for (auto it = forms.cbegin(); it != forms.cend(); ++it)
            ByStart[it.key().front()].push_back({it.key(), it.value()});
        for (auto &terms : ByStart)
            std::sort(terms.begin(), terms.end(),
                      [](const TKept &A, const TKept &B) { return A.Term.size() > B.Term.size(); });
    }

    // The length of the longest kept term at Text[At] (0 when none), its
    // form in Kept.
    qsizetype Match(const QString &Text, qsizetype At, QString &Kept) const
    {
        const auto terms = ByStart.constFind(Text.at(At));
        if (terms == ByStart.constEnd())
            return 0;
        const QStringView rest = QStringView(Text).mid(At);
        for (const TKept &kept : *terms)
            if (rest.startsWith(kept.Term)) {
                Kept = kept.Form;
                return kept.Term.size();
            }
        return 0;
    }

private:
    struct TKept
    {
        QString Term, Form;
    };
    // The kept terms by their first character, longest first.
    QHash<QChar, std::vector<TKept>> ByStart;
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

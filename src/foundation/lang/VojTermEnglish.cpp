#include "foundation/lang/VojTermEnglish.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"

#include <QHash>
#include <QStringList>

namespace {

// Whole terms that are words in English.
const QHash<QString, QString> &Words()
{
    static const QHash<QString, QString> words = [] {
        QHash<QString, QString> w{
            {QStringLiteral("木"), QStringLiteral("Wood")},
            {QStringLiteral("火"), QStringLiteral("Fire")},
            {QStringLiteral("土"), QStringLiteral("Earth")},
            {QStringLiteral("金"), QStringLiteral("Metal")},
            {QStringLiteral("水"), QStringLiteral("Water")},
            {QStringLiteral("東四"), QStringLiteral("East group")},
            {QStringLiteral("西四"), QStringLiteral("West group")},
            {QStringLiteral("東"), QStringLiteral("East group")},
            {QStringLiteral("西"), QStringLiteral("West group")},
            {QStringLiteral("男"), QStringLiteral("Male")},
            {QStringLiteral("女"), QStringLiteral("Female")},
            {QStringLiteral("早子"), QStringLiteral("Early Zi")},
            {QStringLiteral("夜子"), QStringLiteral("Late Zi")},
            // The three plates and the burial warnings of a plate, in the
            // order of the selection terms.
            {QStringLiteral("地盤"), QStringLiteral("Earth plate")},
            {QStringLiteral("天盤"), QStringLiteral("Heaven plate")},
            {QStringLiteral("人盤"), QStringLiteral("Human plate")},
            {QStringLiteral("吉"), QStringLiteral("Auspicious")},
            {QStringLiteral("殺方"), QStringLiteral("Killing quarter")},
            {QStringLiteral("沖山"), QStringLiteral("Clashing mountain")},
            {QStringLiteral("殺山"), QStringLiteral("Killing mountain")},
            {QStringLiteral("坐山"), QStringLiteral("Own-year mountain")},
            {QStringLiteral("三合喪山"), QStringLiteral("Three-harmony mourning mountain")},
            {QStringLiteral("刑山"), QStringLiteral("Punishing mountain")},
            {QStringLiteral("官符山"), QStringLiteral("Official-charm mountain")},
            {QStringLiteral("喪坑"), QStringLiteral("Mourning pit")},
            {QStringLiteral("喪窟"), QStringLiteral("Mourning cave")},
            {QStringLiteral("刺穴殺"), QStringLiteral("Grave-piercing killer")},
            {QStringLiteral("刺害殺"), QStringLiteral("Harm-piercing killer")},
            {QStringLiteral("夫存忌乾"), QStringLiteral("Husband living: avoid Qian")},
            {QStringLiteral("夫存忌艮"), QStringLiteral("Husband living: avoid Gen")},
            {QStringLiteral("妻存忌坤"), QStringLiteral("Wife living: avoid Kun")},
            {QStringLiteral("妻存忌巽"), QStringLiteral("Wife living: avoid Xun")},
        };
        const QString numerals = QStringLiteral("一二三四五六七八九");
        for (qsizetype i = 0; i < numerals.size(); ++i)
            w.insert(numerals.mid(i, 1), QString::number(i + 1));
        return w;
    }();
    return words;
}

// The characters of stems, branches and trigrams in pinyin.
const QHash<QChar, QString> &Syllables()
{
    static const QHash<QChar, QString> syllables = [] {
        QHash<QChar, QString> s;
        const auto add = [&s](const char16_t *Chars, const char *Names) {
            const QString chars = QString::fromUtf16(Chars);
            const QStringList names = QString::fromLatin1(Names).split(QLatin1Char(' '));
            for (qsizetype i = 0; i < chars.size() && i < names.size(); ++i)
                s.insert(chars[i], names[i]);
        };
        add(u"甲乙丙丁戊己庚辛壬癸", "Jia Yi Bing Ding Wu Ji Geng Xin Ren Gui");
        add(u"子丑寅卯辰巳午未申酉戌亥", "Zi Chou Yin Mao Chen Si Wu Wei Shen You Xu Hai");
        add(u"乾坤震巽坎離艮兌", "Qian Kun Zhen Xun Kan Li Gen Dui");
        return s;
    }();
    return syllables;
}

} // namespace

QString EnglishTerm(const QString &Chinese)
{
    const QString text = Chinese.trimmed();
    if (const auto word = Words().constFind(text); word != Words().cend())
        return *word;
    // A group and a trigram ("東四坎"): the group's words, then the trigram.
    for (auto it = Words().cbegin(); it != Words().cend(); ++it)
        if (it.key().size() == 2 && text.size() > 2 && text.startsWith(it.key()))
            if (const QString rest = EnglishTerm(text.mid(2)); rest != text.mid(2))
                return *it + QLatin1Char(' ') + rest;
    // An hour ("丑時"): its branch, then the word.
    if (text.size() == 2 && text.back() == u'時')
        if (const QString branch = EnglishTerm(text.left(1)); branch != text.left(1))
            return branch + QStringLiteral(" hour");
    QStringList parts;
    for (const QChar c : text) {
        const auto syllable = Syllables().constFind(c);
        if (syllable == Syllables().cend())
            return Chinese;
        parts << *syllable;
    }
    return parts.isEmpty() ? Chinese : parts.join(QLatin1Char('-'));
}

QString TermInLanguage(const QString &Chinese)
{
    return GlobalLang && GlobalLang->LangID() == LangEN ? EnglishTerm(Chinese) : Chinese;
}

QString JoinWords(const QString &First, const QString &Second)
{
    const bool apart = GlobalLang && GlobalLang->LangID() == LangEN && !First.isEmpty() && !Second.isEmpty();
    return apart ? First + QLatin1Char(' ') + Second : First + Second;
}

QString WeekdayName(int Week)
{
    static const char *const days[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    if (GlobalLang && GlobalLang->LangID() == LangEN && Week >= 1 && Week <= 7)
        return QString::fromLatin1(days[Week - 1]);
    return Term::Week.value(Week);
}

QString DateUnitName(int Unit)
{
    static const char *const units[6] = {"Year", "Month", "Day", "Hour", "Min", "Sec"};
    if (GlobalLang && GlobalLang->LangID() == LangEN && Unit >= 0 && Unit < 6)
        return QString::fromLatin1(units[Unit]);
    return Term::DateLabel.value(Unit);
}

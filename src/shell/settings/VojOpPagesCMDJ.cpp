// The Qi Men school page: one row per school preset of the Qi Men options,
// captioned with what the preset sets, in the words of the Qi Men page's own
// rows and choices, so the page says exactly what a tap will change.
#include "shell/settings/VojOpPages.h"

#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpPageWords.h"

#include "engines/cmdj/VojCMDJOp.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"

#include <QHash>

#include <algorithm>

namespace {

// Rules that decide the board shown first, in this order; the rest follow
// in the order of the Qi Men page.
const QStringList LeadingRules{QStringLiteral("InnMode"), QStringLiteral("Gon5Mode"), QStringLiteral("LayoutMode"),
                               QStringLiteral("PosMode"), QStringLiteral("InnDay")};

// At most this many rules are named in a caption; "+k" counts the others.
constexpr int NamedRules = 4;
// English words are longer: two rules fill the same lines.
constexpr int NamedRulesInEnglish = 2;

struct TRuleWords
{
    QString Caption;
    QStringList Choices;
    int Order = 0;
};

// The captions and choices of the Qi Men page by key; a caption that two
// rows share carries its group's name.
QHash<QString, TRuleWords> RuleWords()
{
    const TOpPage page = ParseOpPage(CMDJOpStr());
    QHash<QString, int> captionCount;
    for (const TOpItem &item : page.Items)
        if (!item.IsHeading())
            ++captionCount[item.Text];
    QHash<QString, TRuleWords> words;
    QString group;
    int order = 0;
    for (const TOpItem &item : page.Items) {
        if (item.IsHeading()) {
            group = item.Text;
            continue;
        }
        QString caption = item.Text;
        if (captionCount.value(caption) > 1)
            caption += QLatin1Char('(') + group + QLatin1Char(')');
        words.insert(item.KeyID, {caption, item.Items, order++});
    }
    return words;
}

QString ChoiceText(const QString &Key, double Value, const TRuleWords &Words)
{
    if (Key == QLatin1String("InnDay"))
        return QString::asprintf("%0.2f", Value);
    return Words.Choices.value(int(Value), QString::number(int(Value) + 1));
}

using TChanges = std::vector<std::pair<QString, double>>;

TChanges SortedChanges(int Preset)
{
    TChanges changes = TVojCMDJOp::PresetChanges(Preset);
    std::sort(changes.begin(), changes.end());
    return changes;
}

const QHash<QString, TRuleWords> &Words()
{
    static const QHash<QString, TRuleWords> words = RuleWords();
    return words;
}

bool English()
{
    return GlobalLang && GlobalLang->LangID() == LangEN;
}

// The settings pages' English words while the program speaks English;
// otherwise none.
QHash<QString, QString> PageWords()
{
    if (!English())
        return {};
    return ReadOpPageWords(GlobalLang->FormPath() + LangIDNames[LangEN] + QStringLiteral("/OpPages.tsv"));
}

QString RuleText(const QString &Key, double Value, const QHash<QString, QString> &Lang)
{
    const TRuleWords rule = Words().value(Key, {Key, {}, 0});
    const QString choice = ChoiceText(Key, Value, rule);
    if (Lang.isEmpty())
        return rule.Caption + QStringLiteral("「") + choice + QStringLiteral("」");
    QString caption = rule.Caption;
    QString group;
    if (const qsizetype open = caption.indexOf(QLatin1Char('(')); open > 0) {
        group = QStringLiteral(" (") + TranslateOpText(caption.mid(open + 1).chopped(1), Lang) + QLatin1Char(')');
        caption.truncate(open);
    }
    return TranslateOpText(caption, Lang) + group + QStringLiteral(": ") + TranslateOpText(choice, Lang);
}

QString CaptionIn(int Preset, const QHash<QString, QString> &Lang)
{
    const QHash<QString, TRuleWords> &words = Words();
    TChanges changes = TVojCMDJOp::PresetChanges(Preset);
    const bool english = !Lang.isEmpty();
    QString caption = english ? QStringLiteral("Set to: ") : QStringLiteral("設為:");
    if (changes.empty())
        caption += english ? QStringLiteral("the defaults") : QStringLiteral("預設（默認）參數");
    const auto rank = [&words](const QString &Key) {
        const qsizetype lead = LeadingRules.indexOf(Key);
        return lead >= 0 ? int(lead) : int(LeadingRules.size()) + words.value(Key).Order;
    };
    std::stable_sort(changes.begin(), changes.end(),
                     [&](const auto &A, const auto &B) { return rank(A.first) < rank(B.first); });
    QStringList named;
    for (const auto &[key, value] : changes) {
        if (named.size() == (english ? NamedRulesInEnglish : NamedRules))
            break;
        named << RuleText(key, value, Lang);
    }
    caption += named.join(english ? QStringLiteral("; ") : QStringLiteral("、"));
    if (changes.size() > size_t(named.size()))
        caption += QStringLiteral(" +%1").arg(changes.size() - size_t(named.size()));
    const TChanges mine = SortedChanges(Preset);
    for (int earlier = 0; earlier < Preset; ++earlier)
        if (SortedChanges(earlier) == mine) {
            caption += (english ? QStringLiteral(" (same as %1)") : QStringLiteral("（同 %1）")).arg(earlier);
            break;
        }
    return caption;
}

} // namespace

QString CMDJSectRuleText(const QString &Key, double Value)
{
    return RuleText(Key, Value, PageWords());
}

QString CMDJSectCaption(int Preset)
{
    return CaptionIn(Preset, PageWords());
}

QString CMDJSectOpStr()
{
    const QHash<QString, QString> lang = PageWords();
    QString lines = QStringLiteral("CMDJSectDoc,Link,奇門派別說明\n-,,派別\n");
    for (int preset = 0; preset <= TVojCMDJOp::PresetCount; ++preset) {
        // Presets 3 to 5 and 6 to 8 share a book's icon; from 9 on preset n
        // takes icon n - 4.
        const int icon = preset <= 2 ? preset : preset <= 5 ? 3 : preset <= 8 ? 4 : preset - 4;
        lines += QStringLiteral("CMDJSect.%1,CMDJ%2,%3\n")
                     .arg(preset)
                     .arg(icon, 2, 10, QLatin1Char('0'))
                     .arg(CaptionIn(preset, lang));
    }
    return lines;
}

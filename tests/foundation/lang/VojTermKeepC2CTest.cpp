#include "foundation/lang/VojTermKeepC2C.h"

#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/VojLangStr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The lists of the chart terms a user reads: stems, branches, stars,
// spirits, trigrams and hexagrams, palaces, doors and mountains.
const char *const TermKeys[] = {
    "Stem",     "Bran",    "Star",       "MiscStar",  "FlowStar",       "TenStar",  "God",       "JC",
    "SC",       "Star28",  "CMDJStar9",  "CMDJGod8",  "CMDJGod9",       "CMDJDoor", "CMDJGon12", "SixzGod",
    "SixzGods", "GoldGod", "Divin8",     "Divin64",   "Divin64s",       "DivinMas", "Gon",       "Seat24",
    "ST",       "GoodBad", "SelGodGood", "SelGodBad", "ModuleNameList",
};

// Every term of those lists and the sixty pillars, in the language loaded.
QStringList LoadedTerms()
{
    QStringList terms;
    for (const char *key : TermKeys) {
        const QStringList *list = Term::ListByKey(QString::fromLatin1(key));
        EXPECT_NE(list, nullptr) << key;
        if (list)
            terms += *list;
    }
    for (int i = 0; i < 60; ++i)
        terms.append(Term::Stem.value(i % 10 + 1) + Term::Bran.value((i + 1) % 12));
    terms.removeAll(QString());
    return terms;
}

} // namespace

TEST(VojTermKeepC2C, TermsKeepTheirFormInBothScripts)
{
    struct Row
    {
        const char *text, *traditional, *simplified;
    };
    const Row rows[] = {
        // Branches, pillars, spirits, stars and hexagrams whose characters
        // double as simplified forms of other words.
        {"丑", "丑", "丑"},
        {"丑時 (01~03)", "丑時 (01~03)", "丑时 (01~03)"},
        {"辛丑年", "辛丑年", "辛丑年"},
        {"天后", "天后", "天后"},
        {"神后", "神后", "神后"},
        {"后", "后", "后"},
        {"斗君", "斗君", "斗君"},
        {"三台", "三台", "三台"},
        {"台輔", "台輔", "台辅"},
        {"台辅", "台輔", "台辅"},
        {"澤山咸", "澤山咸", "泽山咸"},
        {"游魂", "游魂", "游魂"},
        {"吉凶", "吉凶", "吉凶"},
        {"紫微斗數", "紫微斗數", "紫微斗数"},
        {"紫微斗数", "紫微斗數", "紫微斗数"},
        {"休門", "休門", "休门"},
        {"乾", "乾", "乾"},
        // Everything else converts as before, beside a term too.
        {"开门见山", "開門見山", "开门见山"},
        {"皇后", "皇后", "皇后"},
        {"丑时开门", "丑時開門", "丑时开门"},
        {"中華民國", "中華民國", "中华民国"},
        {"", "", ""},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(InterfaceToTraditional(U(row.text)), U(row.traditional)) << row.text;
        EXPECT_EQ(InterfaceToSimplified(U(row.text)), U(row.simplified)) << row.text;
    }
    // The plain conversion keeps these characters too: they are
    // traditional characters of their own.
    EXPECT_EQ(ConvertToTraditional(U("丑")), U("丑"));
    EXPECT_EQ(ConvertToTraditional(U("斗君")), U("斗君"));
}

// Each term of the lists, alone and inside a text, stays as the term table
// of the target script writes it. (Back from simplified, a few terms share
// their simplified form with another term or word, 后 of 天后 and of 後:
// those convert as the plain conversion does.)
TEST(VojTermKeepC2C, EveryChartTermSurvivesBothConversions)
{
    TVojLang lang{QString()};
    lang.SetLangID(LangTW);
    const QStringList traditional = LoadedTerms();
    lang.SetLangID(LangCN);
    const QStringList simplified = LoadedTerms();
    lang.SetLangID(LangTW);
    ASSERT_EQ(traditional.size(), simplified.size());
    ASSERT_GT(traditional.size(), 500);
    for (qsizetype i = 0; i < traditional.size(); ++i) {
        const QString &tw = traditional[i], &cn = simplified[i];
        const QString inText = U("「") + tw + U("」開門");
        EXPECT_EQ(InterfaceToTraditional(tw), tw) << tw.toStdString();
        EXPECT_EQ(InterfaceToTraditional(inText), inText) << tw.toStdString();
        EXPECT_EQ(InterfaceToSimplified(tw), cn) << tw.toStdString();
        EXPECT_EQ(InterfaceToSimplified(inText), U("「") + cn + U("」开门")) << tw.toStdString();
    }
}

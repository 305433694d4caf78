#include "shell/main/VojModuleNames.h"

#include "core/modules/VojSoftConsts.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<const char *, ModuleCount> EnglishModuleNames{
    "",                                 //  0 the program's title stays as it is
    "BaZi (Four Pillars)", "Qi Men Dun Jia", "Zi Wei Dou Shu", "Date Selection", "Six Lines",
    "Name Analysis", "Luopan Feng Shui", "Eight Mansions", "Xuan Kong Flying Stars", "Qian Kun Guo Bao",
    "Jin Kou Jue", "Da Liu Ren", "Seven Governors", "Western Astrology", "Plum Blossom",
    "BaZi Xuan Gua", "Name Seal", "Seven Governors Star Chart", "Zodiac Analysis", "Construction and Burial",
    "Purple-White Feng Shui", "Zi Wei Cards", "Character Dictionary", "Reserved", "Perpetual Calendar",
    "Flying-Star Date Selection", "Dou Shou Date Selection", "Celestial-Star Date Selection", "Cloud Service",
    "Month Calendar", "Number Oracle 1", "Number Oracle 2", "Fate Reading 1", "Fate Reading 2",
    "Fate Reading 3", "Fate Reading 4", "Fate Reading 5", "Fate Reading 6", "Bookshop", "Sayings",
};
constexpr std::array<const char *, ModuleGroupCount> EnglishGroupNames{
    "Fate Arts", "Date Selection", "Fortune", "Divination", "Three Arts", "Feng Shui", "Other", "Tools", "Wisdom",
};
// clang-format on

QString WithChinese(const char *English, const QString &Chinese)
{
    const QString english = QString::fromLatin1(English);
    return english.isEmpty() ? Chinese : Chinese.isEmpty() ? english : english + QLatin1Char(' ') + Chinese;
}

// Whether Module's name is to be given in English: the word tables are
// English and the module has an English name.
bool InEnglish(int Module)
{
    return GlobalLang && GlobalLang->LangID() == LangEN && Module > 0 && Module < ModuleCount;
}

} // namespace

QString ModuleDisplayName(int Module, int LangID)
{
    const QString chinese = Term::ModuleNameList.value(Module);
    if (LangID != LangEN || Module < 0 || Module >= ModuleCount)
        return chinese;
    return WithChinese(EnglishModuleNames[size_t(Module)], chinese);
}

QString ModuleGroupDisplayName(int Group, int LangID)
{
    const QString chinese = Term::ModuleGroupNameList.value(Group);
    if (LangID != LangEN || Group < 0 || Group >= ModuleGroupCount)
        return chinese;
    return WithChinese(EnglishGroupNames[size_t(Group)], chinese);
}

QString ModuleCaption(int Module, const QString &Word, int LangID)
{
    if (LangID != LangEN || Module <= 0 || Module >= ModuleCount)
        return Term::ModuleNameList.value(Module) + Word;
    return QString::fromLatin1(EnglishModuleNames[size_t(Module)]) + QLatin1Char(' ') + Word;
}

QString ModuleRecordsCaption(int Module)
{
    const QString records = Translate(QStringLiteral("BirDB"));
    if (!InEnglish(Module))
        return Term::ModuleNameList.value(Module) + QLatin1Char(':') + records;
    return ModuleTitle(Module) + QStringLiteral(": ") + records;
}

QString ModuleTitle(int Module)
{
    return InEnglish(Module) ? QString::fromLatin1(EnglishModuleNames[size_t(Module)])
                             : Term::ModuleNameList.value(Module);
}

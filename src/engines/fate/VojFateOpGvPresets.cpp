// Star strength tables and the school presets of the star-palace section.
#include "engines/fate/VojFateOp.h"

#include "engines/fate/VojFateOpInternal.h"

#include "foundation/lang/TermTable.h"

#include <QStringList>

using namespace FateOpInternal;

namespace {

// Star numbers per branch row (亥, 子, ... 戌) and strength level, in the
// order in which a palace lists them.
constexpr const char *DefaultProTable[12][GvProLevelCount] = {
    {"4 7 14", "0 9 53", "6 10", "52 54 55", "1 3 12 13", "", "2 5 8 11 16"},
    {"1 6 7 10 11 13 14", "3 4 8 9 12", "52 53", "", "0 5", "", "2 15 54 55"},
    {"0 3 6 7 8 10 12 52 53 15 16", "11 13", "54 55", "5", "", "2 4 9", "1"},
    {"5 6 9 10 11 12 14 54 55", "0 2 7", "1 3 13", "4", "8 53", "", "52 16"},
    {"2 9 11 14", "0 1 12 53", "6", "3 8 52 54 55", "4 5", "", "7 10 13 15"},
    {"3 6 8 11 12 15 16", "2 13", "0 10 52 53", "1 5", "4", "", "7 9 54 55"},
    {"4 14 52 53", "0 2 9", "6 10 54 55", "", "1 3 12 13", "", "5 7 8 11 16"},
    {"0 1 10 11 13 14 54 55", "2 3 6 8 9 12", "", "", "5", "7", "4 15 52 53"},
    {"0 3 6 8 12 15 16", "11 13 53", "2 10", "5 52 54 55", "", "4 7 9", "1"},
    {"5 9 10 12 14", "0 4", "1 2 3 6 13 52 53", "7", "8", "", "11 16 54 55"},
    {"9 14 52 53", "0 1 6 7 12", "11 54 55", "3 8", "2 4 5", "", "10 13 15"},
    {"3 6 8 11 12 15 16 54 55", "7 13", "0 10", "1 5", "4", "2", "9 52 53"},
};

// The Zhongzhou school's table.
constexpr const char *ZhongzhouProTable[12][GvProLevelCount] = {
    {"4 7 14 55", "0 6 9 17 52 53 56", "", "", "1 3 10 12 13 41 23 54", "", "2 5 8 11 16 57", "40"},
    {"1 6 7 10 11 13 41 53", "3 4 8 9 12 17 40 52 14", "", "", "0 5 54 57", "", "2 15 55 56"},
    {"0 3 6 7 8 10 12 40 41 52 53 15 16", "5 9 11 13 17 54", "", "", "", "", "1 2 4 55 57 56"},
    {"0 5 6 9 10 11 12 40 14 54 55", "1 2 18 41 23", "", "", "8 53 56", "", "13 52 16 57", "3 4 7"},
    {"2 4 9 11 17 55", "0 1 13 53 14", "", "", "6 52 54 57 56", "", "3 7 10 12 40 41 15", "5"},
    {"1 3 6 8 40 41 53 15 16", "2 5 10 11 12 13 52 55", "", "", "4 9", "", "0 57 56", "7 54"},
    {"4 52 53 14 57", "0 2 18 54 55", "", "", "1 3 6 9 10 12 40 41", "", "5 7 8 11 16", "13 56"},
    {"0 1 2 11 13 17 54 55 57 56", "3 6 8 9 10 12 40 41 14", "", "", "5 15", "", "4 7 52 53"},
    {"0 3 5 6 8 13 40 41 15 16", "11 12 18 53 55", "", "", "2 7 52 57 56", "", "1 4 9", "10 54"},
    {"5 9 10 12 18 14 57 56", "0 4 52 23 55", "", "", "1 3 6 7 8 40 53", "", "11 13 16 54", "2 41"},
    {"9 18 52 53 57", "1 3 7 14", "", "", "0 4 5 8 56", "", "6 10 13 40 41 15 54 55", "2 12"},
    {"1 3 6 8 12 40 41 15 16 54 55", "5 7 9 11 13", "", "", "4 56", "", "2 52 53 57", "0 10"},
};

// The Daoist school's table.
constexpr const char *DaoistProTable[12][GvProLevelCount] = {
    {"4 7 14 52 84 85 43", "9 53", "6 10", "54 55 29", "1 3 13", "", "2 5 8 11 16 42 25 26", "", "0", "", "", "12"},
    {"1 6 7 10 11 13 14 84", "3 4 8 9 12", "52 53", "29", "5", "", "2 15 54 55 85 42 43 25 26", "", "", "", "", "0"},
    {"0 3 6 7 8 10 12 52 53 15 16 85 25 26 29", "11 13", "54 55", "5", "", "4 9", "1 2 84 42 43"},
    {"6 9 10 11 12 14 54 55 84 85 42", "0 2", "1 3 13", "4 29", "5 53", "", "7 52 16 43 25 26", "", "", "", "", "8"},
    {"2 9 11 14 52 42 43 25 26", "0 1 12 53", "6", "3 8 54 55 29", "4 5", "", "7 10 13 15 84 85"},
    {"3 6 8 11 15 16 29", "2 13", "52 53", "1 5", "4 9", "", "7 54 55 84 85 42 43 25 26", "12", "", "0 10"},
    {"4 14 52 53 84 85", "0 2 9", "6 10 54 55", "29", "3 12", "", "5 7 8 16 42 43 25 26", "", "", "", "", "1 11 13"},
    {"0 1 10 11 13 14 54 55 84", "2 3 6 8 9 12", "", "29", "5", "", "4 7 52 53 15 85 42 43 25 26"},
    {"0 3 6 8 12 52 15 16 84", "11 13 53", "2 10", "5 7 54 55 29", "9", "4", "1 85 42 43 25 26"},
    {"5 9 10 12 14 84 85 25 26", "0 4", "1 2 6 52 53", "7 29", "", "", "11 16 54 55 42 43", "", "", "3 13", "", "8"},
    {"9 14 52 53 85 42 43", "0 1 6 7 12", "54 55", "3 8 29", "2 4 5", "", "10 13 15 84 25 26", "", "", "11"},
    {"3 6 8 11 12 15 16 54 55 85 42 43", "7 13", "0", "1 5 29", "4 9", "", "2 52 53 84 25 26", "", "", "10"},
};

// "4 7 14" as the digit string of those star numbers.
QString StarDigits(const char *Numbers)
{
    // Each star becomes one character, the code of '0' plus its number, so "4 7 14" gives "47>"
    // and star 40 gives 'X'. Numbers above 9 thus still take a single place, and the length of the
    // result is the number of stars.
    QString digits;
    // A table row may list fewer texts than there are levels; the language fills the rest with
    // null pointers. They give an empty string, just as "" does.
    if (!Numbers)
        return digits;
    // Empty parts are skipped because toInt would turn them into 0, which is a real star number.
    // For the same reason the tables may hold nothing but numbers and blanks.
    for (const QString &number : QString::fromLatin1(Numbers).split(u' ', Qt::SkipEmptyParts))
        digits.append(QChar(char16_t(u'0' + number.toInt())));
    return digits;
}

// The k-th non-empty item (0 the first) of a term list; empty when missing.
QString NonEmptyItem(const QStringList &List, int k)
{
    // With the list "", "ab", "", "cd" and k = 1, "ab" brings k down to 0 and "cd" is returned.
    // Empty items are passed over before the count, so they never use up a place.
    for (const QString &item : List) {
        if (item.isEmpty())
            continue;
        // Tests the old value and then counts down, so k = 0 returns the first non-empty item at
        // once.
        if (k-- == 0)
            return item;
    }
    return {};
}

// Changes only the named items and leaves the others on each level as they were. Callers that want
// just these items switched on clear the table with FillRows first. The items are not
// range-checked and must be below M.
template <std::size_t N, std::size_t M>
void SetOnEveryLevel(std::array<std::array<TFateByte, M>, N> &Levels, std::initializer_list<int> Items, TFateByte Value)
{
    for (auto &level : Levels)
        for (int item : Items)
            level[item] = Value;
}

// Stars not listed keep their state from InitGv or an earlier call. The numbers are used as
// indexes unchecked, so each must be below GvStarCount.
void SetStars(std::array<TFateByte, GvStarCount> &ShowStar, std::initializer_list<int> Stars, TFateByte Value)
{
    for (int star : Stars)
        ShowStar[star] = Value;
}

} // namespace

// Replaces every cell of ProData, so nothing of an earlier strength table remains. The parameter
// is a reference to an array of fixed dimensions; a table with another number of rows does not
// compile.
void TVojFateOp::SetProData(const char *const (&Table)[12][GvProLevelCount], int SymbolItem)
{
    for (int row = 0; row < 12; ++row)
        for (int level = 0; level < GvProLevelCount; ++level)
            ProData[row][level] = StarDigits(Table[row][level]);
    // SymbolItem counts from 0 among the non-empty items: the Zhongzhou table takes the first, the
    // default table the second and the Daoist table the third. If the list has too few, ProSymbol
    // becomes empty.
    ProSymbol = NonEmptyItem(Term::ProSymbol, SymbolItem);
}

void TVojFateOp::InitProDataDef()
{
    SetProData(DefaultProTable, 1);
}

void TVojFateOp::InitProDataDef_ZZ()
{
    SetProData(ZhongzhouProTable, 0);
}

void TVojFateOp::InitProDataDef_DJ()
{
    SetProData(DaoistProTable, 2);
}

// The presets share one pattern: InitGv(false) resets the section, the lines after it set only
// what differs, and SetGvShowStar closes. A setting placed before InitGv would be lost wherever
// the reset covers it.
void TVojFateOp::InitOp_ZZGV()
{
    InitGv(false);
    Change4Data[2] = QStringLiteral("730d12;6e6");
    InitProDataDef_ZZ();
    TMStarMode = 1;
    JKStarMode = 3;
    FillFromList(ShowSCStr, Term::SC_ZZGV);
    // Stars 90 and 91 share one name, item 22 of the star list. Unlike at(), value() gives an
    // empty string if the list is shorter.
    ShowStarStr[90] = ShowStarStr[91] = Term::Star.value(22);
    // Of these, 36 and 87 are off after InitGv and are switched on here; 37, 90 and 91 are on
    // already.
    SetStars(ShowStar, {36, 37, 87, 90, 91}, 1);
    ShowSmall = 0;
    FillRows(ShowMiscStar, TFateByte(0));
    SetOnEveryLevel(ShowMiscStar, {23}, 1);
    SetGvShowStar();
}

void TVojFateOp::InitOp_ZYGV()
{
    InitGv(false);
    Change4Data[2] = QStringLiteral("7e0d1Y;436");
    Change4Data[3] = QStringLiteral("827591e:d3");
    // Clears the symbols only; ProData keeps the default strength table from InitGv.
    ProSymbol.clear();
    EMMode = 2;
    BabyMode = 1;
    JKStarMode = 1;
    // AgeMode has no row in GvFieldRows, so SaveGv does not write it with this section.
    AgeMode = 1;
    SmallNextMode = 1;
    FillFromList(ShowJCStr, Term::JC_ZYGV);
    FillFromList(ShowSCStr, Term::SC_ZYGV);
    SetStars(ShowStar, {94}, 1);
    SetStars(ShowStar, {24, 21, 37}, 0);
    // Also turns on item 15, which InitGvTables had switched off. After the next line only items
    // 11 to 14 are off on each level.
    FillRows(ShowFlowStar, TFateByte(1));
    SetOnEveryLevel(ShowFlowStar, {11, 12, 13, 14}, 0);
    SetGvShowStar();
}

void TVojFateOp::InitOp_SHGV()
{
    InitGv(false);
    ProSymbol.clear();
    Change4Symbol.clear();
    SkyStarMode = 0;
    // Stars 72 to 83 are off already after InitGv, so in effect this switches off 60 to 71.
    for (int star = 60; star <= 83; ++star)
        ShowStar[star] = 0;
    SetStars(ShowStar, {21, 38, 84, 85, 86, 87}, 0);
    ShowSmall = 0;
    // The three level tables start at 1 from their rows, so they have to be cleared expressly to
    // be off on every level.
    FillRows(ShowBorshyh, TFateByte(0));
    FillRows(ShowJC, TFateByte(0));
    FillRows(ShowSC, TFateByte(0));
    SetGvShowStar();
}

void TVojFateOp::InitOp_DJGV()
{
    InitGv(false);
    Change4Data[2] = QStringLiteral("730d1Y;4e6");
    Change4Data[3] = QStringLiteral("827591e:d3");
    // Overwrites both the strengths and the symbols that InitGv took from the default table.
    InitProDataDef_DJ();
    ProDataSect = 2;
    SkyStarMode = 0;
    GvBigMode = 1;
    TMStarMode = 1;
    MarsStarMode = 3;
    AgeMode = 1;
    FillFromList(ShowBorshyhStr, Term::BS_DJGV);
    // Copies the words just filled in above, so the names of stars 72 to 83 agree with
    // ShowBorshyhStr; InitGv had taken both from Term::BSShow. The refill has to come first.
    for (int i = 0; i < 12; ++i)
        ShowStarStr[72 + i] = ShowBorshyhStr[i];
    FillFromList(ShowJCStr, Term::JC_DJGV);
    FillFromList(ShowSCStr, Term::SC_DJGV);
    SetStars(ShowStar, {37, 87, 93}, 1);
    SetStars(ShowStar, {21, 35, 36, 94}, 0);
    // Cleared before the next line, which leaves exactly items 4, 5 and 9 on at each level.
    // ShowMiscStar below needs no such step, as its row default is 0.
    FillRows(ShowJC, TFateByte(0));
    SetOnEveryLevel(ShowJC, {4, 5, 9}, 1);
    SetOnEveryLevel(ShowMiscStar, {20, 21, 22, 26}, 1);
    FillRows(ShowFlowStar, TFateByte(0));
    SetOnEveryLevel(ShowFlowStar, {0, 1, 2, 5, 6, 9, 15}, 1);
    // Only element 4 is true, in place of element 0 from InitGvDisplay. The three arrays below
    // change to it, while the other six stay on the natal level.
    constexpr TGvLevelFlags yearLevelOnly = {false, false, false, false, true, false, false, false};
    SCStarShowSrc = yearLevelOnly;
    FlowStarShowSrc = yearLevelOnly;
    MiscStarShowSrc = yearLevelOnly;
    SetGvShowStar();
}

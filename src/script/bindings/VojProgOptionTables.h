#pragma once
// The option tables of the settings object "參數": one table per group word
// of `SoftOp`, one row per word of the group's term list, in list order, so
// that a word's code is its row. A row names the option it reaches (the
// field, for the eye and for the tests that walk the tables), how its value
// converts, how many indices it takes with their ranges, and how to find the
// option on the core object.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <variant>

class TDateOp;
class TVojProg;
class TVojSoft;

enum class TOptionKind : std::uint8_t {
    // The group words that act on the whole group.
    Save,
    Defaults,
    ShowSection,
    PrintSection,
    // Plain options by their stored type.
    B8,         // low 8 bits of the whole number
    W16,        // low 16 bits
    W32,        // whole number
    Truth,      // stored as a truth value, read as 0 or 1
    TruthValue, // stored and read as a truth value
    Real,       // double precision
    Single,     // single precision
    Text,
    // Options with an action of their own.
    HiddenStem, // three characters, digits or "-", also published to the engine's table
    Password,   // never read back, never written by a script
    Language,   // switches the program language
    NameComp,   // whole number, then the name analysis is computed again
    DocText,    // whole number, read as 1 only when it is 1
    MemoEdit,   // whole number, read as 0 only when it is 0
    None,       // a word of the list that reaches nothing
};

// How many indices a word takes and the range of each.
struct TOptionIndex
{
    int Count = 0;
    std::array<int, 3> Lo{}, Hi{};

    bool Accepts(const int *Idx, int Given) const
    {
        if (Given != Count)
            return false;
        for (int k = 0; k < Count; ++k)
            if (Idx[k] < Lo[k] || Idx[k] > Hi[k])
                return false;
        return true;
    }
};

constexpr TOptionIndex NoIndex{};
constexpr TOptionIndex OneIndex(int Lo, int Hi)
{
    return {1, {Lo, 0, 0}, {Hi, 0, 0}};
}
constexpr TOptionIndex TwoIndices(int Lo0, int Hi0, int Lo1, int Hi1)
{
    return {2, {Lo0, Lo1, 0}, {Hi0, Hi1, 0}};
}
constexpr TOptionIndex ThreeIndices(int Hi0, int Hi1, int Hi2)
{
    return {3, {0, 0, 0}, {Hi0, Hi1, Hi2}};
}

using TOptionSlot =
    std::variant<std::monostate, std::uint8_t *, std::uint16_t *, int *, bool *, double *, float *, QString *>;

// Where a row looks: the core object and, for the calendar group, the
// calendar options of the date that the kind word chose.
struct TOptionTarget
{
    TVojSoft &Soft;
    TDateOp *DateOp = nullptr;
    TVojProg *Prog = nullptr; // the run that asks before a save word writes a file
};

using TOptionAccess = std::function<TOptionSlot(const TOptionTarget &Target, const int *Idx)>;

struct TOptionRow
{
    const char16_t *Word; // the built-in word of the list at this row
    const char *Field;    // the option reached (its file key); empty for the group words
    TOptionKind Kind;
    TOptionIndex Index;
    TOptionAccess Access = {};
    // The same word with another index form ("容許度" with three indices).
    const TOptionRow *Alt = nullptr;
};

// Positions of the group words in `SoftOp`.
namespace OptionGroupCode {
constexpr int Global = 0;
constexpr int System = 1;
constexpr int Calendar = 2;
constexpr int Bg = 3;
constexpr int Gv = 4;
constexpr int Name = 5;
constexpr int Divin = 6;
constexpr int Plum = 7;
constexpr int GvDivin = 8;
constexpr int CMDJ = 9;
constexpr int Gold = 10;
constexpr int Sixz = 11;
constexpr int Selday = 12;
constexpr int House = 13;
constexpr int Count = 14;
} // namespace OptionGroupCode

struct TOptionGroup
{
    const QStringList *Words = nullptr; // the group's term list
    std::span<const TOptionRow> Rows;
    int Module = -1; // module number of the chart-options file
    void (*Defaults)(TVojSoft &) = nullptr;
    // The list writes its indexed words with a trailing "[]".
    bool BracketWords = false;
};

// The group of a `SoftOp` code; a group without rows for the global group.
const TOptionGroup &OptionGroup(int Code);
// The row of Word in the group (its code in the group's list), or null.
const TOptionRow *OptionRow(const TOptionGroup &Group, const QString &Word);

#pragma once
// What the value-type and date properties share: the text form of a code,
// the split of a property word and the natal data they read.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class TVojProg;
class TVojFate;
class TVojFateOp;

namespace ProgProp {

// The text form of a value: a text stays as it is, a number below 0 is the
// padding text `Space`, any other number the word at that position (the
// empty text past the list).
QVariant Word(const QVariant &Value, const QStringList &List);
template <size_t N>
QVariant Word(const QVariant &Value, const std::array<QString, N> &List)
{
    return Word(Value, QStringList(List.begin(), List.end()));
}
// The text form of a value that has no word list: a number below 0 is
// `Space`, anything else is kept.
QVariant Plain(const QVariant &Value);
// A sixty-cycle pillar as stem + branch; `Space` below 0.
QVariant PillarWord(int FG);

// Splits Text at its first "的" into head and property part (no "的": the
// whole text is the head).
void SplitAtOf(const QString &Text, QString &Head, QString &Prop);
// The property code of Prop in Props (with its "$" mark noted), or -1.
int PropCode(const QStringList &Props, const QString &Prop, bool &Mark);

// The natal engine and its options of the program's core object (null
// without one) and the day master (the birth day's stem, -1 without a chart).
const TVojFate *Fate(const TVojProg &Prog);
const TVojFateOp *FateOp(const TVojProg &Prog);
int DayMaster(const TVojProg &Prog);
// Ten star of Stem against the day master; -1 when either is missing.
int TenStarOf(const TVojProg &Prog, int Stem);
// The element of a stem, and its seasonal status against the chart's
// element in season (-1 without a chart).
int StemFive(int Stem);
int SeasonStatus(const TVojProg &Prog, int Five);
// The absolute strength of a stem in the chart (0 without one).
int StemStrength(const TVojProg &Prog, int Stem);

template <typename T, size_t N>
int At(const std::array<T, N> &Items, int Index, int Default = -1)
{
    return Index >= 0 && size_t(Index) < N ? int(Items[size_t(Index)]) : Default;
}

} // namespace ProgProp

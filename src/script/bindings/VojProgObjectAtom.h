#pragma once
// How a script object's atom reads: "<object>.<word>", optionally with an
// index "[...]" and the "$" mark that asks for the text form. Shared by the
// object resolvers and setters of the bindings.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class TVojProg;

// Positions of the object words in the list `ProgObject`.
namespace ProgObjectCode {
constexpr int System = 1;
constexpr int MyData = 4;
constexpr int Bg = 5;
constexpr int Gv = 6;
constexpr int Name = 7;
constexpr int Comp = 8;
constexpr int Astro = 9;
constexpr int WordChar = 21;
} // namespace ProgObjectCode

// The object word of a code.
QString ObjectWord(int Code);

struct TObjectAtom
{
    int Code = -1;         // position of the word in the object's list
    bool TextForm = false; // the word carried the "$" mark
};

// True when Atom is ObjectWord + "." + a word of Props. With AllowIndex a
// "[...]" after the word is cut off and its text evaluated (an error there
// is ignored: no property of these objects uses the index).
bool ParseObjectAtom(TVojProg &Prog, const QString &Atom, const QString &ObjectWord, const QStringList &Props,
                     bool AllowIndex, TObjectAtom &Out);

// The setters' form: the code of Name's word in Props when Name is the
// object's word + "." + exactly a word of Props (no "$" mark), else -1.
int SetterWordCode(const QString &Name, int Object, const QStringList &Props);

// Evaluates an index expression to a whole number. False, with the run's
// error record as it was, when the text records an error, throws or is no
// whole number.
bool EvalIndex(TVojProg &Prog, const QString &Text, int &Index);

// The entry of List at the code Value; a negative code gives the padding
// term `Space`, a code past the list the empty text.
QString TermOrSpace(const QStringList &List, int Value);
// A sixty-cycle pillar as stem + branch; `Space` for a negative number.
QString PillarText(int FG);

// Element Index of Items, or the default value outside it.
template <typename T, size_t N>
T ElementOr(const std::array<T, N> &Items, int Index, T Default = T())
{
    return Index >= 0 && size_t(Index) < N ? Items[size_t(Index)] : Default;
}

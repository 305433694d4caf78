#pragma once
// The built-in functions of the script language. CallProgFunc's common step
// evaluates the argument text once, piece by piece, into TProgArgs; a family
// then reads the values through the accessors below, which never read past
// the values a call has (a missing value reads as 0 or the empty text).
// Each family file registers its codes with RegisterProgFuncs; the call
// table (VojProgFunc.cpp) fills every one of the 274 codes at start.
#include "script/interpreter/VojProgValue.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <initializer_list>

class TVojProg;
class TProgRegistry;

struct TProgArgs
{
    // The call's own values; mutable so that TakeStr can hand a text over.
    mutable QVariantList Values;
    QString Text; // the argument text as written
    int Count() const { return int(Values.size()); }
    // The index of the term-list functions: -1 for a text first value (or
    // none), else the first value as an integer.
    int N = -1;
    // N for a call whose first value is First: -1 also for a number that
    // no int holds (no list is that long), which must not end the call.
    static int TermIndex(const QVariant &First);

    QVariant At(int I) const { return I >= 0 && I < Count() ? Values[I] : QVariant(0); }
    QString Str(int I) const;
    // As Str without a copy when the value is a text; Scratch keeps any
    // other.
    const QString &StrRef(int I, QString &Scratch) const;
    // As Str, but a text value is moved out of the list, so that a body can
    // change a text no one else holds in place; the value reads as the
    // empty text afterwards.
    QString TakeStr(int I) const;
    // Rounded halves to even; the evaluator's conversion fault for a text
    // that spells no number.
    int Int(int I) const { return I >= 0 && I < Count() ? ProgValue::ToInt(Values.at(I)) : 0; }
    double Real(int I) const;
};

using TProgFuncBody = std::function<QVariant(TVojProg &Prog, int Code, const TProgArgs &Args)>;

// Registers Body for every code in Codes behind the common argument step.
void RegisterProgFuncs(TProgRegistry &Registry, std::initializer_list<int> Codes, TProgFuncBody Body);
void RegisterProgFuncRange(TProgRegistry &Registry, int First, int Last, TProgFuncBody Body);

// The body behind the common argument step of a code registered through
// RegisterProgFuncs, null for a code registered otherwise: the evaluator
// calls it with the values of argument trees it keeps, the same values
// the common step would read from the text.
const TProgFuncBody *ProgFuncBody(int Code);
// Called when a code is registered anew.
void ForgetProgFuncBody(int Code);

// The text form of a built-in whose values are one text and then whole
// numbers, giving a text: it changes Text in place into the call's result,
// which must be what the built-in's body gives for the same values. The
// evaluator calls it directly where the values are of those kinds, without
// a value list.
struct TProgTextForm
{
    void (*Run)(QString &Text, const int *Ints) = nullptr;
    int Ints = 0; // how many whole numbers follow the text
};
// Gives the code registered through RegisterProgFuncs a text form, until
// the code is registered anew.
void RegisterProgTextForm(int Code, TProgTextForm Form);
// Null for a code without one.
const TProgTextForm *ProgTextForm(int Code);

// The number form of a built-in whose values are numbers, or one text, and
// whose result is a number: it gives the call's result from the values as
// numbers (Args) or from the text, which must be what the built-in's body
// gives for the same values. The evaluator runs it among its steps over
// plain numbers, without a value list.
struct TProgNumberForm
{
    double (*Run)(const QString &Text, const double *Args) = nullptr;
    int Args = 0;        // how many numbers it takes (none with a text)
    bool OfText = false; // it takes one text instead of numbers
    bool Whole = false;  // a whole number, kept as an Int where one holds it
};
// Gives the code registered through RegisterProgFuncs a number form, until
// the code is registered anew.
void RegisterProgNumberForm(int Code, TProgNumberForm Form);
// Null for a code without one.
const TProgNumberForm *ProgNumberForm(int Code);

// The whole table; called once by the registry.
void RegisterProgBuiltins(TProgRegistry &Registry);

// The families (one file each).
void RegisterProgListFuncs(TProgRegistry &Registry);
void RegisterProgNumberFuncs(TProgRegistry &Registry);
void RegisterProgTextFuncs(TProgRegistry &Registry);
void RegisterProgFormatFuncs(TProgRegistry &Registry);
void RegisterProgDirectionFuncs(TProgRegistry &Registry);
void RegisterProgVarFuncs(TProgRegistry &Registry);
void RegisterProgStemFuncs(TProgRegistry &Registry);
void RegisterProgCalendarFuncs(TProgRegistry &Registry);
void RegisterProgWordFuncs(TProgRegistry &Registry);

// Item names of the running-number store: a subkey that is no plain element
// name is written escaped, and the reader turns it back.
bool IsPlainItemName(const QString &Name);
QString EncodeItemName(const QString &Name);
QString DecodeItemName(const QString &Name);
void RegisterProgNamedConst(TProgRegistry &Registry);

// Whether the Qi Men board shows the nine spirits (modes 1 and 2) rather
// than the eight.
bool ProgNineSpirits(const TVojProg &Prog);
// Entry I of a term list, empty when the list is shorter.
QString ProgTerm(const QStringList &List, int I);

// The named-constant lookup of bare words; true with Value set on a hit.
bool ResolveNamedConst(TVojProg &Prog, const QString &Word, QVariant &Value);

// Codes of ProgFunc.
namespace ProgFuncCode {
constexpr int Count = 274;
} // namespace ProgFuncCode

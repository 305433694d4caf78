// The astrology words of a date: {kind}曆.{subject}的{property} for its
// houses, planets, lunar mansions and signs, {kind}曆.{date property}, and
// the bare {kind}曆 that names the date.
#include "script/interpreter/VojProgDateProps.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgPropText.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgValue.h"
#include "script/interpreter/VojProgValueProps.h"

#include <array>

namespace {

// The ruling planet (`Planet` code) of each sign.
constexpr std::array<int, 12> SignRuler = {4, 3, 2, 1, 0, 2, 3, 9, 5, 6, 7, 8};
// The angle of each aspect kind in `AspectSymbol` order.
constexpr std::array<int, 9> AspectDegrees = {0, 30, 45, 60, 90, 120, 135, 150, 180};

// A value with the list of its text form (null: the number itself).
QVariant Shown(const QVariant &V, const QStringList *List, bool AsText)
{
    if (!AsText)
        return V;
    return List ? ProgProp::Word(V, *List) : ProgProp::Plain(V);
}

QVariant GetHousePropValue(const TVojDate &D, int House, int Prop, bool AsText)
{
    const TPlanet &h = D.House[size_t(House % 12)];
    switch (Prop) {
    case 0: return Shown(h.Angle, nullptr, AsText);
    case 1: return Shown(h.Degree, nullptr, AsText);
    case 2: return Shown(h.Minute, nullptr, AsText);
    case 3: return Shown(h.Second, nullptr, AsText);
    case 4: return Shown(h.Sign, &Term::SignSymbol, AsText);
    case 5: return Shown(h.Bran, &Term::Bran, AsText);
    case 6: return Shown(h.Seat24, &Term::Seat24, AsText);
    default: return Shown(ProgProp::At(SignRuler, h.Sign), &Term::PlanetSymbol, AsText);
    }
}

// Second is the index of the other planet of the aspect words, -1 for none
// (a mansion record), which gives -1 for them.
QVariant GetPlanetPropValue(const TPlanet &P, int Second, int Prop, bool AsText)
{
    const int aspect = Second < 0 ? -1 : ProgProp::At(P.Aspect, Second);
    switch (Prop) {
    case 0: return P.Name;
    case 1: return P.Name1;
    case 2: return Shown(P.Angle, nullptr, AsText);
    case 3: return Shown(P.Degree, nullptr, AsText);
    case 4: return Shown(P.Minute, nullptr, AsText);
    case 5: return Shown(P.Second, nullptr, AsText);
    case 6: return Shown(int(P.Retrograde), nullptr, AsText);
    case 7: return Shown(P.Sign, &Term::SignSymbol, AsText);
    case 8: return Shown(P.Bran, &Term::Bran, AsText);
    case 9: return Shown(P.Seat24, &Term::Seat24, AsText);
    case 10: return Shown(P.InHouse, nullptr, AsText);
    case 11:
        return Shown(Second < 0 || Second >= PlanetCount ? QVariant(-1) : QVariant(P.AspectAngle[size_t(Second)]),
                     nullptr, AsText);
    case 12: return Shown(ProgProp::At(AspectDegrees, aspect), nullptr, AsText);
    case 13: return Shown(aspect, &Term::AspectSymbol, AsText);
    default: return Shown(P.Star28, &Term::Star28, AsText);
    }
}

// The first house (record 0 counting as house 12) whose cusp lies in Sign.
bool GetSignHouse(const TVojDate &D, int Sign, QVariant &Value)
{
    for (int n = 0; n < 12; ++n)
        if (D.House[size_t(n)].Sign == Sign) {
            Value = n == 0 ? 12 : n;
            return true;
        }
    return false;
}

// A planet or mansion record: reads, or with Write stores the two names
// (every other word is taken and changes nothing).
void AccessPlanet(TPlanet &P, int Second, int Prop, bool Mark, QVariant &Value, bool Write)
{
    if (!Write) {
        Value = GetPlanetPropValue(P, Second, Prop, Mark);
        return;
    }
    if (Prop == 0)
        P.Name = ProgValue::ToText(Value);
    else if (Prop == 1)
        P.Name1 = ProgValue::ToText(Value);
}

// The planets are the first PlanetCount words of `Planet`.
int PlanetCode(const QString &Word)
{
    const int code = IndexOfStr(Term::Planet, Word);
    return code < PlanetCount ? code : -1;
}

// {planet}{property} of the aspect words: the property is the last two
// characters (three with the "$" mark), the other planet what precedes.
bool SplitSecondPlanet(const QString &Text, int &Second, int &Prop, bool &Mark)
{
    const qsizetype tail = Text.endsWith(u'$') ? 3 : 2;
    if (Text.size() <= tail)
        return false;
    Second = PlanetCode(Text.left(Text.size() - tail));
    Prop = ProgProp::PropCode(Term::PlanetProp, Text.right(tail), Mark);
    return Second >= 0 && Prop >= 0;
}

bool ResolveSubject(TVojDate &D, const QString &Subject, const QString &PropText, QVariant &Value, bool Write)
{
    bool mark = false;
    if (const int house = IndexOfStr(Term::AstroGon, Subject); house >= 0) {
        const int prop = ProgProp::PropCode(Term::AstroGonProp, PropText, mark);
        if (prop < 0)
            return false;
        if (!Write)
            Value = GetHousePropValue(D, house, prop, mark);
        return true;
    }
    if (const int planet = PlanetCode(Subject); planet >= 0) {
        int second = 0;
        int prop = ProgProp::PropCode(Term::PlanetProp, PropText, mark);
        if (prop < 0 && !SplitSecondPlanet(PropText, second, prop, mark))
            return false;
        AccessPlanet(D.Planet[size_t(planet)], second, prop, mark, Value, Write);
        return true;
    }
    if (const int mansion = IndexOfStr(Term::Star28, Subject); mansion >= 0 && mansion < 28) {
        const int prop = ProgProp::PropCode(Term::PlanetProp, PropText, mark);
        if (prop < 0)
            return false;
        D.AccStar28True(0);
        AccessPlanet(D.Star28True[size_t(mansion)], -1, prop, mark, Value, Write);
        return true;
    }
    const int sign = IndexOfStr(Term::Sign, Subject.left(2));
    if (sign < 0 || PropText != Term::SignProp.value(0))
        return false;
    if (!Write)
        GetSignHouse(D, sign, Value);
    return true;
}

} // namespace

bool ResolveDateAstroProp(TVojProg &Prog, const QString &Word, QVariant &Value, bool Write)
{
    const QString mark = Term::ProgMisc.value(49);
    if (mark.isEmpty())
        return false;
    const qsizetype dot = Word.indexOf(mark + u'.');
    if (dot < 0) {
        // The bare word names the date; the built-ins find the date by it.
        if (!Prog.GetProgDateByWord(Word))
            return false;
        if (!Write)
            Value = Word;
        return true;
    }
    const qsizetype split = Word.indexOf(u'.');
    TVojDate *date = Prog.GetProgDateByWord(Word.left(split));
    if (!date)
        return false;
    const QString tail = Word.mid(split + 1);
    bool textMark = false;
    if (const int code = IndexOfVarName(Term::DateProp2, tail, textMark); code >= 0)
        return AccessDateProp(Prog, *date, code, Value, textMark, Write);
    QString subject, prop;
    ProgProp::SplitAtOf(tail, subject, prop);
    if (prop.isEmpty())
        return false;
    // A date computed without the ephemeris (the birth date of a chart)
    // holds no positions of its moment: asking for them switches it on.
    if (!date->AccEphemeris())
        date->SetAccEphemeris(true);
    return ResolveSubject(*date, subject, prop, Value, Write);
}

void RegisterProgDateProps(TProgRegistry &Registry)
{
    Registry.Resolvers.Register(39, QStringLiteral("ResolveDateProp"), [](TVojProg &P, const QString &T, QVariant &V) {
        return ResolveDateProp(P, T, V, false);
    });
    Registry.Resolvers.Register(
        40, QStringLiteral("ResolveDateAstroProp"),
        [](TVojProg &P, const QString &T, QVariant &V) { return ResolveDateAstroProp(P, T, V, false); });
    Registry.Setters.Register(1, QStringLiteral("ResolveDateProp"),
                              [](TVojProg &P, const QString &N, const QVariant &V) {
                                  QVariant value = V;
                                  return ResolveDateProp(P, N, value, true);
                              });
    Registry.Setters.Register(2, QStringLiteral("ResolveDateAstroProp"),
                              [](TVojProg &P, const QString &N, const QVariant &V) {
                                  QVariant value = V;
                                  return ResolveDateAstroProp(P, N, value, true);
                              });
}

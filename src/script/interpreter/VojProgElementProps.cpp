// Properties of the five elements, the eight trigrams, the wandering stars
// of the eight mansions, the ten stars and their five kinds, against the
// natal chart of the core object.
#include "script/interpreter/VojProgValueProps.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateRelations.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgPropText.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgValue.h"

#include <array>

namespace {

// By trigram in `Divin8` order (坤 乾 兌 離 震 巽 坎 艮 中): its element (the
// centre is earth), its direction (`Pos8`) and its door (`CMDJDoor`).
constexpr std::array<int, 9> TrigramFive = {2, 3, 3, 1, 0, 0, 4, 2, 2};
constexpr std::array<int, 9> TrigramDirection = {2, 6, 7, 0, 3, 4, 1, 8, 5};
constexpr std::array<int, 9> TrigramDoor = {5, 7, 6, 4, 2, 3, 0, 1, 8};

// The wandering star (`BJBig`) of a trigram (column) for a life trigram
// (row); the centre has none.
constexpr int WanderingStars[8][8] = {
    {3, 2, 1, 5, 4, 6, 7, 0}, {2, 3, 0, 7, 6, 4, 5, 1}, {1, 0, 3, 6, 7, 5, 4, 2}, {5, 7, 6, 3, 0, 1, 2, 4},
    {4, 6, 7, 0, 3, 2, 1, 5}, {6, 4, 5, 1, 2, 3, 0, 7}, {7, 5, 4, 2, 1, 0, 3, 6}, {0, 1, 2, 4, 5, 7, 6, 3},
};
// The element of each wandering star.
constexpr std::array<int, 8> WanderingFive = {0, 2, 3, 0, 2, 4, 1, 3};

int LifeTrigram(const TVojProg &Prog)
{
    const TVojFate *fate = ProgProp::Fate(Prog);
    return fate ? fate->HouseDivin : -1;
}

int WanderingStar(int Life, int Trigram)
{
    if (Life < 0 || Life > 7 || Trigram < 0 || Trigram > 7)
        return -1;
    return WanderingStars[Life][Trigram];
}

// The trigram that has Star in the life trigram's row, or -1.
int StarTrigram(int Life, int Star)
{
    for (int x = 0; x < 8; ++x)
        if (WanderingStar(Life, x) == Star)
            return x;
    return -1;
}

QVariant Value(int V, const QStringList &List, bool AsText)
{
    return AsText ? ProgProp::Word(V, List) : QVariant(V);
}

QVariant ShownStar(const TVojProg &Prog, int Star, bool AsText)
{
    const TVojFateOp *op = ProgProp::FateOp(Prog);
    if (!AsText)
        return Star;
    return op ? ProgProp::Word(Star, op->TenStarShowStr) : ProgProp::Word(Star, Term::TenStar);
}

// The first branch in code order whose principal hidden stem is Stem.
int PrincipalBranch(int Stem)
{
    for (int b = 0; b < 12; ++b)
        if (Stem >= 0 && GetHiddenStem(b, 0) == Stem)
            return b;
    return -1;
}

// The properties that a ten star and a ten-star kind share, through the
// stem that stands in that relation to the day master.
QVariant StarStemValue(TVojProg &Prog, int s, int Prop, bool AsText)
{
    const TVojFate *fate = ProgProp::Fate(Prog);
    const TVojDate *birth = Prog.VojSoft_ ? &Prog.VojSoft_->MyData().FateDate() : nullptr;
    switch (Prop) {
    case 0: return Value(s < 0 ? -1 : s % 2, Term::IY, AsText);
    case 1: return Value(ProgProp::StemFive(s), Term::Five, AsText);
    case 2: return Value(s, Term::Stem, AsText);
    case 3: return Value(PrincipalBranch(s), Term::Bran, AsText);
    case 6: return Value(ProgProp::SeasonStatus(Prog, ProgProp::StemFive(s)), Term::Won, AsText);
    case 9: return birth && s >= 0 ? birth->ToTG(s) : -1;
    case 10: return birth && s >= 0 ? birth->ToRoot(s) : -1;
    case 11: return Value(fate && s >= 0 ? fate->UseBadGodTG[size_t(s)] : -1, Term::UseBadGod, AsText);
    default: return {};
    }
}

// The stem that stands in ten star Star to the day master.
int StarStem(const TVojProg &Prog, int Star)
{
    return GetTenStarStem(ProgProp::DayMaster(Prog), Star);
}

// Text form of a count-like value of a ten star or kind, by its own list.
QVariant OwnWord(const TVojProg &Prog, const QVariant &V, bool Kind, bool AsText)
{
    if (!AsText)
        return V;
    return Kind ? ProgProp::Word(V, Term::TenStarType) : ShownStar(Prog, ProgValue::ToInt(V), true);
}

} // namespace

QVariant GetFivePropValue(TVojProg &Prog, int Five, int Prop, bool AsText)
{
    const TVojFate *fate = ProgProp::Fate(Prog);
    const int s = Five < 0 ? -1 : 2 * (Five % 5) + 1;
    switch (Prop) {
    case 1: return Value(s, Term::Stem, AsText);
    case 2: return ShownStar(Prog, ProgProp::TenStarOf(Prog, s), AsText);
    case 3: {
        const int star = ProgProp::TenStarOf(Prog, s);
        return Value(star < 0 ? -1 : GetTenStarType(star), Term::TenStarType, AsText);
    }
    case 4: return Value(ProgProp::SeasonStatus(Prog, Five), Term::Won, AsText);
    case 5:
        return Value(fate && s >= 0 ? ProgProp::StemStrength(Prog, s) + ProgProp::StemStrength(Prog, s + 1) : -1,
                     Term::Five, AsText);
    case 6:
        return Value(fate && Five >= 0 ? fate->TGFiveCount[size_t(Five % 5)] + fate->DGFiveCount[size_t(Five % 5)] : -1,
                     Term::Five, AsText);
    default: return Value(Five, Term::Five, AsText);
    }
}

QVariant GetTrigramPropValue(TVojProg &Prog, int Trigram, int Prop, bool AsText)
{
    switch (Prop) {
    case 0: return Value(ProgProp::At(TrigramFive, Trigram), Term::Five, AsText);
    case 1: return Value(WanderingStar(LifeTrigram(Prog), Trigram), Term::BJBig, AsText);
    case 2: return Value(ProgProp::At(TrigramDirection, Trigram), Term::Pos8, AsText);
    case 3: return Value(ProgProp::At(TrigramDoor, Trigram), Term::CMDJDoor, AsText);
    default: return Value(Trigram, Term::Divin8, AsText);
    }
}

QVariant GetBJPropValue(TVojProg &Prog, int Star, int Prop, bool AsText)
{
    const int trigram = StarTrigram(LifeTrigram(Prog), Star);
    switch (Prop) {
    case 0: return Value(trigram, Term::Divin8, AsText);
    case 1: return Value(ProgProp::At(TrigramDirection, trigram), Term::Pos8, AsText);
    case 2: return Value(ProgProp::At(WanderingFive, Star), Term::Five, AsText);
    default: return Value(Star, Term::BJBig, AsText);
    }
}

QVariant GetTenStarPropValue(TVojProg &Prog, int TenStar, int Prop, bool AsText)
{
    const TVojFate *fate = ProgProp::Fate(Prog);
    const int s = StarStem(Prog, TenStar);
    switch (Prop) {
    case 4: return ShownStar(Prog, TenStar, AsText);
    case 5: return Value(TenStar < 0 ? -1 : GetTenStarType(TenStar), Term::TenStarType, AsText);
    case 7: return OwnWord(Prog, fate && s >= 0 ? ProgProp::StemStrength(Prog, s) : -1, false, AsText);
    case 8: return OwnWord(Prog, ProgProp::At(fate ? fate->TenStarAll : std::array<int, 10>{}, TenStar), false, AsText);
    case 9:
    case 10: return OwnWord(Prog, StarStemValue(Prog, s, Prop, false), false, AsText);
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 11: return StarStemValue(Prog, s, Prop, AsText);
    default: return ShownStar(Prog, TenStar, AsText);
    }
}

QVariant GetTenStarTypePropValue(TVojProg &Prog, int Kind, int Prop, bool AsText)
{
    const TVojFate *fate = ProgProp::Fate(Prog);
    const int star = Kind < 0 ? -1 : 2 * Kind;
    const int s = StarStem(Prog, star);
    // The other stem of the same element: the yang and the yin stem pair up.
    const int partner = s < 0 ? -1 : (s % 2 == 1 ? s + 1 : s + 9) % 10;
    switch (Prop) {
    case 4: return ShownStar(Prog, star, AsText);
    case 5: return Value(Kind, Term::TenStarType, AsText);
    case 7:
        return OwnWord(Prog,
                       fate && s >= 0 ? ProgProp::StemStrength(Prog, s) + ProgProp::StemStrength(Prog, partner) : -1,
                       true, AsText);
    case 8: return OwnWord(Prog, ProgProp::At(fate ? fate->TenStarTypeAll : std::array<int, 5>{}, Kind), true, AsText);
    case 9:
    case 10: return OwnWord(Prog, StarStemValue(Prog, s, Prop, false), true, AsText);
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 11: return StarStemValue(Prog, s, Prop, AsText);
    default: return Value(Kind, Term::TenStarType, AsText);
    }
}

namespace {

using TPropValue = QVariant (*)(TVojProg &, int, int, bool);

// {word}的{property} with the head (from its Skip-th character on) a word of
// Items and a non-empty property part.
bool ResolveNamed(TVojProg &Prog, const QString &Text, qsizetype Skip, const QStringList &Items,
                  const QStringList &Props, TPropValue Fn, QVariant &Result)
{
    QString head, prop;
    ProgProp::SplitAtOf(Text, head, prop);
    if (prop.isEmpty() || head.size() < Skip)
        return false;
    const int item = IndexOfStr(Items, head.mid(Skip));
    if (item < 0)
        return false;
    bool mark;
    const int code = ProgProp::PropCode(Props, prop, mark);
    Result = Fn(Prog, item, code, mark);
    return true;
}

} // namespace

void RegisterProgValueProps(TProgRegistry &Registry)
{
    RegisterProgPillarWords(Registry);
    Registry.Resolvers.Register(34, QStringLiteral("ResolveFiveProp"), [](TVojProg &P, const QString &T, QVariant &V) {
        return ResolveNamed(P, T, 0, Term::Five.mid(0, 5), Term::FiveProp, GetFivePropValue, V);
    });
    Registry.Resolvers.Register(
        35, QStringLiteral("ResolveTrigramProp"), [](TVojProg &P, const QString &T, QVariant &V) {
            return ResolveNamed(P, T, 0, Term::Divin8, Term::Divin8Prop, GetTrigramPropValue, V);
        });
    Registry.Resolvers.Register(36, QStringLiteral("ResolveBJProp"), [](TVojProg &P, const QString &T, QVariant &V) {
        return ResolveNamed(P, T, 2, Term::BJBig, Term::BJProp, GetBJPropValue, V);
    });
    Registry.Resolvers.Register(
        37, QStringLiteral("ResolveTenStarProp"), [](TVojProg &P, const QString &T, QVariant &V) {
            return ResolveNamed(P, T, 0, Term::TenStar, Term::TenStarProp, GetTenStarPropValue, V);
        });
    Registry.Resolvers.Register(
        38, QStringLiteral("ResolveTenStarTypeProp"), [](TVojProg &P, const QString &T, QVariant &V) {
            return ResolveNamed(P, T, 0, Term::TenStarType, Term::TenStarProp, GetTenStarTypePropValue, V);
        });
}

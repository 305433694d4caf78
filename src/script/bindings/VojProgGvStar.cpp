/*
 * Resolves two kinds of script token against the chart that the program's engine holds: tokens
 * that begin with the star mark, and tokens that contain 宮. Either kind is cut at the first 的 into
 * a subject and an optional property word, and the word becomes a code plus a flag that asks for
 * text. The subject is then located in the chart, a number is read for the code, and the text form
 * swaps that number for a term. A resolver that returns false has left Value untouched, so the
 * flag must be tested before Value is used.
 */
#include "script/bindings/VojProgGv.h"

#include "calendar/stems/VojFateFunc.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"

namespace {

// Attributes of the 96 stars in `Star` order (-1 none): element (`Five`),
// yin or yang (`IY`) and grade.
constexpr std::array<int, GvStarCount> GvStarFive = {
    2, 0, 1, 3, 4, 1, 2, 4, 4, 4,  4, 2,  3,  4,  2,  3,  3,  1,  1,  2,  2,  -1, 1,  1,
    1, 3, 2, 4, 2, 4, 4, 1, 1, 1,  1, -1, -1, -1, 0,  2,  2,  4,  1,  4,  -1, -1, -1, -1,
    2, 2, 1, 2, 3, 4, 1, 1, 1, -1, 2, 2,  -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    4, 1, 4, 1, 0, 3, 1, 1, 2, 1,  1, 1,  -1, -1, 1,  1,  1,  1,  -1, -1, 3,  4,  -1, -1};
constexpr std::array<int, GvStarCount> GvStarIY = {
    0,  0,  1,  0,  1,  0,  1,  0,  1,  0,  1,  1,  0,  0,  0,  1,  0,  1,  0,  1,  1,  -1, -1, 1,
    0,  1,  0,  1,  1,  0,  1,  1,  0,  -1, 0,  -1, -1, -1, 0,  1,  1,  0,  1,  0,  -1, -1, -1, -1,
    1,  0,  1,  1,  1,  0,  1,  0,  1,  -1, 1,  0,  -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0,  1,  1,  1,  -1, -1, 1,  0,  -1, -1};
constexpr std::array<int, GvStarCount> GvStarGrade = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 3, 3, 2, 2, 3, 3, 1, 1, 0, 0};

// The first two index Term::ProgMisc and the third indexes Term::MpBgMisc, so they must move with
// those lists.
constexpr int MiscOf = 4;     // 的
constexpr int MiscStar = 5;   // ＊
constexpr int BgMiscGon = 30; // 宮

// Codes of `GvStarProp`; -1 is the star itself.
enum TGvStarCode : int {
    // The order has to follow Term::GvStarProp, because a code is the position at which
    // IndexOfVarName finds the word in that list.
    StGonName = 0,
    StGon,
    StFive,
    StIY,
    StPro,
    StStem,
    StBran,
    StPillar,
    StGrade,
    StDivin,
    StShow,
    StStar,
};
// Codes of `GvGonProp`; -1 is the palace's branch.
enum TGvGonCode : int {
    // These follow the order of Term::GvGonProp in the same way. The words for GnStem1, GnBran1
    // and GnBran2 read the same value as their unnumbered partners.
    GnStem = 0,
    GnStem1,
    GnBran,
    GnBran1,
    GnBran2,
    GnPillar,
    GnDivin,
    GnFive,
    GnSound,
    GnBig,
    GnSmall,
    GnStars,
    GnName,
};

// The pointer stays owned by the engine. It is null when there is no engine or no chart, and both
// resolvers then return false.
TVojFate *FateOf(TVojProg &Prog)
{
    return Prog.VojSoft_ ? Prog.VojSoft_->VojFate.get() : nullptr;
}

// The fallback is the same -1 that the tables use for "none", so callers need to test only for a
// negative number.
template <typename T, size_t N>
int GvAt(const std::array<T, N> &A, int I)
{
    return ElementOr(A, I, -1);
}

// A level outside the range becomes 0, the natal one, so the result can index the per-level arrays
// without another check.
int LevelOf(int Level)
{
    return Level >= 0 && Level < GvMpTypeCount ? Level : 0;
}

// One star (natal, or a flow star at a level) in the palace it stands in.
struct TGvStarPlace
{
    int Star = -1;
    int Level = 0;
    // The position doubles as the index of the palace's branch, which is why StarNumber returns it
    // for StBran.
    int Palace = -1;
    QString Show;
};

// Stem and palace name are taken from the star's own level, while the hexagram comes from a single
// array that serves every level. The result is a number for each code but StShow.
QVariant StarNumber(const TVojFate &F, const TGvStarPlace &S, int Code)
{
    const int k = LevelOf(S.Level), p = S.Palace;
    const int stem = GvAt(F.Stem[k], p);
    switch (Code) {
    case StGonName: return GvAt(F.Gon[k], p);
    case StGon:
    case StBran: return p;
    case StFive: return GvAt(GvStarFive, S.Star);
    case StIY: return GvAt(GvStarIY, S.Star);
    // Star is indexed directly here, not through GvAt, so the range has to be tested first.
    case StPro: return S.Star >= 0 && S.Star < GvStarCount ? F.Star[size_t(S.Star)].Pro : -1;
    case StStem: return stem;
    // Both halves of the pillar must exist before GetPillarNumber is called; otherwise the answer
    // is -1, which the text form treats as missing.
    case StPillar: return stem < 0 || p < 0 ? -1 : GetPillarNumber(stem, p);
    case StGrade: return GvAt(GvStarGrade, S.Star);
    case StDivin: return GvAt(F.Divin, p);
    case StShow: return S.Show;
    case StStar: return S.Star;
    // Without a property word a natal star yields its own index, but a flow star yields the palace
    // it stands in.
    default: return S.Level == 0 ? S.Star : p;
    }
}

QVariant StarText(const TVojFate &F, int Code, const QVariant &V)
{
    // StShow has already produced a string, so it passes through unchanged.
    if (V.typeId() != QMetaType::Int)
        return V;
    const int n = V.toInt();
    switch (Code) {
    case StGonName: return TermOrSpace(Term::Gon, n);
    case StGon:
    case StBran: return TermOrSpace(Term::Bran, n);
    case StFive: return TermOrSpace(Term::Five, n);
    case StIY: return TermOrSpace(Term::IY, n);
    case StPro: return n < 0 ? Term::Space : F.VojFateOp->ProSymbol.mid(n, 1);
    case StStem: return TermOrSpace(Term::Stem, n);
    case StPillar: return PillarText(n);
    // The palace's hexagram, of the sixty-four.
    case StDivin: return TermOrSpace(Term::Divin64, n);
    case StStar: return TermOrSpace(Term::Star, n);
    default: return n < 0 ? QVariant(Term::Space) : V;
    }
}

QVariant StarValue(const TVojFate &F, const TGvStarPlace &S, int Code, bool TextForm)
{
    const QVariant v = StarNumber(F, S, Code);
    return TextForm ? StarText(F, Code, v) : v;
}

// A number without a list of its own: only a negative one changes in the text form.
QVariant PlainNumber(int V, bool TextForm)
{
    return TextForm && V < 0 ? QVariant(Term::Space) : QVariant(V);
}

// "<branch>宮自化祿" and the other seven words of a palace's own
// transformations; false when Rest is not of that form.
bool SectValue(const TVojFate &F, int Level, const QString &Rest, bool TextForm, QVariant &Value)
{
    // Five characters are one for the branch, one for 宮 and three for the word, as in 子宮自化祿. The
    // word therefore starts at offset 2.
    if (Rest.size() != 5)
        return false;
    const int branch = Term::Bran.indexOf(Rest.left(1));
    if (branch < 0)
        return false;
    const QString word = Rest.mid(2);
    // The eight words sit in two lists of four: kind tells which list matched and t the place in
    // it. Together with level and branch they address one cell of Change4Sect.
    int kind = 0, t = Term::GvC4Self0.indexOf(word);
    if (t < 0) {
        kind = 1;
        t = Term::GvC4Self1.indexOf(word);
    }
    if (t < 0 || t > 3)
        return false;
    Value = PlainNumber(F.Change4Sect[size_t(Level)][size_t(kind)][size_t(branch)][size_t(t)], TextForm);
    return true;
}

// The two lists are tried in turn, so a name present in both is answered from JC. No property code
// is passed in; only the text flag affects the result.
bool SpiritValue(const TVojFate &F, int Level, const QString &Rest, bool TextForm, QVariant &Value)
{
    if (const int j = Term::JC.indexOf(Rest); j >= 0 && j < 12) {
        Value = PlainNumber(F.JCStar[size_t(Level)][size_t(j)], TextForm);
        return true;
    }
    if (const int s = Term::SC.indexOf(Rest); s >= 0 && s < 12) {
        Value = PlainNumber(F.SCStar[size_t(Level)][size_t(s)], TextForm);
        return true;
    }
    return false;
}

// Returns the slot in GvFlowStarCodes, which is also the second index of FlowStar, and not the
// star's number in Term::Star.
int FlowStarIndex(const QString &Name)
{
    const int star = Term::Star.indexOf(Name);
    for (size_t i = 0; i < GvFlowStarCodes.size(); ++i)
        if (star >= 0 && GvFlowStarCodes[i] == star)
            return int(i);
    return -1;
}

// The order of attempts decides what a name means: natal star, then an optional level word, a
// palace's own transformation, one of the four transformations, a flow star, and last the JC and
// SC names. Moving a step can change the reading of a name that fits two of them.
bool StarAtom(const TVojFate &F, QString Part, int Code, bool TextForm, QVariant &Value)
{
    const int star = Term::Star.indexOf(Part);
    // A name with 化 skips the natal lookup even if Term::Star lists it, and so reaches the
    // transformation lookups below.
    if (!Part.contains(u'化') && star >= 0 && star < GvStarCount) {
        Value =
            StarValue(F, {star, 0, F.Star[size_t(star)].Gon, F.VojFateOp->ShowStarStr[size_t(star)]}, Code, TextForm);
        return true;
    }
    int level = 0;
    // The level word is two characters long and must leave something after it. If a five-character
    // part begins with Flow[2], level becomes 2 and three characters remain for the lookups below.
    if (Part.size() > 2)
        if (const int k = Term::Flow.indexOf(Part.left(2)); k > 0 && k < GvMpTypeCount) {
            level = k;
            Part.remove(0, 2);
        }
    if (SectValue(F, level, Part, TextForm, Value))
        return true;
    if (const int t = Term::Change4.indexOf(Part); t >= 0 && t < 4) {
        // The cell holds the index of the star that is transformed, so only StStar turns it into a
        // star name; other codes keep the number.
        const int s = F.Change4[size_t(level)][size_t(t)];
        Value = TextForm && Code == StStar ? QVariant(TermOrSpace(Term::Star, s)) : PlainNumber(s, TextForm);
        return true;
    }
    // A flow star needs a level word. At level 0 the name has already had its chance as a natal
    // star.
    if (const int i = FlowStarIndex(Part); level != 0 && i >= 0) {
        const TGvStarPlace place{GvFlowStarCodes[size_t(i)], level, F.FlowStar[size_t(level)][size_t(i)],
                                 F.VojFateOp->ShowFlowStarStr[size_t(i)]};
        Value = StarValue(F, place, Code, TextForm);
        return true;
    }
    return SpiritValue(F, level, Part, TextForm, Value);
}

// The stars whose names a palace's star map lists, in this order.
const QStringList &StarMapNames()
{
    static const QStringList names = QStringLiteral("紫微,天機,太陽,武曲,天同,廉貞,天府,太陰,貪狼,巨門,天相,天梁,"
                                                    "七殺,破軍,祿存,擎羊,陀羅,天魁,天鉞,左輔,右弼,文昌,文曲,火星,"
                                                    "鈴星,天馬,天空,天哭,天虛,紅鸞,天喜,孤辰,寡宿,天刑,天姚,陰煞,"
                                                    "地劫,沐浴")
                                         .split(u',');
    return names;
}

// Builds quoted names joined by commas, such as 'A','B', or an empty string if nothing stands in
// the palace. The JC and SC entries are read at level 0, whichever level the palace was named
// with.
QString StarMap(const TVojFate &F, int P)
{
    QStringList out;
    auto add = [&out, P](const QString &Name, int At) {
        if (At == P)
            out << u'\'' + Name + u'\'';
    };
    for (const QString &name : StarMapNames())
        if (const int s = Term::Star.indexOf(name); s >= 0 && s < GvStarCount)
            add(name, F.Star[size_t(s)].Gon);
    constexpr int Xianchi = 9, Sangmen = 2, Baihu = 8; // 咸池 of `JC`, 喪門 and 白虎 of `SC`
    add(Term::JC.value(Xianchi), F.JCStar[0][Xianchi]);
    add(Term::SC.value(Sangmen), F.SCStar[0][Sangmen]);
    add(Term::SC.value(Baihu), F.SCStar[0][Baihu]);
    return out.join(u',');
}

// Only the stem, what is derived from it, and the palace name depend on the level. Codes without a
// case, including -1, return the position, which is the branch index.
QVariant GonNumber(const TVojFate &F, const TGvPalaceRef &R, int Code)
{
    const int k = LevelOf(R.Level), p = R.Position;
    const int stem = GvAt(F.Stem[k], p);
    const int pillar = stem < 0 || p < 0 ? -1 : GetPillarNumber(stem, p);
    switch (Code) {
    case GnStem:
    case GnStem1: return stem;
    case GnPillar: return pillar;
    case GnDivin: return GvAt(F.Divin, p);
    // The element and the nayin of the palace pillar, each within its list.
    case GnFive: return stem < 0 || p < 0 ? -1 : GetNayinFive(stem, p);
    case GnSound: return pillar < 0 ? -1 : GetNayinIndex(pillar);
    case GnBig: return GvAt(F.FlowBig, p);
    case GnSmall: return GvAt(F.FlowSmall, p);
    case GnStars: return StarMap(F, p);
    case GnName: return GvAt(F.Gon[k], p);
    default: return p;
    }
}

QVariant GonText(int Code, const QVariant &V)
{
    if (V.typeId() != QMetaType::Int)
        return V;
    const int n = V.toInt();
    switch (Code) {
    case GnStem:
    case GnStem1: return TermOrSpace(Term::Stem, n);
    case GnPillar: return PillarText(n);
    case GnDivin: return TermOrSpace(Term::Divin64, n);
    case GnFive: return TermOrSpace(Term::Five, n);
    case GnSound: return TermOrSpace(Term::FiveSound, n);
    case GnName: return TermOrSpace(Term::Gon, n);
    case GnBig:
    case GnSmall: return n < 0 ? QVariant(Term::Space) : V;
    default: return TermOrSpace(Term::Bran, n);
    }
}

// The position of the palace that bears Name at Level (12 is the body palace).
int PalaceOfName(const TVojFate &F, int Level, int Name)
{
    // Slots 0 to 11 map a position to a name, so finding a name takes a search. Slot 12 works the
    // other way round: it holds the position of the body palace and needs only a range check.
    const auto &gon = F.Gon[size_t(Level)];
    if (Name == GvGonCount)
        return gon[GvGonCount] >= 0 && gon[GvGonCount] < GvGonCount ? gon[GvGonCount] : -1;
    for (int p = 0; p < GvGonCount; ++p)
        if (gon[size_t(p)] == Name)
            return p;
    return -1;
}

} // namespace

// Accepts a level word followed by a palace name or by a branch. Out is written only on success.
bool ParseGvPalace(const TVojFate &Fate, const QString &Designator, TGvPalaceRef &Out)
{
    if (!Designator.contains(Term::MpBgMisc.value(BgMiscGon)))
        return false;
    // Bounded by both the per-level arrays and the word list, so neither is read past its end.
    const int levels = std::min<int>(GvMpTypeCount, int(Term::Flow.size()));
    // Names are tried before branches, and the first match wins. Empty names are skipped because
    // the level word alone would then match.
    for (int k = 0; k < levels; ++k)
        for (int n = 0; n <= GvGonCount && n < Term::Gon.size(); ++n)
            if (!Term::Gon[n].isEmpty() && Designator.startsWith(Term::Flow[k] + Term::Gon[n])) {
                const int p = PalaceOfName(Fate, k, n);
                if (p < 0)
                    return false;
                Out = {k, p};
                return true;
            }
    // A branch is itself a position, so no lookup in the chart is needed.
    for (int k = 0; k < levels; ++k)
        for (int b = 0; b < GvGonCount && b < Term::Bran.size(); ++b)
            if (Designator.startsWith(Term::Flow[k] + Term::Bran[b])) {
                Out = {k, b};
                return true;
            }
    return false;
}

bool ResolveGvStarProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    const QString mark = Term::ProgMisc.value(MiscStar);
    // Every string starts with an empty one, so an empty mark would claim every token.
    if (mark.isEmpty() || !Token.startsWith(mark))
        return false;
    const TVojFate *fate = FateOf(Prog);
    if (!fate)
        return false;
    QString part = Token.mid(mark.size()), word;
    if (const qsizetype of = part.indexOf(Term::ProgMisc.value(MiscOf)); of >= 0) {
        word = part.mid(of + 1);
        part.truncate(of);
    }
    bool textForm = false;
    const int code = word.isEmpty() ? -1 : IndexOfVarName(Term::GvStarProp, word, textForm);
    return StarAtom(*fate, part, code, textForm, Value);
}

bool ResolveGvGonProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    if (Token.contains(u'.') || !Token.contains(Term::MpBgMisc.value(BgMiscGon)))
        return false;
    const TVojFate *fate = FateOf(Prog);
    if (!fate)
        return false;
    QString designator = Token, word;
    if (const qsizetype of = Token.indexOf(Term::ProgMisc.value(MiscOf)); of >= 0) {
        designator = Token.left(of);
        word = Token.mid(of + 1);
    }
    bool textForm = false;
    const int code = word.isEmpty() ? -1 : IndexOfVarName(Term::GvGonProp, word, textForm);
    TGvPalaceRef ref;
    if (!ParseGvPalace(*fate, designator, ref))
        return false;
    const QVariant v = GonNumber(*fate, ref, code);
    Value = textForm ? GonText(code, v) : v;
    return true;
}

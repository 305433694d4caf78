// The star-palace presence tests: "<palaces>有:<items>", "<palaces>無:<items>"
// and "<palace>主星只有:<star>", over palace sets built from designators and
// their relation words (三方, 對宮, 借宮 ...).
#include "script/bindings/VojProgGv.h"

#include "core/soft/VojSoft.h"
#include "engines/gv/VojFateGvMath.h"
#include "engines/gv/VojFateGvStars.h"
#include "calendar/stems/VojFateRelations.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProg.h"

#include <algorithm>
#include <vector>

namespace {

// Positions in `ProgGvHave`. TestGvHave takes the first entry it finds in the token, and 主星只有
// contains 有, so the longer form has to stay ahead of the shorter one.
enum THaveCode : int { HaveMainOnly = 0, HaveYes, HaveNo };
// Positions in `ProgMisc`, read through Misc; they name the marker words that the palace and item
// texts are searched for.
constexpr int GvMiscStem = 1, GvMiscNot = 6, GvMiscInto = 7, GvMiscClash = 8, GvMiscShine = 9, GvMiscAnd = 10,
              GvMiscClip = 11, GvMiscMeet = 12;
constexpr int GvBgMiscGon = 30; // 宮 of `MpBgMisc`
// Star codes 0 to 13 are the main stars, so a code below this count is enough to tell one.
constexpr int MainStarCount = 14;

QString Misc(int Code)
{
    return Term::ProgMisc.value(Code);
}

// One palace of a set (Position -1 for a stem entry, which has no palace).
struct TGvEntry
{
    int Level = 0;
    // For a palace this is its stem at Level. An entry with both this and Position at -1 came from
    // an unknown stem name, and HaveItems skips it.
    int Stem = -1;
    int Position = -1;
};
using TGvSet = std::vector<TGvEntry>;

// A star's code is its position in `Star`. A name missing from the list gives -1, which SitsAt
// answers with false.
int StarCode(const char16_t *Name)
{
    return int(Term::Star.indexOf(QString::fromUtf16(Name)));
}

// Both indexes are checked here, so callers can pass a failed lookup or a stem entry's -1 without
// a test of their own.
bool SitsAt(const TVojFate &F, int Star, int P)
{
    return P >= 0 && Star >= 0 && Star < GvStarCount && F.Star[size_t(Star)].Gon == P;
}

// The stars of a `ProgGvMutil` group.
std::vector<int> GroupStars(const TVojFate &F, int Group)
{
    // The order counts: group 1 takes the first six names and group 2 all seven, so 祿存 must stay
    // last.
    static const char16_t *const lucky[] = {u"文昌", u"文曲", u"左輔", u"右弼", u"天魁", u"天鉞", u"祿存"};
    static const char16_t *const killers[] = {u"火星", u"鈴星", u"擎羊", u"陀羅"};
    std::vector<int> out;
    switch (Group) {
    case 0:
        for (int s = 0; s < MainStarCount; ++s)
            out.push_back(s);
        break;
    case 1:
    case 2:
        for (int i = 0; i < (Group == 1 ? 6 : 7); ++i)
            out.push_back(StarCode(lucky[i]));
        break;
    default:
        for (const char16_t *name : killers)
            out.push_back(StarCode(name));
        // Group 4 is the four killers plus two more stars; SkyStarMode decides under which name
        // the first of the two is looked up.
        if (Group == 4) {
            out.push_back(StarCode(F.VojFateOp->SkyStarMode == 0 ? u"天空" : u"地空"));
            out.push_back(StarCode(u"地劫"));
        }
        break;
    }
    return out;
}

// The two stars of a `ProgGvClip` pair.
std::pair<int, int> PairStars(int Pair)
{
    // The rows follow the order of `ProgGvClip`, whose position is used as the index. Callers
    // check for 0 to 7 first, because nothing is checked here.
    static const char16_t *const pairs[8][2] = {{u"紫微", u"天府"}, {u"太陽", u"太陰"}, {u"左輔", u"右弼"},
                                                {u"文昌", u"文曲"}, {u"天魁", u"天鉞"}, {u"擎羊", u"陀羅"},
                                                {u"火星", u"鈴星"}, {u"天空", u"地劫"}};
    return {StarCode(pairs[Pair][0]), StarCode(pairs[Pair][1])};
}

// The two stars may stand either way round. With offsets 1 and 11 and P = 11, one star must be at
// 0 and the other at 10.
bool PairAt(const TVojFate &F, int Pair, int P, int A, int B)
{
    const auto [s, t] = PairStars(Pair);
    return (SitsAt(F, s, Mod12(P + A)) && SitsAt(F, t, Mod12(P + B))) ||
           (SitsAt(F, t, Mod12(P + A)) && SitsAt(F, s, Mod12(P + B)));
}

// Turns a comma list of designators into a set of palaces. The flow level of the last palace read
// stays in FLevel, and a stem entry later in the same text is stored with it, so the parts must be
// read from left to right. The chart is held by reference and must outlive the object.
class TGvPalaceSets
{
public:
    explicit TGvPalaceSets(const TVojFate &F) : FFate(F) {}

    // Adds one entry unless its position is in the set already.
    static void AddEntry(TGvSet &Set, int Level, int Stem, int Position)
    {
        // A palace reached by two relations is kept once, with the level and stem it was first
        // added with; a second entry would count its stars twice.
        for (const TGvEntry &e : Set)
            if (e.Position == Position)
                return;
        Set.push_back({Level, Stem, Position});
    }
    // The palace at Q of the current level; with Borrow also the opposite
    // palace when Q holds no main star.
    void AddPalace(TGvSet &Set, int Q, bool Borrow) const
    {
        // Callers pass plain sums such as 10 + 4, which wrap here to 2 before they are used as an
        // index.
        Q = Mod12(Q);
        AddEntry(Set, FLevel, FFate.Stem[size_t(FLevel)][size_t(Q)], Q);
        // The second call passes false, so borrowing stops after one step even when the opposite
        // palace has no main star either.
        if (Borrow && FFate.MainStarAll[size_t(Q)] == 0)
            AddPalace(Set, Q + 6, false);
    }
    int Collect(const QString &Text, TGvSet &Set)
    {
        for (const QString &part : Text.split(u','))
            CollectPart(part, Set);
        return int(Set.size());
    }

private:
    void CollectPart(const QString &Part, TGvSet &Set)
    {
        // Looked for before a palace, since a stem form has no palace to parse. A name that is not
        // one of the ten stems is stored as -1.
        if (const qsizetype at = Part.indexOf(Misc(GvMiscStem)); at >= 0) {
            const int stem = int(Term::Stem.indexOf(Part.left(at)));
            AddEntry(Set, FLevel, stem >= 0 && stem < 10 ? stem : -1, -1);
            return;
        }
        TGvPalaceRef ref;
        if (!ParseGvPalace(FFate, Part, ref))
            return;
        // Must be set before AddRelation, because AddPalace takes the level and the stem from it.
        FLevel = ref.Level;
        const QString gon = Term::MpBgMisc.value(GvBgMiscGon);
        // The relation is whatever follows the first 宮: "命宮對宮" leaves "對宮". A text that is not in
        // `ProgGvGon` gives -1, which means the palace alone.
        const QString relation = Part.mid(Part.indexOf(gon) + gon.size());
        AddRelation(Set, ref.Position, int(Term::ProgGvGon.indexOf(relation)));
    }
    // The palaces of a relation word of `ProgGvGon` (-1 none) from P; the
    // borrowing form of each relation is the next word of the list.
    void AddRelation(TGvSet &Set, int P, int Relation) const
    {
        struct TRelation
        {
            int Word;
            std::vector<int> Offsets; // 99: the six-combination partner
        };
        // Each row is a word's position in `ProgGvGon` and the steps from P to its palaces.
        // Relation 15 from P = 2 adds palaces 6 and 10; relation 16 adds the same two and borrows
        // where one has no main star.
        static const TRelation relations[] = {
            {0, {0, 6}},     {1, {6}},        {3, {1}},           {5, {11}},    {7, {1, 11}},
            {9, {99}},       {11, {4}},       {13, {8}},          {15, {4, 8}}, {17, {1, 11, 6}},
            {19, {0, 4, 8}}, {21, {4, 6, 8}}, {23, {0, 4, 6, 8}},
        };
        constexpr int BorrowOnly = 27; // 借宮
        if (Relation == BorrowOnly) {
            AddPalace(Set, P, true);
            return;
        }
        for (const TRelation &r : relations)
            if (Relation == r.Word || (Relation == r.Word + 1 && r.Word != 0)) {
                const bool borrow = Relation == r.Word + 1;
                for (const int o : r.Offsets)
                    AddPalace(Set, o == 99 ? GetBranchSixCombine(P) : P + o, borrow);
                return;
            }
        AddPalace(Set, P, false); // no relation, 卦宮 and 卦宮借宮
    }

    const TVojFate &FFate;
    int FLevel = 0;
};

// Tests items against one entry at a time and adds up the hits. HaveItems feeds it the entries in
// order and reads Counter after each call. The flag tells whether all items are wanted, in which
// case counting goes on after a hit.
class TGvHaveTest
{
public:
    TGvHaveTest(const TVojFate &F, bool All) : FFate(F), FAll(All) {}

    // Never reset between entries, so hits from different palaces add up: for two joined items,
    // one found in each of two palaces makes 2.
    int Counter = 0;

    // Matches Item against the entry; false when it ends the entry's items.
    bool Match(const TGvEntry &E, QString Item)
    {
        // Transformation items come first and are settled here whatever the outcome, so their text
        // never reaches the star tests. They start from a stem, so an entry without one adds
        // nothing.
        for (const int m : {GvMiscInto, GvMiscClash, GvMiscShine})
            if (Item.contains(Misc(m))) {
                if (E.Stem >= 0)
                    MatchTransformation(E, Item);
                return true;
            }
        const int p = E.Position;
        if (p < 0)
            return true; // a stem has no palace to hold stars
        if (const qsizetype at = Item.indexOf(Misc(GvMiscMeet)); at >= 0) {
            const int pair = int(Term::ProgGvClip.indexOf(Item.left(at)));
            if (pair >= 0 && pair < 8) {
                // The pair must stand four and eight places on, for palace 2 at 6 and 10. A hit
                // returns false, which ends the remaining items for this entry.
                if (PairAt(FFate, pair, p, 4, 8)) {
                    ++Counter;
                    return false;
                }
                return true;
            }
            // When the text before the marker is not a known pair, it is tested further as an
            // ordinary item at this palace.
            Item = Item.left(at);
        }
        if (const qsizetype at = Item.indexOf(Misc(GvMiscClip)); at >= 0) {
            const int pair = int(Term::ProgGvClip.indexOf(Item.left(at)));
            // The pair must hold the two neighbours, for palace 0 the palaces 1 and 11.
            if (pair >= 0 && pair < 8 && PairAt(FFate, pair, p, 1, 11)) {
                ++Counter;
                return false;
            }
            return true;
        }
        MatchStars(Item, p);
        return true;
    }

private:
    bool More() const { return FAll || Counter == 0; }

    void MatchTransformation(const TGvEntry &E, const QString &Item)
    {
        // Splits the item into the transformation before the marker and the target palaces after
        // it; the step of one beyond the marker relies on a marker of one character.
        int marker = int(Item.indexOf(Misc(GvMiscInto)));
        if (marker < 0)
            marker = int(Item.indexOf(Misc(GvMiscClash)));
        if (marker < 0)
            marker = int(Item.indexOf(Misc(GvMiscShine)));
        const QString text = Item.left(marker);
        TGvSet targets;
        // The targets are collected by a new object, so their level starts again from 0 and not
        // from that of the entry.
        TGvPalaceSets(FFate).Collect(Item.mid(marker + 1), targets);
        TChange4Type c4{};
        Change4Acc(c4, *FFate.VojFateOp, E.Stem);
        // "Into" wants the star in the target palace itself, the other two markers want it in the
        // opposite one: target 1 is then tested at 7.
        const int offset = Item.indexOf(Misc(GvMiscInto), 1) >= 1 ? 0 : 6;
        for (const TGvEntry &t : targets) {
            if (t.Position < 0)
                continue;
            for (int k = 0; k < 4; ++k) {
                const QString word = Term::Change4.value(k);
                // The text may be the bare transformation, which fits whichever star the stem
                // gives it, or the star's name followed by the transformation.
                if (SitsAt(FFate, c4[size_t(k)], Mod12(t.Position + offset)) &&
                    (text == word || text == Term::Star.value(c4[size_t(k)]) + word))
                    ++Counter;
            }
            if (!More())
                break;
        }
    }

    // The item is offered to each kind of name in turn, and a kind that does not know it adds
    // nothing.
    void MatchStars(const QString &Item, int P)
    {
        if (const int g = int(Term::ProgGvMutil.indexOf(Item)); g >= 0 && g < 5) {
            const std::vector<int> stars = GroupStars(FFate, g);
            // A group counts once however many of its stars are in the palace.
            if (std::any_of(stars.begin(), stars.end(), [&](int s) { return SitsAt(FFate, s, P); }))
                ++Counter;
        }
        if (const int s = int(Term::Star.indexOf(Item)); s >= 0) {
            // In mode 2, 天馬 is not looked up under its own name: either of the two stars that
            // stand for it is enough.
            const bool horse = s == StarCode(u"天馬") && FFate.VojFateOp->TMStarMode == 2;
            if (horse ? SitsAt(FFate, StarCode(u"命馬"), P) || SitsAt(FFate, StarCode(u"月馬"), P)
                      : SitsAt(FFate, s, P))
                ++Counter;
        }
        MatchFlowStars(Item, P);
        MatchSpirits(Item, P);
        MatchLevelTransformations(Item, P);
        MatchNegated(Item, P);
    }

    void MatchFlowStars(const QString &Item, int P)
    {
        // Starts at level 1; star names without a flow word are handled in MatchStars. Column i of
        // FlowStar belongs to the star code in entry i of GvFlowStarCodes, so "流年祿存" is matched by
        // column 0 of its level.
        for (int k = 1; k < GvMpTypeCount; ++k) {
            if (!Item.contains(Term::Flow.value(k)))
                continue;
            const int before = Counter;
            for (size_t i = 0; i < GvFlowStarCodes.size(); ++i)
                if (FFate.FlowStar[size_t(k)][i] == P &&
                    Term::Flow.value(k) + Term::Star.value(GvFlowStarCodes[i]) == Item)
                    ++Counter;
            // When one hit is enough the deeper levels are skipped; when all items are wanted the
            // scan runs on. The two methods below stop by the same rule.
            if (Counter > before && !FAll)
                return;
        }
    }

    void MatchSpirits(const QString &Item, int P)
    {
        // Level 0 is included here, unlike for the flow stars. The names of both cycles are
        // compared only where the spirit stands in palace P.
        for (int k = 0; k < GvMpTypeCount; ++k) {
            const int before = Counter;
            for (size_t j = 0; j < 12; ++j) {
                if (FFate.JCStar[size_t(k)][j] == P && Term::Flow.value(k) + Term::JC.value(int(j)) == Item)
                    ++Counter;
                if (FFate.SCStar[size_t(k)][j] == P && Term::Flow.value(k) + Term::SC.value(int(j)) == Item)
                    ++Counter;
            }
            if (Counter > before && !FAll)
                return;
        }
    }

    void MatchLevelTransformations(const QString &Item, int P)
    {
        for (int k = 0; k < GvMpTypeCount; ++k) {
            const int before = Counter;
            for (size_t t = 0; t < 4; ++t) {
                const int star = FFate.Change4[size_t(k)][t];
                const QString flow = Term::Flow.value(k), word = Term::Change4.value(int(t));
                // Accepts "流年化祿" as well as the form with the star's name between the two words;
                // in both cases the star must be in P.
                if (SitsAt(FFate, star, P) && (Item == flow + word || Item == flow + Term::Star.value(star) + word))
                    ++Counter;
            }
            if (Counter > before && !FAll)
                return;
        }
    }

    // 不化祿: none of the stars any stem turns into 化祿 sits at P.
    void MatchNegated(const QString &Item, int P)
    {
        for (int t = 0; t < 4; ++t) {
            if (Item != Misc(GvMiscNot) + Term::Change4.value(t))
                continue;
            bool any = false;
            // Goes through all ten stems, because the item names no stem; a single star found in P
            // is enough to deny it.
            for (int stem = 0; stem < 10; ++stem) {
                TChange4Type c4{};
                Change4Acc(c4, *FFate.VojFateOp, stem);
                any = any || SitsAt(FFate, c4[size_t(t)], P);
            }
            // The one place where absence raises Counter.
            if (!any)
                ++Counter;
        }
    }

    const TVojFate &FFate;
    bool FAll;
};

bool MainStarOnly(const TVojFate &F, const TGvSet &Set, const QString &Items)
{
    const QStringList items = Items.split(u',');
    // Only defined for one star and one palace, so a relation that yields several palaces answers
    // false.
    if (items.size() != 1 || Set.size() != 1)
        return false;
    const int star = int(Term::Star.indexOf(items[0]));
    const int p = Set[0].Position;
    // One main star in the palace and this star present together mean that no other main star is
    // there.
    return star >= 0 && star < MainStarCount && p >= 0 && F.MainStarAll[size_t(p)] == 1 && SitsAt(F, star, p);
}

int HaveItems(const TVojFate &F, const TGvSet &Set, QString Items, int Code)
{
    const QString andWord = Misc(GvMiscAnd);
    bool all = true;
    // "&" or the joining word asks for all items, plain commas for any one. Both become commas so
    // that one split serves; a text mixing "&" and commas therefore asks for all. The joining word
    // is tested for being empty because an empty string is contained in any text.
    if (Items.contains(u'&'))
        Items.replace(u'&', u',');
    else if (!andWord.isEmpty() && Items.contains(andWord))
        Items.replace(andWord, QStringLiteral(","));
    else
        all = false;
    const QStringList items = Items.split(u',');
    TGvHaveTest test(F, all);
    for (const TGvEntry &e : Set) {
        if (e.Stem < 0 && e.Position < 0)
            continue;
        for (const QString &item : items) {
            const bool more = test.Match(e, item);
            // Leaves this entry's items after a pair hit, or after the first hit when any item
            // will do.
            if (!more || (!all && test.Counter > 0))
                break;
        }
        // Checked after each entry, so the search stops as soon as the answer is certain. For
        // "A&B" the total must be 2.
        if (Code == HaveYes && ((all && test.Counter == int(items.size())) || (!all && test.Counter > 0)))
            return 1;
    }
    if (Code == HaveYes)
        return 0;
    // For 無 one hit of any item, in any palace of the set, gives 0, whether or not the items were
    // joined. A set without palaces gives 1.
    return test.Counter == 0 ? 1 : 0;
}

} // namespace

// The marker splits the token: palaces to its left, items to its right. The palaces become a set,
// and the marker's code chooses between the single-star test and the counting one. Value is 1 or
// 0; false is returned only when there is no marker or no chart, so a failed test still counts as
// a token that was understood.
bool TestGvHave(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    int code = -1;
    qsizetype at = -1;
    // The loop ends with the first entry found, which keeps the position and the code belonging to
    // the same marker.
    for (int i = 0; i < Term::ProgGvHave.size() && code < 0; ++i)
        if (!Term::ProgGvHave[i].isEmpty() && (at = Token.indexOf(Term::ProgGvHave[i])) >= 0)
            code = i;
    if (code < 0)
        return false;
    const TVojFate *fate = Prog.VojSoft_ ? Prog.VojSoft_->VojFate.get() : nullptr;
    if (!fate)
        return false;
    const QString items = Token.mid(at + Term::ProgGvHave[code].size());
    TGvSet set;
    TGvPalaceSets(*fate).Collect(Token.left(at), set);
    Value = code == HaveMainOnly ? (MainStarOnly(*fate, set, items) ? 1 : 0) : HaveItems(*fate, set, items, code);
    return true;
}

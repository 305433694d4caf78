// Codes 1..83: a number turned into the word at that position of a term
// list. -999 asks for the list's count, a negative index (or a text) gives
// the padding space, any other index wraps around the list.
#include "script/interpreter/VojProgFunc.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/stems/VojFateRelations.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProg.h"

#include <array>

namespace {

constexpr int AskCount = -999;

// The lists of the codes that follow the standard rule, by code - 1.
const std::array<QStringList *, 83> &ListTable()
{
    using namespace Term;
    // The position is the code less one, so an entry added or dropped in the middle shifts the
    // codes after it. The empty slots are codes 9, 70 and 75: the first joins two lists, the
    // second picks its list per program, the third answers with numbers.
    static const std::array<QStringList *, 83> table = {
        &ModuleNameList,
        &Sex,
        &Sex1,
        &Sex2,
        &Sex3,
        &Five,
        &Stem,
        &Bran,
        nullptr,
        &EMonth, // 1..10
        &Bir12,
        &GoodBad,
        &LunarMonth,
        &LunarDay,
        &Week,
        &JH,
        &Season,
        &IY,
        &Star28,
        &GB, // 11..20
        &FiveSound,
        &TenStar,
        &TenStarType,
        &BgLayout,
        &Won,
        &SUS,
        &CS,
        &CS1,
        &Taisa0,
        &BodyName, // 21..30
        &BabyBad,
        &God,
        &UseBadGod,
        &FiveBoard,
        &Gon,
        &Star,
        &JC,
        &SC,
        &Radical,
        &ML, // 31..40
        &LL,
        &House,
        &Sign,
        &Planet,
        &SignSymbol,
        &PlanetSymbol,
        &AspectSymbol,
        &Divin8,
        &Divin8Symbol,
        &Divin64, // 41..50
        &Divin64s,
        &Divin64,
        &Divin64Symbol,
        &DivinBit,
        &Intimate,
        &Animail,
        &Intimate1,
        &Animail1,
        &Pos4,
        &Pos8, // 51..60
        &BJBig,
        &Seat8,
        &Seat8Pos,
        &Seat24,
        &CMDJDoor,
        &CMDJStar9,
        &CMDJDayStar9,
        &CMDJBYDou,
        &CMDJGod12,
        nullptr, // 61..70
        &CMDJLayout,
        &CMDJLayoutSymbol,
        &SixzGod,
        &GoldGod,
        nullptr,
        &SelUseGroup,
        &SelUse,
        &SelGodGood,
        &SelGodBad,
        &SelGodMisc, // 71..80
        &SelGodHour,
        &CeDay,
        &TS, // 81..83
    };
    return table;
}

constexpr std::array<int, 8> SelUseGroupFirst = {1, 22, 41, 58, 107, 124, 138, 153};

// Needs N >= 0 and Count > 0: the remainder of a negative N would be negative and index before the
// list. Index 13 in a list of 12 gives 1.
int Mod(int N, qsizetype Count)
{
    return int(N % Count);
}

// The empty test comes first because the wrap would divide by zero.
QString Entry(const QStringList &List, int N)
{
    return List.isEmpty() ? Term::Space : List[Mod(N, List.size())];
}

const QStringList &ListOf(const TVojProg &Prog, int Code)
{
    if (Code == 70)
        return ProgNineSpirits(Prog) ? Term::CMDJGod9 : Term::CMDJGod8;
    // Static, since the caller gets a reference that must outlive this call.
    static const QStringList none;
    const QStringList *list = ListTable()[size_t(Code - 1)];
    return list ? *list : none;
}

int CountOf(const TVojProg &Prog, int Code)
{
    switch (Code) {
    // Ten stems and twelve branches come back to the same pair after 60 steps. The table slot is
    // empty, so the default would count 0.
    case 9: return 60;
    case 75: return int(SelUseGroupFirst.size());
    default: return int(ListOf(Prog, Code).size());
    }
}

QString TrigramSymbols(int Hexagram)
{
    // No wrapping here: 64 takes entry 8 for both halves, and anything above gives the padding
    // space.
    if (Hexagram > 64)
        return Term::Space;
    const int upper = Hexagram == 64 ? 8 : GetHexagramUpperTrigram(Hexagram);
    const int lower = Hexagram == 64 ? 8 : GetHexagramLowerTrigram(Hexagram);
    return Entry(Term::Divin8Symbol, upper) + Entry(Term::Divin8Symbol, lower);
}

// The word for an index n >= 0 of a code whose rule is its own.
QVariant Word(TVojProg &Prog, int Code, const TProgArgs &Args, int N)
{
    switch (Code) {
    // Each half wraps by itself: 13 joins stem 3 and branch 1.
    case 9: return Entry(Term::Stem, N % 10) + Entry(Term::Bran, N % 12);
    case 10:
        // With two arguments, index 4 returns the second one and index 5 gives entry 1 of the
        // list.
        if (Args.Count() == 2 && N % 2 == 0)
            return Args.At(1); // the second value unchanged
        return Entry(Term::EMonth, N % 2);
    case 21: return Entry(Term::FiveSound, GetNayinIndex(N % 60));
    case 22:
        if (Args.Count() == 2) {
            const int stem = Args.Int(1);
            // A negative stem is stopped here, as ListWord tests only the first index.
            return stem < 0 ? Term::Space : Entry(Term::TenStar, GetTenStar(N, stem));
        }
        return Entry(Term::TenStar, N % 10);
    case 39: return Entry(Term::Radical, N).left(1);
    case 52: return TrigramSymbols(N);
    default: return Entry(ListOf(Prog, Code), N);
    }
}

QVariant ListWord(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    const int n = Args.N;
    // Must precede the negative tests, which would otherwise take -999 for a blank.
    if (n == AskCount)
        return CountOf(Prog, Code);
    // Answers with a number even below zero, so it comes before the padding rule. Index 9 wraps to
    // 1 and gives 22.
    if (Code == 75)
        return n < 0 ? 0 : SelUseGroupFirst[size_t(n % 8)];
    if (n < 0)
        return Term::Space;
    // An empty list ends here, so code 10 does not hand back its second value either.
    if (Code != 9 && CountOf(Prog, Code) == 0)
        return Term::Space;
    return Word(Prog, Code, Args, n);
}

} // namespace

void RegisterProgListFuncs(TProgRegistry &Registry)
{
    // These bounds keep Code - 1 inside the table, which ListOf indexes unchecked.
    RegisterProgFuncRange(Registry, 1, 83, ListWord);
}

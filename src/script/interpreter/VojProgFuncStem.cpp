// Stems, branches and five elements: the sexagenary arithmetic of the
// charts (year generals, hanging palaces, Luo Tian Da Jin, nayin, ten stars,
// combinations and punishments, trios, blade and kill patterns, void
// branches, twelve stages and the name-number tables), as thin calls of the
// calendar's stem and branch routines. A wrong argument count gives the
// function's default; an index outside a chart table gives -1.
#include "script/interpreter/VojProgFunc.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/stems/VojFateRelations.h"
#include "core/soft/VojSoft.h"
#include "foundation/text/VojFunc.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValueProps.h"

#include <array>

namespace {

// Cycle numbers (pillars mod 60, branches mod 12) taken into 0..M-1, so a
// negative or huge number names the same place of its cycle.
int Cyc(int N, int M)
{
    return ((N % M) + M) % M;
}

// An integer argument with its size reduced, every cycle of the charts
// (2 to 16, 60, 81 ...) kept: 720720 is a multiple of them all, so no
// routine's arithmetic can overflow.
int Arg(const TProgArgs &Args, int I)
{
    constexpr int Span = 720720;
    const int n = Args.Int(I);
    return n >= 0 ? n % Span : -(-(n + 1) % Span) - 1;
}

// Codes whose arguments number exactly two, with their routine.
QVariant Pair(TVojProg &, int Code, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return Code == 196 ? -1 : 0;
    const int a = Arg(Args, 0), b = Arg(Args, 1);
    const double angle = Args.Real(1);
    switch (Code) {
    case 174: return GetTaisaIndex(Cyc(a, 12), Cyc(b, 12));
    case 175: return GetHangingPalace(Cyc(a, 60), Cyc(b, 60));
    case 176: return GetHangingPalaceRound(Cyc(a, 60), Cyc(b, 60));
    case 177: return IsLuoTianYearPillar(Cyc(a, 60), angle);
    case 178: return IsLuoTianYearStem(a, angle);
    case 179: return IsLuoTianYearBranch(a, angle);
    case 181: return IsLuoTianDay(a, b);
    case 182: return IsLuoTianDayPillar(Cyc(a, 60), angle);
    case 183: return IsLuoTianHour(a, b);
    case 184: return IsCrossedNoble(Cyc(a, 60), Cyc(b, 60)) ? 1 : 0;
    case 188: return a < 0 || b < 0 ? -1 : GetTenStar(a, b);
    case 192: return GetStemCombineFive(a, b);
    case 193: return GetBranchSixCombineFive(a, b);
    case 194: return GetBranchHalfCombineFive(a, b);
    case 195: return IsBranchArchCombine(a, b) ? 1 : 0;
    case 196: return GetBranchHiddenCombineFive(a, b);
    default: // 211
        return IsNinePalaceMove(a, b);
    }
}

QVariant LuoTianMonth(TVojProg &, int, const TProgArgs &Args)
{
    return Args.Count() == 3 ? QVariant(IsLuoTianMonth(Arg(Args, 0), Arg(Args, 1), Args.Real(2))) : QVariant(0);
}

QVariant One(TVojProg &, int Code, const TProgArgs &Args)
{
    const int n = Arg(Args, 0);
    switch (Code) {
    case 185: return GetPillarNayinFive(Cyc(n, 60));
    case 186: return GetNayinIndex(Cyc(n, 60));
    case 187: return GetNumberFive(n, 1);
    case 191: return IsTenStarDrain(n);
    default: // 203
        return GetSpaceDieBranch(Cyc(n, 60));
    }
}

QVariant StarGroup(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() == 0)
        return -1;
    const int star = Args.Count() == 2
                         ? (Arg(Args, 0) < 0 || Arg(Args, 1) < 0 ? -1 : GetTenStar(Arg(Args, 0), Arg(Args, 1)))
                         : Arg(Args, 0);
    return star < 0 ? -1 : GetTenStarType(star);
}

QVariant Trio(TVojProg &, int Code, const TProgArgs &Args)
{
    const int a = Arg(Args, 0), b = Arg(Args, 1), c = Arg(Args, 2);
    if (Code == 197)
        return Args.Count() == 3 ? GetBranchTriplePunish(a, b, c) : -1;
    if (Args.Count() == 4)
        return Code == 198 ? FindBranchTripleCombine(a, b, c, Arg(Args, 3))
                           : FindBranchTripleMeet(a, b, c, Arg(Args, 3));
    if (Args.Count() != 3)
        return -1;
    if (Code == 198)
        return GetBranchTripleCombineFive(a, b, c);
    const int ab = GetBranchMeetFive(a, b);
    return ab == GetBranchMeetFive(b, c) && ab == GetBranchMeetFive(a, c) ? ab : -1;
}

bool IsBranch(int B)
{
    return B >= 0 && B < 12;
}

QVariant FourBranches(TVojProg &, int Code, const TProgArgs &Args)
{
    if (Args.Count() != 5)
        return false;
    const int first = Arg(Args, 0);
    const int branches[4] = {Arg(Args, 1), Arg(Args, 2), Arg(Args, 3), Arg(Args, 4)};
    if (Code == 200)
        return HasArrowBlade(first, branches);
    return IsBranch(first) && HasReturningTributeKill(first, branches);
}

QVariant FourPillarsKill(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 4)
        return false;
    std::array<bool, 12> flags{};
    for (int i = 0; i < 4; ++i)
        if (IsBranch(Arg(Args, i)))
            flags[size_t(Arg(Args, i))] = true;
    static constexpr int sets[4][4] = {{8, 9, 1, 5}, {2, 3, 7, 11}, {5, 6, 10, 2}, {11, 0, 4, 8}};
    for (const auto &set : sets)
        if (flags[size_t(set[0])] && flags[size_t(set[1])] && flags[size_t(set[2])] && flags[size_t(set[3])])
            return true;
    return false;
}

QVariant Stage(TVojProg &, int Code, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return false;
    const int first = Arg(Args, 0), branch = ((Arg(Args, 1) % 12) + 12) % 12;
    switch (Code) {
    case 205: return GetLive12Stage(-1, first, branch, 0);
    case 208: return GetLive12Stage(first, -1, branch, 2);
    default: // 206, 207
        return GetLive12Stage(first, -1, branch, 1);
    }
}

const TVojFate *Fate(const TVojProg &Prog);

// 藏干: the hidden stem at a position of the display order that the natal
// options choose.
QVariant HiddenStem(TVojProg &Prog, int, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return 0;
    return GetHiddenStemInOrder(Prog, Cyc(Arg(Args, 0), 12), Arg(Args, 1));
}

const TVojFate *Fate(const TVojProg &Prog)
{
    return Prog.VojSoft_ ? Prog.VojSoft_->VojFate.get() : nullptr;
}

QVariant ChartTable(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    const TVojFate *fate = Fate(Prog);
    const int n = Arg(Args, 0);
    if (!fate || !fate->VojFateOp)
        return Code == 209 ? 0 : -1;
    const TVojFateOp &op = *fate->VojFateOp;
    switch (Code) {
    case 204: return n >= 0 && n < int(fate->BabyBad.size()) ? fate->BabyBad[size_t(n)] : -1;
    case 209: return n < 0 ? 0 : int(op.StarShowOrder[size_t(n % 95)]);
    case 210: return GetNumberFive(n, op.FiveMode);
    default: { // 212
        const int c = op.NumCycle();
        const int w = ((c + n % c - 1) % c + c) % c + 1;
        return int(op.GoodBad81[size_t(w - 1)]);
    }
    }
}

} // namespace

void RegisterProgStemFuncs(TProgRegistry &Registry)
{
    RegisterProgFuncs(Registry, {174, 175, 176, 177, 178, 179, 181, 182, 183, 184, 188, 192, 193, 194, 195, 196, 211},
                      Pair);
    RegisterProgFuncs(Registry, {180}, LuoTianMonth);
    RegisterProgFuncs(Registry, {185, 186, 187, 191, 203}, One);
    RegisterProgFuncs(Registry, {189}, StarGroup);
    RegisterProgFuncs(Registry, {197, 198, 199}, Trio);
    RegisterProgFuncs(Registry, {200, 201}, FourBranches);
    RegisterProgFuncs(Registry, {202}, FourPillarsKill);
    RegisterProgFuncs(Registry, {205, 206, 207, 208}, Stage);
    RegisterProgFuncs(Registry, {204, 209, 210, 212}, ChartTable);
    RegisterProgFuncs(Registry, {190}, HiddenStem);
}

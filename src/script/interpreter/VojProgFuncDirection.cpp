// Directions, trigrams and hexagrams: compass angles to quarters, trigrams
// and mountains, the element of a mountain, the wandering-year star of two
// trigrams, the flying stars of the nine palaces, the trigrams and derived
// forms of the hexagrams and the Qi Men use-direction texts. An index
// outside its table gives -1 (or the empty text); angles are taken modulo
// 360 into 0..360 first, so a negative angle names the same direction as
// its positive turn.
#include "script/interpreter/VojProgFunc.h"

#include "calendar/stems/VojFatePalaces.h"
#include "core/soft/VojSoft.h"
#include "script/interpreter/VojProg.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<int, 25> MountainFive = {4, 4, 4, 2, 2, 0, 0, 0, 0, 2, 0, 1, 1,
                                              1, 1, 2, 2, 3, 3, 3, 3, 2, 3, 4, 5};
// Direction (0 north, clockwise) to its later-heaven trigram.
constexpr std::array<int, 8> DirectionTrigram = {6, 7, 4, 5, 3, 0, 2, 1};
// Trigram to its place in the later-heaven order 坎 艮 震 巽 離 坤 兌 乾.
constexpr std::array<int, 8> LaterHeaven = {5, 7, 6, 4, 2, 3, 0, 1};
constexpr int WanderingYear[8][8] = {
    {3, 6, 1, 0, 2, 7, 4, 5}, {6, 3, 5, 7, 4, 0, 2, 1}, {1, 5, 3, 2, 0, 4, 7, 6}, {0, 7, 2, 3, 1, 6, 5, 4},
    {2, 4, 0, 1, 3, 5, 6, 7}, {7, 0, 4, 6, 5, 3, 1, 2}, {4, 2, 7, 5, 6, 1, 3, 0}, {5, 1, 6, 4, 7, 2, 0, 3},
};

bool In(int I, int Count)
{
    return I >= 0 && I < Count;
}

double Turn(double Angle)
{
    if (!std::isfinite(Angle))
        return 0;
    const double a = Angle - 360.0 * std::floor(Angle / 360.0);
    return a >= 360.0 ? 0.0 : a;
}

QVariant Angle(TVojProg &, int Code, const TProgArgs &Args)
{
    const double a = Turn(Args.Real(0));
    switch (Code) {
    case 236: return GetAngleQuarter(a);
    case 237: return DirectionTrigram[size_t(GetAngleDirection8(a))];
    default: return GetAngleMountain(a);
    }
}

QVariant Mountain(TVojProg &, int, const TProgArgs &Args)
{
    const int m = Args.Int(0);
    return In(m, int(MountainFive.size())) ? MountainFive[size_t(m)] : -1;
}

QVariant Wandering(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return 0;
    const int a = Args.Int(0), b = Args.Int(1);
    if (!In(a, 8) || !In(b, 8))
        return -1;
    return WanderingYear[LaterHeaven[size_t(a)]][LaterHeaven[size_t(b)]];
}

QVariant FlyingStar(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 3)
        return 0;
    const int palace = Args.Int(2);
    if (!In(palace, 9))
        return -1;
    int stars[9] = {};
    FillFlyingStars(((Args.Int(0) % 9) + 9) % 9, Args.Int(1) != 0, stars);
    return ((stars[palace] % 9) + 9) % 9;
}

QVariant Hexagram(TVojProg &, int Code, const TProgArgs &Args)
{
    const int h = Args.Int(0);
    if (h == 64 && (Code == 242 || Code == 243))
        return 8; // the centre entry stands for the centre on both sides
    switch (Code) {
    case 242: return GetHexagramUpperTrigram(h);
    case 243: return GetHexagramLowerTrigram(h);
    case 246: return GetDerivedHexagram(h, 0);
    case 247: return GetDerivedHexagram(h, 1);
    case 248: return GetDerivedHexagram(h, 2);
    default: // 249
        return GetHexagramPalace(h);
    }
}

QVariant TwoTrigrams(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return 0;
    const int upper = Args.Int(0), lower = Args.Int(1);
    return In(upper, 8) && In(lower, 8) ? GetTrigramsHexagram(upper, lower) : -1;
}

QVariant MovedLine(TVojProg &, int, const TProgArgs &Args)
{
    return Args.Count() == 2 ? GetMovedHexagram(Args.Int(0), Args.Int(1)) : 0;
}

QVariant UseDirection(TVojProg &Prog, int, const TProgArgs &Args)
{
    const TVojSoft *soft = Prog.VojSoft_;
    if (Args.Count() < 2 || !soft || !soft->VojCMDJ)
        return QString();
    const int row = Args.Int(0), column = Args.Int(1);
    if (!In(row, 4) || !In(column, TVojCMDJ::UseCount))
        return QString();
    return QString::fromStdString(soft->VojCMDJ->UsesPos[size_t(row)][size_t(column)]);
}

} // namespace

void RegisterProgDirectionFuncs(TProgRegistry &Registry)
{
    RegisterProgFuncs(Registry, {236, 237, 238}, Angle);
    RegisterProgFuncs(Registry, {239}, Mountain);
    RegisterProgFuncs(Registry, {240}, Wandering);
    RegisterProgFuncs(Registry, {241}, FlyingStar);
    RegisterProgFuncs(Registry, {242, 243, 246, 247, 248, 249}, Hexagram);
    RegisterProgFuncs(Registry, {244}, TwoTrigrams);
    RegisterProgFuncs(Registry, {245}, MovedLine);
    RegisterProgFuncs(Registry, {270}, UseDirection);
}

/*
 * Turns engine indices into trigrams, palaces, directions, symbol traits and colours for the board
 * drawing. Small constant tables do the work: a lookup through At answers a fallback for an index
 * outside its table, while one through CMDJMod wraps the index round instead. The functions keep
 * no state and do not change the engine they are given.
 */
#include "charts/qimen/VojMpShowCMDJBase.h"

#include "charts/bazi/VojMpShowBase.h"
#include "core/soft/VojSoft.h"
#include "engines/cmdj/VojCMDJ.h"
#include "engines/cmdj/VojCMDJMath.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

#include <array>

namespace {

constexpr std::array<int, 9> DirToDivin = {6, 7, 4, 5, 3, 0, 2, 1, 8};
// Four trigrams hold two branches each: entries 2 and 3, 5 and 6, 8 and 9, and, round the end, 11
// and 0.
constexpr std::array<int, 12> BranToDivin = {1, 6, 7, 7, 4, 5, 5, 3, 0, 0, 2, 1};

constexpr std::array<int, 9> StarGood = {0, 0, 0, 1, 1, 1, 1, 0, 1};
constexpr std::array<int, 9> StarFive = {1, 4, 2, 0, 0, 2, 3, 3, 2};
constexpr std::array<int, 9> DoorGood = {1, 1, 0, 0, 0, 0, 0, 1, 1};
constexpr std::array<int, 9> DoorFive = {4, 2, 0, 0, 1, 2, 3, 3, 1};
constexpr std::array<int, 9> God9Good = {1, 0, 1, 1, 0, 1, 0, 1, 1};
// The two rows differ at entries 4 and 6; the flag of CMDJGod9Traits picks the row.
constexpr std::array<std::array<int, 9>, 2> God9Five = {{{1, 2, 3, 0, 2, 2, 1, 2, 3}, {1, 2, 3, 0, 3, 2, 4, 2, 3}}};
constexpr std::array<int, 8> God8Good = {1, 0, 1, 1, 0, 0, 1, 1};
constexpr std::array<std::array<int, 8>, 2> God8Five = {{{1, 2, 3, 0, 2, 1, 2, 3}, {1, 2, 3, 0, 3, 4, 2, 3}}};

constexpr std::array<TCMDJKindColors, 4> KindColors = {{{0xFFF0FFF0, 0xFF3CB371, 0xFF006400},
                                                        {0xFFFFF5EE, 0xFFFFA500, 0xFFFF8C00},
                                                        {0xFFF0FFFF, 0xFF4169E1, 0xFF0000FF},
                                                        {0xFFFFF0F5, 0xFFFFB6C1, 0xFFFF0000}}};

template <size_t N>
int At(const std::array<int, N> &Table, int Index, int Fallback = -1)
{
    return Index >= 0 && Index < int(N) ? Table[Index] : Fallback;
}

// An index outside the tables gives -1 for both values, which GoodFiveColor draws in the normal
// colour in either colour mode.
template <size_t N>
TCMDJTraits Traits(const std::array<int, N> &Good, const std::array<int, N> &Five, int Index)
{
    return {At(Good, Index), At(Five, Index)};
}

} // namespace

TCMDJKindColors CMDJKindColors(int Scope)
{
    return KindColors[size_t(CMDJMod(Scope, 4))];
}

int CMDJDirToDivin(int Dir)
{
    return At(DirToDivin, Dir, 8);
}

int CMDJBranToDivin(int Branch)
{
    return BranToDivin[size_t(CMDJMod(Branch, 12))];
}

int CMDJScope(const TVojCMDJ &E)
{
    return CMDJMod(int(E.VojMpCMDJType), 4);
}

int CMDJLodgingDir(const TVojCMDJ &E)
{
    const int d = E.PalaceToRing[5];
    return d >= 0 && d < 8 ? d : -1;
}

int CMDJLodgingPalace(const TVojCMDJ &E)
{
    const int d = CMDJLodgingDir(E);
    return d < 0 ? -1 : CMDJDirPalace(d);
}

// Palace 5 takes the direction it lodges in, so it can share a direction with an outer palace.
int CMDJPalaceDir(const TVojCMDJ &E, int Palace)
{
    if (Palace == 5)
        return CMDJLodgingDir(E);
    return Palace >= 0 && Palace < 9 ? E.PalaceToRing[size_t(Palace)] : -1;
}

int CMDJDirPalace(int Dir)
{
    return At(TVojCMDJ::RingToPalace, Dir);
}

TCMDJTraits CMDJStarTraits(int Star)
{
    return Traits(StarGood, StarFive, Star);
}

TCMDJTraits CMDJDoorTraits(int Door)
{
    return Traits(DoorGood, DoorFive, Door);
}

TCMDJTraits CMDJGod9Traits(int God, bool YinPeriod)
{
    return Traits(God9Good, God9Five[YinPeriod ? 1 : 0], God);
}

TCMDJTraits CMDJGod8Traits(int God, bool DGCM)
{
    return Traits(God8Good, God8Five[DGCM ? 1 : 0], God);
}

int CMDJDoorIndex(int DoorMode, int Value)
{
    return CMDJMath::DoorOfValue(DoorMode, Value);
}

// Mode 1 reads the palette through Soft.VojFate, so that engine and its options must exist by
// then. Five is checked against the palette's own size.
TAlphaColor GoodFiveColor(const TVojSoft &Soft, int ColorMode, int Good, int Five, TAlphaColor NormalColor,
                          TAlphaColor GoodColor)
{
    if (ColorMode == 1) {
        const auto &colors = Soft.VojFate->VojFateOp->FiveColor;
        return Five >= 0 && Five < int(colors.size()) ? colors[size_t(Five)] : NormalColor;
    }
    return Good == 1 ? GoodColor : NormalColor;
}

TAlphaColor CMDJSymbolColor(const TVojSoft &Soft, int ColorMode, const TCMDJTraits &Traits)
{
    return GoodFiveColor(Soft, ColorMode, Traits.Good, Traits.Five, CMDJColor::Blue, CMDJColor::Red);
}

QString CMDJGBNumeral(int GB)
{
    return TermAt(Term::GB, GB).left(1);
}

// C++ keeps the dividend's sign, so -3 % 8 is -3; adding 8 and reducing again gives 5. B must not
// be 0.
int CMDJMod(int A, int B)
{
    return ((A % B) + B) % B;
}

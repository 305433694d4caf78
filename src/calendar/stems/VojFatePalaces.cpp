/*
 * Turns compass angles into numbered sectors and works out the nine-palace, hexagram and Luo Tian
 * rules on plain integer codes. The functions for equal sectors hand an offset and a width to
 * GetAngleSector, and several Luo Tian tests compare a table entry with the direction found that
 * way. Hexagrams are taken apart into six lines, changed, and looked up again through two inverse
 * tables built at compile time. Nothing is kept between calls, so the functions can be called in
 * any order.
 */
#include "calendar/stems/VojFatePalaces.h"

#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateRelations.h"
#include "calendar/stems/VojFateTables.h"
#include "foundation/text/VojFunc.h"
#include "foundation/text/VojFuncMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace VojFateConsts;
namespace T = VojFateTables;

// The offset is added before the division. With offset 45 and width 90, an angle of 350 becomes
// 395, wraps to 35 and falls in sector 0, while 45 becomes 90 and opens sector 1.
int GetAngleSector(double angle, double offset, double width)
{
    const std::optional<double> a = CompassDegrees(angle);
    if (!a)
        return 0; // no direction: the first sector rather than an undefined conversion
    const int count = static_cast<int>(360 / width);
    // The cap holds a quotient that reaches the sector count through rounding in the last sector.
    return std::min(static_cast<int>(*CompassDegrees(*a + offset) / width), count - 1);
}

namespace {

bool IsHexagram(int h)
{
    return h >= 0 && h < 64;
}

// Lines of a trigram as three bits, top line highest.
constexpr int TrigramBits(int trigram)
{
    return T::TrigramLines[trigram * 3] * 4 + T::TrigramLines[trigram * 3 + 1] * 2 + T::TrigramLines[trigram * 3 + 2];
}

// Inverse of TrigramBits. It is complete only while the eight line patterns differ, because two
// equal ones would share a slot.
constexpr std::array<int, 8> kTrigramOfBits = [] {
    std::array<int, 8> table{};
    for (int t = 0; t < 8; ++t)
        table[TrigramBits(t)] = t;
    return table;
}();

// The table packs both halves into one number, tens for the upper trigram and units for the lower,
// each a palace index that PalaceTrigram turns into a trigram code. h must be 0..63, which the
// public functions check first.
constexpr int UpperOf(int h)
{
    return T::PalaceTrigram[T::HexagramTrigrams[h] / 10];
}
constexpr int LowerOf(int h)
{
    return T::PalaceTrigram[T::HexagramTrigrams[h] % 10];
}

// The hexagram of each (upper, lower) trigram pair: the inverse of the
// hexagram table, in which every pair occurs once.
constexpr std::array<int, 64> kHexagramOfTrigrams = [] {
    std::array<int, 64> table{};
    for (int h = 0; h < 64; ++h)
        table[UpperOf(h) * 8 + LowerOf(h)] = h;
    return table;
}();

// Six line values, top line first, and back.
std::array<int, 6> LinesOf(int h)
{
    const int up = TrigramBits(UpperOf(h)), low = TrigramBits(LowerOf(h));
    return {up >> 2 & 1, up >> 1 & 1, up & 1, low >> 2 & 1, low >> 1 & 1, low & 1};
}

// Each line must be exactly 0 or 1, since the three values of a half are joined as bits into a
// table index.
int HexagramOfLines(const std::array<int, 6> &lines)
{
    const int up = lines[0] * 4 + lines[1] * 2 + lines[2];
    const int low = lines[3] * 4 + lines[4] * 2 + lines[5];
    return kHexagramOfTrigrams[kTrigramOfBits[up] * 8 + kTrigramOfBits[low]];
}

// Leaves a in 0..59 and b at or after it, so b - a is the forward distance 0..59 in the cycle:
// pillars 50 and 10 become 50 and 70, distance 20. The signs are dropped here.
void NormalizePillars(int pillarA, int pillarB, int &a, int &b)
{
    a = std::abs(pillarA) % 60;
    b = std::abs(pillarB) % 60;
    if (a > b)
        b += 60;
}

} // namespace

int GetAngleQuarter(double angle)
{
    return GetAngleSector(angle, 45, 90) % 4;
}

int GetAngleDirection8(double angle)
{
    return GetAngleSector(angle, 22.5, 45) % 8;
}

// Mountain 0 starts at 337.5 degrees, so north gives 22.5 / 15 = 1, the mountain that
// GetMountainAngle centres on 0.
int GetAngleMountain(double angle)
{
    return GetAngleSector(angle, 22.5, 15);
}

int GetAngleHexagramSector(double angle)
{
    return GetAngleSector(angle, 22.5, 5.625);
}

// Starts where the mountains start and has five divisions to each of them.
int GetAngleDivision120(double angle)
{
    return GetAngleSector(angle, 22.5, 3);
}

// Sector 0 spans 315 to 345 degrees, which makes the sector number the branch code itself: north
// gives 45 / 30 = 1, 子.
int GetAngleBranch(double angle)
{
    return GetAngleSector(angle, 45, 30);
}

// Sector 0 starts at 330, so north is a border here and not a centre as in GetAngleBranch.
int GetAngleSector30(double angle)
{
    return GetAngleSector(angle, 30, 30);
}

int GetAngleMansion(double angle)
{
    // The intervals are half open, so an angle on a border belongs to the mansion that starts
    // there. The angle is compared as given, without wrapping, and 0 also answers for one that no
    // interval holds.
    for (int i = 0; i < static_cast<int>(T::MansionStart.size()); ++i)
        if (angle >= T::MansionStart[i] && angle < T::MansionEnd[i])
            return i;
    return 0;
}

bool IsAngleClashBranch(int branch, double angle)
{
    return IsBranchClash(branch, GetAngleBranch(angle));
}

float GetMountainAngle(int mountain)
{
    // Adding 23 steps back by one without going negative: mountain 1 gives 0 degrees and mountain
    // 0 gives 345.
    return static_cast<float>(((mountain + 23) % 24) * 15);
}

int GetBranchMountain(int branch)
{
    return WrapIndex(12, branch) * 2 - 1;
}

int GetMountainBranch(int mountain)
{
    // Odd mountains are the branches (1 子 .. 23 亥); the stems and trigrams between have none.
    if (mountain < 0 || mountain > 23 || mountain % 2 == 0)
        return -1;
    // Mountain 7 gives branch 4; mountain 23 gives 12, which wraps to branch 0.
    return (mountain + 1) / 2 % 12;
}

int GetSeatMountain(int entry, int mode)
{
    return mode == 1 ? entry / 3 : 0;
}

int GetSeatMountainFirst(int entry, int mode)
{
    return mode == 1 ? entry / 3 * 3 : 0;
}

float GetSeatAngle(int entry)
{
    const double centre = GetMountainAngle(entry / 3);
    switch (entry % 3) {
    // The outer parts lie 6 degrees either side of the centre. Adding 354 subtracts 6 without
    // going negative, so entry 3, on centre 0, gives 354.
    case 0: return static_cast<float>(FloatMod(centre + 354, 360));
    case 2: return static_cast<float>(FloatMod(centre + 6, 360));
    default: return static_cast<float>(centre);
    }
}

int GetAngleSeat(float angle, float tolerance)
{
    const int mountain = GetAngleSector(angle, 22.5, 15);
    const int entry = mountain * 3;
    // The mountain runs from 7.5 degrees before its centre to 7.5 after. With tolerance 3 in
    // mountain 1, whose end is 7.5 and start 352.5, angle 5 gives entry 5, 353 gives entry 3 and 2
    // gives the middle entry 4.
    const float end = GetMountainAngle(mountain) + 7.5f;
    const float start = static_cast<float>(FloatMod(end + 345, 360));
    if (angle < end && angle >= end - tolerance)
        return entry + 2;
    if (angle < start + tolerance && angle >= start)
        return entry;
    return entry + 1;
}

void FillFlyingStars(int centre, bool backward, int out[9])
{
    for (int i = 0; i < 9; ++i) {
        const int step = T::FlightSteps[i];
        // A star 9 comes out as 0. From centre 5, a step of 6 gives 2 forward and 8 backward; the
        // added 9 keeps the backward sum from going negative.
        out[i] = backward ? (centre + 9 - step) % 9 : (centre + step) % 9;
    }
}

int GetYearNineStar(int year)
{
    // The star falls by one each year: 2024 gives 984 % 9 = 3. The remainder turns negative after
    // 3008, hence the WrapIndex.
    return WrapIndex(9, (3008 - year) % 9);
}

int GetMonthNineStar(int yearBranch, int month)
{
    const int start = yearBranch % 3 == 1 ? 8 : yearBranch % 3 == 2 ? 5 : 2;
    // Month 1 gives the start star itself and each later month one less: start 8 in month 3 gives
    // 15 % 9 = 6.
    return WrapIndex(9, (start + 10 - month % 9) % 9);
}

// Sex 1 counts down with the years and any other value counts up: 1984 gives 7 for the first and 8
// for the second. Star 5 is the centre and has no trigram of its own, so it is replaced by 2 or 8.
int GetLifeTrigram(int sex, int year)
{
    int n;
    if (sex == 1) {
        n = (9 - (year + 7) % 9) % 9;
        if (n == 5)
            n = 2;
    } else {
        n = (year + 4) % 9;
        if (n == 5)
            n = 8;
    }
    return TableAt(T::NineStarTrigram, n, -1);
}

int GetHangingPalace(int pillarA, int pillarB)
{
    int a, b;
    NormalizePillars(pillarA, pillarB, a, b);
    const int k = (b - a + 5) % 9;
    // The sign of pillarB chooses the table, so pillar 0 can reach the backward one only as a
    // negative multiple of 60.
    return pillarB < 0 ? T::HangingPalaceBack[k] : T::NineStarTrigram[k];
}

int GetHangingPalaceRound(int pillarA, int pillarB)
{
    int a, b;
    NormalizePillars(pillarA, pillarB, a, b);
    return (b - a) / 9;
}

bool IsNinePalaceMove(int a, int b)
{
    // A single step back must be refused first, because the last test would accept it with
    // remainder 0. So from a the moves are to a + 1, a + 10 and so on, or to a - 10, a - 19 and so
    // on.
    if (b == a - 1)
        return false;
    if (b >= a + 1)
        return (b - a - 1) % 9 == 0;
    if (b <= a - 1)
        return (a - 1 - b) % 9 == 0;
    return false;
}

int GetHexagramPalace(int hexagram)
{
    return IsHexagram(hexagram) ? T::PalaceTrigram[hexagram / 8] : -1;
}

int GetHexagramUpperTrigram(int hexagram)
{
    return IsHexagram(hexagram) ? UpperOf(hexagram) : -1;
}

int GetHexagramLowerTrigram(int hexagram)
{
    return IsHexagram(hexagram) ? LowerOf(hexagram) : -1;
}

int GetTrigramsHexagram(int upper, int lower)
{
    if (upper < 0 || upper > 7 || lower < 0 || lower > 7)
        return -1;
    return kHexagramOfTrigrams[upper * 8 + lower];
}

int GetMovedHexagram(int hexagram, int line)
{
    if (!IsHexagram(hexagram) || line < 0 || line > 5)
        return -1;
    std::array<int, 6> lines = LinesOf(hexagram);
    lines[5 - line] = (lines[5 - line] + 1) % 2;
    return HexagramOfLines(lines);
}

// Works on the lines from the top and looks the result up again; a mode other than 0, 1 or 2
// returns the hexagram unchanged.
int GetDerivedHexagram(int hexagram, int mode)
{
    if (!IsHexagram(hexagram))
        return -1;
    const std::array<int, 6> l = LinesOf(hexagram);
    switch (mode) {
    case 0: // 錯卦: every line changed
        return HexagramOfLines({1 - l[0], 1 - l[1], 1 - l[2], 1 - l[3], 1 - l[4], 1 - l[5]});
    case 1: // 綜卦: turned upside down
        return HexagramOfLines({l[5], l[4], l[3], l[2], l[1], l[0]});
    case 2: // 互卦: lines 4 3 2 over lines 3 2 1 (top-first positions 1..3 and 2..4)
        return HexagramOfLines({l[1], l[2], l[3], l[2], l[3], l[4]});
    default: return hexagram;
    }
}

void DecodeSixLines(int n, TDivin6Type &out)
{
    // The units digit goes to element 0, so 123456 gives 6, 5, 4, 3, 2, 1.
    int power = 1;
    for (int i = 0; i < 6; ++i, power *= 10)
        out[i] = (n % (power * 10)) / power;
}

bool IsLuoTianYearPillar(int pillar, double angle)
{
    // The fallback -2 can never equal a direction, which is 0..7, so a missing table entry never
    // matches.
    return TableAt(T::LuoTianYearPillar, WrapIndex(60, pillar) % 9, -2) == GetAngleDirection8(angle);
}

bool IsLuoTianYearStem(int stem, double angle)
{
    return TableAt(T::LuoTianYearStem, stem, -2) == GetAngleDirection8(angle);
}

bool IsLuoTianYearBranch(int branch, double angle)
{
    if (branch < 0)
        return false;
    // By trio: the direction, and the two mountains at its corner.
    static constexpr int kDirection[4] = {0, 6, 4, 2};
    static constexpr int kMountainA[4] = {22, 16, 10, 4}; // 乾 坤 巽 艮
    static constexpr int kMountainB[4] = {23, 17, 11, 5}; // 亥 申 巳 寅
    // Each trio accepts one unbroken arc of 75 degrees: for trio 0, mountains 22 and 23 run from
    // 307.5 to 337.5 and direction 0 goes on to 22.5.
    const int trio = branch % 4;
    const int mountain = GetAngleMountain(angle);
    return GetAngleDirection8(angle) == kDirection[trio] || mountain == kMountainA[trio] ||
           mountain == kMountainB[trio];
}

bool IsLuoTianMonth(int branchA, int branchB, double angle)
{
    // Distance counted forward from branchB to branchA; adding 12 keeps it positive for codes
    // 0..11, so 2 and 11 give 3.
    return TableAt(T::LuoTianBranchDistance, (branchA - branchB + 12) % 12, -2) == GetAngleDirection8(angle);
}

bool IsLuoTianDay(int branch, int number)
{
    // Each pair is a number and its branch. Every branch occurs once, so it has just one matching
    // number.
    static constexpr int kPairs[12][2] = {{2, 9},   {4, 0},  {6, 1},  {8, 4},  {12, 8}, {16, 5},
                                          {18, 11}, {20, 2}, {22, 6}, {24, 3}, {26, 7}, {28, 10}};
    for (const auto &pair : kPairs)
        if (pair[0] == number && pair[1] == branch)
            return true;
    return false;
}

bool IsLuoTianDayPillar(int pillar, double angle)
{
    return TableAt(T::LuoTianDayPillar, WrapIndex(60, pillar) % 9, -2) == GetAngleDirection8(angle);
}

bool IsLuoTianHour(int stem, int branch)
{
    // Stems five apart share an hour branch.
    return stem >= 0 && branch == DigitAt(T::LuoTianHourBranch, stem % 5);
}

#pragma once
// Compass sectors, mountains and seats, the nine palaces with their flying
// stars, trigrams and hexagrams, and the Luo Tian Da Jin tests.
//
// Compass angles are degrees, 0 north, clockwise. Trigram codes: 0 坤, 1 乾,
// 2 兌, 3 離, 4 震, 5 巽, 6 坎, 7 艮, 8 centre (`Divin8`). Nine-palace arrays
// run in `Seat8` order: 坎 艮 震 巽 離 坤 兌 乾 centre. Hexagrams are 0..63 in
// the eight-palace order of `Divin64`; the palace order of the hexagram table
// is 乾 坎 艮 震 巽 離 坤 兌. Lines count from the bottom (0) to the top (5).
#include <array>

using TDivin6Type = std::array<int, 6>;
using TDivin3Type = std::array<int, 3>;

// Compass angle to sector. The sectors of Width degrees start at -Offset
// degrees: the answer is in 0 .. 360 / Width - 1 for any angle (any turn,
// sign or size), 0 for one that is not a number.
int GetAngleSector(double angle, double offset, double width);
int GetAngleQuarter(double angle);
int GetAngleDirection8(double angle);
int GetAngleMountain(double angle);
int GetAngleHexagramSector(double angle);
int GetAngleDivision120(double angle);
int GetAngleBranch(double angle);
int GetAngleSector30(double angle);
int GetAngleMansion(double angle);
bool IsAngleClashBranch(int branch, double angle);

// Mountains (0 壬, 1 子 .. 23 亥) and seat entries (mountain * 3 + part).
float GetMountainAngle(int mountain);
int GetBranchMountain(int branch);
int GetMountainBranch(int mountain);
int GetSeatMountain(int entry, int mode);
int GetSeatMountainFirst(int entry, int mode);
float GetSeatAngle(int entry);
int GetAngleSeat(float angle, float tolerance);

// Nine palaces and stars (a star 9 may also be written 0).
void FillFlyingStars(int centre, bool backward, int out[9]);
int GetYearNineStar(int year);
int GetMonthNineStar(int yearBranch, int month);
int GetLifeTrigram(int sex, int year);
int GetHangingPalace(int pillarA, int pillarB);
int GetHangingPalaceRound(int pillarA, int pillarB);
bool IsNinePalaceMove(int a, int b);

// Trigrams and hexagrams. Hexagram functions answer -1 for a code outside
// 0..63 or a line outside 0..5.
int GetHexagramPalace(int hexagram);
int GetHexagramUpperTrigram(int hexagram);
int GetHexagramLowerTrigram(int hexagram);
int GetTrigramsHexagram(int upper, int lower);
int GetMovedHexagram(int hexagram, int line);
int GetDerivedHexagram(int hexagram, int mode);
void DecodeSixLines(int n, TDivin6Type &out);

// Luo Tian Da Jin (羅天大進).
bool IsLuoTianYearPillar(int pillar, double angle);
bool IsLuoTianYearStem(int stem, double angle);
bool IsLuoTianYearBranch(int branch, double angle);
bool IsLuoTianMonth(int branchA, int branchB, double angle);
bool IsLuoTianDay(int branch, int number);
bool IsLuoTianDayPillar(int pillar, double angle);
bool IsLuoTianHour(int stem, int branch);

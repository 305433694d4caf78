#pragma once
// What the hexagram input pages compute without widgets: the random draws
// (from one generator that tests can seed), the coin toss, the shake test,
// the texts of line kinds, trigram pairs and pillars, and the characters a
// text cast keeps.
#include "calendar/date/VojDateTypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TVojWordDict;

// The generator behind every draw of the input pages: a number 0..Bound-1.
// Unseeded it is the system's; SeedDivinRandom makes the draws repeat, and
// SeedDivinRandom without a value goes back to the system's.
quint32 DivinRandomBelow(quint32 Bound);
void SeedDivinRandom(quint32 Seed);
void SeedDivinRandom();

// Three coins: eight equally likely outcomes and the line kind of each
// (0 yin, 1 yang, 2 yin changing, 3 yang changing).
inline constexpr std::array<int, 8> TossKinds = {0, 1, 0, 3, 0, 1, 2, 1};
// One toss: the kind at a random position of TossKinds.
int TossLineKind();
// A number of the number page: 1..999.
int DrawCastNumber();

// Whether a shake happened between two readings of the accelerometer: the
// sum of the three values moved by more than the threshold, counted only
// once a reading was taken (a zero last reading is none).
class TShakeTest
{
public:
    void Reset() { LastX = LastY = LastZ = 0; }
    // Takes one reading; true when it counts as a shake.
    bool Tick(float X, float Y, float Z, float Threshold);

    float LastX = 0, LastY = 0, LastZ = 0;
};
// The threshold chosen by the setting (0 1.0, 1 0.5, 2 0.1; others 1.0).
float ShakeThreshold(int SharkThreshold);

// The list entries of the line kinds: symbol then hint, in kind order.
QStringList DivinLineEntries();
// The trigram list entries: symbol, a blank, name (☷ 坤 first).
QStringList TrigramEntries();
// The full name of the hexagram of two trigrams ("Divin8" numbers).
QString HexagramName(int Up, int Down);
// The trigrams of a cell of the hexagram table (row = lower, column = upper,
// both in the order 乾 兌 離 震 巽 坎 艮 坤), as "Divin8" numbers.
void TableCellTrigrams(int Cell, int &Up, int &Down);
// Year, month, day and hour pillar as stem + branch joined by ".".
QString PillarsText(const TPillar4 &P4);
// The characters of the first 20 UTF-16 units of Text that the dictionary
// gives a stroke count, in their order.
QString TextCastCharacters(const QString &Text, TVojWordDict *Dict, int UseWordStroke, int UseWordTS, int UseWordFive,
                           int UseWordFiveSound);

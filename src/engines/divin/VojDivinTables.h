#pragma once
// Fixed tables of the hexagram chart. Two numberings of the eight trigrams
// meet here and are converted only through PalaceToDivin8/Divin8ToPalace:
//   palace order  0 乾, 1 坎, 2 艮, 3 震, 4 巽, 5 離, 6 坤, 7 兌 (the eight
//                 palaces, and the hexagram numbers 0..63 built on them);
//   "Divin8"      0 坤, 1 乾, 2 兌, 3 離, 4 震, 5 巽, 6 坎, 7 艮 (the term
//                 list, the plum-blossom numbers, the custom casts).
// Lines run top first: column 0 is the top line, 5 the bottom line.
#include <array>

namespace DivinTable {

inline constexpr std::array<int, 8> PalaceToDivin8 = {1, 6, 7, 4, 5, 3, 0, 2};
inline constexpr std::array<int, 8> Divin8ToPalace = {6, 0, 7, 5, 3, 4, 1, 2};

// Lines of a "Divin8" trigram, top first (yang = 1).
inline constexpr std::array<std::array<int, 3>, 8> Divin8Lines = {{
    {0, 0, 0},
    {1, 1, 1},
    {0, 1, 1},
    {1, 0, 1},
    {0, 0, 1},
    {1, 1, 0},
    {0, 1, 0},
    {1, 0, 0},
}};

// The "Divin8" trigram of three lines read top, middle, bottom as bits.
constexpr int Divin8OfLines(int Top, int Middle, int Bottom)
{
    constexpr std::array<int, 8> byBits = {0, 4, 6, 2, 7, 3, 5, 1};
    return byBits[(Top & 1) * 4 + (Middle & 1) * 2 + (Bottom & 1)];
}

// Elements (0 wood, 1 fire, 2 earth, 3 metal, 4 water).
inline constexpr std::array<int, 8> PalaceFive = {3, 4, 2, 0, 0, 1, 2, 3};
inline constexpr std::array<int, 8> Divin8Five = {2, 3, 3, 1, 0, 0, 4, 2};
// The opposite trigram in palace order (乾坤, 坎離, 艮兌, 震巽).
inline constexpr std::array<int, 8> PalaceOpposite = {6, 5, 7, 4, 3, 1, 0, 2};

// World line (column) of each position in a palace; response is 3 further.
inline constexpr std::array<int, 8> WorldColumn = {0, 5, 4, 3, 2, 1, 2, 3};

// Trigrams of hexagram h (palace order): position k of palace p is the pure
// hexagram of p with lines 1..k flipped (k = 1..5, counted from the bottom),
// lines 1, 2, 3 and 5 for the wandering soul (6), line 5 alone for the
// returning soul (7).
struct THexagram
{
    int Upper = 0, Lower = 0; // palace order
};

constexpr std::array<THexagram, 64> MakeHexagrams()
{
    std::array<THexagram, 64> out{};
    for (int h = 0; h < 64; ++h) {
        const int palace = h / 8, k = h % 8;
        std::array<int, 6> lines{};
        const auto &tri = Divin8Lines[PalaceToDivin8[palace]];
        for (int c = 0; c < 6; ++c)
            lines[c] = tri[c % 3];
        auto flip = [&lines](int lineFromBottom) { lines[6 - lineFromBottom] ^= 1; };
        if (k >= 1 && k <= 5)
            for (int i = 1; i <= k; ++i)
                flip(i);
        if (k == 6)
            for (int i : {1, 2, 3, 5})
                flip(i);
        if (k == 7)
            flip(5);
        out[h].Upper = Divin8ToPalace[Divin8OfLines(lines[0], lines[1], lines[2])];
        out[h].Lower = Divin8ToPalace[Divin8OfLines(lines[3], lines[4], lines[5])];
    }
    return out;
}
inline constexpr std::array<THexagram, 64> Hexagrams = MakeHexagrams();

// Hexagram number of an upper and a lower trigram (palace order).
constexpr std::array<std::array<int, 8>, 8> MakeHexagramOf()
{
    std::array<std::array<int, 8>, 8> out{};
    for (int h = 0; h < 64; ++h)
        out[Hexagrams[h].Upper][Hexagrams[h].Lower] = h;
    return out;
}
inline constexpr std::array<std::array<int, 8>, 8> HexagramOf = MakeHexagramOf();

// Hexagrams whose six lines pair in six combinations, and those that clash.
inline constexpr std::array<int, 8> SixCombineHexagrams = {3, 9, 17, 25, 41, 49, 51, 57};
inline constexpr std::array<int, 10> SixClashHexagrams = {0, 8, 16, 24, 32, 40, 48, 56, 36, 52};

// Na jia stems ("Stem" numbers), outer (0) and inner (1) trigram, palace order.
inline constexpr std::array<std::array<int, 8>, 2> NajiaStem0 = {{
    {9, 5, 3, 7, 8, 6, 0, 4},
    {1, 5, 3, 7, 8, 6, 2, 4},
}};
inline constexpr std::array<std::array<int, 8>, 2> NajiaStem1 = {{
    {1, 5, 3, 7, 8, 6, 0, 4},
    {9, 5, 3, 7, 8, 6, 2, 4},
}};
// Stems of the by-line rule, by column.
inline constexpr std::array<std::array<int, 8>, 6> NajiaStem2 = {{
    {7, 3, 5, 2, 0, 8, 6, 4},
    {3, 5, 1, 0, 2, 0, 8, 6},
    {5, 1, 9, 8, 4, 2, 0, 8},
    {1, 9, 7, 6, 6, 4, 2, 0},
    {9, 7, 3, 4, 8, 6, 4, 2},
    {7, 3, 5, 2, 0, 8, 6, 4},
}};
// Start branch ("Bran" numbers) of each trigram, by na jia rule.
inline constexpr std::array<std::array<int, 8>, 4> NajiaStart = {{
    {11, 1, 3, 11, 4, 6, 10, 8},
    {5, 1, 3, 11, 4, 6, 10, 8},
    {1, 3, 5, 6, 4, 6, 6, 8},
    {11, 3, 1, 5, 4, 6, 10, 8},
}};

// The animal of the top line, by day stem; the others follow it in order
// (so the bottom line of a 甲 or 乙 day carries 青龍).
inline constexpr std::array<int, 10> AnimalStart = {1, 0, 0, 5, 5, 4, 3, 2, 2, 1};

// Strength of each element in each branch (rows 亥 子 ... 戌).
inline constexpr std::array<std::array<double, 5>, 12> BranchStrength = {{
    {11.67, 0, 11.67, 0, 26.57},
    {0, 0, 0, 0, 49.91},
    {0, 0, 29.95, 4.99, 14.97},
    {38.24, 11.67, 0, 0, 0},
    {49.91, 0, 0, 0, 0},
    {14.97, 0, 29.95, 0, 4.99},
    {0, 26.57, 11.67, 11.67, 0},
    {0, 34.94, 14.97, 0, 0},
    {4.99, 14.97, 29.95, 0, 0},
    {0, 0, 0, 38.24, 11.67},
    {0, 0, 0, 49.91, 0},
    {0, 4.99, 29.95, 14.97, 0},
}};

} // namespace DivinTable

#pragma once

// Compiled-in series of the astronomical engine, written by
// tools/gen_astro_series.py (VSOP87D for the planets, ELP/MPP02 for the Moon).

struct SeriesTable
{
    const double *data;
    int length; // in doubles
};

// Index 0 Earth, 1 Mercury, 2 Venus, 3 Mars, 4 Jupiter, 5 Saturn, 6 Uranus,
// 7 Neptune. [0] divisor, [1..19] start positions of L0..L5, B0..B5, R0..R5,
// then terms (A, B, C): A / divisor * cos(B + C tau), tau in millennia TT.
extern const SeriesTable PlanetTables[8];

// [coordinate: longitude, latitude, distance][power of t]: terms
// (A, C0, C1, C2, C3, C4): A cos(C0 + C1 t + C2 t^2/1e4 + C3 t^3/1e8 + C4 t^4/1e8),
// t in Julian centuries TT; A in arcseconds (longitude, latitude) or km.
extern const SeriesTable MoonTables[3][4];
extern const int MoonSeriesCount[3]; // series per coordinate: 4, 3, 3

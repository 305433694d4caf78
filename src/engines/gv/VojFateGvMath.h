#pragma once
// Palace arithmetic of the star chart.

// Any integer folded onto the twelve palaces 0..11. One division: the
// casting steps call this about a thousand times per chart.
inline int Mod12(int x)
{
    const int r = x % 12;
    return r < 0 ? r + 12 : r;
}

// Put(i, palace) for the twelve palaces from First on (i = 0 at First),
// forward or back, stepping without a division.
template <typename TPut>
inline void PalaceRun(int First, bool Forward, TPut &&Put)
{
    int palace = Mod12(First);
    for (int i = 0; i < 12; ++i) {
        Put(i, palace);
        if (Forward)
            palace = palace == 11 ? 0 : palace + 1;
        else
            palace = palace == 0 ? 11 : palace - 1;
    }
}

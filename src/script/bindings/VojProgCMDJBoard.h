#pragma once
// The Qi Men board forms "奇門<layer>.<word>": a layer's duty star and door,
// leading stem and ju, and every cell of its nine palaces (plates, star,
// palace number, door, god, hidden stems and flying branches, pattern
// counts) with the element, trigram and direction of the star, palace
// number, door and god. Reads the engine as last computed.
#include <QString>
#include <QVariant>

#include <array>

class TVojProg;

// The board palace (Lo Shu number mod 9) of each `Divin8` trigram.
inline constexpr std::array<int, 9> CMDJTrigramPalace = {2, 6, 7, 0, 3, 4, 1, 8, 5};

bool ResolveCMDJChartProp(TVojProg &Prog, const QString &Atom, QVariant &Value);

#pragma once
// The Qi Men board forms "奇門<layer>.<word>": a layer's duty star and door,
// leading stem and ju, and every cell of its nine palaces (plates, star,
// palace number, door, god, hidden stems and flying branches, pattern
// counts) with the element, trigram and direction of the star, palace
// number, door and god. Reads the engine as last computed.
#include <QString>
#include <QVariant>

class TVojProg;

bool ResolveCMDJChartProp(TVojProg &Prog, const QString &Atom, QVariant &Value);

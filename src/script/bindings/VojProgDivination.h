#pragma once
// The read-only objects over the divination casts: "卜卦" and "梅花" (the
// hexagram and plum-blossom casts with their spirits, elements and plum
// trigrams), the hexagram and line forms that begin with a hexagram word
// ("本卦.初爻的六親"), "玄卦" and "紫卦" (the Xuan Gua and card-spread
// records). Each answers true with Value filled when the atom is its own,
// and reads the engines as they were last computed.
#include <QString>
#include <QVariant>

class TVojProg;

bool ResolveDivinProp(TVojProg &Prog, const QString &Atom, QVariant &Value);
bool ResolvePlumProp(TVojProg &Prog, const QString &Atom, QVariant &Value);
bool ResolveDivinLineProp(TVojProg &Prog, const QString &Atom, QVariant &Value);
bool ResolveBgDivinProp(TVojProg &Prog, const QString &Atom, QVariant &Value);
bool ResolveGvDivinProp(TVojProg &Prog, const QString &Atom, QVariant &Value);

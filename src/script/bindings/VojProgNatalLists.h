#pragma once
// The natal chart's text lists that scripts read and replace one element at
// a time: "紫微.變局[i]", "紫微.格局[i]" (and rows 1 to 3), "紫微.六親[i]",
// "八字.神煞[i]" and "八字.太歲1[i]" / "八字.太歲2[i]". The star-palace lists
// take the index modulo 12; an index that still falls outside a list reads
// the empty text and writes nothing.
#include <QString>
#include <QVariant>

class TVojProg;

// With Write off Value receives the element; with it on the element
// receives Value as text. False when the atom is not of the resolver's form
// or its index is no whole number.
bool ResolveAliasGonStr(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write);
bool ResolveGvLayoutStr(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write);
bool ResolveKinGonStr(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write);
bool ResolveBgGodStr(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write);
bool ResolveShowTaisaDoc(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write);

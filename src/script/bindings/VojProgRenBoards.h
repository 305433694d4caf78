#pragma once
// The read-only objects over the two ren boards: "金口" (the gold formula:
// its record, month general, noble spirit and four positions) and "六壬"
// (six-ren: its record, transmissions, lessons, plates and generals). Each
// object has a resolver for its plain words and one for the forms with
// "的" and the flow-year words; they read the engines as last computed.
#include <QString>
#include <QVariant>

class TVojProg;

bool ResolveGoldProp(TVojProg &Prog, const QString &Atom, QVariant &Value);
bool ResolveGold4Prop(TVojProg &Prog, const QString &Atom, QVariant &Value);
bool ResolveSixzProp(TVojProg &Prog, const QString &Atom, QVariant &Value);
bool ResolveSixzChartProp(TVojProg &Prog, const QString &Atom, QVariant &Value);

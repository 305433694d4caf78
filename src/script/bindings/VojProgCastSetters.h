#pragma once
// Assignments to the cast records of the divination charts ("卜卦.取卦三數 =
// 123"): a setter takes a name "<object>.<word>" with a word of the object's
// list (no "$"), writes the record in memory and, for the cast words, has
// the engine compute the chart again. Words of the list that change nothing
// are still taken, so they never become script variables.
#include <QString>
#include <QVariant>

class TVojProg;

bool AssignDivinProp(TVojProg &Prog, const QString &Name, const QVariant &Value);
bool AssignPlumProp(TVojProg &Prog, const QString &Name, const QVariant &Value);
// The gold-formula and six-ren casts; every word of their lists computes
// the chart again.
bool AssignGoldProp(TVojProg &Prog, const QString &Name, const QVariant &Value);
bool AssignSixzProp(TVojProg &Prog, const QString &Name, const QVariant &Value);

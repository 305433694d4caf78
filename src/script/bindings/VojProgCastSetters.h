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
// The notes of the four-pillar and card-spread casts (no recomputation).
bool AssignBgDivinProp(TVojProg &Prog, const QString &Name, const QVariant &Value);
bool AssignGvDivinProp(TVojProg &Prog, const QString &Name, const QVariant &Value);
// The Qi Men cast: its variables and the chart scope; the chart is always
// computed again.
bool AssignCMDJProp(TVojProg &Prog, const QString &Name, const QVariant &Value);
// The house record, and its eight-mansion and flying-star parts, each of
// which computes only its own part again.
bool AssignHouseDataProp(TVojProg &Prog, const QString &Name, const QVariant &Value);
bool AssignHouseBJProp(TVojProg &Prog, const QString &Name, const QVariant &Value);
bool AssignHouseSKProp(TVojProg &Prog, const QString &Name, const QVariant &Value);
// The gold-formula and six-ren casts; every word of their lists computes
// the chart again.
bool AssignGoldProp(TVojProg &Prog, const QString &Name, const QVariant &Value);
bool AssignSixzProp(TVojProg &Prog, const QString &Name, const QVariant &Value);

#pragma once
// The settings object "參數": scripts read and change the program settings
// and every chart kind's options ("八字參數.年齡排法", "八字參數.神煞$[12]",
// "曆法參數.奇門.子時排法"). A write changes the option in memory; only the
// group word "存檔" writes a file. The object keeps no state: it works on
// the settings and options objects of the program's core object.
#include <QString>
#include <QVariant>

class TVojDate;
class TVojProg;

// Reads the option of Ref into Value (Write off) or writes Value into it
// (Write on). True when Ref belongs to the settings object, also when it
// names no option or its indices are refused (then nothing happens). A
// value that does not convert to a numeric option throws EProgEvalError and
// leaves the option as it was.
bool ResolveOption(TVojProg &Prog, const QString &Ref, QVariant &Value, bool Write);

// The date whose calendar options the kind word at position Kind of
// `DateOp` reaches; null outside 0..9 or without a core object.
TVojDate *GetKindDate(TVojProg &Prog, int Kind);

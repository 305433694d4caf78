#pragma once
// The script object "系統": read-only facts about the program and its
// surroundings (version, current module, folders, print mode, report
// header texts, scales, platform, window size, a time-stamp name).
#include <QString>
#include <QVariant>

class TVojProg;

// 系統.<word>, the word compared exactly (a "$" makes it unknown).
bool ResolveSystemProp(TVojProg &Prog, const QString &Token, QVariant &Value);
QVariant GetSystemProp(TVojProg &Prog, int Code);

// The code of 線上, which asks the program's web hosts.
inline constexpr int SystemPropOnline = 78;

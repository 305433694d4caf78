#pragma once
// The script object "生日": the current person's birth record. Scripts read
// its names, sex, birth moment, ages, place, contact data, notes and the
// person's own chart choices, and change some of them in memory (the name,
// company, age and house-system words recompute their analyses).
#include <QString>
#include <QVariant>

class TVojProg;

// 生日.<word>, with "$" for the text form. With Write the value is stored
// where the word allows it; the atom is answered either way.
bool ResolveMyDataProp(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write);

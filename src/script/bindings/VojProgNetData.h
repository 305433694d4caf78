#pragma once
// The object "網路": the data record that travels with the program object
// (an identifier, explanation items, two persons, flow dates, a company
// name, a divination moment and a word). Read only; no text form.
#include <QString>
#include <QVariant>

class TVojProg;

bool ResolveNetDataProp(TVojProg &Prog, const QString &Atom, QVariant &Value);

#pragma once
// The help text of each spread: an HTML fragment shown when the user asks
// what the positions of a spread mean.
#include "engines/card/VojGvDivinTypes.h"

#include <QString>

// Empty for a value outside the enumeration.
QString GvDivinTypeHelp(TVojMpGvDivinType Type);

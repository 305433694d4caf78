#include "calendar/date/VojDateGlobals.h"

TVojEra *GlobalEra = nullptr;
TVojFete *GlobalFete = nullptr;

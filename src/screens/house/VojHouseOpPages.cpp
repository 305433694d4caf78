/*
 * Picks an option page by module number; each house module has its own text function, and other
 * numbers give an empty string.
 */
#include "screens/house/VojHouseOpPages.h"

#include "screens/house/VojHouseViews.h"
#include "shell/settings/VojOpPages.h"

QString HouseOpPage(int Module)
{
    switch (Module) {
    case ModHouseBJ: return HouseOp21Str();
    case ModHouseSK: return HouseOp22Str();
    case ModHouseCK: return HouseOp23Str();
    case ModHouseInter60: return HouseOp60Str();
    case ModHouseGB: return HouseOp61Str();
    default: return QString();
    }
}

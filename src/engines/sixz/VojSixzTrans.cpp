#include "engines/sixz/VojSixzTrans.h"

#include "engines/base/VojRenBase.h"

namespace {
#include "engines/sixz/SixzTransTable.inc"
} // namespace

TSixzTrans GetSixzTrans(int DayPillar, int HeavenOverDay, bool BySeat)
{
    const auto &table = BySeat ? SixzTransBySeat : SixzTransByDepth;
    const int at = (RenMod(DayPillar, 60) * 12 + RenMod(HeavenOverDay, 12)) * 4;
    return {{table[at], table[at + 1], table[at + 2]}, table[at + 3]};
}

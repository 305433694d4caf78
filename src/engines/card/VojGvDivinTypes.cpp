#include "engines/card/VojGvDivinTypes.h"

#include <array>

int GvDivinPositionCount(TVojMpGvDivinType Type)
{
    static constexpr std::array<int, GvDivinTypeCount> Positions = {1, 4, 3, 6, 9, 4, 6, 7, 9, 15, 12};
    const int index = static_cast<int>(Type);
    return index >= 0 && index < GvDivinTypeCount ? Positions[index] : 0;
}

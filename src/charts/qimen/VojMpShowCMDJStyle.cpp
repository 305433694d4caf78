/*
 * Holds the fixed positions and size factors of the board's layout styles in two tables, one for
 * the palace cell and one for the outer palace. Both lookups turn the style number into an index
 * through StyleIndex and return a reference into constant data, so callers copy and free nothing.
 */
#include "charts/qimen/VojMpShowCMDJStyle.h"

#include <array>

namespace {

// Values are matched to the members of TCMDJStyle by order alone, so a member added or moved there
// shifts them.
const std::array<TCMDJStyle, 4> Styles = {{
    {false,
     0,
     0,
     {2, 0},
     {2, 4},
     {2, 0},
     {2, 4},
     {0, 2},
     {0, 0},
     {4, 4},
     {4, 2},
     {2, 2},
     {4, 0},
     2,
     1.0,
     0.9,
     1.0,
     1.0,
     1},
    {true,
     1.36,
     2.64,
     {4, 1.36},
     {4, 2.64},
     {4, 1.36},
     {4, 2.64},
     {2, 0},
     {2, 0},
     {2, 4},
     {4, 0},
     {2, 2},
     {2.3, 4},
     1.4,
     0.8,
     1.0,
     0.9,
     1.0,
     0.6},
    {true,
     1.36,
     2.64,
     {4, 1.36},
     {4, 2.64},
     {4, 1.36},
     {4, 2.64},
     {2, 0},
     {2, 0},
     {4, 4},
     {2, 4},
     {2, 2},
     {4, 0},
     2,
     0.8,
     0.9,
     1.0,
     1.0,
     0.6},
    {false,
     2,
     2,
     {4, 2},
     {4, 4},
     {2, 0},
     {2, 4},
     {2, 2},
     {0, 0},
     {4, 0},
     {2, 0},
     {2, 4},
     {0, 0},
     2,
     1.0,
     0.9,
     1.0,
     0.7,
     1},
}};

// Each row repeats God, Door, DoorRatio and FuLabelHeight of the same row in Styles, so change
// both together.
const std::array<TCMDJOuterStyle, 4> OuterStyles = {{
    {{4, 2}, {2, 2}, 1, 1},
    {{4, 0}, {2, 2}, 1, 0.6},
    {{2, 4}, {2, 2}, 1, 0.6},
    {{2, 0}, {2, 4}, 0.7, 1},
}};

size_t StyleIndex(int StyleMode)
{
    // The range is tested before the cast, as -1 would become a huge size_t. The 4 must match the
    // length of both tables.
    return StyleMode >= 0 && StyleMode < 4 ? size_t(StyleMode) : 0;
}

} // namespace

const TCMDJStyle &CMDJStyle(int StyleMode)
{
    return Styles[StyleIndex(StyleMode)];
}

const TCMDJOuterStyle &CMDJOuterStyle(int StyleMode)
{
    return OuterStyles[StyleIndex(StyleMode)];
}

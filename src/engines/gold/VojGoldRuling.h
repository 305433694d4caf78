#pragma once
// The ruling element (旺) of a gold-formula board chosen from the elements
// of its four positions: the element that stands unharmed, that overcomes
// the others, or that occurs most. Season is the element of the season,
// kept when the four positions decide nothing.
#include <array>

int GoldRulingFive(const std::array<int, 4> &Five, int Season);

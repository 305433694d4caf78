#include "engines/gold/VojGoldRuling.h"

#include "calendar/stems/VojFateFunc.h"

namespace {

using TFour = std::array<int, 4>;

// Two elements, twice each: the one that overcomes the other, else the
// one produced by the other.
int PairFive(int e1, int e2)
{
    if (GetOvercomeFive(e1) == e2)
        return e1;
    if (GetOvercomeFive(e2) == e1)
        return e2;
    if (GetProducedFive(e1) == e2)
        return e2;
    return e1;
}

bool IsOvercomeByAnother(const TFour &Five, int i)
{
    for (int j = 0; j < 4; ++j)
        if (j != i && GetOvercomingFive(Five[i]) == Five[j])
            return true;
    return false;
}

// Three or four elements: among the positions no other position overcomes,
// up to three candidates of different elements; a single candidate rules,
// else the first other position that a candidate overcomes names it.
int SpreadFive(const TFour &Five, int Season)
{
    int cand[3] = {-1, -1, -1};
    int count = 0;
    for (int i = 0; i < 4 && count < 3; ++i) {
        if (IsOvercomeByAnother(Five, i))
            continue;
        bool newElement = true;
        for (int c = 0; c < count; ++c)
            newElement = newElement && Five[cand[c]] != Five[i];
        if (newElement)
            cand[count++] = i;
    }
    if (count == 0)
        return Season;
    if (count == 1)
        return Five[cand[0]];
    for (int i = 0; i < 4; ++i) {
        if (i == cand[0] || i == cand[1] || i == cand[2])
            continue;
        for (int c = 0; c < count; ++c)
            if (GetOvercomeFive(Five[cand[c]]) == Five[i])
                return Five[cand[c]];
    }
    return Season;
}

} // namespace

int GoldRulingFive(const TFour &Five, int Season)
{
    std::array<int, 5> counts{};
    for (int e : Five)
        ++counts[e];
    int kinds = 0, most = -1, first = -1, second = -1;
    for (int e = 0; e < 5; ++e) {
        if (counts[e] == 0)
            continue;
        ++kinds;
        (first < 0 ? first : second) = e;
        if (most < 0 || counts[e] > counts[most])
            most = e;
    }
    if (kinds == 1)
        return first;
    if (kinds == 2)
        return counts[first] == 2 ? PairFive(first, second) : most;
    return SpreadFive(Five, Season);
}

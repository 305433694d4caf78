// The day's suitable and unsuitable activities: the almanac tables, the
// corrections both almanacs share and the list operations.
#include "engines/selday/VojSelday.h"
#include "engines/selday/VojSeldayBook.h"
#include "engines/selday/VojSeldayKeys.h"

#include "calendar/date/VojDate.h"

#include <algorithm>

using namespace SeldayRules;

namespace {

// The flag arrays are indexed without a check of their own, so codes from callers pass through
// here first.
bool ValidCode(int No, int Count)
{
    return No >= 0 && No < Count;
}

// An empty list gives false, and a code out of range is passed over as if its flag were not set.
template <std::size_t N>
bool AnyOf(const std::array<bool, N> &Flags, std::span<const int> No)
{
    return std::any_of(No.begin(), No.end(), [&](int n) { return ValidCode(n, int(N)) && Flags[n]; });
}

// The test for an empty list is needed because all_of is true on one. A single code out of range
// makes the whole answer false.
template <std::size_t N>
bool AllOf(const std::array<bool, N> &Flags, std::span<const int> No)
{
    return !No.empty() && std::all_of(No.begin(), No.end(), [&](int n) { return ValidCode(n, int(N)) && Flags[n]; });
}

// The lists a selector names: one list, or all three when negative.
template <class F>
void ForLists(int t, F &&Each)
{
    // There are three lists, 0 to 2, so a larger selector does nothing instead of reaching past
    // them.
    if (t > 2)
        return;
    for (int l = t < 0 ? 0 : t; l <= (t < 0 ? 2 : t); ++l)
        Each(l);
}

} // namespace

bool TVojSelday::HaveUseOr(TCodes No, int t) const
{
    bool found = false;
    ForLists(t, [&](int l) { found = found || AnyOf(SelUse[l], No); });
    return found;
}

// The codes need not share a list: one may be in list 0 and another in list 2. HaveUseOr, by
// contrast, can be limited to one list.
bool TVojSelday::HaveUseAnd(TCodes No) const
{
    return !No.empty() && std::all_of(No.begin(), No.end(), [&](int n) {
        return ValidCode(n, SelUseCount) && (SelUse[0][n] || SelUse[1][n] || SelUse[2][n]);
    });
}

bool TVojSelday::HaveSelGodGoodOr(TCodes No) const
{
    return AnyOf(SelGodGood, No);
}
bool TVojSelday::HaveSelGodGoodAnd(TCodes No) const
{
    return AllOf(SelGodGood, No);
}
bool TVojSelday::HaveSelGodBadOr(TCodes No) const
{
    return AnyOf(SelGodBad, No);
}
bool TVojSelday::HaveSelGodBadAnd(TCodes No) const
{
    return AllOf(SelGodBad, No);
}

// The unsuitable marks go only with a negative selector; clearing one list by number leaves them
// alone.
void TVojSelday::DelAllUse(int t)
{
    ForLists(t, [&](int l) { SelUse[l].fill(false); });
    if (t < 0)
        BadSelUse.fill(false);
}

void TVojSelday::AddUse(int t, TCodes No)
{
    ForLists(t, [&](int l) {
        for (int n : No)
            if (ValidCode(n, SelUseCount))
                SelUse[l][n] = true;
    });
}

void TVojSelday::DelUse(int t, TCodes No)
{
    ForLists(t, [&](int l) {
        for (int n : No)
            if (ValidCode(n, SelUseCount))
                SelUse[l][n] = false;
    });
}

// Keeps only what is both set and named, and never adds anything. An empty No therefore clears the
// chosen lists.
void TVojSelday::SetSaveUse(int UseType1, TCodes No)
{
    ForLists(UseType1, [&](int l) {
        for (int n = 0; n < SelUseCount; ++n)
            if (SelUse[l][n] && std::find(No.begin(), No.end(), n) == No.end())
                SelUse[l][n] = false;
    });
}

// Works inside each list: a code set in list 1 is copied in list 1 only. Where the source is not
// set, the target keeps its value.
void TVojSelday::CopyUse(int UseType1, int SrcNo, int DesNo)
{
    if (!ValidCode(SrcNo, SelUseCount) || !ValidCode(DesNo, SelUseCount))
        return;
    ForLists(UseType1, [&](int l) {
        if (SelUse[l][SrcNo])
            SelUse[l][DesNo] = true;
    });
}

bool TVojSelday::SetMonthGod(TCodes M) const
{
    const int ld = SeldayDate->Day_();
    return std::find(M.begin(), M.end(), ld) != M.end();
}

// Only sets flags from the book and does not clear them first, so the lists must be empty on
// entry. The spirit marks must be ready too, because the corrections test them.
void TVojSelday::AccSelUse(const TSeldayKeys &K)
{
    for (int l = 0; l < 3; ++l)
        for (std::uint8_t code : FBook->UseList(K.MJ, K.Dp, l))
            if (code < SelUseCount)
                SelUse[l][code] = true;
    // Clearing with -1 also empties the unsuitable marks, but the loop at the end still runs. With
    // all lists empty, it then marks every valid code of the unsuitable row.
    if (SeldayDate->SolarEclipse.See || SeldayDate->MoonEclipse.See) {
        // No activity is chosen on a day an eclipse is seen.
        DelAllUse(-1);
    } else if (VojSeldayOp->SeldayBookMode == 1) {
        // The order differs by almanac: here the book's own correction comes before the shared
        // ones, while the built-in almanac applies its own to lists the shared ones have already
        // changed.
        AccSelUseData_Book1(K);
        AccSelUseData_Both(K);
    } else {
        AccSelUseData_Both(K);
        AccSelUseData_Book0(K);
    }
    // The unsuitable row counts only where no list (after the corrections)
    // holds the activity.
    for (std::uint8_t code : FBook->BadRow(K.MJ, K.Dp))
        if (code < SelUseCount && !SelUse[0][code] && !SelUse[1][code] && !SelUse[2][code])
            BadSelUse[code] = true;
}

void TVojSelday::AccSelUseData_Book1(const TSeldayKeys &K)
{
    if (In({0, 2, 5, 10, 11, 12, 15, 17, 19, 22, 24, 25, 26}, K.S28))
        Del({50});
}

// Burial days are added first so that the removals can still take them out. On the first day of
// the first lunar month, for example, codes 140 to 142 are dropped even if they were just added.
void TVojSelday::AccSelUseData_Both(const TSeldayKeys &K)
{
    AccBurialByMonth(K);
    AccBothRemovals(K);
}

// Decides from the solar month, the day pillar and either the year stem or the two spirits in de.
// Month 9 has no case and so adds nothing.
void TVojSelday::AccBurialByMonth(const TSeldayKeys &K)
{
    const bool de = Good(0) || Good(1); // 歲德 or 歲德合
    // The two stems passed are always five apart, so a pillar tied to them qualifies in two years
    // out of ten.
    const auto year = [&](int a, int b) { return K.Ys == a || K.Ys == b; };
    const int p = K.Dp;
    bool burial = false, exhume = false;
    switch (K.MJ) {
    // In month 1, pillar 26 counts in years of stem 1 or 6 and pillar 50 in years of stem 0 or 5,
    // but pillar 2 only when de holds.
    case 1: burial = (p == 2 && de) || (p == 26 && year(1, 6)) || (p == 50 && year(0, 5)); break;
    case 2: burial = (Bad(18) && de) || (p == 59 && year(4, 9)); break;
    case 3: burial = ((p == 8 || p == 56) && de) || (p == 32 && year(2, 7)); break;
    case 4: burial = (p == 5 && de) || (p == 29 && year(4, 9)) || (p == 41 && year(1, 6)); break;
    case 5:
        burial = (p == 2 && year(2, 7)) || ((p == 7 || p == 19) && de) || (p == 26 && year(1, 6)) ||
                 ((p == 50 || p == 55) && year(0, 5));
        break;
    case 6: burial = p == 59 && de; break;
    case 7:
        // Set before burial because burial includes it: a day that gets code 143 also gets 140 to
        // 142.
        exhume = p == 8 && de;
        burial = exhume || ((p == 21 || p == 32) && de) || (p == 56 && year(1, 6));
        break;
    case 8:
        exhume = p == 1 && de;
        burial = exhume || (p == 5 && year(0, 5)) || (Bad(18) && de) || (p == 34 && year(4, 9)) ||
                 ((p == 41 || p == 53) && de);
        break;
    case 10: burial = (p == 23 && year(3, 8)) || (p == 35 && year(0, 5)); break;
    case 11: burial = ((p == 8 || p == 32) && de) || (p == 56 && year(1, 6)); break;
    case 12: burial = p == 5 && year(0, 5); break;
    default: break;
    }
    // Only list 2 receives these codes; the other two lists are not touched.
    if (burial)
        AddUse(2, {140, 141, 142});
    if (exhume)
        AddUse(2, {143});
}

// The tests are independent and several can apply on one day, their effects adding up. The bad
// spirits, SelGodMisc and FU3 must hold this day's values beforehand.
void TVojSelday::AccBothRemovals(const TSeldayKeys &K)
{
    const int jt = K.JToday;
    if (K.LM == 1 && K.LD == 1)
        Del({146, 151, 152, 153, 139, 143, 140, 141, 142, 144, 147, 145, 148});
    if (Bad(162))
        Del({25, 26, 92, 3, 8});
    if (Bad(127))
        Del({3, 8, 7, 6, 5});
    if (Bad(71))
        Del({117, 118, 119, 88, 91, 89});
    if (Bad(140))
        Del({25, 14, 24, 92});
    if (Bad(122))
        Del({25, 27, 34, 33, 120, 10, 101});
    if (Bad(119))
        Del({82, 80, 81, 13, 22, 17, 84});
    if (Bad(115) || Bad(116))
        Del({48, 49, 56, 117, 118, 108, 109, 110, 112, 111, 113, 114, 132, 131});
    if (Bad(108))
        Del({6, 7, 5});
    if (Bad(161))
        Del({0, 14, 25, 1, 24, 80, 81, 13, 22, 17, 52, 55, 56, 40, 126, 127, 28, 128, 29});
    if (Bad(91))
        Del({63, 64});
    if (Bad(117))
        Del({25, 4, 56, 125});
    if (Bad(123))
        Del({34, 33, 63, 64, 10, 116});
    if (Bad(141))
        Del({25, 34, 33});
    if (Bad(118))
        Del({24, 108, 109, 110, 112, 111, 94});
    if (Bad(125) || Bad(126))
        Del({82, 80, 81, 13, 22, 17, 132, 131, 134});
    if (Bad(153))
        Del({76, 80, 81, 13, 22, 17, 63, 64, 65, 105, 123});
    if (Bad(138) || Bad(139))
        Del({70, 84, 108, 112, 111});
    if (Bad(137))
        Del({70});
    if (Bad(145) || Bad(146))
        Del({124, 105, 123});
    if (Bad(142))
        Del({123, 124});
    if (Bad(149))
        Del({25, 33, 27});
    if (Bad(136))
        Del({131, 132, 134, 130});
    // Both marks of a pair are needed; one alone removes nothing here.
    if ((Bad(112) && Bad(113)) || (Bad(36) && Bad(144)))
        Del({52, 55});
    if (Bad(124))
        Del({59, 60, 61, 62, 63, 64, 69, 65, 66, 70, 75, 80, 81, 13, 22, 17, 84, 94, 72, 74, 97, 101, 102, 105, 123});
    if (K.IsTW)
        Del({59, 60, 97, 99, 92, 93, 100, 67, 86, 107, 87, 72, 73, 74, 101, 102, 103, 98, 104, 139, 145, 144, 125});
    // These are lists of what to keep, not of what to drop. Lists 0 and 1 keep the same nine
    // codes, while list 2 has its own set.
    if (Bad(159) || Bad(160)) {
        SetSaveUse(0, {2, 35, 15, 67, 87, 106, 107, 88, 86});
        SetSaveUse(1, {2, 35, 15, 67, 87, 106, 107, 88, 86});
        SetSaveUse(2, {36, 40, 85, 145, 147, 146, 152, 151, 153, 139, 143, 140, 141, 142});
    }
    // JToday is -1 when no term falls on the day, so jt is tested first. The terms that match are
    // 5, 11, 17 and 23.
    if (jt >= 0 && jt % 6 == 5)
        Del({0, 14, 25, 1, 46, 58, 43, 47, 52, 55, 56, 24, 80, 81, 13, 22, 17, 108, 109, 110, 112, 111, 126, 127, 128});
    if (jt >= 0 && jt % 6 == 2)
        Del({52, 55});
    // Together with the keep lists above, only codes in both survive: 2, 35 and 15 in lists 0 and
    // 1, and 152 in list 2.
    if (Bad(72))
        SetSaveUse(-1, {2, 35, 15, 135, 152});
    // Term 23 also meets the earlier test for remainder 5, so both removals apply on that day.
    if (jt >= 0 && jt % 24 == 23)
        Del({88});
    if (SelGodMisc[4] || SelGodMisc[5] || FU3[0] == 0 || FU3[1] == 0 || FU3[2] == 0)
        Del({35, 36, 51});
    // The second half catches the last day of the lunar month, 29 or 30 according to its length.
    if (K.Phase != TMoonPhaseType::None || K.LD == K.MD)
        Del({40});
    if (K.LD == 12 || K.LD == 15)
        Del({36, 51});
    if (In({1, 6, 15, 19, 21, 23}, K.LD))
        Del({39});
    if (K.LD == 1)
        Del({52, 55});
    if (K.LD == 9)
        Del({64});
    // Takes out the burial codes even when AccBurialByMonth has just added them.
    if (K.LD == 17)
        Del({140, 141, 142});
    if (K.LD == 25)
        Del({80, 81, 13, 22, 17, 84});
    if (Bad(68))
        Del({145, 139, 140, 141, 142, 144});
    if (Bad(128))
        Del({12});
    // AccMiscGods sets this mark on lunar days 1, 7, 9, 15, 17, 23 and 25, so day 1 meets both
    // this test and the one for K.LD == 1, with the same result.
    if (SelGodMisc[6])
        Del({52, 55});
    // The longer list for spirit 161 above does not contain 111, so this line is what removes it
    // on such days.
    if (Bad(34) || Bad(161))
        Del({111});
}

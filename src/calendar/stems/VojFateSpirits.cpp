/*
 * Places every spirit of two boards by reading one digit from a constant row. TSpiritIndexValues
 * first gathers the quantities a row can ask for, deriving the month number, season and month pair
 * from the month branch. FillRows then lets each row pick its quantity and writes the positions in
 * row order.
 */
#include "calendar/stems/VojFateSpirits.h"

#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateTables.h"

using VojFateTables::TSpiritIndex;

namespace {

// The index quantities of one moment, by TSpiritIndex.
struct TSpiritIndexValues
{
    int Values[8] = {};

    TSpiritIndexValues(int birthYearStem, int yearBranch, int monthBranch, int dayStem, int dayBranch)
    {
        Set(TSpiritIndex::BirthYearStem, birthYearStem);
        Set(TSpiritIndex::YearBranch, yearBranch);
        Set(TSpiritIndex::MonthBranch, monthBranch);
        Set(TSpiritIndex::DayStem, dayStem);
        Set(TSpiritIndex::DayBranch, dayBranch);
        // A negative month branch gives negative positions, which read as absent.
        const int fromTiger = monthBranch < 0 ? -1 : (monthBranch + 9) % 12;
        // Months count from 寅: branch 3 gives 13 % 12 = 1, and the twelfth month, branch 2, gives
        // 0.
        Set(TSpiritIndex::MonthNumber, monthBranch < 0 ? -1 : (monthBranch + 10) % 12);
        // Branches 3, 4 and 5 are season 0, and 0, 1 and 2 are season 3.
        Set(TSpiritIndex::Season, fromTiger < 0 ? -1 : fromTiger / 3);
        Set(TSpiritIndex::MonthPair, fromTiger < 0 ? -1 : fromTiger / 2);
    }

    void Set(TSpiritIndex index, int value) { Values[static_cast<int>(index)] = value; }
    int Get(TSpiritIndex index) const { return Values[static_cast<int>(index)]; }
};

template <typename Rows>
void FillRows(const Rows &rows, const TSpiritIndexValues &values, int *out)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        out[i] = VojFateConsts::DigitAt(rows[i].Digits, values.Get(rows[i].Index));
}

} // namespace

// FillRows writes one value per row without knowing the size of out, so row count and array size
// must agree.
static_assert(VojFateTables::GoldRows.size() == GoldGodCount);
static_assert(VojFateTables::SixzRows.size() == SixzGodCount);

void AccGoldGodPos(int birthYearPillar, int yearPillar, int monthPillar, int dayPillar, int /*hourPillar*/,
                   int out[GoldGodCount])
{
    // A pillar gives its stem modulo 10 and its branch modulo 12: 13 is stem 3 and branch 1.
    const TSpiritIndexValues values(birthYearPillar % 10, yearPillar % 12, monthPillar % 12, dayPillar % 10,
                                    dayPillar % 12);
    FillRows(VojFateTables::GoldRows, values, out);
}

void AccSixzGodPos(int yearBranch, int monthBranch, int dayStem, int dayBranch, int out[SixzGodCount])
{
    // This board has no birth year, so that stem is passed as -1.
    const TSpiritIndexValues values(-1, yearBranch, monthBranch, dayStem, dayBranch);
    FillRows(VojFateTables::SixzRows, values, out);
}

#pragma once
// What the gold-formula and the six-ren casts share: the day or night noble,
// and the moment given either by the cast date or by values entered by hand
// (the monthly general, the year and day pillars, the month and hour
// branches). Neither record has extra data in the row's data column.
#include "engines/base/VojCastRecord.h"

class TMyRenCast : public TMyCastRecord
{
public:
    // Whether the cast is given by the entered values instead of its date.
    virtual bool UserValues() const = 0;

    // The common fields to their defaults (DataList keeps its content).
    virtual void Init();
    // A random cast for trying the charts out: random entered values when
    // the cast uses them, else the date moved by -500..499 whole days.
    virtual void Rand();

    int HourType = 0;        // 0 day noble, 1 night noble
    int UserMonthGen = 0;    // monthly general, a branch
    int UserYearFG = 0;      // year pillar, sixty-cycle number
    int UserMonthDG = 0;     // month branch
    int UserDayFG = 0;       // day pillar
    int UserHourDG = 0;      // hour branch
    int UserFlowYearDG = -1; // -1 when not set
    QStringList DataList;

protected:
    void AssignRen(const TMyRenCast &Source);
    // The entered values a random cast draws.
    virtual void RandUserValues();
};

// A random number 0..n-1 for the random casts.
int RenRandomBelow(int n);

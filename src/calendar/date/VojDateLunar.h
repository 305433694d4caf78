#pragma once
// Month lengths of both calendars and the conversion between whole day
// numbers and lunar dates through the lunar-year tables (VojDateData.h).
// Class operations of the date object: they read only their arguments and
// the constant tables. A lunar date is (year, month 1..12, day 1..30, leap
// flag EM 0/1). Years outside 1..3000 are clamped by the callers.

// Days of civil month Month1 (taken mod 12, 0 being December) of Year1; the
// October of 1582 has 21 days.
int DaysPerMonth(int Year1, int Month1);
// Days of lunar month Month1 of Year1; its leap month when EM1 = 1 and
// Month1 is that year's leap month.
int DaysPerMonth_(int Year1, int Month1, int EM1);
// True when Month1 is the leap month of lunar year Year1.
bool IsEMonth(int Year1, int Month1);
// Whole day number of a lunar date; EM1 is cleared when Month1 is not the
// year's leap month.
int DaysPerLunar(int Year1, int Month1, int Day1, int &EM1);
// Lunar date of a whole day number. Day numbers below 42 (before the new
// year of lunar year 1) give dates of months 11 and 12 of year 0.
void LunarPerDays(int Date1, int &Year1, int &Month1, int &Day1, int &EM1);

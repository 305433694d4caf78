#pragma once
// The months of the calendars in use in China before the reform of 1645,
// read from the table that tools/historical_lunar/gen_historical_days.js
// writes (one lunar year a line: first day, leap month, month lengths).
#include "LunarMonth.h"

#include <string>
#include <vector>

// Months of the lunar years listed, in order, numbered from the 寅 month.
// Any line that does not fit the form, or years that do not follow one
// another day by day, stop the generator with a message: a damaged table
// must not turn into a calendar.
std::vector<LunarMonth> ReadHistoricalMonths(const std::string &path);

// The tables hold months of 29 or 30 days. At the junction of two
// mean-conjunction series a historical month can come out shorter; it takes
// the missing days from the month before it, so every lunar new year stays
// on its historical day.
void LengthenShortMonths(std::vector<LunarMonth> &months);

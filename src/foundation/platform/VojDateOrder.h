#pragma once
// Order of day, month and year in the system's short date format, taken from
// the system locale at start-up (`InitConsts`).
#include <QString>

// Reads the order from the system locale.
void InitDateOrder();

// 0 year-month-day, 1 month-day-year, 2 day-month-year.
int DateOrder();
// The rule behind DateOrder, for any date pattern (such as "yyyy/MM/dd").
int DateOrderOf(const QString &Pattern);

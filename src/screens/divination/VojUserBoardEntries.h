#pragma once
// The list entries and pillar steps of the user-set board pages (Qi Men,
// gold formula, six-ren), without widgets.
#include "calendar/date/VojDateTypes.h"

#include <QStringList>

// "自動定局", then 陽一局 .. 陽九局, then 陰一局 .. 陰九局: position p stores
// the ju p - 1 (-1 computed, 0..8 yang, 9..17 yin).
QStringList UserInningEntries();
// The eight lodging palaces: trigram with its star, 坤 (二黑) first.
QStringList UserGon5Entries();
// "無", then 第一局 .. 第十二局.
QStringList UserLayoutNumEntries();
// The month pillar of a year pillar's stem and a month branch (five
// tigers), and the hour pillar of a day pillar's stem and an hour branch
// (five rats).
TPillar RenMonthPillar(int YearFG, int MonthDG);
TPillar RenHourPillar(int DayFG, int HourDG);

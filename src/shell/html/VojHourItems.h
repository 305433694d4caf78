#pragma once
// The hour lists of the date entries and the chart bars, in the interface's
// language.
#include <QStringList>

// The hours of Mode (0 with the early and late Zi hours, 1 the twelve
// branches) as FillHourItems writes them with the hour word ("辰時", "丑時
// (01~03)"); in English by their names in pinyin ("Chen", "Chou (01~03)",
// "Early Zi (00~01)").
QStringList HourItemsInLanguage(int Mode, bool AddTimeRange);

#pragma once
// A result row's lunar date in the interface's language.
#include <QString>

class TVojDate;

// The pattern of the date, its marks filled by the lunar year, the leap
// mark (LunarLeapMark or nothing), the month, the day and the hour:
// "農%s/%s%s/%s(%s)" as the domain writes it, in English
// "Lunar %s/%s%s/%s (%s)" (the hour in pinyin, LunarHourName).
QString LunarDatePattern();
QString LunarLeapMark();
QString LunarHourName(const QString &Hour);
// Date's lunar date and hour by that pattern, Separator between its numbers.
QString LunarDateRowText(const TVojDate &Date, const QString &Separator = QStringLiteral("/"));

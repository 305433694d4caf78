#pragma once
// The English a reader of the domain writes for the terms that captions put
// together from parts, so that an English caption reads in one language:
// the five phases by their English words (Wood, Fire, Earth, Metal,
// Water), the stems, branches and trigrams, and the mountains and pillars
// made of them, in pinyin, a pair joined by a hyphen ("Bing-Wu"), the two
// house groups (東四 or 東 alone, 西四, 西) as "East group" and "West group",
// the sexes as "Male" and "Female", the early and late Zi hours (早子, 夜子)
// as "Early Zi" and "Late Zi", an hour (丑時) as "Chou hour", the numerals
// 一 .. 九 as digits.
#include <QString>

// Chinese in English; a text with any other character comes back as it is.
QString EnglishTerm(const QString &Chinese);
// Chinese in the interface's language: EnglishTerm in English, else itself.
QString TermInLanguage(const QString &Chinese);
// Two words of a caption side by side: apart in English ("Period 9" and
// "City gate"), run together in Chinese and Japanese ("九運城門").
QString JoinWords(const QString &First, const QString &Second);
// The weekday Week (1 Sunday .. 7 Saturday, as the term table counts) in
// the interface's language: "日" in Chinese, "Sun" in English.
QString WeekdayName(int Week);
// The date unit Unit (0 year, 1 month, 2 day, 3 hour, 4 minute, 5 second,
// as the term table's date labels count) in the interface's language: "時"
// in Chinese, "Hour" in English.
QString DateUnitName(int Unit);

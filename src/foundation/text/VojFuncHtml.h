#pragma once
// HTML builders for vertical Chinese text and character tables, the plain
// text of an HTML fragment, Chinese and full-width numerals and the phonetic keyboard mapping. Free functions without state; some read the term lists
// `Space`, `IncludeH`, `IncludeV`, `BigNumC`, `BigNumC1`, `Num0` and
// `Phonetic`, and see whatever the last term-table load put there. Positions
// are counted in character codes (a surrogate pair is one character).
#include <QString>

// The text runs of Html, each followed by a line feed (Mode 1), by the two
// characters "\n" (Mode 2) or by nothing (other modes). Runs right after a
// "style" tag are skipped; "&nbsp;" and "&#160;" become spaces, no other
// entity is decoded. A text without "<" is returned unchanged.
QString HtmlToText(const QString &Html, int Mode);

// A font family name as it may stand inside a quoted string of a page's
// style element: the quotes, backslashes, brackets, braces, semicolons and
// line breaks that would end the string, the rule or the element are
// dropped (no font's name holds them).
QString CssFontFamily(const QString &Name);

// Vertical form of one character through the bracket pairs `IncludeH` to
// `IncludeV`, and back; a character without one is returned unchanged.
QString ToVerticalChar(const QString &S);
QString ToHorizontalChar(const QString &S);
QString ToVerticalForms(const QString &Text);
QString ToHorizontalForms(const QString &Text);

// Text in vertical forms with "<br>" around every wide character, so that
// runs of narrow characters stay on one line.
QString ToVerticalHtml(const QString &Text);

// Text laid out as table cells of at most PerCell lines each (0 or less: no
// limit), the first cell rightmost; with a positive Columns at most Columns
// cells, right-aligned with `Space` fillers. CellStyle is empty, an opening
// font tag or a class name. With AsTable the cells are wrapped in one table
// row whose cell padding is Padding.
QString TextToHtmlTable(const QString &Text, int PerCell, int Columns, const QString &CellStyle, bool AsTable,
                        int Padding);

// Chinese numerals from `BigNumC` (or `BigNumC1` with Alt): counting manner
// below 100 (十五, 二十五), digit by digit from 100 (一○五); negative
// numbers as plain decimals.
QString IntToChineseNum(int N, bool Alt);
// Chinese numerals digit by digit (10..19 as 十, 十三); the minus sign is
// dropped.
QString IntToChineseDigits(int N, bool Alt);
// Full-width digits from `Num0`; the minus sign is dropped.
QString IntToFullWidthDigits(int N);
// Digits and Latin letters as full-width characters; every other character
// is dropped.
QString ToFullWidth(const QString &Text);

// Phonetic (zhuyin) symbols as the keys of the standard phonetic keyboard;
// other characters pass unchanged.
QString PhoneticToKeys(const QString &Text);

#pragma once
// The built-in term text is kept in one source file per family of lists, so
// that each file can be read against the domain it names. Each line is a key
// and its comma list, exactly as it stands in a "Const.lng" line after "=".
#include <QHash>
#include <QStringView>

#include <span>

struct TermTextLine
{
    QStringView key;
    QStringView value;
};

using TermTextFamily = std::span<const TermTextLine>;

TermTextFamily TermTextGeneral();     // display helpers, numerals, general words
TermTextFamily TermTextCalendar();    // calendar, stems, branches and cycles
TermTextFamily TermTextNatal();       // four pillars, names, western astrology
TermTextFamily TermTextStarPalace();  // twelve-palace star chart
TermTextFamily TermTextDivination();  // six-line, plum, card, gold formula, six-ren
TermTextFamily TermTextQimen();       // Qi Men Dun Jia
TermTextFamily TermTextSelection();   // date selection
TermTextFamily TermTextFengShui();    // feng shui
TermTextFamily TermTextScript();      // script language words
TermTextFamily TermTextScriptProps(); // script property names: system, records, dates, natal charts
TermTextFamily TermTextBoardProps();  // script property names: boards, date selection, houses
TermTextFamily TermTextCaptions();    // option captions and chart-page labels

// Every family, in a fixed order.
std::span<const TermTextFamily> TermTextFamilies();
// The value of every key, a later family's line over an earlier one's.
const QHash<QStringView, QStringView> &BuiltInTermValues();

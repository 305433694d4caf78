#pragma once
// The day page of date selection as HTML, built from a date-selection engine
// after its AccSelday: the day view (almanac of the day: noble hours,
// mansion, officers, terms, moon, spirits, activities, clash, directions and
// sun times) and the double-hour view (the twelve hours with their pillars,
// clashes, killing directions and hour spirits). No widgets: the page frame
// and the tests use the same builder.
#include <QString>

#include <functional>

class TVojSelday;

enum class TSeldayBookType { Day, Hour };

// What the shared page head needs, and the language's traditional/simplified
// conversion of the page templates (identity when empty); the values filled
// into a template are not converted.
struct TSeldayPageStyle
{
    double HtmlViewScale = 1; // body font size = value x 100 per cent
    QString FontFamily;       // the HTML font
    QString ImagePath;        // the image folder with its trailing separator
    std::function<QString(const QString &)> Convert;
};

// The whole page of View for the engine's current day. TestStr is the
// verification text of the auspicious-date search (empty elsewhere); only
// the day view shows it.
QString SeldayPage(const TVojSelday &Engine, TSeldayBookType View, const TSeldayPageStyle &Style,
                   const QString &TestStr = QString());

// A page of the day view's head and background holding Body alone (the
// notices and introductions shown in the day page's look).
QString SeldayHeadPage(const TSeldayPageStyle &Style, const QString &Body);

// Parts of the day view, exposed for the tests.
// The noble-ascending hours of the day and, on a day holding a middle term
// whose pairs differ on the two sides of the term, the other pair after
// "氣前" (computed before the term) or "氣後" (after it); each pair ends in
// the item separator.
QString SeldayNobleHoursText(const TVojSelday &Engine);
// The verification block for a search's check text (empty for an empty text).
QString SeldayTestBlock(const QString &TestStr, const TSeldayPageStyle &Style);
// The twelve rows of the double-hour view.
QString SeldayHourRows(const TVojSelday &Engine);
// The separator after each list item (U+25EF).
inline const QString SeldayItemSeparator = QString(QChar(0x25EF));

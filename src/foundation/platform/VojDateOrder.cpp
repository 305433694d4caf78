/*
 * Compares where y, m and d first occur in a date pattern; InitDateOrder stores the result for the
 * system's short format, and DateOrder returns 0 until then.
 */
#include "foundation/platform/VojDateOrder.h"

#include <QLocale>

namespace {

int dateOrder = 0;

} // namespace

void InitDateOrder()
{
    dateOrder = DateOrderOf(QLocale::system().dateFormat(QLocale::ShortFormat));
}

int DateOrderOf(const QString &Pattern)
{
    const QString f = Pattern.toLower();
    const qsizetype y = f.indexOf(QLatin1Char('y'));
    const qsizetype m = f.indexOf(QLatin1Char('m'));
    const qsizetype d = f.indexOf(QLatin1Char('d'));
    if (y < 0 || m < 0 || d < 0)
        return 0;
    if (m < d && d < y)
        return 1;
    if (d < m && m < y)
        return 2;
    // Other orders, such as year-day-month, count as 0 too.
    return 0;
}

int DateOrder()
{
    return dateOrder;
}

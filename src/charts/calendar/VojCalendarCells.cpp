#include "charts/calendar/VojCalendarCells.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <algorithm>
#include <cmath>

TAlphaColor FadeColor(TAlphaColor Color, double Alpha)
{
    const auto A = static_cast<TAlphaColor>(std::trunc((Color >> 24) * Alpha));
    return (A << 24) | (Color & 0x00FFFFFFu);
}

QString WeekdayHead(int Day)
{
    const QStringList heads = Translate(QStringLiteral("WeekHead")).split(QLatin1Char(','));
    return heads.size() == 7 && Day >= 1 && Day <= 7 ? heads[Day - 1] : Term::Week.value(Day);
}

QRectF CentredSquare(const QRectF &R)
{
    const double S = std::min(R.width(), R.height());
    return QRectF(R.center().x() - S / 2, R.center().y() - S / 2, S, S);
}

void TDayCells::Layout(const QRectF &MonthRect1)
{
    MonthRect = MonthRect1;
    DayWidth = MonthRect.width() / 7;
    DayHeight = MonthRect.height() / 6;
}

QRectF TDayCells::DayRect(int i, double Scale) const
{
    if (i < 0 || i > 41)
        return {};
    return QRectF(MonthRect.left() / Scale + DayWidth / Scale * (i % 7),
                  MonthRect.top() / Scale + DayHeight / Scale * (i / 7), DayWidth / Scale, DayHeight / Scale);
}

std::optional<int> TDayCells::CellAt(double X, double Y, double Scale) const
{
    const double x = X - MonthRect.left() / Scale;
    const double y = Y - MonthRect.top() / Scale;
    if (x < 0 || y < 0)
        return std::nullopt;
    if (DayWidth <= 0 || DayHeight <= 0)
        return -1;
    return int(y / (DayHeight / Scale)) * 7 + int(x / (DayWidth / Scale));
}

QString LunarDayText(const TVojDate &Date)
{
    if (Date.Day_() != 1)
        return Term::LunarDay.value(Date.Day_());
    return Term::EMonth.value(Date.EMonth()) + QString::number(Date.Month_()) +
           (Date.EMonth() == 0 ? Term::DateLabel.value(1) : QString());
}

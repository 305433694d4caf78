/*
 * Builds the lunar date of a result row from a pattern picked by interface language. The pattern's
 * slashes become the caller's separator, then its marks are filled in order.
 */
#include "screens/chart/VojLunarDateTexts.h"

#include "screens/chart/VojScreenLanguage.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/lang/VojTermEnglish.h"

QString LunarDatePattern()
{
    return InterfaceInEnglish() ? Translate(QStringLiteral("LunarDateRow"))
                                : Term::DateType1.value(0) + QStringLiteral("%s/%s%s/%s(%s)");
}

QString LunarLeapMark()
{
    return InterfaceInEnglish() ? Translate(QStringLiteral("LeapMonthMark")) : Term::EMonth.value(1);
}

QString LunarHourName(const QString &Hour)
{
    return InterfaceInEnglish() ? EnglishTerm(Hour) : Hour;
}

QString LunarDateRowText(const TVojDate &Date, const QString &Separator)
{
    // The separator goes in before the marks are filled, so a slash inside a filled value stays. A
    // month that is no leap month still passes an empty string, or the month would slide into the
    // leap mark's place.
    return FillWordMarks(LunarDatePattern().replace(QLatin1Char('/'), Separator),
                         {QString::number(Date.Year_()), Date.EMonth() != 0 ? LunarLeapMark() : QString(),
                          QString::number(Date.Month_()), QString::number(Date.Day_()),
                          LunarHourName(Term::Bran.value(Date.P4[PillarHour].DG()))});
}

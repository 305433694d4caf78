/*
 * Builds the entry lists of the board pages and derives month and hour pillars; the functions keep
 * no state, and the pillar steps first bring the given index down to its stem.
 */
#include "screens/divination/VojUserBoardEntries.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncHtml.h"

#include <array>

namespace {
QString WithNumeral(const QString &Format, const QString &Numeral)
{
    return QString(Format).replace(QStringLiteral("%s"), Numeral);
}

// Ten is added before the second remainder because % keeps the sign in C++: -3 gives 7, 23 gives
// 3.
int StemOfFG(int FG)
{
    return ((FG % 10) + 10) % 10;
}
} // namespace

QStringList UserInningEntries()
{
    QStringList entries{Translate(QStringLiteral("AutoInning"))};
    // With the computed entry at position 0, yang takes positions 1 to 9 and yin 10 to 18, so yin
    // 3 stands at 12.
    for (const int format : {1, 0}) // yang, then yin
        for (int n = 1; n <= 9; ++n)
            entries << WithNumeral(Term::MpCMDJMisc.value(format), Term::BigNumC.value(n));
    return entries;
}

QStringList UserGon5Entries()
{
    static constexpr std::array<int, 8> star = {2, 6, 7, 0, 3, 4, 1, 8};
    QStringList entries;
    for (int i = 0; i < 8; ++i)
        entries << Term::Divin8.value(i) + QStringLiteral(" (") + Term::GB.value(star[size_t(i)]) + QLatin1Char(')');
    return entries;
}

QStringList UserLayoutNumEntries()
{
    QStringList entries{Term::Have.value(0)};
    for (int n = 1; n <= 12; ++n)
        entries << WithNumeral(Term::MpSixzMisc.value(9), IntToChineseNum(n, false));
    return entries;
}

TPillar RenMonthPillar(int YearFG, int MonthDG)
{
    return TPillar(GetMonthStem(StemOfFG(YearFG), MonthDG), MonthDG);
}

TPillar RenHourPillar(int DayFG, int HourDG)
{
    return TPillar(GetHourStem(StemOfFG(DayFG), HourDG), HourDG);
}

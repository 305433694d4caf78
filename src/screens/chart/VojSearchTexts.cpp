/*
 * Looks up translated phrases for date searches; the stop date replaces its mark, and a scope
 * outside 0 to 3 gives an empty name.
 */
#include "screens/chart/VojSearchTexts.h"

#include "foundation/lang/VojLangWords.h"

QString SearchStoppedText(const QString &Reached)
{
    return Translate(QStringLiteral("SearchStoppedAt")).replace(QStringLiteral("%s"), Reached);
}

QString CMDJBoardName(int Scope)
{
    static const char *const keys[] = {"CMDJYearMp", "CMDJMonthMp", "CMDJDayMp", "CMDJHourMp"};
    return Scope >= 0 && Scope < 4 ? Translate(QLatin1String(keys[Scope])) : QString();
}

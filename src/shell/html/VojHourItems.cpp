/*
 * Fills the hour list through FillHourItems and, for an English interface, replaces each entry by
 * its English term.
 */
#include "shell/html/VojHourItems.h"

#include "calendar/stems/VojFateFunc.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojTermEnglish.h"

QStringList HourItemsInLanguage(int Mode, bool AddTimeRange)
{
    QStringList items;
    if (!GlobalLang || GlobalLang->LangID() != LangEN) {
        FillHourItems(items, Mode, true, AddTimeRange);
        return items;
    }
    // Bare names are asked for here because EnglishTerm translates the whole entry; the time range
    // is appended after that.
    FillHourItems(items, Mode, false, false);
    for (int i = 0; i < items.size(); ++i) {
        items[i] = EnglishTerm(items[i]);
        if (Mode == 0 && AddTimeRange)
            items[i] += QStringLiteral(" (") + Term::HourCBTime.value(i) + QLatin1Char(')');
    }
    return items;
}

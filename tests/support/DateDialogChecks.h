#pragma once
// A date dialog as a user meets it from one of its openers: the calendar
// type, the Republic-of-China row and the hour list come from the program's
// settings and the current module, a lunar date (a leap month among them)
// can be typed, and a year of a past dynasty brings the era message.
#include "shell/html/FrmDates.h"
#include "shell/html/FrmInputDate.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateEra.h"
#include "calendar/date/VojDateGlobals.h"
#include "calendar/stems/VojFateFunc.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangStr.h"
#include "support/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace datedialog {

// Before an opener shows its dialog: solar entry last chosen, the
// Republic-of-China row on, and the current module (whose date is
// ModuleDate) on the hour mode of twelve branches, none of them the
// settings' defaults.
inline void PrepareSettings(TVojDate &ModuleDate)
{
    CoreSoft->SysOp->LastInputDateType = 1;
    CoreSoft->SysOp->TaiwanYear = true;
    ModuleDate.DateOp.SetHourMode(1);
    ASSERT_EQ(CoreSoft->NowHourMode(), 1);
}

inline void Type(TDatesFrame &Panel, const QString &Number, QToolButton *Field)
{
    for (const QChar C : Number)
        Panel.SB[C.digitValue()]->click();
    Field->click();
}

// Drives the dialog Dialog an opener has shown after PrepareSettings: the
// switch to lunar entry, the era message of 1700, then the lunar date
// 2023, leap second month, day 10 (solar 2023-03-31), which the caller's
// OK should hand to the opener. Messages is where the test's answer to the
// platform's message dialog collects the texts. The picture is saved as
// Picture, taken of Window.
inline void TypeLunarDate(TInputDateFrame &Dialog, QWidget *Window, const QString &Picture, const QStringList &Messages)
{
    TDatesFrame &panel = *Dialog.DatesFrame;
    TSysOp &op = *CoreSoft->SysOp;
    const qsizetype before = Messages.size();
    // The era table the main form loads at start, where no main form runs.
    std::unique_ptr<TVojLang> lang;
    const bool ownEra = !GlobalEra;
    if (ownEra) {
        lang = std::make_unique<TVojLang>();
        GlobalEra = new TVojEra(lang.get()); // owned by the language manager
    }

    EXPECT_TRUE(panel.DateTypeSB1->isChecked());
    EXPECT_FALSE(panel.YearTWLayout->isHidden());
    // The panel stands in the middle of the room below the bar.
    const QWidget *room = panel.parentWidget();
    if (room->width() > panel.width()) {
        EXPECT_LE(std::abs(2 * panel.x() + panel.width() - room->width()), 1);
    }
    QStringList hours;
    FillHourItems(hours, CoreSoft->NowHourMode(), true, true);
    QStringList shown;
    for (int i = 0; i < panel.HourCB->count(); ++i)
        shown << panel.HourCB->itemText(i);
    EXPECT_EQ(shown, hours) << "the hour list of the module's hour mode";

    // 農曆 keeps the numbers shown and reads them as a lunar date.
    const QList<int> numbers{panel.YearLabel->text().toInt(), panel.MonthLabel->text().toInt(),
                             panel.DayLabel->text().toInt()};
    panel.DateTypeSB0->click();
    EXPECT_TRUE(panel.DateTypeSB0->isChecked());
    EXPECT_FALSE(panel.DateTypeSB1->isChecked());
    EXPECT_EQ(op.LastInputDateType, 0) << "the calendar type is kept in the settings";
    const TVojDate &date = *Dialog.InputVojDate;
    EXPECT_EQ(QList<int>({date.Year_(), date.Month_(), date.Day_()}), numbers);
    EXPECT_EQ(
        QList<int>({panel.YearLabel->text().toInt(), panel.MonthLabel->text().toInt(), panel.DayLabel->text().toInt()}),
        numbers);

    Type(panel, QStringLiteral("1700"), panel.YearSB);
    ASSERT_EQ(Messages.size(), before + 1);
    EXPECT_TRUE(Messages.last().contains(QStringLiteral("1700")) && Messages.last().contains(QStringLiteral("清")))
        << Messages.last().toStdString();

    Type(panel, QStringLiteral("2023"), panel.YearSB);
    Type(panel, QStringLiteral("2"), panel.MonthSB);
    Type(panel, QStringLiteral("10"), panel.DaySB);
    EXPECT_FALSE(panel.EMonthChk->isHidden()) << "2023 has a leap second month";
    panel.EMonthChk->click();
    EXPECT_EQ(Messages.size(), before + 1);
    const TVojDate &typed = *Dialog.InputVojDate;
    EXPECT_EQ(QList<int>({typed.Year_(), typed.Month_(), typed.Day_(), typed.EMonth()}), QList<int>({2023, 2, 10, 1}));
    EXPECT_EQ(QList<int>({typed.Year(), typed.Month(), typed.Day()}), QList<int>({2023, 3, 31}));
    EXPECT_EQ(panel.YearTWLabel->text(), QStringLiteral("112"));
    EXPECT_EQ(panel.DayLabel->text(), QStringLiteral("10"));
    testpics::Save(Window, Picture);

    if (ownEra)
        GlobalEra = nullptr;
}

// The owner's date after OK on the lunar date TypeLunarDate typed.
inline void ExpectTypedDate(const TVojDate &Date)
{
    EXPECT_EQ(QList<int>({Date.Year(), Date.Month(), Date.Day()}), QList<int>({2023, 3, 31}));
    EXPECT_EQ(Date.EMonth(), 1);
}

} // namespace datedialog

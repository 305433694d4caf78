// Pictures of the calendars for a person to look at: the month table with
// a Qi Men reading, the month calendar, the year calendar and a month strip
// caught in the middle of a swipe.
#include "charts/calendar/VojCalendar.h"
#include "charts/calendar/VojCalendarMonth.h"
#include "charts/calendar/VojCalendarScroll.h"
#include "charts/calendar/VojMoonStrip.h"
#include "charts/calendar/VojYearCalendar.h"

#include "calendar/date/VojDate.h"
#include "engines/base/EngineTestEnv.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/lang/AppLangStr.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CalendarPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalLang();
        EnsureEngineEnv();
        QDir().mkpath(Folder);
    }
    void TearDown() override { DoneGlobalLang(); }
    void Save(QWidget &W, const QString &Name)
    {
        const QImage Picture = W.grab().toImage();
        EXPECT_FALSE(Picture.isNull());
        EXPECT_TRUE(Picture.save(Folder + "/" + Name)) << Name.toStdString();
    }

    TempHome home;
    const QString Folder = QCoreApplication::applicationDirPath() + "/pictures";
    const QImage Moon = MakeMoonStrip(64);
};

} // namespace

TEST_F(CalendarPicturesTest, MonthTableWithTheOpenDoorOfTheDay)
{
    TVojCMDJ Engine(nullptr);
    TVojCalendarMonth Month;
    Month.resize(700, 600);
    Month.VojCMDJ_ = &Engine;
    Month.MoonBitmap_ = &Moon;
    Month.SetShowMoon(true);
    Month.SetShowCMDJType(TShowCMDJType::Door27);
    Month.VojDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
    Month.ShowUpdate();
    Save(Month, "charts-calendar-month-table-2024-02-door.png");
    Month.SetShowCMDJType(TShowCMDJType::Inn3);
    Save(Month, "charts-calendar-month-table-2024-02-inning.png");
}

TEST_F(CalendarPicturesTest, MonthAndYearCalendars)
{
    TVojCalendar Cal;
    Cal.resize(640, 560);
    Cal.MoonBitmap_ = &Moon;
    Cal.SetShowMoon(true);
    Cal.VojDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
    Cal.ShowUpdate();
    Save(Cal, "charts-calendar-month-2024-02.png");

    TVojYearCalendar Year;
    Year.resize(960, 720);
    Year.VojDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
    Year.ShowUpdate();
    Save(Year, "charts-calendar-year-2024.png");
    Year.resize(600, 860);
    Year.ShowUpdate();
    Save(Year, "charts-calendar-year-2024-tall.png");
}

TEST_F(CalendarPicturesTest, MonthStripInTheMiddleOfASwipe)
{
    QWidget View;
    View.resize(420, 480);
    auto *Strip = new TVojCalendarScroll(&View);
    View.show();
    Strip->Current()->VojDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
    Strip->ShowUpdate(true);
    TVojCalendar *Page = Strip->Current();
    const QPoint Start = View.mapToGlobal(QPoint(210, 240));
    QTest::mousePress(Page, Qt::LeftButton, {}, Page->mapFromGlobal(Start));
    for (int Y = 10; Y <= 160; Y += 10)
        QTest::mouseMove(Page, Page->mapFromGlobal(Start + QPoint(0, Y)));
    ASSERT_EQ(Strip->Offset(), 160);
    Save(View, "charts-calendar-strip-swipe.png");
    QTest::mouseRelease(Page, Qt::LeftButton, {}, Page->mapFromGlobal(Start + QPoint(0, 160)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Strip->Sliding(); }, 2000));
}

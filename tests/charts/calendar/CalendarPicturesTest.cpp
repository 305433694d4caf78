// Pictures of the calendars: the month table with a Qi Men reading, the
// month calendar, the year calendar and a month strip caught in the middle
// of a swipe. Each shows the days of its month and every text inside its
// block.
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
#include "support/PictureChecks.h"
#include "support/Pictures.h"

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
    }
    void TearDown() override { DoneGlobalLang(); }
    void Save(QWidget &W, const QString &Name)
    {
        const QImage Picture = W.grab().toImage();
        EXPECT_FALSE(Picture.isNull());
        testpics::Save(Picture, Name);
    }
    // Saves a calendar; returns the texts it draws.
    QStringList Save(TVojCustomPaint &Calendar, const QString &Name)
    {
        Save(static_cast<QWidget &>(Calendar), Name);
        return picturecheck::Texts(picturecheck::ExpectWhole(Calendar, Name));
    }
    // Every day of February 2024 stands among Texts.
    static void ExpectFebruary(const QStringList &Texts)
    {
        for (int day = 1; day <= 29; ++day)
            EXPECT_TRUE(Texts.contains(QString::number(day))) << day;
    }

    TempHome home;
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
    const QStringList door = Save(Month, QStringLiteral("charts-calendar-month-table-2024-02-door"));
    ExpectFebruary(door);
    Month.SetShowCMDJType(TShowCMDJType::Inn3);
    const QStringList inning = Save(Month, QStringLiteral("charts-calendar-month-table-2024-02-inning"));
    ExpectFebruary(inning);
    EXPECT_NE(door, inning) << "the reading shown changes with its type";
}

TEST_F(CalendarPicturesTest, MonthAndYearCalendars)
{
    TVojCalendar Cal;
    Cal.resize(640, 560);
    Cal.MoonBitmap_ = &Moon;
    Cal.SetShowMoon(true);
    Cal.VojDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
    Cal.ShowUpdate();
    ExpectFebruary(Save(Cal, QStringLiteral("charts-calendar-month-2024-02")));

    TVojYearCalendar Year;
    Year.resize(960, 720);
    Year.VojDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
    Year.ShowUpdate();
    const QStringList wide = Save(Year, QStringLiteral("charts-calendar-year-2024"));
    // The twelve months by their captions.
    for (int month = 1; month <= 12; ++month)
        EXPECT_TRUE(wide.contains(QStringLiteral("%1月").arg(month))) << month << ": " << wide.join(u' ').toStdString();
    Year.resize(600, 860);
    Year.ShowUpdate();
    QStringList tall = Save(Year, QStringLiteral("charts-calendar-year-2024-tall")), sortedWide = wide;
    tall.sort();
    sortedWide.sort();
    EXPECT_EQ(tall, sortedWide) << "the same texts, laid out tall";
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
    Save(View, QStringLiteral("charts-calendar-strip-swipe"));
    QTest::mouseRelease(Page, Qt::LeftButton, {}, Page->mapFromGlobal(Start + QPoint(0, 160)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Strip->Sliding(); }, 2000));
}

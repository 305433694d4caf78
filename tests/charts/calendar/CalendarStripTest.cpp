// The calendar strips: a drag moves the strip with the finger, the release
// turns the page or returns it, a tap on a day of the next month slides
// there, and the year ring runs from 1 to 3000.
#include "charts/calendar/VojCalendarScroll.h"
#include "charts/calendar/VojYearCalendarScroll.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/AppLangStr.h"
#include "support/TempHome.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The drag distances below are fractions of PageH: half a page is 240 pixels, so 0.4 of it is 192
// and 0.6 is 288.
constexpr int PageW = 420, PageH = 480;

// Puts a strip in a shown view and starts it at 15 May 2024. The strip is a child of view, which
// owns it, so the fixture keeps only a plain pointer.
class CalendarStripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalLang();
        view.resize(PageW, PageH);
        strip = new TVojCalendarScroll(&view);
        view.show();
        strip->OnScrollEnd = [this](QObject *) { ++scrollEnds; };
        SetDate(2024, 5, 15);
    }
    void TearDown() override { DoneGlobalLang(); }

    void SetDate(int Year, int Month, int Day)
    {
        strip->Current()->VojDate->SetVojDate(1, Year, Month, Day, 9, 0, 0, 0);
        // The date is written straight into the current page's object, so ShowUpdate must follow
        // for the strip to take it up. The events are then processed so that a test starts from a
        // settled strip.
        strip->ShowUpdate(true);
        QCoreApplication::processEvents();
    }
    // A press at the centre of the view, moves in equal steps along the
    // vertical to Distance, a last step of LastStep, and the release.
    void Drag(double Distance, double LastStep)
    {
        TVojCalendar *Page = strip->Current();
        // The start is kept in global coordinates because the page moves with the finger. Mapping
        // back to the page at each step takes its present place into account; fixed local points
        // would add the strip's own shift to the travel.
        const QPoint Start = view.mapToGlobal(QPoint(PageW / 2, PageH / 2));
        QTest::mousePress(Page, Qt::LeftButton, {}, Page->mapFromGlobal(Start));
        const int Steps = 10;
        for (int I = 1; I <= Steps; ++I) {
            // The ten equal steps end LastStep short of Distance. For 192 and 12 they go 18 pixels
            // at a time to 180, and the move after the loop makes the final 12.
            const QPoint At = Start + QPoint(0, int((Distance - LastStep) * I / Steps));
            QTest::mouseMove(Page, Page->mapFromGlobal(At));
        }
        const QPoint End = Start + QPoint(0, int(Distance));
        QTest::mouseMove(Page, Page->mapFromGlobal(End));
        // The release is at the point of the last move, so it adds no step of its own and LastStep
        // remains the speed the strip sees.
        QTest::mouseRelease(Page, Qt::LeftButton, {}, Page->mapFromGlobal(End));
    }
    void WaitForSlide()
    {
        // Gives the slide up to two seconds and returns as soon as it ends. A timeout is recorded
        // as a failure, but the test goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !strip->Sliding(); }, 2000));
        QCoreApplication::processEvents();
    }
    int Month() const { return strip->VojDate().Month(); }

    TempHome home;
    QWidget view;
    TVojCalendarScroll *strip = nullptr;
    int scrollEnds = 0;
};

} // namespace

TEST_F(CalendarStripTest, PagesLieAroundTheCurrentMonth)
{
    const auto &Pages = strip->Pages();
    // Asserted rather than expected, because the lines below index the list up to 2.
    ASSERT_EQ(Pages.size(), 3);
    EXPECT_EQ(Pages[0]->VojDate->Month(), 4);
    EXPECT_EQ(Pages[2]->VojDate->Month(), 6);
    // At rest the current page covers the view exactly.
    EXPECT_EQ(QRect(Pages[1]->mapTo(&view, QPoint(0, 0)), Pages[1]->size()), view.rect());
    EXPECT_EQ(strip->Orientation(), Qt::Vertical);
}

TEST_F(CalendarStripTest, ReleaseTurnsThePageOnlyWhenFarOrFast)
{
    struct Case
    {
        // Distance is the whole vertical travel, positive downwards, and LastStep the part of it
        // made by the last move, with the same sign.
        double Distance, LastStep;
        int Month;
        const char *What;
    };
    // The first two cases share a travel of 192 pixels, under the half of 240, and differ only in
    // the last step, 2 against 12. The third passes half way with a last step of 1, so there the
    // distance alone turns the page.
    const Case Cases[] = {
        {0.4 * PageH, 2, 5, "40 % down, released slowly: the same month"},
        {0.4 * PageH, 12, 4, "40 % down with a fast last step: the previous month"},
        {0.6 * PageH, 1, 4, "past half way down: the previous month"},
        {-0.6 * PageH, 1, 6, "past half way up: the next month"},
        {-0.2 * PageH, -12, 6, "a short fast flick up: the next month"},
    };
    for (const Case &C : Cases) {
        // Each case starts again from May, since the one before may have left another month. The
        // scroll count is read only after this, so the reset cannot count as the drag's own end.
        SetDate(2024, 5, 15);
        const int Ends = scrollEnds;
        // The page that slides into view becomes the current one.
        TVojCustomCalendar *Shown = strip->Pages()[1 + (C.Month - 5)];
        // Shown had to be taken before this drag, because a turn changes which page stands at
        // which index. For April the index was 1 + (4 - 5) = 0, for June 2.
        Drag(C.Distance, C.LastStep);
        WaitForSlide();
        EXPECT_EQ(Month(), C.Month) << C.What;
        EXPECT_EQ(strip->CurrentPage(), Shown) << C.What;
        EXPECT_EQ(strip->Offset(), 0) << C.What;
        // One end is reported per drag, also when the strip slides back to the same month.
        EXPECT_EQ(scrollEnds, Ends + 1) << C.What;
        EXPECT_EQ(strip->Pages()[0]->VojDate->Month(), C.Month - 1) << C.What;
        EXPECT_EQ(strip->Pages()[2]->VojDate->Month(), C.Month + 1) << C.What;
        // With this attribute left on, the mouse would pass through the page and the user could
        // not drag it again.
        EXPECT_FALSE(strip->Current()->testAttribute(Qt::WA_TransparentForMouseEvents)) << C.What;
    }
}

TEST_F(CalendarStripTest, StripFollowsTheFingerBeyondThirtyPixels)
{
    TVojCalendar *Page = strip->Current();
    const QPoint Start = view.mapToGlobal(QPoint(PageW / 2, PageH / 2));
    QTest::mousePress(Page, Qt::LeftButton, {}, Page->mapFromGlobal(Start));
    QTest::mouseMove(Page, Page->mapFromGlobal(Start + QPoint(0, 25)));
    EXPECT_EQ(strip->Offset(), 0);
    QTest::mouseMove(Page, Page->mapFromGlobal(Start + QPoint(0, 90)));
    // The offset is the full 90 and not 90 less the threshold: once the strip starts, it catches
    // up with the finger.
    EXPECT_EQ(strip->Offset(), 90);
    // A horizontal move does not drive a vertical strip.
    QTest::mouseMove(Page, Page->mapFromGlobal(Start + QPoint(60, 90)));
    EXPECT_EQ(strip->Offset(), 90);
    int Selected = 0;
    strip->SetOnDaySelected([&](QObject *) { ++Selected; });
    QTest::mouseRelease(Page, Qt::LeftButton, {}, Page->mapFromGlobal(Start + QPoint(60, 90)));
    // The release of a swipe selects no day.
    EXPECT_EQ(Selected, 0);
    WaitForSlide();
    // 90 pixels are less than the 240 of half a page and the last step had no vertical part, so
    // the strip returns to May.
    EXPECT_EQ(Month(), 5);
}

TEST_F(CalendarStripTest, TapOnADayOfTheNextMonthSlidesThereAndMarksIt)
{
    int Selected = 0;
    strip->SetOnDaySelected([&](QObject *) { ++Selected; });
    TVojCalendar *Page = strip->Current();
    // May 2024 starts on a Wednesday: cell 2 with weeks from Monday; 1 June
    // is cell 33.
    ASSERT_EQ(Page->StartDayIndex, 2);
    // A day's cell is StartDayIndex + day - 1, so 31 May is cell 32 and 1 June follows in 33.
    // Passing the screen scale gives the rectangle in widget coordinates, which the click needs.
    const QPoint Cell = Page->GetDayRect(33, ScreenScale()).center().toPoint();
    TVojCustomCalendar *Next = strip->Pages()[2];
    QTest::mouseClick(Page, Qt::LeftButton, {}, Cell);
    // The selection is reported at the tap itself, before the slide has ended.
    EXPECT_EQ(Selected, 1);
    WaitForSlide();
    // The page's date stood at 9 o'clock, but a tapped day is selected at midnight, so it equals
    // the bare day number.
    EXPECT_EQ(strip->SelectDateTime(), EncodeDayNumber(2024, 6, 1));
    EXPECT_EQ(Month(), 6);
    EXPECT_EQ(strip->CurrentPage(), Next);
    EXPECT_EQ(strip->Current()->DayIndex, strip->Current()->StartDayIndex);
    EXPECT_TRUE(strip->Current()->SelRectangle->isVisible());
    EXPECT_EQ(strip->Pages()[0]->VojDate->Month(), 5);
}

TEST_F(CalendarStripTest, StepsMoveTheStripAndReportTheDay)
{
    int Selected = 0;
    strip->SetOnDaySelected([&](QObject *) { ++Selected; });
    // The last day of May makes a single day step cross into June, so the neighbouring pages have
    // to move as well.
    SetDate(2024, 5, 31);
    strip->IncDay();
    EXPECT_EQ(Month(), 6);
    EXPECT_EQ(strip->LastMonth, 6);
    EXPECT_EQ(strip->Pages()[2]->VojDate->Month(), 7);
    strip->DecYear();
    EXPECT_EQ(strip->Year(), 2023);
    EXPECT_EQ(strip->Pages()[0]->VojDate->Year(), 2023);
    strip->SetSelectDateTime(EncodeDayNumber(2020, 2, 29));
    EXPECT_EQ(strip->LastYear, 2020);
    EXPECT_EQ(strip->Pages()[2]->VojDate->Month(), 3);
    // One report each for IncDay, DecYear and SetSelectDateTime; the SetDate above adds none,
    // though the listener was already set.
    EXPECT_EQ(Selected, 3);
    strip->SetStartOfWeek(0);
    for (TVojCustomCalendar *Page : strip->Pages())
        EXPECT_EQ(Page->StartOfWeek(), 0);
}

TEST_F(CalendarStripTest, PlainParentMovesWithAHorizontalSwipe)
{
    // Here the calendar's parent is an ordinary widget and no strip, so the swipe moves the parent
    // itself.
    QWidget Holder(&view);
    Holder.setGeometry(0, 0, 300, 300);
    auto *Cal = new TVojCalendar(&Holder);
    Holder.show();
    std::vector<QPointF> Ends;
    Cal->OnGestureEnd = [&](QObject *, const QPointF &Fast) { Ends.push_back(Fast); };
    const QPoint Start = Cal->mapToGlobal(QPoint(150, 150));
    QTest::mousePress(Cal, Qt::LeftButton, {}, QPoint(150, 150));
    // The first move, 20, is still short of the threshold. The last goes from 80 to 87, which
    // gives the 7 reported below, and the constant 3 pixels of height must show up neither in the
    // position nor in the report.
    for (int X : {20, 50, 80, 87})
        QTest::mouseMove(Cal, Cal->mapFromGlobal(Start + QPoint(X, 3)));
    EXPECT_EQ(Holder.pos(), QPoint(87, 0));
    QTest::mouseRelease(Cal, Qt::LeftButton, {}, Cal->mapFromGlobal(Start + QPoint(87, 3)));
    // Reported once, with the last step along the axis; a later leave of
    // the pointer reports nothing more.
    ASSERT_EQ(Ends.size(), 1u);
    EXPECT_EQ(Ends[0], QPointF(7, 0));
    QEvent Leave(QEvent::Leave);
    QCoreApplication::sendEvent(Cal, &Leave);
    EXPECT_EQ(Ends.size(), 1u);
    // A tap that barely moves stays a tap.
    int Selected = 0;
    Cal->OnDaySelected = [&](QObject *) { ++Selected; };
    const QPoint Cell = Cal->GetDayRect(20, ScreenScale()).center().toPoint();
    QTest::mousePress(Cal, Qt::LeftButton, {}, Cell);
    QTest::mouseMove(Cal, Cell + QPoint(1, 1));
    QTest::mouseRelease(Cal, Qt::LeftButton, {}, Cell + QPoint(1, 1));
    EXPECT_EQ(Selected, 1);
    EXPECT_EQ(Ends.size(), 1u);
}

TEST(YearStripTest, YearRingRunsFromOneToThreeThousand)
{
    // This test has no fixture, so it sets up the language itself. The inner block destroys the
    // view and its strip before DoneGlobalLang runs.
    InitGlobalLang();
    {
        TempHome Home;
        QWidget View;
        View.resize(400, 300);
        auto *Strip = new TVojYearCalendarScroll(&View);
        struct Case
        {
            int Year, Prev, Next;
        };
        // The ring closes at both ends: the year before 1 is 3000 and the year after 3000 is 1.
        const Case Cases[] = {{1, 3000, 2}, {3000, 2999, 1}, {2024, 2023, 2025}};
        for (const Case &C : Cases) {
            Strip->SetYear(C.Year);
            EXPECT_EQ(Strip->Year(), C.Year);
            EXPECT_EQ(Strip->Pages()[0]->VojDate->Year(), C.Prev) << C.Year;
            EXPECT_EQ(Strip->Pages()[2]->VojDate->Year(), C.Next) << C.Year;
        }
        // The strip's own steps keep to the ring.
        Strip->SetYear(3000);
        Strip->IncYear();
        EXPECT_EQ(Strip->Year(), 1);
        EXPECT_EQ(Strip->Pages()[0]->VojDate->Year(), 3000);
        Strip->DecYear();
        EXPECT_EQ(Strip->Year(), 3000);
        // The pages of a horizontal strip lie side by side.
        Strip->SetOrientation(Qt::Horizontal);
        // The third page starts two widths of 400 along the strip. At rest the strip is shifted
        // back by one width, which puts the middle page at the view's origin.
        EXPECT_EQ(Strip->Pages()[2]->geometry(), QRect(800, 0, 400, 300));
        EXPECT_EQ(Strip->Pages()[1]->mapTo(&View, QPoint(0, 0)), QPoint(0, 0));
    }
    DoneGlobalLang();
}

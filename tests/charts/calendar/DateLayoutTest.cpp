// The date panel: its size follows its parent's width, the pillar strip's
// tap toggles the nine-star rows, and the global switch moves the bound
// date between the entered clock and the time of its place.
#include "charts/calendar/VojCalendarFG.h"
#include "charts/calendar/VojDateLayout.h"

#include "calendar/astro/AstroEngine.h"
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneModule.h"
#include "controls/paint/VojRectangle.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/platform/VojFolders.h"
#include "support/TempHome.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Binds the panel to the date held inside soft. The date pointer is borrowed, so it is valid only
// while soft lives.
class DateLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // TearDown undoes these five set-ups in the reverse order, so a module added here needs
        // its counterpart at the mirrored place there.
        InitGraphicsSettings();
        InitAstroEngine();
        InitTimeZoneModule();
        InitDateModule();
        InitGlobalLang();
        GlobalLang->SetLangID(0);
        QDir().mkpath(UserFolder());
        soft = std::make_unique<TVojSoft>(0, false);
        date = &soft->MyData().FateDate();
        date->AccDate(1, 2024, 2, 10, 8, 30, 0, 0);
        host.resize(360, 640);
        host.show();
        // This switch is a global and outlives the fixture; a test that stopped half way could
        // otherwise leave it on for the next one.
        DateLayoutUseTimeZone = 0;
    }
    void TearDown() override
    {
        // The panel goes first, since it was built on soft and shows a date that soft owns.
        panel.reset();
        soft.reset();
        DoneGlobalLang();
        DoneDateModule();
        DoneTimeZoneModule();
        DoneAstroEngine();
        DoneGraphicsSettings();
    }

    TempHome home;
    QWidget host;
    std::unique_ptr<TVojSoft> soft;
    TVojDate *date = nullptr;
    // The host is the panel's Qt parent and would delete it too. Declared after host, and emptied
    // in TearDown, the panel is freed before the host and so only once.
    std::unique_ptr<TVojDateLayout> panel;
};

} // namespace

TEST_F(DateLayoutTest, SizeFollowsTheParentsWidth)
{
    panel = std::make_unique<TVojDateLayout>(soft.get());
    panel->SetDateParent(&host, date);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 360, 90)); // 360 / 18 x 4 + 10
    EXPECT_EQ(panel->VojCalendarFG1->width(), 80);      // 360 x 0.222, rounded
    // The strip sits flush with the right edge: 360 - 80 = 280.
    EXPECT_EQ(panel->VojCalendarFG1->x(), 280);
    // The shadow lies directly below the panel's 90 pixels, outside its area, which is why it is a
    // child of the host.
    EXPECT_EQ(panel->ShadowImage1->geometry(), QRect(0, 90, 360, 10));
    host.resize(720, 640);
    QCoreApplication::processEvents();
    // 720 / 18 x 4 + 10 = 170.
    EXPECT_EQ(panel->height(), 170);
    panel->SetRatio(false);
    host.resize(360, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->height(), 170); // kept without Ratio

    // A second binding to the same parent keeps the first date.
    TVojDate Other;
    // Other dies at the end of this test body, while the panel lives on until TearDown, so the
    // panel must not be left holding it.
    panel->SetDateParent(&host, &Other);
    EXPECT_EQ(panel->VojMpDate1->VojDate_, date);
}

TEST_F(DateLayoutTest, SwitchMovesTheDateBetweenTheEnteredAndTheLocalClock)
{
    panel = std::make_unique<TVojDateLayout>(soft.get());
    panel->SetDateParent(&host, date);
    EXPECT_EQ(date->UseDateType(), TUseDateType::Input);
    DateLayoutUseTimeZone = 1;
    // While the switch is on, this flag chooses between the two clocks of the place: 0 gives
    // Local, 1 gives TrueSun.
    date->DateOp.SetUseTrueSunTime(0);
    panel->ShowUpdate(true);
    EXPECT_EQ(date->UseDateType(), TUseDateType::Local);
    date->DateOp.SetUseTrueSunTime(1);
    // The silent form of the refresh applies the clock just as the announced one does.
    panel->ShowUpdate(false);
    EXPECT_EQ(date->UseDateType(), TUseDateType::TrueSun);
    DateLayoutUseTimeZone = 0;
    panel->ShowUpdate(true);
    EXPECT_EQ(date->UseDateType(), TUseDateType::Input);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    // The picture takes in the 90 pixels of the panel and the 10 of its shadow. It is only saved,
    // not compared with anything.
    testpics::Save(host.grab(QRect(0, 0, 360, 100)), QStringLiteral("calendar-date-panel"));
}

TEST_F(DateLayoutTest, TapOnTheStripTogglesTheNineStarRows)
{
    panel = std::make_unique<TVojDateLayout>(soft.get());
    panel->SetDateParent(&host, date);
    int PanelTaps = 0;
    panel->OnClick = [&](QObject *) { ++PanelTaps; };
    TVojCalendarFG *Strip = panel->VojCalendarFG1;
    // The point is in the strip's own coordinates, the middle of its 80 pixels of width.
    QTest::mouseClick(Strip, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(Strip->ShowType, 1);
    EXPECT_FALSE(Strip->SelRectangle->isVisible());
    QTest::mouseClick(Strip, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(Strip->ShowType, 0);
    // The strip keeps its taps to itself; neither of the two reached the panel's OnClick.
    EXPECT_EQ(PanelTaps, 0);
    // The header lets taps through to the panel.
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_EQ(PanelTaps, 1);
}

TEST_F(DateLayoutTest, FreedPanelTakesItsShadowAlong)
{
    // A host that frees its panel and makes a new one keeps one shadow.
    for (int round = 0; round < 2; ++round) {
        panel = std::make_unique<TVojDateLayout>(soft.get());
        panel->SetDateParent(&host, date);
        // The shadow is the only label directly under the host. The search stays at that level so
        // that labels inside the panel are not counted.
        EXPECT_EQ(host.findChildren<QLabel *>(Qt::FindDirectChildrenOnly).size(), 1) << round;
        panel.reset();
        EXPECT_TRUE(host.findChildren<QLabel *>(Qt::FindDirectChildrenOnly).isEmpty()) << round;
    }
    // A host that goes first takes the panel and the shadow with it.
    auto ownHost = std::make_unique<QWidget>();
    // A plain pointer on purpose: the host owns this panel and deletes it, and a unique_ptr would
    // delete it a second time.
    auto *own = new TVojDateLayout(soft.get());
    own->SetDateParent(ownHost.get(), date);
    ownHost.reset();
}

TEST_F(DateLayoutTest, EachSwitchIsAnnouncedInItsColourAndTheMinuteRefreshIsSilent)
{
    panel = std::make_unique<TVojDateLayout>(soft.get());
    panel->SetDateParent(&host, date);
    // The colours of the toasts shown on the panel, oldest first.
    const auto toasts = [&] {
        QList<TAlphaColor> colours;
        // A toast is found by exclusion, as a rectangle within a direct child of the panel that is
        // neither the header nor the strip. A new permanent child holding such a rectangle would
        // have to be excluded here too.
        for (QWidget *layer : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (layer != panel->VojMpDate1 && layer != panel->VojCalendarFG1)
                for (TVojRectangle *box : layer->findChildren<TVojRectangle *>())
                    colours << box->Fill().Color;
        return colours;
    };
    // Binding the date announces nothing, so the colours collected later come from the switches
    // alone.
    ASSERT_TRUE(toasts().isEmpty());
    DateLayoutUseTimeZone = 1;
    panel->ShowUpdate(false);
    EXPECT_TRUE(toasts().isEmpty()) << "the minute timer's refresh shows nothing";
    panel->ShowUpdate(true);
    DateLayoutUseTimeZone = 0;
    panel->ShowUpdate(true);
    // Opaque red for switching to the place's time, then opaque blue for going back. The silent
    // refresh in between did not use up the first announcement.
    EXPECT_EQ(toasts(), (QList<TAlphaColor>{0xFFFF0000, 0xFF0000FF}));
    EXPECT_EQ(date->UseDateType(), TUseDateType::Input);
}

// The tap label on a shown window, with the events delivered as the window
// system delivers them: the press goes to the widget under the pointer, the
// release to the one that took the press.
#include "foundation/widgets/VojTapLabel.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(TapLabel, ATapIsAPressAndItsReleaseOnTheLabel)
{
    QWidget window;
    window.resize(300, 200);
    int taps = 0;
    auto *label = new TTapLabel(&window, [&] { ++taps; });
    label->setGeometry(50, 50, 100, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint inside(100, 70), outside(250, 150);
    const struct
    {
        const char *What;
        Qt::MouseButton Button;
        QPoint Press, Release;
        int Taps;
    } cases[] = {
        {"press and release on it", Qt::LeftButton, inside, inside, 1},
        {"released off it", Qt::LeftButton, inside, outside, 0},
        {"pressed off it", Qt::LeftButton, outside, inside, 0},
        {"the other button", Qt::RightButton, inside, inside, 0},
    };
    for (const auto &c : cases) {
        taps = 0;
        QTest::mousePress(window.windowHandle(), c.Button, {}, c.Press);
        QTest::mouseRelease(window.windowHandle(), c.Button, {}, c.Release);
        EXPECT_EQ(taps, c.Taps) << c.What;
    }
    // Without a handler a tap does nothing.
    label->OnTap = nullptr;
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(taps, 0);
}

} // namespace

// The desktop's service for running programs: Esc given while the events
// run is the stop request; while a query is inside a step, the user's other
// actions are dropped rather than run.
#include "ScriptScreensFixture.h"

#include "screens/scripts/VojScriptPlatform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

class TClickCounter : public QWidget
{
public:
    int Clicks = 0;
    int Keys = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++Clicks; }
    void keyPressEvent(QKeyEvent *) override { ++Keys; }
};

void PostClickAndKeys(QWidget *Target)
{
    const QPointF at(5, 5);
    QCoreApplication::postEvent(Target, new QMouseEvent(QEvent::MouseButtonPress, at, Target->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(Target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    QCoreApplication::postEvent(Target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

} // namespace

TEST_F(ScriptScreensTest, EscStopsAndAQueryStepHoldsTheOtherInputBack)
{
    TClickCounter target;
    target.resize(40, 40);
    target.show();
    TProgPlatform &platform = TProgPlatform::Current();
    EXPECT_FALSE(platform.TakeStopRequest());

    struct TCase
    {
        bool InQuery;
        int Clicks, Keys;
    };
    for (const TCase &c : {TCase{false, 1, 1}, TCase{true, 0, 0}}) {
        target.Clicks = target.Keys = 0;
        PostClickAndKeys(&target);
        if (c.InQuery)
            platform.ProcessEventsInQuery();
        else
            platform.ProcessEvents();
        EXPECT_EQ(target.Clicks, c.Clicks) << c.InQuery;
        EXPECT_EQ(target.Keys, c.Keys) << c.InQuery; // Esc never reaches the screen
        EXPECT_TRUE(platform.TakeStopRequest()) << c.InQuery;
        EXPECT_FALSE(platform.TakeStopRequest()) << c.InQuery; // asked once
    }
    // Outside a run nothing is held back any more.
    target.Clicks = 0;
    PostClickAndKeys(&target);
    QCoreApplication::processEvents();
    EXPECT_EQ(target.Clicks, 1);
    EXPECT_FALSE(platform.TakeStopRequest());
}

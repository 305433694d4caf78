// The live compass: the short turn across north, the smoothing of the
// field vector, the detail line, and the screen without sensors worked by
// hand (typed angles, dragging, zoom limits, refit on resize).
#include "screens/personal/PersonalFixture.h"
#include "screens/personal/TestSensorBackend.h"

#include "screens/house/FrmCompass.h"
#include "screens/house/VojCompassReadout.h"

#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncMath.h"
#include "support/Pictures.h"

#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

namespace {

TEST(CompassReadoutTest, TurnsGoTheShortWayAcrossNorth)
{
    struct Case { double Old, H, From, To, Next; };
    const Case cases[] = {
        {350, 10, -10, 10, 10}, {10, 350, 10, -10, 350}, {0, 90, 0, 90, 90}, {200, 100, 200, 100, 100}, {359, 0.5, -1, 0.5, 0.5},
    };
    for (const Case &c : cases) {
        const TCompassTurn turn = CompassTurn(c.Old, c.H);
        EXPECT_DOUBLE_EQ(turn.From, c.From) << c.Old << " -> " << c.H;
        EXPECT_DOUBLE_EQ(turn.To, c.To) << c.Old << " -> " << c.H;
        EXPECT_DOUBLE_EQ(turn.Next, c.Next) << c.Old << " -> " << c.H;
    }
}

TEST(CompassReadoutTest, BigJumpsAreFollowedFastSmallNoiseSlowly)
{
    struct Case { double RawX, RawY, RawZ, X, Y, Z; };
    const Case cases[] = {
        {10, 0, 0, 6, 0, 0},         // distance 10 > 3: 60 %
        {0, 2, 2, 0, 0.1, 0.1},      // distance 2.83: 5 %
        {3, 0, 0, 0.15, 0, 0},       // exactly 3 is not above 3
        {0, -4, 0, 0, -2.4, 0},
    };
    for (const Case &c : cases) {
        TCompassField field;
        field.Take(c.RawX, c.RawY, c.RawZ);
        EXPECT_NEAR(field.X, c.X, 1e-12);
        EXPECT_NEAR(field.Y, c.Y, 1e-12);
        EXPECT_NEAR(field.Z, c.Z, 1e-12);
    }
}

TEST(CompassReadoutTest, DetailLineOfAnAngle)
{
    EXPECT_TRUE(CompassAngleDetail(2.0).startsWith(QStringLiteral("一８復"))) << CompassAngleDetail(2.0).toStdString();
    // Across the 64 sectors: two characters of number, a hexagram, two
    // blanks, a mansion with its degree; the angle and its turn by 360
    // give the same line.
    for (int b = 0; b < 64; ++b) {
        const double a = b * 5.625 + 2;
        const QString line = CompassAngleDetail(a);
        EXPECT_EQ(line, CompassAngleDetail(a + 360)) << a;
        EXPECT_TRUE(line.contains(QStringLiteral("  "))) << a;
        EXPECT_TRUE(line.endsWith(u'°') || line.endsWith(u'太') || line.endsWith(u'少') || line.endsWith(u'半'))
            << line.toStdString();
    }
    // Every hexagram is printed once around the ring.
    QSet<QString> names;
    for (int s = 0; s < 64; ++s)
        names.insert(CompassHexagramName(s));
    EXPECT_EQ(names.size(), 64);
}

class CompassFrameTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        frame = std::make_unique<TCompassFrame>();
        frame->ShowFrame(QStringLiteral("電子羅盤"), 0, [this](QObject *) { ++closes; }, QString());
        frame->resize(400, 600);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        frame.reset();
        PersonalTest::TearDown();
    }
    std::unique_ptr<TCompassFrame> frame;
    int closes = 0;
};

TEST_F(PersonalTest, TheHeadingSensorTurnsTheFaceThroughTheSmoothedFieldAndTheTiltMovesTheBubble)
{
    TTestMagnetometer magnetometer(QMagnetometer::sensorType, "voj.test.magnetometer");
    TTestAccelerometer accelerometer(QAccelerometer::sensorType, "voj.test.accelerometer");
    TCompassFrame frame;
    frame.ShowFrame(QStringLiteral("電子羅盤"), 0, {}, QString());
    frame.resize(400, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.ActiveSensor; }));
    EXPECT_TRUE(frame.HasHeading);
    EXPECT_TRUE(frame.HasMotion);
    EXPECT_TRUE(frame.CompassTimer->isActive());
    EXPECT_FALSE(Toasts().contains(Translate(QStringLiteral("NoHeading"))));
    frame.CompassTimer->stop(); // the test steps the updates itself
    ASSERT_NE(magnetometer.Backend(), nullptr);
    ASSERT_NE(accelerometer.Backend(), nullptr);
    accelerometer.Backend()->Feed(0, 0, 9.80665);
    // Field along +X (30 µT, in tesla as the sensor gives it): seat east.
    // A jump is followed 60 % at once, then, once within 3 µT, 5 % a step.
    struct TStep
    {
        double RawX, FieldX, Seat;
    };
    const TStep steps[] = {{30e-6, 18, 90}, {30e-6, 25.2, 90}, {30e-6, 28.08, 90}, {30e-6, 28.176, 90},
                           {-30e-6, -6.7296, 270}};
    for (const TStep &step : steps) {
        magnetometer.Backend()->Feed(step.RawX, 0, 0);
        frame.CompassTimerTimer();
        EXPECT_NEAR(frame.Field.X, step.FieldX, 1e-9);
        EXPECT_NEAR(frame.SeatAngle, step.Seat, 1e-9);
    }
    EXPECT_TRUE(frame.SeatLabel->text().contains(QStringLiteral("酉山"))) << frame.SeatLabel->text().toStdString();
    // Lying flat the bubble sits in the middle; tilted by 1 g along X it
    // moves 13 % of the face to the left.
    const QRectF face = frame.PictureRect;
    const double b = face.width() * 0.035;
    EXPECT_NEAR(frame.OldBall.x(), face.center().x() - b / 2, 1e-9);
    accelerometer.Backend()->Feed(9.80665, 0, 0);
    frame.CompassTimerTimer();
    EXPECT_NEAR(frame.OldBall.x(), face.center().x() - b / 2 - 0.13 * face.width(), 1e-9);
    EXPECT_NEAR(frame.OldBall.y(), face.center().y() - b / 2, 1e-9);
    QTest::qWait(300); // the turn's and the bubble's animations end
    testpics::Save(&frame, QStringLiteral("compass-live-heading"));
    // Closing lets the sensors go.
    frame.CancelButton->click();
    EXPECT_EQ(magnetometer.Backend(), nullptr);
    EXPECT_EQ(accelerometer.Backend(), nullptr);
}

TEST_F(CompassFrameTest, WithoutSensorsItIsAHandCompass)
{
    EXPECT_TRUE(frame->SeatLabel->text().contains(QStringLiteral("子山：0.00°"))) << frame->SeatLabel->text().toStdString();
    EXPECT_TRUE(frame->TowardLabel->text().contains(QStringLiteral("午向：180.00°")));
    QTest::qWait(700);
    EXPECT_TRUE(frame->ActiveSensor);
    EXPECT_FALSE(frame->HasHeading);
    EXPECT_FALSE(frame->CompassTimer->isActive());
    EXPECT_TRUE(Toasts().contains(Translate(QStringLiteral("NoHeading")))) << Toasts().join(u'|').toStdString();

    // In automatic mode the labels take no typed angle.
    frame->LabelClick(true);
    EXPECT_EQ(frame->findChild<QObject *>(QStringLiteral("AngleQuery")), nullptr);
    frame->AutoBtnImage->click();
    ASSERT_FALSE(frame->AutoMode);
    struct Case { bool Toward; const char *Text; double Seat, TowardA; };
    const Case cases[] = {{true, "90", 270, 90}, {false, "33.5", 33.5, 213.5}, {false, "abc", 0, 180}, {true, "-90", 90, 270}};
    for (const Case &c : cases) {
        frame->TypedAngle(c.Toward, QString::fromLatin1(c.Text));
        EXPECT_NEAR(frame->SeatAngle, c.Seat, 1e-9) << c.Text;
        EXPECT_NEAR(frame->TowardAngle, c.TowardA, 1e-9) << c.Text;
    }
    testpics::Save(frame.get(), QStringLiteral("compass_hand"));

    // Dragging a quarter turn round the centre turns the face with it.
    frame->TypedAngle(false, QStringLiteral("0"));
    const QPointF c = frame->PictureRect.center();
    frame->DragStart(c + QPointF(100, 0));
    frame->DragTo(c + QPointF(0.001, 100));
    frame->DragEnd();
    EXPECT_NEAR(frame->CompassRotation, 90, 0.01);
    EXPECT_NEAR(frame->SeatAngle, 270, 0.01);

    frame->OkButton->click();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(frame->ModalResult, mrOk);
    EXPECT_FALSE(frame->CompassTimer->isActive());
}

TEST_F(CompassFrameTest, HeadingAnimatesAcrossNorthAndZoomHasLimits)
{
    frame->OldHeading = 350;
    frame->SetHeading(10);
    EXPECT_DOUBLE_EQ(frame->PointerFloatAnimation->startValue().toDouble(), -10);
    EXPECT_DOUBLE_EQ(frame->PointerFloatAnimation->endValue().toDouble(), 10);
    EXPECT_DOUBLE_EQ(frame->CompassFloatAnimation->endValue().toDouble(), 10);
    EXPECT_DOUBLE_EQ(frame->OldHeading, 10);
    EXPECT_NEAR(frame->SeatAngle, 350, 1e-9);

    const double side = frame->PictureRect.width();
    frame->ZoomBy(3000);
    EXPECT_EQ(frame->PictureRect.width(), side);
    frame->ZoomBy(-side + 100);
    EXPECT_EQ(frame->PictureRect.width(), side);
    frame->ZoomBy(50);
    EXPECT_EQ(frame->PictureRect.width(), side + 50);
    frame->PanBy(QPointF(30, 0)); // automatic mode: a drag moves the face
    EXPECT_NE(frame->PictureRect.center(), frame->CompassLayout->rect().center());
    frame->resize(500, 700);
    QCoreApplication::processEvents();
    EXPECT_NEAR(frame->PictureRect.width(), 0.95 * std::min(frame->CompassLayout->width(), frame->CompassLayout->height()), 0.5);
    testpics::Save(frame.get(), QStringLiteral("compass_live"));
}

} // namespace

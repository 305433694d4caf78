// The live compass: the short turn across north, the smoothing of the
// field vector, the detail line, and the screen without sensors worked by
// hand (typed angles, dragging, zoom limits, refit on resize).
#include "screens/personal/PersonalFixture.h"
#include "screens/personal/TestSensorBackend.h"

#include "screens/house/FrmCompass.h"
#include "screens/house/VojCompassReadout.h"

#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncMath.h"
#include "support/Pictures.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

namespace {

// One of the 24 mountain names drawn upright, dark on light, at the size
// the face's mountain ring has on the screen.
QImage MountainGlyph(const QString &Name, int PixelSize)
{
    const int side = PixelSize * 3 / 2;
    QImage glyph(side, side, QImage::Format_Grayscale8);
    glyph.fill(Qt::white);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = p.font();
    font.setPixelSize(PixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(glyph.rect(), Qt::AlignCenter, Name);
    return glyph;
}

// Normalised correlation of Glyph with the part of Screen whose centre is
// At, leaving out the columns of the cross hair's vertical line.
double Likeness(const QImage &Screen, const QImage &Glyph, QPoint At, int CrossX)
{
    const int x0 = At.x() - Glyph.width() / 2, y0 = At.y() - Glyph.height() / 2;
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    int n = 0;
    for (int y = 0; y < Glyph.height(); ++y)
        for (int x = 0; x < Glyph.width(); ++x) {
            if (std::abs(x0 + x - CrossX) <= 3)
                continue;
            const double a = qGray(Screen.pixel(x0 + x, y0 + y)), b = qGray(Glyph.pixel(x, y));
            sa += a, sb += b, saa += a * a, sbb += b * b, sab += a * b, ++n;
        }
    const double cov = sab - sa * sb / n, va = saa - sa * sa / n, vb = sbb - sb * sb / n;
    return va > 0 && vb > 0 ? cov / std::sqrt(va * vb) : -1;
}

// The mountain a user reads on the face just under the facing label: the
// screen is read back at the top of the mountain ring and each of the 24
// names is laid over it; the best match is the name drawn there.
QString MountainUnderFacingLabel(TCompassFrame &Frame)
{
    const QImage screen = Frame.CompassLayout->grab().toImage();
    const QRectF face = Frame.PictureRect;
    const double scale = face.width() / 1000;
    const double ring = (500 - 2) * 0.89 * scale; // the mountain ring's radius
    const QPoint spot = QPointF(face.center().x(), face.center().y() - ring).toPoint();
    QString best;
    double bestLikeness = -2;
    for (int m = 0; m < 24; ++m) {
        const QImage glyph = MountainGlyph(Term::Seat24.value(m), qRound(1000 / 22 * scale));
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const double l = Likeness(screen, glyph, spot + QPoint(dx, dy), qRound(face.center().x()));
                if (l > bestLikeness)
                    bestLikeness = l, best = Term::Seat24.value(m);
            }
    }
    return best;
}

// Whether the needle's red half lies on the side of the centre that
// Direction (a screen vector) points to.
bool NeedleRedTowards(TCompassFrame &Frame, QPointF Direction)
{
    const QImage screen = Frame.CompassLayout->grab().toImage();
    const QPointF c = Frame.PictureRect.center();
    // Beyond the bubble at the centre, and beside the cross hair's line
    // that runs along the needle when it lies on an axis.
    const double length = Frame.PictureRect.width() * 0.135, width = length * 0.1864;
    const QPointF along = Direction * length * 0.17, beside(-Direction.y() * width * 0.2, Direction.x() * width * 0.2);
    const QColor red = screen.pixelColor((c + along + beside).toPoint());
    const QColor away = screen.pixelColor((c - along + beside).toPoint());
    return red.red() > 180 && red.green() < 80 && away.red() < 80;
}

TEST(CompassReadoutTest, TurnsGoTheShortWayAcrossNorth)
{
    struct Case
    {
        double Old, H, From, To, Next;
    };
    const Case cases[] = {
        {350, 10, -10, 10, 10},    {10, 350, 10, -10, 350},  {0, 90, 0, 90, 90},
        {200, 100, 200, 100, 100}, {359, 0.5, -1, 0.5, 0.5},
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
    struct Case
    {
        double RawX, RawY, RawZ, X, Y, Z;
    };
    const Case cases[] = {
        {10, 0, 0, 6, 0, 0},    // distance 10 > 3: 60 %
        {0, 2, 2, 0, 0.1, 0.1}, // distance 2.83: 5 %
        {3, 0, 0, 0.15, 0, 0},  // exactly 3 is not above 3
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
        frame->ShowFrame(
            QStringLiteral("電子羅盤"), 0, [this](QObject *) { ++closes; }, QString());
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
    const TStep steps[] = {
        {30e-6, 18, 90}, {30e-6, 25.2, 90}, {30e-6, 28.08, 90}, {30e-6, 28.176, 90}, {-30e-6, -6.7296, 270}};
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

// Laid flat, the field's direction in the device's own axes is where north
// lies on the screen (x to the right, y to the top). The face must turn so
// that its 子 lies there, the needle's red half with it, and the mountain
// drawn under the facing label must be the one the label names.
TEST_F(PersonalTest, TheFaceAndTheNeedleLieAlongTheFieldAndAgreeWithTheFacingLabel)
{
    TTestMagnetometer magnetometer(QMagnetometer::sensorType, "voj.test.magnetometer");
    TTestAccelerometer accelerometer(QAccelerometer::sensorType, "voj.test.accelerometer");
    TCompassFrame frame;
    frame.ShowFrame(QStringLiteral("電子羅盤"), 0, {}, QString());
    frame.resize(900, 1100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.ActiveSensor; }));
    frame.CompassTimer->stop();
    ASSERT_NE(magnetometer.Backend(), nullptr);
    accelerometer.Backend()->Feed(0, 0, 9.80665);
    struct Case
    {
        double FieldX, FieldY; // north on the screen
        const char *Facing;    // where the device's top points
        QPointF North;         // screen direction of north
        const char *Picture;
    };
    const Case cases[] = {{30e-6, 0, "酉", {1, 0}, "compass-live-north-right"},
                          {0, 30e-6, "子", {0, -1}, "compass-live-north-up"},
                          {-30e-6, 0, "卯", {-1, 0}, nullptr},
                          {0, -30e-6, "午", {0, 1}, nullptr}};
    for (const Case &c : cases) {
        for (int i = 0; i < 200; ++i) { // until the smoothed field has settled
            magnetometer.Backend()->Feed(c.FieldX, c.FieldY, 0);
            frame.CompassTimerTimer();
        }
        QTest::qWait(300); // the turn's animation ends
        const QString facing = QString::fromUtf8(c.Facing);
        EXPECT_TRUE(frame.TowardLabel->text().startsWith(u'▲' + facing + u'向'))
            << frame.TowardLabel->text().toStdString();
        EXPECT_EQ(MountainUnderFacingLabel(frame), facing) << c.Facing;
        EXPECT_TRUE(NeedleRedTowards(frame, c.North)) << c.Facing;
        if (c.Picture)
            testpics::Save(&frame, QString::fromLatin1(c.Picture));
    }
}

// By hand: unturned, then turned by typed angles and by a drag, the ring
// under the facing label names what the label says.
TEST_F(CompassFrameTest, TheRingUnderTheFacingLabelIsTheFacingMountainByHand)
{
    frame->resize(900, 1100);
    QCoreApplication::processEvents();
    EXPECT_EQ(MountainUnderFacingLabel(*frame), QStringLiteral("午"));
    testpics::Save(frame.get(), QStringLiteral("compass-unturned"));
    frame->AutoBtnImage->click();
    ASSERT_FALSE(frame->AutoMode);
    struct Case
    {
        bool Toward;
        const char *Text, *Facing;
    };
    const Case cases[] = {{true, "90", "卯"}, {false, "45", "坤"}, {true, "270", "酉"}, {false, "195", "癸"}};
    for (const Case &c : cases) {
        frame->TypedAngle(c.Toward, QString::fromLatin1(c.Text));
        const QString facing = QString::fromUtf8(c.Facing);
        EXPECT_TRUE(frame->TowardLabel->text().startsWith(u'▲' + facing + u'向'))
            << frame->TowardLabel->text().toStdString();
        EXPECT_EQ(MountainUnderFacingLabel(*frame), facing) << c.Text;
        if (c.Toward && QByteArray(c.Text) == "90")
            testpics::Save(frame.get(), QStringLiteral("compass-turned-90"));
    }
    // A quarter turn by the finger, clockwise from 午 facing: 卯 comes up.
    frame->TypedAngle(false, QStringLiteral("0"));
    const QPointF c = frame->PictureRect.center();
    frame->DragStart(c + QPointF(100, 0));
    frame->DragTo(c + QPointF(0.001, 100));
    frame->DragEnd();
    EXPECT_TRUE(frame->TowardLabel->text().startsWith(QStringLiteral("▲卯向")))
        << frame->TowardLabel->text().toStdString();
    EXPECT_EQ(MountainUnderFacingLabel(*frame), QStringLiteral("卯"));
}

TEST_F(CompassFrameTest, WithoutSensorsItIsAHandCompass)
{
    EXPECT_TRUE(frame->SeatLabel->text().contains(QStringLiteral("子山：0.00°")))
        << frame->SeatLabel->text().toStdString();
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
    struct Case
    {
        bool Toward;
        const char *Text;
        double Seat, TowardA;
    };
    const Case cases[] = {
        {true, "90", 270, 90}, {false, "33.5", 33.5, 213.5}, {false, "abc", 0, 180}, {true, "-90", 90, 270}};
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
    EXPECT_NEAR(frame->PictureRect.width(),
                0.95 * std::min(frame->CompassLayout->width(), frame->CompassLayout->height()), 0.5);
    testpics::Save(frame.get(), QStringLiteral("compass_live"));
}

} // namespace

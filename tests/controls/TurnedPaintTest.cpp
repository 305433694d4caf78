// A control that paints a large picture turned (as the luopan paints its
// ring plate) through the canvas, rendered into a picture of twice its
// scale: the picture is turned whole at the picture's resolution.
#include "foundation/graphics/VojPainterCanvas.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int Side = 490;

QImage Plate()
{
    QImage plate(2 * Side, 2 * Side, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::transparent);
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 235, 200));
    p.setPen(QPen(Qt::black, 3));
    p.drawEllipse(QRectF(4, 4, 2 * Side - 8, 2 * Side - 8));
    for (int i = 0; i < 12; ++i)
        p.drawLine(QPointF(Side, Side), QPointF(Side + (Side - 10) * std::cos(i * M_PI / 6),
                                                Side + (Side - 10) * std::sin(i * M_PI / 6)));
    return plate;
}

QTransform TurnedAboutCentre(double Angle)
{
    QTransform turn;
    turn.translate(Side / 2.0, Side / 2.0);
    turn.rotate(Angle);
    turn.translate(-Side / 2.0, -Side / 2.0);
    return turn;
}

class TTurnedPlate : public QWidget
{
public:
    TTurnedPlate(const QImage &Plate, double Angle) : plate(Plate), angle(Angle) { resize(Side, Side); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        TPainterCanvas canvas(*this);
        canvas.SetMatrix(TurnedAboutCentre(angle));
        canvas.DrawImage(plate, QRectF(plate.rect()), QRectF(0, 0, Side, Side), 1);
    }

private:
    QImage plate;
    double angle;
};

QImage Screen()
{
    QImage screen(2 * Side, 2 * Side, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(2);
    screen.fill(QColor(30, 60, 90));
    return screen;
}

} // namespace

TEST(TurnedPaint, AControlRenderedAtTwiceItsScaleIsTurnedWhole)
{
    const QImage plate = Plate();
    for (const double angle : {37.0, 200.5}) {
        SCOPED_TRACE(angle);
        TTurnedPlate control(plate, angle);
        QImage rendered = Screen();
        control.render(&rendered);
        QImage straight = Screen();
        {
            QPainter p(&straight);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            p.setTransform(TurnedAboutCentre(angle));
            p.drawImage(QRectF(0, 0, Side, Side), plate, QRectF(plate.rect()));
        }
        // Qt shades a few pixels a few steps differently depending on how
        // its work is cut in rows; a quarter left out differs everywhere.
        int pixels = 0, largest = 0;
        for (int y = 0; y < rendered.height(); ++y)
            for (int x = 0; x < rendered.width(); ++x) {
                const QRgb a = rendered.pixel(x, y), b = straight.pixel(x, y);
                if (a == b)
                    continue;
                ++pixels;
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(largest, 8);
        EXPECT_LE(pixels, rendered.width() * rendered.height() / 1000);
    }
}

#include "screens/house/VojHouseDrawPage.h"

#include "foundation/text/VojFuncMath.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString HouseDrawChartName = QStringLiteral("HouseImage");

QByteArray HouseDrawPng(const QImage &Picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Picture.save(&buffer, "PNG");
    return bytes;
}

// Into [0, 360) for any real angle, negative ones included; the page faces
// north for one that is no number.
double HouseDrawWrap(double A)
{
    return CompassDegrees(A).value_or(0);
}

} // namespace

QSizeF TVojHouseDrawPage::PageSize() const
{
    return Background.isNull() ? QSizeF(EmptySide, EmptySide) : QSizeF(Background.size());
}

double TVojHouseDrawPage::MinSize() const
{
    const QSizeF size = PageSize();
    return std::round(std::min(size.width(), size.height()) / 5);
}

void TVojHouseDrawPage::SetBackground(const QImage &Picture)
{
    Background = Picture;
    ResetChart();
}

void TVojHouseDrawPage::ResetChart()
{
    const QSizeF size = PageSize();
    const double side = std::min(size.width(), size.height()) / 2;
    Chart.Bounds = QRectF(0, 0, side, side);
}

void TVojHouseDrawPage::SetAngle(double A)
{
    NowAngle = HouseDrawWrap(A);
    Chart.Rotation = HouseDrawWrap(360 - (A - BaseAngle));
}

void TVojHouseDrawPage::ScaleChart(double Delta)
{
    const QPointF centre = Chart.Bounds.center();
    const double w = std::max(Chart.Bounds.width() + Delta, MinSize());
    const double h = std::max(Chart.Bounds.height() + Delta, MinSize());
    Chart.Bounds = QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

void TVojHouseDrawPage::MoveChart(const QPointF &Delta)
{
    Chart.Bounds.translate(Delta);
}

void TVojHouseDrawPage::SetChartOpacity(double Opacity)
{
    Chart.Opacity = std::clamp(Opacity, 0.0, 1.0);
}

bool TVojHouseDrawPage::ChartContains(const QPointF &PagePoint) const
{
    // Back into the chart's own upright frame.
    QTransform turn;
    const QPointF c = Chart.Bounds.center();
    turn.translate(c.x(), c.y()).rotate(Chart.Rotation).translate(-c.x(), -c.y());
    return Chart.Bounds.contains(turn.inverted().map(PagePoint));
}

void TVojHouseDrawPage::Paint(QPainter &Painter, const QImage &ChartPicture) const
{
    const QRectF page(QPointF(0, 0), PageSize());
    if (Background.isNull()) {
        Painter.fillRect(page, QColor(0xFF, 0xFF, 0xE0));
    } else {
        Painter.fillRect(page, Qt::white);
        Painter.setOpacity(BackOpacity);
        Painter.drawImage(page, Background);
    }
    Painter.save();
    const QPointF c = Chart.Bounds.center();
    Painter.translate(c);
    Painter.rotate(Chart.Rotation);
    Painter.translate(-c);
    Painter.setOpacity(Chart.Opacity);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!ChartPicture.isNull())
        Painter.drawImage(Chart.Bounds, ChartPicture);
    Painter.restore();
    Painter.setOpacity(1);
}

QImage TVojHouseDrawPage::Render(const QImage &ChartPicture) const
{
    QImage image(PageSize().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, ChartPicture);
    return image;
}

TVojDrawPage TVojHouseDrawPage::ToStored() const
{
    TVojDrawPage page;
    const QSizeF size = PageSize();
    page.Width = size.width();
    page.Height = size.height();
    page.Color = 0xFFFFFFE0;
    page.Angle = NowAngle;
    if (!Background.isNull())
        page.Background = HouseDrawPng(Background);
    TVojDrawShape chart;
    chart.Kind = TVojDrawShapeKind::Picture;
    chart.Text = HouseDrawChartName;
    chart.Bounds = Chart.Bounds;
    chart.Angle = Chart.Rotation;
    chart.Opacity = Chart.Opacity;
    page.Shapes.push_back(chart);
    return page;
}

void TVojHouseDrawPage::FromStored(const TVojDrawPage &Page)
{
    QImage background;
    if (!Page.Background.isEmpty() && !background.loadFromData(Page.Background, "PNG"))
        throw EVojDrawFormatError(QStringLiteral("The stored drawing is damaged: its background is not a picture."));
    SetBackground(background);
    Chart.Opacity = 1;
    for (const TVojDrawShape &shape : Page.Shapes)
        if (shape.Kind == TVojDrawShapeKind::Picture && shape.Text == HouseDrawChartName) {
            Chart.Bounds = shape.Bounds;
            Chart.Rotation = shape.Angle;
            Chart.Opacity = shape.Opacity;
            break;
        }
    NowAngle = HouseDrawWrap(Page.Angle);
}

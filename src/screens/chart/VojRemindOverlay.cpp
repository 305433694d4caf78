/*
 * Paints a dark layer with one hole and a blinking caption. SetStep stores the hole and settles
 * the caption's font size, and ShowLabelAt measures the caption with that font to place it, so
 * SetStep comes first. The running animation then changes labelOpacity_ and repaints just the
 * caption's surroundings.
 */
#include "screens/chart/VojRemindOverlay.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

TRemindOverlay::TRemindOverlay(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("RemindRectangle"));
    blink_ = new QVariantAnimation(this);
    blink_->setStartValue(0.3);
    blink_->setKeyValueAt(0.5, 1.0);
    blink_->setEndValue(0.3);
    blink_->setDuration(1000);
    blink_->setLoopCount(-1);
    connect(blink_, &QVariantAnimation::valueChanged, this, [this](const QVariant &V) {
        labelOpacity_ = V.toDouble();
        // The margin of 4 takes in the caption's shadow, which is drawn 2 pixels off.
        update(LabelRect().toAlignedRect().adjusted(-4, -4, 4, 4));
    });
    hide();
}

void TRemindOverlay::SetStep(const QRectF &Hole, bool Circle, double Radius, const QString &Caption, double FontSize)
{
    hole_ = Hole;
    circle_ = Circle;
    radius_ = Radius;
    caption_ = Caption;
    font_ = font();
    // The size starts at 8 or more and shrinks no further than 8. A width of 0, before the layer
    // has a size, skips the shrinking.
    font_.setPixelSize(qMax(8, int(FontSize)));
    // A caption wider than the screen is set smaller rather than cut.
    while (width() > 0 && LabelSize().width() > width() && font_.pixelSize() > 8)
        font_.setPixelSize(font_.pixelSize() - 1);
    update();
}

void TRemindOverlay::MoveLabel(const QPointF &TopLeft)
{
    labelPos_ = TopLeft;
    update();
}

void TRemindOverlay::ShowLabelAt(QPointF TopLeft)
{
    const QSizeF s = LabelSize();
    // The inner qMax keeps the upper bound from going below 0: a caption 300 wide on a layer of
    // 200 lands at x = 0.
    TopLeft.setX(qBound(0.0, TopLeft.x(), qMax(0.0, width() - s.width())));
    TopLeft.setY(qBound(0.0, TopLeft.y(), qMax(0.0, height() - s.height())));
    MoveLabel(TopLeft);
    show();
    raise();
    SetBlinking(true);
}

QSizeF TRemindOverlay::LabelSize() const
{
    // A caption may hold several lines (the step, then how to go on).
    const QFontMetricsF m(font_);
    const QStringList lines = caption_.split(QLatin1Char('\n'));
    qreal wide = 0;
    for (const QString &line : lines)
        wide = qMax(wide, m.horizontalAdvance(line));
    // Three lines take one height and two line spacings. An empty caption still splits into one
    // line, so the factor is never negative.
    return {wide + 4, m.height() + m.lineSpacing() * qreal(lines.size() - 1) + 4};
}

QPainterPath TRemindOverlay::DimPath() const
{
    QPainterPath path;
    // With the odd-even rule the hole, lying inside the outer rectangle, counts as outside and
    // stays unpainted.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(rect()));
    if (circle_)
        path.addEllipse(hole_);
    else if (!hole_.isEmpty())
        path.addRoundedRect(hole_, radius_, radius_);
    return path;
}

void TRemindOverlay::SetBlinking(bool On)
{
    if (On)
        blink_->start();
    else
        blink_->stop();
    labelOpacity_ = 1;
}

bool TRemindOverlay::Blinking() const
{
    return blink_->state() == QAbstractAnimation::Running;
}

void TRemindOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(DimPath(), QColor(0, 0, 0, 230));
    p.setFont(font_);
    // Set after the dark fill, so the caption blinks and the layer does not.
    p.setOpacity(labelOpacity_);
    const QRectF label = LabelRect();
    p.setPen(QColor(255, 255, 255, 150));
    p.drawText(label.translated(2, 2), Qt::AlignCenter, caption_);
    p.setPen(QColor(0xFF, 0xD7, 0x00));
    p.drawText(label, Qt::AlignCenter, caption_);
}

void TRemindOverlay::mousePressEvent(QMouseEvent *Event)
{
    Event->accept();
}

void TRemindOverlay::mouseReleaseEvent(QMouseEvent *Event)
{
    Event->accept();
    if (OnTap)
        OnTap();
}

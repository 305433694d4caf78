#include "screens/chart/VojFloatBar.h"

#include "controls/style/VojContrastStyle.h"

#include "controls/style/VojStyleManager.h"

#include "controls/style/VojCalloutRectangle.h"
#include "controls/style/VojControlHelpers.h"
#include "core/soft/VojSoft.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

TVojFloatBar::TVojFloatBar(const QString &Name, int ContentHeight, QWidget *Parent) : QWidget(Parent)
{
    setObjectName(Name);
    CalloutRectangle = new TCalloutRectangle(this);
    CalloutRectangle->setObjectName(QStringLiteral("CalloutRectangle"));
    CalloutRectangle->SetFillColor(QColor::fromRgba(0x99000000)); // black at opacity 0.6
    CalloutRectangle->SetRadius(5);
    CalloutRectangle->SetCalloutWidth(23);
    CalloutRectangle->SetCalloutLength(11);
    CalloutRectangle->SetCalloutPosition(TCalloutPosition::Bottom);
    CalloutRectangle->SetPadding(QMargins(3, 3, 3, 14));
    // The button rows are laid out by hand for an inner width of 336.
    CalloutRectangle->setFixedSize(346, 30 + ContentHeight + 22);
    OpacityTrackBar = new QSlider(Qt::Horizontal, CalloutRectangle);
    OpacityTrackBar->setObjectName(QStringLiteral("OpacityTrackBar"));
    OpacityTrackBar->setRange(20, 100);
    OpacityTrackBar->setValue(100);
    OpacityTrackBar->setFixedHeight(30);
    ContentLayout = new QWidget(CalloutRectangle);
    ContentLayout->setObjectName(QStringLiteral("ContentLayout"));
    ContentLayout->setFixedHeight(ContentHeight);
    auto *column = new QVBoxLayout(CalloutRectangle);
    // The callout's padding is the only margin: the buttons are laid out for
    // its whole inner width (a style's layout margins cut the last column).
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(OpacityTrackBar);
    column->addWidget(ContentLayout, 1);
    CalloutOpacity = new QGraphicsOpacityEffect(CalloutRectangle);
    CalloutOpacity->setOpacity(1);
    CalloutRectangle->setGraphicsEffect(CalloutOpacity);
    connect(OpacityTrackBar, &QSlider::valueChanged, this, &TVojFloatBar::OpacityTrackBarChange);
    if (Parent)
        setGeometry(Parent->rect());
    hide();
}

void TVojFloatBar::OpacityTrackBarChange()
{
    CalloutOpacity->setOpacity(OpacityTrackBar->value() / 100.0);
}

double TVojFloatBar::CalloutOpacityValue() const
{
    return CalloutOpacity->opacity();
}

void TVojFloatBar::FollowTarget(const QRectF &Target)
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    raise();
    FollowRect(CalloutRectangle, Target, 0, 0, 4);
}

unsigned TVojFloatBar::InverseColor(unsigned Color)
{
    return (Color & 0xFF000000u) | (~Color & 0x00FFFFFFu);
}

QToolButton *TVojFloatBar::AddButton(const QString &Name, const QString &Text, int X, int Y, int Width, int Height,
                                     unsigned Color)
{
    auto *button = new QToolButton(ContentLayout);
    button->setObjectName(Name);
    button->setText(Text);
    button->setGeometry(X, Y, Width, Height);
    const bool light = CoreSoft ? CoreSoft->IsStyleLight : true;
    // The design's colour (inverted on a dark style), as deep or as light as
    // the button's face needs for its text to read.
    const QColor c = ReadableTextColor(button, QColor::fromRgba(light ? Color : InverseColor(Color)));
    // Checked, it stands on the selection colour.
    button->setStyleSheet(QStringLiteral("QToolButton { color: %1; } ").arg(c.name()) +
                          QLatin1String(CheckedToolButtonTextRule));
    return button;
}

void TVojFloatBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(0x3CF6D7FA));
}

void TVojFloatBar::mouseReleaseEvent(QMouseEvent *Event)
{
    // A tap beside the bubble hides the bar.
    if (!CalloutRectangle->geometry().contains(Event->position().toPoint()))
        hide();
}

void TVojFloatBar::mousePressEvent(QMouseEvent *Event)
{
    Event->accept(); // taps on the layer do not reach the chart below
}

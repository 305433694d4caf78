#include "controls/toast/VojToastParts.h"

#include "controls/paint/VojWidgetHelper.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <algorithm>

TVojToastBox::TVojToastBox(QWidget *AParent) : QWidget(AParent), FEffect(new QGraphicsOpacityEffect(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FEffect->setOpacity(0);
    setGraphicsEffect(FEffect);
}

double TVojToastBox::Opacity() const
{
    return FEffect->opacity();
}

void TVojToastBox::SetOpacity(double Value)
{
    FEffect->setOpacity(std::clamp(Value, 0.0, 1.0));
}

void TVojToastBox::SetPadding(double Value)
{
    FPadding = Value;
    PlaceContent();
}

void TVojToastBox::resizeEvent(QResizeEvent *Event)
{
    PlaceContent();
    QWidget::resizeEvent(Event);
}

void TVojToastBox::PlaceContent()
{
    const int p = int(std::lround(FPadding));
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setGeometry(rect().adjusted(p, p, -p, -p));
}

TVojToastText::TVojToastText(QWidget *AParent) : QWidget(AParent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TVojToastText::SetText(const QString &Value)
{
    ChangeAndRepaint(*this, FText, Value);
}

void TVojToastText::SetFontColor(TAlphaColor Value)
{
    ChangeAndRepaint(*this, FFontColor, Value);
}

void TVojToastText::SetFontSize(double Value)
{
    ChangeAndRepaint(*this, FFontSize, Value);
}

void TVojToastText::SetScale(double Value)
{
    ChangeAndRepaint(*this, FScale, Value);
}

QFont TVojToastText::ToastFont(double FontSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(std::max(1, int(std::lround(FontSize))));
    return font;
}

void TVojToastText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(FScale, FScale);
    painter.translate(-centre);
    painter.setFont(ToastFont(FFontSize));
    painter.setPen(QColor::fromRgba(FFontColor));
    painter.drawText(QRectF(rect()), Qt::AlignCenter, FText);
}

#include "controls/style/VojContrastStyle.h"

#include "controls/style/VojTreeViewHelper.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

namespace {

bool IsCheckedButtonPanel(QStyle::PrimitiveElement Element, const QStyleOption *Option)
{
    const bool panel = Element == QStyle::PE_PanelButtonTool || Element == QStyle::PE_PanelButtonCommand ||
                       Element == QStyle::PE_PanelButtonBevel;
    return panel && (Option->state & QStyle::State_On);
}

bool IsCheckIndicator(QStyle::PrimitiveElement Element)
{
    return Element == QStyle::PE_IndicatorCheckBox || Element == QStyle::PE_IndicatorItemViewItemCheck;
}

// The expand button of a tree that asks for large ones.
bool IsLargeExpander(QStyle::PrimitiveElement Element, const QStyleOption *Option, const QWidget *Widget)
{
    return Element == QStyle::PE_IndicatorBranch && (Option->state & QStyle::State_Children) && Widget &&
           Widget->property(TreeLargeExpanders).toBool();
}

// The check mark of an item that is one choice among its siblings.
bool IsRadioItemCheck(QStyle::PrimitiveElement Element, const QStyleOption *Option)
{
    if (Element != QStyle::PE_IndicatorItemViewItemCheck)
        return false;
    const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(Option);
    return item && item->index.data(TreeRadioItemRole).toBool();
}

QPen TextPen(const QStyleOption *Option)
{
    const QPalette::ColorGroup group = Option->state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    return QPen(Option->palette.color(group, QPalette::Text), 1);
}

} // namespace

TVojContrastStyle::TVojContrastStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TVojContrastStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption *Option, QPainter *Painter,
                                      const QWidget *Widget) const
{
    if (IsCheckedButtonPanel(Element, Option)) {
        Painter->save();
        Painter->setRenderHint(QPainter::Antialiasing);
        Painter->setPen(Qt::NoPen);
        Painter->setBrush(Option->palette.color(QPalette::Highlight));
        Painter->drawRoundedRect(QRectF(Option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        Painter->restore();
        return;
    }
    if (IsLargeExpander(Element, Option, Widget)) {
        // Twice the size about the button's own centre.
        const QPointF c = QRectF(Option->rect).center();
        Painter->save();
        Painter->translate(c);
        Painter->scale(2, 2);
        Painter->translate(-c);
        QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
        Painter->restore();
        return;
    }
    if (IsRadioItemCheck(Element, Option)) {
        QStyleOptionButton radio;
        radio.QStyleOption::operator=(*Option);
        QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, &radio, Painter, Widget);
        Painter->save();
        Painter->setRenderHint(QPainter::Antialiasing);
        Painter->setPen(TextPen(Option));
        Painter->setBrush(Qt::NoBrush);
        Painter->drawEllipse(QRectF(Option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        Painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
    if (IsCheckIndicator(Element)) {
        Painter->save();
        Painter->setPen(TextPen(Option));
        Painter->setBrush(Qt::NoBrush);
        Painter->drawRect(QRectF(Option->rect).adjusted(0.5, 0.5, -1.5, -1.5));
        Painter->restore();
    }
}

void TVojContrastStyle::drawControl(ControlElement Element, const QStyleOption *Option, QPainter *Painter,
                                    const QWidget *Widget) const
{
    const bool label = Element == CE_ToolButtonLabel || Element == CE_PushButtonLabel;
    if (label && (Option->state & State_On)) {
        // The label of a checked button stands on the selection colour. The
        // copy keeps its own type: a style option has no virtual destructor.
        const auto drawRecoloured = [&](auto Copy) {
            const QColor text = Option->palette.color(QPalette::HighlightedText);
            Copy.palette.setColor(QPalette::ButtonText, text);
            Copy.palette.setColor(QPalette::WindowText, text);
            QProxyStyle::drawControl(Element, &Copy, Painter, Widget);
        };
        if (const auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(Option)) {
            drawRecoloured(QStyleOptionToolButton(*tool));
            return;
        }
        if (const auto *push = qstyleoption_cast<const QStyleOptionButton *>(Option)) {
            drawRecoloured(QStyleOptionButton(*push));
            return;
        }
    }
    QProxyStyle::drawControl(Element, Option, Painter, Widget);
}

void InstallContrastStyle()
{
    QApplication::setStyle(new TVojContrastStyle);
}

/*
 * Paints a widget with its children into a picture of another size, and keeps child positions
 * relative to a rectangle. ScreenshotScale fills a bitmap, then either scales the present layout
 * into it or lays the widget out anew at the bitmap's pixel size, and finally puts the old
 * geometry back. InitMarginScale and MarginScale belong together: the second matches the fractions
 * of the first to the children by list position, so the children and their order must not change
 * in between.
 */
#include "controls/paint/VojWidgetHelper.h"

#include "controls/paint/VojControl.h"
#include "foundation/graphics/VojBitmapHelper.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// A hidden widget receives its resize event only when it is shown; a picture
// needs the new layout (and the rebuilt pictures) now.
void SendPendingResizes(QWidget &Widget)
{
    if (Widget.testAttribute(Qt::WA_PendingResizeEvent)) {
        // Cleared before sending, so that showing the widget later does not deliver the same
        // resize again.
        Widget.setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(Widget.size(), QSize());
        QCoreApplication::sendEvent(&Widget, &event);
    }
    // The layout places the children before the recursion, which then sends the resizes this
    // leaves pending.
    if (QLayout *layout = Widget.layout())
        layout->activate();
    for (QWidget *child : ChildControls(Widget))
        SendPendingResizes(*child);
}

void LayOut(QWidget &Control, const QRect &Geometry)
{
    Control.setGeometry(Geometry);
    SendPendingResizes(Control);
}

bool AnyPictureFailed(QWidget &Control)
{
    // findChildren returns descendants only, so the control itself is asked separately.
    if (auto *control = qobject_cast<TVojControl *>(&Control); control && control->PictureFailed())
        return true;
    const auto children = Control.findChildren<TVojControl *>();
    return std::any_of(children.begin(), children.end(),
                       [](const TVojControl *child) { return child->PictureFailed(); });
}

// Control with its children, at its present size, scaled into Target.
void RenderInto(QWidget &Control, QImage &Bitmap, const QRectF &Target)
{
    QPainter painter(&Bitmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(Target.topLeft());
    painter.scale(Target.width() / Control.width(), Target.height() / Control.height());
    // DrawChildren alone leaves out the window background, so the bitmap's fill colour stays where
    // the widgets paint nothing.
    Control.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

// Lays the control out at sizes from (Width, Height) downwards until its
// pictures can be drawn, then paints it into Target. False when every size
// failed.
bool RenderAtPixelSize(QWidget &Control, QImage &Bitmap, const QRectF &Target, double Width, double Height)
{
    // The factor shrinks along with the size, so the steps multiply up: a width of 1000 is tried
    // at 1000, 900, 720, 504, 302 and so on, in at most ten passes. Target stays the same, so a
    // smaller layout is enlarged to fill it.
    for (float f = 1; f > 0.05f;) {
        const QRect geometry(0, 0, int(std::lround(Width)), int(std::lround(Height)));
        if (!geometry.isEmpty()) {
            LayOut(Control, geometry);
            if (!AnyPictureFailed(Control)) {
                RenderInto(Control, Bitmap, Target);
                return true;
            }
        }
        f -= 0.1f;
        Width *= f;
        Height *= f;
    }
    return false;
}

QRect RoundedRect(const QRectF &R)
{
    // Edges are rounded, not sizes: neighbours meeting at 20.6 both get 21, with no gap or
    // overlap.
    const QPoint topLeft(int(std::lround(R.left())), int(std::lround(R.top())));
    const QPoint bottomRight(int(std::lround(R.right())), int(std::lround(R.bottom())));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

} // namespace

QList<QWidget *> ChildControls(const QWidget &Control)
{
    QList<QWidget *> result;
    // A child window, such as a dialog, has its own place on the screen and is no part of this
    // layout.
    for (QWidget *child : Control.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            result.append(child);
    return result;
}

QSizeF ScreenshotSize(const QSizeF &ControlSize, float RetinaScale)
{
    // The sign does not affect the size; ScreenshotScale uses it to choose the way of rendering.
    const float k = std::fabs(RetinaScale);
    float width = float(ControlSize.width()) * k, height = float(ControlSize.height()) * k;
    float f = 1;
    do {
        width *= f;
        height *= f;
        f -= 0.1f;
    } while (!(width < ScreenshotMaxSide && height < ScreenshotMaxSide) && f > 0);
    return QSizeF(width, height);
}

QImage ScreenshotScale(QWidget &Control, float RetinaScale, const QMarginsF &MarginScale, TAlphaColor BackColor1)
{
    const QSizeF wanted = ScreenshotSize(Control.size(), RetinaScale);
    QImage bitmap;
    TBitmapHelper::TrySetSize(bitmap, float(wanted.width()), float(wanted.height()));
    if (bitmap.isNull())
        return QImage();
    // Read back from the bitmap, which may be smaller than the wanted size.
    const double width = bitmap.width(), height = bitmap.height();
    bitmap.fill(QColor::fromRgba(BackColor1));
    const double longer = std::max(width, height);
    // Margins are fractions of the longer side, so equal values give equal widths all round: 0.1
    // on a 1000 x 500 bitmap takes 100 pixels from each side and leaves 800 x 300.
    const QRectF target(QPointF(longer * MarginScale.left(), longer * MarginScale.top()),
                        QPointF(width - longer * MarginScale.right(), height - longer * MarginScale.bottom()));

    const QRect saved = Control.geometry();
    bool painted = false;
    if (RetinaScale < 0) {
        if (!Control.size().isEmpty()) {
            RenderInto(Control, bitmap, target);
            painted = true;
        }
    } else {
        painted = RenderAtPixelSize(Control, bitmap, target, width, height);
    }
    // Rendering at pixel size moved and resized the live control; LayOut also brings the children
    // and their pictures back to the old size.
    LayOut(Control, saved);
    return painted ? bitmap : QImage();
}

QList<QMarginsF> InitMarginScale(const QWidget &Control, const QRectF &DesRect)
{
    QList<QMarginsF> result;
    if (DesRect.isEmpty())
        return result;
    const double w = DesRect.width(), h = DesRect.height();
    for (const QWidget *child : ChildControls(Control)) {
        const QRectF b(child->geometry());
        // Each edge is kept as its distance from the same edge of DesRect, so right and bottom are
        // negative inside it. A child from 20 to 180 in a width of 200 gives 0.1 and -0.1;
        // MarginScale at a width of 400 then places it from 40 to 360.
        result.append(QMarginsF((b.left() - DesRect.left()) / w, (b.top() - DesRect.top()) / h,
                                (b.right() - DesRect.right()) / w, (b.bottom() - DesRect.bottom()) / h));
    }
    return result;
}

void MarginScale(QWidget &Control, const QRectF &DesRect, const QList<QMarginsF> &Scales)
{
    auto *control = qobject_cast<TVojControl *>(&Control);
    // Holds back the control's own rebuild until all children are placed; a plain widget has no
    // bracket to open.
    if (control)
        control->BeginUpdate();
    const double w = DesRect.width(), h = DesRect.height();
    const QList<QWidget *> children = ChildControls(Control);
    for (qsizetype k = 0; k < children.size() && k < Scales.size(); ++k) {
        const QMarginsF &m = Scales[k];
        children[k]->setGeometry(
            RoundedRect(QRectF(QPointF(m.left() * w + DesRect.left(), m.top() * h + DesRect.top()),
                               QPointF(m.right() * w + DesRect.right(), m.bottom() * h + DesRect.bottom()))));
    }
    if (control)
        control->EndUpdate();
}

/*
 * Counts nested update brackets and turns the rebuilds asked for inside them into one at the end.
 * The picture and layout helpers pass on to the free functions of the same names.
 */
#include "controls/paint/VojControl.h"

#include "controls/paint/VojWidgetHelper.h"
#include "foundation/graphics/VojScreenScale.h"

TVojControl::TVojControl(QWidget *AOwner) : QWidget(AOwner) {}

void TVojControl::BeginUpdate()
{
    ++FUpdateCount;
}

void TVojControl::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, so the count never drops below 0.
    if (FUpdateCount == 0 || --FUpdateCount > 0)
        return;
    if (FShowUpdatePending) {
        // Cleared before the call, so that a bracket opened and closed inside ShowUpdate does not
        // run it again.
        FShowUpdatePending = false;
        ShowUpdate();
    } else {
        update();
    }
}

bool TVojControl::DeferShowUpdate()
{
    if (!IsUpdating())
        return false;
    FShowUpdatePending = true;
    return true;
}

QRectF TVojControl::ScalePaddingRect(const QRectF &R) const
{
    const QMargins padding = contentsMargins();
    const double s = ScreenScale();
    // A margin of 10 at a ScreenScale of 2 moves its side by 20.
    return QRectF(QPointF(R.left() + padding.left() * s, R.top() + padding.top() * s),
                  QPointF(R.right() - padding.right() * s, R.bottom() - padding.bottom() * s));
}

QImage TVojControl::ScreenshotScale(float RetinaScale, const QMarginsF &MarginScale, TAlphaColor BackColor1)
{
    return ::ScreenshotScale(*this, RetinaScale, MarginScale, BackColor1);
}

QList<QMarginsF> TVojControl::InitMarginScale(const QRectF &DesRect) const
{
    return ::InitMarginScale(*this, DesRect);
}

void TVojControl::MarginScale(const QRectF &DesRect, const QList<QMarginsF> &Scales)
{
    ::MarginScale(*this, DesRect, Scales);
}

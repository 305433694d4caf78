#pragma once
// Picture and layout helpers that work on any widget: a picture of a widget
// with its children at a chosen scale (to share, save and print charts), and
// recording and re-applying the placement of child widgets relative to a
// rectangle.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRectF>

class QWidget;

// Sides of a picture are kept below this many pixels.
inline constexpr float ScreenshotMaxSide = 4000;

// Control and its children painted at |RetinaScale| times their size, on
// BackColor1. Sides of 4000 pixels or more are reduced by the factors 1, 0.9,
// 0.8 ... applied in turn. MarginScale holds the margins as fractions of the
// longer side. With a positive RetinaScale the control is laid out at the
// picture's pixel size first (a painted control then draws at that size);
// when that fails it is tried again smaller. The control's geometry is
// restored afterwards. A null image when no picture could be made (the
// bitmap cannot be allocated, or painting failed at every size): the caller
// reports the failure rather than sharing an empty picture.
QImage ScreenshotScale(QWidget &Control, float RetinaScale, const QMarginsF &MarginScale, TAlphaColor BackColor1);

// The picture size ScreenshotScale asks for before allocation: the scaled
// size reduced by the accumulating factors until both sides are below the cap.
QSizeF ScreenshotSize(const QSizeF &ControlSize, float RetinaScale);

// One entry per child widget, in child order: the offsets of its left, top,
// right and bottom edges from the same edges of DesRect, as fractions of
// DesRect's width (left, right) and height (top, bottom). Nothing for an
// empty DesRect, which no placement can be measured against.
QList<QMarginsF> InitMarginScale(const QWidget &Control, const QRectF &DesRect);
// Gives the k-th child widget the bounds that entry k of Scales describes
// relative to DesRect; children beyond the list keep their bounds.
void MarginScale(QWidget &Control, const QRectF &DesRect, const QList<QMarginsF> &Scales);

// The child widgets of Control in child order (the children MarginScale counts).
QList<QWidget *> ChildControls(const QWidget &Control);

// A property setter's common step: stores Value and repaints Widget when it
// differs from Field; false when nothing changed.
template <typename TWidget, typename T>
bool ChangeAndRepaint(TWidget &Widget, T &Field, const T &Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    Widget.update();
    return true;
}

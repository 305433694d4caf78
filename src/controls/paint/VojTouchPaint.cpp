/*
 * Turns Qt mouse events into a press, move and release sequence whose result is carried by the
 * visibility of SelRectangle: SelectAtPoint shows or hides the mark, and MouseUp fires OnSelClick
 * only if it is not hidden. The mark is a child widget, so moving it needs no rebuild of the
 * cached picture.
 */
#include "controls/paint/VojTouchPaint.h"

#include <QMouseEvent>

TVojTouchPaint::TVojTouchPaint(QWidget *AOwner) : TVojCustomPaint(AOwner)
{
    SelRectangle = new TVojRectangle(this);
    SelRectangle->setVisible(false);
    // Otherwise the mark, shown right under the pointer, would take the events meant for the
    // control.
    SelRectangle->SetHitTest(false);
    SelRectangle->SetFillColor(0xFFFFFF00);
    SelRectangle->SetOpacity(0.2);
}

void TVojTouchPaint::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojCustomPaint::DoPaintCanvas(Sender, Canvas, ARect);
    // The mark lives in widget units, so it takes rect() and not ARect, which is in bitmap pixels
    // when the cached picture is drawn.
    SelRectangle->SetBoundsRect(QRectF(rect()));
}

void TVojTouchPaint::RepaintSelRectangle()
{
    // Inside a paint pass the mark is painted right after its parent anyway;
    // asking again from there would start the next pass.
    if (!FInPaint)
        SelRectangle->update();
}

void TVojTouchPaint::SelectAtPoint(float X, float Y)
{
    SelRectangle->setVisible(SelRectangle->BoundsRect().contains(QPointF(X, Y)));
    RepaintSelRectangle();
}

void TVojTouchPaint::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, float X, float Y)
{
    IsMouseDown = true;
    if (TrackMouseShowSel)
        SelectAtPoint(X, Y);
}

void TVojTouchPaint::MouseMove(Qt::KeyboardModifiers, float X, float Y)
{
    if (!IsMouseDown)
        return;
    if (!QRectF(rect()).contains(QPointF(X, Y))) {
        // This also ends the press, so moves that come back into the control are ignored until the
        // next one.
        DoMouseLeave();
        return;
    }
    if (TrackMouseShowSel)
        SelectAtPoint(X, Y);
}

void TVojTouchPaint::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, float X, float Y)
{
    if (!TrackMouseShowSel)
        SelectAtPoint(X, Y);
    IsMouseDown = false;
    // isHidden asks about the mark's own state, whereas isVisible would also depend on its parents
    // being shown.
    if (!SelRectangle->isHidden() && OnSelClick)
        OnSelClick(this);
}

void TVojTouchPaint::DoMouseLeave()
{
    IsMouseDown = false;
    SelRectangle->setVisible(false);
}

void TVojTouchPaint::mousePressEvent(QMouseEvent *Event)
{
    const QPointF p = Event->position();
    MouseDown(Event->button(), Event->modifiers(), float(p.x()), float(p.y()));
}

void TVojTouchPaint::mouseMoveEvent(QMouseEvent *Event)
{
    const QPointF p = Event->position();
    MouseMove(Event->modifiers(), float(p.x()), float(p.y()));
}

void TVojTouchPaint::mouseReleaseEvent(QMouseEvent *Event)
{
    const QPointF p = Event->position();
    MouseUp(Event->button(), Event->modifiers(), float(p.x()), float(p.y()));
}

void TVojTouchPaint::leaveEvent(QEvent *Event)
{
    DoMouseLeave();
    TVojCustomPaint::leaveEvent(Event);
}

void TVojTouchPaint::paintEvent(QPaintEvent *Event)
{
    TVojCustomPaint::paintEvent(Event);
    FInPaint = true;
    RepaintSelRectangle();
    FInPaint = false;
}

#pragma once
// A painted control that can be tapped: while the pointer (a mouse button or
// a finger; touches arrive as synthesized mouse events) is pressed, a
// translucent mark shows over the cell under it, and a release while the
// mark is visible fires OnSelClick. Dragging out of the control cancels the
// tap. Descendants place the mark over their cells by overriding
// SelectAtPoint and RepaintSelRectangle.
#include "controls/paint/VojCustomPaint.h"
#include "controls/paint/VojRectangle.h"

class TVojTouchPaint : public TVojCustomPaint
{
    Q_OBJECT

public:
    explicit TVojTouchPaint(QWidget *AOwner = nullptr);

    TNotifyEvent OnSelClick;
    // A press is in progress.
    bool IsMouseDown = false;
    // The selection mark: yellow at opacity 0.2, hidden at first, never
    // taking pointer input. Owned by the control as its child.
    TVojRectangle *SelRectangle = nullptr;
    // True: the mark follows the pointer while pressed; false: only the
    // release point decides.
    bool TrackMouseShowSel = true;

protected:
    // The base paint operation, then the mark over the whole control.
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    // Runs after every paint pass. Descendants first put the mark over the
    // selected cell (local units) and set whether it shows, then call this.
    virtual void RepaintSelRectangle();
    // The mark shows when (X, Y), in local units, lies inside its bounds.
    // Descendants find and store the cell under the point instead.
    virtual void SelectAtPoint(float X, float Y);

    // Pointer handlers in local units, called by the Qt events below.
    // Descendants that act on a tap override MouseUp, act on their selected
    // cell and call the inherited one.
    virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    virtual void MouseMove(Qt::KeyboardModifiers Shift, float X, float Y);
    virtual void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    // Ends a press without a tap and hides the mark: the pointer left the
    // control (also while the button is held, which Qt reports as moves).
    virtual void DoMouseLeave();

    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;

private:
    bool FInPaint = false;
};

#pragma once
// Scrolling a tall chart in its scroll box by a mouse drag while a tap on
// it still selects. A press goes to the chart as ever (its mark shows).
// Once the pointer has moved past the drag distance, more up or down than
// sideways, the press becomes a scroll: the chart's press ends without a
// tap (it gets a leave event, which hides its mark), the chart follows the
// pointer, and the chart sees neither the moves nor the release. Short and
// sideways moves stay the chart's. Touches are left to the touch scroller.
#include <QObject>
#include <QPoint>
#include <QPointer>

class QScrollArea;
class QWidget;

class TDragScroll : public QObject
{
    Q_OBJECT
public:
    // Owned by Area, whose vertical bar it moves.
    explicit TDragScroll(QScrollArea *Area);

    // Watches the pointer on Chart and every widget inside it, also those
    // added later; Release stops that.
    void Watch(QWidget *Chart);
    void Release(QWidget *Chart);
    // A drag is moving the chart.
    bool Scrolling() const { return scrolling_; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void WatchTree(QWidget *Root, bool On);

    QScrollArea *area_;
    QPointer<QWidget> pressed_; // the widget the press went to
    QPoint start_;              // where it went, on the screen
    quint64 pressTime_ = 0;
    int startValue_ = 0;
    bool scrolling_ = false;
};

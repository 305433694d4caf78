#pragma once
// A small floating bar laid over a chart: a translucent layer that covers
// its parent (a tap on it hides the bar) and a callout bubble that points
// at the chart, with a track bar for the bubble's opacity (20 to 100) above
// the bar's own buttons. The owner creates it once as its child, places the
// bubble with FollowTarget and toggles its visibility.
#include <QWidget>

class QGraphicsOpacityEffect;
class QSlider;
class QToolButton;
class TCalloutRectangle;

class TVojFloatBar : public QWidget
{
    Q_OBJECT
public:
    // Name is the bar's object name (its translation file); ContentHeight
    // the height of its button area.
    TVojFloatBar(const QString &Name, int ContentHeight, QWidget *Parent);

    TCalloutRectangle *CalloutRectangle = nullptr;
    QSlider *OpacityTrackBar = nullptr;
    QWidget *ContentLayout = nullptr; // the buttons' area, placed by hand
    QGraphicsOpacityEffect *CalloutOpacity = nullptr;

    void OpacityTrackBarChange();
    // The bubble's opacity (0.2 to 1).
    double CalloutOpacityValue() const;
    // Places the bubble at the target (form coordinates) as a pop-up would.
    void FollowTarget(const QRectF &Target);
    // A button of the bar at (X, Y), Width x Height, text in Color (ARGB) in
    // a light interface style and in its inverse in a dark one.
    QToolButton *AddButton(const QString &Name, const QString &Text, int X, int Y, int Width, int Height,
                           unsigned Color);
    // Color with red, green and blue each replaced by 255 minus itself.
    static unsigned InverseColor(unsigned Color);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
};

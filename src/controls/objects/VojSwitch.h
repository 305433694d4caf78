#pragma once
// An on/off switch: a rounded track with a round knob, the knob at the
// right end and the track in the selection colour when on, at the left end
// on a grey track when off. A checkable button: a tap or Space turns it.
// Both tracks are made readable (3:1) on the ground it lies on, which its
// owner names when that is not the switch's own window colour (a row drawn
// by its list, say).
#include <QAbstractButton>
#include <QColor>

class TVojSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TVojSwitch(QWidget *Parent = nullptr);

    // The colour around the switch; an invalid colour means the palette's
    // window colour.
    void SetGround(const QColor &Ground);
    QColor Ground() const;
    // The colour of the track as drawn in the current state.
    QColor TrackColor() const;
    // The rectangle of the knob in the current state.
    QRectF KnobRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QRectF TrackRect() const;
    QColor Ground_;
};

#pragma once
// A rounded rectangle with a pointer on one side (a pop-up bubble that
// points at the control that opened it). The pointer is CalloutWidth wide
// and CalloutLength long, centred on its side and moved by CalloutOffset
// (offset 0 = centred; a positive offset is the distance of the pointer's
// left end from the left edge, a negative one from the right edge). Padding keeps the children clear of it.
#include <QColor>
#include <QMargins>
#include <QPainterPath>
#include <QWidget>

enum class TCalloutPosition { Top, Bottom };
// How a callout is laid out in its parent: placed by hand (None), filling
// the form's client area, or aligned some other way by its parent's layout.
enum class TCalloutAlign { None, Client, Other };

class TCalloutRectangle : public QWidget
{
    Q_OBJECT
public:
    explicit TCalloutRectangle(QWidget *Parent = nullptr);

    TCalloutPosition CalloutPosition() const { return position_; }
    void SetCalloutPosition(TCalloutPosition Value);
    double CalloutOffset() const { return offset_; }
    void SetCalloutOffset(double Value);
    double CalloutWidth() const { return width_; }
    void SetCalloutWidth(double Value);
    double CalloutLength() const { return length_; }
    void SetCalloutLength(double Value);
    double Radius() const { return radius_; }
    void SetRadius(double Value);
    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor &Value);
    // Left, top, right, bottom space for the children.
    QMargins Padding() const { return contentsMargins(); }
    void SetPadding(const QMargins &Value) { setContentsMargins(Value); }
    // Pop-up menus are placed by hand (None); an aligned callout keeps the
    // place its alignment gives it.
    TCalloutAlign Align() const { return align_; }
    void SetAlign(TCalloutAlign Value) { align_ = Value; }
    bool AlignedToClient() const { return align_ == TCalloutAlign::Client; }

    // The outline in local coordinates: body and pointer.
    QPainterPath Outline() const;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    TCalloutPosition position_ = TCalloutPosition::Top;
    TCalloutAlign align_ = TCalloutAlign::None;
    double offset_ = 0;
    double width_ = 23;
    double length_ = 11;
    double radius_ = 5;
    QColor fill_ = QColor(0xFF, 0xFF, 0xFF);
};

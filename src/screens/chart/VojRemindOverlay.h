#pragma once
// The dim layer of a first-use guide: covers its parent in black at 0.9
// opacity except for one hole (a rounded rectangle or a circle) through
// which the explained control shows, with a blinking gold caption. A tap
// anywhere calls OnTap.
#include <QPainterPath>
#include <QWidget>

#include <functional>

class QVariantAnimation;

class TRemindOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit TRemindOverlay(QWidget *Parent);

    std::function<void()> OnTap;

    // The step's hole (parent coordinates) and caption: Circle makes the
    // hole the ellipse in Hole; Radius rounds a rectangular one.
    void SetStep(const QRectF &Hole, bool Circle, double Radius, const QString &Caption, double FontSize);
    // The caption's top-left corner; its size comes from the text.
    void MoveLabel(const QPointF &TopLeft);
    // Shows the layer with its caption at TopLeft, moved as little as needed
    // to stand whole on the layer (a long translation stays on the screen),
    // and starts the caption's blinking.
    void ShowLabelAt(QPointF TopLeft);
    QSizeF LabelSize() const;
    QRectF LabelRect() const { return {labelPos_, LabelSize()}; }
    QRectF Hole() const { return hole_; }
    bool HoleIsCircle() const { return circle_; }
    QString Caption() const { return caption_; }
    // The dim area: the whole layer less the hole.
    QPainterPath DimPath() const;
    // The caption's blinking (opacity 0.3 to 1.0 and back, 0.5 s each way).
    void SetBlinking(bool On);
    bool Blinking() const;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    QRectF hole_;
    bool circle_ = false;
    double radius_ = 0;
    QString caption_;
    QFont font_;
    QPointF labelPos_;
    double labelOpacity_ = 1;
    QVariantAnimation *blink_ = nullptr;
};

#pragma once
// The dark chart colour mode: the chart area shown with every colour
// inverted (the charts themselves always draw their light colours).
#include <QGraphicsEffect>

class TInvertEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit TInvertEffect(QObject *Parent = nullptr) : QGraphicsEffect(Parent) {}

protected:
    void draw(QPainter *Painter) override;
};

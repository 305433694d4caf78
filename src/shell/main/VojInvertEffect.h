#pragma once
// Draws its widget with every colour inverted (255 minus red, green and
// blue): the date panel and the chart areas in the dark chart colour mode
// (the charts themselves always draw their light colours).
#include <QGraphicsEffect>

class TInvertEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit TInvertEffect(QObject *Parent = nullptr);

protected:
    void draw(QPainter *Painter) override;
};

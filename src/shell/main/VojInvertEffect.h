#pragma once
// Draws its widget with every colour inverted (255 minus red, green and
// blue): the date panel in the dark chart colour mode.
#include <QGraphicsEffect>

class TInvertEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit TInvertEffect(QObject *Parent = nullptr);

protected:
    void draw(QPainter *Painter) override;
};

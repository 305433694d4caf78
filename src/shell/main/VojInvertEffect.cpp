#include "shell/main/VojInvertEffect.h"

#include <QPainter>

TInvertEffect::TInvertEffect(QObject *Parent) : QGraphicsEffect(Parent) {}

void TInvertEffect::draw(QPainter *Painter)
{
    QPoint offset;
    QImage image = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad).toImage();
    image.invertPixels(QImage::InvertRgb);
    const QTransform saved = Painter->worldTransform();
    Painter->setWorldTransform(QTransform());
    Painter->drawImage(offset, image);
    Painter->setWorldTransform(saved);
}

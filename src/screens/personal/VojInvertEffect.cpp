#include "screens/personal/VojInvertEffect.h"

#include <QPainter>

void TInvertEffect::draw(QPainter *Painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    QImage picture = source.toImage();
    picture.invertPixels(QImage::InvertRgb);
    const QTransform kept = Painter->worldTransform();
    Painter->setWorldTransform(QTransform());
    Painter->drawImage(offset, picture);
    Painter->setWorldTransform(kept);
}

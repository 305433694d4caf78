#include "charts/timeline/VojMpBgComposite.h"

#include <QRect>
#include <cmath>

void PlaceBlock(QWidget *Block, const TTextGrid &Grid, double X, double Y, double W, double H)
{
    const QRectF r = Grid.ToRect(X, Y, W, H);
    // Each edge rounded on its own, so that neighbouring blocks meet.
    const QPoint topLeft(int(std::lround(r.left())), int(std::lround(r.top())));
    const QPoint bottomRight(int(std::lround(r.right())), int(std::lround(r.bottom())));
    const QRect bounds(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
    if (Block->geometry() != bounds)
        Block->setGeometry(bounds);
}

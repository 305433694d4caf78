/*
 * Copies one widget's rectangle to another, shifted vertically by the difference of their heights.
 */
#include "foundation/widgets/VojFuncWidgets.h"

#include <QWidget>

void AlignToControl(QWidget *Target, const QWidget *Anchor)
{
    if (!Target || !Anchor)
        return;
    const QRect bounds = Anchor->geometry();
    Target->setGeometry(bounds.translated(0, bounds.height() - Target->height()));
}

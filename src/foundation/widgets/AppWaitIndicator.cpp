/*
 * Switches one shared widget on and off through a guarded global pointer; isHidden() turns a
 * repeated call in either direction into a no-op.
 */
#include "foundation/widgets/AppWaitIndicator.h"

QPointer<QWidget> GlobalWaitImage;

void ShowWaitIndicator()
{
    QWidget *image = GlobalWaitImage.data();
    if (!image || !image->isHidden())
        return;
    image->setVisible(true);
    image->setEnabled(true);
    image->raise();
}

void HideWaitIndicator()
{
    QWidget *image = GlobalWaitImage.data();
    if (!image || image->isHidden())
        return;
    image->setVisible(false);
    image->setEnabled(false);
}

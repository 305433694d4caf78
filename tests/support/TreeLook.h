#pragma once
// Whether a tree shows the program's light tree look as a user sees it: its
// palette's ground and selection, and the ground it paints below its rows
// (a style sheet of the tree's own could paint over the palette).
#include "controls/style/VojTreeViewHelper.h"

#include <QImage>
#include <QPalette>
#include <QTreeWidget>

namespace treelook {

inline bool ShowsLightTreeLook(QTreeWidget *Tree)
{
    const QPalette palette = Tree->palette();
    QWidget *ground = Tree->viewport();
    const QImage shown = ground->grab().toImage();
    return palette.color(QPalette::Base).rgba() == TreeLightBackground &&
           palette.color(QPalette::Highlight).rgba() == TreeLightSelection &&
           shown.pixelColor(ground->width() / 2, ground->height() - 4).rgba() == TreeLightBackground;
}

} // namespace treelook

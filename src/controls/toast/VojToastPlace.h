#pragma once
// Where on its parent a toast stands clear of the controls: of the toast's
// three places (the middle, near the bottom, near the top) the first whose
// box covers none of the controls the user sees there, else the one that
// covers fewest. A control counts where it is on top (not under a frame
// laid over it): a button, an entry, a list's rows, a memo or a label with
// words.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QRectF>
#include <QSizeF>

class QWidget;

// The box's rectangle at Place on a parent of ParentSize, as the toast lays
// it out.
QRectF ToastBoxRect(const QSizeF &ParentSize, const QSizeF &Box, TTextAlign Place);
// How many controls the box at Place on Parent covers.
int ToastCoveredControls(QWidget *Parent, const QSizeF &Box, TTextAlign Place);
// The place a box of Box size takes on Parent.
TTextAlign ClearToastPlace(QWidget *Parent, const QSizeF &Box);

#pragma once
// Placement helpers that act on widgets.
class QWidget;

// Gives Target the bounds of Anchor (in Anchor's parent) moved down by
// Anchor's height minus Target's height: same left edge and width, bottom
// edges lined up. Lays a list box over the edit field whose choices it offers.
void AlignToControl(QWidget *Target, const QWidget *Anchor);

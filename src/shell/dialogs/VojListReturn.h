#pragma once
// Lists that act on a tap (itemClicked) act the same on Return or Enter on
// the highlighted row, so a keyboard user can choose what the arrows reach.
#include <functional>

class QListWidget;

void TakeRowOnReturn(QListWidget *List, std::function<void(int)> Take);

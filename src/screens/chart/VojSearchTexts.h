#pragma once
// Words of the date searches' results that several screens write.
#include <QString>

// What a search that the user stopped says beside the rows it found: that
// it stopped at Reached (the last date it searched whole, written as the
// screen writes its dates) and searched nothing after it.
QString SearchStoppedText(const QString &Reached);

// The interface's name of a Qi Men board of Scope (0 year, 1 month, 2 day,
// 3 hour): "年盤" in Chinese, "Year chart" in English. The script keeps its
// own Chinese names.
QString CMDJBoardName(int Scope);

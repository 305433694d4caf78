#pragma once
// The four brush marks of the traditional line notation, built into the
// program ("Bit0" .. "Bit3": 〃 yin, ノ yang, ㄨ moving yin, ○ moving yang).
#include <QImage>

// The picture of line kind Kind; an empty picture for another kind or when
// the picture cannot be read.
const QImage &LineMarkPicture(int Kind);

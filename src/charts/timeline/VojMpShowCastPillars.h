#pragma once
// The pillars of a four-pillar cast (the core object's cast engine): year to
// minute as timeline cells under their labels, or year to first minute as
// pillar rows. The hour placeholder of a person never stands here.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>

class TVojSoft;

// Five columns, or six when the cast shows its second minute pillar.
void DrawBgDivinPillars(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
void DrawBgDivinPillarRows(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);

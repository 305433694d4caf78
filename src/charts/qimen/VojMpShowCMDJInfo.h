#pragma once
// The narrow information panel beside the Qi Men board: the xun and its
// 符首 stem, the ju, and then either the voids, the solar term and the
// 直使 palace (standard view) or the calculation methods with the 直符 and
// 直使 (methods view, SwitchMisc 1). A day chart shows its kind, its dun
// and the chart mark. A plain routine reading the core object's engine.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>
#include <QString>

class TVojCMDJ;
class TVojSoft;

// The ju of scope t as the panel writes it ("陽三局", "訂陰九局").
QString CMDJInningText(const TVojCMDJ &E, int Scope);
// The panel on a grid of 2 columns by 15 rows over Rect.
void DrawCMDJInfo(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);

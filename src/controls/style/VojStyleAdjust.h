#pragma once
// The style and font adjuster: gives every font of the active interface
// style the user's font family and scales its size, can tint every colour
// of it, and answers the background colour of its list views (from which
// the shell decides whether the style is light or dark). The changes stay
// until the style is loaded again, so the shell adjusts after every load.
// Main thread only.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QString>

class QObject;

// Gives every font of the active style FontFamily (when not empty) and
// scales its size by FontScale / FontScaleLast; stores FontScale as the
// font scale last applied (StyleFontScale).
void ApplyStyleFont(const QString &FontFamily, float FontScale, float FontScaleLast);

// Adjusts StyleRoot and everything below it, depth first: every readable
// and writable property whose name ends with "Color" is shifted by Color's
// red, green and blue bytes less 128 (Color 0: no tint), "Fill", "Stroke"
// and "Brush" objects have their colours shifted, and every font takes
// FontFamily (when not empty) and its size times FontRatio (when not 1;
// sizes stay within 1 .. 1000 points, changes below 0.01 are dropped).
void AdjustStyle(QObject *StyleRoot, TAlphaColor Color, const QString &FontFamily, float FontRatio);

// The number of styled controls in Root's widget tree (Root included):
// widgets drawn by the application's style, not painted controls or plain
// containers. Before it returns, the style manager re-applies the active
// style to every open window.
int CountStyledControls(QObject *Root);

// The colour of the list views' background in the active style: the colour
// object "background" of "listviewstyle"; -1 when the style has none.
qint64 GetListViewBackgroundColor();

// The first direct child of Parent whose style name is Name; null when none.
QObject *FindStyleChild(QObject *Parent, const QString &Name);

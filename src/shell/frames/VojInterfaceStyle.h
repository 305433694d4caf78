#pragma once
// Whether the interface style in force is light: the core object's flag
// once it exists (the main form sets it after loading a style); before
// that what SetInterfaceStyleLight decided, else what the active style's
// list background says; no answer while none of them is known.
#include "foundation/graphics/VojCanvasTypes.h"

#include <optional>

class QAbstractItemView;
class QColor;
class QTreeWidget;

std::optional<bool> InterfaceStyleLight();
void SetInterfaceStyleLight(std::optional<bool> Value);

// Yellow and green item colours of the lists in a light interface style.
inline constexpr TAlphaColor ListThemeYellow = 0xFFFFD700;
inline constexpr TAlphaColor ListThemeGreen = 0xFF008000;
// Gives the selected items of List the colour Color, with black or white
// text as reads on it, when the interface style is light.
void ApplyLightListTheme(QAbstractItemView *List, TAlphaColor Color);
// The program's look of trees (light green ground and selection) on Tree
// when the interface style is light; every tree the program shows takes it.
void ApplyLightTreeTheme(QTreeWidget *Tree);
// Black or white, whichever reads better on Ground.
QColor InkOn(const QColor &Ground);

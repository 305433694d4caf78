#pragma once
// The font chooser list of the font settings: one item per installed family,
// each drawn in its own family.
#include <QString>

class QListWidget;

// The role of an item's detail text: the family name (empty for the
// default-font item).
inline constexpr int FontItemDetailRole = 0x0100; // Qt::UserRole

// Fills ListView with the default-font item (the translated word "DefFont")
// and one item per family, Sample followed by the family's local name (or
// its name), in that family at size 20; selects the item of CurrentFont (the
// default-font item when CurrentFont is empty or not installed).
void FillFontListBox(QListWidget *ListView, const QString &CurrentFont, const QString &Sample);

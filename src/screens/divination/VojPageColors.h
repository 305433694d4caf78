#pragma once
// The colours of the input pages' values: black as loaded, red once the
// user changed them in this showing (typed, drawn or picked from a table).
#include <QColor>

class QComboBox;
class QLineEdit;

inline constexpr unsigned LoadedValueColor = 0xFF000000;
inline constexpr unsigned ChangedValueColor = 0xFFFF0000;

// Draws every entry of List, and its shown text, in Argb.
void MarkListEntries(QComboBox *List, unsigned Argb);
// The colour an entry of List is drawn in.
QColor ListEntryColor(const QComboBox *List, int Index);
// Draws the text of Edit in Argb.
void MarkEditText(QLineEdit *Edit, unsigned Argb);
QColor EditTextColor(const QLineEdit *Edit);

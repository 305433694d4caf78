#pragma once
// Widget helpers the screens share: drop-down lists, the step signs of
// buttons, emoji in fields.
#include <QString>

class QAbstractButton;
class QComboBox;
class QWidget;

// Drops Combo down under Anchor with the settings' font scale.
void DropDownUnder(QComboBox *Combo, QWidget *Anchor);

// The heavy plus and minus signs of a button's text become the full-width
// ones where the button's own font cannot draw them (only a colour emoji
// font can, in colours of its own).
void UseDrawableSigns(QAbstractButton *Button);
// Sets a button's text with its signs so made drawable; the text as set
// stays in the button's property "SignText".
void SetSignText(QAbstractButton *Button, const QString &Text);

// Field draws emoji (a 🐉 in a name) with the colour emoji font where it is
// installed, tried right after the field's own family.
void UseColourEmoji(QWidget *Field);

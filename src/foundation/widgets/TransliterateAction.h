#pragma once
// The transliterate action of the text-input widgets: converts the selected
// text with SwapC2C (to simplified when it is mostly traditional, else to
// traditional) and keeps the same characters selected. Nothing happens on a
// read-only widget or without a selection. Typed text is never converted by
// itself; the action runs only when the user asks for it.
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

void TransliterateChinese(QLineEdit *Edit);
void TransliterateChinese(QPlainTextEdit *Edit);
// Rich text: each converted character keeps its own format.
void TransliterateChinese(QTextEdit *Edit);

// Offers the action on a QLineEdit, QPlainTextEdit or QTextEdit: an entry
// after the standard items of its context menu (unless the widget shows a
// menu of its own) and the shortcut Ctrl+Shift+T while the widget has focus.
// Other widgets, and a widget that has the action already, are left alone.
void InstallTransliterateAction(QWidget *Edit);

// Every line edit, memo and rich-text editor of the program gets the action
// when it is first polished, before it shows (the edit field of a spin box
// keeps the spin box's own menu). Called once, after the application object
// exists.
void InstallTransliterateActions();

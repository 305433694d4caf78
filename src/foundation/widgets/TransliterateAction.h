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
// after the standard items of its context menu and the shortcut Ctrl+Shift+T
// while the widget has focus. Other widgets are left alone.
void InstallTransliterateAction(QWidget *Edit);

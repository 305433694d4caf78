#pragma once
// Building blocks of the small dialogs' panels.
class QLabel;
class QString;
class QWidget;

// A centred, word-wrapped caption label with Margin on the left and right.
QLabel *NewCaptionLabel(QWidget *Panel, int Margin);
// A plain label named Name (a named label can be translated).
QLabel *NewNamedLabel(QWidget *Parent, const QString &Name, const QString &Text);
// Lays Panel out as Top over a Bottom strip (either may be null).
void StackPanel(QWidget *Panel, QWidget *Top, QWidget *Bottom);

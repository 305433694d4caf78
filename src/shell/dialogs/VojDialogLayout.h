#pragma once
// Building blocks of the small dialogs' panels.
class QLabel;
class QWidget;

// A centred, word-wrapped caption label with Margin on the left and right.
QLabel *NewCaptionLabel(QWidget *Panel, int Margin);
// Lays Panel out as Top over a Bottom strip (either may be null).
void StackPanel(QWidget *Panel, QWidget *Top, QWidget *Bottom);

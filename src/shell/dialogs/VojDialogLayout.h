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
// The height Panel takes to show all of Caption's wrapped words above
// Bottom: Height when that is enough, never more than the room Panel's
// parent has.
int FittedPanelHeight(const QWidget *Panel, QLabel *Caption, const QWidget *Bottom, int Height);

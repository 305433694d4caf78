#pragma once
// The common shape of the settings sub-dialogs: a top bar with Cancel, the
// caption and OK over a body, OK closing with result 1 after the dialog has
// taken its value from its controls, Cancel (and Back, Esc) with 2.
#include "shell/frames/VojFrame.h"

class QListWidget;
class QToolButton;
class QVBoxLayout;
class TTopToolBar;

class TOpDialogFrame : public TVojFrame
{
    Q_OBJECT
public:
    TOpDialogFrame(const QString &Name, QWidget *AOwner);

    void OkButtonClick();
    void CancelButtonClick();

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;

protected:
    // Reads the value from the controls before an OK close.
    virtual void TakeValue() {}
    void Open(const QString &Caption1, TNotifyEvent DoClose1);
    // The body under the top bar.
    QWidget *Body = nullptr;

private:
    // Return or Enter on a highlighted row of the dialog's lists is OK, as
    // a tap on the tick is: the keyboard user confirms where the arrows are.
    void ConfirmOnReturn();
    bool returnTaken_ = false;
};

// A list of single-choice rows, centred, coloured #FFFFFF00 in a light style.
QListWidget *NewChoiceList(QWidget *Parent, const QString &Name, const QStringList &Rows);
// The selected row, or -1.
int SelectedRow(const QListWidget *List);
void SelectRow(QListWidget *List, int Row);

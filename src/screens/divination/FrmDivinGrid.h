#pragma once
// The dialog with the table of the 64 hexagrams: a tapped cell gives the
// upper trigram (its column) and the lower trigram (its row).
#include "shell/frames/VojFrame.h"

class QToolButton;
class TInvertEffect;
class TTopToolBar;
class TVojDivinGrid;

class TDivinGridFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TDivinGridFrame(QWidget *AOwner = nullptr);

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void OpToForm();
    void FormToOp();
    void OkButtonClick();
    void CancelButtonClick();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;

    // "Divin8" trigrams, in and out.
    int DivinUp = 0;
    int DivinDown = 0;
    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    TVojDivinGrid *VojDivinGrid1 = nullptr;
    TInvertEffect *MpInvertEffect = nullptr;
};

#pragma once
// The pillar dialog: picks one stem, one branch or one stem-branch pillar
// from two lists. A stem and a branch of different yin-yang parity never
// stand together: tapping one moves the other list to its next entry.
#include "shell/frames/VojFrame.h"

class QCheckBox;
class QListWidget;
class QToolButton;
class TTopToolBar;

class TFGFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TFGFrame(QWidget *AOwner = nullptr);

    // FGInputType1: 0 stem only, 1 branch only, 2 stem and branch; FG1 the
    // value shown (a stem index, a branch index or a sixty-cycle number);
    // FGFix offers the five-tigers and five-rats correction box.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int FGInputType1, int FG1, bool FGFix);

    void OkButtonClick();
    void CancelButtonClick();
    void TGListViewClick(int Index);
    void DGListViewClick(int Index);

    int FGInputType = 2;
    int FG = 1; // the result after OK

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QListWidget *TGListView = nullptr;
    QListWidget *DGListView = nullptr;
    QWidget *FGFixToolBar = nullptr;
    QCheckBox *FGFixChk = nullptr;

private:
    void SelectRow(QListWidget *List, int Index);
    bool NowEdit = false;
};

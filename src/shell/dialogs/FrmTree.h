#pragma once
// The tree dialog: a tree its owner fills (record groups, for instance),
// optionally with a check box on every node. The owner reads ModalResult
// and the tree's check marks or selected node in its close handler.
#include "shell/frames/VojFrame.h"

class QPushButton;
class QToolButton;
class QTreeWidget;
class TTopToolBar;

class TTreeFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TTreeFrame(QWidget *AOwner = nullptr);

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, bool ShowCheckBox1);

    void OkButtonClick();
    void CancelButtonClick();
    void SelAllButtonClick(QObject *Sender);
    void ExpandButtonClick();
    void CollapseButtonClick();

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QWidget *SelToolBar = nullptr;
    QPushButton *SelAllButton = nullptr;
    QPushButton *UnSelAllButton = nullptr;
    QPushButton *ExpandButton = nullptr;
    QPushButton *CollapseButton = nullptr;
    QTreeWidget *TreeView1 = nullptr;

private:
    void ShowCheckBoxes(bool Show);
};

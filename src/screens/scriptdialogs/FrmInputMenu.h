#pragma once
// The options menu of a program: one row per menu item in a tree (a row
// under the row of its parent variable), each row a caption and the
// control of its kind. The rows show the items' values as they stand; OK
// (or the next question) copies the controls back into the items.
#include "screens/scriptdialogs/FrmInputBase.h"

#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TProgMenu;
class TVojSoft;
struct TMenuItemData;

class TInputMenuFrame : public TInputFrameBase
{
    Q_OBJECT
public:
    // VojSoft1 gives the font scale of the settings, which a row's own font
    // size is multiplied by.
    explicit TInputMenuFrame(QWidget *AOwner = nullptr, TVojSoft *VojSoft1 = nullptr);
    void Init(const TProgInput &Input) override;
    void Read(TProgInput &Input) const override;

    // Every tick, radio and switch row on (or off); "全選" ticks every radio
    // row of a group too, until one of them is clicked.
    void SelAll(bool Check1);
    // A radio row clicked: it becomes the one choice of its group (the
    // radio rows of the same parent variable).
    void RadioRowClick(int Index);
    // Every row back to its default.
    void DefButtonClick();
    // The controls' state into the items.
    void GetMenuItems() const;

    QTreeWidget *MenuTreeView = nullptr;
    QPushButton *SelAllButton = nullptr, *UnSelAllButton = nullptr, *DefButton = nullptr;

private:
    void ApplyMenuRows();
    QWidget *RowWidget(int Index, const TMenuItemData &Item);
    TVojSoft *VojSoft_ = nullptr;
    TProgMenu *Menu_ = nullptr;
    std::vector<QWidget *> Controls_; // the control of each row, or null
};

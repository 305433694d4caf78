#pragma once
// The list dialog: a flat list of texts for picking one row, or, with its
// multi-select switch on, for ticking several. The owner fills it with
// InitList, shows it, and reads ModalResult, then SelItemIndex or SelList,
// MenuButtonDown and its own ListViewType in its close handler.
#include "shell/frames/VojFrame.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class TTopToolBar;

class TListViewFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TListViewFrame(QWidget *AOwner = nullptr);

    QString EditMsg;        // word key of the hint shown when multi-select goes on
    bool SelItemOk = false; // a tap on a row confirms at once
    int ListViewType = 0;   // the owner's own mark of which list shows
    bool MenuButtonDown = false;

    // Fills the rows; in edit mode a row is checked as ItemSel at its index
    // when ItemSel has exactly one entry per row. A non-empty ButtonText
    // gives every row a text button.
    void InitList(const QStringList &ItemAry, const QList<bool> &ItemSel, bool EditMode1, const QString &ButtonText);
    // Shows the list; a Width1 or Height1 above 0 makes the dialog a box of
    // that design size (else it fills the form). An empty EditMsg1 leaves
    // single selection only.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, quint32 Color1, float Width1, float Height1,
                   const QString &EditMsg1, bool SelItemOk1);

    // The selected row for single selection; 0 when none is selected.
    int SelItemIndex() const;
    // The chosen rows (checked ones in multi-select, else the selected
    // one); false, with the "NoSelItem" toast, when nothing is chosen.
    bool SelList(QList<bool> &ItemSel);

    void OkButtonClick();
    void CancelButtonClick();
    void SelAllButtonClick(QObject *Sender);
    void EditSwitchSwitch();
    void ListView1ItemClickEx(int Row, bool OnButton);
    void ListView1ButtonClick(int Row);

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QListWidget *ListView1 = nullptr;
    QWidget *SelToolBar = nullptr;
    QCheckBox *EditSwitch = nullptr;
    QLabel *EditLabel = nullptr;
    QWidget *SelLayout = nullptr;
    QPushButton *SelAllButton = nullptr;
    QPushButton *UnSelAllButton = nullptr;

    // Whether the rows show check marks.
    bool EditMode() const;

private:
    void SetRowChecks(bool Edit);
    void AddButtonRow(QListWidgetItem *Item, int Row, const QString &ButtonText);
};

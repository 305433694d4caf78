#pragma once
// The birth-record browser: the record groups as a tree on the left, the
// records of the selected group on the right with search, order, load limit
// and birthday window. A tapped record opens in the current module's screen,
// the birth-data entry (to edit it) or the delete question, by the function
// mode of the bottom bar. As a person picker (OnlySelBir) a tap only hands
// the record back (SelKey, SelName, ModalResult 1).
#include "screens/records/VojBirList.h"

#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include "core/backup/VojBackupArchive.h"
#include "core/db/VojDB.h"

#include <QImage>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;
class QTreeWidgetItem;
class QVariant;
class QVariantAnimation;
class QTreeWidget;
class QWidget;
class TBackupFrame;
class TBirFrame;
class TBirsDBFrame;
class TBirListModel;
class TMenuFrame;
class TMessageBoxFrame;
class TMessageDlgFrame;
class TModuleScriptRun;
class TMpFateFrame;
class TProgListFrame;
class THtmlViewFrame;
class TTopToolBar;
class TTreeFrame;

// The input of a group name: an input dialog over Owner; Done is called
// with the entered text on OK only.
void DefaultInputQuery(QWidget *Owner, const QString &Caption, const QString &Value,
                       std::function<void(const QString &)> Done);

class TBirDBFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TBirDBFrame(QWidget *AOwner = nullptr);
    ~TBirDBFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);

    // The screen a module's opened record goes to.
    enum class TOpenTarget { None, MpFate, BirsDB, Script };
    static TOpenTarget OpenTargetOf(int Module);
    // "FengShui" for the house modules, else the module's short name.
    static QString ModuleRecordTitle(int Module);
    // Caption of a person's chart records in Module.
    static QString PersonRecordsCaption(int Module, const QString &Name);

    // Group change: counts the group's records and reloads the list.
    void BirGroupTreeViewChange(QObject *Sender = nullptr);
    void LoadBirList();
    int LoadBirListItems(int Group, const TBirListQuery &Query, bool Clear);
    bool SelectBirByKey(int Key);
    void SelectBirGroup(int ID);
    QString BirGroupName(int ID) const;
    void OpenSelectedBir(QObject *Sender = nullptr);
    // Loads record Key and acts on it by the function mode: opens it in the
    // current module's screen, edits it or asks to delete it.
    void OpenBir(int Key, const QString &Name);
    void SetFuncType(TDBFuncType Type, bool Toast);
    void BirNextFuncSBClick(QObject *Sender);
    void BirFrameShow(int Kind);
    void CancelButtonClick();

    // Group pane.
    void InitBirGroupTree();
    void SaveBirGroupTree();
    void ShowBirGroupCount();
    void AddBirGroup(const QString &Name);
    void RenameBirGroup(const QString &Name);
    bool FindBirGroup(const QString &Text);
    // Deletes the selected group with its sub-groups; their records move to
    // group 1. False (nothing changed) for ID 1 or when the records could
    // not be moved.
    bool DeleteBirGroup();
    void MoveBirGroupUp();
    void MoveBirGroupDown();
    void MoveBirGroupOut();
    void MoveBirGroupIn();
    void SetBirSplitStep(int Step);
    int SplitEdge();
    void SlidePane(int X);

    // The selected list item's key, -1 when none.
    int SelectedKey() const;

    // Tick mode and the actions on ticked records (FrmBirDBTick.cpp).
    void CountTickedBirs();
    void BirDelFuncSBClick();
    void BirSelGroupSBClick();
    void DeleteTickedBirs();
    // Moves the ticked records to group ID (named Name) and reports how many
    // were moved.
    void MoveTickedBirs(int ID, const QString &Name);
    // The persons of the ticked records, in list order, into the core's list
    // of loaded person records (no charts computed).
    void LoadTickedBirs();
    void StartPairAnalysis();
    // Writes the ticked persons to the export file of the user folder; false
    // (with a message) when it could not be written.
    bool ExportTickedBirs();
    // Appends the persons of the export file of the user folder to the
    // selected group and deletes the file; nothing without the file.
    void ImportBirs();
    void BackupFrameShow(TBackupType Type);
    void BackupFrameClose(QObject *Sender);
    // The multi-person analysis scripts over the persons of the pair
    // analysis (FrmBirDBScripts.cpp).
    void ProgListFrameShow();
    // The script list of Folder over the browser.
    void ShowProgFolder(const QString &Caption, const QString &Folder);
    // A script module's own program for the opened record; ignored while
    // one runs, nothing when it does not load.
    void RunModuleScript(const QString &Caption, const QString &Name);
    void HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content);
    // Menus of the "+" button, the tick-mode button and a list item
    // (FrmBirDBMenus.cpp).
    void ShowActionMenu(QObject *Sender);
    void ActionMenuClose(int Tag, int Index);

    int BirSelCount = 0;
    std::vector<int> LongTapSoft;

    bool OnlySelBir = false;
    int SelKey = -1;
    QString SelName;
    int NowInputType = 0;
    int BirSplitStep = 2;
    bool BirGroupModify = false;
    bool NowEdit = false;
    int BirRecordCount = 0;
    int ModifyBirKey = -1;
    int BirIconSize = 30;
    QString BirGroupFindStr;
    TDBFuncType DBFuncType = TDBFuncType::Next;
    TSQLiteQueryPtr BirDataSet;
    // The text input of group names; replaceable for tests. Calls Done with
    // the entered text, or not at all when cancelled.
    std::function<void(const QString &Caption, const QString &Value, std::function<void(const QString &)> Done)>
        InputQuery;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *BirMenuButton = nullptr;
    QToolButton *BirSelMenuButton = nullptr;
    QWidget *BirBody = nullptr;
    QWidget *BirGroupLayout = nullptr;
    QToolButton *BirGroupSB = nullptr;
    QLabel *BirGroupLabel = nullptr;
    QTreeWidget *BirGroupTreeView = nullptr;
    std::array<QToolButton *, 8> BirGroupButtons{}; // Add, Find, Edit, Up, Down, Left, Right, Del
    QWidget *BirLayout = nullptr;
    QLabel *ShadowImage = nullptr;
    QVariantAnimation *FloatAnimation1 = nullptr; // slides the record pane to a new split
    QLabel *BirLabel = nullptr;
    QToolButton *BirOrderBySB = nullptr;
    QToolButton *BirRecordLoadSB = nullptr;
    QComboBox *BirOrderByCB = nullptr;
    QComboBox *BirRecordLoadCB = nullptr;
    QLineEdit *SearchEdit = nullptr;
    QListView *BirListView = nullptr;
    TBirListModel *BirListModel = nullptr;
    QLabel *AddLabel = nullptr;
    QWidget *BirToolBar = nullptr;
    QToolButton *BirSelFuncSB = nullptr;
    QToolButton *BirEditFuncSB = nullptr;
    QToolButton *BirDelFuncSB = nullptr;
    QToolButton *BirNextFuncSB = nullptr;
    QWidget *BirSelFuncToolBar = nullptr;
    QToolButton *BirSelCloseSB = nullptr;
    QToolButton *BirSelAllSB = nullptr;
    QToolButton *BirUnSelAllSB = nullptr;
    QToolButton *BirSelDelSB = nullptr;
    QToolButton *BirSelGroupSB = nullptr;

    TFrameField<TMpFateFrame> MpFateFrame;
    TFrameField<TBirsDBFrame> BirsDBFrame;
    TFrameField<TBirFrame> BirFrame;
    TFrameField<TMenuFrame> MenuFrame;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMessageDlgFrame> MessageDlgFrame;
    TFrameField<TTreeFrame> TreeFrame;
    TFrameField<TBackupFrame> BackupFrame;
    TFrameField<TProgListFrame> ProgListFrame;
    TFrameField<THtmlViewFrame> HtmlViewFrame;
    std::unique_ptr<TModuleScriptRun> ModuleScript;

    void FrameResize() override;
    // The panes follow the body's own size, which its layout sets after the
    // frame's resize.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

protected:
    void CloseWrapUp() override;

private:
    void BuildGroupPane();
    void BuildRecordPane();
    QWidget *BuildFuncBar();
    QWidget *BuildSelBar();
    void ConnectHandlers();
    void LayoutPanes();
    // Places the eight group tools in Room: in one row, or in as many rows
    // as keep each tool readable.
    void LayoutGroupTools(int Room, bool OneRow);
    void UpdateFuncButtons();
    void DropDown(QToolButton *Button, QComboBox *Box);
    void BirOrderByCBChange(int Index);
    void BirRecordLoadCBChange(int Index);
    TBirItemContext ItemContext(int Group);
    int CountBirGroup(int ID);
    void MpFateFrameShow();
    void MpFateFrameClose(QObject *Sender);
    void BirsDBFrameShow();
    void BirsDBFrameClose(QObject *Sender);
    void BirFrameClose(QObject *Sender);
    void MenuFrameShow(QObject *Sender);
    void MenuFrameClose(QObject *Sender);
    void MessageBoxShow(const QString &Text);
    void AskDeleteGroup();
    void AskDeleteRecord();
    void MessageDlgClose(QObject *Sender);
    void DeleteSelectedRecord();
    void TreeFrameShow();
    void TreeFrameClose(QObject *Sender);
    void InstallItemMenuTap();
    void GroupInput(const QString &CaptionKey, const QString &Value, std::function<void(const QString &)> Done);
    void MoveGroup(const std::function<bool(QTreeWidgetItem *)> &Move);
    QTreeWidgetItem *SelectedGroup() const;
    void SetGroupData(const QString &Name, const QVariant &Value);

    QString FindYearDaysText; // the birthday-window item as designed ("%d" days)
    int PendingQuestion = 0;  // 10 delete group, 11 delete record, 12 delete ticked records
    std::unique_ptr<TVojDate> ScratchDate;
    std::array<QImage, 4> SexBitmap;
};

/*
 * Shows the person records of the Bir table as a list next to a tree of groups, and lets the user
 * open, edit, delete or tick them. A group change stores the group in SysOp, counts its records
 * and reloads the list; LoadBirList builds the query from SysOp and the search text, and
 * LoadBirListItems runs it, fills the model and picks a row. A tap then reaches OpenBir, where
 * DBFuncType and the current module decide what happens. NowEdit is the shared guard: while it is
 * set, the group, order and row-limit handlers do not store or reload.
 */
#include "screens/records/FrmBirDB.h"

#include "controls/style/VojContrastStyle.h"
#include "controls/style/VojControlHelpers.h"

#include <QEvent>

#include "screens/records/FrmBackup.h"
#include "screens/records/FrmBirsDB.h"

#include "screens/chart/VojBirGroups.h"
#include "screens/records/VojBirListModel.h"
#include "screens/records/VojFuncModeToast.h"

#include "screens/personal/FrmBir.h"
#include "screens/personal/FrmMpFate.h"

#include "screens/scripts/FrmProgList.h"
#include "screens/scripts/VojModuleScript.h"

#include "shell/main/VojModuleNames.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmTree.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/VojFrameBars.h"
#include "shell/main/VojMainPictures.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "controls/style/VojTreeViewHelper.h"
#include "controls/toast/VojToast.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEasingCurve>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <limits>

namespace {

// Linear search, meant for the short literal sets of module numbers used by OpenTargetOf and
// ModuleRecordTitle.
bool In(int Value, std::initializer_list<int> Set)
{
    return std::find(Set.begin(), Set.end(), Value) != Set.end();
}

QToolButton *NewButton(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setText(Text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

QHBoxLayout *RowLayout(QWidget *Widget)
{
    auto *row = new QHBoxLayout(Widget);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    return row;
}

} // namespace

// The build order matters: both panes take BirBody as parent, and ConnectHandlers needs the
// widgets of both panes to exist. Stored choices are put into the combo boxes at the end, once
// their items are there to clamp against.
TBirDBFrame::TBirDBFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("BirDBFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("生日資料"));
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    BirMenuButton = TopToolBar->AddRight(QStringLiteral("BirMenuButton"), QStringLiteral("+"));
    BirSelMenuButton = TopToolBar->AddRight(QStringLiteral("BirSelMenuButton"), QStringLiteral("功能"));
    BirSelMenuButton->hide();
    BirBody = new QWidget(DialogPanel);
    BirBody->setObjectName(QStringLiteral("BirBody"));
    // The filter is active before the panes exist, so eventFilter tests ShadowImage, which
    // BuildRecordPane creates after the lists and bars, before it calls LayoutPanes.
    BirBody->installEventFilter(this);
    BuildGroupPane();
    BuildRecordPane();
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(BirBody, 1);
    ConnectHandlers();
    BackButton = CancelButton;
    TranslateFrame();
    // Keeps the translated text with its "%d" still in it. ShowFrame overwrites the combo entry
    // with a filled-in copy, so the placeholder could not be found there a second time.
    FindYearDaysText = BirRecordLoadCB->itemText(6);
    SexBitmap = MakeSexBitmaps(48);
    // Text entry goes through a callable member, so another way of asking can be assigned without
    // touching the group handlers.
    InputQuery = [this](const QString &Caption, const QString &Value, std::function<void(const QString &)> Done) {
        DefaultInputQuery(this, Caption, Value, std::move(Done));
    };
    if (CoreSoft && CoreSoft->SysOp) {
        const TSysOp &op = *CoreSoft->SysOp;
        // With NowEdit set, the combo handlers return before they would write a restored value
        // back to SysOp as a new choice.
        NowEdit = true;
        // A stored index outside the list falls to the nearest end: with six entries, 9 becomes 5
        // and -1 becomes 0.
        BirOrderByCB->setCurrentIndex(std::clamp(op.LastBirOrderBy, 0, BirOrderByCB->count() - 1));
        BirRecordLoadCB->setCurrentIndex(std::clamp(op.BirRecordLoadMode, 0, BirRecordLoadCB->count() - 1));
        // The stored split position becomes a number of whole steps of 48, with the remainder
        // dropped: 150 gives step 3.
        BirSplitStep = int(op.LastBirSplitX / 48);
    }
    // Stands outside the block so that the flag is also false when there is no CoreSoft to restore
    // from.
    NowEdit = false;
}

TBirDBFrame::~TBirDBFrame() = default;

// Builds the left pane: a header, the tree and the button bar. The order of the button arrays is a
// contract with ConnectHandlers, which wires the buttons by index.
void TBirDBFrame::BuildGroupPane()
{
    BirGroupLayout = new QWidget(BirBody);
    BirGroupLayout->setObjectName(QStringLiteral("BirGroupLayout"));
    auto *panel = new QWidget(BirGroupLayout);
    panel->setObjectName(QStringLiteral("BirGroupPanel"));
    BirGroupSB = NewButton(panel, QStringLiteral("BirGroupSB"), QStringLiteral("☰"));
    BirGroupLabel = new QLabel(panel);
    BirGroupLabel->setObjectName(QStringLiteral("BirGroupLabel"));
    auto *head = RowLayout(panel);
    // At the narrowest split the count ("Groups (6)") has every pixel.
    head->setContentsMargins(2, 2, 0, 2);
    head->setSpacing(1);
    head->addWidget(BirGroupSB);
    head->addWidget(BirGroupLabel, 1);
    BirGroupTreeView = new QTreeWidget(BirGroupLayout);
    BirGroupTreeView->setObjectName(QStringLiteral("BirGroupTreeView"));
    BirGroupTreeView->setHeaderHidden(true);
    BirGroupTreeView->setIndentation(14);
    BirGroupTreeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *bar = new QWidget(BirGroupLayout);
    bar->setObjectName(QStringLiteral("BirGroupToolBar"));
    // The buttons flow into as many rows as the pane's width needs
    // (LayoutPanes places them).
    auto *grid = new QGridLayout(bar);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    const char *names[] = {"BirGroupAddSB",  "BirGroupFindSB", "BirGroupEditSB",  "BirGroupUpSB",
                           "BirGroupDownSB", "BirGroupLeftSB", "BirGroupRightSB", "BirGroupDelSB"};
    const char *texts[] = {"＋", "尋", "改", "↑", "↓", "←", "→", "－"};
    // Both arrays must have at least as many entries as BirGroupButtons. Index 0 adds, 1 finds, 2
    // renames, 3 and 4 move up and down, 5 moves out, 6 moves in and 7 deletes; a changed order
    // needs the same change in ConnectHandlers.
    for (size_t i = 0; i < BirGroupButtons.size(); ++i) {
        BirGroupButtons[i] = NewButton(bar, QLatin1String(names[i]), QString::fromUtf8(texts[i]));
        BirGroupButtons[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(BirGroupButtons[i], 0, int(i));
    }
    auto *column = new QVBoxLayout(BirGroupLayout);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The left alignment lets the three children keep a width of their own; without it the column
    // would stretch them to the full pane.
    column->addWidget(panel, 0, Qt::AlignLeft);
    column->addWidget(BirGroupTreeView, 1, Qt::AlignLeft);
    column->addWidget(bar, 0, Qt::AlignLeft);
}

// Builds the right pane from top to bottom. The two combo boxes belong to BirLayout but to no
// layout, because DropDown places them by hand over the header when they are needed.
void TBirDBFrame::BuildRecordPane()
{
    BirLayout = new QWidget(BirBody);
    BirLayout->setObjectName(QStringLiteral("BirLayout"));
    BirLayout->setAutoFillBackground(true);
    auto *panel = new QWidget(BirLayout);
    panel->setObjectName(QStringLiteral("BirPanel"));
    BirLabel = new QLabel(panel);
    BirLabel->setObjectName(QStringLiteral("BirLabel"));
    BirLabel->setStyleSheet(QStringLiteral("color: white; background: #666666; padding: 2px 4px"));
    BirOrderBySB = NewButton(panel, QStringLiteral("BirOrderBySB"), QStringLiteral("排序"));
    BirRecordLoadSB = NewButton(panel, QStringLiteral("BirRecordLoadSB"), QStringLiteral("筆數"));
    auto *head = RowLayout(panel);
    head->addWidget(BirLabel, 1);
    head->addWidget(BirOrderBySB);
    head->addWidget(BirRecordLoadSB);
    BirOrderByCB = new QComboBox(BirLayout);
    BirOrderByCB->setObjectName(QStringLiteral("BirOrderByCB"));
    // The position of an entry is its meaning: the index is stored in LastBirOrderBy and cast to
    // TBirOrderBy when the list is loaded. Reordering the texts without the enum would sort by the
    // wrong field.
    BirOrderByCB->addItems({QStringLiteral("中文姓名 (小到大)"), QStringLiteral("中文姓名 (大到小)"),
                            QStringLiteral("陽曆生日 (小到大)"), QStringLiteral("陽曆生日 (大到小)"),
                            QStringLiteral("建檔日期 (小到大)"), QStringLiteral("建檔日期 (大到小)")});
    BirOrderByCB->hide();
    BirRecordLoadCB = new QComboBox(BirLayout);
    BirRecordLoadCB->setObjectName(QStringLiteral("BirRecordLoadCB"));
    // The index is stored as BirRecordLoadMode. Entry 6, the birthday window, is also addressed by
    // its number in the constructor, ShowFrame and LoadBirList, so inserting an entry before it
    // means changing those places too.
    BirRecordLoadCB->addItems({QStringLiteral("全部（耗時）"), QStringLiteral("前 200 筆（建議）"),
                               QStringLiteral("前 400 筆"), QStringLiteral("前 600 筆"), QStringLiteral("前 800 筆"),
                               QStringLiteral("前 1000 筆"), QStringLiteral("%d天內生日")});
    BirRecordLoadCB->hide();
    auto *searchPanel = new QWidget(BirLayout);
    searchPanel->setObjectName(QStringLiteral("SearchPanel"));
    SearchEdit = new QLineEdit(searchPanel);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setClearButtonEnabled(true);
    SearchEdit->setPlaceholderText(Translate(QStringLiteral("FindText")));
    RowLayout(searchPanel)->addWidget(SearchEdit);
    BirListModel = new TBirListModel(this);
    BirListView = new QListView(BirLayout);
    BirListView->setObjectName(QStringLiteral("BirListView"));
    BirListView->setModel(BirListModel);
    BirListView->setItemDelegate(new TBirItemDelegate(BirListView));
    // Lets the view measure one row and reuse the size, which is valid just as long as the rows
    // share one height.
    BirListView->setUniformItemSizes(true);
    BirListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view itself keeps one current row. Choosing several records works through the ticks in
    // BirListModel instead.
    BirListView->setSelectionMode(QAbstractItemView::SingleSelection);
    // A child of the list view outside any layout; LoadBirListItems sizes it to the viewport and
    // shows it when the model is empty.
    AddLabel = new QLabel(QStringLiteral("請按右上角 [＋] 按鈕來新增檔案"), BirListView);
    AddLabel->setObjectName(QStringLiteral("AddLabel"));
    AddLabel->setAlignment(Qt::AlignCenter);
    AddLabel->setWordWrap(true);
    AddLabel->hide();
    BirToolBar = BuildFuncBar();
    BirSelFuncToolBar = BuildSelBar();
    BirSelFuncToolBar->hide();
    auto *column = new QVBoxLayout(BirLayout);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(panel);
    column->addWidget(searchPanel);
    column->addWidget(BirListView, 1);
    column->addWidget(BirToolBar);
    column->addWidget(BirSelFuncToolBar);
    // Created after both panes as their sibling, so it is stacked above them.
    ShadowImage = new QLabel(BirBody);
    ShadowImage->setObjectName(QStringLiteral("ShadowImage"));
    ShadowImage->setScaledContents(true);
    FloatAnimation1 = new QVariantAnimation(this);
    FloatAnimation1->setObjectName(QStringLiteral("FloatAnimation1"));
    FloatAnimation1->setDuration(200);
    FloatAnimation1->setEasingCurve(QEasingCurve::OutBounce);
    // Each animation step moves the pane through SlidePane. When the animation ends, LayoutPanes
    // sets the resting geometry, so the last animated value does not have to be exact.
    connect(FloatAnimation1, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &X) { SlidePane(X.toInt()); });
    connect(FloatAnimation1, &QVariantAnimation::finished, this, &TBirDBFrame::LayoutPanes);
}

// Builds the bar of the four modes. The buttons are checkable and show which mode DBFuncType
// holds.
QWidget *TBirDBFrame::BuildFuncBar()
{
    auto *bar = new QWidget(BirLayout);
    bar->setObjectName(QStringLiteral("BirToolBar"));
    auto *row = RowLayout(bar);
    // A button group is exclusive by default: checking one button unchecks the others. SetFuncType
    // relies on this and checks just the new one.
    auto *group = new QButtonGroup(bar);
    BirSelFuncSB = NewButton(bar, QStringLiteral("BirSelFuncSB"), QStringLiteral("複選"));
    BirEditFuncSB = NewButton(bar, QStringLiteral("BirEditFuncSB"), QStringLiteral("修改"));
    BirDelFuncSB = NewButton(bar, QStringLiteral("BirDelFuncSB"), QStringLiteral("刪除"));
    BirNextFuncSB = NewButton(bar, QStringLiteral("BirNextFuncSB"), QStringLiteral("下一步"));
    for (QToolButton *button : {BirSelFuncSB, BirEditFuncSB, BirDelFuncSB, BirNextFuncSB}) {
        button->setCheckable(true);
        button->setStyleSheet(QLatin1String(CheckedToolButtonTextRule)); // the chosen one on the selection colour
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group->addButton(button);
        row->addWidget(button);
    }
    return bar;
}

QWidget *TBirDBFrame::BuildSelBar()
{
    auto *bar = new QWidget(BirLayout);
    bar->setObjectName(QStringLiteral("BirSelFuncToolBar"));
    auto *row = RowLayout(bar);
    BirSelCloseSB = NewButton(bar, QStringLiteral("BirSelCloseSB"), QStringLiteral("關選"));
    BirSelAllSB = NewButton(bar, QStringLiteral("BirSelAllSB"), QStringLiteral("全選"));
    BirUnSelAllSB = NewButton(bar, QStringLiteral("BirUnSelAllSB"), QStringLiteral("全消"));
    BirSelDelSB = NewButton(bar, QStringLiteral("BirSelDelSB"), QStringLiteral("刪除"));
    BirSelGroupSB = NewButton(bar, QStringLiteral("BirSelGroupSB"), QStringLiteral("轉類"));
    // This list sets the order on screen, which differs from the order of creation: the button
    // that clears the ticks comes last.
    for (QToolButton *button : {BirSelCloseSB, BirSelAllSB, BirSelDelSB, BirSelGroupSB, BirUnSelAllSB}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(button);
    }
    return bar;
}

// Joins the widgets to their methods. Buttons that share a method pass themselves as the sender,
// so that BirNextFuncSBClick can tell who called it.
void TBirDBFrame::ConnectHandlers()
{
    connect(CancelButton, &QToolButton::clicked, this, &TBirDBFrame::CancelButtonClick);
    connect(BirMenuButton, &QToolButton::clicked, this, [this] { MenuFrameShow(BirMenuButton); });
    connect(BirGroupSB, &QToolButton::clicked, this, [this] { MenuFrameShow(BirGroupSB); });
    // Fires for a change made by code as well as by the user, so selecting a group from code also
    // reloads the list unless NowEdit is set.
    connect(BirGroupTreeView, &QTreeWidget::currentItemChanged, this, [this] { BirGroupTreeViewChange(); });
    connect(BirOrderBySB, &QToolButton::clicked, this, [this] { DropDown(BirOrderBySB, BirOrderByCB); });
    connect(BirRecordLoadSB, &QToolButton::clicked, this, [this] { DropDown(BirRecordLoadSB, BirRecordLoadCB); });
    // The activated signal comes from a choice by the user, not from setCurrentIndex. Picking the
    // same entry again fires it too, which lets the handler hide the box.
    connect(BirOrderByCB, &QComboBox::activated, this, &TBirDBFrame::BirOrderByCBChange);
    connect(BirRecordLoadCB, &QComboBox::activated, this, &TBirDBFrame::BirRecordLoadCBChange);
    // Each change of the text runs the query again. The group is not recounted, so the label can
    // show the group's total next to the number found.
    connect(SearchEdit, &QLineEdit::textChanged, this, [this] { LoadBirList(); });
    // The tap is the same in all modes; OpenBir sorts out the mode and ignores the tap while
    // records are being ticked.
    connect(BirListView, &QListView::clicked, this, [this] { OpenSelectedBir(BirListView); });
    connect(BirNextFuncSB, &QToolButton::clicked, this, [this] { BirNextFuncSBClick(BirNextFuncSB); });
    connect(BirEditFuncSB, &QToolButton::clicked, this, [this] { SetFuncType(TDBFuncType::Edit, true); });
    connect(BirDelFuncSB, &QToolButton::clicked, this, [this] { SetFuncType(TDBFuncType::Del, true); });
    connect(BirSelFuncSB, &QToolButton::clicked, this, [this] { SetFuncType(TDBFuncType::Sel, true); });
    connect(BirSelCloseSB, &QToolButton::clicked, this, [this] { BirNextFuncSBClick(BirSelCloseSB); });
    connect(BirSelAllSB, &QToolButton::clicked, this, [this] { BirListModel->TickAll(true); });
    connect(BirUnSelAllSB, &QToolButton::clicked, this, [this] { BirListModel->TickAll(false); });
    connect(BirSelDelSB, &QToolButton::clicked, this, &TBirDBFrame::BirDelFuncSBClick);
    connect(BirSelGroupSB, &QToolButton::clicked, this, &TBirDBFrame::BirSelGroupSBClick);
    connect(BirSelMenuButton, &QToolButton::clicked, this, [this] { MenuFrameShow(BirSelMenuButton); });
    InstallItemMenuTap();
    connect(BirGroupButtons[0], &QToolButton::clicked, this, [this] {
        GroupInput(QStringLiteral("BirGroupAdd"), QString(), [this](const QString &Name) {
            // A name made of spaces counts as empty and adds no group.
            if (!Name.trimmed().isEmpty())
                AddBirGroup(Name.trimmed());
        });
    });
    connect(BirGroupButtons[1], &QToolButton::clicked, this, [this] {
        // With no current group the first top-level one is made current before the search, which
        // also loads that group's records through currentItemChanged.
        if (!SelectedGroup() && BirGroupTreeView->topLevelItemCount() > 0)
            BirGroupTreeView->setCurrentItem(BirGroupTreeView->topLevelItem(0));
        GroupInput(QStringLiteral("BirGroupFind"), BirGroupFindStr,
                   [this](const QString &Text) { FindBirGroup(Text); });
    });
    connect(BirGroupButtons[2], &QToolButton::clicked, this, [this] {
        if (QTreeWidgetItem *group = SelectedGroup())
            GroupInput(QStringLiteral("BirGroupEdit"), ItemShownText(group),
                       [this](const QString &Name) { RenameBirGroup(Name); });
    });
    connect(BirGroupButtons[3], &QToolButton::clicked, this, &TBirDBFrame::MoveBirGroupUp);
    connect(BirGroupButtons[4], &QToolButton::clicked, this, &TBirDBFrame::MoveBirGroupDown);
    connect(BirGroupButtons[5], &QToolButton::clicked, this, &TBirDBFrame::MoveBirGroupOut);
    connect(BirGroupButtons[6], &QToolButton::clicked, this, &TBirDBFrame::MoveBirGroupIn);
    connect(BirGroupButtons[7], &QToolButton::clicked, this, &TBirDBFrame::AskDeleteGroup);
}

// Prepares the frame for each showing. The delegate is set up and the tree filled before
// SelectBirGroup, because choosing a group is what loads the list and by then the rows must be
// ready to draw.
void TBirDBFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    ShadowImage->setPixmap(QPixmap::fromImage(MainFormPicture(QStringLiteral("ShadowLeft"))));
    BirMenuButton->setVisible(true);
    const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
    auto *delegate = static_cast<TBirItemDelegate *>(BirListView->itemDelegate());
    delegate->SexBitmap = SexBitmap;
    delegate->StyleLight = CoreSoft && CoreSoft->IsStyleLight;
    delegate->SetItemLayout(op ? op->ShowBirPhoto : 1, false);
    BirIconSize = delegate->ImageWidth();
    // Each showing starts in Next mode, whatever mode was active when the frame was last closed.
    DBFuncType = TDBFuncType::Next;
    BirNextFuncSB->setChecked(true);
    UpdateFuncButtons();
    ApplyLightTreeTheme(BirGroupTreeView);
    InitBirGroupTree();
    // Works on a copy of FindYearDaysText, so the number can change between showings: with
    // FindYearDays at 30, "%d" becomes "30".
    if (op)
        BirRecordLoadCB->setItemText(
            6, QString(FindYearDaysText).replace(QLatin1String("%d"), QString::number(op->FindYearDays)));
    FrameResize();
    // Without stored options group 1 is taken, the one CountBirGroup treats as the whole table.
    SelectBirGroup(op ? op->LastBirGroup : 1);
    HideWaitIndicator();
}

void TBirDBFrame::FrameResize()
{
    TVojFrame::FrameResize();
    LayoutPanes();
}

bool TBirDBFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    // BirBody has no layout of its own, so nothing else moves the panes when DialogPanel's layout
    // gives it a new size.
    if (Watched == BirBody && Event->type() == QEvent::Resize && ShadowImage)
        LayoutPanes();
    return TVojFrame::eventFilter(Watched, Event);
}

void TBirDBFrame::CloseWrapUp()
{
    SaveBirGroupTree();
}

void TBirDBFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

// Decides which kind of screen a module opens for the chosen person. Module 3 gives MpFate, 5
// gives BirsDB, 35 gives Script, and a number in no set, such as 4, gives None, so nothing opens.
TBirDBFrame::TOpenTarget TBirDBFrame::OpenTargetOf(int Module)
{
    if (In(Module, {1, 3, 6}))
        return TOpenTarget::MpFate;
    if (In(Module, {2, 5, 8, 9, 10, 11, 12, 15, 16, 20, 21, 22}))
        return TOpenTarget::BirsDB;
    if (Module >= 33 && Module <= 38)
        return TOpenTarget::Script;
    return TOpenTarget::None;
}

// Five modules share one common title in place of their own; the rest use ModuleTitle.
QString TBirDBFrame::ModuleRecordTitle(int Module)
{
    if (In(Module, {8, 9, 10, 20, 21}))
        return Translate(QStringLiteral("FengShui"));
    return ModuleTitle(Module);
}

// For title T, file word F and name N this gives "T F: N" in English and "TF:N" otherwise. Without
// GlobalLang the joined form is used.
QString TBirDBFrame::PersonRecordsCaption(int Module, const QString &Name)
{
    const QString title = ModuleRecordTitle(Module);
    const QString file = Translate(QStringLiteral("File"));
    // English words need their spaces; Chinese ones run together.
    if (GlobalLang && GlobalLang->LangID() == LangEN)
        return title + QLatin1Char(' ') + file + QStringLiteral(": ") + Name;
    return title + file + QLatin1Char(':') + Name;
}

// Lays a hidden combo box over its header button and opens it. The button must sit inside
// BirLayout, as mapTo needs an ancestor. A FontScale that is zero or negative is replaced by 1.
void TBirDBFrame::DropDown(QToolButton *Button, QComboBox *Box)
{
    // The box grows 120 pixels to the left and keeps the button's right edge: a button at x 200
    // with width 40 gives a box at x 80 with width 160, both ending at 240.
    Box->setGeometry(Button->mapTo(BirLayout, QPoint(0, 0)).x() - 120, Button->mapTo(BirLayout, QPoint(0, 0)).y(),
                     Button->width() + 120, Button->height());
    Box->show();
    Box->raise();
    Box->setFocus();
    ::DropDown(Box, CoreSoft && CoreSoft->SysOp->FontScale > 0 ? CoreSoft->SysOp->FontScale : 1.0f);
}

// The box is hidden before the guard, so it closes even when the choice is ignored. The order is
// stored before the reload because LoadBirList reads it from SysOp, not from the combo box.
void TBirDBFrame::BirOrderByCBChange(int Index)
{
    BirOrderByCB->hide();
    if (NowEdit || !CoreSoft)
        return;
    CoreSoft->SysOp->LastBirOrderBy = Index;
    BirGroupTreeViewChange();
    SaveScreenChoice();
}

// Works like the order handler: the mode must be in SysOp before the reload, since
// BirRecordLoadMax is asked there for the limit.
void TBirDBFrame::BirRecordLoadCBChange(int Index)
{
    BirRecordLoadCB->hide();
    if (NowEdit || !CoreSoft)
        return;
    CoreSoft->SysOp->BirRecordLoadMode = Index;
    BirGroupTreeViewChange();
    SaveScreenChoice();
}

// Counts the records of a group without regard to the search text or the row limit. Group 1 stands
// for the whole table and gets no WHERE clause. A failed query gives 0, which the caller cannot
// tell from an empty group.
int TBirDBFrame::CountBirGroup(int ID)
{
    TSQLiteConnection *db = CoreSoft && CoreSoft->VojDB ? CoreSoft->VojDB->VojBirDB() : nullptr;
    QString sql = QStringLiteral("SELECT COUNT(*) FROM Bir");
    if (ID != 1)
        sql += QStringLiteral(" WHERE ") + BirGroupWhereSQL(ID, CoreSoft->SysOp->UseBirTag != 0);
    TSQLiteQueryPtr query;
    try {
        if (RunSQL(db, query, sql) && HasQueryRecords(query.get()))
            return int(query->AsInteger(0));
    } catch (const EVojDBError &) {
    }
    return 0;
}

// The common refresh, used by tree changes, by new order or limit choices and after other frames
// close. LastBirGroup and BirRecordCount must be set before LoadBirList, which reads the group
// from SysOp and puts the count in the label.
void TBirDBFrame::BirGroupTreeViewChange(QObject *Sender)
{
    QTreeWidgetItem *group = SelectedGroup();
    if (NowEdit || !group || !CoreSoft)
        return;
    const int id = ItemTag(group);
    CoreSoft->SysOp->LastBirGroup = id;
    BirRecordCount = CountBirGroup(id);
    // The count is kept on the tree item itself; an item of another class has no place for it and
    // is passed over.
    if (auto *item = dynamic_cast<TVojTreeViewItem *>(group))
        item->SetData_(QStringLiteral("Count"), BirRecordCount);
    // The null sender just returns the mode to Next, with no toast and no row selection, since the
    // load below selects a row. When BirSelFuncSB is the sender the mode is left as it is.
    if (Sender != BirSelFuncSB)
        BirNextFuncSBClick(nullptr);
    LoadBirList();
}

// Gathers what MakeBirItem needs for the rows of one load. The result holds raw pointers into this
// frame and CoreSoft, and its callbacks use them too, so it must not be kept beyond the load that
// made it.
TBirItemContext TBirDBFrame::ItemContext(int Group)
{
    const TSysOp &op = *CoreSoft->SysOp;
    TBirItemContext context;
    context.Group = Group;
    context.ShowBirDateMode = op.ShowBirDateMode;
    context.TaiwanYear = op.TaiwanYear;
    context.BirRemind = op.BirRemind != 0;
    const int days = op.FindYearDays;
    TVojDB *db = CoreSoft->VojDB.get();
    // The day limit is copied into the callback. Without a database the answer is false, so no
    // record counts as having a birthday soon.
    context.IsYearDays = [db, days](int YearDays) { return db && db->IsYearDays(days, YearDays); };
    context.RecordTitle = ModuleRecordTitle(CoreSoft->NowVojSoft);
    context.GroupName = [this](int ID) { return BirGroupName(ID); };
    if (op.ShowBirDateMode == 2) {
        // Ages come from a scratch copy of the person's date: listing never
        // moves the current person's birth moment.
        if (!ScratchDate)
            ScratchDate = std::make_unique<TVojDate>();
        // The object is created once but filled again for each load, because the current person
        // may have changed since the last one.
        ScratchDate->Assign(CoreSoft->MyData().FateDate());
        context.Scratch = ScratchDate.get();
        context.FlowDate = &CoreSoft->VojFate->FlowDate();
        context.AgeMode = CoreSoft->VojFate->VojFateOp->AgeMode;
        context.SysOp = &op;
    }
    return context;
}

// Turns the stored options and the search text into a query, loads the rows and writes the header
// label. The sign of the limit carries meaning: a positive one caps the rows, a negative one
// selects the birthday window.
void TBirDBFrame::LoadBirList()
{
    if (!CoreSoft)
        return;
    const TSysOp &op = *CoreSoft->SysOp;
    TBirListRequest request;
    request.Search = SearchEdit->text().trimmed();
    request.Group = op.LastBirGroup;
    request.UseBirTag = op.UseBirTag != 0;
    request.Limit = op.BirRecordLoadMax();
    if (request.Limit < 0 && CoreSoft->VojDB)
        request.YearDaysSQL = CoreSoft->VojDB->YearDaysCountSQL(request.Limit);
    request.OrderBy = TBirOrderBy(std::clamp(op.LastBirOrderBy, 0, 5));
    int shown = LoadBirListItems(op.LastBirGroup, BirListQuery(request), true);
    // A limit can cut off the record that was just saved; it is then fetched by its key and added.
    // With limit 200 and 350 records in the group, 200 are shown, so a missing record is added and
    // 201 are shown. If the group holds exactly 200, or a search finds fewer than the limit,
    // nothing is added.
    if (ModifyBirKey >= 0 && request.Limit > 0 && shown == request.Limit && shown != BirRecordCount &&
        BirListModel->RowOfKey(ModifyBirKey) < 0)
        shown += LoadBirListItems(op.LastBirGroup, BirKeyQuery(ModifyBirKey), false);
    // Used for one load after a save, so later searches do not pull the saved record into their
    // results.
    ModifyBirKey = -1;
    QTreeWidgetItem *group = SelectedGroup();
    QString label;
    if (group) {
        // The label reads "Name (350)" when the whole group is shown and "Name (350/200)" when 200
        // of its 350 records are.
        label = ItemShownText(group) + QStringLiteral(" (") + QString::number(BirRecordCount);
        if (shown != BirRecordCount)
            label += QLatin1Char('/') + QString::number(shown);
        label += QLatin1Char(')');
        if (request.Limit < 0)
            label.prepend(BirRecordLoadCB->itemText(6) + QStringLiteral("："));
    }
    BirLabel->setText(label);
    // setStyleSheet replaces the whole sheet, so text colour and padding are repeated along with
    // the background. The birthday window gets its own background to mark that the list is
    // filtered.
    BirLabel->setStyleSheet(QStringLiteral("color: white; padding: 2px 4px; background: ") +
                            (request.Limit < 0 ? QStringLiteral("#C00000") : QStringLiteral("#666666")));
}

// Runs one query and hands its rows to the model. Clear is true for a fresh list and false for the
// single record that LoadBirList adds afterwards. The result is the number of rows read; a failed
// query gives 0 and leaves the model as it was.
int TBirDBFrame::LoadBirListItems(int Group, const TBirListQuery &Query, bool Clear)
{
    if (NowEdit || !SelectedGroup() || !CoreSoft)
        return 0;
    ShowWaitIndicator();
    // Blocks a nested load while the wait indicator is up and the model changes. The failure path
    // below has to clear it as well, or the frame would ignore later group changes.
    NowEdit = true;
    bool ok = false;
    try {
        ok = RunSQL(CoreSoft->VojDB ? CoreSoft->VojDB->VojBirDB() : nullptr, BirDataSet, Query.SQL, Query.Params) &&
             BirDataSet;
    } catch (const EVojDBError &) {
        ok = false;
    }
    if (!ok) {
        NowEdit = false;
        HideWaitIndicator();
        return 0;
    }
    const TSysOp &op = *CoreSoft->SysOp;
    const int limit = op.BirRecordLoadMax();
    const int module = CoreSoft->NowVojSoft;
    // The module number is checked against the table bounds before it is used as an index; outside
    // them the name of the count field stays empty.
    const QString countField = module >= 0 && module < ModuleCount ? QString(ModuleTable[size_t(module)].BirsField)
                                                                   : QString();
    // A zero or negative limit is passed as 0. Photos are asked for just when they are shown, and
    // the connection is handed over just when the date mode needs it.
    std::vector<TBirData> rows = ReadBirRows(*BirDataSet, limit > 0 ? limit : 0, op.ShowBirPhoto >= 1, countField,
                                             op.ShowBirDateMode >= 1 ? CoreSoft->VojDB->VojBirDB() : nullptr);
    // Sorts the rows of this query with the same clamp as the request, so a stored order outside 0
    // to 5 cannot become an undefined enum value. A record added by the second pass is not part of
    // the first sort.
    SortBirRows(rows, TBirOrderBy(std::clamp(op.LastBirOrderBy, 0, 5)));
    const TBirItemContext context = ItemContext(Group);
    std::vector<TBirItem> items;
    items.reserve(rows.size());
    for (const TBirData &row : rows)
        items.push_back(MakeBirItem(row, context));
    // Taken before the move below, after which the size of the vector can no longer be relied on.
    const int added = int(items.size());
    BirListModel->SetItems(std::move(items), Clear);
    // Goes by the model's total, not by the rows just added, because an appending call may add
    // nothing to a filled list.
    AddLabel->setVisible(BirListModel->Count() == 0);
    AddLabel->setGeometry(BirListView->viewport()->rect());
    const auto *group = dynamic_cast<const TVojTreeViewItem *>(SelectedGroup());
    // The key of the record last opened in this group. A missing value turns into 0; if no row has
    // the key, the first row is chosen below.
    const int last = group ? group->GetData_(QStringLiteral("Last")).toInt() : 0;
    NowEdit = false;
    if (!SelectBirByKey(last) && BirListModel->Count() > 0)
        BirListView->setCurrentIndex(BirListModel->index(0));
    HideWaitIndicator();
    return added;
}

// Makes the record current and scrolls to it. False means the key is not in the list and the
// selection is unchanged, which callers use to fall back to the first row.
bool TBirDBFrame::SelectBirByKey(int Key)
{
    const int row = BirListModel->RowOfKey(Key);
    if (row < 0)
        return false;
    const QModelIndex index = BirListModel->index(row);
    BirListView->setCurrentIndex(index);
    BirListView->scrollTo(index);
    return true;
}

// Returns -1 when no row is current, a value that OpenBir and BirNextFuncSBClick both treat as no
// record.
int TBirDBFrame::SelectedKey() const
{
    const QModelIndex index = BirListView->currentIndex();
    return index.isValid() ? BirListModel->Item(index.row()).Key : -1;
}

// Brings bars, menu buttons, model and delegate in line with DBFuncType, which must be set first.
// Ticking swaps both the bottom bar and the button at the top right.
void TBirDBFrame::UpdateFuncButtons()
{
    const bool tick = DBFuncType == TDBFuncType::Sel;
    BirToolBar->setVisible(!tick);
    BirMenuButton->setVisible(!tick);
    BirSelFuncToolBar->setVisible(tick);
    BirSelMenuButton->setVisible(tick);
    // This method also runs when the same mode is set again, so the model is told just about a
    // real change.
    if (BirListModel->TickMode() != tick)
        BirListModel->SetTickMode(tick);
    auto *delegate = static_cast<TBirItemDelegate *>(BirListView->itemDelegate());
    delegate->SetItemLayout(CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->ShowBirPhoto : 1, tick);
    // In the light style the chosen row's wash shows what a tap will do.
    if (!tick)
        ApplyLightListTheme(BirListView, DBFuncType == TDBFuncType::Del    ? 0xFFFF0000
                                         : DBFuncType == TDBFuncType::Edit ? 0xFF0000FF
                                                                           : 0xFFFFFF00);
    // A new delegate layout changes how rows are painted without any change in the model's data,
    // so a repaint is asked for here.
    BirListView->viewport()->update();
}

// Switches the mode in one place, so DBFuncType, the checked button and the bars agree. setChecked
// does not emit clicked, so the handlers are not entered again. Toast is true for a choice by the
// user and false for a reset made by code.
void TBirDBFrame::SetFuncType(TDBFuncType Type, bool Toast)
{
    DBFuncType = Type;
    QToolButton *button = Type == TDBFuncType::Next   ? BirNextFuncSB
                          : Type == TDBFuncType::Edit ? BirEditFuncSB
                          : Type == TDBFuncType::Sel  ? BirSelFuncSB
                                                      : BirDelFuncSB;
    button->setChecked(true);
    UpdateFuncButtons();
    if (!Toast)
        return;
    const TFuncModeToast toast = FuncModeToast(Type);
    ShowToastClear(Translate(QLatin1String(toast.Word)), toast.Color);
}

// Returns to Next mode, then acts by sender. A null sender stops there. BirNextFuncSB with a
// current row opens that record. Otherwise, as when ticking is closed, the group's last record or
// else the first row is selected and a hint is shown.
void TBirDBFrame::BirNextFuncSBClick(QObject *Sender)
{
    // Must come before OpenSelectedBir: OpenBir goes by the mode, and a leftover Del or Edit would
    // ask to delete or start an edit.
    SetFuncType(TDBFuncType::Next, false);
    if (Sender == BirNextFuncSB && SelectedKey() >= 0) {
        OpenSelectedBir(Sender);
        return;
    }
    if (!Sender)
        return;
    const auto *group = dynamic_cast<const TVojTreeViewItem *>(SelectedGroup());
    if (!group || !SelectBirByKey(group->GetData_(QStringLiteral("Last")).toInt())) {
        if (BirListModel->Count() > 0)
            BirListView->setCurrentIndex(BirListModel->index(0));
    }
    ShowToastClear(Translate(QStringLiteral("DBNextMsg")), 0xD9000000);
}

void TBirDBFrame::OpenSelectedBir(QObject *)
{
    const QModelIndex index = BirListView->currentIndex();
    if (!index.isValid())
        return;
    const TBirItem &item = BirListModel->Item(index.row());
    OpenBir(item.Key, item.Name);
}

// Opens a record by its key, which need not be in the list. It becomes the current person in
// CoreSoft, and then the mode decides: Del asks, Edit opens the entry frame, and Next goes to the
// screen of the current module. Ticking mode and negative keys do nothing.
void TBirDBFrame::OpenBir(int Key, const QString &Name)
{
    if (DBFuncType == TDBFuncType::Sel || Key < 0 || !CoreSoft)
        return;
    // Paths that stay on this frame hide the indicator themselves; those that go on to another
    // frame leave it showing.
    ShowWaitIndicator();
    SelKey = Key;
    SelName = Name;
    // When the frame serves just to pick a person, SelKey and SelName are the result and the
    // record is not loaded.
    if (OnlySelBir) {
        HideWaitIndicator();
        CloseFrame(mrOk);
        return;
    }
    TSQLiteQueryPtr query;
    bool found = false;
    try {
        found = RunSQL(CoreSoft->VojDB->VojBirDB(), query, QStringLiteral("SELECT * FROM Bir WHERE iKey=:iKey"),
                       {{QStringLiteral("iKey"), SelKey}}) &&
                HasQueryRecords(query.get());
        if (found)
            CoreSoft->DBToMyData(*query, CoreSoft->MyData(), true);
    } catch (const std::exception &) {
        found = false;
    }
    if (!found) {
        HideWaitIndicator();
        return; // deleted elsewhere, or unreadable: nothing opens
    }
    BirGroupModify = true;
    // Remembered per group, so that the next load of this group selects the same record again.
    SetGroupData(QStringLiteral("Last"), SelKey);
    switch (DBFuncType) {
    case TDBFuncType::Del:
        HideWaitIndicator();
        AskDeleteRecord();
        return;
    case TDBFuncType::Edit: BirFrameShow(CoreSoft->MyData().UseFG ? 13 : 11); return;
    default: break;
    }
    switch (OpenTargetOf(CoreSoft->NowVojSoft)) {
    case TOpenTarget::MpFate: MpFateFrameShow(); break;
    case TOpenTarget::BirsDB: BirsDBFrameShow(); break;
    case TOpenTarget::Script:
        HideWaitIndicator();
        RunModuleScript(ModuleTitle(CoreSoft->NowVojSoft), GetModuleFolder(CoreSoft->NowVojSoft));
        break;
    case TOpenTarget::None: HideWaitIndicator(); break;
    }
}

// The frame is created next to this one, under the same parent, and DialogPanel is hidden until
// MpFateFrameClose shows it again.
void TBirDBFrame::MpFateFrameShow()
{
    MpFateFrame.Ensure(parentWidget())->ShowFrame(QString(), [this](QObject *S) { MpFateFrameClose(S); });
    DialogPanel->hide();
}

void TBirDBFrame::MpFateFrameClose(QObject *)
{
    DialogPanel->show();
    // This callback comes from the closing frame itself, so its release is deferred until that
    // code has finished.
    MpFateFrame.DeferRelease(this);
    // The list is reloaded just when a change was flagged, and the flag is cleared first so that
    // one change causes one reload.
    if (BirChanged) {
        BirChanged = false;
        BirGroupTreeViewChange();
    }
}

void TBirDBFrame::BirsDBFrameShow()
{
    const QString caption = PersonRecordsCaption(CoreSoft->NowVojSoft, CoreSoft->MyData().NameSrc);
    BirsDBFrame.Ensure(parentWidget())->ShowFrame(caption, [this](QObject *S) { BirsDBFrameClose(S); });
    DialogPanel->hide();
}

void TBirDBFrame::BirsDBFrameClose(QObject *)
{
    // The person's count of the module may have changed.
    DialogPanel->show();
    BirsDBFrame.DeferRelease(this);
    BirGroupTreeViewChange();
}

// Opens the entry frame. Kind 10 adds and 11 edits by date; 12 adds and 13 edits by pillars.
// NowInputType keeps the kind, because BirFrameClose needs it to switch between the two ways of
// adding.
void TBirDBFrame::BirFrameShow(int Kind)
{
    SaveBirGroupTree();
    NowInputType = Kind;
    const bool isNew = Kind == 10 || Kind == 12;
    const bool useFG = Kind == 12 || Kind == 13;
    const char *word = Kind == 10 ? "BirAdd" : Kind == 11 ? "BirEdit" : Kind == 12 ? "BirUseFGAdd" : "BirUseFGEdit";
    if (Kind == 12) {
        // Entering pillars without a date: the user is told what that means first.
        MessageBoxFrame.Ensure(parentWidget())
            ->ShowFrame(
                Translate(QStringLiteral("BirUseFGMsg")),
                [this](QObject *) {
                    MessageBoxFrame.DeferRelease(this);
                    BirFrame.Ensure(parentWidget())
                        ->ShowFrame(
                            Translate(QStringLiteral("BirUseFGAdd")), [this](QObject *S) { BirFrameClose(S); }, true,
                            true);
                },
                160);
        return;
    }
    BirFrame.Ensure(parentWidget())
        ->ShowFrame(
            Translate(QLatin1String(word)), [this](QObject *S) { BirFrameClose(S); }, isNew, useFG);
}

// Ends an entry in one of three ways: OK saves the record and opens it, a request for the other
// way of entry shows the entry frame again, and anything else returns to Next mode.
void TBirDBFrame::BirFrameClose(QObject *)
{
    TBirFrame *entry = BirFrame.Frame();
    const bool changeInput = entry->ChangeInput;
    // The release is deferred, which is why entry can still be read in the lines below.
    BirFrame.DeferRelease(this);
    if (entry->ModalResult == mrOk && CoreSoft) {
        CoreSoft->SysOp->LastBirModify = true;
        try {
            // If saving throws, the assignment does not take place: ModifyBirKey keeps its old
            // value, the list is not reloaded and the user sees a message.
            ModifyBirKey = CoreSoft->VojDB->MyDataToDB(CoreSoft->MyData(), entry->IsNew, CoreSoft->SysOp->LastBirGroup);
        } catch (const EVojDBError &) {
            MessageBoxShow(Translate(QStringLiteral("DBSaveError")));
            return;
        }
        // A copy is needed because LoadBirList, reached through BirGroupTreeViewChange below, sets
        // ModifyBirKey back to -1.
        const int saved = ModifyBirKey;
        CoreSoft->MyData().Key = saved;
        BirGroupModify = true;
        // Set before the reload, which reads "Last" to choose the row.
        SetGroupData(QStringLiteral("Last"), saved);
        // Besides reloading, this puts the mode back to Next while a group is selected. After an
        // edit, OpenBir would otherwise find Edit mode and open the entry frame again.
        BirGroupTreeViewChange();
        // The saved record opens by its key: a search text may keep it out
        // of the list, and the list's current row is then someone else.
        OpenBir(saved, CoreSoft->MyData().NameSrc);
        return;
    }
    // The switch is offered for new records: 10 becomes 12 and 12 becomes 10. Edits, 11 and 13,
    // fall through to the mode reset.
    if (changeInput && (NowInputType == 10 || NowInputType == 12)) {
        // The other way of entry, once this one is released.
        const int kind = NowInputType == 10 ? 12 : 10;
        // The delay gives the deferred release time to finish before BirFrame is used again. With
        // this frame as the timer's context, the call is dropped if the frame is destroyed first.
        QTimer::singleShot(TFrameTimer::DefaultInterval * 2, this, [this, kind] { BirFrameShow(kind); });
        return;
    }
    SetFuncType(TDBFuncType::Next, false);
}

void TBirDBFrame::MessageBoxShow(const QString &Text)
{
    MessageBoxFrame.Ensure(parentWidget())
        ->ShowFrame(
            Text, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, 140);
}

QTreeWidgetItem *TBirDBFrame::SelectedGroup() const
{
    return BirGroupTreeView->currentItem();
}

// Stores a named value such as "Last" on the current group. With no current group, or an item of
// another class, the cast gives null and the value is dropped.
void TBirDBFrame::SetGroupData(const QString &Name, const QVariant &Value)
{
    if (auto *group = dynamic_cast<TVojTreeViewItem *>(SelectedGroup()))
        group->SetData_(Name, Value);
}

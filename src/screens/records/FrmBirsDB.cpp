/*
 * Lists the records a person has in the current analysis module and lets the user open, edit, add,
 * tick and delete them. LoadChartRecords rebuilds the rows from the database, and the mode in
 * DBFuncType decides what a click on a row does: OpenChartRecord loads the record, then shows its
 * chart, its edit form or the delete question. New records come from a menu and a cast form, or
 * from a name prompt for house modules, and are saved, listed and opened. Boxes, forms and screens
 * answer through callbacks, so fields such as PendingQuestion and DBSelCount carry state from
 * question to answer.
 */
#include "screens/records/FrmBirsDB.h"

#include "screens/records/FrmBirDB.h"
#include "screens/records/FrmGvDivinFront.h"
#include "screens/records/VojBirsRecords.h"
#include "screens/records/VojRecordPictures.h"
#include "screens/records/VojFuncModeToast.h"

#include "shell/frames/VojInterfaceStyle.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/VojFrameBars.h"
#include "shell/main/VojModuleScreens.h"

#include "calendar/date/VojDateFunc.h"
#include "controls/toast/VojToast.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each row keeps the iKey of its record under this role, which lies outside the roles Qt uses for
// text, icon and check state.
constexpr int KeyRole = Qt::UserRole;

// The add menu of a module: the word keys of its ways of casting, the
// form each opens (a None kind: the card-spread chooser or nothing) and the
// menu's base width.
struct TAddItem
{
    const char *Word;
    TCastFormRequest Form;
};
struct TAddMenu
{
    std::vector<TAddItem> Items;
    int Width = 130;
};

// Called twice per choice: DBMenuButtonClick fills the menu from it and MenuFrameClose looks up
// the picked index in it. The order of the items is therefore what ties a menu line to its form. A
// module that is not listed gets an empty menu, which the button treats as nothing to add.
TAddMenu AddMenuOf(int Module)
{
    using D = TEditDivinType;
    using S = TEditSSSType;
    const auto divin = [](D T) { return TCastFormRequest::Divin(T); };
    const auto sss = [](S T) { return TCastFormRequest::SSS(T); };
    switch (Module) {
    case 2: return {{{"MenuDateCMDJ", sss(S::DateCMDJ)}, {"MenuUserCMDJ", sss(S::UserCMDJ)}}};
    case 5:
        return {{{"MenuGetDivin6", divin(D::Divin6)},
                 {"MenuGetDivinNum", divin(D::Num)},
                 {"MenuGetDivinTime", divin(D::Time)},
                 {"MenuGetDivinUser", divin(D::User)}},
                180};
    case 11: return {{{"MenuDateGold", sss(S::DateGold)}, {"MenuUserGold", sss(S::UserGold)}}};
    case 12: return {{{"MenuDateSixz", sss(S::DateSixz)}, {"MenuUserSixz", sss(S::UserSixz)}}};
    case 15:
        return {{{"MenuGetDivin1", divin(D::Divin1)},
                 {"MenuGetDivin2", divin(D::Divin2)},
                 {"MenuGetDivin3", divin(D::Divin3)},
                 {"MenuGetDivinWord", divin(D::Word)},
                 {"MenuGetDivinTime", divin(D::Time)},
                 {"MenuGetDivinUser", divin(D::User)}}};
    case 16: return {{{"MenuGetDivinTime", divin(D::Time)}}};
    // These items carry no form. MenuFrameClose handles this module by position, so moving the
    // first two would swap the input types 0 and 1.
    case 22: return {{{"MenuGetGvDivinAuto", {}}, {"MenuGetGvDivinManual", {}}, {"MenuGetGvDivinPoker", {}}}, 150};
    default: return {};
    }
}

QToolButton *NewButton(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setText(Text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Expanding width lets the buttons of a bar share its full width.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(40);
    return button;
}

// The position is relative to the window, not to the direct parent or the screen.
QRectF AbsoluteRect(const QWidget *Widget)
{
    return QRectF(Widget->mapTo(Widget->window(), QPoint(0, 0)), QSizeF(Widget->size()));
}

} // namespace

TBirsDBFrame::TBirsDBFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("BirsDBFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    DBMenuButton = TopToolBar->AddRight(QStringLiteral("DBMenuButton"), QStringLiteral("+"));
    DBListView = new QListWidget(DialogPanel);
    DBListView->setObjectName(QStringLiteral("DBListView"));
    DBListView->setIconSize(QSize(40, 40));
    DBListView->setUniformItemSizes(true);
    DBListView->setWordWrap(false);
    DBListView->setTextElideMode(Qt::ElideRight);
    DBListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The padding of 4 and the border of 1 are counted again in the row height in AddRow, so the
    // two places must change together.
    DBListView->setStyleSheet(QStringLiteral("QListWidget::item { padding: 4px; border-bottom: 1px solid #d0d0d0; }"));
    // The hint is a child of the list and sits in no layout. FrameResize and LoadChartRecords lay
    // it over the viewport by hand.
    AddLabel = new QLabel(QStringLiteral("請按右上角 [＋] 按鈕來新增檔案"), DBListView);
    AddLabel->setObjectName(QStringLiteral("AddLabel"));
    AddLabel->setAlignment(Qt::AlignCenter);
    AddLabel->setWordWrap(true);
    AddLabel->setStyleSheet(QStringLiteral("color: gray"));
    AddLabel->hide();
    // BuildBar stores the new buttons through these pointers, so both bars must exist before
    // ConnectHandlers uses the fields.
    DBToolBar = BuildBar(QStringLiteral("DBToolBar"),
                         {{&SelFuncSB, "複選"}, {&EditFuncSB, "修改"}, {&DelFuncSB, "刪除"}, {&NextFuncSB, "下一步"}},
                         true);
    DBSelToolBar = BuildBar(QStringLiteral("DBSelToolBar"),
                            {{&SelCloseSB, "關選"}, {&SelAllSB, "全選"}, {&SelDelSB, "刪除"}, {&UnSelAllSB, "全消"}},
                            false);
    DBSelToolBar->hide();
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(DBListView, 1);
    layout->addWidget(DBToolBar);
    layout->addWidget(DBSelToolBar);
    // Drawn once and kept by name; AddRow looks up the name a record gives and leaves the row
    // without an icon if it is not among these.
    for (const char *name : {"gd6", "gdNum", "gdTime", "gdText", "gdTG"})
        Pictures[QLatin1String(name)] = RecordRowPicture(QLatin1String(name), 80);
    // Kept as a function object, so the prompt can be replaced without touching DBMenuButtonClick,
    // which only calls it and waits for Done.
    InputQuery = [this](const QString &Prompt, std::function<void(const QString &)> Done) {
        DefaultInputQuery(this, Prompt, QString(), std::move(Done));
    };
    ConnectHandlers();
    BackButton = CancelButton;
    TranslateFrame();
}

// The chart screen is created for the parent widget, not for this frame, so it would not go away
// with it. If it is already gone the pointer is null, and deleting null does nothing.
TBirsDBFrame::~TBirsDBFrame()
{
    delete ChartFrame.data();
}

// Builds one of the two bars. Checkable does double duty: it makes the buttons a set of modes, and
// it selects which row of object names they get.
QWidget *TBirsDBFrame::BuildBar(const QString &Name,
                                std::initializer_list<std::pair<QToolButton **, const char *>> Buttons, bool Checkable)
{
    auto *bar = new QWidget(DialogPanel);
    bar->setObjectName(Name);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // A button group is exclusive by default, so pressing one mode button releases the others. The
    // tick bar holds plain actions and needs no group.
    auto *group = Checkable ? new QButtonGroup(bar) : nullptr;
    int i = 0;
    for (const auto &[field, text] : Buttons) {
        // Names go by position and must follow the order of the lists in the constructor: the
        // third button of the tick bar gets SelDelSB. A bar can have at most four buttons, the
        // length of a row here.
        static const char *const Names[2][4] = {{"SelFuncSB", "EditFuncSB", "DelFuncSB", "NextFuncSB"},
                                                {"SelCloseSB", "SelAllSB", "SelDelSB", "UnSelAllSB"}};
        *field = NewButton(bar, QLatin1String(Names[Checkable ? 0 : 1][i++]), QString::fromUtf8(text));
        (*field)->setCheckable(Checkable);
        if (group)
            group->addButton(*field);
        row->addWidget(*field);
    }
    return bar;
}

void TBirsDBFrame::ConnectHandlers()
{
    connect(CancelButton, &QToolButton::clicked, this, &TBirsDBFrame::CancelButtonClick);
    connect(DBMenuButton, &QToolButton::clicked, this, &TBirsDBFrame::DBMenuButtonClick);
    connect(DBListView, &QListWidget::itemClicked, this, [this](QListWidgetItem *Item) { OpenChartRecord(Item); });
    connect(NextFuncSB, &QToolButton::clicked, this, [this] { NextFuncSBClick(NextFuncSB); });
    connect(SelFuncSB, &QToolButton::clicked, this, [this] { SetFuncType(TDBFuncType::Sel, true); });
    connect(EditFuncSB, &QToolButton::clicked, this, [this] { SetFuncType(TDBFuncType::Edit, true); });
    // Both delete buttons share one handler, which tells them apart by the mode in force rather
    // than by the sender.
    connect(DelFuncSB, &QToolButton::clicked, this, &TBirsDBFrame::DelFuncSBClick);
    connect(SelDelSB, &QToolButton::clicked, this, &TBirsDBFrame::DelFuncSBClick);
    // The sender matters: with SelCloseSB the handler leaves tick mode and shows the toast, but
    // opens no record.
    connect(SelCloseSB, &QToolButton::clicked, this, [this] { NextFuncSBClick(SelCloseSB); });
    // Captured by copy in the two connections below, so it outlives this method; it holds nothing
    // but the frame pointer.
    const auto tickAll = [this](bool On) {
        for (int i = 0; i < DBListView->count(); ++i)
            DBListView->item(i)->setCheckState(On ? Qt::Checked : Qt::Unchecked);
    };
    connect(SelAllSB, &QToolButton::clicked, this, [tickAll] { tickAll(true); });
    connect(UnSelAllSB, &QToolButton::clicked, this, [tickAll] { tickAll(false); });
}

int TBirsDBFrame::Module() const
{
    return CoreSoft ? CoreSoft->NowVojSoft : 0;
}

int TBirsDBFrame::PersonKey() const
{
    return CoreSoft ? CoreSoft->MyData().Key : -1;
}

void TBirsDBFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    // House records have no edit form here; OpenChartRecord would show their chart even in edit
    // mode, so the button is hidden.
    EditFuncSB->setVisible(!IsHouseModule(Module()));
    // The key -1 stands for no record, so the list opens without a selected row.
    LoadChartRecords(-1);
}

void TBirsDBFrame::FrameResize()
{
    // The base class lays out the frame first; the hint then follows the new size of the viewport.
    TVojFrame::FrameResize();
    AddLabel->setGeometry(DBListView->viewport()->rect());
}

void TBirsDBFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

// Rebuilds the list and selects the record with SelKey, if it is among the rows loaded. Returns
// the number of rows listed, or 0 when nothing was queried. NowEdit bars a second load while one
// is running.
int TBirsDBFrame::LoadChartRecords(int SelKey)
{
    // Comes before the guards, so even a call that loads nothing puts the list back in Next mode.
    // The null sender keeps this silent and opens no record.
    NextFuncSBClick(nullptr);
    if (NowEdit || !CoreSoft || !CoreSoft->SysOp)
        return 0;
    const QString table = BirsTableOf(Module());
    // A module without a table of its own ends with an empty list and the hint showing.
    if (table.isEmpty()) {
        DBListView->clear();
        AddLabel->show();
        return 0;
    }
    NowEdit = true;
    ShowWaitIndicator();
    const int limit = CoreSoft->SysOp->BirRecordLoadMax();
    const TBirsListQuery query = BirsListQuery(table, PersonKey(), limit);
    bool ok = false;
    try {
        ok = RunSQL(CoreSoft->VojDB ? CoreSoft->VojDB->VojBirDB() : nullptr, DBDataSet, query.SQL, query.Params) &&
             DBDataSet;
    } catch (const EVojDBError &) {
        ok = false;
    }
    // If the query fails, the old rows stay and their number is what gets returned.
    int listed = DBListView->count();
    if (ok) {
        DBListView->setUpdatesEnabled(false);
        DBListView->clear();
        // Taken once, so that the rows of one load are all made against the same moment.
        const double now = GetNowDayNumber();
        for (DBDataSet->First(); !DBDataSet->Eof(); DBDataSet->Next())
            AddRow(MakeBirsItem(Module(), *DBDataSet, *CoreSoft->SysOp, now));
        DBListView->setUpdatesEnabled(true);
        listed = DBListView->count();
        for (int i = 0; i < listed; ++i)
            if (DBListView->item(i)->data(KeyRole).toInt() == SelKey)
                SelectRow(DBListView->item(i));
    }
    AddLabel->setGeometry(DBListView->viewport()->rect());
    AddLabel->setVisible(DBListView->count() == 0);
    NowEdit = false;
    HideWaitIndicator();
    return listed;
}

// The name comes first and the details follow, with empty ones left out so that no blank line
// appears. OpenChartRecord and AskDelete take the first line as the name of the record, so this
// order must stay.
void TBirsDBFrame::AddRow(const TBirsItem &Item)
{
    QString text = Item.Text;
    for (const QString &line : {Item.Detail1, Item.Detail2})
        if (!line.isEmpty())
            text += u'\n' + line;
    auto *row = new QListWidgetItem(text, DBListView);
    row->setData(KeyRole, Item.Key);
    const auto picture = Pictures.find(Item.Picture);
    if (picture != Pictures.end())
        row->setIcon(QIcon(QPixmap::fromImage(picture->second)));
    // As designed, or as tall as the lines need in the font in force (a
    // style's larger font would cut the last line off): the rows' padding
    // of 4 above and below, their border and the item's own margins.
    const int lines = int(text.count(u'\n')) + 1;
    // With a line spacing of 20, three lines need 60 + 8 + 1 + 4 = 73 and the row becomes 73 high;
    // two lines need 53, so the minimum of 64 applies.
    const int need = lines * QFontMetrics(DBListView->font()).lineSpacing() + 2 * 4 + 1 + 2 * 2;
    row->setSizeHint(QSize(0, std::max(64, need)));
}

void TBirsDBFrame::SelectRow(QListWidgetItem *Item)
{
    DBListView->setCurrentItem(Item);
    DBListView->scrollToItem(Item);
}

int TBirsDBFrame::SelectedKey() const
{
    const QListWidgetItem *item = DBListView->currentItem();
    return item ? item->data(KeyRole).toInt() : -1;
}

// Brings the bars, the add button, the tick boxes and the selection colour in line with
// DBFuncType. SetFuncType calls it after changing the mode. Entering tick mode starts with all
// rows unticked, so earlier ticks do not come back.
void TBirsDBFrame::ShowFuncToolBar()
{
    const bool tick = DBFuncType == TDBFuncType::Sel;
    DBToolBar->setVisible(!tick);
    DBSelToolBar->setVisible(tick);
    DBMenuButton->setVisible(!tick);
    for (int i = 0; i < DBListView->count(); ++i) {
        QListWidgetItem *item = DBListView->item(i);
        item->setFlags(tick ? item->flags() | Qt::ItemIsUserCheckable : item->flags() & ~Qt::ItemIsUserCheckable);
        // A row shows a box as soon as it has a check state. Leaving tick mode therefore stores an
        // empty value; setting Unchecked would leave an empty box on the row.
        if (tick)
            item->setCheckState(Qt::Unchecked);
        else
            item->setData(Qt::CheckStateRole, QVariant());
    }
    if (tick)
        return;
    // In the light style the selection shows the mode.
    const int module = Module();
    // The delete and edit colours win over the module's own. In the remaining mode the module
    // number is checked against the table before it is used as an index, and a number outside it
    // gives grey.
    const TAlphaColor color = DBFuncType == TDBFuncType::Del        ? 0xFFFF0000
                              : DBFuncType == TDBFuncType::Edit     ? 0xFF0000FF
                              : module >= 0 && module < ModuleCount ? ModuleTable[size_t(module)].Color
                                                                    : 0xFF808080;
    ApplyLightListTheme(DBListView, color);
}

void TBirsDBFrame::SetFuncType(TDBFuncType Type, bool Toast)
{
    DBFuncType = Type;
    QToolButton *button = Type == TDBFuncType::Next   ? NextFuncSB
                          : Type == TDBFuncType::Edit ? EditFuncSB
                          : Type == TDBFuncType::Sel  ? SelFuncSB
                                                      : DelFuncSB;
    // This does not emit clicked, the signal the handlers are wired to, so setting the button from
    // code does not run them again.
    button->setChecked(true);
    ShowFuncToolBar();
    if (!Toast)
        return;
    const TFuncModeToast toast = FuncModeToast(Type);
    ShowToastClear(Translate(QLatin1String(toast.Word)), toast.Color);
}

// Returns to Next mode, then acts by sender. The Next button opens the current row if there is
// one; another button, or Next without a row, shows the hint toast; null does neither and serves
// as a quiet reset.
void TBirsDBFrame::NextFuncSBClick(QObject *Sender)
{
    // The mode has to change first, since OpenChartRecord reads it to decide between chart, edit
    // form and delete question.
    SetFuncType(TDBFuncType::Next, false);
    if (Sender == NextFuncSB && DBListView->currentItem()) {
        OpenChartRecord(DBListView->currentItem());
        return;
    }
    if (Sender)
        ShowToastClear(Translate(QStringLiteral("DBNextMsg")), 0xD9000000);
}

// A row without a check state reads as unticked, so outside tick mode the result is 0.
int TBirsDBFrame::CountCheckedRecords() const
{
    int count = 0;
    for (int i = 0; i < DBListView->count(); ++i)
        count += DBListView->item(i)->checkState() == Qt::Checked ? 1 : 0;
    return count;
}

void TBirsDBFrame::DelFuncSBClick()
{
    // Outside tick mode the button deletes nothing: it only switches the mode, and the next click
    // on a row asks about that row.
    if (DBFuncType != TDBFuncType::Sel) {
        SetFuncType(TDBFuncType::Del, true);
        return;
    }
    // Stored in the field because AskDelete puts this number in its question.
    DBSelCount = CountCheckedRecords();
    if (DBSelCount == 0)
        MessageBoxShow(Translate(QStringLiteral("DBNoSel")));
    else
        AskDelete(11);
}

// Loads the record behind a row into the shared core data and then acts by mode. In tick mode a
// click leaves the record alone, and a null row, as after a reload that selected nothing, is
// ignored.
void TBirsDBFrame::OpenChartRecord(QListWidgetItem *Item)
{
    if (DBFuncType == TDBFuncType::Sel || !Item || !CoreSoft)
        return;
    ShowWaitIndicator();
    const int module = Module();
    bool found = false;
    try {
        // The tests run from left to right, so a record is read only after the query has worked
        // and returned a row. The result replaces the list's query in DBDataSet, which is harmless
        // once the rows are built.
        found = RunSQL(CoreSoft->VojDB->VojBirDB(), DBDataSet,
                       QStringLiteral("SELECT * FROM %1 WHERE iKey=:iKey").arg(BirsTableOf(module)),
                       {{QStringLiteral("iKey"), Item->data(KeyRole).toInt()}}) &&
                HasQueryRecords(DBDataSet.get()) && LoadBirsRecord(*CoreSoft, module, *DBDataSet);
    } catch (const EVojDBError &e) {
        // MessageBoxShow takes down the wait indicator itself, so this path needs no call of its
        // own.
        MessageBoxShow(e.Message()); // a record that cannot be read says why
        return;
    } catch (const std::exception &) {
        found = false;
    }
    if (!found) {
        HideWaitIndicator(); // deleted elsewhere, or unreadable: nothing opens
        return;
    }
    // The row becomes the current one before the question, because AskDelete and MessageDlgClose
    // both work on the current row.
    SelectRow(Item);
    if (DBFuncType == TDBFuncType::Del) {
        HideWaitIndicator();
        AskDelete(10);
    } else if (DBFuncType == TDBFuncType::Edit && !IsHouseModule(module)) {
        const TCastFormRequest form = BirsRecordEditForm(*CoreSoft, module);
        CastFormShow(form);
    } else {
        // Only the first line of the row, the name without its details, becomes the caption.
        ChartScreenShow(Item->text().section(u'\n', 0, 0));
    }
}

void TBirsDBFrame::MessageBoxShow(const QString &Text)
{
    // Taken down first, so callers may report an error while the indicator is still up.
    HideWaitIndicator();
    MessageBoxFrame.Ensure(parentWidget())
        ->ShowFrame(
            Text, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, 140);
}

void TBirsDBFrame::DBMenuButtonClick()
{
    if (!CoreSoft)
        return;
    // House records are added by name alone, so they get a prompt instead of a menu.
    if (IsHouseModule(Module())) {
        InputQuery(Translate(QStringLiteral("HouseAdd")), [this](const QString &Name) { AddHouseRecord(Name); });
        return;
    }
    const TAddMenu add = AddMenuOf(Module());
    if (add.Items.empty())
        return;
    TMenuFrame *menu = MenuFrame.Ensure(parentWidget());
    // Cleared first, as the chosen index must count from the first item added below.
    menu->MenuClear();
    for (const TAddItem &item : add.Items)
        menu->AddMenu(Translate(QLatin1String(item.Word)));
    // A scale of zero or less counts as 1. With a scale of 1.5, the base width of 130 becomes 195.
    const float scale = CoreSoft->SysOp->FontScale > 0 ? CoreSoft->SysOp->FontScale : 1;
    menu->ShowFrame([this](QObject *) { MenuFrameClose(); }, AbsoluteRect(DBMenuButton), add.Width * scale,
                    CoreSoft->SysOp->FullScreen != 0, CoreSoft->SysOp->StyleFile);
}

void TBirsDBFrame::MenuFrameClose()
{
    MenuFrame.DeferRelease(this);
    // Still readable here, since the release requested above is deferred. An index outside the
    // list ends the method without opening anything.
    const int index = MenuFrame->MenuIndex;
    const TAddMenu add = AddMenuOf(Module());
    if (index < 0 || index >= int(add.Items.size()))
        return;
    const TAddItem &item = add.Items[size_t(index)];
    if (Module() == 22) {
        if (index <= 1)
            GvDivinFrontFrameShow(index); // 0 drawn by the computer, 1 by hand
        return;
    }
    // The entries of the menu table do not set IsNew, so a copy is marked as new before it goes to
    // the form.
    TCastFormRequest form = item.Form;
    form.IsNew = true;
    CastFormShow(form);
}

// Opens the form registered for the kind of request, for new records and edits alike. A kind
// without a form gives a message instead.
void TBirsDBFrame::CastFormShow(TCastFormRequest Request)
{
    const TCastFormShow *show = FindCastForm(Request.Kind);
    if (!show) {
        MessageBoxShow(Translate(QStringLiteral("NoOpen")));
        return;
    }
    Request.Caption = CastFormCaption(Request);
    // Copied for the callback, which runs when the form closes, after Request has gone out of
    // scope.
    const bool isNew = Request.IsNew;
    (*show)(parentWidget(), Request, [this, isNew](bool Ok) { CastFormClose(Ok, isNew); });
}

// Ends both adding and editing. On cancel only the mode is reset. On OK the record is saved before
// the list is reloaded, so the returned key can select its row; the reload has also set Next mode,
// so the last call opens the chart rather than the edit form again.
void TBirsDBFrame::CastFormClose(bool Ok, bool IsNew)
{
    if (!Ok || !CoreSoft) {
        NextFuncSBClick(nullptr);
        return;
    }
    CoreSoft->SysOp->LastBirModify = true;
    int key = -1;
    try {
        key = SaveBirsRecord(*CoreSoft, Module(), PersonKey(), IsNew);
    } catch (const EVojDBError &) {
        MessageBoxShow(Translate(QStringLiteral("DBSaveError")));
        return;
    }
    LoadChartRecords(key);
    RefreshCount();
    OpenChartRecord(DBListView->currentItem());
}

void TBirsDBFrame::AddHouseRecord(const QString &Name)
{
    if (!CoreSoft)
        return;
    TMyHouse &house = CoreSoft->VojHouse->MyHouse();
    // The house object is shared, so it is reset before it is filled; otherwise values of the
    // house used before would be saved with the new record.
    house.Init();
    house.ItemText = Name.trimmed();
    house.Inter60MyData().FateDate().Assign(CoreSoft->MyData().FateDate());
    CoreSoft->SysOp->LastBirModify = true;
    int key = -1;
    try {
        key = CoreSoft->MyHouseToDB(house, PersonKey(), true);
    } catch (const EVojDBError &) {
        MessageBoxShow(Translate(QStringLiteral("DBSaveError")));
        return;
    }
    LoadChartRecords(key);
    RefreshCount();
    OpenChartRecord(DBListView->currentItem());
}

// Tag 10 asks about the current row by name, 11 about the ticked rows by number. For 11 the caller
// must have set DBSelCount. The tag waits in PendingQuestion until MessageDlgClose reads it.
void TBirsDBFrame::AskDelete(int Tag)
{
    PendingQuestion = Tag;
    const QListWidgetItem *item = DBListView->currentItem();
    const QString text =
        Tag == 10 ? Translate(QStringLiteral("DBDelDlg"))
                        .replace(QLatin1String("%s"), item ? item->text().section(u'\n', 0, 0) : QString())
                  : Translate(QStringLiteral("DBSelDelDlg")).replace(QLatin1String("%d"), QString::number(DBSelCount));
    MessageDlgFrame.Ensure(parentWidget())
        ->ShowFrame(
            text, [this](QObject *) { MessageDlgClose(); }, mbOK | mbCancel, 140);
}

// Deletes one record from the module's table and reports a database error as false. The row in the
// list is left to the caller.
bool TBirsDBFrame::DeleteRecord(int Key)
{
    // The record's attachments go with it: their tables cascade.
    try {
        TSQLiteQueryPtr none;
        // SQL parameters cannot stand for a table name, so the table is put into the text and only
        // the key is bound.
        RunSQL(CoreSoft->VojDB->VojBirDB(), none,
               QStringLiteral("DELETE FROM %1 WHERE iKey=:iKey").arg(BirsTableOf(Module())),
               {{QStringLiteral("iKey"), Key}});
        return true;
    } catch (const EVojDBError &) {
        return false;
    }
}

void TBirsDBFrame::MessageDlgClose()
{
    MessageDlgFrame.DeferRelease(this);
    const int question = PendingQuestion;
    // Cleared before the answer is looked at, so a cancelled question leaves nothing pending.
    PendingQuestion = 0;
    if (MessageDlgFrame->ModalResult != mrOk || !CoreSoft)
        return;
    CoreSoft->SysOp->LastBirModify = true;
    bool ok = true;
    if (question == 10) {
        QListWidgetItem *item = DBListView->currentItem();
        // The row goes only if its record did. Deleting the item also takes it out of the list
        // widget, so no reload is needed, but the hint for an empty list has to be updated by
        // hand.
        if (item && (ok = DeleteRecord(item->data(KeyRole).toInt())))
            delete item;
        AddLabel->setVisible(DBListView->count() == 0);
        NextFuncSBClick(nullptr);
    } else if (question == 11) {
        // DeleteRecord stands left of the && so that it runs for each ticked row even after a
        // failure: if the second of three fails, the third is still deleted and ok stays false.
        // The rows are not removed inside the loop, so the indexes hold until the reload.
        for (int i = 0; i < DBListView->count(); ++i)
            if (DBListView->item(i)->checkState() == Qt::Checked)
                ok = DeleteRecord(DBListView->item(i)->data(KeyRole).toInt()) && ok;
        LoadChartRecords(-1);
    }
    RefreshCount();
    if (!ok)
        MessageBoxShow(Translate(QStringLiteral("DBSaveError")));
}

void TBirsDBFrame::RefreshCount()
{
    TSQLiteQueryPtr query;
    CoreSoft->BirsCountRefresh(query, -1);
}

void TBirsDBFrame::ChartScreenShow(const QString &Caption)
{
    const bool house = IsHouseModule(Module());
    const TModuleScreenEntry *screen = FindModuleScreen(house ? TModuleScreenKind::House : TModuleScreenKind::MpDivin);
    if (!screen) {
        MessageBoxShow(Translate(QStringLiteral("NoOpen")));
        return;
    }
    // The screen is kept and used again while the kind stays the same. The property remembers
    // whether it was made for houses; a change between house and divination replaces it.
    if (!ChartFrame || ChartFrame->property("BirsKind").toBool() != house) {
        delete ChartFrame.data();
        ChartFrame = screen->Create(parentWidget());
        ChartFrame->setProperty("BirsKind", house);
    }
    screen->Show(ChartFrame, TModuleScreenArgs{Caption, Module(), 0}, [this](QObject *) { ChartScreenClose(); });
    DialogPanel->hide();
}

void TBirsDBFrame::ChartScreenClose()
{
    DialogPanel->show();
    // The chart screen may have stored the record or a new one: the list
    // and the person's count follow.
    QPointer<TVojFrame> frame = ChartFrame;
    // The number of showings is noted now and compared when the deferred release runs. If the
    // screen was opened again meanwhile, say the count went from 3 to 4, it is left in place. The
    // guarded pointer covers a screen deleted before then.
    const int shown = frame ? frame->ShowCount() : 0;
    const auto release = [frame, shown](QObject *) {
        if (frame && frame->ShowCount() == shown)
            frame->Detach();
    };
    // Without a frame timer a single shot of the default interval does the same job. Its context
    // is this frame, so it does not fire once the frame is destroyed.
    if (TFrameTimer *timer = FrameTimer())
        timer->Defer(this, release);
    else
        QTimer::singleShot(TFrameTimer::DefaultInterval, this, [release] { release(nullptr); });
    LoadChartRecords(-1);
    RefreshCount();
}

// InputType is the menu position, 0 or 1. The result is read after the release is requested, which
// works because the release is deferred; only an OK marks the records as changed.
void TBirsDBFrame::GvDivinFrontFrameShow(int InputType)
{
    GvDivinFrontFrame.Ensure(parentWidget())
        ->ShowFrame(
            QString(),
            [this](QObject *) {
                GvDivinFrontFrame.DeferRelease(this);
                if (GvDivinFrontFrame->ModalResult == mrOk && CoreSoft)
                    CoreSoft->SysOp->LastBirModify = true;
            },
            InputType);
}

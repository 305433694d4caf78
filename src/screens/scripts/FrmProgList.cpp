/*
 * Lists the script folders beside the programs of the chosen folder and runs one program, or a
 * ticked series, on a single TVojProg object. LoadProgList fills DirListView and ProgListAry in
 * the same order, so a folder's row number finds its programs. A click or AllButtonClick leads to
 * RunProgram, and the end event to ProgListEnd, which gathers the output in OutList and shows it
 * as a page. ProgAllType says whether a run stands alone or belongs to a series, and FTickedNext
 * where a series goes on after waiting for input. In selection mode a click can hand back a file
 * instead.
 */
#include "screens/scripts/FrmProgList.h"

#include "foundation/platform/VojSaveFile.h"

#include "screens/scripts/FrmProg.h"
#include "screens/scripts/FrmProgDownload.h"

#include "shell/main/VojModuleNames.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/VojFrameBars.h"

#include "core/soft/VojSoft.h"
#include "core/settings/VojSysOp.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojDownload.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/platform/VojFolders.h"
#include "script/interpreter/VojProg.h"
#include "shell/html/VojShowPage.h"
#include "shell/main/VojMainPictures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char *const kFolderName = "Name";

QListWidget *NewList(QWidget *Parent, const QString &Name)
{
    auto *list = new QListWidget(Parent);
    list->setObjectName(Name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setIconSize(QSize(24, 24));
    list->setWordWrap(true);
    return list;
}

// The page text as the program object writes its pages: UTF-8 with a
// byte-order mark, written whole or not at all.
bool WritePage(const QString &FileName, const QString &Text)
{
    return SaveWholeFile(FileName, QByteArray("\xEF\xBB\xBF") + Text.toUtf8());
}

int CurrentLangID()
{
    return CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->LangID : 0;
}
} // namespace

TProgListFrame::TProgListFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("ProgListFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    AllButton = TopToolBar->AddRight(QStringLiteral("AllButton"), Translate(QStringLiteral("_MultiSel")), 0);
    auto *body = new QWidget(DialogPanel);
    DirListView = NewList(body, QStringLiteral("DirListView"));
    auto *progLayout = new QWidget(body);
    progLayout->setObjectName(QStringLiteral("ProgLayout"));
    ShadowImage = new QLabel(progLayout);
    ShadowImage->setObjectName(QStringLiteral("ShadowImage"));
    ShadowImage->setScaledContents(true);
    ShadowImage->setFixedWidth(10);
    ShadowImage->setPixmap(QPixmap::fromImage(MainFormPicture(QStringLiteral("ShadowLeft"))));
    TGBitmap = {QIcon(QPixmap::fromImage(MainFormPicture(QStringLiteral("Book")))),
                QIcon(QPixmap::fromImage(MainFormPicture(QStringLiteral("TG1"))))};
    ProgListView = NewList(progLayout, QStringLiteral("ProgListView"));
    auto *progRow = new QHBoxLayout(progLayout);
    progRow->setContentsMargins(0, 0, 0, 0);
    progRow->setSpacing(0);
    progRow->addWidget(ShadowImage);
    progRow->addWidget(ProgListView, 1);
    ApplyListSchemes();
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(DirListView, 2);
    row->addWidget(progLayout, 3);

    ProgToolBar = new QWidget(DialogPanel);
    ProgToolBar->setObjectName(QStringLiteral("ProgToolBar"));
    ShowProgChk = new QCheckBox(QStringLiteral("顯示命理程式"), ProgToolBar);
    ShowProgChk->setObjectName(QStringLiteral("ShowProgChk"));
    ShowProgLabelChk = new QCheckBox(QStringLiteral("顯示標題程式"), ProgToolBar);
    ShowProgLabelChk->setObjectName(QStringLiteral("ShowProgLabelChk"));
    ProgDownloadButton = new QPushButton(QStringLiteral("套件下載"), ProgToolBar);
    ProgDownloadButton->setObjectName(QStringLiteral("ProgDownloadButton"));
    ProgEditSB = new QToolButton(ProgToolBar);
    ProgEditSB->setObjectName(QStringLiteral("ProgEditSB"));
    ProgEditSB->setText(QStringLiteral("撰寫"));
    ProgEditSB->setCheckable(true);
    auto *bar = new QVBoxLayout(ProgToolBar);
    bar->setContentsMargins(6, 2, 6, 2);
    bar->setSpacing(2);
    // The bar's width follows the frame, so its resize events are watched to split the rows anew.
    ProgToolBar->installEventFilter(this);

    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(body, 1);
    layout->addWidget(ProgToolBar);

    connect(CancelButton, &QToolButton::clicked, this, &TProgListFrame::CancelButtonClick);
    connect(AllButton, &QToolButton::clicked, this, &TProgListFrame::AllButtonClick);
    connect(DirListView, &QListWidget::itemClicked, this, [this] { DirListViewItemClick(); });
    connect(ProgListView, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *Item) { ProgListViewItemClickEx(ProgListView->row(Item)); });
    connect(ProgDownloadButton, &QPushButton::clicked, this, &TProgListFrame::ProgDownloadButtonClick);
    connect(ProgEditSB, &QToolButton::clicked, this, &TProgListFrame::ProgEditSBClick);
    BackButton = CancelButton;
    TranslateFrame();
    SetMultiSelect(false);

    VojProg1 = std::make_unique<TVojProg>(CoreSoft);
    VojProg1->OnProgEnd = [this](TVojProg *) { ProgListEnd(); };
    // The list steps aside while an input frame of a running program shows.
    VojProg1->InputShowHideObj_ = DialogPanel;
    // Writing programs is not offered: the button stays hidden.
    ProgEditSB->hide();
    ArrangeProgToolBar(ProgToolBar->width());
}

bool TProgListFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == ProgToolBar && Event->type() == QEvent::Resize)
        ArrangeProgToolBar(static_cast<QResizeEvent *>(Event)->size().width());
    return TVojFrame::eventFilter(Watched, Event);
}

void TProgListFrame::ArrangeProgToolBar(int Width)
{
    // The check boxes, then the buttons, a row filled as far as each is
    // whole: a long caption (English) moves what follows to a new row
    // instead of being cut off in a narrow window.
    auto *column = static_cast<QVBoxLayout *>(ProgToolBar->layout());
    const QMargins margins = column->contentsMargins();
    // With Width 320 and side margins of 6 the room is 308. Widgets of 150, 150 and 90 then make
    // two rows: 150 + 6 + 150 = 306 fits, 306 + 6 + 90 = 402 does not, so the third starts a new
    // row with used at 90.
    const int room = Width - margins.left() - margins.right(), gap = 6;
    QList<QList<QWidget *>> rows{{}};
    int used = 0;
    for (QWidget *w : {static_cast<QWidget *>(ShowProgChk), static_cast<QWidget *>(ShowProgLabelChk),
                       static_cast<QWidget *>(ProgEditSB), static_cast<QWidget *>(ProgDownloadButton)}) {
        // isHidden tells what was hidden on purpose. isVisible would also be false for the whole
        // bar before the frame is first shown, and the constructor's call would arrange nothing.
        if (w->isHidden())
            continue;
        const int need = w->sizeHint().width();
        // The test for an empty row lets a widget wider than the room have a row of its own and
        // keeps an empty row from being left before it.
        if (!rows.last().isEmpty() && used + gap + need > room) {
            rows.append(QList<QWidget *>());
            used = 0;
        }
        used += (rows.last().isEmpty() ? 0 : gap) + need;
        rows.last().append(w);
    }
    // An unchanged split ends here, so that a resize does not rebuild the layout and bring on
    // further layout passes. The extra 1 in the count is the stretch at the end of each line.
    if (column->count() == rows.size()) {
        bool same = true;
        for (int r = 0; r < rows.size() && same; ++r) {
            auto *line = static_cast<QHBoxLayout *>(column->itemAt(r)->layout());
            same = line->count() == rows[r].size() + 1;
            for (int i = 0; i < rows[r].size() && same; ++i)
                same = line->itemAt(i)->widget() == rows[r][i];
        }
        if (same)
            return;
    }
    // Deleting a row layout leaves its widgets alone; they belong to ProgToolBar and are placed
    // again below.
    while (QLayoutItem *item = column->takeAt(0))
        delete item;
    for (const QList<QWidget *> &row : rows) {
        auto *line = new QHBoxLayout;
        line->setSpacing(gap);
        for (QWidget *w : row)
            line->addWidget(w);
        line->addStretch(1);
        column->addLayout(line);
    }
}

TProgListFrame::~TProgListFrame() = default;

QString TProgListFrame::DocFileName()
{
    return TempFolder() + QStringLiteral("Doc.htm");
}

void TProgListFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const QStringList &PathAry,
                               const QStringList &ExcludePathAry, const QString &LastProg1, bool SelMode1)
{
    AttachFrame(Caption1);
    // The program object follows the core object the screen is shown for.
    VojProg1->VojSoft_ = CoreSoft;
    ApplyListSchemes();
    // LastProg and SelectionMode have to be set before the calls below: ShowModeControls reads the
    // mode, and LoadProgList looks for LastProg among the folders.
    LastProg = LastProg1;
    SelectionMode = SelMode1;
    ShowModeControls();
    // Kept for the reload after a download, which must list the same folders.
    ProgPathAry = PathAry;
    ProgExcludePathAry = ExcludePathAry;
    DialogPanel->show();
    DialogPanel->setEnabled(true);
    LoadProgList(PathAry, ExcludePathAry);
    FinishShow(std::move(DoClose1));
    show();
    raise();
}

// Blue folders and orange programs belong to a light style; a dark style
// keeps its own list colours. The frame is kept between shows, so the
// style in force at each show counts.
void TProgListFrame::ApplyListSchemes()
{
    // The palettes are reset first; otherwise light colours from an earlier show would remain when
    // the style in force is now dark.
    for (QListWidget *list : {DirListView, ProgListView})
        list->setPalette(QPalette());
    ApplyLightListTheme(DirListView, 0xFF0000FF);
    ApplyLightListTheme(ProgListView, 0xFFFFA500);
}

void TProgListFrame::ShowModeControls()
{
    AllButton->setVisible(!SelectionMode);
    ShowProgChk->setVisible(!SelectionMode);
    const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
    ShowProgChk->setChecked(op && op->ShowProg);
    ShowProgLabelChk->setChecked(op && op->ShowProgLabel);
    // Hiding or showing a box changes the rows, and no resize need follow, so the split is redone
    // by hand.
    ArrangeProgToolBar(ProgToolBar->width());
}

void TProgListFrame::SaveShowOptions()
{
    if (!CoreSoft || !CoreSoft->SysOp)
        return;
    // ShowModeControls reads these values back at the next show. RunProgram stores them before
    // ProgRun, so a run starts with what is ticked now.
    CoreSoft->SysOp->ShowProg = ShowProgChk->isChecked();
    CoreSoft->SysOp->ShowProgLabel = ShowProgLabelChk->isChecked();
}

void TProgListFrame::LoadProgList(const QStringList &PathAry, const QStringList &ExcludePathAry)
{
    const QStringList names = ProgFolderNames(PathAry, ExcludePathAry);
    DirListView->clear();
    ProgListAry.clear();
    const int lang = CurrentLangID();
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(TGBitmap[0], ProgFolderCaption(name), DirListView);
        // The caption may differ from the folder's name, so the name is kept in UserRole; LastProg
        // is compared with it and later taken from it. ProgListAry must get its entry in the same
        // pass, or rows and programs would no longer match.
        item->setData(Qt::UserRole, name);
        item->setData(Qt::UserRole + 1, QString::fromLatin1(kFolderName));
        ProgListAry.append(ProgFolderPrograms(lang, name));
    }
    if (DirListView->count() == 0) {
        ProgListView->clear();
        return;
    }
    // With LastProg empty or its folder gone, selected stays -1 and row 0 is taken.
    int selected = -1;
    for (int i = 0; i < DirListView->count() && !LastProg.isEmpty(); ++i)
        if (DirListView->item(i)->data(Qt::UserRole).toString() == LastProg) {
            selected = i;
            break;
        }
    DirListView->setCurrentRow(selected < 0 ? 0 : selected);
    // setCurrentRow does not emit itemClicked, so the programs have to be filled in by this call.
    DirListViewItemClick();
}

const QList<TProgList> *TProgListFrame::SelectedFolderPrograms() const
{
    // Null when no folder is current. The pointer reaches into ProgListAry and is good until
    // LoadProgList refills it.
    const int row = DirListView->currentRow();
    return row >= 0 && row < ProgListAry.size() ? &ProgListAry[row] : nullptr;
}

void TProgListFrame::DirListViewItemClick()
{
    // Tick mode belongs to the rows shown so far; it ends before they are replaced, since the new
    // items come without boxes and the button's caption must match.
    SetMultiSelect(false);
    const QList<TProgList> *progs = SelectedFolderPrograms();
    if (!progs)
        return;
    ProgListView->setUpdatesEnabled(false);
    ProgListView->clear();
    for (const TProgList &p : *progs)
        new QListWidgetItem(TGBitmap[1], p.ProgName, ProgListView);
    ProgListView->setUpdatesEnabled(true);
    LastProg = DirListView->currentItem()->data(Qt::UserRole).toString();
}

void TProgListFrame::SetMultiSelect(bool On)
{
    FMultiSelect = On;
    for (int i = 0; i < ProgListView->count(); ++i) {
        QListWidgetItem *item = ProgListView->item(i);
        // The box is drawn when an item has a check state at all, so leaving the mode has to
        // remove the value; clearing the flag alone would leave a dead box.
        if (On) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setData(Qt::CheckStateRole, QVariant());
        }
    }
    AllButton->setText(Translate(On ? QStringLiteral("RunProg") : QStringLiteral("MultiSel")));
    // A caption 30 pixels wide gets the minimum of 64, one of 70 gets 70 + 20 = 90.
    AllButton->setFixedWidth(qMax(64, AllButton->fontMetrics().horizontalAdvance(AllButton->text()) + 20));
}

bool TProgListFrame::Running() const
{
    // A program waiting for input has already returned from ProgRun, yet it still needs VojProg1;
    // the second test counts it as running.
    return !VojProg1->ProgStop || VojProg1->NowInput();
}

void TProgListFrame::ModulePresets()
{
    // Modules other than 8 and 9 have no preset. Called once before a single run and once before a
    // whole series, not again for each program in it.
    const int module = CoreSoft ? CoreSoft->NowVojSoft : 0;
    if (module == 8)
        VojProg1->SetHouseVar();
    else if (module == 9)
        VojProg1->SetStar99Doc();
}

void TProgListFrame::ProgListViewItemClickEx(int Row)
{
    // The order of the tests decides what a click means: nothing during a run, then the editor if
    // its button is checked, then handing back the file in selection mode, then ticking, and a run
    // last.
    if (Running())
        return;
    const QList<TProgList> *progs = SelectedFolderPrograms();
    if (!progs || Row < 0 || Row >= progs->size())
        return;
    const TProgList &prog = progs->at(Row);
    if (ProgEditSB->isChecked()) {
        ProgEditSBClick();
        return;
    }
    // A program whose name contains "Web" is not handed back, even in selection mode.
    if (SelectionMode && !prog.ProgName.contains(QLatin1String("Web"))) {
        ProgPathFile = prog.FileName;
        ModalResult = mrOk;
        CloseListFrame();
        return;
    }
    if (FMultiSelect)
        return;
    ProgAllType = TProgAllType::None;
    ProgCaption = prog.ProgName;
    QCoreApplication::processEvents();
    ShowWaitIndicator();
    ModulePresets();
    RunProgram(prog, true);
}

// Loads and runs one program; the run ends in ProgListEnd. A file that
// cannot be read is reported like a failed run.
void TProgListFrame::RunProgram(const TProgList &Prog, bool SetDocRefMsgVar)
{
    bool loaded = false;
    try {
        loaded = VojProg1->LoadFromFile(Prog.FileName, false);
    } catch (const std::exception &e) {
        HideWaitIndicator();
        MessageBoxFrameShow(Prog.FileName + QLatin1Char('\n') + QString::fromUtf8(e.what()), 170);
        return;
    }
    // No run means no end event, so both failing ways out hide the indicator themselves.
    if (!loaded) {
        HideWaitIndicator();
        return;
    }
    SaveShowOptions();
    VojProg1->ProgRun(QString(), SetDocRefMsgVar);
    // A program without items returns at once, without the end event that
    // hides the indicator; a run that waits has its frame hide it.
    if (!VojProg1->NowInput())
        HideWaitIndicator();
}

void TProgListFrame::ProgListEnd()
{
    DialogPanel->show();
    HideWaitIndicator();
    const TProgError &error = VojProg1->ProgError;
    if (error.ID != 0) {
        DialogPanel->setEnabled(true);
        ProgAllType = TProgAllType::ProgStop;
        MessageBoxFrameShow(error.Report(), 170);
        return;
    }
    // A cancelled run shows no page. With FTickedNext back at -1, a series that waited for input
    // does not go on.
    if (VojProg1->ProgCancel) {
        FTickedNext = -1;
        return;
    }
    if (ProgAllType != TProgAllType::None)
        OutList.append(VojProg1->DocResult);
    if (FTickedNext >= 0) {
        // A run of the ticked list that waited for input has ended: the
        // programs after it run once the handler has returned.
        QTimer::singleShot(0, this, [this] {
            if (FTickedNext >= 0)
                RunTicked(FTickedNext);
        });
        return;
    }
    // ProgBegin passes by here: the results so far stay in OutList. ProgEnd, which RunTicked sets
    // for the last program, shows them together under the module's title instead of a program's
    // name.
    if (ProgAllType == TProgAllType::None || ProgAllType == TProgAllType::ProgEnd) {
        if (ProgAllType == TProgAllType::None)
            OutList = QStringList{VojProg1->DocResult};
        else
            ProgCaption = ModuleTitle(CoreSoft ? CoreSoft->NowVojSoft : 0);
        ShowRunResult();
    }
}

void TProgListFrame::ShowRunResult()
{
    const QString text = OutList.join(QLatin1Char('\n'));
    const QString file = DocFileName();
    // The file has the same name for each result. If it cannot be written, the message replaces
    // the page, which could otherwise be that of an earlier run.
    if (!WritePage(file, text)) {
        MessageBoxFrameShow(Translate(QStringLiteral("Error")) + QStringLiteral(": ") + file, 140);
        return;
    }
    HtmlViewFrameShow(ProgCaption, file, text);
}

void TProgListFrame::AllButtonClick()
{
    if (Running())
        return;
    // The button works in two steps: the first press shows the boxes, with programs whose names
    // contain "ＡＩ" left unticked; the second runs what is ticked, or leaves the mode when nothing
    // is.
    if (!FMultiSelect) {
        SetMultiSelect(true);
        for (int i = 0; i < ProgListView->count(); ++i) {
            QListWidgetItem *item = ProgListView->item(i);
            item->setCheckState(item->text().contains(QStringLiteral("ＡＩ")) ? Qt::Unchecked : Qt::Checked);
        }
        return;
    }
    int last = -1;
    for (int i = ProgListView->count() - 1; i >= 0 && last < 0; --i)
        if (ProgListView->item(i)->checkState() == Qt::Checked)
            last = i;
    if (last < 0) {
        SetMultiSelect(false);
        return;
    }
    // FTicked keeps copies, so a series that pauses for input does not depend on ProgListAry or on
    // the rows still being there. The ticks must be read before SetMultiSelect(false) below
    // removes them.
    const QList<TProgList> progs = *SelectedFolderPrograms();
    FTicked.clear();
    for (int i = 0; i <= last; ++i)
        if (ProgListView->item(i)->checkState() == Qt::Checked)
            FTicked.append(progs.at(i));
    ProgAllType = TProgAllType::ProgBegin;
    OutList.clear();
    ModulePresets();
    SetMultiSelect(false);
    RunTicked(0);
}

// Runs the ticked programs from Index on. A program that waits for input
// ends the loop; when its run ends, ProgListEnd comes back here for the
// programs after it.
void TProgListFrame::RunTicked(int Index)
{
    FTickedNext = -1;
    // processEvents in the loop would let clicks through, so the panel is disabled while the
    // programs run.
    DialogPanel->setEnabled(false);
    for (int i = Index; i < FTicked.size(); ++i) {
        const bool last = i == FTicked.size() - 1;
        QCoreApplication::processEvents();
        ShowWaitIndicator();
        if (last)
            ProgAllType = TProgAllType::ProgEnd;
        RunProgram(FTicked.at(i), last);
        // For ticked programs A, B and C with B asking for input: A adds its result, B sets
        // FTickedNext to 2 and ends the loop. When B is done, ProgListEnd adds its result and
        // calls RunTicked(2), where C is the last, ProgAllType becomes ProgEnd and the page joins
        // the three results. If the last program waits, -1 is enough, since ProgEnd is already set
        // and its end shows the page.
        if (VojProg1->NowInput()) {
            FTickedNext = last ? -1 : i + 1;
            break;
        }
    }
    DialogPanel->setEnabled(true);
}

bool TProgListFrame::HasPrograms() const
{
    return std::any_of(ProgListAry.begin(), ProgListAry.end(), [](const QList<TProgList> &L) { return !L.isEmpty(); });
}

void TProgListFrame::ShowNoScriptMessage()
{
    // Without a site there is nothing to download: the first line says only
    // what is missing, the second where a site would be set.
    if (SiteConfigured())
        MessageBoxFrameShow(Translate(QStringLiteral("NoModuleScript")).arg(ProgDownloadButton->text()), 160);
    else
        MessageBoxFrameShow(Translate(QStringLiteral("NoModuleScriptYet")) + QLatin1Char('\n') +
                                NoSiteMessage(SiteHostsSetting()),
                            260);
}

void TProgListFrame::ProgDownloadButtonClick()
{
    if (!SiteConfigured()) {
        MessageBoxFrameShow(NoSiteMessage(SiteHostsSetting()), 220);
        return;
    }
    if (!InitSiteHost()) {
        MessageBoxFrameShow(Translate(QStringLiteral("IsOnline")), 140);
        return;
    }
    TProgDownloadFrame *frame = ProgDownloadFrame.Ensure(this);
    frame->ShowFrame(QString(), [this](QObject *) {
        DialogPanel->show();
        // Read before the frame is given up. mrOk means that programs may have been installed or
        // deleted, so the folders are listed again with the paths of the last show.
        const bool changed = ProgDownloadFrame->ModalResult == mrOk;
        ProgDownloadFrame.DeferRelease(this);
        if (changed)
            LoadProgList(ProgPathAry, ProgExcludePathAry);
    });
    DialogPanel->hide();
}

void TProgListFrame::ProgEditSBClick()
{
    ProgFrame.Ensure(this)->ShowFrame(QString(), [this](QObject *) {
        DialogPanel->show();
        ProgFrame.DeferRelease(this);
    });
    DialogPanel->hide();
}

void TProgListFrame::HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content)
{
    ShowPageOver(HtmlViewFrame, this, this, DialogPanel, {Caption1, FileName, Content, true});
}

void TProgListFrame::MessageBoxFrameShow(const QString &Caption1, float Height1)
{
    MessageBoxFrame.Ensure(this)->ShowFrame(
        Caption1, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, Height1);
}

void TProgListFrame::CancelButtonClick()
{
    ModalResult = mrCancel;
    CloseListFrame();
}

void TProgListFrame::CloseListFrame()
{
    // Both ways out come through here, a chosen file and a cancel, so the two show options are
    // kept even on cancel.
    SaveShowOptions();
    CloseFrame(ModalResult);
}

void TProgListFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}

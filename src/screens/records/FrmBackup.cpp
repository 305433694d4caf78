// The backup screen's parts, showing and the storage choice; the operations
// are in FrmBackupSteps.cpp.
#include "screens/records/FrmBackup.h"

#include "shell/frames/VojInterfaceStyle.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/VojFrameBars.h"

#include "controls/style/VojStyleManager.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/widgets/VojFlowLayout.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const char *const StorageKeys[TBackupFrame::StorageCount] = {"StorageVOJ",    "StorageSDCard",   "StorageDownload",
                                                             "StorageGDrive", "StorageOneDrive", "StorageDropBox"};

QLabel *Heading(const QString &Name, const QString &Text, QWidget *Parent)
{
    auto *label = new QLabel(Text, Parent);
    label->setObjectName(Name);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

// Keeps a widget whose layout wraps (the row of places) as high as its rows
// need at the width it gets: the columns of the page would otherwise give
// it the height of one row.
class TWrapHeight : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        auto *widget = qobject_cast<QWidget *>(Watched);
        if (Event->type() == QEvent::Resize && widget && widget->layout())
            widget->setMinimumHeight(widget->layout()->heightForWidth(widget->width()));
        return false;
    }
};

// Keeps a list as high as its rows need at the width it gets (a row that
// wraps takes more lines), never lower than designed.
class TRowsHeight : public QObject
{
public:
    TRowsHeight(QListWidget *List, int Least) : QObject(List), FList(List), FLeast(Least)
    {
        List->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::Resize)
            Fit();
        return false;
    }

private:
    void Fit()
    {
        FList->doItemsLayout();
        int height = 2 * FList->frameWidth();
        for (int i = 0; i < FList->count(); ++i)
            height += FList->visualItemRect(FList->item(i)).height();
        FList->setFixedHeight(std::max(height, FLeast));
    }

    QListWidget *FList;
    int FLeast;
};

} // namespace

TBackupFrame::TBackupFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("BackupFrame"), TFrameShowType::Margin, 360, 480, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    TopToolBar->AddCancelOk(CancelButton, OkButton);
    auto *body = new QWidget(DialogPanel);
    auto *left = new QVBoxLayout;
    left->addWidget(BuildItems());
    left->addWidget(BuildFileEdit());
    left->addWidget(BuildStorage());
    left->addStretch(1);
    auto *columns = new QHBoxLayout(body);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->addLayout(left, 1);
    columns->addWidget(BuildRestoreList(), 1);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(body, 1);
    connect(OkButton, &QToolButton::clicked, this, &TBackupFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TBackupFrame::CancelButtonClick);
    connect(RestoreDelSB, &QToolButton::clicked, this, &TBackupFrame::RestoreDelSBClick);
    connect(RestoreFileSB, &QToolButton::clicked, this, &TBackupFrame::RestoreFileSBClick);
    BackButton = CancelButton;
    TranslateFrame();
}

TBackupFrame::~TBackupFrame() = default;

QWidget *TBackupFrame::BuildItems()
{
    BackupItemLayout = new QWidget(DialogPanel);
    BackupItemLayout->setObjectName(QStringLiteral("BackupItemLayout"));
    BackupListView = new QListWidget(BackupItemLayout);
    BackupListView->setObjectName(QStringLiteral("BackupListView"));
    BackupListView->setFixedHeight(96);
    // The dictionary row's hint wraps within the column rather than run
    // off behind a sideways scroll bar.
    BackupListView->setWordWrap(true);
    BackupListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BackupListView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new TRowsHeight(BackupListView, 96);
    auto *layout = new QVBoxLayout(BackupItemLayout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Heading(QStringLiteral("ItemsLabel"), QStringLiteral("資料項目"), BackupItemLayout));
    layout->addWidget(BackupListView);
    return BackupItemLayout;
}

QWidget *TBackupFrame::BuildFileEdit()
{
    BackupLayout = new QWidget(DialogPanel);
    BackupLayout->setObjectName(QStringLiteral("BackupLayout"));
    BackupFileEdit = new QLineEdit(BackupLayout);
    BackupFileEdit->setObjectName(QStringLiteral("BackupFileEdit"));
    BackupFileEdit->setPlaceholderText(QStringLiteral("備份檔案"));
    auto *nameLabel = new QLabel(QStringLiteral("檔名:"), BackupLayout);
    nameLabel->setObjectName(QStringLiteral("FileNameLabel"));
    auto *layout = new QHBoxLayout(BackupLayout);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(nameLabel);
    layout->addWidget(BackupFileEdit, 1);
    return BackupLayout;
}

QWidget *TBackupFrame::BuildStorage()
{
    auto *storage = new QWidget(DialogPanel);
    storage->setObjectName(QStringLiteral("StorageLayout"));
    // The places go on in a further row where the page's width runs out,
    // so that every one shows whole, on the narrow column of the restore
    // and import pages too.
    auto *buttons = new QWidget(storage);
    buttons->setObjectName(QStringLiteral("MpButtonScrollBox"));
    auto *row = new TVojFlowLayout(buttons, 4);
    buttons->installEventFilter(new TWrapHeight(buttons));
    row->setContentsMargins(0, 0, 0, 0);
    for (int kind = 0; kind < StorageCount; ++kind) {
        QToolButton *button = new QToolButton(buttons);
        button->setObjectName(QLatin1String(StorageKeys[kind]) + QStringLiteral("SB"));
        button->setText(Translate(QLatin1String(StorageKeys[kind])));
        button->setMinimumHeight(40);
        connect(button, &QToolButton::clicked, this, [this, kind] { StorageSDCardSBClick(kind); });
        row->addWidget(button);
        StorageSB[kind] = button;
    }
    StorageSB[StorageDownload]->hide();
    PathLabel = new QLabel(storage);
    PathLabel->setObjectName(QStringLiteral("PathLabel"));
    PathLabel->setWordWrap(true);
    auto *placeLabel = new QLabel(QStringLiteral("位置:"), storage);
    placeLabel->setObjectName(QStringLiteral("StorageLabel"));
    auto *infoLabel = new QLabel(QStringLiteral("訊息:"), storage);
    infoLabel->setObjectName(QStringLiteral("InfoLabel"));
    ProgressBar1 = new QProgressBar(storage);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    auto *layout = new QVBoxLayout(storage);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(placeLabel);
    layout->addWidget(buttons);
    layout->addWidget(infoLabel);
    layout->addWidget(PathLabel);
    layout->addWidget(ProgressBar1);
    return storage;
}

QWidget *TBackupFrame::BuildRestoreList()
{
    RestoreLayout = new QWidget(DialogPanel);
    RestoreLayout->setObjectName(QStringLiteral("RestoreLayout"));
    RestoreFileListView = new QListWidget(RestoreLayout);
    RestoreFileListView->setObjectName(QStringLiteral("RestoreFileListView"));
    // The own cloud's rows take two lines: the kind and count, the date.
    RestoreFileListView->setWordWrap(true);
    NoFileLabel = new QLabel(QStringLiteral("沒有備份檔案，請選其它位置！"), RestoreLayout);
    NoFileLabel->setObjectName(QStringLiteral("NoFileLabel"));
    NoFileLabel->setWordWrap(true);
    RestoreDelSB = new QToolButton(RestoreLayout);
    RestoreDelSB->setObjectName(QStringLiteral("RestoreDelSB"));
    RestoreDelSB->setText(QStringLiteral("刪除"));
    RestoreFileSB = new QToolButton(RestoreLayout);
    RestoreFileSB->setObjectName(QStringLiteral("RestoreFileSB"));
    RestoreFileSB->setText(Translate(QStringLiteral("BackupOtherFile")));
    auto *tools = new QHBoxLayout;
    tools->addWidget(RestoreFileSB);
    tools->addStretch(1);
    tools->addWidget(RestoreDelSB);
    auto *layout = new QVBoxLayout(RestoreLayout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Heading(QStringLiteral("FilesLabel"), QStringLiteral("備份檔案"), RestoreLayout));
    layout->addWidget(NoFileLabel);
    layout->addWidget(RestoreFileListView, 1);
    layout->addLayout(tools);
    return RestoreLayout;
}

void TBackupFrame::ShowFrame(TNotifyEvent DoClose1, TBackupType BackupType1)
{
    static const char *const titles[] = {"AllMenuBackup", "AllMenuRestore", "PartMenuBackup", "PartMenuRestore"};
    AttachFrame(Translate(QLatin1String(titles[int(BackupType1)])));
    ModalResult = mrCancel;
    BackupType = BackupType1;
    IsClose = false;
    NowEdit = false;
    VojBackupFile.clear();
    VojBackupFileIndex = 0;
    CurrentFolder.reset();
    CurrentFolderItems.clear();
    if (BackupType == TBackupType::Backup)
        BackupFileEdit->setText(DateFileName(Today()));
    else if (BackupType == TBackupType::Export)
        BackupFileEdit->setText(QString::fromLatin1(ExportArchiveName));
    BackupListView->clear();
    for (int i = 0; i < 3; ++i) {
        QString text = Translate(QStringLiteral("BackupItem%1").arg(i));
        if (i == 2 && IsWriting())
            text += Translate(QStringLiteral("BackupItem2hint"));
        auto *row = new QListWidgetItem(text, BackupListView);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
    LoadBackupItems();
    ApplyLightListTheme(RestoreFileListView, 0xFFFFFF00);
    FinishShow(std::move(DoClose1));
    // After the showing, which gives the frame the style's colours.
    PaintReadably();
    StorageSDCardSBClick(StorageSDCard);
    FrameResize();
    HideWaitIndicator();
}

QString TBackupFrame::StorageFolder(int Kind) const
{
    switch (Kind) {
    case StorageSDCard: return BackupFolder();
    case StorageDownload: return DownloadsFolder();
    default: return TempFolder();
    }
}

void TBackupFrame::StorageSDCardSBClick(int Kind)
{
    // A storage change waits until a sign-in or transfer has ended.
    if (NowEdit || TransferRunning())
        return;
    NowStorageType = Kind;
    HighlightStorage(Kind);
    ShowLayouts();
    if (!IsLocalStorage(Kind)) {
        ChooseRemote(Kind);
        return;
    }
    PathLabel->setText(QDir::toNativeSeparators(StorageFolder(Kind)));
    FillRestoreList(BackupArchiveList(StorageFolder(Kind), BackupType));
}

void TBackupFrame::PaintReadably()
{
    // The page's colours (a blue folder, green items to write, red items to
    // read), each as much darker or lighter as the style's grounds need for
    // it to be read; the style may have changed since the last showing.
    // The style's own colours: a frame shown for the first time since the
    // style changed may not have taken them yet.
    const QPalette style = QApplication::palette();
    PathLabel->setStyleSheet(
        QStringLiteral("color: %1;").arg(ReadableOn(Qt::blue, style.color(QPalette::Window)).name()));
    // The items' thin strokes draw fainter than their colour: they get the
    // stricter level's margin (7:1).
    const QColor items = IsWriting() ? QColor(0x00, 0x80, 0x00) : QColor(Qt::red);
    BackupListView->setStyleSheet(
        QStringLiteral("color: %1;").arg(ReadableOn(items, style.color(QPalette::Base), 7.0).name()));
}

void TBackupFrame::HighlightStorage(int Kind)
{
    // Flat faces (a sheet with a border is drawn without the style's
    // shading), so that each label stands on the colour chosen for it: the
    // chosen place in white on a red dark enough, the others in the style's
    // text on a fifth of goldenrod over the window.
    const QPalette style = QApplication::palette();
    const QColor window = style.color(QPalette::Window);
    const QColor tint = BlendOver(QColor(218, 165, 32, 51), window);
    const QColor others = ReadableOn(style.color(QPalette::ButtonText), tint);
    const QColor chosen = ReadableOn(Qt::red, Qt::white);
    const QString face = QStringLiteral("background: %1; color: %2; border: 1px solid %1; border-radius: 3px; "
                                        "padding: 4px 8px;");
    for (int k = 0; k < StorageCount; ++k)
        StorageSB[k]->setStyleSheet(k == Kind ? face.arg(chosen.name(), QStringLiteral("white"))
                                              : face.arg(tint.name(), others.name()));
}

void TBackupFrame::ShowLayouts()
{
    const bool reading = !IsWriting();
    BackupItemLayout->setVisible(IsFullBackup());
    BackupLayout->setVisible(IsWriting() && NowStorageType != StorageVOJ);
    RestoreLayout->setVisible(reading);
    RestoreDelSB->setVisible(reading);
}

void TBackupFrame::FillRestoreList(const QStringList &Names)
{
    RestoreFileListView->clear();
    RestoreFileListView->addItems(Names);
    if (!Names.isEmpty())
        RestoreFileListView->setCurrentRow(int(Names.size()) - 1);
    NoFileLabel->setVisible(Names.isEmpty());
}

QStringList TBackupFrame::ListedFiles() const
{
    QStringList names;
    for (int i = 0; i < RestoreFileListView->count(); ++i)
        names << RestoreFileListView->item(i)->text();
    return names;
}

void TBackupFrame::LoadBackupItems()
{
    const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
    for (int i = 0; i < 3; ++i)
        BackupListView->item(i)->setCheckState(op && op->BackupItem[i] ? Qt::Checked : Qt::Unchecked);
}

void TBackupFrame::SaveBackupItems()
{
    if (!CoreSoft)
        return;
    for (int i = 0; i < 3; ++i)
        CoreSoft->SysOp->BackupItem[i] = BackupListView->item(i)->checkState() == Qt::Checked;
}

TBackupItems TBackupFrame::CheckedItems() const
{
    // An export or import is of birth records, whatever the hidden rows of
    // a full backup were left at.
    if (!IsFullBackup())
        return {true, false, false};
    const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
    return op ? op->BackupItem : TBackupItems{};
}

void TBackupFrame::FrameResize()
{
    TVojFrame::FrameResize();
    if (RestoreLayout && parentWidget())
        RestoreLayout->setMinimumWidth(parentWidget()->width() / 2 - 24);
}

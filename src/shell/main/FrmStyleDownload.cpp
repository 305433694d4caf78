#include "shell/main/FrmStyleDownload.h"
#include "shell/main/VojStylePreview.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/VojSaveErrorText.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/VojFrameBars.h"

#include "controls/style/VojStyleManager.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojDownload.h"
#include "foundation/text/VojFuncFiles.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLError.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int StyleRowRole = Qt::UserRole + 1;
constexpr int StyleDelTag = 10;
constexpr QSize StylePreviewSize(360, 240);
} // namespace

TStyleDownloadFrame::TStyleDownloadFrame(QWidget *AOwner)
    : TDownloadListFrame(QStringLiteral("StyleDownloadFrame"), QStringLiteral("介面樣式下載"), AOwner)
{
    MainLayout = new QWidget(DialogPanel);
    MainLayout->setObjectName(QStringLiteral("MainLayout"));
    Splitter1 = new QSplitter(MainLayout);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(10);
    Splitter1->setChildrenCollapsible(false);
    auto *listSide = new QWidget(Splitter1);
    SearchEdit = new QLineEdit(listSide);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setClearButtonEnabled(true);
    StyleListView = new QTreeWidget(listSide);
    StyleListView->setObjectName(QStringLiteral("StyleListView"));
    StyleListView->setColumnCount(2);
    StyleListView->setHeaderHidden(true);
    StyleListView->setRootIsDecorated(false);
    StyleListView->header()->setStretchLastSection(false);
    StyleListView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    StyleListView->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    StyleListView->header()->resizeSection(1, 200);
    StyleListView->setMinimumSize(20, 20);
    auto *listColumn = new QVBoxLayout(listSide);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    listColumn->addWidget(SearchEdit);
    listColumn->addWidget(StyleListView, 1);
    PreviewLayout = new QWidget(Splitter1);
    PreviewLayout->setObjectName(QStringLiteral("PreviewRectangle"));
    PreviewLayout->setAutoFillBackground(true);
    QPalette pal = PreviewLayout->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(0xFFCFFFC5));
    pal.setColor(QPalette::WindowText, Qt::black);
    PreviewLayout->setPalette(pal);
    PreviewLabel = new QLabel(QStringLiteral("樣式預覽"), PreviewLayout);
    PreviewLabel->setObjectName(QStringLiteral("PreviewLabel"));
    PreviewLabel->setAlignment(Qt::AlignCenter);
    PreviewImage = new QLabel(PreviewLayout);
    PreviewImage->setObjectName(QStringLiteral("PreviewImage"));
    PreviewImage->setAlignment(Qt::AlignCenter);
    PreviewImage->setMinimumSize(1, 1);
    auto *preview = new QVBoxLayout(PreviewLayout);
    preview->setContentsMargins(5, 5, 5, 5);
    preview->addWidget(PreviewLabel);
    preview->addWidget(PreviewImage, 1);
    auto *main = new QVBoxLayout(MainLayout);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(Splitter1);
    AddProgressBar(10);
    QHBoxLayout *bar = nullptr;
    QWidget *toolBar = NewButtonRow(bar);
    toolBar->setFixedHeight(48);
    DelSB = new QPushButton(QStringLiteral("解除安裝"), toolBar);
    DelSB->setObjectName(QStringLiteral("DelSB"));
    DelSB->setMinimumWidth(100);
    bar->addStretch(1);
    bar->addWidget(DelSB);
    LayOutPanel({{TopToolBar, 0}, {MainLayout, 1}, {ProgressBar1, 0}, {toolBar, 0}});
    connect(DelSB, &QPushButton::clicked, this, &TStyleDownloadFrame::DelSBClick);
    connect(StyleListView, &QTreeWidget::itemSelectionChanged, this, &TStyleDownloadFrame::StyleListViewItemClickEx);
    connect(SearchEdit, &QLineEdit::textChanged, this, &TStyleDownloadFrame::FilterRows);
    TranslateFrame();
    if (InterfaceStyleLight().value_or(false)) {
        QPalette list = StyleListView->palette();
        list.setColor(QPalette::Base, QColor::fromRgba(0xFFFFA500));
        StyleListView->setPalette(list);
    }
}

TStyleDownloadFrame::~TStyleDownloadFrame()
{
    if (Reply) {
        Reply->disconnect();
        Reply->abort();
    }
    delete Previews.data();
}

void TStyleDownloadFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    if (ListUrl.isEmpty())
        ListUrl = StyleListUrl();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    IsClose = false;
    FinishShow(std::move(DoClose1));
    show();
    raise();
    HideWaitIndicator();
    LoadStyleList();
}

int TStyleDownloadFrame::SelectedRow() const
{
    const QTreeWidgetItem *item = StyleListView->currentItem();
    return item && item->isSelected() ? item->data(0, StyleRowRole).toInt() : -1;
}

QString TStyleDownloadFrame::RowDetail(int Index) const
{
    const QTreeWidgetItem *item = StyleListView->topLevelItem(Index);
    return item ? item->text(1) : QString();
}

void TStyleDownloadFrame::AddRow(const TStyleRow &Row, const QString &Current)
{
    const int index = Rows.size();
    Rows.append(Row);
    auto *item = new QTreeWidgetItem(StyleListView);
    item->setData(0, StyleRowRole, index);
    item->setText(0, Row.Name);
    const bool installed = !FindStyleFile(Row.File).isEmpty();
    item->setText(1, RowSizeText(Row));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (!Row.PreviewURL.isEmpty()) {
        TBitmapHelper::LoadFromUrl(Previews->Images[size_t(index)], Previews, Row.PreviewURL,
                                   [this] { StyleListViewItemClickEx(); });
    } else if (installed) {
        // No picture offered: the style on this machine shows itself.
        Previews->Images[size_t(index)] = DrawStylePreview(FindStyleFile(Row.File), StylePreviewSize);
    }
    if (!Current.isEmpty() && Row.File == Current)
        StyleListView->setCurrentItem(item);
}

// The styles offered by the site, or nothing with a message when there is
// no site or the list cannot be had; Fetched tells whether a list came.
QList<TStyleRow> TStyleDownloadFrame::OfferedStyles(bool &Fetched)
{
    Fetched = false;
    if (ListUrl.isEmpty())
        return {};
    TVojXMLDocument doc;
    try {
        Fetched = IsAllowedPackageUrl(ListUrl) && DownloadXML(ListUrl, doc);
    } catch (const EVojXMLError &) {
        Fetched = false;
    }
    if (!Fetched) {
        // The rows the last list brought stay, as a failed reload finds them.
        MessageBoxFrameShow(Translate(QStringLiteral("TimeOut")), false);
        return LastOffered;
    }
    LastOffered = ReadStyleList(doc);
    return LastOffered;
}

void TStyleDownloadFrame::LoadStyleList()
{
    // The styles on this machine are listed and chosen with or without a
    // site; only the offered ones need it.
    bool fetched = false;
    QList<TStyleRow> rows = OfferedStyles(fetched);
    const bool offered = fetched && !rows.isEmpty();
    for (const TStyleRow &installed : InstalledStyles()) {
        const bool listed =
            std::any_of(rows.cbegin(), rows.cend(), [&](const TStyleRow &Row) { return Row.File == installed.File; });
        if (!listed)
            rows.append(installed);
    }
    BulkUpdate = true;
    StyleListView->clear();
    Rows.clear();
    PreviewImage->clear();
    delete Previews.data();
    Previews = new TStylePreviews(int(rows.size()));
    const QString current = CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->StyleFile : QString();
    for (const TStyleRow &row : rows)
        AddRow(row, current);
    BulkUpdate = false;
    if (Rows.isEmpty())
        MessageBoxFrameShow(ListUrl.isEmpty() ? NoSiteMessage(QStringLiteral("[Style] ListUrl=<address>"))
                                              : Translate(QStringLiteral("NoStyle")),
                            true);
    else if (fetched && !offered)
        MessageBoxFrameShow(Translate(QStringLiteral("NoStyle")), false);
    if (SelectedRow() < 0 && StyleListView->topLevelItemCount() > 0)
        StyleListView->setCurrentItem(StyleListView->topLevelItem(0));
    StyleListViewItemClickEx();
    MainLayoutResize();
}

void TStyleDownloadFrame::FilterRows(const QString &Text)
{
    for (int i = 0; i < StyleListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = StyleListView->topLevelItem(i);
        item->setHidden(!Text.isEmpty() && !item->text(0).contains(Text, Qt::CaseInsensitive));
    }
}

void TStyleDownloadFrame::StyleListViewItemClickEx()
{
    const int row = SelectedRow();
    // Only a style the user installed can be removed: the delivered ones
    // belong to the program's folder.
    DelSB->setEnabled(row >= 0 && row < Rows.size() && IsUserStyleFile(Rows.at(row).File));
    if (BulkUpdate || row < 0 || !Previews)
        return;
    const QImage &image = Previews->Images[size_t(row)];
    if (image.isNull()) {
        PreviewImage->clear();
        return;
    }
    PreviewImage->setPixmap(
        QPixmap::fromImage(image).scaled(PreviewImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TStyleDownloadFrame::resizeEvent(QResizeEvent *Event)
{
    TVojFrame::resizeEvent(Event);
    MainLayoutResize();
}

void TStyleDownloadFrame::MainLayoutResize()
{
    if (Rows.isEmpty())
        return;
    const int w = MainLayout->width();
    const int h = MainLayout->height();
    if (w > h) {
        Splitter1->setOrientation(Qt::Horizontal);
        Splitter1->setSizes({w / 2, w - w / 2 - Splitter1->handleWidth()});
    } else {
        Splitter1->setOrientation(Qt::Vertical);
        const int rowHeight = qMax(StyleListView->sizeHintForRow(0), 20);
        const int list = qMin(rowHeight * int(Rows.size()) + SearchEdit->sizeHint().height() + 10, h / 2);
        Splitter1->setSizes({list, qMax(h - list - Splitter1->handleWidth(), 0)});
    }
    StyleListViewItemClickEx();
}

bool TStyleDownloadFrame::ApplyStyle(const QString &Path)
{
    if (!TStyleManager::LoadActiveStyle(Path))
        return true;
    QString error;
    if (!CoreSoft || !CoreSoft->SysOp || CoreSoft->SysOp->OpSave(&error))
        return true;
    // The style shows now but would be gone at the next start: the screen
    // says so, then closes.
    MessageBoxFrameShow(SaveErrorText(error), true);
    return false;
}

void TStyleDownloadFrame::OkButtonClick()
{
    const int row = SelectedRow();
    if (row < 0 || Reply)
        return;
    const TStyleRow &style = Rows.at(row);
    if (CoreSoft && CoreSoft->SysOp)
        CoreSoft->SysOp->StyleFile = style.File;
    StyleFilePath = ConfinedFilePath(UserStyleFolder(), style.File);
    ShowWaitIndicator();
    const QString installed = FindStyleFile(style.File);
    if (!installed.isEmpty()) {
        const bool saved = ApplyStyle(installed);
        HideWaitIndicator();
        if (saved)
            CloseFrame(mrOk);
        return;
    }
    if (StyleFilePath.isEmpty() || !IsAllowedPackageUrl(style.URL)) {
        HideWaitIndicator();
        MessageBoxFrameShow(Translate(QStringLiteral("NoZipFile")), false);
        return;
    }
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Reply = GetPackage(style.URL);
    connect(Reply, &QNetworkReply::downloadProgress, this, [this](qint64 Read, qint64 Length) {
        if (Length > 0)
            ProgressBar1->setValue(int(Read * 100 / Length));
    });
    connect(Reply, &QNetworkReply::finished, this, &TStyleDownloadFrame::NetHTTPClient1RequestCompleted);
}

void TStyleDownloadFrame::NetHTTPClient1RequestCompleted()
{
    QNetworkReply *reply = Reply;
    Reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    const bool ok = ReplyOk(*reply);
    const QByteArray body = ok ? reply->readAll() : QByteArray();
    HideWaitIndicator();
    if (body.isEmpty()) {
        // Nothing came: nothing is installed and the screen stays open.
        if (!ok)
            MessageBoxFrameShow(Translate(QStringLiteral("TimeOut")), false);
        return;
    }
    QString error;
    if (!InstallStylePackage(body, UserStyleFolder(), error)) {
        MessageBoxFrameShow(Translate(QStringLiteral("NoZipFile")) + QLatin1Char('\n') + error, false);
        return;
    }
    if (QFileInfo::exists(StyleFilePath) && !ApplyStyle(StyleFilePath))
        return;
    // Out of the client's completion event before the screen closes.
    QTimer::singleShot(0, this, [this] { CloseFrame(mrOk); });
}

void TStyleDownloadFrame::DelSBClick()
{
    const int row = SelectedRow();
    if (row < 0 || !IsUserStyleFile(Rows.at(row).File))
        return;
    TMessageDlgFrame *dlg = MessageDlgFrame.Ensure();
    dlg->setProperty("Tag", StyleDelTag);
    dlg->setProperty("Row", row);
    dlg->ShowFrame(
        Translate(QStringLiteral("StyleDelDlg")).replace(QLatin1String("%s"), Rows.at(row).Name),
        [this](QObject *) { MessageDlgFrameClose(); }, mbOK | mbCancel, 140);
}

void TStyleDownloadFrame::MessageDlgFrameClose()
{
    TMessageDlgFrame *dlg = MessageDlgFrame.Frame();
    ModalResult = dlg->ModalResult;
    const int row = dlg->property("Row").toInt();
    MessageDlgFrame.DeferRelease(this);
    if (dlg->property("Tag").toInt() == StyleDelTag && ModalResult == mrOk && row >= 0 && row < Rows.size())
        RemoveRowStyle(row);
}

void TStyleDownloadFrame::RemoveRowStyle(int Row)
{
    const TStyleRow &style = Rows.at(Row);
    if (!RemoveStyleFile(style.File)) {
        // The file is still there: the style stays, and so does the choice.
        MessageBoxFrameShow(Translate(QStringLiteral("DeleteError")), false);
        return;
    }
    if (CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->StyleFile == style.File)
        CoreSoft->SysOp->StyleFile.clear();
    // A delivered style of the same name is still installed.
    if (QTreeWidgetItem *item = StyleListView->topLevelItem(Row))
        item->setText(1, RowSizeText(style));
    StyleListViewItemClickEx();
}

QString TStyleDownloadFrame::RowSizeText(const TStyleRow &Row)
{
    const QString size = FormatFileSize(Row.Size, true);
    return FindStyleFile(Row.File).isEmpty()
               ? size
               : QStringLiteral("（%1）%2").arg(Translate(QStringLiteral("Installed")), size);
}

void TStyleDownloadFrame::MessageBoxFrameShow(const QString &Caption1, bool IsClose1)
{
    IsClose = IsClose1;
    MessageBoxFrame.Ensure()->ShowFrame(Caption1, [this](QObject *) {
        ModalResult = mrOk;
        MessageBoxFrame.DeferRelease(this);
        if (IsClose)
            QTimer::singleShot(TFrameTimer::DefaultInterval, this, [this] { CloseFrame(ModalResult); });
    });
}

void TStyleDownloadFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TStyleDownloadFrame::CloseWrapUp()
{
    if (Reply) {
        Reply->disconnect();
        Reply->abort();
        Reply->deleteLater();
        Reply = nullptr;
    }
    HideWaitIndicator();
}

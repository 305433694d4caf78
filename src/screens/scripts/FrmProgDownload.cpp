/*
 * Offers the packages of a downloaded list, fetches the ticked ones side by side and installs each
 * when its transfer ends. ShowFrame resets the counters and calls LoadPackageList, which fills
 * Rows and the list widget in step, so a row number is valid in both. OkButtonClick closes the
 * record database and makes a TDownloadTask for each accepted row. The tasks report to
 * TaskFinished, where DownloadPending counts down; the last one reopens the database and queues
 * NowClose. ModalResult tells the owner whether the installed programs may have changed.
 */
#include "screens/scripts/FrmProgDownload.h"

#include "screens/scripts/VojListSignature.h"
#include "screens/scripts/VojPackageRowDelegate.h"

#include "shell/html/VojFrameBars.h"
#include "shell/html/VojPlatformDialogs.h"

#include "core/db/VojDBSoft.h"
#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojDownload.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLError.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/frames/VojInterfaceStyle.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TDownloadTask::TDownloadTask(TProgDownloadFrame *Parent1, const TProgPackageRow &Row1, const QString &FilePath1)
    : Parent(Parent1), Row(Row1), FilePath(FilePath1)
{
}

TDownloadTask::~TDownloadTask()
{
    // The disconnect has to precede the abort: aborting a running reply emits finished, and its
    // handler would call TaskFinished with a task that is being destroyed. Reply is a QPointer, so
    // a reply that Qt has deleted meanwhile reads as null here.
    if (Reply) {
        Reply->disconnect();
        Reply->abort();
        Reply->deleteLater();
    }
}

void TDownloadTask::Start()
{
    Reply = Parent->GetPackage(Row.URL);
    // The handlers capture the bare task pointer. That holds because DownloadList stores
    // unique_ptr: when the vector grows, the pointers move and the tasks stay where they are.
    // Parent as context object drops the connections should the frame go first.
    QObject::connect(Reply, &QNetworkReply::downloadProgress, Parent,
                     [this](qint64 r, qint64 t) { Parent->TaskProgress(r, t); });
    QObject::connect(Reply, &QNetworkReply::finished, Parent, [this] { Parent->TaskFinished(this); });
}

void TDownloadTask::Abort()
{
    if (Reply && !Done)
        Reply->abort();
}

TProgDownloadFrame::TProgDownloadFrame(QWidget *AOwner)
    : TDownloadListFrame(QStringLiteral("ProgDownloadFrame"), QStringLiteral("命理套件下載"), AOwner)
{
    AddProgressBar(6);
    ProgListView = new QListWidget(DialogPanel);
    ProgListView->setObjectName(QStringLiteral("ProgListView"));
    ProgListView->setItemDelegate(new TPackageRowDelegate(ProgListView));
    ApplyLightListTheme(ProgListView, ListThemeGreen);
    SearchEdit = new QLineEdit(DialogPanel);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setClearButtonEnabled(true);
    SearchEdit->setPlaceholderText(Translate(QStringLiteral("FindText")));
    QHBoxLayout *bar = nullptr;
    QWidget *toolBar = NewButtonRow(bar);
    SelAllSB = new QPushButton(QStringLiteral("全選"), toolBar);
    SelAllSB->setObjectName(QStringLiteral("SelAllSB"));
    UnSelAllSB = new QPushButton(QStringLiteral("全消"), toolBar);
    UnSelAllSB->setObjectName(QStringLiteral("UnSelAllSB"));
    DelSB = new QPushButton(QStringLiteral("刪除"), toolBar);
    DelSB->setObjectName(QStringLiteral("DelSB"));
    bar->addWidget(SelAllSB);
    bar->addWidget(UnSelAllSB);
    bar->addStretch(1);
    bar->addWidget(DelSB);
    LayOutPanel({{TopToolBar, 0}, {ProgressBar1, 0}, {SearchEdit, 0}, {ProgListView, 1}, {toolBar, 0}});
    connect(SelAllSB, &QPushButton::clicked, this, [this] { SelAllSBClick(SelAllSB); });
    connect(UnSelAllSB, &QPushButton::clicked, this, [this] { SelAllSBClick(UnSelAllSB); });
    connect(DelSB, &QPushButton::clicked, this, &TProgDownloadFrame::DelSBClick);
    connect(SearchEdit, &QLineEdit::textChanged, this, &TProgDownloadFrame::FilterRows);
    TranslateFrame();
}

TProgDownloadFrame::~TProgDownloadFrame()
{
    DownloadList.clear();
}

QString TProgDownloadFrame::LangFolderName() const
{
    // Cuts the ProgFolder prefix and the closing separator off the full path: with "P/" and
    // "P/Eng/", mid(2) leaves "Eng/" and chopped(1) leaves "Eng". The path must start with
    // ProgFolder and have at least one character after it, as chopped must not take more than
    // there is.
    const int id = CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->LangID : 0;
    return ProgLangFolder(id).mid(ProgFolder().size()).chopped(1);
}

QString TProgDownloadFrame::ModuleFolder() const
{
    return GetModuleFolder(CoreSoft ? CoreSoft->NowVojSoft : 0);
}

void TProgDownloadFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    // The counters must be back at zero before the screen is used again: OkButtonClick does
    // nothing while DownloadCount is not 0.
    DownloadList.clear();
    DownloadCount = DownloadPending = Installed = 0;
    Failed.clear();
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    if (ListUrl.isEmpty()) {
        ListUrl = DeploySetting(QStringLiteral("Prog/ListUrl"));
        if (ListUrl.isEmpty() && !DeploySetting(QStringLiteral("Prog/ListPath")).isEmpty())
            ListUrl = QStringLiteral("https://") + SiteHost() + DeploySetting(QStringLiteral("Prog/ListPath"));
    }
    if (ListKey.isEmpty())
        ListKey = DeploySetting(QStringLiteral("Prog/ListKey")).trimmed();
    if (ListSigUrl.isEmpty())
        ListSigUrl = DeploySetting(QStringLiteral("Prog/ListSigUrl"));
    // The close handler is handed over before the list loads, because LoadPackageList closes the
    // screen again when nothing is offered.
    FinishShow(std::move(DoClose1));
    show();
    raise();
    LoadPackageList();
}

void TProgDownloadFrame::AddRow(const TProgPackageRow &Row, const QString &LangName)
{
    auto *item = new QListWidgetItem(ProgListView);
    // Headers get an entry too. FilterRows, TickedRows and the button handlers use the list
    // widget's row number as index into Rows, so the two must grow together.
    Rows.append(Row);
    if (Row.IsHeader) {
        item->setText(Row.Name);
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(QColor(0x00, 0x80, 0x00, 60));
        return;
    }
    // Rows for which IsVojWord holds are not looked up and start unticked. Of the others, one not
    // yet installed starts ticked and, with Ver 1.2, reads "（v1.2）"; an installed one starts
    // unticked.
    const bool installed = !Row.IsVojWord() && PackageInstalled(LangName, Row.File);
    const QString detail = installed ? QStringLiteral("（%1 v%2）").arg(Translate(QStringLiteral("Installed")), Row.Ver)
                                     : QStringLiteral("（v%1）").arg(Row.Ver);
    item->setText(Row.Name);
    item->setData(TPackageRowDelegate::DetailRole, detail);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(!Row.IsVojWord() && !installed ? Qt::Checked : Qt::Unchecked);
}

bool TProgDownloadFrame::FetchPackageList(TVojXMLDocument &Doc)
{
    QByteArray list;
    if (!IsAllowedPackageUrl(ListUrl) || !DownloadToStream(ListUrl, list)) {
        PlatformMessage(Translate(QStringLiteral("TimeOut")));
        return false;
    }
    // The signature is checked against the bytes as they came, before anything is parsed. One that
    // cannot be fetched counts as one that does not match.
    if (!ListKey.isEmpty()) {
        const QString sigUrl = ListSigUrl.isEmpty() ? ListUrl + QStringLiteral(".sig") : ListSigUrl;
        QByteArray signature;
        const bool fetched = IsAllowedPackageUrl(sigUrl) && DownloadToStream(sigUrl, signature);
        if (!fetched || !VerifyListSignature(list, signature, ListKey)) {
            PlatformMessage(Translate(QStringLiteral("ProgListUnsigned")));
            return false;
        }
    }
    if (list.isEmpty())
        return true;
    try {
        QBuffer stream(&list);
        stream.open(QIODevice::ReadOnly);
        Doc.LoadFromStream(stream);
    } catch (const EVojXMLError &e) {
        PlatformMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TProgDownloadFrame::LoadPackageList()
{
    ProgListView->clear();
    Rows.clear();
    TVojXMLDocument doc;
    if (!FetchPackageList(doc))
        return;
    const QString lang = LangFolderName();
    for (const TProgPackageRow &row : ReadPackageList(doc, ModuleFolder()))
        AddRow(row, lang);
    // Text left in the search field applies to the new rows at once; the call also hides a header
    // that has no package under it.
    FilterRows(SearchEdit->text());
    if (ProgListView->count() == 0)
        ShowMessageThenClose(Translate(QStringLiteral("NoProg")));
}

void TProgDownloadFrame::FilterRows(const QString &Text)
{
    // A header stays while one package of its group matches.
    QListWidgetItem *header = nullptr;
    // Whether a header shows is known only after its group, so it is settled at the next header or
    // after the loop. With rows H1, Ba, H2, Zi and the text "zi", H1 is hidden when H2 is reached,
    // as groupShown is still false, and H2 is shown after the loop.
    bool groupShown = false;
    for (int i = 0; i < ProgListView->count(); ++i) {
        QListWidgetItem *item = ProgListView->item(i);
        if (Rows.at(i).IsHeader) {
            if (header)
                header->setHidden(!groupShown);
            header = item;
            groupShown = false;
            continue;
        }
        const bool shown = Text.isEmpty() || Rows.at(i).Name.contains(Text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        groupShown = groupShown || shown;
    }
    if (header)
        header->setHidden(!groupShown);
}

QList<int> TProgDownloadFrame::TickedRows() const
{
    // Rows hidden by the filter keep their ticks and are counted here too.
    QList<int> rows;
    for (int i = 0; i < ProgListView->count(); ++i)
        if (!Rows.at(i).IsHeader && ProgListView->item(i)->checkState() == Qt::Checked)
            rows.append(i);
    return rows;
}

void TProgDownloadFrame::OkButtonClick()
{
    // DownloadCount stays above 0 until the next ShowFrame, so a second press cannot start the
    // packages again.
    if (DownloadCount != 0)
        return;
    ShowWaitIndicator();
    if (CoreSoft && CoreSoft->VojDB)
        CoreSoft->VojDB->CloseDB();
    for (int i : TickedRows()) {
        const TProgPackageRow &row = Rows.at(i);
        if (!IsAllowedPackageUrl(row.URL)) {
            Failed.append(row.Name);
            continue;
        }
        // The counter moves on for accepted rows only: of three ticked rows with the second
        // refused, the others get prog0.zip and prog1.zip, and DownloadCount ends at 2.
        const QString file = TempFolder() + QStringLiteral("prog%1.zip").arg(DownloadCount);
        DownloadList.push_back(std::make_unique<TDownloadTask>(this, row, file));
        ++DownloadCount;
        ++DownloadPending;
        DownloadList.back()->Start();
    }
    if (DownloadCount > 0) {
        // Set now because closing is left to the last TaskFinished. It stays mrOk when the
        // transfers are cancelled, since some packages may be installed by then.
        ModalResult = mrOk;
        return;
    }
    if (CoreSoft && CoreSoft->VojDB)
        CoreSoft->VojDB->OpenDB();
    HideWaitIndicator();
    ShowMessageThenClose(Failed.isEmpty() ? Translate(QStringLiteral("NoChk"))
                                          : Translate(QStringLiteral("ProgFailed")) + QLatin1Char('\n') +
                                                Failed.join(QLatin1Char('\n')));
}

void TProgDownloadFrame::TaskProgress(qint64 Received, qint64 Total)
{
    // Qt gives -1 as total while the size is unknown; the bar then keeps its last state. The range
    // is set anew with each report, so with several transfers the bar shows the one that reported
    // last.
    if (Total <= 0)
        return;
    ProgressBar1->setRange(0, int(qMin<qint64>(Total, INT_MAX)));
    ProgressBar1->setValue(int(qMin<qint64>(Received, INT_MAX)));
}

void TProgDownloadFrame::TaskFinished(TDownloadTask *Task)
{
    // Done makes the countdown happen once per task, however often the signal comes.
    if (Task->Done)
        return;
    Task->Done = true;
    QNetworkReply *reply = Task->Reply;
    bool ok = false;
    QString error;
    if (reply && ReplyOk(*reply)) {
        const QByteArray body = reply->readAll();
        TPackageTarget target{UserProgFolder(), UserFolder(), LangFolderName(), ModuleFolder(), {}};
        ok = InstallPackage(body, Task->Row.Sha256, Task->Row.IsVojWord(), target, error);
    }
    if (reply)
        reply->deleteLater();
    QFile::remove(Task->FilePath);
    if (ok)
        ++Installed;
    Task->Installed = ok;
    // What follows runs once, for the task that brings the count to 0. With three transfers the
    // first two leave here at 2 and 1.
    if (--DownloadPending > 0)
        return;
    // Downloads finish in any order; the report names the failed packages
    // in the order of the list, the same on every run.
    for (const auto &task : DownloadList)
        if (!task->Installed)
            Failed.append(task->Row.Name);
    if (CoreSoft && CoreSoft->VojDB) {
        // An exception must not escape into Qt's signal delivery, and the screen still has to
        // close; its text joins the report.
        try {
            CoreSoft->VojDB->OpenDB();
        } catch (const std::exception &e) {
            Failed.append(QString::fromUtf8(e.what()));
        }
    }
    // Leave the client's completion event before the screen closes.
    QTimer::singleShot(0, this, [this] { NowClose(); });
}

void TProgDownloadFrame::NowClose()
{
    HideWaitIndicator();
    QString text =
        QString(Translate(QStringLiteral("ProgAdd"))).replace(QLatin1String("%d"), QString::number(Installed));
    if (!Failed.isEmpty())
        text += QLatin1Char('\n') + Translate(QStringLiteral("ProgFailed")) + QLatin1Char('\n') +
                Failed.join(QLatin1Char('\n'));
    ShowMessageThenClose(text);
}

void TProgDownloadFrame::ShowMessageThenClose(const QString &Text)
{
    PlatformMessage(Text);
    CloseDownloadFrame();
}

void TProgDownloadFrame::CloseDownloadFrame()
{
    HideWaitIndicator();
    // Clearing the list destroys the tasks. That must not happen inside a task's own signal or
    // during the loop in CancelButtonClick, which is why TaskFinished reaches NowClose through a
    // timer.
    DownloadList.clear();
    CloseFrame(ModalResult);
}

void TProgDownloadFrame::CancelButtonClick()
{
    if (DownloadPending > 0) {
        // Each aborted transfer finishes and counts down; the last one
        // reopens the database and closes the screen.
        for (auto &task : DownloadList)
            task->Abort();
        return;
    }
    ModalResult = mrCancel;
    CloseDownloadFrame();
}

void TProgDownloadFrame::SelAllSBClick(QObject *Sender)
{
    // A check state gives an item its box in a Qt item view, so headers are left out below. Rows
    // the filter hides are set as well.
    const Qt::CheckState state = Sender == SelAllSB ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ProgListView->count(); ++i)
        if (!Rows.at(i).IsHeader)
            ProgListView->item(i)->setCheckState(state);
}

void TProgDownloadFrame::DelSBClick()
{
    const QList<int> ticked = TickedRows();
    const QString question = QString(Translate(QStringLiteral("ProgSelDelDlg")))
                                 .replace(QLatin1String("%d"), QString::number(ticked.size()));
    if (!PlatformConfirm(question, true)) {
        ModalResult = mrCancel;
        return;
    }
    const QString lang = LangFolderName();
    for (int i : ticked) {
        // Only the named file in the user's program folder; never a
        // delivered file or anything outside that folder.
        const QString path = PackageFilePath(lang, Rows.at(i).File);
        if (!path.isEmpty() && !Rows.at(i).IsVojWord() && QFileInfo(path).isFile())
            QFile::remove(path);
    }
    // mrOk makes the program list reload its folders, even if there was no file to delete.
    ModalResult = mrOk;
    CloseDownloadFrame();
}

// The backup screen's remote storages: the own cloud's list, count checks,
// upload, download and delete, and a cloud drive's sign-in, its program
// folder "VojSoft" and the same steps there. Every step ends in a client
// signal on this thread; a failure resets the wait indicator and the
// progress so that the screen stays usable. A download always lands in a
// fixed name of the temporary folder, whatever the remote file is called.
#include "screens/records/FrmBackup.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"

#include "controls/toast/VojToast.h"
#include "core/cloud/VojCloudFiles.h"
#include "core/cloud/VojSecretStore.h"
#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojDownload.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QToolButton>

#include <algorithm>

namespace {

// The program's folder on every cloud drive.
const QString DriveFolderName = QStringLiteral("VojSoft");

QString CloudWord(const char *Key)
{
    return Translate(QLatin1String(Key));
}

// The program's folder is missing on the drive: the message and the folder.
QString MissingFolderText()
{
    return CloudWord("NoPath") + QLatin1Char('\n') + DriveFolderName;
}

// Without a core object or a database the count is 0. A cloud backup with records then looks
// larger, so an upload asks first, while a restore starts without the count question.
int LocalBirCount()
{
    TVojDB *db = CoreSoft ? CoreSoft->VojDB.get() : nullptr;
    return db ? db->BirRecordCount() : 0;
}

// The first "%d" left in the text takes the cloud's number and the next one the local number, so a
// translation has to name the cloud first. With 120 and 80, "%d there, %d here" becomes "120
// there, 80 here". A number without a place is dropped.
QString CountQuestion(const char *Key, int Cloud, int Local)
{
    QString text = CloudWord(Key);
    for (const int n : {Cloud, Local}) {
        const qsizetype at = text.indexOf(QLatin1String("%d"));
        if (at >= 0)
            text.replace(at, 2, QString::number(n));
    }
    return text;
}

// Replaces just the first "%s". A word without one comes back unchanged and Value is lost, unlike
// Word in the steps file, which then puts the name on a new line.
QString WithValue(QString Text, const QString &Value)
{
    const qsizetype at = Text.indexOf(QLatin1String("%s"));
    if (at >= 0)
        Text.replace(at, 2, Value);
    return Text;
}

// Which store keeps the sign-ins, as the backup screen says it.
QString LoginStoreText()
{
    const TSecretStore &store = SecretStore();
    return store.IsKeyring() ? CloudWord("LoginStoreKeyring") : WithValue(CloudWord("LoginStoreFile"), store.Where());
}

// Every kind other than the two named ones maps to GoogleDrive, even StorageVOJ, so the own cloud
// has to be sorted out before this call, as ChooseRemote does.
TCloudService ServiceOf(int Kind)
{
    return Kind == TBackupFrame::StorageOneDrive  ? TCloudService::OneDrive
           : Kind == TBackupFrame::StorageDropBox ? TCloudService::DropBox
                                                  : TCloudService::GoogleDrive;
}

// Judges by the text after the last dot, in lower case: "Old.bir.ZIP" counts as "zip" and is
// offered for Restore but not for Import. For Backup and Export no file is offered.
bool OfferedIn(const QString &Name, TBackupType Type)
{
    const QString suffix = QFileInfo(Name).suffix().toLower();
    if (Type == TBackupType::Restore)
        return suffix == QLatin1String("zip") || suffix == QLatin1String("sqlite");
    return Type == TBackupType::Import && suffix == QLatin1String("bir");
}

} // namespace

void TBackupFrame::EndTransfer()
{
    HideWaitIndicator();
    ProgressBar1->hide();
}

// Both clients are asked because the own cloud's client is kept when a drive is chosen, so the two
// can exist side by side.
bool TBackupFrame::TransferRunning() const
{
    return (VojCloud && VojCloud->Busy()) || (CloudDrive && CloudDrive->Busy());
}

// Has to run once for each new client: the connection lasts as long as the client, and a second
// call would report every step twice.
void TBackupFrame::WatchProgress(QObject *Client)
{
    ProgressBar1->setValue(0);
    auto show = [this](qint64 Done, qint64 Total) {
        // An unknown or empty total would mean a division by zero; the bar then stays as it is.
        if (Total <= 0)
            return;
        ProgressBar1->show();
        // Multiplied before dividing, in 64 bits: 3 MB of 12 MB gives 25, whereas dividing first
        // would give 0 until the very end.
        ProgressBar1->setValue(int(Done * 100 / Total));
    };
    if (auto *own = qobject_cast<TVojCloud *>(Client))
        connect(own, &TVojCloud::Progress, this, show);
    else if (auto *drive = qobject_cast<TCloudDrive *>(Client))
        connect(drive, &TCloudDrive::Progress, this, show);
}

void TBackupFrame::ChooseRemote(int Kind)
{
    // Emptied before the new storage answers, so that rows of the storage chosen before cannot be
    // picked meanwhile.
    FillRestoreList({});
    if (Kind == StorageVOJ) {
        PathLabel->setText(CloudWord("StorageVOJ"));
        RestoreDelSB->setVisible(!IsWriting());
        LoadVojCloudList();
        return;
    }
    PathLabel->setText(CloudWord("Login") + QLatin1Char('\n') + LoginStoreText());
    ConnectCloudDrive(Kind);
}

// Backup calls this after the archive was written whole. The upload's answer then removes that
// file and, on success, calls MarkBackedUp.
void TBackupFrame::DeliverArchive(const QString &Archive, const TBackupItems &Items)
{
    if (NowStorageType == StorageVOJ)
        VojCloudUpload(Archive, Items);
    else
        CloudDriveUpload(Archive, Items);
}

// AskRestore has already shown the wait indicator, so each way out of both restores must end in
// EndTransfer or in StartRestore, which hides it.
void TBackupFrame::FetchArchive()
{
    if (NowStorageType == StorageVOJ)
        VojCloudRestore();
    else
        CloudDriveRestore();
}

// Common ending of both remote deletes. The message is shown with false, so the screen stays open
// for another file.
void TBackupFrame::RemoteDeleted(bool Ok)
{
    if (!Ok) {
        MessageBoxFrameShow(CloudWord("DeleteError"), false);
        return;
    }
    MessageBoxFrameShow(CloudWord("DeleteOk") + BackupFileName, false);
}

// The own cloud.

TVojCloud *TBackupFrame::OwnCloud()
{
    // The client is made on first use and then kept, so its settings are read once. Refused
    // settings make no client, and the next call reads them again. A null result means that the
    // reason has already been shown.
    if (!VojCloud) {
        const TVojCloudSettings settings = VojCloudSettings();
        if (!settings.Refused.isEmpty()) {
            MessageBoxFrameShow(WithValue(CloudWord("InsecureUrl"), QStringLiteral("[VojCloud] Url")), false, 180);
            return nullptr;
        }
        VojCloud = std::make_unique<TVojCloud>(
            settings, TVojCloudIdentity::LoadOrCreate(BackupFolder() + QStringLiteral("VojCloud.ini")));
        WatchProgress(VojCloud.get());
    }
    if (!VojCloud->Configured()) {
        MessageBoxFrameShow(NoSiteMessage(QStringLiteral("[VojCloud] Url=https://<host>/<path>")), false, 180);
        return nullptr;
    }
    return VojCloud.get();
}

void TBackupFrame::LoadVojCloudList()
{
    TVojCloud *cloud = OwnCloud();
    if (!cloud)
        return;
    ShowWaitIndicator();
    // A receiver for one answer: deleting it in the handler drops the connection, so a later
    // listing does not run this handler too. As a child of the frame it also goes when no answer
    // comes.
    auto *link = new QObject(this);
    connect(cloud, &TVojCloud::Listed, link, [this, link](bool Ok, const QList<TVojBackupFile> &Files) {
        delete link;
        EndTransfer();
        if (!Ok) {
            MessageBoxFrameShow(CloudWord("NoBackupList"), true);
            return;
        }
        // A "no backup" answer lists nothing: rows of an earlier listing
        // would name archives the cloud no longer has.
        VojBackupFile = Files;
        FillVojCloudList();
    });
    // Called after the connection is made, so that an answer given at once still finds its
    // receiver. The other requests in this file keep the same order.
    cloud->List(BackupType);
}

// Rows stand in the order of VojBackupFile, because restore and delete use the row number as an
// index into it. Sorting the rows alone would make them act on another archive.
void TBackupFrame::FillVojCloudList()
{
    RestoreFileListView->clear();
    for (const TVojBackupFile &file : VojBackupFile) {
        QString text = Translate(QStringLiteral("BackupMode%1").arg(file.Mode));
        // A negative count means that none is known, and the row then shows only its mode.
        if (file.Count >= 0)
            text += CloudWord("BirCount").replace(QLatin1String("%d"), QString::number(file.Count));
        QString detail = file.Date;
        // Shortens the HID to its first and last four characters: "K7F3C901" is shown as "-KC901".
        if (!file.HID.isEmpty())
            detail += QLatin1Char('-') + file.HID.left(1) + file.HID.right(4);
        new QListWidgetItem(text + QLatin1Char('\n') + detail, RestoreFileListView);
    }
    // Stays 0 for an empty list too; restore and delete compare it with the list's size before
    // using it.
    VojBackupFileIndex = 0;
    if (!VojBackupFile.isEmpty())
        RestoreFileListView->setCurrentRow(0);
    NoFileLabel->setVisible(VojBackupFile.isEmpty());
}

// OkButtonClick has already set ModalResult to mrOk and ignores further clicks while it is. Each
// path here that does not go on to BeginBackup_ therefore sets mrCancel, or OK would stay dead.
void TBackupFrame::VojCloudCount()
{
    TVojCloud *cloud = OwnCloud();
    if (!cloud) {
        ModalResult = mrCancel;
        return;
    }
    auto *link = new QObject(this);
    connect(cloud, &TVojCloud::Counted, link, [this, link](int Count) {
        delete link;
        const int local = LocalBirCount();
        // Asks only when the cloud holds more records: 120 there and 80 here asks, 120 and 120
        // goes straight on. A negative count gives nothing to compare and does not hold up the
        // backup.
        if (Count < 0 || local >= Count) {
            BeginBackup_();
            return;
        }
        Ask(CountQuestion("VojCloudBackupCount", Count, local), mbYes | mbNo, [this](int Result) {
            if (Result == mrYes)
                BeginBackup_();
            else
                ModalResult = mrCancel;
        });
    });
    cloud->Count(BackupType);
}

void TBackupFrame::VojCloudUpload(const QString &Archive, const TBackupItems &Items)
{
    TVojCloud *cloud = OwnCloud();
    if (!cloud)
        return;
    if (!QFileInfo(Archive).isFile()) {
        MessageBoxFrameShow(CloudWord("NoBackupFile"), true);
        return;
    }
    // An archive of exactly the limit is refused as well.
    if (QFileInfo(Archive).size() >= VojCloudUploadLimit) {
        MessageBoxFrameShow(CloudWord("BackupBig"), true);
        return;
    }
    // -1 stands for "no count", which the list leaves out of the row. It is sent for an export and
    // when the first item, the records, is not ticked, since the local number would say nothing
    // about such an archive.
    const int count = BackupType == TBackupType::Export || !Items[0] ? -1 : LocalBirCount();
    ShowWaitIndicator();
    auto *link = new QObject(this);
    connect(cloud, &TVojCloud::Uploaded, link, [this, link, Archive, Items](bool Ok, const QString &Body) {
        delete link;
        EndTransfer();
        // The local archive was written just for the upload, so it goes whether the cloud took it
        // or not.
        QFile::remove(Archive);
        if (!Ok) {
            MessageBoxFrameShow(CloudWord("UpdateError") + QLatin1Char('\n') + Body, true, 180);
            return;
        }
        // Marked only after the cloud's yes; a failed upload leaves the last backup date and the
        // changed mark as they were.
        MarkBackedUp(Items);
        MessageBoxFrameShow(CloudWord("BackupOk") + CloudWord("StorageVOJ"), true);
    });
    cloud->Upload(Archive, BackupType, count);
}

void TBackupFrame::VojCloudRestore()
{
    TVojCloud *cloud = OwnCloud();
    if (!cloud || VojBackupFileIndex < 0 || VojBackupFileIndex >= VojBackupFile.size()) {
        EndTransfer();
        MessageBoxFrameShow(CloudWord("NoBackupFile"), true);
        return;
    }
    // A copy, because the download may start only after the question is answered, and the list may
    // have been refilled by then.
    const TVojBackupFile file = VojBackupFile[VojBackupFileIndex];
    const int local = LocalBirCount();
    // Captures by value, since the question's handler runs it after this function has returned.
    auto download = [this, cloud, file] {
        const QString path =
            CloudDownloadPath(TempFolder(), file.Mode == 3 ? QStringLiteral(".bir") : QStringLiteral(".zip"));
        auto *link = new QObject(this);
        connect(cloud, &TVojCloud::Downloaded, link, [this, link, path](bool Ok) {
            delete link;
            if (!Ok) {
                EndTransfer();
                MessageBoxFrameShow(CloudWord("NoBackupFile"), true);
                return;
            }
            // Only the bar is hidden: the wait indicator stays on through the restore, and
            // StartRestore takes it down.
            ProgressBar1->hide();
            StartRestore(path);
        });
        cloud->Download(file, path);
    };
    // The question is for a Restore that would leave fewer records: 50 in the cloud against 80
    // here asks, 80 against 80 does not. An import or an unknown count downloads at once.
    if (BackupType != TBackupType::Restore || file.Count < 0 || file.Count >= local) {
        download();
        return;
    }
    // The indicator is taken down while the question is open and put back once the user agrees.
    EndTransfer();
    Ask(CountQuestion("VojCloudRestoreCount", file.Count, local), mbYes | mbNo, [this, download](int Result) {
        if (Result != mrYes) {
            ModalResult = mrCancel;
            return;
        }
        ShowWaitIndicator();
        download();
    });
}

void TBackupFrame::VojCloudDelete()
{
    TVojCloud *cloud = OwnCloud();
    if (!cloud || VojBackupFileIndex < 0 || VojBackupFileIndex >= VojBackupFile.size())
        return;
    // Kept for the answer, because the user may select another row before the cloud replies.
    const int index = VojBackupFileIndex;
    auto *link = new QObject(this);
    connect(cloud, &TVojCloud::Deleted, link, [this, link, index](bool Ok) {
        delete link;
        // The row goes only when the cloud confirmed the delete.
        if (Ok && index < VojBackupFile.size()) {
            VojBackupFile.removeAt(index);
            // Filled anew so that rows and indexes agree again after the removal; the selection
            // returns to the first row.
            FillVojCloudList();
        }
        RemoteDeleted(Ok);
    });
    cloud->Delete(VojBackupFile[index]);
}

// The cloud drives.

void TBackupFrame::ConnectCloudDrive(int Kind)
{
    const TCloudDriveConfig config = CloudDriveConfig(ServiceOf(Kind));
    if (!config.Refused.isEmpty()) {
        MessageBoxFrameShow(WithValue(CloudWord("InsecureUrl"), config.Refused), false, 180);
        return;
    }
    if (!config.Complete()) {
        MessageBoxFrameShow(NoSiteMessage(QLatin1Char('[') + TCloudDriveConfig::GroupName(config.Service) +
                                          QStringLiteral("] ClientId=...")),
                            false, 180);
        return;
    }
    // A new client for each sign-in starts without the "FolderMade" mark. The connections below
    // stay for its whole life, because one sign-in can lead to several listings.
    CloudDrive = TCloudDrive::Make(config);
    if (BrowserOpener)
        CloudDrive->SetBrowserOpener(BrowserOpener);
    WatchProgress(CloudDrive.get());
    connect(CloudDrive.get(), &TCloudDrive::SignedIn, this,
            [this](bool Ok, const QString &Error) { CloudDriveSignedIn(Ok, Error); });
    connect(CloudDrive.get(), &TCloudDrive::Listed, this, &TBackupFrame::CloudDriveListed);
    connect(CloudDrive.get(), &TCloudDrive::ListProgress, this, [this](int Items) {
        PathLabel->setText(CloudWord("LoginOk") + StorageSB[NowStorageType]->text() + QStringLiteral(" … ") +
                           QString::number(Items));
    });
    // The top level is listed again after the folder was made, so that CloudDriveListed finds it
    // there and takes its item the usual way.
    connect(CloudDrive.get(), &TCloudDrive::FolderCreated, this, [this](bool Ok) {
        if (Ok)
            CloudDrive->ListFolder({});
        else
            CloudDriveFailed(MissingFolderText());
    });
    ShowWaitIndicator();
    // Stays set over the whole chain of sign-in and listings; the folder's listing or
    // CloudDriveFailed clears it.
    NowEdit = true;
    CurrentFolder.reset();
    CurrentFolderItems.clear();
    CloudDrive->SignIn();
}

void TBackupFrame::CloudDriveFailed(const QString &Text)
{
    EndTransfer();
    NowEdit = false;
    MessageBoxFrameShow(Text, false);
}

void TBackupFrame::CloudDriveSignedIn(bool Ok, const QString &Error)
{
    if (!Ok && Error == QLatin1String("offline")) {
        // No connection: said before any browser opens, and the local
        // backup folder is chosen instead.
        CloudDriveFailed(CloudWord("IsOnline"));
        StorageSDCardSBClick(StorageSDCard);
        return;
    }
    if (!Ok) {
        PathLabel->setText(CloudWord("Login"));
        CloudDriveFailed(CloudWord("Login") + QLatin1Char(' ') + StorageSB[NowStorageType]->text());
        return;
    }
    const QString text = CloudWord("LoginOk") + StorageSB[NowStorageType]->text();
    PathLabel->setText(text + QLatin1Char('\n') + LoginStoreText());
    ShowToast(text, 0xD9000000);
    CurrentFolder.reset();
    CloudDrive->ListFolder({});
}

// CurrentFolder tells which listing this is: unset means the top level, set means the program's
// folder. On a new drive the chain is top level, CreateFolder, top level again, then the folder.
void TBackupFrame::CloudDriveListed(bool Ok, const QList<TCloudItem> &Items)
{
    if (!Ok) {
        // A listing the drive stopped says why.
        const QString why = CloudDrive->ListingStopped() ? QLatin1Char('\n') + CloudDrive->LastError() : QString();
        CloudDriveFailed(CloudWord("NoBackupList") + why);
        return;
    }
    if (CurrentFolder) {
        CurrentFolderItems = Items;
        FillCloudDriveList();
        EndTransfer();
        NowEdit = false;
        return;
    }
    // The name must match exactly, including case, and a plain file of that name does not count.
    const auto folder = std::find_if(Items.cbegin(), Items.cend(),
                                     [](const TCloudItem &I) { return I.IsFolder && I.Name == DriveFolderName; });
    if (folder != Items.cend()) {
        // Set before the request, because the next answer is told apart by it.
        CurrentFolder = *folder;
        CloudDrive->ListFolder(*folder);
        return;
    }
    // Made once per sign-in: a drive that lists no folder after making it
    // ends here instead of making folders without end.
    if (CloudDrive->property("FolderMade").toBool()) {
        CloudDriveFailed(MissingFolderText());
        return;
    }
    CloudDrive->setProperty("FolderMade", true);
    CloudDrive->CreateFolder(DriveFolderName);
}

// The rows are filtered and sorted, so a row number says nothing about the place in
// CurrentFolderItems. That is why drive files are found again by name, through CloudDriveFile.
void TBackupFrame::FillCloudDriveList()
{
    QStringList names;
    for (const TCloudItem &item : CurrentFolderItems)
        if (!item.IsFolder && OfferedIn(item.Name, BackupType))
            names << item.Name;
    std::sort(names.begin(), names.end(),
              [](const QString &A, const QString &B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    FillRestoreList(names);
    RestoreDelSB->setVisible(!names.isEmpty());
}

// The pointer leads into CurrentFolderItems and is good only until that list changes. Callers take
// what their answer handler needs, such as the path or the id, beforehand.
const TCloudItem *TBackupFrame::CloudDriveFile(const QString &Name) const
{
    for (const TCloudItem &item : CurrentFolderItems)
        if (!item.IsFolder && item.Name.compare(Name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

void TBackupFrame::CloudDriveUpload(const QString &Archive, const TBackupItems &Items)
{
    // CurrentFolder is set once a listing has found the program's folder; before that there is no
    // place to upload to.
    if (!CloudDrive || !CurrentFolder) {
        MessageBoxFrameShow(MissingFolderText(), true);
        return;
    }
    ShowWaitIndicator();
    auto *link = new QObject(this);
    connect(CloudDrive.get(), &TCloudDrive::Uploaded, link, [this, link, Archive, Items](bool Ok) {
        delete link;
        EndTransfer();
        QFile::remove(Archive);
        if (!Ok) {
            MessageBoxFrameShow(CloudWord("UpdateError"), true);
            return;
        }
        MarkBackedUp(Items);
        MessageBoxFrameShow(CloudWord("BackupOk") + QLatin1Char('\n') + StorageSB[NowStorageType]->text() +
                                QLatin1Char('/') + DriveFolderName + QLatin1Char('/') + BackupFileName,
                            true, 180);
    });
    CloudDrive->Upload(*CurrentFolder, Archive, BackupFileName);
}

void TBackupFrame::CloudDriveRestore()
{
    // One null covers three cases: no client, no folder yet, or no file of that name in the last
    // listing.
    const TCloudItem *file = CloudDrive && CurrentFolder ? CloudDriveFile(BackupFileName) : nullptr;
    if (!file) {
        EndTransfer();
        MessageBoxFrameShow(MissingFolderText(), true);
        return;
    }
    const QString path = CloudDownloadPath(TempFolder(), file->Name);
    auto *link = new QObject(this);
    connect(CloudDrive.get(), &TCloudDrive::Downloaded, link, [this, link, path](bool Ok) {
        delete link;
        if (!Ok) {
            EndTransfer();
            MessageBoxFrameShow(CloudWord("NoBackupFile"), true);
            return;
        }
        ProgressBar1->hide();
        StartRestore(path);
    });
    CloudDrive->Download(*file, path);
}

void TBackupFrame::CloudDriveDelete()
{
    const TCloudItem *file = CloudDrive && CurrentFolder ? CloudDriveFile(BackupFileName) : nullptr;
    if (!file) {
        MessageBoxFrameShow(MissingFolderText(), true);
        return;
    }
    // Copied because the handler runs later, when the item behind the pointer may be gone.
    const QString id = file->Id;
    auto *link = new QObject(this);
    connect(CloudDrive.get(), &TCloudDrive::Deleted, link, [this, link, id](bool Ok) {
        delete link;
        if (Ok) {
            // Removed by id rather than by name, so that another file of the same name keeps its
            // row.
            CurrentFolderItems.erase(std::remove_if(CurrentFolderItems.begin(), CurrentFolderItems.end(),
                                                    [&id](const TCloudItem &I) { return I.Id == id; }),
                                     CurrentFolderItems.end());
            FillCloudDriveList();
        }
        RemoteDeleted(Ok);
    });
    CloudDrive->Delete(*file);
}

#pragma once
// The backup screen: backs up the record database with its groups, the
// settings files and the dictionary (or only the exported records) to a zip
// archive in the local backup folder, lists the archives there, restores
// one (or an archive the user picks anywhere on disk) into the user folder
// while the record database is closed, and deletes old ones. The local
// steps need no web site. The archive work itself is widget-free (core/backup); this
// frame asks the questions, closes and reopens the database and tells the
// outcome. The remote storages (the program's own cloud and three cloud
// drives) take and give archives through the widget-free clients of
// core/cloud, whose transfers show progress and stop on Cancel.
#include "core/backup/VojBackupArchive.h"
#include "core/cloud/VojCloudDrive.h"
#include "core/cloud/VojOwnCloud.h"
#include "foundation/platform/VojClock.h"

#include "foundation/platform/VojFolders.h"
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <QDate>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QToolButton;
class QWidget;
class TMessageBoxFrame;
class TMessageDlgFrame;
class TTopToolBar;

class TBackupFrame : public TVojFrame
{
    Q_OBJECT
public:
    // The storage kinds, the storage buttons' tags.
    enum TStorageKind { StorageVOJ, StorageSDCard, StorageDownload, StorageGDrive, StorageOneDrive, StorageDropBox };
    static constexpr int StorageCount = 6;

    explicit TBackupFrame(QWidget *AOwner = nullptr);
    ~TBackupFrame() override;

    void ShowFrame(TNotifyEvent DoClose1, TBackupType BackupType1);

    void OkButtonClick();
    void CancelButtonClick();
    void StorageSDCardSBClick(int Kind);
    void RestoreDelSBClick();
    // Opens FileDialog to pick an archive (Restore) or export (Import)
    // anywhere; the picked file is restored as a listed one would be.
    void RestoreFileSBClick();

    // The working folder of a kind and whether it is a local one.
    QString StorageFolder(int Kind) const;
    static bool IsLocalStorage(int Kind) { return Kind == StorageSDCard || Kind == StorageDownload; }
    static bool IsCloudDrive(int Kind) { return Kind >= StorageGDrive; }
    // Whether a remote transfer or sign-in runs.
    bool TransferRunning() const;
    // The archive names of the list, in list order.
    QStringList ListedFiles() const;

    TBackupType BackupType = TBackupType::Backup;
    int NowStorageType = StorageSDCard;
    QString BackupFileName;
    bool IsClose = false;
    // Today, for the default archive name and the backup day.
    static QDate Today() { return VojClock::Now().date(); }

    // The remote storages' settings and the sign-in page's opener; tests
    // point them at servers of their own.
    std::function<TVojCloudSettings()> VojCloudSettings = [] { return TVojCloudSettings::FromDeploySettings(); };
    std::function<TCloudDriveConfig(TCloudService)> CloudDriveConfig = [](TCloudService Service) {
        return TCloudDriveConfig::FromDeploySettings(Service, BackupFolder());
    };
    TCloudDrive::TBrowserOpener BrowserOpener;
    // The own cloud's archives of the last listing and the one in use.
    QList<TVojBackupFile> VojBackupFile;
    int VojBackupFileIndex = 0;
    // The drive's program folder and its listed items, once found.
    std::optional<TCloudItem> CurrentFolder;
    QList<TCloudItem> CurrentFolderItems;
    // True from a drive's sign-in until its folder has been listed.
    bool NowEdit = false;
    std::unique_ptr<TVojCloud> VojCloud;
    std::unique_ptr<TCloudDrive> CloudDrive;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QWidget *BackupItemLayout = nullptr;
    QListWidget *BackupListView = nullptr;
    QWidget *BackupLayout = nullptr;
    QLineEdit *BackupFileEdit = nullptr;
    std::array<QToolButton *, StorageCount> StorageSB{};
    QLabel *PathLabel = nullptr;
    QWidget *RestoreLayout = nullptr;
    QListWidget *RestoreFileListView = nullptr;
    QLabel *NoFileLabel = nullptr;
    QToolButton *RestoreDelSB = nullptr;
    QToolButton *RestoreFileSB = nullptr;
    QPointer<QFileDialog> FileDialog;
    QProgressBar *ProgressBar1 = nullptr;

    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMessageDlgFrame> MessageDlgFrame;

    void FrameResize() override;

private:
    QWidget *BuildItems();
    QWidget *BuildFileEdit();
    QWidget *BuildStorage();
    QWidget *BuildRestoreList();
    bool IsWriting() const { return BackupType == TBackupType::Backup || BackupType == TBackupType::Export; }
    bool IsFullBackup() const { return BackupType == TBackupType::Backup || BackupType == TBackupType::Restore; }
    void ShowLayouts();
    void LoadBackupItems();
    void SaveBackupItems();
    TBackupItems CheckedItems() const;
    void FillRestoreList(const QStringList &Names);

    void BeginBackup_();
    void BeginBackup();
    void Backup();
    void Restore_();
    // The question, then the restore of Source (empty: the remote archive
    // of the list, fetched first).
    void AskRestore(const QString &Source);
    void StartRestore(const QString &FileName);
    void Delete();
    void MarkBackedUp(const TBackupItems &Items);
    void RemoveExportFile();

    // The remote storages (FrmBackupCloud.cpp).
    void PaintReadably();
    void HighlightStorage(int Kind);
    void ChooseRemote(int Kind);
    void WatchProgress(QObject *Client);
    void EndTransfer();
    TVojCloud *OwnCloud();
    void LoadVojCloudList();
    void FillVojCloudList();
    void VojCloudCount();
    void VojCloudUpload(const QString &Archive, const TBackupItems &Items);
    void VojCloudRestore();
    void VojCloudDelete();
    void ConnectCloudDrive(int Kind);
    void CloudDriveSignedIn(bool Ok, const QString &Error);
    void CloudDriveListed(bool Ok, const QList<TCloudItem> &Items);
    void CloudDriveFailed(const QString &Text);
    void FillCloudDriveList();
    const TCloudItem *CloudDriveFile(const QString &Name) const;
    void CloudDriveUpload(const QString &Archive, const TBackupItems &Items);
    void CloudDriveRestore();
    void CloudDriveDelete();
    void DeliverArchive(const QString &Archive, const TBackupItems &Items);
    void FetchArchive();
    void RemoteDeleted(bool Ok);

    // A question with Buttons; Done gets the answer (mrOk, mrYes, ...).
    void Ask(const QString &Text, unsigned Buttons, std::function<void(int Result)> Done);
    void MessageBoxFrameShow(const QString &Caption1, bool IsClose1, float Height1 = 140);
    // A step that failed: its message, after which the page stays open and
    // takes another OK (the user tries another file, folder or place).
    void ShowFailure(const QString &Caption1, float Height1 = 140);
    // A restore's or an import's failure, in the words of its kind.
    void ShowRestoreFailure(const QString &Error);
    void CloseBackupFrame();
};

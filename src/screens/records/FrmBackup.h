#pragma once
// The backup screen: backs up the record database with its groups, the
// settings files and the dictionary (or only the exported records) to a zip
// archive in the local backup folder, lists the archives there, restores
// one into the user folder while the record database is closed, and deletes
// old ones. The archive work itself is widget-free (core/backup); this
// frame asks the questions, closes and reopens the database and tells the
// outcome. The cloud storages have their buttons but are not open yet.
#include "core/backup/VojBackupArchive.h"

#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <QDate>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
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

    // The working folder of a kind and whether it is a local one.
    QString StorageFolder(int Kind) const;
    static bool IsLocalStorage(int Kind) { return Kind == StorageSDCard || Kind == StorageDownload; }
    // The archive names of the list, in list order.
    QStringList ListedFiles() const;

    TBackupType BackupType = TBackupType::Backup;
    int NowStorageType = StorageSDCard;
    QString BackupFileName;
    bool IsClose = false;
    // Today, for the default archive name and the backup day; tests fix it.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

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

    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMessageDlgFrame> MessageDlgFrame;

    void FrameResize() override;

private:
    QWidget *BuildItems();
    QWidget *BuildFileEdit();
    QWidget *BuildStorage();
    QWidget *BuildRestoreList();
    bool IsWriting() const { return BackupType == TBackupType::Backup || BackupType == TBackupType::Export; }
    void ShowLayouts();
    void LoadBackupItems();
    void SaveBackupItems();
    TBackupItems CheckedItems() const;
    void FillRestoreList(const QStringList &Names);

    void BeginBackup_();
    void BeginBackup();
    void Backup();
    void Restore_();
    void StartRestore(const QString &FileName);
    void Delete();

    // A question with Buttons; Done gets the answer (mrOk, mrYes, ...).
    void Ask(const QString &Text, unsigned Buttons, std::function<void(int Result)> Done);
    void MessageBoxFrameShow(const QString &Caption1, bool IsClose1, float Height1 = 140);
    void CloseBackupFrame();
};

// The backup screen's operations: OK, the questions, writing an archive,
// restoring one and deleting one. An archive counts as a backup only once
// it was written whole; a failed restore leaves the user's files as they
// were and reopens the database it closed.
#include "screens/records/FrmBackup.h"

#include "core/backup/VojBackupRestore.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"

#include "core/db/VojDBSoft.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QUrl>

namespace {

// A word with Name in its "%s", or after a line break when the word has
// no place for it (the questions name the file on a line of its own).
QString Word(const char *Key, const QString &Name = QString())
{
    QString text = Translate(QLatin1String(Key));
    if (text.contains(QLatin1String("%s")))
        return text.replace(QLatin1String("%s"), Name);
    return Name.isEmpty() ? text : text + QLatin1Char('\n') + Name;
}

// Today as a day number of the platform date-time.
int DayNumber(const QDate &Day)
{
    return int(Day.toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

// The record database closed for the work of Step, then reopened; false
// when it could not be opened again.
template <class F>
bool WithDatabaseClosed(F Step)
{
    TVojDB *db = CoreSoft ? CoreSoft->VojDB.get() : nullptr;
    if (db)
        db->CloseDB();
    Step();
    if (!db)
        return true;
    try {
        db->OpenDB();
        return true;
    } catch (const EVojDBError &) {
        return false;
    }
}

// The dialog that picks an archive (or, for Import, an export) anywhere on
// disk: the same on every desktop, in the program's language, starting in
// the Downloads folder.
// The file name's completer list of a file dialog is a window of its own:
// left open it would stay drawn over the next question and take its first
// click.
void HideCompleterLists(const QFileDialog *Dialog)
{
    for (const QCompleter *completer : Dialog->findChildren<QCompleter *>())
        if (completer->popup())
            completer->popup()->hide();
}

QFileDialog *NewArchiveDialog(QWidget *Parent, bool Import, const QString &Folder)
{
    const QString kinds = Import ? Word("ExportFileKinds") + QStringLiteral(" (*.bir *.BIR)")
                                 : Word("BackupFileKinds") + QStringLiteral(" (*.zip *.sqlite *.ZIP *.SQLITE)");
    auto *dialog = new QFileDialog(Parent, Word(Import ? "BackupPickExport" : "BackupPickFile"), Folder, kinds);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setViewMode(QFileDialog::List);
    // The places a backup or export usually is.
    QList<QUrl> places;
    for (const QString &folder : {QDir::homePath(), DownloadsFolder(), BackupFolder()})
        places << QUrl::fromLocalFile(folder);
    dialog->setSidebarUrls(places);
    const std::pair<QFileDialog::DialogLabel, const char *> labels[] = {{QFileDialog::LookIn, "FileLookIn"},
                                                                        {QFileDialog::FileName, "FileNameText"},
                                                                        {QFileDialog::FileType, "FileKindText"},
                                                                        {QFileDialog::Accept, "FileOpen"},
                                                                        {QFileDialog::Reject, "Cancel"}};
    for (const auto &[label, word] : labels)
        dialog->setLabelText(label, Word(word));
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { HideCompleterLists(dialog); });
    return dialog;
}

} // namespace

void TBackupFrame::OkButtonClick()
{
    if (ModalResult == mrOk)
        return;
    SaveBackupItems();
    if (IsWriting()) {
        BackupFileName = BackupArchiveName(BackupFileEdit->text(), BackupType, Today());
        ModalResult = mrOk;
        if (NowStorageType == StorageVOJ && BackupType == TBackupType::Backup)
            VojCloudCount(); // asks before a smaller backup replaces the cloud's
        else
            BeginBackup_();
        return;
    }
    if (!RestoreFileListView->currentItem()) {
        ShowFailure(Word("NoBackupFile"));
        return;
    }
    ModalResult = mrOk;
    Restore_();
}

void TBackupFrame::CancelButtonClick()
{
    // During a transfer Cancel stops it; its ending tells the outcome.
    if (TransferRunning()) {
        if (VojCloud)
            VojCloud->Cancel();
        if (CloudDrive)
            CloudDrive->Cancel();
        return;
    }
    ModalResult = mrCancel;
    CloseBackupFrame();
}

void TBackupFrame::BeginBackup_()
{
    if (CheckedItems()[0]) {
        BeginBackup();
        return;
    }
    Ask(Word("BackupNoBir"), mbYes | mbNo, [this](int Result) {
        if (Result == mrYes)
            BeginBackup();
        else
            ModalResult = mrCancel;
    });
}

void TBackupFrame::BeginBackup()
{
    if (NowStorageType == StorageVOJ) {
        Ask(Word("VojBackupAgree"), mbYes | mbNo, [this](int Result) {
            if (Result == mrYes)
                Backup();
            else
                CancelButtonClick();
        });
        return;
    }
    if (!IsLocalStorage(NowStorageType)) {
        Backup();
        return;
    }
    const QString folder = StorageFolder(NowStorageType);
    if (!QFileInfo(folder).isDir()) {
        ShowFailure(Word("NoSDCard"));
        return;
    }
    if (QFileInfo::exists(QDir(folder).filePath(BackupFileName))) {
        const char *exists = BackupType == TBackupType::Export ? "ExportExistsDlg" : "BackupExistsDlg";
        Ask(Word(exists, BackupFileName), mbOK | mbCancel, [this](int Result) {
            if (Result == mrOk)
                Backup();
            else
                ModalResult = mrCancel;
        });
        return;
    }
    Backup();
}

void TBackupFrame::Backup()
{
    ShowWaitIndicator();
    const QString folder = StorageFolder(NowStorageType);
    const TBackupItems items = CheckedItems();
    TBackupResult result;
    const QString archive = QDir(folder).filePath(BackupFileName);
    const bool reopened =
        WithDatabaseClosed([&] { result = WriteBackupArchive(archive, UserFolder(), BackupType, items); });
    if (BackupType == TBackupType::Export)
        RemoveExportFile();
    HideWaitIndicator();
    if (!result.Ok || !reopened) {
        // Not a backup: the reminder keeps counting and the records stay
        // marked as changed.
        ShowFailure(Word("BackupError") + QLatin1Char('\n') + result.Error, 180);
        return;
    }
    if (!IsLocalStorage(NowStorageType)) {
        // Counts as a backup only once the storage has confirmed it.
        DeliverArchive(archive, items);
        return;
    }
    MarkBackedUp(items);
    if (BackupType == TBackupType::Export)
        MessageBoxFrameShow(Word("ExportOk") + QLatin1Char('\n') + QDir::toNativeSeparators(archive), true, 180);
    else
        MessageBoxFrameShow(Word("BackupOk") + QLatin1Char('\n') + QDir::toNativeSeparators(archive), true, 180);
}

void TBackupFrame::MarkBackedUp(const TBackupItems &Items)
{
    if (!CoreSoft)
        return;
    CoreSoft->SysOp->LastBackupDate = DayNumber(Today());
    if (Items[0])
        CoreSoft->SysOp->LastBirModify = false;
}

void TBackupFrame::Restore_()
{
    BackupFileName = RestoreFileListView->currentItem()->text();
    VojBackupFileIndex = RestoreFileListView->currentRow();
    AskRestore(IsLocalStorage(NowStorageType) ? QDir(StorageFolder(NowStorageType)).filePath(BackupFileName)
                                              : QString());
}

void TBackupFrame::AskRestore(const QString &Source)
{
    // A file that cannot be restored at all is refused before the question:
    // nobody confirms a restore that is then turned down.
    const QString fault = Source.isEmpty() ? QString() : RestoreSourceFault(Source, BackupType);
    if (!fault.isEmpty()) {
        ShowRestoreFailure(fault);
        return;
    }
    const char *question = BackupType == TBackupType::Import ? "BirImportDlg" : "RestoreDlg";
    Ask(Word(question, BackupFileName), mbOK | mbCancel, [this, Source](int Result) {
        if (Result != mrOk) {
            ModalResult = mrCancel;
            return;
        }
        ShowWaitIndicator();
        if (Source.isEmpty())
            FetchArchive();
        else
            StartRestore(Source);
    });
}

void TBackupFrame::RestoreFileSBClick()
{
    if (ModalResult == mrOk || TransferRunning())
        return;
    delete FileDialog;
    // Other archives are most likely beside the listed ones.
    const QString listed = IsLocalStorage(NowStorageType) ? StorageFolder(NowStorageType) : QString();
    const QString folder = !listed.isEmpty() && QDir(listed).exists() ? listed
                           : QDir(BackupFolder()).exists()            ? BackupFolder()
                                                                      : QDir::homePath();
    FileDialog = NewArchiveDialog(this, BackupType == TBackupType::Import, folder);
    connect(FileDialog, &QFileDialog::fileSelected, this, [this](const QString &File) {
        HideCompleterLists(FileDialog);
        if (ModalResult == mrOk || File.isEmpty())
            return;
        ModalResult = mrOk;
        BackupFileName = QFileInfo(File).fileName();
        AskRestore(File);
    });
    FileDialog->open();
}

void TBackupFrame::StartRestore(const QString &FileName)
{
    if (!QFileInfo(FileName).isFile()) {
        HideWaitIndicator();
        ShowFailure(Word("NoBackupFile"));
        return;
    }
    const TBackupItems items = CheckedItems();
    if (BackupType == TBackupType::Import) {
        const TBackupResult result = RestoreBackupArchive(FileName, UserFolder(), BackupType, items);
        HideWaitIndicator();
        if (!result.Ok) {
            // The owner imports only a file fetched now, never an older one.
            ShowRestoreFailure(result.Error);
            return;
        }
        QTimer::singleShot(1000, this, [this] { CloseBackupFrame(); });
        return;
    }
    TBackupResult result;
    const bool reopened =
        WithDatabaseClosed([&] { result = RestoreBackupArchive(FileName, UserFolder(), BackupType, items); });
    if (result.Ok && CoreSoft)
        CoreSoft->OpLoad(false);
    HideWaitIndicator();
    if (!result.Ok || !reopened) {
        // Nothing was restored: the page stays, for another archive.
        ShowRestoreFailure(result.Error);
        return;
    }
    if (CoreSoft) {
        if (items[0])
            CoreSoft->SysOp->LastBirModify = false;
        CoreSoft->SysOp->LastBackupDate = DayNumber(Today());
    }
    MessageBoxFrameShow(Word("RestoreOk"), true);
}

void TBackupFrame::RestoreDelSBClick()
{
    if (!RestoreFileListView->currentItem()) {
        MessageBoxFrameShow(Word("NoSelFile"), false);
        return;
    }
    BackupFileName = RestoreFileListView->currentItem()->text();
    VojBackupFileIndex = RestoreFileListView->currentRow();
    Ask(Word("DeleteDlg", BackupFileName), mbOK | mbCancel, [this](int Result) {
        if (Result == mrOk)
            Delete();
        ModalResult = mrCancel;
    });
}

void TBackupFrame::Delete()
{
    if (NowStorageType == StorageVOJ) {
        VojCloudDelete();
        return;
    }
    if (IsCloudDrive(NowStorageType)) {
        CloudDriveDelete();
        return;
    }
    if (!DeleteBackupArchive(StorageFolder(NowStorageType), BackupFileName)) {
        MessageBoxFrameShow(Word("DeleteError"), false);
        return;
    }
    delete RestoreFileListView->takeItem(RestoreFileListView->currentRow());
    FillRestoreList(ListedFiles());
    MessageBoxFrameShow(Word("DeleteOk") + BackupFileName, false);
}

void TBackupFrame::Ask(const QString &Text, unsigned Buttons, std::function<void(int Result)> Done)
{
    MessageDlgFrame.Ensure(parentWidget())
        ->ShowFrame(
            Text,
            [this, Done = std::move(Done)](QObject *) {
                const int result = MessageDlgFrame->ModalResult;
                MessageDlgFrame.DeferRelease(this);
                Done(result);
            },
            Buttons, 160);
}

void TBackupFrame::MessageBoxFrameShow(const QString &Caption1, bool IsClose1, float Height1)
{
    IsClose = IsClose1;
    MessageBoxFrame.Ensure(parentWidget())
        ->ShowFrame(
            Caption1,
            [this](QObject *) {
                MessageBoxFrame.DeferRelease(this);
                if (IsClose)
                    QTimer::singleShot(0, this, [this] { CloseBackupFrame(); });
            },
            Height1);
}

void TBackupFrame::ShowFailure(const QString &Caption1, float Height1)
{
    ModalResult = mrCancel;
    MessageBoxFrameShow(Caption1, false, Height1);
}

void TBackupFrame::ShowRestoreFailure(const QString &Error)
{
    if (BackupType == TBackupType::Import)
        // The reason starts its own line, so that a path in it is not
        // broken after its first "/".
        ShowFailure(Word("BirImportFail", QLatin1Char('\n') + Error), 180);
    else
        ShowFailure(Word("RestoreError") + QLatin1Char('\n') + Error, 180);
}

void TBackupFrame::RemoveExportFile()
{
    QFile::remove(UserFolder() + QLatin1String(ExportFileName));
}

void TBackupFrame::CloseBackupFrame()
{
    // The export's working file leaves with the export, written or not.
    if (BackupType == TBackupType::Export)
        RemoveExportFile();
    if (IsAttached())
        CloseFrame(ModalResult);
}

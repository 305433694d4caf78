// The backup screen on the real record database and the local backup
// folder: backup with the overwrite question, a backup that meets a full
// disk, restore (from the list or a file picked anywhere) without any web
// site, delete, and pictures of the restore list and the file dialog.
#include "BackupFixture.h"
#include "support/Pictures.h"

#include "screens/records/FrmBackup.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"

#include "core/backup/VojBackupArchive.h"
#include "core/backup/VojZipArchive.h"
#include "core/db/VojDBBir.h"
#include "core/settings/VojSysOp.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/FileSizeLimit.h"
#include "support/TextFit.h"
#include "support/UserWords.h"
#include "support/Pictures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

namespace {

QByteArray FileBytes(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What of the row of places does not show whole: a button cut by the page
// or by its neighbour, or words cut by their button.
QStringList PlacesNotWhole(TBackupFrame &Frame)
{
    QStringList faults;
    QList<QRect> shown;
    for (QToolButton *button : Frame.StorageSB) {
        if (!button || !button->isVisibleTo(&Frame))
            continue;
        const QRect at(button->mapTo(&Frame, QPoint(0, 0)), button->size());
        if (!Frame.rect().contains(at) || !button->parentWidget()->rect().contains(button->geometry()))
            faults << button->objectName() + QStringLiteral(" lies outside the page");
        for (const QRect &other : shown)
            if (other.intersects(at))
                faults << button->objectName() + QStringLiteral(" lies over another place");
        shown << at;
        if (button->fontMetrics().horizontalAdvance(button->text()) > button->width())
            faults << button->objectName() + QStringLiteral(" cuts \"") + button->text() + u'"';
    }
    return faults;
}

// What of the item rows does not show whole: a row cut by the list's end,
// or a list that scrolls sideways to show the rest of a row.
QStringList ItemsNotWhole(TBackupFrame &Frame)
{
    QStringList faults;
    QListWidget *list = Frame.BackupListView;
    if (!list->isVisibleTo(&Frame))
        return faults;
    if (list->horizontalScrollBar()->maximum() > 0)
        faults << QStringLiteral("the item rows scroll sideways");
    for (int i = 0; i < list->count(); ++i)
        if (!list->viewport()->rect().contains(list->visualItemRect(list->item(i))))
            faults << QStringLiteral("the item row \"") + list->item(i)->text() + QStringLiteral("\" is cut");
    return faults;
}

// The import question as a new user meets it, in both styles and
// languages at 800x600 and 1366x768: its whole list of what is not
// imported, every text whole, in the language of the screen.
TEST_F(BackupFrameTest, TheImportQuestionShowsWholeInBothStylesLanguagesAndSizes)
{
    QStringList cut;
    for (const QSize size : {QSize(800, 600), QSize(1366, 768)}) {
        form->resize(size);
        contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
            const QString name = QStringLiteral("%1-%2x%3").arg(Tag).arg(size.width()).arg(size.height());
            frame = std::make_unique<TBackupFrame>(form.get()); // in the language in force
            // An archive, so that the question comes (a file that is none is
            // refused before it).
            QFile readme(UserFolder() + "readme.txt");
            ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
            readme.write("not ours");
            readme.close();
            QFile::remove(Archive("VojBirExport.bir"));
            TZipWriter zip;
            ASSERT_TRUE(zip.Create(Archive("VojBirExport.bir")) && zip.AddFile(readme.fileName(), "readme.txt") &&
                        zip.Commit());
            Show(TBackupType::Import);
            frame->RestoreFileListView->setCurrentRow(0);
            frame->OkButtonClick();
            TMessageDlgFrame *dlg = frame->MessageDlgFrame.Frame();
            ASSERT_TRUE(dlg && dlg->IsAttached()) << name.toStdString();
            QApplication::processEvents();
            EXPECT_GE(dlg->CaptionLabel->text().count(QLatin1Char('\n')), 3) << name.toStdString();
            EXPECT_EQ(englishforms::HasHan(dlg->CaptionLabel->text()), Tag.endsWith(QLatin1String("-tw")))
                << name.toStdString();
            for (const QString &line : textfit::CutTexts(dlg))
                cut << name + QStringLiteral(": ") + line;
            testpics::Save(form.get(), QStringLiteral("import-question-") + name);
            Answer(false);
            frame.reset();
            QTest::qWait(50);
        });
    }
    EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);
}

TEST_F(BackupFrameTest, BackupWritesTheArchiveAndAsksBeforeOverwriting)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    soft->SysOp->LastBirModify = true;
    soft->SysOp->LastBackupDate = 0;
    Show(TBackupType::Backup);
    EXPECT_EQ(frame->BackupFileEdit->text(), "20260305.zip");
    EXPECT_FALSE(frame->RestoreLayout->isVisible());
    // The local place's button names the folder in the program's own word.
    EXPECT_EQ(frame->StorageSB[TBackupFrame::StorageSDCard]->text(), QStringLiteral("本機 sdcard 目錄"));
    frame->BackupFileEdit->setText(QStringLiteral("abc"));
    frame->OkButtonClick();
    EXPECT_TRUE(QFile::exists(Archive("abc.zip")));
    EXPECT_FALSE(soft->SysOp->LastBirModify);
    EXPECT_EQ(soft->SysOp->LastBackupDate, int(QDate(2026, 3, 5).toJulianDay() - QDate(1899, 12, 30).toJulianDay()));
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 1); // reopened
    // The message names the archive written, not only its folder.
    EXPECT_EQ(ConfirmMessage(), QStringLiteral("已成功備份到：\n") + QDir::toNativeSeparators(Archive("abc.zip")));
    EXPECT_EQ(closed, 1);

    // The same name again: the question; refusing writes nothing and keeps OK usable.
    QFile::resize(Archive("abc.zip"), 0);
    soft->SysOp->LastBirModify = true;
    Show(TBackupType::Backup);
    frame->BackupFileEdit->setText(QStringLiteral("abc.zip"));
    frame->OkButtonClick();
    // The question names the file on a line of its own.
    EXPECT_EQ(Question(), QStringLiteral("備份檔已存在，是否覆蓋？\nabc.zip"));
    Answer(false);
    EXPECT_EQ(frame->ModalResult, mrCancel);
    EXPECT_EQ(QFileInfo(Archive("abc.zip")).size(), 0);
    frame->BackupFileEdit->setText(QStringLiteral("abc"));
    frame->OkButtonClick();
    Answer(true);
    EXPECT_GT(QFileInfo(Archive("abc.zip")).size(), 0);
    EXPECT_FALSE(soft->SysOp->LastBirModify);
}

TEST_F(BackupFrameTest, BackupOnAFullDiskIsReportedAndDoesNotCount)
{
    soft->SysOp->BackupItem = {true, true, true};
    QFile word(UserFolder() + "VojWord.sqlite");
    ASSERT_TRUE(word.open(QIODevice::WriteOnly));
    QByteArray noise(1 << 20, Qt::Uninitialized);
    QRandomGenerator gen(3);
    for (char &c : noise)
        c = char(gen.bounded(256));
    word.write(noise);
    word.close();
    soft->SysOp->LastBirModify = true;
    soft->SysOp->LastBackupDate = 17;
    Show(TBackupType::Backup);
    {
        fsizetest::TFileSizeLimit limit(128 * 1024);
        ASSERT_TRUE(limit.Ok());
        frame->OkButtonClick();
    }
    EXPECT_TRUE(soft->SysOp->LastBirModify);
    EXPECT_EQ(soft->SysOp->LastBackupDate, 17);
    EXPECT_FALSE(QFile::exists(Archive("20260305.zip")));
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 0); // the database is open again
    EXPECT_TRUE(frame->MessageBoxFrame->IsAttached());
    // Its OK leaves the page open, for another place.
    ConfirmMessage();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(frame->ModalResult, mrCancel);
}

TEST_F(BackupFrameTest, RestorePutsTheRecordsBackAndDeleteRemovesTheRow)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    ASSERT_TRUE(WriteBackupArchive(Archive("20260101.zip"), UserFolder(), TBackupType::Backup, {true, true, false}).Ok);
    QFile::copy(Archive("20260101.zip"), Archive("20251231.zip"));
    AddPerson(QStringLiteral("林美玲"), 1);
    ASSERT_EQ(soft->VojDB->BirRecordCount(), 2);

    Show(TBackupType::Restore);
    EXPECT_EQ(frame->ListedFiles(), QStringList({"20251231.zip", "20260101.zip"}));
    EXPECT_EQ(frame->RestoreFileListView->currentRow(), 1); // the newest
    EXPECT_FALSE(frame->NoFileLabel->isVisible());
    frame->OkButtonClick();
    EXPECT_EQ(Question(), QStringLiteral("回存將取代目前所有的資料，是否立即回存？\n20260101.zip"));
    Answer(true);
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 1);
    ConfirmMessage();
    EXPECT_EQ(closed, 1);

    Show(TBackupType::Restore);
    frame->RestoreFileListView->setCurrentRow(0);
    frame->RestoreDelSBClick();
    EXPECT_EQ(Question(), QStringLiteral("是否刪除檔案？\n20251231.zip"));
    Answer(true);
    EXPECT_FALSE(QFile::exists(Archive("20251231.zip")));
    EXPECT_EQ(frame->ListedFiles(), QStringList({"20260101.zip"}));
    EXPECT_EQ(ConfirmMessage(), QStringLiteral("已刪除: 20251231.zip"));
    EXPECT_EQ(closed, 1); // a delete leaves the screen open
}

TEST_F(BackupFrameTest, FailedRestoreKeepsTheDatabaseOpenAndUnchanged)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    QFile bad(Archive("broken.sqlite"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("neither an archive nor a database");
    bad.close();
    ASSERT_TRUE(WriteBackupArchive(Archive("good.zip"), UserFolder(), TBackupType::Backup, {true, false, false}).Ok);
    Show(TBackupType::Restore);
    ASSERT_EQ(frame->ListedFiles(), QStringList({"broken.sqlite", "good.zip"}));
    frame->RestoreFileListView->setCurrentRow(0);
    frame->OkButtonClick();
    // A file that is no database at all is refused before anyone is asked.
    EXPECT_FALSE(frame->MessageDlgFrame.Frame() && frame->MessageDlgFrame->IsAttached());
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 1);
    EXPECT_FALSE(QFile::exists(UserFolder() + "VojBir.sqlite.bak"));
    EXPECT_TRUE(frame->MessageBoxFrame->IsAttached());
    // Confirming the failure leaves the page open and OK usable, for
    // another archive.
    testpics::Save(form.get(), QStringLiteral("restore-failed-message"));
    EXPECT_TRUE(ConfirmMessage().startsWith(Translate("RestoreError")));
    EXPECT_EQ(closed, 0);
    testpics::Save(form.get(), QStringLiteral("restore-page-after-a-failed-restore"));
    EXPECT_EQ(frame->ModalResult, mrCancel);
    frame->RestoreFileListView->setCurrentRow(1);
    frame->OkButtonClick();
    Answer(true);
    EXPECT_EQ(ConfirmMessage(), Translate("RestoreOk"));
    EXPECT_EQ(closed, 1);
}

TEST_F(BackupFrameTest, AFailedImportSaysTheImportFailedOnceAndStaysOpen)
{
    // Neither an archive nor a database, and somebody else's zip: the
    // message says the import failed and why, each once; its OK leaves the
    // import page open for another file.
    {
        QFile readme(UserFolder() + "readme.txt");
        ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
        readme.write("not ours");
        readme.close();
        TZipWriter zip;
        ASSERT_TRUE(zip.Create(Archive("VojBirExport.bir")) && zip.AddFile(readme.fileName(), "readme.txt") &&
                    zip.Commit());
    }
    const QByteArray zipped = FileBytes(Archive("VojBirExport.bir"));
    for (const QByteArray &bytes : {QByteArray("neither an archive nor a database"), zipped}) {
        QFile bad(Archive("VojBirExport.bir"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(bytes);
        bad.close();
        closed = 0;
        Show(TBackupType::Import);
        ASSERT_EQ(frame->ListedFiles(), QStringList({"VojBirExport.bir"}));
        frame->RestoreFileListView->setCurrentRow(0);
        frame->OkButtonClick();
        // A file that is no archive is refused before the question; an
        // archive is asked about and then refused for what it holds.
        if (bytes == zipped) {
            TMessageDlgFrame *dlg = frame->MessageDlgFrame.Frame();
            ASSERT_TRUE(dlg && dlg->IsAttached());
            QApplication::processEvents();
            QLabel *label = dlg->CaptionLabel;
            EXPECT_TRUE(label->text().startsWith(Translate("BirImportDlg").section(QLatin1Char('\n'), 0, 0)));
            EXPECT_GE(label->text().count(QLatin1Char('\n')), 3);
            // A desktop user is not told of "the desktop version".
            EXPECT_FALSE(label->text().contains(QStringLiteral("電腦版"))) << label->text().toStdString();
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->height();
            EXPECT_TRUE(textfit::CutTexts(dlg).isEmpty()) << textfit::CutTexts(dlg).join('\n').toStdString();
            testpics::Save(form.get(), QStringLiteral("import-question"));
            Answer(true);
        } else {
            EXPECT_FALSE(frame->MessageDlgFrame.Frame() && frame->MessageDlgFrame->IsAttached());
        }
        const QString text = ConfirmMessage();
        // The reason, naming the file, starts a line of its own.
        EXPECT_TRUE(text.section(QLatin1Char('\n'), 1).contains(QStringLiteral("VojBirExport.bir")))
            << text.toStdString();
        const QString failed = Translate("BirImportFail");
        EXPECT_TRUE(text.startsWith(failed.left(failed.indexOf(QLatin1String("%s"))))) << text.toStdString();
        EXPECT_FALSE(text.contains(Translate("RestoreError"))) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("未變更")), 1) << text.toStdString();
        // Every failure names the file it met.
        EXPECT_TRUE(text.contains(QStringLiteral("VojBirExport.bir"))) << text.toStdString();
        EXPECT_EQ(closed, 0) << text.toStdString();
        EXPECT_EQ(frame->ModalResult, mrCancel);
        EXPECT_TRUE(frame->IsAttached());
        frame->CancelButtonClick();
        QTest::qWait(20);
    }
}

TEST_F(BackupFrameTest, WithoutASiteALocalBackupRestoresRowForRow)
{
    ASSERT_FALSE(QFileInfo::exists(UserFolder() + "Deploy.ini"));
    for (int i = 0; i < 3; ++i)
        AddPerson(QStringLiteral("存%1").arg(i), 2, 1950 + i);
    Exec("INSERT INTO BirCMDJ (iBirKey, tItem) SELECT iKey, 'chart' FROM Bir");
    const QStringList persons = Rows("SELECT * FROM Bir"), charts = Rows("SELECT * FROM BirCMDJ");
    Show(TBackupType::Backup);
    frame->OkButtonClick();
    ConfirmMessage();
    ASSERT_TRUE(QFile::exists(Archive("20260305.zip")));
    AddPerson(QStringLiteral("後來"), 2);
    Exec("DELETE FROM Bir WHERE tName='存1'");

    Show(TBackupType::Restore);
    ASSERT_EQ(frame->ListedFiles(), QStringList({"20260305.zip"}));
    frame->OkButtonClick();
    Answer(true);
    EXPECT_EQ(ConfirmMessage(), "資料已回存！");
    EXPECT_EQ(Rows("SELECT * FROM Bir"), persons);
    EXPECT_EQ(Rows("SELECT * FROM BirCMDJ"), charts);
    // The replaced database is kept beside it.
    EXPECT_TRUE(FileBytes(UserFolder() + "VojBir.sqlite.bak").contains(QStringLiteral("後來").toUtf8()));
}

TEST_F(BackupFrameTest, AnArchiveAnywhereIsPickedInAFileDialog)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    QTemporaryDir elsewhere;
    const QString picked = elsewhere.filePath("從別處.zip");
    ASSERT_TRUE(WriteBackupArchive(picked, UserFolder(), TBackupType::Backup, {true, false, false}).Ok);
    AddPerson(QStringLiteral("林美玲"), 1);
    Show(TBackupType::Restore);
    EXPECT_TRUE(frame->ListedFiles().isEmpty());
    frame->RestoreFileSB->click();
    ASSERT_TRUE(frame->FileDialog && frame->FileDialog->isVisible());
    EXPECT_EQ(frame->FileDialog->windowTitle(), "選取備份檔案");
    EXPECT_TRUE(frame->FileDialog->nameFilters().value(0).contains("*.zip"));
    // It opens beside the listed archives, not in the working folder.
    EXPECT_EQ(frame->FileDialog->directory().absolutePath(), QDir(BackupFolder()).absolutePath());
    frame->FileDialog->setDirectory(elsewhere.path());
    // The name typed so far drops the completer's list down.
    auto *name = frame->FileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name && name->completer());
    QAbstractItemView *list = name->completer()->popup();
    name->setFocus();
    ASSERT_TRUE(QFile::copy(picked, elsewhere.filePath("copy.zip")));
    for (int tries = 0; tries < 20 && !list->isVisible(); ++tries) {
        name->clear();
        QTest::keyClicks(name, QStringLiteral("co"));
        QTest::qWait(100);
    }
    ASSERT_TRUE(list->isVisible());
    name->setText(QStringLiteral("copy.zip"));                  // the list still down
    static_cast<QDialog *>(frame->FileDialog.data())->accept(); // as the Open button does
    // The question that follows is not covered by the list.
    EXPECT_FALSE(list->isVisible());
    testpics::Save(form.get(), QStringLiteral("restore-question-after-other-file"));
    Answer(true);
    EXPECT_EQ(ConfirmMessage(), "資料已回存！");
    EXPECT_EQ(soft->VojDB->BirRecordCount(), 1);
    EXPECT_TRUE(QFile::exists(picked)); // the picked archive stays where it was
}

TEST_F(BackupFrameTest, ARefusedRestoreSaysWhyAndAStorageNeedingASiteNamesDeployIni)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    const QByteArray before = FileBytes(UserFolder() + "VojBir.sqlite");
    {
        // An archive of another program: none of its entries is ours.
        QTemporaryDir dir;
        QFile readme(dir.filePath("readme.txt"));
        ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
        readme.write("not ours");
        readme.close();
        TZipWriter zip;
        ASSERT_TRUE(zip.Create(Archive("other.zip")) && zip.AddFile(readme.fileName(), "readme.txt") && zip.Commit());
    }
    soft->SysOp->BackupItem = {true, false, false};
    Show(TBackupType::Restore);
    frame->OkButtonClick();
    Answer(true);
    EXPECT_EQ(ConfirmMessage(),
              Translate("RestoreError") + "\n" + Translate("RestoreNothing").replace("%s", "other.zip"));
    EXPECT_EQ(FileBytes(UserFolder() + "VojBir.sqlite"), before);
    // A listed file that is no archive at all (a download cut short) is no
    // backup file, said in the screen's language, not the zip library's.
    QFile::remove(Archive("other.zip"));
    {
        QFile notZip(Archive("20260301.zip"));
        ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
        notZip.write("<html>not found</html>");
    }
    for (const TBackupType type : {TBackupType::Restore, TBackupType::Import}) {
        const QString name = type == TBackupType::Import ? QStringLiteral("20260301.bir") : "20260301.zip";
        if (type == TBackupType::Import)
            QFile::rename(Archive("20260301.zip"), Archive(name));
        Show(type);
        frame->OkButtonClick();
        // Refused before anyone is asked, the reason on a line of its own.
        EXPECT_FALSE(frame->MessageDlgFrame.Frame() && frame->MessageDlgFrame->IsAttached());
        const QString reason = Translate("RestoreNotArchive").replace("%s", name);
        EXPECT_EQ(ConfirmMessage(), type == TBackupType::Restore
                                        ? Translate("RestoreError") + "\n" + reason
                                        : Translate("BirImportFail").replace("%s", "\n" + reason));
        EXPECT_EQ(FileBytes(UserFolder() + "VojBir.sqlite"), before);
        EXPECT_TRUE(frame->IsAttached());
    }
    // The cloud storages need a site: their message says it is not set up,
    // in the user's words.
    for (const TBackupType type : {TBackupType::Restore, TBackupType::Import}) {
        Show(type);
        frame->StorageSB[TBackupFrame::StorageVOJ]->click();
        const QString text = ConfirmMessage();
        EXPECT_TRUE(text.contains(Translate("NoSite"))) << text.toStdString();
        EXPECT_FALSE(userwords::NamesASetting(text)) << text.toStdString();
        EXPECT_FALSE(text.contains(Translate("IsOnline")));
    }
}

TEST_F(BackupFrameTest, EveryPageReadsInBothStylesAndLanguages)
{
    // The folder, the items to back up or restore, the listed files with
    // one chosen, and the chosen place, on each of the four pages.
    for (const char *name : {"20251201.zip", "20260305.zip", "VojBirExport.bir"})
        ASSERT_TRUE(QFile(Archive(QString::fromUtf8(name))).open(QIODevice::WriteOnly));
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        frame = std::make_unique<TBackupFrame>(form.get());
        const std::pair<TBackupType, const char *> pages[] = {{TBackupType::Backup, "backup"},
                                                              {TBackupType::Restore, "restore"},
                                                              {TBackupType::Export, "export"},
                                                              {TBackupType::Import, "import"}};
        for (const auto &[type, page] : pages) {
            Show(type);
            if (frame->RestoreFileListView->isVisible() && frame->RestoreFileListView->count() > 0)
                frame->RestoreFileListView->setCurrentRow(0);
            const QString name = Tag + QLatin1Char(' ') + QLatin1String(page);
            for (const QString &line : contrastwalk::Faint(form.get()))
                faint << name + QStringLiteral(": ") + line;
            for (const QString &line : PlacesNotWhole(*frame) + ItemsNotWhole(*frame))
                faint << name + QStringLiteral(": ") + line;
            testpics::Save(form.get(), QStringLiteral("backup-%1-%2").arg(QLatin1String(page), Tag));
            frame->CancelButtonClick();
            QTest::qWait(20);
        }
    });
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint);
}

TEST_F(BackupFrameTest, EveryPlaceShowsWholeOnEveryPageWithNoBarToScrollThem)
{
    // The narrow column of the restore and import pages once showed the
    // places in one row behind a scroll bar, the last one cut to "D…". A
    // desktop theme may draw thick scroll bars: none is needed any more.
    const QString kept = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: 30px; }"));
    QStringList faults;
    for (const QSize size : {QSize(360, 640), QSize(800, 600)}) {
        form->resize(size);
        contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
            frame = std::make_unique<TBackupFrame>(form.get());
            for (const TBackupType type : {TBackupType::Restore, TBackupType::Import, TBackupType::Backup}) {
                Show(type);
                QApplication::processEvents();
                const QString name =
                    QStringLiteral("%1 %2x%3 page %4").arg(Tag).arg(size.width()).arg(size.height()).arg(int(type));
                for (const QString &line : PlacesNotWhole(*frame))
                    faults << name + QStringLiteral(": ") + line;
                for (const QWidget *w = frame->StorageSB[0]; w && w != frame.get(); w = w->parentWidget())
                    if (qobject_cast<const QScrollArea *>(w))
                        faults << name + QStringLiteral(": the places scroll in ") + w->objectName();
                if (size.width() == 360 && type != TBackupType::Backup)
                    testpics::Save(form.get(), QStringLiteral("places-whole-%1-%2").arg(int(type)).arg(Tag));
                frame->CancelButtonClick();
                QTest::qWait(20);
            }
        });
    }
    qApp->setStyleSheet(kept);
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

TEST_F(BackupFrameTest, PicturesOfTheRestoreListAndTheFileDialog)
{
    for (const char *name : {"20251201.zip", "20260101.zip", "20260305.zip", "舊資料.sqlite", "VojBirExport.bir"})
        ASSERT_TRUE(QFile(Archive(QString::fromUtf8(name))).open(QIODevice::WriteOnly));
    soft->IsStyleLight = true;
    auto pictures = [this](const QString &Language) {
        Show(TBackupType::Restore);
        // The light style's yellow scheme marks the chosen archive, the
        // list itself keeps the style's ground.
        EXPECT_EQ(frame->RestoreFileListView->palette().color(QPalette::Highlight), QColor::fromRgba(0xFFFFFF00));
        frame->RestoreFileListView->setCurrentRow(1);
        testpics::Save(form.get(), "restore-list-light-" + Language);
        Show(TBackupType::Import);
        EXPECT_EQ(frame->ListedFiles(), QStringList({"VojBirExport.bir"}));
        frame->RestoreFileSB->click();
        ASSERT_TRUE(frame->FileDialog);
        frame->FileDialog->setDirectory(BackupFolder());
        frame->FileDialog->resize(640, 420);
        QTest::qWait(100);
        testpics::Save(frame->FileDialog, "import-file-dialog-" + Language);
        frame->FileDialog->reject();
        frame->CancelButtonClick();
    };
    pictures("zh");
    Show(TBackupType::Backup);
    testpics::Save(form.get(), "backup-local");
    EXPECT_TRUE(frame->BackupLayout->isVisible());
    frame->CancelButtonClick();
    englishforms::TEnglishScope english;
    frame = std::make_unique<TBackupFrame>(form.get());
    QTemporaryDir lang;
    EXPECT_TRUE(englishforms::ApplyTable(frame.get(), lang.path() + "/").isEmpty());
    pictures("en");
    EXPECT_EQ(frame->RestoreFileSB->text(), "Other file…");
}

} // namespace

TEST_F(BackupFrameTest, ARecordDatabaseOfALaterVersionIsRefusedInTheUsersWords)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    const QByteArray before = FileBytes(UserFolder() + "VojBir.sqlite");
    {
        // A record database as a later version of the program leaves it.
        QTemporaryDir dir;
        const QString path = dir.filePath("VojBir.sqlite");
        CreateOrUpgradeBirDB(path, false);
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 4", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        ASSERT_TRUE(QFile::copy(path, Archive("later.sqlite")));
    }
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        frame = std::make_unique<TBackupFrame>(form.get());
        Show(TBackupType::Restore);
        ASSERT_EQ(frame->ListedFiles(), QStringList({"later.sqlite"}));
        frame->RestoreFileListView->setCurrentRow(0);
        frame->OkButtonClick();
        Answer(true);
        QApplication::processEvents();
        testpics::Save(form.get(), QStringLiteral("restore-later-layout-") + Tag);
        const QString text = ConfirmMessage();
        EXPECT_TRUE(text.contains(Translate("RestoreDBLater").replace("%s", "later.sqlite"))) << text.toStdString();
        EXPECT_EQ(englishforms::HasHan(text), Tag.endsWith(QLatin1String("-tw"))) << text.toStdString();
        frame->CancelButtonClick();
        QTest::qWait(20);
    });
    EXPECT_EQ(FileBytes(UserFolder() + "VojBir.sqlite"), before);
}

// What the browser hands on: a script module's own program for an opened
// record, the multi-person analyses over the ticked persons, and the
// export and import of persons through the backup screen's archive.
#include "RecordsFixture.h"

#include "screens/records/FrmBackup.h"
#include "screens/records/VojBirListModel.h"

#include "script/interpreter/VojProg.h"
#include "screens/scripts/FrmProgList.h"
#include "screens/scripts/VojProgListData.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/FrmHtmlView.h"

#include "core/backup/VojBackupArchive.h"
#include "foundation/lang/VojLangStr.h"
#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojFolders.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class BirScriptsTest : public RecordsTest
{
protected:
    void TearDown() override
    {
        QDir(UserProgFolder()).removeRecursively();
        RecordsTest::TearDown();
    }
    // Writes a program (text form) into the user's program folder of the
    // traditional-Chinese programs.
    static void WriteProgram(const QString &Folder, const QString &FileName, const QString &Text)
    {
        const QString dir = UserProgFolder() + LangIDNames[0] + QLatin1Char('/') + Folder + QLatin1Char('/');
        QDir().mkpath(dir);
        TVojProg prog(nullptr);
        prog.LoadFromText(Text);
        QFile::remove(dir + FileName);
        ASSERT_TRUE(prog.SaveToFile(dir + FileName, false));
    }
    void Tick(const QList<int> &Keys)
    {
        for (const int key : Keys)
            browser->BirListModel->setData(browser->BirListModel->index(browser->BirListModel->RowOfKey(key)),
                                           Qt::Checked, Qt::CheckStateRole);
    }
    bool PageShows() const { return browser->HtmlViewFrame && browser->HtmlViewFrame->IsAttached(); }
    void OpenFirstRecord()
    {
        browser->BirListView->setCurrentIndex(browser->BirListModel->index(0));
        browser->OpenSelectedBir();
        QTest::qWait(20);
    }
};

TEST_F(BirScriptsTest, AnalysisModuleRunsItsOwnProgramOnTheOpenedRecord)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    soft->SysOp->LastBirGroup = 1;
    soft->NowVojSoft = 33;
    ShowBrowser();
    // No program in the module's folder: nothing runs; the module's script
    // list opens and says the program is missing.
    OpenFirstRecord();
    EXPECT_FALSE(PageShows());
    ASSERT_TRUE(browser->ProgListFrame && browser->ProgListFrame->IsAttached());
    ASSERT_TRUE(browser->ProgListFrame->MessageBoxFrame && browser->ProgListFrame->MessageBoxFrame->isVisible());
    EXPECT_TRUE(browser->ProgListFrame->MessageBoxFrame->CaptionLabel->text().contains(
        QStringLiteral("此模組尚未安裝解析程式")));
    EXPECT_TRUE(browser->DialogPanel->isHidden());
    browser->ProgListFrame->MessageBoxFrame->OkButton->click();
    browser->ProgListFrame->CancelButtonClick();
    QTest::qWait(120);
    EXPECT_FALSE(browser->DialogPanel->isHidden());

    const QString folder = GetModuleFolder(33);
    WriteProgram(folder, folder + QStringLiteral(".prg"), QStringLiteral("標題:分析\n<p>module page</p>\n"));
    OpenFirstRecord();
    ASSERT_TRUE(PageShows());
    EXPECT_TRUE(browser->HtmlViewFrame->HtmlText.contains(QStringLiteral("module page")));
    EXPECT_EQ(browser->HtmlViewFrame->FileName, TempFolder() + folder + QStringLiteral(".htm"));
    EXPECT_TRUE(browser->HtmlViewFrame->LocalOnly); // script output loads nothing from outside
    EXPECT_TRUE(browser->DialogPanel->isHidden());
    browser->HtmlViewFrame->CancelButtonClick();
    QTest::qWait(120);
    EXPECT_FALSE(browser->DialogPanel->isHidden());

    // A failed run says why instead of showing nothing.
    WriteProgram(folder, folder + QStringLiteral(".prg"), QStringLiteral("標題:分析\n如果:(1+2\n"));
    OpenFirstRecord();
    ASSERT_TRUE(PageShows());
    EXPECT_TRUE(browser->HtmlViewFrame->HtmlText.contains(QStringLiteral("錯誤程式")));
}

// The six analysis modules title their pages by the module's name in the
// interface's language: in English no Chinese title over an English page.
TEST_F(BirScriptsTest, AnalysisModulePagesAreTitledInTheInterfacesLanguage)
{
    AddPerson(QStringLiteral("陳大文"), 1);
    soft->SysOp->LastBirGroup = 1;
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    for (int m = 33; m <= 38; ++m) {
        SCOPED_TRACE(m);
        soft->NowVojSoft = m;
        ShowBrowser();
        // No program installed: the module's script list opens under the title.
        OpenFirstRecord();
        ASSERT_TRUE(browser->ProgListFrame && browser->ProgListFrame->IsAttached());
        EXPECT_EQ(browser->ProgListFrame->CaptionLabel->text(), QStringLiteral("Fate Reading %1").arg(m - 32));
        if (m == 33)
            testpics::Save(form.get(), "analysis-module-title-english");
        browser->ProgListFrame->MessageBoxFrame->OkButton->click();
        browser->ProgListFrame->CancelButtonClick();
        QTest::qWait(120);
        // With a program, its page carries the same title.
        const QString folder = GetModuleFolder(m);
        WriteProgram(folder, folder + QStringLiteral(".prg"), QStringLiteral("標題:analysis\n<p>page</p>\n"));
        OpenFirstRecord();
        ASSERT_TRUE(PageShows());
        EXPECT_EQ(browser->HtmlViewFrame->CaptionLabel->text(), QStringLiteral("Fate Reading %1").arg(m - 32));
        if (m == 38)
            testpics::Save(form.get(), "analysis-page-title-english");
        browser->HtmlViewFrame->CancelButtonClick();
        QTest::qWait(120);
        QDir(UserProgFolder()).removeRecursively();
    }
}

TEST_F(BirScriptsTest, PairAnalysisListsTheMultiPersonPrograms)
{
    WriteProgram(GetModuleFolder(0) + QStringLiteral(".multi"), QStringLiteral("1配對.prg"),
                 QStringLiteral("標題:配對\n<p>pair</p>\n"));
    WriteProgram(GetModuleFolder(0), QStringLiteral("1單人.prg"), QStringLiteral("標題:單人\n<p>one</p>\n"));
    const int a = AddPerson(QStringLiteral("甲"), 2), b = AddPerson(QStringLiteral("乙"), 2);
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    browser->BirSelFuncSB->click();
    Tick({a, b});
    browser->ActionMenuClose(2, 0);
    ASSERT_EQ(soft->MyDataList.size(), 2u);
    ASSERT_TRUE(browser->ProgListFrame && browser->ProgListFrame->IsAttached());
    QStringList listed;
    for (int i = 0; i < browser->ProgListFrame->ProgListView->count(); ++i)
        listed << browser->ProgListFrame->ProgListView->item(i)->text();
    ASSERT_EQ(listed.size(), 1) << listed.join(u',').toStdString();
    EXPECT_TRUE(listed[0].contains(QStringLiteral("配對")));
}

TEST_F(BirScriptsTest, ExportedPersonsComeBackThroughTheBackupArchive)
{
    QDir(BackupFolder()).removeRecursively();
    QDir().mkpath(BackupFolder());
    const int a = AddPerson(QStringLiteral("陳大文"), 2), b = AddPerson(QStringLiteral("林小美"), 2);
    soft->SysOp->LastBirGroup = 2;
    ShowBrowser();
    browser->BirSelFuncSB->click();
    Tick({a, b});
    browser->ActionMenuClose(2, 2); // export the ticked persons
    ASSERT_TRUE(browser->BackupFrame && browser->BackupFrame->IsAttached());
    TBackupFrame *backup = browser->BackupFrame.Frame();
    EXPECT_EQ(backup->BackupType, TBackupType::Export);
    backup->OkButtonClick();
    const QString archive = QDir(BackupFolder()).filePath(QString::fromLatin1(ExportArchiveName));
    ASSERT_TRUE(QTest::qWaitFor([&archive] { return QFile::exists(archive); }, 10000));
    if (backup->MessageBoxFrame && backup->MessageBoxFrame->IsAttached())
        backup->MessageBoxFrame->OkButtonClick();
    QTest::qWait(150);

    Exec(QStringLiteral("DELETE FROM Bir"));
    browser->BackupFrameShow(TBackupType::Import);
    backup = browser->BackupFrame.Frame();
    ASSERT_TRUE(backup->IsAttached());
    ASSERT_GT(backup->RestoreFileListView->count(), 0);
    backup->RestoreFileListView->setCurrentRow(0);
    backup->OkButtonClick();
    ASSERT_TRUE(backup->MessageDlgFrame && backup->MessageDlgFrame->IsAttached());
    backup->MessageDlgFrame->OkButtonClick();
    // The screen closes a moment after the archive is read (longer on a
    // loaded machine: waited for, not slept).
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return !(browser->BackupFrame && browser->BackupFrame->IsAttached()); }, 10000));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM Bir")), 2);
    // The file the persons came from stays for another import.
    EXPECT_TRUE(QFile::exists(UserFolder() + QStringLiteral("VojBirExport.sqlite")));
}

} // namespace

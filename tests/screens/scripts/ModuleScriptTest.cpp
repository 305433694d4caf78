// The main form's script modules: the registered start runs the program of
// the current module's folder once, hands its page over, and leaves the
// screen alone when the module has no program.
#include "ScriptScreensFixture.h"

#include "screens/scripts/FrmProgList.h"
#include "screens/scripts/VojModuleScript.h"
#include "screens/scripts/VojProgListData.h"
#include "screens/scripts/VojScriptScreens.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/main/VojModuleScreens.h"

#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "script/interpreter/VojProg.h"
#include "support/UserWords.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

struct Shown
{
    QString Caption, FileName, Page;
    int Count = 0;
};

class ModuleScriptTest : public ScriptScreensTest
{
protected:
    // Starts the program Name; false when the module has none installed.
    bool Start(const QString &Caption, const QString &Name)
    {
        EXPECT_TRUE(ModuleScriptStart());
        return ModuleScriptStart()(Caption, Name, [this](const QString &C, const QString &F, const QString &P) {
            shown = {C, F, P, shown.Count + 1};
        });
    }
    // The module's script list as the main form shows it; the message over
    // it, or an empty text.
    QString ShowList(int Module, int Param)
    {
        const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::ProgList);
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return QString();
        delete list;
        list = static_cast<TProgListFrame *>(entry->Create(form.get()));
        entry->Show(list, {QStringLiteral("模組"), Module, Param}, [this](QObject *) { ++listCloses; });
        return list->MessageBoxFrame && list->MessageBoxFrame->isVisible() ? list->MessageBoxFrame->CaptionLabel->text()
                                                                           : QString();
    }
    QPointer<TProgListFrame> list; // owned by the form
    Shown shown;
    int listCloses = 0;
};

TEST_F(ModuleScriptTest, ScriptModuleRunsTheProgramOfItsFolderAndShowsThePage)
{
    RegisterScriptScreens();
    CoreSoft->NowVojSoft = 27;
    const QString folder = GetModuleFolder(27);
    EXPECT_FALSE(Start(QStringLiteral("飛星擇日"), folder));
    EXPECT_EQ(shown.Count, 0); // no program: nothing runs, nothing shows

    WriteProgram(folder, folder + QStringLiteral(".prg"), QStringLiteral("標題:擇日\n<p>day list</p>\n"));
    EXPECT_TRUE(Start(QStringLiteral("飛星擇日"), folder));
    ASSERT_EQ(shown.Count, 1);
    EXPECT_EQ(shown.Caption, QStringLiteral("飛星擇日"));
    EXPECT_EQ(shown.FileName, TempFolder() + folder + QStringLiteral(".htm"));
    EXPECT_TRUE(shown.Page.contains(QStringLiteral("day list")));

    // A program that writes nothing still ends its run: the owner hears of
    // it with an empty page.
    WriteProgram(folder, folder + QStringLiteral(".prg"), QStringLiteral("標題:擇日\n"));
    EXPECT_TRUE(Start(QStringLiteral("飛星擇日"), folder));
    ASSERT_EQ(shown.Count, 2);
    EXPECT_TRUE(shown.Page.isEmpty()) << shown.Page.toStdString();
}

TEST_F(ModuleScriptTest, InstalledCopyReplacesTheDeliveredProgram)
{
    // A delivered program of module 1, then an installed one of the same
    // name: the installed copy wins; a name found nowhere is empty.
    const QString deliveredDir = ProgFolder() + LangIDNames[0] + QLatin1Char('/') + GetModuleFolder(1) +
                                 QLatin1Char('/');
    const bool hadDir = QDir(deliveredDir).exists();
    QDir().mkpath(deliveredDir);
    const QString delivered = deliveredDir + QStringLiteral("模組測試.prg");
    {
        TVojProg prog(nullptr);
        prog.LoadFromText(QStringLiteral("標題:舊\n<p>x</p>\n"));
        ASSERT_TRUE(prog.SaveToFile(delivered, false));
    }
    EXPECT_EQ(ModuleScriptFile(0, 1, QStringLiteral("模組測試")), delivered);
    const QString installed =
        WriteProgram(GetModuleFolder(1), QStringLiteral("模組測試.prg"), QStringLiteral("標題:新\n<p>x</p>\n"));
    EXPECT_EQ(ModuleScriptFile(0, 1, QStringLiteral("模組測試")), installed);
    EXPECT_TRUE(ModuleScriptFile(0, 1, QStringLiteral("沒有")).isEmpty());
    QFile::remove(delivered);
    if (!hadDir)
        QDir(ProgFolder() + LangIDNames[0]).removeRecursively();
}

// A language whose folder holds only some module folders of its own (the
// help programs of the common folder) reads every other module folder from
// the traditional Chinese programs, as it did while it had none at all.
TEST_F(ModuleScriptTest, ALanguageFallsBackOnTheTraditionalProgramsFolderByFolder)
{
    const QString tw = ProgFolder() + LangIDNames[LangTW] + QLatin1Char('/');
    const QString cn = ProgFolder() + LangIDNames[LangCN] + QLatin1Char('/');
    const bool hadTw = QDir(tw).exists();
    const QString common = cn + GetModuleFolder(0) + QLatin1Char('/');
    QDir().mkpath(common);
    QDir().mkpath(tw + GetModuleFolder(1));
    const QString delivered = tw + GetModuleFolder(1) + QStringLiteral("/模組測試.prg");
    {
        TVojProg prog(nullptr);
        prog.LoadFromText(QStringLiteral("標題:舊\n<p>x</p>\n"));
        ASSERT_TRUE(prog.SaveToFile(delivered, false));
    }
    EXPECT_EQ(ProgLangFolder(LangCN, GetModuleFolder(0)), cn);
    EXPECT_EQ(ProgLangFolder(LangCN, GetModuleFolder(1)), tw);
    EXPECT_EQ(ModuleScriptFile(LangCN, 1, QStringLiteral("模組測試")), delivered);
    const QList<TProgList> listed = ProgFolderPrograms(LangCN, GetModuleFolder(1));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].FileName, delivered);
    EXPECT_TRUE(ChartProgPatterns(LangCN, 1).contains(tw + GetModuleFolder(1)));
    EXPECT_TRUE(ChartProgPatterns(LangCN, 1).contains(cn + GetModuleFolder(0)));
    QDir(cn).removeRecursively();
    QFile::remove(delivered);
    if (!hadTw)
        QDir(tw).removeRecursively();
}

TEST_F(ModuleScriptTest, AModuleWithoutProgramsSaysSoInItsScriptList)
{
    RegisterScriptScreens();
    // No site configured: the first line says plainly that no program is
    // installed (no download to send a newcomer to), the second that the
    // site is not set up and whom to ask, in the interface's language
    // throughout and naming no file nor key. So every script module says.
    for (const int module : {31, 32, 33, 34, 35, 36, 37, 38, 40}) {
        const QString none = ShowList(module, 0);
        const QStringList lines = none.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << module << " " << none.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("此模組尚未安裝解析程式。")) << module;
        EXPECT_FALSE(none.contains(QStringLiteral("套件下載"))) << none.toStdString();
        EXPECT_EQ(lines[1], Translate(QStringLiteral("NoSite"))) << module;
        EXPECT_FALSE(userwords::NamesASetting(none)) << module << " " << none.toStdString();
        list->MessageBoxFrame->OkButton->click();
        WaitForRelease();
    }
    ShowList(40, 0);
    // The download entry itself answers the same without a site.
    list->MessageBoxFrame->OkButton->click();
    WaitForRelease();
    list->ProgDownloadButton->click();
    ASSERT_TRUE(list->MessageBoxFrame && list->MessageBoxFrame->isVisible());
    EXPECT_EQ(list->MessageBoxFrame->CaptionLabel->text(), Translate(QStringLiteral("NoSite")));

    // A list with programs shows no message, unless the module's own
    // program is what was missing.
    WriteProgram(GetModuleFolder(40), QStringLiteral("1語錄.prg"), QStringLiteral("標題:語錄\n<p>x</p>\n"));
    EXPECT_TRUE(ShowList(40, 0).isEmpty());
    EXPECT_EQ(list->ProgListView->count(), 1);
    WriteProgram(GetModuleFolder(31), QStringLiteral("1其它.prg"), QStringLiteral("標題:其它\n<p>x</p>\n"));
    EXPECT_TRUE(ShowList(31, ProgListNoScript).contains(QStringLiteral("此模組尚未安裝解析程式")));
}

// The calendar module's script list opens on the folder last chosen there
// and keeps the one chosen when it closes, through Back as well: a list
// that runs scripts never closes with OK.
TEST_F(ModuleScriptTest, AModulesScriptListKeepsItsLastFolder)
{
    RegisterScriptScreens();
    const QString folder = GetModuleFolder(4);
    WriteProgram(folder, QStringLiteral("1日課.prg"), QStringLiteral("標題:日課\n<p>x</p>\n"));
    TSysOp &op = *CoreSoft->SysOp;
    op.LastProg[4].clear();
    op.LastProg[40] = QStringLiteral("untouched");
    EXPECT_TRUE(ShowList(4, 0).isEmpty());
    ASSERT_EQ(list->DirListView->count(), 1);
    list->CancelButton->click();
    EXPECT_EQ(listCloses, 1);
    EXPECT_EQ(op.LastProg[4], folder);
    EXPECT_EQ(op.LastProg[40], QStringLiteral("untouched")); // other modules keep theirs
    WaitForRelease();
    // The next opening passes the kept folder, which the list selects.
    ShowList(4, 0);
    EXPECT_EQ(list->LastProg, folder);
    ASSERT_NE(list->DirListView->currentItem(), nullptr);
    EXPECT_EQ(list->DirListView->currentItem()->data(Qt::UserRole).toString(), folder);
}

} // namespace

// The main form's script modules: the registered start runs the program of
// the current module's folder once, hands its page over, and leaves the
// screen alone when the module has no program.
#include "ScriptScreensFixture.h"

#include "script/screens/VojModuleScript.h"
#include "script/screens/VojScriptScreens.h"

#include "shell/main/VojModuleScreens.h"

#include "core/modules/VojSoftConsts.h"
#include "foundation/lang/VojConsts.h"
#include "foundation/lang/VojLangStr.h"
#include "script/interpreter/VojProg.h"

#include <QDir>
#include <QFile>

namespace {

struct Shown
{
    QString Caption, FileName, Page;
    int Count = 0;
};

class ModuleScriptTest : public ScriptScreensTest
{
protected:
    void Start(const QString &Caption, const QString &Name)
    {
        ASSERT_TRUE(ModuleScriptStart());
        ModuleScriptStart()(Caption, Name, [this](const QString &C, const QString &F, const QString &P) {
            shown = {C, F, P, shown.Count + 1};
        });
    }
    Shown shown;
};

TEST_F(ModuleScriptTest, ScriptModuleRunsTheProgramOfItsFolderAndShowsThePage)
{
    RegisterScriptScreens();
    CoreSoft->NowVojSoft = 27;
    const QString folder = GetModuleFolder(27);
    Start(QStringLiteral("飛星擇日"), folder);
    EXPECT_EQ(shown.Count, 0); // no program: nothing runs, nothing shows

    WriteProgram(folder, folder + QStringLiteral(".prg"), QStringLiteral("標題:擇日\n<p>day list</p>\n"));
    Start(QStringLiteral("飛星擇日"), folder);
    ASSERT_EQ(shown.Count, 1);
    EXPECT_EQ(shown.Caption, QStringLiteral("飛星擇日"));
    EXPECT_EQ(shown.FileName, TempFolder() + folder + QStringLiteral(".htm"));
    EXPECT_TRUE(shown.Page.contains(QStringLiteral("day list")));
}

TEST_F(ModuleScriptTest, InstalledCopyReplacesTheDeliveredProgram)
{
    // A delivered program of module 1, then an installed one of the same
    // name: the installed copy wins; a name found nowhere is empty.
    const QString deliveredDir = ProgFolder() + LangIDNames[0] + QLatin1Char('/') + GetModuleFolder(1) + QLatin1Char('/');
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

} // namespace

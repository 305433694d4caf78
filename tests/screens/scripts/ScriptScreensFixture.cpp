/*
 * Builds and takes down the surroundings of each script screen test and writes program files for
 * it. Message and confirm dialogs are routed into the fixture's own fields, so a test presets
 * confirmAnswer and reads messages afterwards.
 */
#include "ScriptScreensFixture.h"

#include "support/Pictures.h"

#include "script/bindings/VojProgBindings.h"
#include "script/interpreter/VojProg.h"
#include "screens/scripts/VojProgListData.h"
#include "screens/scripts/VojScriptPlatform.h"
#include "shell/html/VojPlatformDialogs.h"

#include "core/settings/VojSysOp.h"
#include "foundation/lang/VojLangStr.h"
#include "support/GlobalTablesEnvironment.h"
#include "support/ModulesEnvironment.h"

#include <QDir>

namespace {
// Initialising these variables registers the environments before main; googletest sets them up in
// this order and owns them.
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
[[maybe_unused]] ::testing::Environment *const Tables =
    ::testing::AddGlobalTestEnvironment(new TGlobalTablesEnvironment);
} // namespace

void ScriptScreensTest::SetUp()
{
    PrepareWorld();
    InstallScriptPlatform();
    // The script objects, as the script screens' start-up registers them.
    RegisterProgBindings();
    TPlatformDialogs dialogs;
    dialogs.Message = [this](const QString &Text) { messages.append(Text); };
    dialogs.Confirm = [this](const QString &, bool) { return confirmAnswer; };
    dialogs.SaveFile = [](const QString &, const QString &, const QString &) { return QString(); };
    SetPlatformDialogs(dialogs);
    ShowWorld(QSize(360, 640), 1);
    // A fatal assertion leaves only the function it fails in, so SetUp must check before using
    // CoreSoft.
    if (HasFatalFailure())
        return;
    CoreSoft->NowVojSoft = 1;
    CoreSoft->SysOp->LangID = 0; // the example programs are traditional Chinese
}

void ScriptScreensTest::TearDown()
{
    EndWorld();
    // The installed handlers capture this fixture and must not outlive it.
    SetPlatformDialogs({});
    TProgPlatform::Set(nullptr);
}

QString ScriptScreensTest::UserLangFolder()
{
    // Index 0 matches the LangID chosen in SetUp.
    return UserProgFolder() + LangIDNames[0] + QLatin1Char('/');
}

QString ScriptScreensTest::WriteProgram(const QString &Folder, const QString &FileName, const QString &Text)
{
    const QString dir = UserLangFolder() + Folder + QLatin1Char('/');
    QDir().mkpath(dir);
    TVojProg prog(nullptr);
    prog.LoadFromText(Text);
    const QString path = dir + FileName;
    QFile::remove(path);
    // A failed save marks the test failed, yet the path is still returned.
    EXPECT_TRUE(prog.SaveToFile(path, false)) << path.toStdString();
    return path;
}

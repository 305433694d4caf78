#include "ScriptScreensFixture.h"

#include "script/interpreter/VojProg.h"
#include "script/screens/VojProgListData.h"
#include "script/screens/VojScriptPlatform.h"
#include "shell/html/VojPlatformDialogs.h"

#include "calendar/zone/VojTimeZone.h"
#include "core/settings/VojSysOp.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/VojConsts.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/widgets/VojKeyboard.h"
#include "support/ModulesEnvironment.h"

#include <QDir>

namespace {
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
} // namespace

void ScriptScreensTest::SetUp()
{
    QDir(UserFolder()).removeRecursively();
    QDir().mkpath(UserFolder());
    DefaultTimeZone->Init();
    InitGraphicsSettings();
    InitKeyboard();
    InstallScriptPlatform();
    TPlatformDialogs dialogs;
    dialogs.Message = [this](const QString &Text) { messages.append(Text); };
    dialogs.Confirm = [this](const QString &, bool) { return confirmAnswer; };
    dialogs.SaveFile = [](const QString &, const QString &, const QString &) { return QString(); };
    SetPlatformDialogs(dialogs);
    form = std::make_unique<QWidget>();
    form->resize(360, 640);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    host = new TFrameHost(form.get());
    SetMainFrameHost(host);
    timer = std::make_unique<TFrameTimer>();
    SetFrameTimer(timer.get());
    soft = std::make_unique<TVojSoft>(1, true);
    CoreSoft = soft.get();
    CoreSoft->NowVojSoft = 1;
    CoreSoft->SysOp->LangID = 0; // the example programs are traditional Chinese
}

void ScriptScreensTest::TearDown()
{
    CoreSoft = nullptr;
    soft.reset();
    timer.reset();
    form.reset();
    SetPlatformDialogs({});
    TProgPlatform::Set(nullptr);
    DoneKeyboard();
}

void ScriptScreensTest::SavePicture(QWidget *Widget, const QString &Name)
{
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral("/work/pictures/h43"));
    Widget->grab().save(QStringLiteral("/work/pictures/h43/%1.png").arg(Name));
}

QString ScriptScreensTest::UserLangFolder()
{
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
    EXPECT_TRUE(prog.SaveToFile(path, false)) << path.toStdString();
    return path;
}

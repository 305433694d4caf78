#include "PersonalFixture.h"

#include "core/soft/VojSoft.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/VojConsts.h"
#include "foundation/widgets/VojKeyboard.h"
#include "controls/toast/VojToastParts.h"
#include "support/ModulesEnvironment.h"

#include <QDir>

namespace {
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
} // namespace

void PersonalTest::SetUp()
{
    QDir(UserFolder()).removeRecursively();
    QDir().mkpath(UserFolder());
    DefaultTimeZone->Init();
    InitGraphicsSettings();
    InitKeyboard();
    form = std::make_unique<QWidget>();
    form->resize(360, 640);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    host = new TFrameHost(form.get());
    SetMainFrameHost(host);
    timer = std::make_unique<TFrameTimer>();
    SetFrameTimer(timer.get());
    soft = std::make_unique<TVojSoft>(1, true);
    CoreSoft = soft.get();
    // The chart screen's first-use guide is tested on its own; elsewhere
    // the screens start as for a user who has seen it.
    soft->SysOp->Remind.fill(false);
}

void PersonalTest::TearDown()
{
    CoreSoft = nullptr;
    soft.reset();
    timer.reset();
    form.reset();
    DoneKeyboard();
}

void PersonalTest::SavePicture(QWidget *Widget, const QString &Name)
{
    QCoreApplication::processEvents();
    const QPixmap picture = Widget->grab();
    // VOJ_PICTURES names another folder for the pictures of one run.
    const QString folder = qEnvironmentVariable("VOJ_PICTURES", QStringLiteral("/work/pictures"));
    QDir().mkpath(folder);
    picture.save(QStringLiteral("%1/%2.png").arg(folder, Name));
}

QStringList PersonalTest::Toasts() const
{
    QStringList texts;
    for (const TVojToastText *t : form->findChildren<TVojToastText *>())
        texts.append(t->Text());
    return texts;
}

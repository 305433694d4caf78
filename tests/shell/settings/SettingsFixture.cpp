#include "SettingsFixture.h"

#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpPages.h"

#include "calendar/zone/VojTimeZone.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/VojConsts.h"
#include "foundation/widgets/VojKeyboard.h"
#include "support/ModulesEnvironment.h"

#include <QDir>

namespace {
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
} // namespace

void SettingsTest::SetUp()
{
    QDir(UserFolder()).removeRecursively();
    QDir().mkpath(UserFolder());
    DefaultTimeZone->Init();
    InitGraphicsSettings();
    InitKeyboard();
    NowProDataDG = NowProDataID = -1;
    form = std::make_unique<QWidget>();
    form->resize(400, 700);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    host = new TFrameHost(form.get());
    SetMainFrameHost(host);
    timer = std::make_unique<TFrameTimer>();
    SetFrameTimer(timer.get());
    soft = std::make_unique<TVojSoft>(0, true);
    CoreSoft = soft.get();
}

void SettingsTest::TearDown()
{
    CoreSoft = nullptr;
    soft.reset();
    timer.reset();
    form.reset();
    DoneKeyboard();
}

void SettingsTest::RestartCore()
{
    CoreSoft = nullptr;
    soft.reset();
    soft = std::make_unique<TVojSoft>(0, true);
    CoreSoft = soft.get();
}

void SettingsTest::SavePicture(QWidget *Widget, const QString &Name)
{
    QCoreApplication::processEvents();
    const QPixmap picture = Widget->grab();
    const QString dir = qEnvironmentVariable("VOJ_PICTURES_DIR", QStringLiteral("/work/pictures/h59b"));
    QDir().mkpath(dir);
    picture.save(QStringLiteral("%1/%2.png").arg(dir, Name));
}

void CollectOpPages(const QString &OpStr, int Module, QList<std::pair<int, QString>> &Pages, QSet<QString> &Seen)
{
    Pages.append({Module, OpStr});
    for (const TOpItem &item : ParseOpPage(OpStr).Items) {
        if (!item.More() || item.IsHeading() || Seen.contains(item.KeyID))
            continue;
        Seen.insert(item.KeyID);
        if (const auto sub = OpSubPage(item.KeyID))
            CollectOpPages(sub->OpStr, sub->Module, Pages, Seen);
    }
}

#include "SettingsFixture.h"

#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpPages.h"

#include "support/ModulesEnvironment.h"

#include <QDir>

namespace {
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
} // namespace

void SettingsTest::SetUp()
{
    PrepareWorld();
    NowProDataDG = NowProDataID = -1;
    ShowWorld(QSize(400, 700), 0);
}

void SettingsTest::TearDown()
{
    EndWorld();
}

void SettingsTest::RestartCore()
{
    CoreSoft = nullptr;
    soft.reset();
    soft = std::make_unique<TVojSoft>(0, true);
    CoreSoft = soft.get();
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

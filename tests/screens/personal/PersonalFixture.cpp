#include "PersonalFixture.h"

#include "core/soft/VojSoft.h"
#include "controls/toast/VojToastParts.h"
#include "support/ModulesEnvironment.h"

namespace {
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
} // namespace

void PersonalTest::SetUp()
{
    PrepareWorld();
    ShowWorld(QSize(360, 640), 1, true);
    if (HasFatalFailure())
        return;
    // The chart screen's first-use guide is tested on its own; elsewhere
    // the screens start as for a user who has seen it.
    soft->SysOp->Remind.fill(false);
}

void PersonalTest::TearDown()
{
    EndWorld();
}

QStringList PersonalTest::Toasts() const
{
    QStringList texts;
    for (const TVojToastText *t : form->findChildren<TVojToastText *>())
        texts.append(t->Text());
    return texts;
}

#include "PersonalFixture.h"

#include "core/soft/VojSoft.h"
#include "controls/toast/VojToastParts.h"
#include "support/ModulesEnvironment.h"
#include "script/interpreter/VojProg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

TScopedProgram::TScopedProgram(TVojSoft *Soft, const QString &Path, const QString &Text) : path_(Path)
{
    QDir().mkpath(QFileInfo(Path).path());
    QFile::remove(Path);
    TVojProg program(Soft);
    program.LoadFromText(Text);
    Saved = program.SaveToFile(Path, false);
}

TScopedProgram::~TScopedProgram()
{
    QFile::remove(path_);
}

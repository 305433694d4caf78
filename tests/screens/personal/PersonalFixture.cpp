/*
 * Sets up the world every personal-screen test runs in, reads back the toasts on its form, and
 * keeps a program file on disk for the lifetime of one scoped object. The module environment is
 * registered during static initialisation, before the test runner starts.
 */
#include "PersonalFixture.h"

#include "core/soft/VojSoft.h"
#include "controls/toast/VojToastParts.h"
#include "support/ModulesEnvironment.h"
#include "script/interpreter/VojProg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
} // namespace

void PersonalTest::SetUp()
{
    PrepareWorld();
    ShowWorld(QSize(360, 640), 1, true);
    // A fatal assertion inside a helper returns only from that helper, so this stops SetUp before
    // it uses soft in a half-built world.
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

int PersonalTest::SaveFailureToasts(const QString &File) const
{
    const QString told = QStringLiteral("儲存檔案錯誤！") + QDir::toNativeSeparators(File);
    int times = 0;
    for (const QString &text : Toasts()) {
        const QStringList lines = text.split(u'\n');
        // Joining the lines removes the breaks, so they may fall anywhere as long as no line
        // exceeds 26 characters.
        const bool fits =
            std::all_of(lines.begin(), lines.end(), [](const QString &Line) { return Line.size() <= 26; });
        times += fits && lines.join(QString()) == told;
    }
    return times;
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

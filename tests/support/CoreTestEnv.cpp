/*
 * Registers the shared modules during static initialization, then renews folder, time zone and
 * graphics settings before each CoreTest; the file helpers pass bytes through unconverted.
 */
#include "support/TestEnv.h"
#include "support/CoreTestEnv.h"

#include "calendar/astro/AstroEngine.h"
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneModule.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/AppLangStr.h"
#include "support/ModulesEnvironment.h"
#include "support/TempHome.h"

#include <QFile>

#include <memory>

namespace {

// GoogleTest owns the environment and deletes it.
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);

} // namespace

void CoreTest::SetUp()
{
    testenv::ResetUserFolder();
    DefaultTimeZone->Init();
    InitGraphicsSettings();
}

QByteArray CoreTest::FileBytes(const QString &Path)
{
    QFile f(Path);
    // A missing file and an empty one look alike to the caller.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void CoreTest::WriteFile(const QString &Path, const QByteArray &Bytes)
{
    QFile f(Path);
    // A failure here leaves only WriteFile; the calling test runs on unless it checks
    // HasFatalFailure().
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Bytes);
}

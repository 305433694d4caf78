#include "ProgTestEnv.h"

#include "script/bindings/VojProgBindings.h"
#include "support/GlobalTablesEnvironment.h"
#include "support/ModulesEnvironment.h"

#include <QDir>

namespace {

[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
[[maybe_unused]] ::testing::Environment *const TablesEnv =
    ::testing::AddGlobalTestEnvironment(new TGlobalTablesEnvironment);

std::unique_ptr<TVojSoft> SharedSoft;

} // namespace

TVojSoft &ProgTest::Soft()
{
    if (!SharedSoft)
        SharedSoft = std::make_unique<TVojSoft>(1, false);
    return *SharedSoft;
}

void ProgTest::SetBirth(int Y, int M, int D, int H, int Mi, int Sex)
{
    TMyData &d = Soft().MyData();
    d.Sex = Sex;
    d.FateDate().SetVojDate(1, Y, M, D, H, Mi, 0, 0);
    Soft().AccFate();
}

void ProgTest::SetUp()
{
    RegisterProgBindings();
    savedResolvers = TProgRegistry::Instance().Resolvers;
    savedSetters = TProgRegistry::Instance().Setters;
    TProgPlatform::Set(&platform);
    prog = std::make_unique<TVojProg>(&Soft());
    prog->OnProgEnd = [this](TVojProg *) { ++endEvents; };
}

void ProgTest::TearDown()
{
    prog.reset();
    TProgPlatform::Set(nullptr);
    if (savedResolvers)
        TProgRegistry::Instance().Resolvers = *savedResolvers;
    if (savedSetters)
        TProgRegistry::Instance().Setters = *savedSetters;
}

void ProgTest::Run(const QString &Text)
{
    prog->LoadFromText(Text);
    prog->ProgRun(QString(), true);
}

QVariant ProgTest::Var(const QString &Name)
{
    return prog->Vars().value(Name);
}

bool ProgTest::HasVar(const QString &Name)
{
    return prog->Vars().contains(Name);
}

QString ProgTest::TempDir()
{
    tempDir = std::make_unique<QTemporaryDir>();
    return tempDir->path() + u'/';
}

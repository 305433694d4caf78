// The program's modules, started once for every star chart test.
#include "support/ModulesEnvironment.h"

namespace {
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);
} // namespace

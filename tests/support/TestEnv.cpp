#include "support/TestEnv.h"

// Compiled into this one source only, so that the other test sources stay
// the same in every checkout and the compiler cache serves them all.
QString testenv::SourceDir()
{
    const QString chosen = qEnvironmentVariable("VOJ_SOURCE_DIR");
    return chosen.isEmpty() ? QStringLiteral(VOJ_TEST_SOURCE_DIR) : chosen;
}

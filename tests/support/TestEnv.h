#pragma once
// Small helpers shared by the tests.
#include <QString>
#include <QByteArray>

namespace testenv {

// The source tree, for tests that read committed data files.
inline QString SourceDir()
{
    return QString::fromLocal8Bit(qgetenv("VOJ_SOURCE_DIR"));
}

} // namespace testenv

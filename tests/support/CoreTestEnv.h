#pragma once
// The process-wide modules the core stands on, started once for the whole
// test program below a temporary home, and a fixture that gives each test
// an empty user folder and the default zone and chart-text settings.
#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QString>
#include <gtest/gtest.h>

class CoreTest : public ::testing::Test
{
protected:
    void SetUp() override;
    // UserFolder() + Name.
    static QString UserFile(const QString &Name) { return UserFolder() + Name; }
    // The whole content of a file, empty when it cannot be read.
    static QByteArray FileBytes(const QString &Path);
    static void WriteFile(const QString &Path, const QByteArray &Bytes);
};

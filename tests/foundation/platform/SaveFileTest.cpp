// Files written whole or not at all: a save that meets a full disk, a
// file-size limit or a folder it cannot write answers false with the
// reason and leaves the old bytes; the file-size signal does not end the
// program.
#include "foundation/platform/VojSaveFile.h"

#include "support/FileSizeLimit.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

QByteArray Read(const QString &Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SaveFile, FailedSavesKeepTheOldBytes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("notes.txt");
    const QByteArray old = "old text\n";
    ASSERT_TRUE(SaveWholeFile(file, old));
    ASSERT_EQ(Read(file), old);

    // Under the write buffer, at it and past it; no byte left or a few.
    struct Case
    {
        qsizetype Size;
        rlim_t Left;
    };
    for (const Case c : {Case{100, 0}, Case{14298, 0}, Case{14298, 12288}, Case{40000, 12288}}) {
        QString error;
        bool saved = true;
        {
            fsizetest::TFileSizeLimit disk(c.Left);
            ASSERT_TRUE(disk.Ok());
            saved = SaveWholeFile(file, QByteArray(c.Size, 'x'), &error);
        }
        EXPECT_FALSE(saved) << c.Size << " " << c.Left;
        EXPECT_TRUE(error.contains("notes.txt")) << error.toStdString();
        EXPECT_EQ(Read(file), old) << c.Size << " " << c.Left;
    }
    // Written through a stream on the device, as the text savers do.
    {
        QSaveFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'y'));
        fsizetest::TFileSizeLimit disk(0);
        EXPECT_FALSE(CommitSaveFile(f));
    }
    EXPECT_EQ(Read(file), old);

    QString error;
    EXPECT_FALSE(SaveWholeFile("/proc/notes.txt", old, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(SaveWholeFile(dir.filePath("no/such/folder/notes.txt"), old));

    ASSERT_TRUE(SaveWholeFile(file, "new\n"));
    EXPECT_EQ(Read(file), "new\n");
}

// Without the signal ignored, the first write past the limit would end the
// test program here.
TEST(SaveFile, FileSizeLimitFailsTheWriteInsteadOfEndingTheProgram)
{
    std::signal(SIGXFSZ, SIG_DFL);
    IgnoreFileSizeSignal();
    QTemporaryDir dir;
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString error;
    const bool saved = SaveWholeFile(dir.filePath("big.bin"), QByteArray(20000, 'z'), &error);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(QFile::exists(dir.filePath("big.bin")));
    EXPECT_FALSE(error.isEmpty());
}

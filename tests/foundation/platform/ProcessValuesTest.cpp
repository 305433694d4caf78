/*
 * Checks the values a process shares: its folders, temporary files, date order, screen scale, site
 * host and deploy settings. Most tests build a TempHome first, and the folder functions then
 * answer with paths below it until it goes out of scope. Environment variables are changed through
 * a scope object that restores them. The other shared values outlive a test, so a test that sets
 * one puts it back at its end.
 */
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojDateOrder.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojStartup.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include <sys/stat.h>

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv
{
public:
    // The old state is read in the initializers, before the body changes the variable. Whether it
    // was set is kept apart from its value, since qgetenv returns an empty array both for an empty
    // variable and for an unset one.
    ScopedEnv(const char *name, std::optional<QByteArray> value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char *name_;
    bool had_;
    QByteArray old_;
};

} // namespace

TEST(ProcessValues, DateOrderFromShortFormat)
{
    struct Row
    {
        const char *pattern;
        int order;
    };
    // 0 means year first, 1 month first and 2 day first. A pattern without a year, an empty one
    // and one with the year in the middle all fall back to 0.
    const Row rows[] = {
        {"yyyy/MM/dd", 0}, {"M/d/yyyy", 1}, {"dd.MM.yyyy", 2}, {"d/M/yy", 2},
        {"yyyy-M-d", 0},   {"MM/dd", 0},    {"", 0},           {"dd/yyyy/MM", 0},
    };
    for (const Row &row : rows)
        EXPECT_EQ(DateOrderOf(QString::fromLatin1(row.pattern)), row.order) << row.pattern;
}

TEST(ProcessValues, FoldersBelowTheOverride)
{
    TempHome home;
    ASSERT_TRUE(home.IsValid());
    const QString root = home.Path() + "/";
    EXPECT_EQ(AppFolder(), root);
    EXPECT_EQ(DataFolder(), root + "data/");
    EXPECT_EQ(EpheFolder(), root + "ephe/");
    EXPECT_EQ(ProgFolder(), root + "prog/");
    EXPECT_EQ(StyleFolder(), root + "style/");
    EXPECT_EQ(LangFolder(), root + "lang/");
    EXPECT_EQ(ImageFolder(), root + "image/");
    EXPECT_EQ(UserFolder(), root + "Documents/VojSoft/");
    EXPECT_EQ(DocFolder(), UserFolder());
    EXPECT_EQ(BackupFolder(), UserFolder() + "Backup/");
    EXPECT_EQ(PicturesFolder(), root + "Pictures/");
    EXPECT_EQ(DownloadsFolder(), root + "Downloads/");
    EXPECT_EQ(PublicFolder(), root + "Public/");

    // Written-into folders exist; the others are left to their owners.
    for (const QString &path : {UserFolder(), BackupFolder(), PicturesFolder()})
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();
    // Asking for these paths must not create the folders.
    for (const QString &path : {DataFolder(), DownloadsFolder(), PublicFolder()})
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}

TEST(ProcessValues, SecondStartKeepsPathsAndFiles)
{
    TempHome home;
    const QString user = UserFolder();
    QFile marker(BackupFolder() + "keep.txt");
    // QFile creates no folders, so this opens only if the backup folder already exists.
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("x");
    marker.close();
    // Running the start-up again must neither move the user folder nor empty the backup folder.
    InitConsts();
    EXPECT_EQ(UserFolder(), user);
    EXPECT_TRUE(QFileInfo::exists(BackupFolder() + "keep.txt"));
}

TEST(ProcessValues, TempFolderBaseFollowsEnvironment)
{
    {
        // TMP is asked first, then TMPDIR, then TEMP. With TMP unset TMPDIR wins, and its closing
        // slash is not doubled.
        ScopedEnv tmp("TMP", std::nullopt), tmpdir("TMPDIR", QByteArray("/var/tmp/x/")),
            temp("TEMP", QByteArray("/ignored"));
        EXPECT_EQ(TempFolderBase(), "/var/tmp/x/");
    }
    {
        // TMP wins over TMPDIR, and the missing slash is added.
        ScopedEnv tmp("TMP", QByteArray("/a/b")), tmpdir("TMPDIR", QByteArray("/c"));
        EXPECT_EQ(TempFolderBase(), "/a/b/");
    }
    {
        ScopedEnv tmp("TMP", std::nullopt), tmpdir("TMPDIR", std::nullopt), temp("TEMP", std::nullopt);
        EXPECT_EQ(TempFolderBase(), "/tmp/");
    }
    {
        // A variable that is set but empty counts as unset, so the search goes on to TEMP.
        ScopedEnv tmp("TMP", QByteArray("")), tmpdir("TMPDIR", QByteArray("")), temp("TEMP", QByteArray("/t"));
        EXPECT_EQ(TempFolderBase(), "/t/");
    }
    {
        ScopedEnv tmp("TMP", QByteArray("")), tmpdir("TMPDIR", std::nullopt), temp("TEMP", std::nullopt);
        EXPECT_EQ(TempFolderBase(), "/tmp/");
    }
}

TEST(ProcessValues, TempFolderIsPrivateAndRemovedAtEnd)
{
    QTemporaryDir base;
    // TMP is set before TempHome is built, so that the private folder is made below this base. The
    // base is declared first and so is removed last.
    ScopedEnv tmp("TMP", base.path().toLocal8Bit());
    QString temp;
    {
        TempHome home;
        temp = TempFolder();
        ASSERT_FALSE(temp.isEmpty());
        EXPECT_TRUE(temp.startsWith(base.path() + "/")) << temp.toStdString();
        EXPECT_TRUE(temp.endsWith("/"));
        struct stat info
        {};
        ASSERT_EQ(::stat(QFile::encodeName(temp).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask keeps the permission bits alone: 0700 lets only the owner in.
        EXPECT_EQ(info.st_mode & 0777, 0700u);

        auto first = NewTempFile(".html");
        auto second = NewTempFile(".html");
        ASSERT_TRUE(first && second);
        EXPECT_NE(first->fileName(), second->fileName());
        EXPECT_TRUE(first->fileName().startsWith(temp));
        EXPECT_TRUE(first->fileName().endsWith(".html"));
        // This file now stays when its object is destroyed, so the end of the scope has to remove
        // a folder that still holds something.
        first->setAutoRemove(false);
    }
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_TRUE(TempFolder().isEmpty());
    // Once the temporary folder is gone there is no place for a new file, and the caller gets
    // null.
    EXPECT_EQ(NewTempFile(), nullptr);
}

TEST(ProcessValues, SharedValuesStartNeutral)
{
    TempHome home;
    EXPECT_FLOAT_EQ(ScreenScale(), 1.0f);
    SetScreenScale(2.0f);
    EXPECT_FLOAT_EQ(ScreenScale(), 2.0f);
    SetScreenScale(1.0f);
    EXPECT_FALSE(FreeFramesAtOnce());
    // This holds in any test order because the threaded test below clears the host when it ends.
    EXPECT_TRUE(SiteHost().isEmpty());
    SetInternetAvailable(true);
    EXPECT_TRUE(InternetAvailable());
    SetInternetAvailable(false);
}

// The host is chosen on a worker while the screens read it.
TEST(ProcessValues, SiteHostReadsWhileAnotherThreadWrites)
{
    const QString a = QStringLiteral("one.example.com"), b = QStringLiteral("two.example.org");
    // Set before the writer starts, so that even the first read finds one of the expected hosts.
    SetSiteHost(a);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        // Odd rounds write the first host, even ones the second with a digit behind it: round 8
        // gives "two.example.org1". The append builds a new string each time, so the writer keeps
        // replacing the text that the reader copies.
        for (int i = 0; i < 200000; ++i)
            SetSiteHost(i % 2 ? a : QString(b).append(QString::number(i % 7)));
        stop = true;
    });
    int odd = 0;
    while (!stop) {
        const QString host = SiteHost();
        // A torn read would match neither host. Such reads are counted and checked once after the
        // join.
        if (host != a && !host.startsWith(b))
            ++odd;
    }
    writer.join();
    EXPECT_EQ(odd, 0);
    SetSiteHost(QString());
}

TEST(ProcessValues, DeploySettingsFromDataAndUserFolder)
{
    TempHome home;
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    // A failed ASSERT leaves only this lambda, not the test, and needs it to return nothing.
    auto write = [](const QString &fileName, const QByteArray &text) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // The data folder holds both keys and the user folder only Probe. The user's value wins for
    // Probe, while Hosts still comes from the data folder.
    write(DataFolder() + DeployFileName, "[Site]\nHosts=one.example, two.example\nProbe=probe.example\n");
    write(UserFolder() + DeployFileName, "[Site]\nProbe=local.example\n");
    // Start-up runs again once both files are in place, so that the settings come from them.
    InitConsts();
    // The list is split at the comma and the space behind it is dropped.
    EXPECT_EQ(DeploySettingList("Site/Hosts"), QStringList({"one.example", "two.example"}));
    EXPECT_EQ(DeploySetting("Site/Probe"), "local.example");
    EXPECT_EQ(DeploySetting("Site/Missing", "fallback"), "fallback");
    EXPECT_TRUE(DeploySettingList("Site/Missing").isEmpty());
}

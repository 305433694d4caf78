// The start-up copy of delivered files into a temporary home.
#include "shell/start/VojStartUpCopy.h"

#include "foundation/platform/VojFolders.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test puts files into a temporary bundle, runs the copy into a temporary home under a chosen
// version, and reads back what landed there. What a run does depends on what earlier runs and the
// test itself left in the home, so the order of delivering, running and editing is the scenario. A
// table crosses the state of ver.txt with the state of the target file; single tests cover depth,
// repeated updates, deleted files, blocked paths and the default folders.
const QString Running = QStringLiteral("1.2.3");
const QString FileA = QStringLiteral("Documents/VojSoft/a.txt");
const QString Deep = QStringLiteral("Documents/VojSoft/prog/a1/tw/deep.txt");

// The parent folder is made first because QFile creates none. Truncating matters when a shorter
// text replaces a longer one, as no tail of the old text may remain. A failed mkpath shows up as a
// failed open, hence false.
bool WriteText(const QString &Path, const QByteArray &Text)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile f(Path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Text) == Text.size();
}

// The marker for a file that cannot be opened differs from the empty result of an empty file, so a
// comparison tells the two apart.
QByteArray ReadText(const QString &Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

class StartUpCopyTest : public ::testing::Test
{
protected:
    // Ends in a slash because the tests append relative paths such as FileA directly.
    QString Home() const { return home.Path() + QLatin1Char('/'); }
    QString Source() const { return bundle.path() + QStringLiteral("/StartUp/"); }

    // Delivers Text in every file of the bundle.
    void Deliver(const QByteArray &Text)
    {
        // A fatal assertion needs a void function and leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(WriteText(Source() + FileA, Text));
        ASSERT_TRUE(WriteText(Source() + Deep, Text));
    }
    // Builds a new object for each run and returns it, so a test can look at Copied, KeptEdited or
    // ManifestError afterwards. Source() comes first in the list, before the Extra folders.
    TStartUpCopy Run(const QString &Version, const QStringList &Extra = {})
    {
        TStartUpCopy copy(QStringList{Source()} + Extra, Home(), UserFolder(), Version);
        copy.Run();
        return copy;
    }

    // GoogleTest builds a new fixture for each test and each table row, so no row sees another's
    // files.
    TempHome home;
    QTemporaryDir bundle;
};

enum class VerFile { Missing, Equal, TrailingBlank, Older };
// Present means the file still holds the "old" that the first run delivered; Edited means it holds
// text no version delivered.
enum class Target { Absent, Present, Edited };

struct CopyCase
{
    VerFile Ver;
    Target File;
    QByteArray Expected;
};

class StartUpCopyTable : public StartUpCopyTest, public ::testing::WithParamInterface<CopyCase>
{};

TEST_P(StartUpCopyTable, ReplacesOnlyWhatTheUserLeftAlone)
{
    const CopyCase c = GetParam();
    // An earlier version delivered "old" and recorded it.
    Deliver("old");
    Run(QStringLiteral("1.2.2"));
    ASSERT_EQ(ReadText(Home() + FileA), "old");
    const QString target = Home() + FileA;
    if (c.File == Target::Absent)
        QFile::remove(target);
    else if (c.File == Target::Edited)
        WriteText(target, "user's own");
    const QString ver = UserFolder() + QStringLiteral("ver.txt");
    // Removed whatever the first run left, so that Missing really has no file and the other states
    // start from nothing.
    QFile::remove(ver);
    // The second line must not count: with Equal and Present the target stays "old", so the
    // version still matched.
    if (c.Ver == VerFile::Equal)
        WriteText(ver, "1.2.3\nignored second line\n");
    else if (c.Ver == VerFile::TrailingBlank)
        WriteText(ver, "1.2.3 \n");
    else if (c.Ver == VerFile::Older)
        WriteText(ver, "1.2.2\n");

    Deliver("new");
    Run(Running);
    EXPECT_EQ(ReadText(target), c.Expected);
}

// An absent file always comes back and an edited one always stays. Only an untouched file depends
// on ver.txt: "1.2.3" keeps "old", while "1.2.3 " with its blank counts as another version and
// gives "new".
INSTANTIATE_TEST_SUITE_P(VersionAndFile, StartUpCopyTable,
                         ::testing::Values(CopyCase{VerFile::Missing, Target::Absent, "new"},
                                           CopyCase{VerFile::Missing, Target::Present, "new"},
                                           CopyCase{VerFile::Missing, Target::Edited, "user's own"},
                                           CopyCase{VerFile::Equal, Target::Absent, "new"},
                                           CopyCase{VerFile::Equal, Target::Present, "old"},
                                           CopyCase{VerFile::Equal, Target::Edited, "user's own"},
                                           CopyCase{VerFile::TrailingBlank, Target::Absent, "new"},
                                           CopyCase{VerFile::TrailingBlank, Target::Present, "new"},
                                           CopyCase{VerFile::TrailingBlank, Target::Edited, "user's own"},
                                           CopyCase{VerFile::Older, Target::Absent, "new"},
                                           CopyCase{VerFile::Older, Target::Present, "new"},
                                           CopyCase{VerFile::Older, Target::Edited, "user's own"}));

TEST_F(StartUpCopyTest, FirstStartCopiesEveryFileAtAnyDepth)
{
    Deliver("v1");
    ASSERT_TRUE(WriteText(Source() + QStringLiteral(".config/VojSoft/hidden.ini"), "h"));
    const TStartUpCopy copy = Run(Running);
    EXPECT_EQ(ReadText(Home() + Deep), "v1");
    EXPECT_EQ(ReadText(Home() + QStringLiteral(".config/VojSoft/hidden.ini")), "h");
    // FileA, Deep and the file in the dot folder, which a directory listing without hidden entries
    // would miss.
    EXPECT_EQ(copy.Copied.size(), 3);
    // The manifest names each delivered file with its hash.
    const QByteArray manifest = ReadText(UserFolder() + QLatin1String(TStartUpCopy::ManifestName));
    // The tab ends the path, so a longer path that merely starts with this one does not match.
    EXPECT_TRUE(manifest.contains(Deep.toUtf8() + '\t'));
}

TEST_F(StartUpCopyTest, AnEditKeptThroughOneUpdateIsKeptThroughTheNext)
{
    Deliver("v1");
    Run(QStringLiteral("1.0.0"));
    WriteText(Home() + FileA, "mine");
    Deliver("v2");
    // The whole list is compared, so Deep, which nobody edited, must not be in it.
    EXPECT_EQ(Run(QStringLiteral("2.0.0")).KeptEdited, QStringList{FileA});
    Deliver("v3");
    Run(QStringLiteral("3.0.0"));
    // Had the 2.0.0 run recorded "mine" as delivered, this run would have replaced it with "v3".
    EXPECT_EQ(ReadText(Home() + FileA), "mine");
    EXPECT_EQ(ReadText(Home() + Deep), "v3");
    // Put back as some version delivered it, the file is updated again.
    WriteText(Home() + FileA, "v1");
    Deliver("v4");
    Run(QStringLiteral("4.0.0"));
    // "v1" was delivered three versions back, so comparing with the latest delivery alone would
    // not recognise it.
    EXPECT_EQ(ReadText(Home() + FileA), "v4");
}

TEST_F(StartUpCopyTest, ADeletedFileComesBackOnTheSameVersion)
{
    Deliver("v1");
    Run(Running);
    // Makes the next run a same-version start, where only the missing file gives a reason to copy.
    WriteText(UserFolder() + QStringLiteral("ver.txt"), Running.toUtf8() + '\n');
    QFile::remove(Home() + Deep);
    Run(Running);
    EXPECT_EQ(ReadText(Home() + Deep), "v1");
}

TEST_F(StartUpCopyTest, UnreadableFilesAndBlockedFoldersSkipOnlyThemselves)
{
    Deliver("v1");
    // A source entry that cannot be read (a dangling link) ...
    ASSERT_TRUE(QFile::link(bundle.path() + QStringLiteral("/nowhere"),
                            Source() + QStringLiteral("Documents/VojSoft/broken.txt")));
    // ... and a destination folder that cannot be made (a file is in the way).
    ASSERT_TRUE(WriteText(Source() + QStringLiteral("blocked/inner.txt"), "x"));
    ASSERT_TRUE(WriteText(Home() + QStringLiteral("blocked"), "a file"));
    // A source folder that does not exist is passed over.
    Run(Running, {bundle.path() + QStringLiteral("/Missing/"), Source()});
    // Source() is listed twice, before and after the missing folder, so the second pass meets
    // files already in place.
    EXPECT_EQ(ReadText(Home() + FileA), "v1");
    EXPECT_EQ(ReadText(Home() + Deep), "v1");
    EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("Documents/VojSoft/broken.txt")));
    EXPECT_EQ(ReadText(Home() + QStringLiteral("blocked")), "a file");
}

// A manifest that cannot be written (a folder stands in its place) is
// reported with the reason; the files are copied all the same.
TEST_F(StartUpCopyTest, AManifestThatCannotBeWrittenIsReported)
{
    Deliver("v1");
    ASSERT_TRUE(QDir().mkpath(UserFolder() + QLatin1String(TStartUpCopy::ManifestName)));
    const TStartUpCopy blocked = Run(Running);
    EXPECT_EQ(ReadText(Home() + FileA), "v1");
    EXPECT_TRUE(blocked.ManifestError.contains(QLatin1String(TStartUpCopy::ManifestName)))
        << blocked.ManifestError.toStdString();
    // The folder has to go before the next run, or it would block the manifest again.
    ASSERT_TRUE(QDir(UserFolder() + QLatin1String(TStartUpCopy::ManifestName)).removeRecursively());
    EXPECT_TRUE(Run(QStringLiteral("1.2.4")).ManifestError.isEmpty());
}

TEST_F(StartUpCopyTest, DefaultFoldersComeFromTheFolderModule)
{
    EXPECT_EQ(StartUpHomeFolder(), Home());
    const QStringList sources = StartUpSourceFolders();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources.first(), AppFolder() + QStringLiteral("StartUp/"));
    // The program folder's delivery reaches the user's folder.
    ASSERT_TRUE(WriteText(AppFolder() + QStringLiteral("StartUp/Documents/VojSoft/from-app.txt"), "app"));
    // Takes no arguments, so it relies on the default folders checked above; the bundle plays no
    // part here.
    StartUpCopy();
    EXPECT_EQ(ReadText(UserFolder() + QStringLiteral("from-app.txt")), "app");
}

} // namespace

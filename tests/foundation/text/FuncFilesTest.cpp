// File and folder helpers on real files below a temporary home.
#include "foundation/text/VojFuncFiles.h"
#include "foundation/platform/VojSaveFile.h"

#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncOpen.h"
#include "support/TempHome.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Runs the file helpers against a small tree that is built anew for each fixture test: three files
// at the top, one file in each of two nested folders, and a folder whose name ends in .xml to tell
// file matches from folder matches. The listing, search and deletion tests take their expected
// names and counts from that tree, so a file added in SetUp() changes them. The picture tests also
// depend on a save panel and an opener that are set through global calls and outlive the fixture,
// so those tests reset them at their end.
class FuncFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.IsValid());
        // The trailing slash matters, since the tests append names and masks directly.
        root_ = home_.Path() + "/files/";
        QDir().mkpath(root_ + "sub/deeper");
        QDir().mkpath(root_ + "Folder.xml");
        for (const char *name : {"b.xml", "A.xml", "c.txt", "sub/d.xml", "sub/deeper/e.xml"})
            Write(root_ + name, "x");
    }
    // The file is closed when f goes out of scope, so the data can be read back as soon as this
    // returns. A failed open leaves only this helper, though the test still counts as failed.
    static void Write(const QString &Name, const QByteArray &Data)
    {
        QFile f(Name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Data);
    }

    TempHome home_;
    QString root_;
};

} // namespace

TEST(FileNames, TimeStampAndExtension)
{
    const QDateTime at(QDate(2026, 12, 14), QTime(20, 54, 12, 34));
    // Two digits each for year, month and day, then the time with three digits of milliseconds, so
    // 34 ms becomes "034".
    EXPECT_EQ(GetTimeStampName(at), "261214_205412034");
    EXPECT_EQ(GetTimeStampName(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6, 7))), "010203_040506007");
    // Only the last extension goes, and a dot in a folder name such as "b.c" does not count.
    EXPECT_EQ(RemoveFileExt("/a/b.c/name.tar.gz"), "/a/b.c/name.tar");
    EXPECT_EQ(RemoveFileExt("/a/b.c/name"), "/a/b.c/name");
    EXPECT_EQ(RemoveFileExt("name."), "name");
    EXPECT_EQ(RemoveFileExt(""), "");
}

TEST(FormatFileSize, ThresholdsAndPatterns)
{
    struct Row
    {
        qint64 size;
        bool decimals;
        const char *text;
    };
    // A unit changes only above 1024: 1024 stays in bytes, 1025 becomes KB, and 1048576 is still
    // 1024 KB. With decimals 1234567 / 1048576 = 1.177 gives "1.18", without them 2047 / 1024
    // rounds to "2". Zero prints no digit at all, which leaves " bytes" with its leading space.
    const Row rows[] = {
        {1024, false, "1024 bytes"},
        {1025, true, "1 KB"},
        {1536, true, "1.5 KB"},
        {1048576, false, "1024 KB"},
        {0, false, " bytes"},
        {0, true, " bytes"},
        {-5, false, "-5 bytes"},
        {1234567, true, "1.18 MB"},
        {1073741824, true, "1024 MB"},
        {1610612736, true, "1.5 GB"},
        // Backups pass 2 GiB and 4 GiB: 64-bit sizes.
        {5LL * 1073741824 + 536870912, true, "5.5 GB"},
        {3LL * 1073741824, false, "3 GB"},
        {1023, true, "1023 bytes"},
        {2047, false, "2 KB"},
    };
    // The expected text is the same under every locale, so the decimal separator must stay a
    // point.
    for (const QLocale &locale : testenv::NumberTestLocales()) {
        const testenv::ScopedLocale scoped(locale);
        for (const Row &r : rows)
            EXPECT_EQ(FormatFileSize(r.size, r.decimals), r.text) << r.size << locale.name().toStdString();
    }
}

TEST_F(FuncFiles, FolderListings)
{
    // The old entry proves that the list is cleared before it is filled.
    QStringList list{"stale"};
    // An empty mask and a mask without matches are passed over; one matching mask is enough for
    // true.
    ASSERT_TRUE(GetFileList({root_ + "*.xml", "", root_ + "none*"}, list, false, true));
    // Folders that match are listed too; sorted without regard to case.
    EXPECT_EQ(list, (QStringList{"A.xml", "b.xml", "Folder.xml"}));
    // The third argument drops the extensions, and "*.*" also matches "sub", which has no dot.
    ASSERT_TRUE(GetFileList({root_ + "*.*"}, list, true, true));
    EXPECT_EQ(list, (QStringList{"A", "b", "c", "Folder", "sub"}));
    EXPECT_FALSE(GetFileList({root_ + "*.none"}, list, false, false));
    EXPECT_TRUE(list.isEmpty());

    // "sub" fits both masks but is listed once, and plain files are left out.
    ASSERT_TRUE(GetFolderList({root_ + "*", root_ + "s*"}, list, true));
    EXPECT_EQ(list, (QStringList{"Folder.xml", "sub"}));
}

TEST_F(FuncFiles, FindFilesAppendsRecursively)
{
    QStringList list{"kept"};
    ASSERT_TRUE(FindFiles(root_ + "*.xml", list, true, false, false));
    // Only files, as full paths; the list is not cleared (but sorted after
    // each subfolder).
    EXPECT_TRUE(list.contains("kept"));
    EXPECT_TRUE(list.contains(root_ + "sub/deeper/e.xml"));
    EXPECT_TRUE(list.contains(root_ + "sub/d.xml"));
    EXPECT_TRUE(list.contains(root_ + "A.xml"));
    EXPECT_FALSE(list.contains(root_ + "Folder.xml"));
    // The kept entry plus A, b, d and e; the folder named Folder.xml is not among them.
    EXPECT_EQ(list.size(), 5);

    QStringList bare;
    // With all flags set the entries lose both folder and extension.
    ASSERT_TRUE(FindFiles(root_ + "*.xml", bare, true, true, true));
    EXPECT_EQ(bare, (QStringList{"A", "b", "d", "e"}));
    QStringList flat;
    EXPECT_FALSE(FindFiles(root_ + "*.none", flat, false, false, false));
}

TEST_F(FuncFiles, FoldersSizesAndDeletion)
{
    // An empty name counts as done and is no error.
    EXPECT_TRUE(ForceFolder(""));
    EXPECT_TRUE(ForceFolder(root_ + "new/a/b"));
    EXPECT_TRUE(QFileInfo(root_ + "new/a/b").isDir());
    EXPECT_FALSE(ForceFolder(root_ + "c.txt/x")); // a file stands in the way

    EXPECT_EQ(GetFileSize(root_ + "c.txt"), 1);
    EXPECT_EQ(GetFileSize(root_ + "missing"), -1);
    EXPECT_TRUE(GetFileDate(root_ + "c.txt").isValid());
    EXPECT_FALSE(GetFileDate(root_ + "missing").isValid());

    // Deletes matching files of this one folder only: the folder that fits the mask and the files
    // in subfolders stay.
    DeleteFolderFiles(root_ + "*.xml");
    EXPECT_FALSE(QFile::exists(root_ + "A.xml"));
    EXPECT_TRUE(QFile::exists(root_ + "c.txt"));
    EXPECT_TRUE(QFileInfo(root_ + "Folder.xml").isDir());
    EXPECT_TRUE(QFile::exists(root_ + "sub/d.xml"));
}

TEST_F(FuncFiles, Base64AndStreams)
{
    QByteArray data;
    for (int i = 0; i < 200; ++i)
        data += char(i);
    Write(root_ + "bin", data);
    const QString text = FileToBase64(root_ + "bin");
    const QStringList lines = text.split("\r\n");
    // 200 bytes make 67 groups of three, the last one padded, so 67 * 4 = 268 characters: three
    // lines of 76 and one of 40. Line breaks stand between lines, not after the last.
    ASSERT_EQ(lines.size(), 4); // 268 characters
    EXPECT_EQ(lines.at(0).size(), 76);
    EXPECT_EQ(lines.at(3).size(), 268 - 3 * 76);
    EXPECT_FALSE(text.endsWith("\r\n"));
    EXPECT_EQ(QByteArray::fromBase64(lines.join("").toLatin1()), data);
    Write(root_ + "three", "abc");
    EXPECT_EQ(FileToBase64(root_ + "three"), "YWJj");
    EXPECT_EQ(FileToBase64(root_ + "missing"), "");

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The read position is moved on purpose: the whole content must come back from the start, and
    // the stream then stands at its end.
    buffer.seek(150);
    EXPECT_EQ(StreamToVariant(buffer), data);
    EXPECT_TRUE(buffer.atEnd());
    QByteArray none;
    QBuffer empty(&none);
    empty.open(QIODevice::ReadOnly);
    EXPECT_TRUE(StreamToVariant(empty).isEmpty());
}

TEST_F(FuncFiles, PngPictures)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(0xFF336699);

    // Without the panel the picture goes to the pictures folder under a name the test does not
    // know, so it is found by listing.
    EXPECT_TRUE(SaveBitmapPng(image, false));
    QStringList saved;
    ASSERT_TRUE(GetFileList({PicturesFolder() + "*.png"}, saved, false, false));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(QImage(PicturesFolder() + saved.first()).pixel(0, 0), 0xFF336699u);

    // Through the save panel: the extension becomes ".png".
    QString offered;
    // The panel captures a local by reference, so it must be replaced or removed before this test
    // ends.
    SetSavePanel([&](const QString &Suggested) {
        offered = Suggested;
        return root_ + "chart.jpeg";
    });
    EXPECT_TRUE(SaveBitmapPng(image, true, "Wang_Pillars_19840204.png"));
    EXPECT_EQ(offered, "Wang_Pillars_19840204.png") << "the panel offers the caller's name";
    EXPECT_EQ(QImage(root_ + "chart.png").size(), QSize(4, 3));
    // The stale text shows that a cancel clears the error as well as returning false.
    QString error = QStringLiteral("stale");
    SetSavePanel([](const QString &) { return QString(); }); // cancelled
    EXPECT_FALSE(SaveBitmapPng(image, true, QString(), &error));
    EXPECT_TRUE(error.isEmpty()) << "a cancel is no failure";
    // A folder in the chosen file's place: the failure names the file.
    ASSERT_TRUE(QDir().mkpath(root_ + "taken.png"));
    // The extension is added to the chosen name, which makes it the path of the folder created
    // above, so writing must fail.
    SetSavePanel([this](const QString &) { return root_ + "taken"; });
    EXPECT_FALSE(SaveBitmapPng(image, true, QString(), &error));
    EXPECT_EQ(SaveErrorFile(error), root_ + "taken.png") << error.toStdString();
    // With no panel set, a save that asks for one answers false.
    SetSavePanel({});
    EXPECT_FALSE(SaveBitmapPng(image, true));

    // A failed save leaves nothing behind.
    EXPECT_FALSE(SaveBitmapPng(QImage(), false));
    // The mask takes any extension, so a partial file listed beside the first picture would raise
    // the count above 1.
    ASSERT_TRUE(GetFileList({PicturesFolder() + "*"}, saved, false, false));
    EXPECT_EQ(saved.size(), 1);
}

TEST_F(FuncFiles, OpenPictureHandsTheFileToTheOpener)
{
    // "true" stands in for the desktop's opener: it accepts and exits.
    TVojOpen::SetOpener("true");
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The picture is written as a PNG file to the temporary folder, and that file is what the
    // opener receives.
    EXPECT_TRUE(OpenBitmapPng(image));
    QStringList temp;
    EXPECT_TRUE(GetFileList({TempFolder() + "*.png"}, temp, false, false));
    EXPECT_FALSE(OpenBitmapPng(QImage()));
    // The opener is a static setting, so later tests would otherwise keep using "true".
    TVojOpen::SetOpener("xdg-open");
}

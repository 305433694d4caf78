/*
 * Checks how program files and their folders get the captions a list shows. The first two tests
 * write small files into a temporary folder, pass each path to ReadProgHeader and compare the name
 * and version it fills into a fresh TProgList. The third makes real folders and checks which names
 * ProgFolderNames returns for a set of patterns, then what ProgFolderCaption makes of such names.
 */
#include "screens/scripts/VojProgListData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The text goes out in the machine's own byte order behind a byte order mark, two bytes for each
// QChar. The file closes when f leaves scope, so its content is on disk before the caller reads
// the returned path.
QString WriteUtf16(const QString &Dir, const QString &Name, const QString &Text)
{
    const QString path = Dir + QLatin1Char('/') + Name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    const QString withBom = QChar(0xFEFF) + Text;
    f.write(reinterpret_cast<const char *>(withBom.utf16()), withBom.size() * 2);
    return path;
}

TEST(ProgListData, CaptionAndVersionComeFromTheRootElement)
{
    QTemporaryDir dir;
    const QString decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n");
    struct Case
    {
        // A version that is absent or only blanks is expected as "1".
        const char *File, *Text, *Name, *Ver;
    } cases[] = {
        {"a.prg", "<八字論命 Ver=\"2.1\">\r\n<Item/>", "八字論命", "2.1"},
        {"b.prg", "<八字論命 Author=\"x\">\r\n", "八字論命", "1"},
        {"c.prg", "<八字論命 Ver=\"  \">\r\n", "八字論命", "1"},
        {"d.prg", "<八字論命>\r\n", "八字論命", "1"},
        // Programs the interpreter wrote list under their file name.
        {"流年總論.prg", "<Prog>\r\n <Item/>\r\n", "流年總論", "1"},
    };
    for (const Case &c : cases) {
        TProgList rec;
        ReadProgHeader(WriteUtf16(dir.path(), QString::fromUtf8(c.File), decl + QString::fromUtf8(c.Text)), rec);
        EXPECT_EQ(rec.ProgName, QString::fromUtf8(c.Name)) << c.File;
        EXPECT_EQ(rec.ProgVer, QString::fromUtf8(c.Ver)) << c.File;
    }
    // With a single line, even the version stays empty instead of falling back to "1".
    TProgList one;
    ReadProgHeader(WriteUtf16(dir.path(), QStringLiteral("e.prg"), QStringLiteral("<only one line>")), one);
    EXPECT_TRUE(one.ProgName.isEmpty());
    EXPECT_TRUE(one.ProgVer.isEmpty());
    TProgList missing;
    ReadProgHeader(dir.path() + QStringLiteral("/none.prg"), missing);
    EXPECT_TRUE(missing.ProgName.isEmpty());
}

// Files saved by a text editor: UTF-8, with or without its mark, in either
// form. None lists without a caption.
TEST(ProgListData, AUtf8FileListsUnderItsRootOrItsFileName)
{
    QTemporaryDir dir;
    struct Case
    {
        // A hex escape swallows every hex digit after it, so text right behind the \xBF of a mark
        // must not begin with 0-9 or a-f.
        const char *File, *Bytes, *Name, *Ver;
    } cases[] = {
        {"探測.prg", "標題:探測\n設定:a=1\n", "探測", "1"},
        {"有標記.prg", "\xEF\xBB\xBF標題:有標記\r\n", "有標記", "1"},
        {"空行.prg", "\n  \n標題:x\n", "空行", "1"},
        {"紫微.prg", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<紫微斗數 Ver=\"3\">\n", "紫微斗數", "3"},
        {"寫入.prg", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<Prog>\r\n", "寫入", "1"},
    };
    for (const Case &c : cases) {
        const QString path = dir.path() + QLatin1Char('/') + QString::fromUtf8(c.File);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.Bytes);
        // Closing flushes the buffered bytes; without it the reader could find an empty file.
        f.close();
        TProgList rec;
        ReadProgHeader(path, rec);
        EXPECT_EQ(rec.ProgName, QString::fromUtf8(c.Name)) << c.File;
        EXPECT_EQ(rec.ProgVer, QString::fromUtf8(c.Ver)) << c.File;
    }
}

TEST(ProgListData, FoldersAreFoundOnceAndExcludedIgnoringCase)
{
    QTemporaryDir dir;
    for (const char *name : {"a01", "a01.基本", "a00", "a00.multi", "b01"})
        QDir(dir.path()).mkpath(QString::fromUtf8(name));
    const QString base = dir.path() + QLatin1Char('/');
    // The result follows the order of the patterns, so a01 comes before a00. The repeated a01 adds
    // nothing, A00.MULTI removes a00.multi, and b01 matches no pattern.
    const QStringList names = ProgFolderNames(
        {base + "a01", base + "a01.*", base + "a00", base + "a00.*", base + "a01"}, {QStringLiteral("A00.MULTI")});
    EXPECT_EQ(names, (QStringList{"a01", QString::fromUtf8("a01.基本"), "a00"}));
    // A folder with a word shows the word; one without shows its key.
    EXPECT_EQ(ProgFolderCaption(QStringLiteral("a01")).isEmpty(), false);
    EXPECT_NE(ProgFolderCaption(QStringLiteral("a01")), QStringLiteral("a01"));
    EXPECT_EQ(ProgFolderCaption(QString::fromUtf8("a01.基本")), QString::fromUtf8("基本"));
}

} // namespace

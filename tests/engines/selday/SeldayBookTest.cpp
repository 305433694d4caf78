// The almanac activity tables: layout, reading rules, the rows the almanac is
// known to print, and delivered files.
#include "engines/selday/VojSeldayBook.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pins down the activity tables byte by byte and through the reading calls. The checks read spans
// from a book by month, pillar and list, and the helper here copies each span into a vector of
// ints so that whole rows can be compared and printed as numbers. Checks of the built-in book
// share one constant instance, while checks that load files work on a book of their own. A load
// must either replace the table whole or leave it as it was, which is tested by comparing the full
// bytes before and after.
std::vector<int> Codes(std::span<const std::uint8_t> Run)
{
    return {Run.begin(), Run.end()};
}

// One expected cell of the tables. Lists is indexed by the list number passed to UseList, and
// codes stand in ascending order because the vectors are compared element by element.
struct TTellingRow
{
    int Month, Pillar;
    std::vector<int> Lists[3], Bad;
};

// The rows printed almanacs give (activity codes of the term list SelUse).
const TTellingRow TellingRows[] = {
    {1,
     1,
     {{2, 27, 35}, {2, 27, 35}, {3,  8,  11, 12, 24, 26,  36,  40,  43,  48,  51,  52,  55, 56,
                                 60, 72, 74, 97, 98, 100, 103, 104, 108, 109, 110, 111, 112}},
     {7, 49, 76, 88, 89, 114, 123, 142}},
    {1, 0, {{2, 35}, {2, 35}, {36, 51, 75, 125, 126, 129}}, {52, 88, 89, 108, 142, 145}},
    {6, 31, {{139, 142}, {106, 107}, {139, 140, 141, 143, 151, 152, 153}}, {12, 24, 40, 41, 52, 56, 92, 98, 113, 114}},
    {12, 59, {{2, 126, 127}, {2, 126, 127}, {76, 129, 151, 152}}, {50, 52, 95, 97, 108, 114, 123}},
};

TEST(SeldayBookTest, TellingRowsAreReadExactly)
{
    const TSeldayBook &book = TSeldayBook::BuiltIn();
    for (const TTellingRow &row : TellingRows) {
        SCOPED_TRACE(testing::Message() << row.Month << "," << row.Pillar);
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(Codes(book.UseList(row.Month, row.Pillar, l)), row.Lists[l]) << "list " << l;
        EXPECT_EQ(Codes(book.BadRow(row.Month, row.Pillar)), row.Bad);
    }
}

TEST(SeldayBookTest, LayoutAndEndMarks)
{
    const TSeldayBook &book = TSeldayBook::BuiltIn();
    const auto &bytes = book.Bytes();
    // Entry k of list L for month M and pillar P sits at (M-1)*15660 + P*261 + L*87 + k;
    // the unsuitable rows follow at 187920 + (M-1)*1200 + P*20 + k.
    EXPECT_EQ(bytes[0 * 15660 + 1 * 261 + 0 * 87 + 1], 27);
    // Worked through: 5*15660 + 31*261 + 87 = 86478, the first code of list 1 for month 6, pillar
    // 31, which is the 106 of the telling rows.
    EXPECT_EQ(bytes[5 * 15660 + 31 * 261 + 1 * 87 + 0], 106);
    EXPECT_EQ(bytes[11 * 15660 + 59 * 261 + 2 * 87 + 3], 152);
    // The list 139, 140... is not this one: month 12, pillar 59 holds four codes in list 2 (76,
    // 129, 151, 152), so the end mark 255 takes slot 4 and the slots behind it stay 0.
    EXPECT_EQ(bytes[11 * 15660 + 59 * 261 + 2 * 87 + 4], 255);
    EXPECT_EQ(bytes[11 * 15660 + 59 * 261 + 2 * 87 + 5], 0);
    // The seven unsuitable codes of this cell fill slots 0 to 6, ending in 123, and slot 7 holds
    // the end mark.
    EXPECT_EQ(bytes[187920 + 11 * 1200 + 59 * 20 + 6], 123);
    EXPECT_EQ(bytes[187920 + 11 * 1200 + 59 * 20 + 7], 255);
    // Every code names an activity; every list is ascending.
    for (int m = 1; m <= 12; ++m)
        for (int p = 0; p < 60; ++p) {
            for (int l = 0; l < 3; ++l) {
                const std::vector<int> codes = Codes(book.UseList(m, p, l));
                EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end())) << m << "," << p << "," << l;
                for (int c : codes)
                    EXPECT_LT(c, 154);
            }
            // A row has 20 bytes, so at most 19 codes leave room for the end mark.
            EXPECT_LE(book.BadRow(m, p).size(), 19u);
        }
}

TEST(SeldayBookTest, TheFullListHasNoEndMarkAndIsReadWhole)
{
    const TSeldayBook &book = TSeldayBook::BuiltIn();
    const std::vector<int> full = Codes(book.UseList(1, 52, 2));
    ASSERT_EQ(full.size(), 87u);
    // This is byte 13832, the last of the list. Byte 13833 already belongs to pillar 53, so a
    // reader that waited for 255 instead of stopping at 87 codes would run into the next day's
    // list.
    EXPECT_NE(book.Bytes()[52 * 261 + 2 * 87 + 86], 255);
    for (int c : Codes(book.BadRow(1, 52)))
        EXPECT_EQ(std::count(full.begin(), full.end(), c), 0) << c;
}

TEST(SeldayBookTest, PillarZeroIsTheSixtiethDayAndMonthsRunOneToTwelve)
{
    const TSeldayBook &book = TSeldayBook::BuiltIn();
    EXPECT_NE(Codes(book.UseList(1, 0, 2)), Codes(book.UseList(1, 1, 2)));
    EXPECT_EQ(Codes(book.UseList(1, 0, 0)), (std::vector<int>{2, 35}));
    // Out-of-range arguments must be refused before the offset is computed, because many would
    // still land inside the table: pillar 60 of month 1 gives 60*261 = 15660, which is pillar 0 of
    // month 2, and month 13 points into the unsuitable rows.
    EXPECT_TRUE(book.UseList(0, 1, 0).empty());
    EXPECT_TRUE(book.UseList(13, 1, 0).empty());
    EXPECT_TRUE(book.UseList(1, 60, 0).empty());
    EXPECT_TRUE(book.UseList(1, -1, 0).empty());
    EXPECT_TRUE(book.UseList(1, 1, 3).empty());
    EXPECT_TRUE(book.BadRow(0, 1).empty());
    EXPECT_EQ(Codes(book.BadRow(12, 59)), (std::vector<int>{50, 52, 95, 97, 108, 114, 123}));
}

TEST(SeldayBookTest, ClassicalListsFollowTheirAlmanacsVocabulary)
{
    // Lists 0 and 1 are computed for every cell: an empty table cannot pass.
    // List 0 is the common people's almanac (burials, no wall repair or
    // palace building), list 1 the court almanac (the reverse).
    const TSeldayBook &book = TSeldayBook::BuiltIn();
    int empty[2] = {0, 0};
    for (int m = 1; m <= 12; ++m)
        for (int p = 0; p < 60; ++p)
            for (int l = 0; l < 2; ++l) {
                const std::vector<int> list = Codes(book.UseList(m, p, l));
                empty[l] += list.empty();
                // Codes that belong to the other almanac's vocabulary. Month 6, pillar 31 shows
                // the split: list 0 holds 139 and 142, list 1 holds 106 and 107.
                const std::vector<int> foreign = l == 0 ? std::vector<int>{92, 93, 106, 107}
                                                        : std::vector<int>{139, 142, 143};
                for (int c : foreign)
                    EXPECT_EQ(std::count(list.begin(), list.end(), c), 0) << m << "," << p << " list " << l;
            }
    // There are 720 cells per list, so this bound demands that at least 420 of them hold
    // something. Without it, empty lists would satisfy the vocabulary check above.
    EXPECT_LE(empty[0], 300);
    EXPECT_LE(empty[1], 300);
}

TEST(SeldayBookTest, HaircutIsSuitableWhereThePopularAlmanacSaysSo)
{
    // The popular almanac's one word for a haircut stands for 理髮 (37) as
    // well as for 剃頭 (36) and 整容 (51).
    const TSeldayBook &book = TSeldayBook::BuiltIn();
    int haircuts = 0;
    for (int m = 1; m <= 12; ++m)
        for (int p = 0; p < 60; ++p) {
            const std::vector<int> list = Codes(book.UseList(m, p, 2));
            // The rule runs one way: 37 requires 36 and 51, but not the reverse. Month 1, pillar 1
            // has 36 and 51 in list 2 without 37.
            if (std::count(list.begin(), list.end(), 37) == 0)
                continue;
            ++haircuts;
            EXPECT_EQ(std::count(list.begin(), list.end(), 36), 1) << m << "," << p;
            EXPECT_EQ(std::count(list.begin(), list.end(), 51), 1) << m << "," << p;
        }
    EXPECT_GT(haircuts, 40);
}

TEST(SeldayBookTest, DeliveredFileOfTheLayoutIsTakenUnchanged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes(TSeldayBook::TotalBytes, 0);
    bytes[0] = 7; // month 1, pillar 0, list 0: activity 7 alone
    bytes[1] = char(255);
    // Unsuitable rows start at UseBytes with 20 bytes per pillar, so pillar 3 of month 1 begins 60
    // bytes in.
    bytes[TSeldayBook::UseBytes + 20 * 3] = 9; // month 1, pillar 3: unsuitable 9 ...
    bytes[TSeldayBook::UseBytes + 20 * 3 + 1] = char(255);
    const QString path = dir.filePath(QStringLiteral("SeldayBook.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the written bytes, so the load below sees the complete file.
    file.close();

    TSeldayBook book;
    QString error;
    ASSERT_TRUE(book.LoadFromFile(path, &error)) << error.toStdString();
    EXPECT_EQ(Codes(book.UseList(1, 0, 0)), std::vector<int>{7});
    EXPECT_EQ(Codes(book.BadRow(1, 3)), std::vector<int>{9});
    // A list of zeros without an end mark reads as 87 codes of activity 0.
    EXPECT_EQ(book.UseList(1, 1, 0).size(), 87u);
}

TEST(SeldayBookTest, DeliveredAlmanacOfTheDataFolderIsReadOrRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + u'/';
    const QString path = folder + QLatin1String(TSeldayBook::DeliveredFileName);
    // A failed ASSERT in here leaves only the lambda, not the test. The local QFile closes when
    // the lambda returns, so each load reads a finished file.
    const auto write = [&](const QByteArray &Bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
    };
    TSeldayBook book;
    const auto builtIn = book.Bytes();
    // Starts non-empty so that the check for an empty message proves the call cleared it.
    QString message = QStringLiteral("stale");
    EXPECT_FALSE(book.LoadDelivered(folder, &message)); // no file: nothing to say
    EXPECT_TRUE(message.isEmpty());

    // With 255 in every byte each list and row begins with its end mark and reads as empty, apart
    // from the two cells set next.
    QByteArray bytes(TSeldayBook::TotalBytes, char(255));
    bytes[3 * 87] = 153; // month 1, pillar 1, list 0: 移柩
    // First byte of the last unsuitable row (month 12, pillar 59). The 0 here is a real code,
    // activity 0, not padding, because it comes before the end mark.
    bytes[TSeldayBook::TotalBytes - 20] = 0;
    // Each case breaks one thing: the unsuitable rows are cut off, a list code is 0x9a = 154 where
    // 153 is the last activity, or a row code is 0xc8 = 200. The replacements work on copies, so
    // bytes stays valid for the final load.
    const struct
    {
        const char *What;
        QByteArray Bytes;
    } damaged[] = {{"cut short", bytes.left(TSeldayBook::UseBytes)},
                   {"a code past the last activity", QByteArray(bytes).replace(3 * 87, 1, "\x9a")},
                   {"a code in an unsuitable row", QByteArray(bytes).replace(TSeldayBook::TotalBytes - 20, 1, "\xc8")}};
    for (const auto &d : damaged) {
        write(d.Bytes);
        EXPECT_FALSE(book.LoadDelivered(folder, &message)) << d.What;
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        // A refused file must not leave a half-replaced table behind.
        EXPECT_TRUE(book.Bytes() == builtIn) << d.What;
    }
    write(bytes);
    ASSERT_TRUE(book.LoadDelivered(folder, &message)) << message.toStdString();
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(Codes(book.UseList(1, 1, 0)), std::vector<int>{153});
    EXPECT_EQ(Codes(book.BadRow(12, 59)), std::vector<int>{0});
}

TEST(SeldayBookTest, FilesOfAnotherSizeAreRefusedAndChangeNothing)
{
    TSeldayBook book;
    const auto before = book.Bytes();
    QString error;
    // The sizes cover an empty file, the lists without the unsuitable rows, and one byte either
    // side of the right length. The fill value 1 is a valid code, so the length is what is wrong.
    for (int size : {0, TSeldayBook::UseBytes, TSeldayBook::TotalBytes - 1, TSeldayBook::TotalBytes + 1}) {
        error.clear();
        EXPECT_FALSE(book.LoadFromBytes(QByteArray(size, 1), &error)) << size;
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(book.LoadFromFile(QStringLiteral("/nonexistent/SeldayBook.dat"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(book.Bytes() == before);
}

} // namespace

/*
 * Compares ModuleTable and ModuleGroupTable with a second copy of their contents written out by
 * hand, so a change to either table has to be made here too. Rows are addressed by their position,
 * the module number, and the groups hold those numbers, which ties the two tables together. The
 * functions for codes and folders are checked through the same numbers. The last test joins both
 * tables to pin down which closed modules sit in a group and which modules belong to none. The
 * tests only read, so their order does not matter.
 */
#include "core/modules/VojSoftConsts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// One expected row. The strings are plain char literals, which the test converts to QString before
// comparing.
struct ModuleRow
{
    // Position in ModuleTable, used as its index. It is not the ID: row 8 has the ID "21".
    int No;
    bool Open;
    // ID need not be unique, as rows 25 and 39 both have "72". BirsField can be set without
    // BirsDB, as in row 17.
    const char *ID, *BirsDB, *BirsField;
    TAlphaColor Color;
    const char *BarCodeKey;
    int RemindAll;
};

// The table as the program's documentation lists it, row by row.
// clang-format off
const ModuleRow Expected[] = {
    {0, false, "00", "", "", 0x00000000, "", 0},
    {1, true, "01", "", "", 0xFFADD8E6, "B", 1},
    {2, true, "06", "BirCMDJ", "iCMDJCount", 0xFFFFA500, "C", 3},
    {3, true, "07", "", "", 0xFF800080, "G", 1},
    {4, true, "08", "", "", 0xFFFF0000, "", 0},
    {5, true, "16", "BirDivin", "iDivinCount", 0xFF008000, "D", 3},
    {6, true, "17", "", "", 0xFF008000, "N", 1},
    {7, false, "20", "", "", 0x00000000, "", 0},
    {8, true, "21", "BirHouse", "iHouseCount", 0xFF008000, "", 2},
    {9, true, "22", "BirHouse", "iHouseCount", 0xFF800080, "", 2},
    {10, true, "23", "BirHouse", "iHouseCount", 0xFFADD8E6, "", 2},
    {11, true, "25", "BirGold", "iGoldCount", 0xFF008000, "O", 3},
    {12, true, "26", "BirSixz", "iSixzCount", 0xFF0000FF, "Z", 3},
    {13, false, "27", "", "", 0x00000000, "", 0},
    {14, false, "28", "", "", 0x00000000, "A", 0},
    {15, true, "31", "BirPlum", "iPlumCount", 0xFF800080, "M", 3},
    {16, true, "32", "BirBgDivin", "iBgDivinCount", 0xFFADD8E6, "", 2},
    {17, false, "50", "", "iSealCount", 0x00000000, "", 0},
    {18, true, "51", "", "", 0xFF800080, "G", 0},
    {19, true, "52", "", "", 0xFF800080, "G", 0},
    {20, true, "60", "BirHouse", "iHouseCount", 0xFF008000, "", 2},
    {21, true, "61", "BirHouse", "iHouseCount", 0xFF008000, "", 2},
    {22, false, "67", "BirGvDivin", "iGvDivinCount", 0xFF800080, "", 0},
    {23, true, "70", "", "", 0, "", 0},
    {24, false, "71", "", "", 0, "", 0},
    {25, false, "72", "", "", 0, "", 0},
    {26, false, "80", "", "", 0, "", 0},
    {27, false, "81", "", "", 0, "", 0},
    {28, false, "82", "", "", 0, "", 0},
    {29, false, "88", "", "", 0, "", 0},
    {30, true, "89", "", "", 0, "", 0},
    {31, true, "91", "", "", 0xFF008000, "", 0},
    {32, true, "92", "", "", 0xFF008000, "", 0},
    {33, true, "93", "", "", 0xFF0000FF, "", 0},
    {34, true, "94", "", "", 0xFF0000FF, "", 0},
    {35, true, "95", "", "", 0xFF0000FF, "", 0},
    {36, true, "96", "", "", 0xFF0000FF, "", 0},
    {37, true, "97", "", "", 0xFF0000FF, "", 0},
    {38, true, "98", "", "", 0xFF0000FF, "", 0},
    {39, true, "72", "", "", 0, "", 0},
    {40, true, "99", "", "", 0, "", 0},
};
// clang-format on

TEST(ModuleTable, EveryRowFieldByField)
{
    // An ASSERT, because the loop indexes ModuleTable by No up to 40 and would read past the end
    // of a shorter table.
    ASSERT_EQ(std::size(Expected), ModuleTable.size());
    for (const ModuleRow &e : Expected) {
        SCOPED_TRACE(e.No);
        const TVojSoftData &row = ModuleTable[e.No];
        EXPECT_EQ(row.Open, e.Open);
        EXPECT_EQ(QString(row.ID), QString::fromLatin1(e.ID));
        EXPECT_EQ(QString(row.BirsDB), QString::fromLatin1(e.BirsDB));
        EXPECT_EQ(QString(row.BirsField), QString::fromLatin1(e.BirsField));
        EXPECT_EQ(row.Color, e.Color);
        EXPECT_EQ(QString(row.BarCodeKey), QString::fromLatin1(e.BarCodeKey));
        EXPECT_EQ(row.RemindAll, e.RemindAll);
    }
}

// The code is L before the ID and the folder is a before it, so module 8 with the ID "21" gives
// L21 and a21. Modules 25 and 39 share "72" and therefore also their code and folder.
TEST(ModuleTable, CodesAndFoldersCarryTheLinuxLetterAndTheID)
{
    const struct
    {
        int No;
        const char *Code, *Folder;
    } cases[] = {{0, "L00", "a00"},  {1, "L01", "a01"},  {8, "L21", "a21"},
                 {25, "L72", "a72"}, {39, "L72", "a72"}, {40, "L99", "a99"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.No);
        EXPECT_EQ(GetModuleCode(c.No), QString::fromLatin1(c.Code));
        EXPECT_EQ(GetModuleFolder(c.No), QString::fromLatin1(c.Folder));
    }
}

TEST(ModuleTable, IdsAreUniqueExceptTheSharedBookShopId)
{
    std::multiset<QString> ids;
    for (const TVojSoftData &row : ModuleTable)
        ids.insert(QString(row.ID));
    // The loop visits every element, so both copies of "72" are seen and each expects a count of
    // 2. A third copy, or a single one, fails.
    for (const QString &id : ids)
        EXPECT_EQ(ids.count(id), id == QLatin1String("72") ? 2u : 1u) << id.toStdString();
}

TEST(ModuleGroupTable, GroupsListTheirModulesInOrder)
{
    // The order inside a group counts, since the vectors are compared position by position: the
    // sixth group has 21 before 20 and ends with 7.
    const std::vector<std::vector<int>> groups = {{1, 3, 6, 13, 14},
                                                  {4, 26, 27, 28},
                                                  {17},
                                                  {5, 15, 16, 22},
                                                  {2, 12, 11},
                                                  {8, 9, 10, 21, 20, 7},
                                                  {31, 32, 33, 34, 35, 36, 37, 38},
                                                  {30, 23, 39},
                                                  {40}};
    ASSERT_EQ(groups.size(), ModuleGroupTable.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(g);
        std::vector<int> used;
        // A negative entry is a free slot. Dropping these keeps the used numbers in table order.
        for (const int n : ModuleGroupTable[g])
            if (n >= 0)
                used.push_back(n);
        EXPECT_EQ(used, groups[g]);
        // Empty slots only follow the used ones.
        for (std::size_t s = groups[g].size(); s < ModuleGroupSlots; ++s)
            EXPECT_EQ(ModuleGroupTable[g][s], -1);
    }
}

TEST(ModuleGroupTable, OpenModulesOfTheListAndThoseLeftOut)
{
    // What the module list skips because the module is closed.
    std::set<int> closedInGroups;
    std::set<int> grouped;
    for (const auto &group : ModuleGroupTable)
        for (const int n : group)
            if (n >= 0) {
                grouped.insert(n);
                if (!ModuleTable[n].Open)
                    closedInGroups.insert(n);
            }
    // Twelve rows are closed. Of these 0, 24, 25 and 29 are in no group, which leaves these eight.
    EXPECT_EQ(closedInGroups, (std::set<int>{7, 13, 14, 17, 22, 26, 27, 28}));
    // 18 and 19 are open and still in no group, so being open does not by itself place a module in
    // the list. These six and the 35 grouped numbers make up all 41 rows.
    for (const int n : {0, 18, 19, 24, 25, 29})
        EXPECT_FALSE(grouped.count(n)) << n;
}

} // namespace

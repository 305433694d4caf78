#include "core/modules/VojSoftConsts.h"

namespace {

using L = QLatin1String;

constexpr TVojSoftData Row(bool Open, const char *ID, const char *BirsDB, const char *BirsField, TAlphaColor Color,
                           const char *BarCodeKey, int RemindAll)
{
    return {Open, L(ID), L(BirsDB), L(BirsField), Color, L(BarCodeKey), RemindAll};
}

} // namespace

// clang-format off
const std::array<TVojSoftData, ModuleCount> ModuleTable{{
    Row(false, "00", "", "", 0x00000000, "", 0),                         //  0 placeholder
    Row(true,  "01", "", "", 0xFFADD8E6, "B", 1),                        //  1 four-pillar natal reading
    Row(true,  "06", "BirCMDJ", "iCMDJCount", 0xFFFFA500, "C", 3),       //  2 Qi Men board
    Row(true,  "07", "", "", 0xFF800080, "G", 1),                        //  3 star-palace natal reading
    Row(true,  "08", "", "", 0xFFFF0000, "", 0),                         //  4 date selection
    Row(true,  "16", "BirDivin", "iDivinCount", 0xFF008000, "D", 3),     //  5 six-line hexagram
    Row(true,  "17", "", "", 0xFF008000, "N", 1),                        //  6 name analysis
    Row(false, "20", "", "", 0x00000000, "", 0),                         //  7 compass feng-shui
    Row(true,  "21", "BirHouse", "iHouseCount", 0xFF008000, "", 2),      //  8 eight mansions
    Row(true,  "22", "BirHouse", "iHouseCount", 0xFF800080, "", 2),      //  9 flying stars
    Row(true,  "23", "BirHouse", "iHouseCount", 0xFFADD8E6, "", 2),      // 10 Qian-Kun house
    Row(true,  "25", "BirGold", "iGoldCount", 0xFF008000, "O", 3),       // 11 gold formula
    Row(true,  "26", "BirSixz", "iSixzCount", 0xFF0000FF, "Z", 3),       // 12 six-ren
    Row(false, "27", "", "", 0x00000000, "", 0),                         // 13 seven governors
    Row(false, "28", "", "", 0x00000000, "A", 0),                        // 14 western astrology
    Row(true,  "31", "BirPlum", "iPlumCount", 0xFF800080, "M", 3),       // 15 plum blossom
    Row(true,  "32", "BirBgDivin", "iBgDivinCount", 0xFFADD8E6, "", 2),  // 16 four-pillar cast
    Row(false, "50", "", "iSealCount", 0x00000000, "", 0),               // 17 name seal
    Row(true,  "51", "", "", 0xFF800080, "G", 0),                        // 18 eastern star chart
    Row(true,  "52", "", "", 0xFF800080, "G", 0),                        // 19 zodiac analysis
    Row(true,  "60", "BirHouse", "iHouseCount", 0xFF008000, "", 2),      // 20 construction and burial
    Row(true,  "61", "BirHouse", "iHouseCount", 0xFF008000, "", 2),      // 21 purple-white house
    Row(false, "67", "BirGvDivin", "iGvDivinCount", 0xFF800080, "", 0),  // 22 star-palace card spread
    Row(true,  "70", "", "", 0x00000000, "", 0),                         // 23 character dictionary
    Row(false, "71", "", "", 0x00000000, "", 0),                         // 24 closed
    Row(false, "72", "", "", 0x00000000, "", 0),                         // 25 perpetual calendar
    Row(false, "80", "", "", 0x00000000, "", 0),                         // 26 flying-star date selection
    Row(false, "81", "", "", 0x00000000, "", 0),                         // 27 Dou-shou date selection
    Row(false, "82", "", "", 0x00000000, "", 0),                         // 28 celestial-star date selection
    Row(false, "88", "", "", 0x00000000, "", 0),                         // 29 cloud service
    Row(true,  "89", "", "", 0x00000000, "", 0),                         // 30 month calendar
    Row(true,  "91", "", "", 0xFF008000, "", 0),                         // 31 number oracle 1
    Row(true,  "92", "", "", 0xFF008000, "", 0),                         // 32 number oracle 2
    Row(true,  "93", "", "", 0xFF0000FF, "", 0),                         // 33 fate reading 1
    Row(true,  "94", "", "", 0xFF0000FF, "", 0),                         // 34 fate reading 2
    Row(true,  "95", "", "", 0xFF0000FF, "", 0),                         // 35 fate reading 3
    Row(true,  "96", "", "", 0xFF0000FF, "", 0),                         // 36 fate reading 4
    Row(true,  "97", "", "", 0xFF0000FF, "", 0),                         // 37 fate reading 5
    Row(true,  "98", "", "", 0xFF0000FF, "", 0),                         // 38 fate reading 6
    Row(true,  "72", "", "", 0x00000000, "", 0),                         // 39 book shop
    Row(true,  "99", "", "", 0x00000000, "", 0),                         // 40 sayings
}};

const std::array<std::array<int, ModuleGroupSlots>, ModuleGroupCount> ModuleGroupTable{{
    {1, 3, 6, 13, 14, -1, -1, -1},        // natal readings
    {4, 26, 27, 28, -1, -1, -1, -1},      // date selection
    {17, -1, -1, -1, -1, -1, -1, -1},     // fortune enhancement
    {5, 15, 16, 22, -1, -1, -1, -1},      // divination
    {2, 12, 11, -1, -1, -1, -1, -1},      // the three formal methods
    {8, 9, 10, 21, 20, 7, -1, -1},        // feng shui
    {31, 32, 33, 34, 35, 36, 37, 38},     // other readings
    {30, 23, 39, -1, -1, -1, -1, -1},     // tools
    {40, -1, -1, -1, -1, -1, -1, -1},     // wisdom
}};
// clang-format on

QString GetModuleCode(int n)
{
    return QString(PlatformLetter) + ModuleTable[n].ID;
}

QString GetModuleFolder(int n)
{
    return QStringLiteral("a") + ModuleTable[n].ID;
}

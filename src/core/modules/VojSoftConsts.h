#pragma once
// The program's modules: one per chart technique or tool, known everywhere
// by its number 0..40 (row 0 is an empty placeholder). The module table
// gives each module its two-digit ID, the chart table and count column of
// the record database, its theme colour, bar-code letter and number of
// first-use hints; the group table lays out the main form's module list.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QLatin1String>
#include <QString>

#include <array>

struct TVojSoftData
{
    bool Open;                // the module may appear in the module list and menus
    QLatin1String ID;         // two digits; unique except "72" (rows 25 and 39)
    QLatin1String BirsDB;     // chart-record table of the record database, or empty
    QLatin1String BirsField;  // count column of table Bir, or empty
    TAlphaColor Color;        // theme colour, 0 when the module has none
    QLatin1String BarCodeKey; // first letter of the charts' bar-code text, or empty
    int RemindAll;            // first-use hint steps of the chart screen
};

inline constexpr int ModuleCount = 41;
inline constexpr int ModuleGroupCount = 9;
inline constexpr int ModuleGroupSlots = 8;

extern const std::array<TVojSoftData, ModuleCount> ModuleTable;
// Module numbers per group and slot; -1 is an empty slot.
extern const std::array<std::array<int, ModuleGroupSlots>, ModuleGroupCount> ModuleGroupTable;

// The platform letter of this build: "L" (Linux).
inline constexpr QLatin1String PlatformLetter("L");

// The platform letter followed by the module's ID ("L21" for module 8).
// Neither function checks n; callers pass 0..40.
QString GetModuleCode(int n);
// "a" followed by the module's ID: the module's folder of downloaded
// scripts and pages inside the script folder.
QString GetModuleFolder(int n);

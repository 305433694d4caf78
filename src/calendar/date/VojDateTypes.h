#pragma once
// Value types through which the date object and the chart engines exchange
// pillars and calendar rules: one sexagenary pillar with what derives from
// it, the six pillars of a moment, a nine-palace grid and the clock
// convention of a date's input. The calendar rules (TDateOp) are in
// VojDateOp.h.
#include "calendar/date/VojDateOp.h"

#include <array>
#include <cstdint>
#include <QString>

// One sexagenary pillar. FG is the sixty-cycle number (1 甲子 .. 59 壬戌,
// 0 癸亥; -1 after a negative stem or branch); TG and DG are its stem and
// branch. SKDivin is its Xuan Kong hexagram (-1 none), HLDivin the He-Luo
// hexagram that the engines set. Getters that read a table by a hexagram
// answer -1 for one outside 0..63.
class TPillar
{
public:
    TPillar() = default;
    TPillar(int TG1, int DG1);
    explicit TPillar(int FG1);
    virtual ~TPillar() = default;
    TPillar(const TPillar &) = default;
    TPillar &operator=(const TPillar &) = default;

    int TG() const { return FTG; }
    int DG() const { return FDG; }
    int FG() const { return FFG; }
    void SetFG(int FG1) { AccFG(FG1 % 10, FG1 % 12); }
    int FiveTG() const;
    int FiveDG() const;
    int Five() const;
    int Five60() const;

    int Age() const { return FAge; }
    void SetAge(int Age) { FAge = Age; }
    int GB() const { return FGB; }
    void SetGB(int GB) { FGB = GB; }
    bool GBGoBack() const { return FGBGoBack; }
    void SetGBGoBack(bool GoBack) { FGBGoBack = GoBack; }

    int HLDivin() const { return FHLDivin; }
    void SetHLDivin(int Hexagram) { FHLDivin = Hexagram; }
    int HLDivinUp() const;
    int HLDivinDown() const;
    int SKDivin() const { return FSKDivin; }
    void SetSKDivin(int Hexagram) { FSKDivin = Hexagram; }
    int SKDivinUp() const;
    int SKDivinDown() const;
    int SKFive() const;
    int SKYun() const;
    int TGts() const;
    int DGts() const;

    int Tag() const { return FTag; }
    void SetTag(int Tag) { FTag = Tag; }
    float TagFloat() const { return FTagFloat; }
    void SetTagFloat(float Tag) { FTagFloat = Tag; }
    const QString &TagString() const { return FTagString; }
    void SetTagString(const QString &Tag) { FTagString = Tag; }

    void AccFG(int TG1, int DG1);
    // The pillar and hexagram of a position 0..63 of the hexagram ring; a
    // position outside the ring changes nothing.
    void AccSK(int Position);
    void AccAge(int Base);
    // Copies the stored fields (not TagFloat and TagString) without recomputing.
    virtual void Assign(const TPillar &Source);

private:
    int FTG = 0;
    int FDG = 0;
    int FFG = 0;
    int FAge = 0;
    int FGB = -1;
    bool FGBGoBack = false;
    int FHLDivin = 0;
    int FSKDivin = -1;
    int FTag = 0;
    float FTagFloat = 0;
    QString FTagString;
};

// The six pillars of a moment: year, month, day, hour, then the ten-minute
// slot and the minute within it.
using TPillar4 = std::array<TPillar, 6>;
enum TPillarIndex { PillarYear = 0, PillarMonth, PillarDay, PillarHour, PillarTenMinute, PillarMinute };

// A nine-palace grid of star numbers, [column][row] of the Lo Shu square
// whose rows from the top read 4 9 2 / 3 5 7 / 8 1 6.
using TGon2x2 = std::array<std::array<int, 3>, 3>;

// The clock convention of a date object's input.
enum class TUseDateType : std::uint8_t { Input, Zone, ZoneLocal, ZoneTrueSun, Local, TrueSun };

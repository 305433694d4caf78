#pragma once
// Options of the Qi Men board: the school rules that find each board's ju
// and lay its plates, stars, doors and spirits, the display choices the
// board drawing reads, and the per-solstice intercalation caches the engine
// fills. They govern the record's chart date, whose 子-hour rule Init sets
// to 1 (the late 子 hour counts as the next day).
#include "engines/base/VojOpBase.h"

#include <array>
#include <utility>
#include <vector>
#include <cstdint>

// The options proper, with their defaults (value 0 is each option's first
// choice); Init and Assign treat them as one value.
struct TCMDJOpValues
{
    std::uint8_t AgeMode = 9;
    int YearInnMode = 0;
    int MonthInnMode = 0;
    int DayInnMode = 4;
    int InnMode = 0;
    double InnDay = 9.0;
    int Gon5Mode = 0;
    int DoorMode = 0;
    int CMDJStar9Mode = 0;
    int DoorStar9Mode = 0;
    int LayoutMode = 0;
    int Gon9Mode = 1;
    int God8Mode = 0;
    int TPMode = 0;
    int YiMaMode = 2;
    int GuiMode = 0;
    int ATGMode = 0;
    int FuTuMode = 0;
    int PosMode = 0;
    int Gon5TDMode = 0;
    int ShowFTG = 0;
    int ShowATG = 0;
    int ShowFPGeFu = 0;
    int ShowGod8 = 0;
    int StyleMode = 0;
    int ShowSixzGod = 0;
    int ShowLayout = 1;
    int DoorColor = 0;
    int CMDJStar9Color = 0;
    int God8Color = 0;
    int ShowItemText = 1;
};

class TVojCMDJOp : public TVojOpBase, public TCMDJOpValues
{
public:
    // One cache entry per solstice of the years 1..JHCacheSize.
    static constexpr int JHCacheSize = 3001;
    // Preset rows offered by the settings screen (1..PresetCount).
    static constexpr int PresetCount = 32;

    explicit TVojCMDJOp(TVojDate *VojDate1);

    TVojDate *CMDJDate_() const { return OpDate(); }
    QString ClassName() const override { return QStringLiteral("TVojCMDJOp"); }

    // The defaults, then the changes of preset Seat1 (0, 23 and values
    // outside 1..PresetCount keep the defaults). FromMp keeps the board
    // style and the outer ring as they were.
    void InitOp(int Seat1, bool FromMp);
    // The date reference and every option; not the caches.
    void Assign(const TVojCMDJOp &Source);
    // What preset Seat1 changes after the defaults: option keys (those of
    // the options file) with their values, in the table's order; empty for
    // a preset that keeps the defaults.
    static std::vector<std::pair<QString, double>> PresetChanges(int Seat1);

    // The InnDay the caches were filled for; the engine drops them when it
    // differs. Cache bytes: 0 unknown, 1 no intercalation, 2 intercalation.
    double NowInnDay = 0.0;
    std::array<std::uint8_t, JHCacheSize> CheckJH1{}; // summer solstice of year index+1
    std::array<std::uint8_t, JHCacheSize> CheckJH2{}; // winter solstice of year index+1

protected:
    void InitOptions() override;
    void SaveOptions(TVojXMLItem &Element) const override;
    void LoadOptions(const TVojXMLItem &Element) override;

private:
    void ApplyPreset(int Seat1);
};

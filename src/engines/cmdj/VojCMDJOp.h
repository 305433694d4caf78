#pragma once
// Options of the Qi Men board: the school rules that find each board's ju
// and lay its plates, stars, doors and spirits, the display choices the
// board drawing reads, and the per-solstice intercalation caches the engine
// fills. They govern the record's chart date, whose 子-hour rule Init sets
// to 1 (the late 子 hour counts as the next day).
#include "engines/base/VojRowsOp.h"
#include "engines/base/VojOpBase.h"
#include "foundation/options/VojOptionFields.h"

#include <array>
#include <utility>
#include <vector>
#include <cstdint>

// The options proper (value 0 is each option's first choice; the defaults
// are in the option rows); Init and Assign treat them as one value.
struct TCMDJOpValues
{
    std::uint8_t AgeMode{};
    int YearInnMode{};
    int MonthInnMode{};
    int DayInnMode{};
    int InnMode{};
    double InnDay{};
    int Gon5Mode{};
    int DoorMode{};
    int CMDJStar9Mode{};
    int DoorStar9Mode{};
    int LayoutMode{};
    int Gon9Mode{};
    int God8Mode{};
    int TPMode{};
    int YiMaMode{};
    int GuiMode{};
    int ATGMode{};
    int FuTuMode{};
    int PosMode{};
    int Gon5TDMode{};
    int ShowFTG{};
    int ShowATG{};
    int ShowFPGeFu{};
    int ShowGod8{};
    int StyleMode{};
    int ShowSixzGod{};
    int ShowLayout{};
    int DoorColor{};
    int CMDJStar9Color{};
    int God8Color{};
    int ShowItemText{};
};

class TVojCMDJOp : public TVojRowsOp<TVojCMDJOp>, public TCMDJOpValues
{
public:
    // One cache entry per solstice of the years 1..JHCacheSize.
    static constexpr int JHCacheSize = 3001;
    // Preset rows offered by the settings screen (1..PresetCount).
    static constexpr int PresetCount = 32;

    explicit TVojCMDJOp(TVojDate *VojDate1);

    TVojDate *CMDJDate_() const { return OpDate(); }
    // Every option in file order, with its default, choices and names.
    static std::span<const TOptionField<TVojCMDJOp>> Fields();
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
    double NowInnDay{};
    std::array<std::uint8_t, JHCacheSize> CheckJH1{}; // summer solstice of year index+1
    std::array<std::uint8_t, JHCacheSize> CheckJH2{}; // winter solstice of year index+1

protected:
    void InitOptions() override;

private:
    void ApplyPreset(int Seat1);
};

#pragma once
// Options of the date-selection engine: which almanac supplies the day's
// activities, whether the open-market Zhou-tang rule applies, how the day
// hexagram is shown, and which spirits and activities are shown in which
// order. The show flags and orders live in memory only; the options element
// holds the calendar rules and the three numbered options.
#include "engines/base/VojRowsOp.h"
#include "engines/base/VojOpBase.h"
#include "foundation/options/VojOptionFields.h"

#include <array>

inline constexpr int SelGodGoodCount = 73;
inline constexpr int SelGodBadCount = 169;
inline constexpr int SelUseCount = 154;

class TVojSeldayOp : public TVojRowsOp<TVojSeldayOp>
{
public:
    // Refers to the engine's date (not owned) and sets the defaults.
    explicit TVojSeldayOp(TVojDate *VojDate1);

    TVojDate *SeldayDate_() const { return OpDate(); }
    QString ClassName() const override { return QStringLiteral("TVojSeldayOp"); }
    // Every field, the date reference included.
    void Assign(const TVojSeldayOp &Source);
    // Every option, with its default, choices and names; the file holds
    // only those before the show flags.
    static std::span<const TOptionField<TVojSeldayOp>> Fields();

    int SeldayBookMode{}; // 0 the built-in almanac, 1 the second almanac
    int UseKaiShiZT{};    // 1 applies the open-market Zhou-tang rule
    int DivinMode{};      // day hexagram: 0 Xuan Kong, 1 He Luo
    std::array<bool, SelGodGoodCount> SelGodGoodShow{};
    std::array<bool, SelGodBadCount> SelGodBadShow{};
    std::array<bool, SelUseCount> SelUseShow{};
    std::array<int, SelGodGoodCount> SelGodGoodOrder{};
    std::array<int, SelGodBadCount> SelGodBadOrder{};
    std::array<int, SelUseCount> SelUseOrder{};

protected:
    // The zi-hour rule of date selection: early and late zi hours apart.
    int InitHourMode() const override { return 0; }
    void InitOptions() override;
};

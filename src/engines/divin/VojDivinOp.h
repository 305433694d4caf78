#pragma once
// Options of the six-line and the plum-blossom methods. Both govern their
// record's cast date (子-hour rule 1) and share the chart options of the
// hexagram engine; the plum method adds its number, text and symbol rules.
#include "engines/base/VojRowsOp.h"
#include "engines/base/VojOpBase.h"
#include "foundation/options/VojOptionFields.h"

#include <array>
#include <cstdint>
#include <span>

// What the two methods' options have in common, in their file order from
// "TimeMode" on.
class TVojHexagramOp : public TVojOpBase
{
public:
    using TVojOpBase::TVojOpBase;

    TVojDate *DivinDate_() const { return OpDate(); }

    std::uint8_t AgeMode{};
    int Divin3Mode{};      // rule of the three-number cast
    int TimeMode{};        // 0 six-line time cast, 1 plum-blossom time cast
    int TimeChgMode{};     // 1 more moving lines by the minute (TimeMode 0)
    int Live12Mode{};      // twelve stages: 0 fire with earth, 1 water with earth
    int FstMode{};         // hidden-spirit rule
    int TgDgMode{};        // na jia rule 0..3
    int IntimateChgMode{}; // relations of the changed hexagram: 0 main palace, 1 its own
    int PlumGoodBadMode{}; // grades of the plum trigrams
    int ShowFiveColor{};
    int ShowBitMode{};
    int ShowTG{};
    int ShowIntimateMode{};
    int ShowAnimailMode{};
};

class TVojDivinOp : public TVojRowsOp<TVojDivinOp, TVojHexagramOp>
{
public:
    explicit TVojDivinOp(TVojDate *VojDate1);
    QString ClassName() const override { return QStringLiteral("TVojDivinOp"); }
    // Every option in the order the options file writes them.
    static std::span<const TOptionField<TVojDivinOp>> Fields();

protected:
    void InitOptions() override;
};

class TVojPlumOp : public TVojRowsOp<TVojPlumOp, TVojHexagramOp>
{
public:
    explicit TVojPlumOp(TVojDate *VojDate1);
    QString ClassName() const override { return QStringLiteral("TVojPlumOp"); }
    // Every option in the order the options file writes them.
    static std::span<const TOptionField<TVojPlumOp>> Fields();

    int Divin2Mode{};    // rule of the two-number cast
    int DivinWordMode{}; // text cast: 0 upper trigram from the first half
    int ShowFKSwap{};    // 1 upper nuclear trigram on the left
    // Grade symbols of the two good/bad rules; empty hides them.
    std::array<QString, 2> GoodBadSymbol;

protected:
    void InitOptions() override;
};

#pragma once
// Options of six-ren: the noble-god table and whether the year or the day
// stem chooses it, the 涉害 treatment of the transmissions, the ten-day
// group of the hidden stems and what the chart shows. They govern the
// record's cast date (子-hour rule 1).
#include "engines/base/VojRowsOp.h"
#include "engines/base/VojRenOp.h"

class TVojSixzOp : public TVojRowsOp<TVojSixzOp, TVojRenOp>
{
public:
    explicit TVojSixzOp(TVojDate *VojDate1);
    QString ClassName() const override { return QStringLiteral("TVojSixzOp"); }

    TVojDate *SixzDate_() const { return OpDate(); }
    void Assign(const TVojSixzOp &Source);
    // Every option in file order, with its default, choices and names.
    static std::span<const TOptionField<TVojSixzOp>> Fields();

    int GuiTGMode{};       // noble from 0 the day stem, 1 the year stem
    int ClassSHMode{};     // 涉害: 0 by depth, else by 孟 and 仲
    int HideTGMode{};      // hidden stems by 0 the day's, 1 the hour's ten-day group
    int ShowClass4THide{}; // hidden stems over the four lessons
    int ShowGod12DG{};     // generals on the earth plate
    int ShowTW{};          // earth king: 0 none, 1 the day only, 2 the whole period

protected:
    void InitOptions() override;
};

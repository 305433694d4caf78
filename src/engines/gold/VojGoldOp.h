#pragma once
// Options of the gold formula: the noble-god rule (1 "甲羊戊庚牛" against
// every other value), how the ruling element is chosen, and the display
// texts of the generals. They govern the record's cast date (子-hour rule 1).
#include "engines/base/VojRowsOp.h"
#include "engines/base/VojRenOp.h"

class TVojGoldOp : public TVojRowsOp<TVojGoldOp, TVojRenOp>
{
public:
    explicit TVojGoldOp(TVojDate *VojDate1);
    QString ClassName() const override { return QStringLiteral("TVojGoldOp"); }

    TVojDate *GoldDate_() const { return OpDate(); }
    void Assign(const TVojGoldOp &Source);
    // Every option in file order, with its default, choices and names.
    static std::span<const TOptionField<TVojGoldOp>> Fields();

    int WonMode{};            // 0 by the month, 1 from the four positions
    TRenTexts GoldGodShowStr; // 登明, 神后 ... 河魁

protected:
    void InitOptions() override;
};

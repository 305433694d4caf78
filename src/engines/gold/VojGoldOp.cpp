#include "engines/gold/VojGoldOp.h"

#include "foundation/lang/TermTable.h"

namespace {

using GoldRow = TOptionRows<TVojGoldOp>;
using GoldRen = TRenRows<TVojGoldOp>;

// Every option in the order the options file writes them.
constexpr TOptionField<TVojGoldOp> GoldFields[] = {
    GoldRen::AgeMode,
    GoldRen::GuiMode(1),
    GoldRow::Row<&TVojGoldOp::WonMode>("WonMode").Def(0).Choices(2).Word(u"旺相排法").Screen(),
    GoldRen::SixzGodShow,
    GoldRow::Row<&TVojGoldOp::GoldGodShowStr>("GoldGodShow").Word(u"金口貴神$"),
    GoldRen::ShowItemText("GoldShowItemText"),
};

} // namespace

TVojGoldOp::TVojGoldOp(TVojDate *VojDate1) : TVojRowsOp(VojDate1)
{
    Init();
}

std::span<const TOptionField<TVojGoldOp>> TVojGoldOp::Fields()
{
    return GoldFields;
}

void TVojGoldOp::InitOptions()
{
    ApplyOptionDefaults(*this, Fields());
    InitRenTexts();
    GoldGodShowStr =
        RenTexts(Term::GoldGod, QStringLiteral("登明,神后,大吉,功曹,太衝,天罡,太乙,勝光,小吉,傳送,從魁,河魁"));
}

void TVojGoldOp::Assign(const TVojGoldOp &Source)
{
    if (&Source == this)
        return;
    AssignRen(Source);
    WonMode = Source.WonMode;
    GoldGodShowStr = Source.GoldGodShowStr;
}

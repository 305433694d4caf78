#include "engines/selday/VojSeldayOp.h"

#include <numeric>

namespace {

using SeldayRow = TOptionRows<TVojSeldayOp>;
using SeldayOp = TVojSeldayOp;

// Every option: the numbered ones in the order the options file writes
// them, then the show flags and orders, which the file does not hold. A
// spirit or activity is shown unless hidden below; the orders start as the
// tables' own order.
constexpr TOptionField<TVojSeldayOp> SeldayFields[] = {
    SeldayRow::Row<&SeldayOp::SeldayBookMode>("SeldayBookMode").Def(0).Choices(2).Screen(),
    SeldayRow::Row<&SeldayOp::UseKaiShiZT>("UseKaiShiZT").Def(1).Choices(2).Word(u"開市周堂").Screen(),
    SeldayRow::Row<&SeldayOp::DivinMode>("DivinMode").Def(0).Choices(2).Screen(),
    SeldayRow::Row<&SeldayOp::SelGodGoodShow>("SelGodGoodShow").In(TOptionForm::None).Def(1).Word(u"吉神顯示"),
    SeldayRow::Row<&SeldayOp::SelGodBadShow>("SelGodBadShow").In(TOptionForm::None).Def(1).Word(u"凶神顯示"),
    SeldayRow::Row<&SeldayOp::SelUseShow>("SelUseShow").In(TOptionForm::None).Def(1).Word(u"用事顯示"),
    SeldayRow::Row<&SeldayOp::SelGodGoodOrder>("SelGodGoodOrder").In(TOptionForm::None).Word(u"吉神順序"),
    SeldayRow::Row<&SeldayOp::SelGodBadOrder>("SelGodBadOrder").In(TOptionForm::None).Word(u"凶神順序"),
    SeldayRow::Row<&SeldayOp::SelUseOrder>("SelUseOrder").In(TOptionForm::None).Word(u"用事順序"),
};

// The three general-purpose bad spirits 陰將, 陽將 and 俱將 mark nearly every
// day of a month and are hidden unless asked for.
constexpr int HiddenBadSpirits[] = {150, 151, 152};

} // namespace

TVojSeldayOp::TVojSeldayOp(TVojDate *VojDate1) : TVojRowsOp(VojDate1)
{
    Init();
}

std::span<const TOptionField<TVojSeldayOp>> TVojSeldayOp::Fields()
{
    return SeldayFields;
}

void TVojSeldayOp::Assign(const TVojSeldayOp &Source)
{
    if (&Source == this)
        return;
    AssignOpDate(Source);
    SeldayBookMode = Source.SeldayBookMode;
    UseKaiShiZT = Source.UseKaiShiZT;
    DivinMode = Source.DivinMode;
    SelGodGoodShow = Source.SelGodGoodShow;
    SelGodBadShow = Source.SelGodBadShow;
    SelUseShow = Source.SelUseShow;
    SelGodGoodOrder = Source.SelGodGoodOrder;
    SelGodBadOrder = Source.SelGodBadOrder;
    SelUseOrder = Source.SelUseOrder;
}

void TVojSeldayOp::InitOptions()
{
    ApplyOptionDefaults(*this, Fields());
    for (int i : HiddenBadSpirits)
        SelGodBadShow[i] = false;
    std::iota(SelGodGoodOrder.begin(), SelGodGoodOrder.end(), 0);
    std::iota(SelGodBadOrder.begin(), SelGodBadOrder.end(), 0);
    std::iota(SelUseOrder.begin(), SelUseOrder.end(), 0);
}

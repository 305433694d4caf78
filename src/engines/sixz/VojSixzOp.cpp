#include "engines/sixz/VojSixzOp.h"

namespace {

using SixzRow = TOptionRows<TVojSixzOp>;
using SixzRen = TRenRows<TVojSixzOp>;
using SixzOp = TVojSixzOp;

// Every option in the order the options file writes them.
constexpr TOptionField<TVojSixzOp> SixzFields[] = {
    SixzRen::AgeMode,
    SixzRen::GuiMode(0),
    SixzRow::Row<&SixzOp::GuiTGMode>("GuiTGMode").Def(0).Choices(2).Word(u"貴人天干排法").Screen(),
    SixzRow::Row<&SixzOp::ClassSHMode>("ClassSHMode").Def(0).Choices(2).Word(u"涉害排法").Screen(),
    SixzRow::Row<&SixzOp::HideTGMode>("HideTGMode").Def(0).Choices(2).Word(u"遁干排法").Screen(),
    SixzRen::ShowItemText("SizeShowItemText"),
    SixzRow::Row<&SixzOp::ShowClass4THide>("ShowClass4THide").Def(0).Choices(2).Word(u"顯示四課天盤遁干").Screen(),
    SixzRow::Row<&SixzOp::ShowGod12DG>("ShowGod12DG").Def(0).Choices(2).Screen(),
    SixzRow::Row<&SixzOp::ShowTW>("ShowTW").Def(1).Choices(3).Screen(),
    SixzRen::SixzGodShow,
};

} // namespace

TVojSixzOp::TVojSixzOp(TVojDate *VojDate1) : TVojRowsOp(VojDate1)
{
    Init();
}

std::span<const TOptionField<TVojSixzOp>> TVojSixzOp::Fields()
{
    return SixzFields;
}

void TVojSixzOp::InitOptions()
{
    ApplyOptionDefaults(*this, Fields());
    InitRenTexts();
}

void TVojSixzOp::Assign(const TVojSixzOp &Source)
{
    if (&Source == this)
        return;
    AssignRen(Source);
    GuiTGMode = Source.GuiTGMode;
    ClassSHMode = Source.ClassSHMode;
    HideTGMode = Source.HideTGMode;
    ShowClass4THide = Source.ShowClass4THide;
    ShowGod12DG = Source.ShowGod12DG;
    ShowTW = Source.ShowTW;
}

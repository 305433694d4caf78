#include "engines/selday/VojSeldayOp.h"

#include "engines/base/VojOpXML.h"

#include <numeric>

using namespace OpXML;

namespace {

template <class IO, class Op>
void Visit(IO &io, Op &op)
{
    io.Data(QStringLiteral("SeldayBookMode"), op.SeldayBookMode);
    io.Data(QStringLiteral("UseKaiShiZT"), op.UseKaiShiZT);
    io.Data(QStringLiteral("DivinMode"), op.DivinMode);
}

// The three general-purpose bad spirits 陰將, 陽將 and 俱將 mark nearly every
// day of a month and are hidden unless asked for.
constexpr int HiddenBadSpirits[] = {150, 151, 152};

} // namespace

TVojSeldayOp::TVojSeldayOp(TVojDate *VojDate1) : TVojOpBase(VojDate1)
{
    Init();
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
    SeldayBookMode = 0;
    UseKaiShiZT = 1;
    DivinMode = 0;
    SelGodGoodShow.fill(true);
    SelGodBadShow.fill(true);
    SelUseShow.fill(true);
    for (int i : HiddenBadSpirits)
        SelGodBadShow[i] = false;
    std::iota(SelGodGoodOrder.begin(), SelGodGoodOrder.end(), 0);
    std::iota(SelGodBadOrder.begin(), SelGodBadOrder.end(), 0);
    std::iota(SelUseOrder.begin(), SelUseOrder.end(), 0);
}

void TVojSeldayOp::SaveOptions(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    Visit(writer, *this);
}

void TVojSeldayOp::LoadOptions(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    Visit(reader, *this);
}

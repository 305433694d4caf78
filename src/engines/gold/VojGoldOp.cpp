#include "engines/gold/VojGoldOp.h"

#include "engines/base/VojOpXML.h"

#include "foundation/lang/TermTable.h"

using namespace OpXML;

namespace {

template <class IO, class Op>
void VisitGoldOp(IO &io, Op &op)
{
    io.Data(QStringLiteral("AgeMode"), op.AgeMode);
    io.Data(QStringLiteral("GuiMode"), op.GuiMode);
    io.Data(QStringLiteral("WonMode"), op.WonMode);
    io.Array(QStringLiteral("SixzGodShow"), op.SixzGodShowStr);
    io.Array(QStringLiteral("GoldGodShow"), op.GoldGodShowStr);
    io.Data(QStringLiteral("ShowItemText"), op.ShowItemText);
}

} // namespace

TVojGoldOp::TVojGoldOp(TVojDate *VojDate1) : TVojRenOp(VojDate1)
{
    Init();
}

void TVojGoldOp::InitOptions()
{
    InitRen(1);
    WonMode = 0;
    GoldGodShowStr = RenTexts(Term::GoldGod, QStringLiteral("登明,神后,大吉,功曹,太衝,天罡,太乙,勝光,小吉,傳送,從魁,河魁"));
}

void TVojGoldOp::Assign(const TVojGoldOp &Source)
{
    if (&Source == this)
        return;
    AssignRen(Source);
    WonMode = Source.WonMode;
    GoldGodShowStr = Source.GoldGodShowStr;
}

void TVojGoldOp::SaveOptions(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    VisitGoldOp(writer, *this);
}

void TVojGoldOp::LoadOptions(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitGoldOp(reader, *this);
}

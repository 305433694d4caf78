#include "engines/sixz/VojSixzOp.h"

#include "engines/base/VojOpXML.h"

using namespace OpXML;

namespace {

template <class IO, class Op>
void VisitSixzOp(IO &io, Op &op)
{
    io.Data(QStringLiteral("AgeMode"), op.AgeMode);
    io.Data(QStringLiteral("GuiMode"), op.GuiMode);
    io.Data(QStringLiteral("GuiTGMode"), op.GuiTGMode);
    io.Data(QStringLiteral("ClassSHMode"), op.ClassSHMode);
    io.Data(QStringLiteral("HideTGMode"), op.HideTGMode);
    io.Data(QStringLiteral("ShowItemText"), op.ShowItemText);
    io.Data(QStringLiteral("ShowClass4THide"), op.ShowClass4THide);
    io.Data(QStringLiteral("ShowGod12DG"), op.ShowGod12DG);
    io.Data(QStringLiteral("ShowTW"), op.ShowTW);
    io.Array(QStringLiteral("SixzGodShow"), op.SixzGodShowStr);
}

} // namespace

TVojSixzOp::TVojSixzOp(TVojDate *VojDate1) : TVojRenOp(VojDate1)
{
    Init();
}

void TVojSixzOp::InitOptions()
{
    InitRen(0);
    GuiTGMode = 0;
    ClassSHMode = 0;
    HideTGMode = 0;
    ShowClass4THide = 0;
    ShowGod12DG = 0;
    ShowTW = 1;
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

void TVojSixzOp::SaveOptions(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    VisitSixzOp(writer, *this);
}

void TVojSixzOp::LoadOptions(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitSixzOp(reader, *this);
}

#include "engines/card/VojGvDivinOp.h"

#include "engines/base/VojOpXML.h"

TVojGvDivinOp::TVojGvDivinOp(TVojDate *VojDate1) : TVojOpBase(VojDate1)
{
    Init();
}

void TVojGvDivinOp::InitOptions()
{
    AgeMode = 9;
}

void TVojGvDivinOp::SaveOptions(TVojXMLItem &Element) const
{
    OpXML::WriteData(Element, QStringLiteral("AgeMode"), AgeMode);
}

void TVojGvDivinOp::LoadOptions(const TVojXMLItem &Element)
{
    OpXML::ReadData(Element, QStringLiteral("AgeMode"), AgeMode);
}

#include "engines/base/VojOpBase.h"

#include "foundation/options/VojOpXML.h"

#include "calendar/date/VojDate.h"

void TVojOpBase::Init()
{
    if (FOpDate) {
        FOpDate->DateOp.Init();
        if (InitHourMode() >= 0)
            FOpDate->DateOp.SetHourMode(static_cast<std::uint16_t>(InitHourMode()));
    }
    InitOptions();
}

void TVojOpBase::SaveToXML(TVojXMLItem &XMLItem1) const
{
    TVojXMLItem &element = OpXML::AddChild(XMLItem1, ClassName());
    SaveDateOps(element);
    SaveOptions(element);
}

void TVojOpBase::LoadFromXML(const TVojXMLItem &XMLItem1)
{
    if (!XMLItem1.HasChildren())
        return;
    const TVojXMLItem *element = OpXML::FindChild(XMLItem1, ClassName());
    if (!element)
        return;
    LoadDateOps(*element);
    if (!element->HasChildren())
        return;
    LoadOptions(*element);
}

void TVojOpBase::DeleteFromXML(TVojXMLItem &XMLItem1) const
{
    OpXML::DeleteChild(XMLItem1, ClassName());
}

void TVojOpBase::SaveDateOps(TVojXMLItem &Element) const
{
    if (FOpDate)
        FOpDate->DateOp.SaveToXML(&Element);
}

void TVojOpBase::LoadDateOps(const TVojXMLItem &Element)
{
    if (FOpDate)
        FOpDate->DateOpLoadAndReAcc(&Element);
}

#include "engines/card/VojGvDivinOp.h"

#include "engines/base/VojOpXML.h"

namespace {

using GvDivinRow = TOptionRows<TVojGvDivinOp>;
constexpr TOptionField<TVojGvDivinOp> GvDivinFields[] = {
    GvDivinRow::Row<&TVojGvDivinOp::AgeMode>("AgeMode").Def(9).Choices(10).Word(u"年齡排法").Screen(),
};

} // namespace

TVojGvDivinOp::TVojGvDivinOp(TVojDate *VojDate1) : TVojOpBase(VojDate1)
{
    Init();
}

std::span<const TOptionField<TVojGvDivinOp>> TVojGvDivinOp::Fields()
{
    return GvDivinFields;
}

void TVojGvDivinOp::InitOptions()
{
    ApplyOptionDefaults(*this, Fields());
}

void TVojGvDivinOp::SaveOptions(TVojXMLItem &Element) const
{
    OpXML::TOpWriter writer(Element);
    // The writer only reads the fields.
    VisitOptionFields(writer, const_cast<TVojGvDivinOp &>(*this), Fields());
}

void TVojGvDivinOp::LoadOptions(const TVojXMLItem &Element)
{
    OpXML::TOpReader reader(Element);
    VisitOptionFields(reader, *this, Fields());
}

#include "engines/card/VojGvDivinOp.h"

namespace {

using GvDivinRow = TOptionRows<TVojGvDivinOp>;
constexpr TOptionField<TVojGvDivinOp> GvDivinFields[] = {
    GvDivinRow::Row<&TVojGvDivinOp::AgeMode>("AgeMode").Def(9).Choices(10).Word(u"年齡排法").Screen(),
};

} // namespace

TVojGvDivinOp::TVojGvDivinOp(TVojDate *VojDate1) : TVojRowsOp(VojDate1)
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

#include "engines/divin/VojBgDivin.h"

#include "calendar/date/VojDate.h"

#include <QRandomGenerator>

namespace {

using BgDivinRow = TOptionRows<TVojBgDivinOp>;
// The scripts have no group for this cast: the rows have no words.
constexpr TOptionField<TVojBgDivinOp> BgDivinFields[] = {
    BgDivinRow::Row<&TVojBgDivinOp::AgeMode>("AgeMode").Def(9).Choices(10).Screen(),
    BgDivinRow::Row<&TVojBgDivinOp::ShowPillar5>("ShowPillar5").Def(0).Choices(2).Screen(),
};

} // namespace

TVojBgDivinOp::TVojBgDivinOp(TVojDate *VojDate1) : TVojRowsOp(VojDate1)
{
    Init();
}

std::span<const TOptionField<TVojBgDivinOp>> TVojBgDivinOp::Fields()
{
    return BgDivinFields;
}

void TVojBgDivinOp::InitOptions()
{
    ApplyOptionDefaults(*this, Fields());
}

TMyBgDivin::TMyBgDivin()
{
    Init();
}

void TMyBgDivin::Rand()
{
    const int days = int(QRandomGenerator::global()->bounded(1000)) - 500;
    BgDivinDate().SetInputDateTime(BgDivinDate().InputDateTime() + days);
}

TVojBgDivin::TVojBgDivin(TMyData *MyData1)
    : TVojFateBase(MyData1), FMyBgDivin(std::make_unique<TMyBgDivin>()),
      FVojBgDivinOp(std::make_unique<TVojBgDivinOp>(&FMyBgDivin->BgDivinDate()))
{
}

// The options refer to the record's date: they go first.
TVojBgDivin::~TVojBgDivin()
{
    FVojBgDivinOp.reset();
    FMyBgDivin.reset();
}

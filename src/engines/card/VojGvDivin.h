#pragma once
// The card-spread engine: its record and options on the record's cast date.
// It computes nothing beyond the base's age and flow date; the screens deal
// and lay out the cards from the record.
#include "engines/base/VojFateBase.h"
#include "engines/card/VojGvDivinOp.h"
#include "engines/card/VojMyGvDivin.h"

#include <memory>

class TVojGvDivin : public TVojFateBase
{
public:
    explicit TVojGvDivin(TMyData *MyData1);
    ~TVojGvDivin() override;

    TMyGvDivin &MyGvDivin() const { return *FMyGvDivin; }
    TVojGvDivinOp &VojGvDivinOp() const { return *FVojGvDivinOp; }

private:
    std::unique_ptr<TMyGvDivin> FMyGvDivin;
    std::unique_ptr<TVojGvDivinOp> FVojGvDivinOp;
};

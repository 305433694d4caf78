#include "engines/card/VojGvDivin.h"

TVojGvDivin::TVojGvDivin(TMyData *MyData1)
    : TVojFateBase(MyData1), FMyGvDivin(std::make_unique<TMyGvDivin>()),
      FVojGvDivinOp(std::make_unique<TVojGvDivinOp>(&FMyGvDivin->GvDivinDate()))
{
}

// The options refer to the record's date: they go first.
TVojGvDivin::~TVojGvDivin()
{
    FVojGvDivinOp.reset();
    FMyGvDivin.reset();
}

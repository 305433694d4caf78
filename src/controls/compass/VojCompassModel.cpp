#include "controls/compass/VojCompassModel.h"

#include "controls/compass/VojCompass.h"
#include "core/soft/VojSoft.h"

void RegisterCompassModel()
{
    // Without an owner: the core object owns and frees it.
    TVojSoft::CompassModelFactory = [] { return std::make_unique<TVojCompass>(nullptr); };
}

void UnregisterCompassModel()
{
    TVojSoft::CompassModelFactory = nullptr;
}

TVojCompass *SoftCompass(const TVojSoft &Soft)
{
    return dynamic_cast<TVojCompass *>(Soft.VojCompass.get());
}

#pragma once
// One stored gold-formula (金口訣) cast: the moment or the entered values,
// the day or night noble and the earth division (地分) the user chose.
#include "engines/base/VojRenCast.h"

class TMyGold : public TMyRenCast
{
public:
    TMyGold();

    TVojDate &GoldDate() const { return CastDate(); }
    TVojTimeZone &GoldDateTimeZone() const { return CastDateTimeZone(); }

    bool UserValues() const override { return UserGold; }
    void Init() override;
    void Assign(const TMyGold &Source);

    int DF = 0; // the earth division, a branch 0..11
    bool UserGold = false;
};

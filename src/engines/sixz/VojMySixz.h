#pragma once
// One stored six-ren (六壬) cast: the moment or the entered values, the day
// or night noble, and optionally the plate the user sets by hand: a heaven
// branch over the day stem's lodging branch, or a layout number.
#include "engines/base/VojRenCast.h"

class TMySixz : public TMyRenCast
{
public:
    TMySixz();

    TVojDate &SixzDate() const { return CastDate(); }
    TVojTimeZone &SixzDateTimeZone() const { return CastDateTimeZone(); }

    bool UserValues() const override { return UserSixz; }
    void Init() override;
    void Assign(const TMySixz &Source);

    bool UserSixz = false;
    int UserTGGod = -1;     // heaven branch over the stem's lodging branch; -1 not set
    int UserLayoutNum = -1; // -1 not set

protected:
    void RandUserValues() override;
};

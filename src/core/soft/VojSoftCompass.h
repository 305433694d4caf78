#pragma once
// The core object's compass model as the core and the scripts see it: the
// turn of its ring plate. The model itself is a compass control of the
// controls layer, which the core does not link; that control implements
// this, so a script reads the angle through a checked call and a renamed
// accessor fails to build instead of reading 0.
class TSoftCompass
{
public:
    virtual ~TSoftCompass() = default;
    // Turn of the ring plate in degrees, kept in 0 .. 360.
    virtual double Angle() const = 0;
    virtual void SetAngle(double Value) = 0;

protected:
    TSoftCompass() = default;
    TSoftCompass(const TSoftCompass &) = default;
    TSoftCompass &operator=(const TSoftCompass &) = default;
};

#pragma once
// The screen scale of a picture taken at another resolution: set for as
// long as the scope lives and put back on every way out, so that no early
// return or failure leaves the screen drawing at the picture's scale.
#include "foundation/graphics/VojScreenScale.h"

class TScreenScaleScope
{
public:
    explicit TScreenScaleScope(float Scale) : kept_(ScreenScale()) { SetScreenScale(Scale); }
    ~TScreenScaleScope() { SetScreenScale(kept_); }
    TScreenScaleScope(const TScreenScaleScope &) = delete;
    TScreenScaleScope &operator=(const TScreenScaleScope &) = delete;

private:
    float kept_;
};

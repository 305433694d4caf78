/*
 * Holds the one process-wide picker function; a reference from CastPersonPicker sees later
 * replacements too.
 */
#include "screens/chart/VojCastPicker.h"

namespace {
TPersonPicker &Picker()
{
    static TPersonPicker picker;
    return picker;
}
} // namespace

void SetCastPersonPicker(TPersonPicker Picker1)
{
    Picker() = std::move(Picker1);
}

const TPersonPicker &CastPersonPicker()
{
    return Picker();
}

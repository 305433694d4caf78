#include "shell/frames/VojInterfaceStyle.h"

#include "controls/style/VojStyleAdjust.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/graphics/VojBitmapHelper.h"

namespace {
std::optional<bool> decided;
}

std::optional<bool> InterfaceStyleLight()
{
    if (CoreSoft)
        return CoreSoft->IsStyleLight;
    if (decided)
        return decided;
    const qint64 list = GetListViewBackgroundColor();
    if (list < 0)
        return std::nullopt;
    return IsLightColor(TAlphaColor(list));
}

void SetInterfaceStyleLight(std::optional<bool> Value) { decided = Value; }

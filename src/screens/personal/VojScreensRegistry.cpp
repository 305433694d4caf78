#include "screens/personal/VojScreensRegistry.h"

#include "shell/main/VojModuleScreens.h"

void RegisterScreens()
{
    // Each screen of this layer adds its RegisterModuleScreen call here.
}

#include "ModuleStartup.h"

ModuleStartup::ModuleStartup()
{
}

ModuleStartup::~ModuleStartup()
{
}

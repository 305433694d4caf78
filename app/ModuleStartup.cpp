#include "ModuleStartup.h"

#include "calendar/astro/AstroEngine.h"
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZoneModule.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/platform/VojStartup.h"
#include "foundation/widgets/VojKeyboard.h"

#include <array>

namespace {

struct ModuleStep
{
    void (*Init)();
    void (*Done)();
};

// Folders first (every later module reads them), then the chart-text
// settings, the astronomical engine's shared objects, the zones (whose true
// solar time uses the engine), the ephemeris with the "." decimal separator,
// the language manager (which loads the term table) and last the keyboard
// handler, which needs the application object.
constexpr std::array<ModuleStep, 7> ModuleSteps{{
    {InitConsts, DoneConsts},
    {InitGraphicsSettings, DoneGraphicsSettings},
    {InitAstroEngine, DoneAstroEngine},
    {InitTimeZoneModule, DoneTimeZoneModule},
    {[] { InitDateModule(); }, DoneDateModule},
    {InitGlobalLang, DoneGlobalLang},
    {InitKeyboard, DoneKeyboard},
}};

} // namespace

ModuleStartup::ModuleStartup()
{
    for (const ModuleStep &step : ModuleSteps)
        step.Init();
}

ModuleStartup::~ModuleStartup()
{
    for (auto step = ModuleSteps.rbegin(); step != ModuleSteps.rend(); ++step)
        step->Done();
}

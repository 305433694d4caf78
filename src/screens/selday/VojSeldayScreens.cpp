#include "screens/selday/VojSeldayScreens.h"

#include "screens/selday/FrmMonth.h"
#include "screens/selday/FrmSelday.h"

#include "calendar/date/VojDate.h"
#include "core/soft/VojSoft.h"
#include "shell/main/VojModuleScreens.h"

namespace {
// The month calendar module's own date, made at its first opening and kept,
// so that the screen reopens on the last picked day.
TVojDate *MonthModuleDate()
{
    // Lives for the whole run, past the end of main's objects.
    static TVojDate *date = new TVojDate(false);
    return date;
}

// The date the month calendar works on for the opening module: date
// selection moves its engine's date, the month module its own.
TVojDate *MonthDateFor(int Module)
{
    if (Module == TMonthFrame::SeldayModule && CoreSoft && CoreSoft->VojSelday)
        return CoreSoft->VojSelday->SeldayDate.get();
    return MonthModuleDate();
}
} // namespace

void RegisterSeldayScreens()
{
    RegisterModuleScreen(
        TModuleScreenKind::DayPage, [](QWidget *Owner) -> TVojFrame * { return new TSeldayFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TSeldayFrame *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
        });
    RegisterModuleScreen(
        TModuleScreenKind::Month, [](QWidget *Owner) -> TVojFrame * { return new TMonthFrame(Owner); },
        [](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
            static_cast<TMonthFrame *>(Frame)->ShowFrame(QString(), std::move(DoClose), MonthDateFor(Args.Module));
        });
}

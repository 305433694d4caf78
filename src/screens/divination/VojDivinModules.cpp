#include "screens/divination/VojDivinModules.h"

#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"

bool IsCastModule(int Module)
{
    switch (Module) {
    case ModCMDJ:
    case ModDivin:
    case ModGold:
    case ModSixz:
    case ModPlum:
    case ModBgDivin: return true;
    default: return false;
    }
}

TMyCastRecord *ModuleCastRecord(const TVojSoft &Soft, int Module)
{
    switch (Module) {
    case ModCMDJ: return &Soft.VojCMDJ->MyCMDJ();
    case ModDivin: return &Soft.VojDivin->MyDivin();
    case ModGold: return &Soft.VojGold->MyGold();
    case ModSixz: return &Soft.VojSixz->MySixz();
    case ModPlum: return &Soft.VojPlum->MyPlum();
    case ModBgDivin: return &Soft.VojBgDivin->MyBgDivin();
    default: return nullptr;
    }
}

TVojDate *ModuleCastDate(const TVojSoft &Soft, int Module)
{
    TMyCastRecord *record = ModuleCastRecord(Soft, Module);
    return record ? &record->CastDate() : nullptr;
}

namespace {

// A cast without a known way of casting still gets the date's hexagram drawn:
// only the refusals keep the chart from changing.
TDivinCast Refusal(TDivinCast Result)
{
    return Result == TDivinCast::UnknownType ? TDivinCast::Done : Result;
}

} // namespace

TDivinCast AccModule(TVojSoft &Soft, int Module)
{
    switch (Module) {
    case ModCMDJ: Soft.VojCMDJ->AccCMDJ(); break;
    case ModDivin: return Refusal(Soft.VojDivin->AccDivin());
    case ModGold: Soft.VojGold->AccGold(); break;
    case ModSixz: Soft.VojSixz->AccSixz(); break;
    case ModPlum: return Refusal(Soft.VojPlum->AccPlum());
    case ModBgDivin: Soft.VojBgDivin->AccBgDivin(); break;
    default: break;
    }
    return TDivinCast::Done;
}

QString CastRefusedText(TDivinCast Result)
{
    // The screens let no other refusal through; a record written elsewhere
    // gets the engine's own account of it.
    return Result == TDivinCast::NegativeNumber ? Translate(QStringLiteral("DivinNumberError"))
                                                : DivinCastMessage(Result);
}

int StoreModuleCast(TVojSoft &Soft, int Module, int BirKey, bool IsNew)
{
    switch (Module) {
    case ModCMDJ: return Soft.MyCMDJToDB(Soft.VojCMDJ->MyCMDJ(), BirKey, IsNew);
    case ModDivin: return Soft.MyDivinToDB(Soft.VojDivin->MyDivin(), BirKey, IsNew);
    case ModGold: return Soft.MyGoldToDB(Soft.VojGold->MyGold(), BirKey, IsNew);
    case ModSixz: return Soft.MySixzToDB(Soft.VojSixz->MySixz(), BirKey, IsNew);
    case ModPlum: return Soft.MyPlumToDB(Soft.VojPlum->MyPlum(), BirKey, IsNew);
    case ModBgDivin: return Soft.MyBgDivinToDB(Soft.VojBgDivin->MyBgDivin(), BirKey, IsNew);
    default: return -1;
    }
}

int UserViewValue(int Module)
{
    switch (Module) {
    case ModCMDJ: return 4;
    case ModDivin:
    case ModBgDivin: return 2;
    case ModGold:
    case ModSixz: return 1;
    case ModPlum: return 3;
    default: return -1;
    }
}

bool IsUserView(int Module, int View)
{
    if (Module == ModCMDJ)
        return View >= 4;
    if (Module == ModBgDivin)
        return View != 0 && View != 1;
    return IsCastModule(Module) && View == UserViewValue(Module);
}

QString ModuleBirsTable(int Module)
{
    return IsCastModule(Module) ? QString(ModuleTable[Module].BirsDB) : QString();
}

/*
 * Connects a module number with the engine that holds its chart record, and moves that record
 * between a database row, the engine and the edit form. Loading fills the record inside the
 * engine; saving and the choice of form then read that same record, so they work on whatever was
 * put there last. A new module with records needs a case in both switches for loading and saving,
 * or it is treated as a possible house module.
 */
#include "screens/records/VojBirsRecords.h"

#include "screens/records/VojBirsList.h"

#include "core/soft/VojSoft.h"

bool LoadBirsRecord(TVojSoft &Soft, int Module, const TSQLiteQuery &Row)
{
    switch (Module) {
    case 2: Soft.DBToMyCMDJ(Row, Soft.VojCMDJ->MyCMDJ(), true); return true;
    case 5: Soft.DBToMyDivin(Row, Soft.VojDivin->MyDivin(), true); return true;
    case 11: Soft.DBToMyGold(Row, Soft.VojGold->MyGold(), true); return true;
    case 12: Soft.DBToMySixz(Row, Soft.VojSixz->MySixz(), true); return true;
    case 15: Soft.DBToMyPlum(Row, Soft.VojPlum->MyPlum(), true); return true;
    case 16: Soft.DBToMyBgDivin(Row, Soft.VojBgDivin->MyBgDivin(), true); return true;
    case 22: Soft.DBToMyGvDivin(Row, Soft.VojGvDivin->MyGvDivin(), true); return true;
    // House modules share one engine record, so they are recognised by IsHouseModule instead of
    // one case each. Other numbers leave the engines untouched.
    default:
        if (!IsHouseModule(Module))
            return false;
        Soft.DBToMyHouse(Row, Soft.VojHouse->MyHouse(), true);
        return true;
    }
}

int SaveBirsRecord(TVojSoft &Soft, int Module, int BirKey, bool IsNew)
{
    switch (Module) {
    case 2: return Soft.MyCMDJToDB(Soft.VojCMDJ->MyCMDJ(), BirKey, IsNew);
    case 5: return Soft.MyDivinToDB(Soft.VojDivin->MyDivin(), BirKey, IsNew);
    case 11: return Soft.MyGoldToDB(Soft.VojGold->MyGold(), BirKey, IsNew);
    case 12: return Soft.MySixzToDB(Soft.VojSixz->MySixz(), BirKey, IsNew);
    case 15: return Soft.MyPlumToDB(Soft.VojPlum->MyPlum(), BirKey, IsNew);
    case 16: return Soft.MyBgDivinToDB(Soft.VojBgDivin->MyBgDivin(), BirKey, IsNew);
    case 22: return Soft.MyGvDivinToDB(Soft.VojGvDivin->MyGvDivin(), BirKey, IsNew);
    default: return IsHouseModule(Module) ? Soft.MyHouseToDB(Soft.VojHouse->MyHouse(), BirKey, IsNew) : -1;
    }
}

TCastFormRequest BirsRecordEditForm(const TVojSoft &Soft, int Module)
{
    switch (Module) {
    case 2: return BirsEditForm(Module, Soft.VojCMDJ->MyCMDJ().UseFG, false, 0, {});
    case 11: return BirsEditForm(Module, false, Soft.VojGold->MyGold().UserGold, 0, {});
    case 12: return BirsEditForm(Module, false, Soft.VojSixz->MySixz().UserSixz, 0, {});
    case 5: return BirsEditForm(Module, false, false, Soft.VojDivin->MyDivin().GetType, {});
    case 15: {
        const auto &plum = Soft.VojPlum->MyPlum();
        return BirsEditForm(Module, false, false, plum.GetType, plum.GetDivin3);
    }
    // Modules 16 and 22 also end here, together with the house modules: the form is chosen from
    // the number alone, with nothing read from their engine records.
    default: return BirsEditForm(Module, false, false, 0, {});
    }
}

/*
 * Builds the core object, takes it down in a set order, and keeps calendar options and language in
 * step across the settings and the engines. The natal engine is made first because its person
 * record is handed to every other engine except date selection. Settings and chart options are
 * then loaded, and SyncDateOp spreads the natal calendar options to the other dates. Module
 * numbers tie the rest together: IndexOf finds one from a code, and ModuleDate turns one into the
 * engine date that NowHourMode reads.
 */
#include "core/soft/VojSoft.h"

#include "calendar/date/VojDate.h"
#include "core/backup/VojBackupRestore.h"
#include "core/db/VojDBSoft.h"
#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojMyData.h"
#include "engines/card/VojGvDivin.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/platform/VojFolders.h"

// The constructor does not set this, so code that runs during construction cannot count on it.
TVojSoft *CoreSoft = nullptr;
std::function<void(const QString &Step)> TVojSoft::ConstructionTrace;
TVojSoft::TCompassModelFactory TVojSoft::CompassModelFactory;

// If a step throws, the destructor does not run: the members built so far free themselves in
// reverse order of declaration, not in the order of its resets.
TVojSoft::TVojSoft(int VojSoft1, bool UseDB, bool ClearLeftovers)
{
    NowVojSoft = VojSoft1;
    Trace("NowVojSoft");
    if (UseDB) {
        // A restore or a backup the program did not live to finish leaves
        // its files.
        if (ClearLeftovers) {
            StartNote = RemoveStaleRestoreFiles(UserFolder());
            RemoveStaleBackupFiles(BackupFolder());
            RemoveStaleBackupFiles(DownloadsFolder());
        }
        // Without UseDB this pointer stays null, and the natal engine below receives that null.
        VojDB = std::make_unique<TVojDB>();
        Trace("VojDB");
        VojDB->OpenDB();
        Trace("OpenDB");
    }
    SysOp = std::make_unique<TSysOp>();
    Trace("SysOp");
    // The natal engine's own person record is shared by every engine but
    // date selection.
    VojFate = std::make_unique<TVojFate>(nullptr, VojDB.get());
    Trace("VojFate");
    // A plain pointer into the record VojFate owns, so VojFate has to exist before any engine that
    // is given it.
    TMyData *shared = VojFate->MyData.get();
    VojDivin = std::make_unique<TVojDivin>(shared);
    Trace("VojDivin");
    VojPlum = std::make_unique<TVojPlum>(shared);
    Trace("VojPlum");
    VojBgDivin = std::make_unique<TVojBgDivin>(shared);
    Trace("VojBgDivin");
    VojGvDivin = std::make_unique<TVojGvDivin>(shared);
    Trace("VojGvDivin");
    VojCMDJ = std::make_unique<TVojCMDJ>(shared);
    Trace("VojCMDJ");
    VojGold = std::make_unique<TVojGold>(shared);
    Trace("VojGold");
    VojSixz = std::make_unique<TVojSixz>(shared);
    Trace("VojSixz");
    VojSelday = std::make_unique<TVojSelday>();
    Trace("VojSelday");
    VojHouse = std::make_unique<TVojHouse>(shared);
    Trace("VojHouse");
    // Consulted only here, so a factory registered after construction has no effect on this
    // object.
    if (CompassModelFactory)
        VojCompass = CompassModelFactory();
    Trace("VojCompass");
    MyDataList.clear();
    Trace("MyDataList");
    // Tied to the address of the Qi Men record's date, so VojCMDJ must already be built.
    NowCMDJOp = std::make_unique<TVojCMDJOp>(&VojCMDJ->MyCMDJ().CMDJDate());
    Trace("NowCMDJOp");
    ForegroundUpdate = nullptr;
    VojMark = QImage();
    MoonBitmap = QImage();
    Trace("Bitmaps");
    UseBirDB = true;
    OpLoad(true);
    Trace("OpLoad");
    // Both scratch dates are still null while OpLoad runs, and SyncDateOp dereferences them, so
    // they have to be made before it is called.
    TempDate = std::make_unique<TVojDate>(false);
    NowDate = std::make_unique<TVojDate>(false);
    Trace("Dates");
    SyncDateOp();
    Trace("SyncDateOp");
}

// Without these explicit resets the members would go in reverse order of declaration, and the
// database would outlive the settings and the engines.
TVojSoft::~TVojSoft()
{
    // The database first, the person records last; nothing is saved here.
    VojDB.reset();
    SysOp.reset();
    VojFate.reset();
    VojDivin.reset();
    VojPlum.reset();
    VojBgDivin.reset();
    VojGvDivin.reset();
    VojCMDJ.reset();
    VojGold.reset();
    VojSixz.reset();
    VojSelday.reset();
    VojHouse.reset();
    VojCompass.reset();
    TempDate.reset();
    NowDate.reset();
    MyDataList_Clear();
    NowCMDJOp.reset();
    VojMark = QImage();
    MoonBitmap = QImage();
}

TMyData &TVojSoft::MyData() const
{
    return *VojFate->MyData;
}

// The four dictionary switches are read at each call, so a changed setting shows only after the
// analysis is run again.
void TVojSoft::AccFate()
{
    VojFate->AccFate(SysOp->UseWordStroke, SysOp->UseWordTS, SysOp->UseWordFive, SysOp->UseWordFiveSound);
}

void TVojSoft::AccName()
{
    VojFate->AccName(SysOp->UseWordStroke, SysOp->UseWordTS, SysOp->UseWordFive, SysOp->UseWordFiveSound);
}

void TVojSoft::AccComp()
{
    VojFate->AccComp(SysOp->UseWordStroke, SysOp->UseWordTS, SysOp->UseWordFive, SysOp->UseWordFiveSound);
}

void TVojSoft::AccNameComp()
{
    VojFate->AccNameComp(SysOp->UseWordStroke, SysOp->UseWordTS, SysOp->UseWordFive, SysOp->UseWordFiveSound);
}

bool TVojSoft::IsChinese(const QString &Str) const
{
    if (Str.trimmed().isEmpty() || !VojDB)
        return false;
    // Filled by the lookup and then dropped; only whether the character was found matters.
    TVojWord word;
    return VojDB->LoadVojWord(GetCharCode(Str, 0), word, SysOp->UseWordStroke, SysOp->UseWordTS, SysOp->UseWordFive,
                              SysOp->UseWordFiveSound, 0);
}

void TVojSoft::Trace(const char *Step) const
{
    // Calling an empty std::function would throw, so the trace is optional.
    if (ConstructionTrace)
        ConstructionTrace(QString::fromLatin1(Step));
}

int TVojSoft::IndexOf(const QString &Str)
{
    // The first character is not checked and anything past the third is ignored: "L21" and "X21b"
    // both look up "21".
    const QString id = Str.mid(1, 2);
    for (int n = 0; n < ModuleCount; ++n)
        if (id == ModuleTable[n].ID)
            return n;
    return -1;
}

void TVojSoft::UpdateLangID(int LangID1)
{
    if (!GlobalLang || GlobalLang->LangID() == LangID1)
        return;
    GlobalLang->SetLangID(LangID1);
    // Read back from the language object, so the settings hold the language it really took.
    SysOp->LangID = GlobalLang->LangID();
    // Must follow SetLangID, because the new default name is built from translated words; a name
    // the user chose is left alone.
    SysOp->RenameDefaultSect();
    // Converts in place: switching back later converts the converted text, since the earlier
    // wording is not kept.
    const auto convert = [](QString &Text) { Text = GlobalLang->ConvertC2C(Text, false); };
    const auto convertAll = [&convert](auto &Texts) {
        for (QString &text : Texts)
            convert(text);
    };
    for (int i = 0; i < 2; ++i) {
        convert(SysOp->DateTypeCLShowStr[i]);
        convert(SysOp->DateTypeTWShowStr[i]);
    }
    TVojFateOp &fate = *VojFate->VojFateOp;
    convertAll(fate.TenStarShowStr);
    // A fixed bound, unlike convertAll, which follows the container's own size; an entry added
    // past the twelfth would stay unconverted.
    for (int i = 0; i < 12; ++i) {
        convert(fate.CSShowStr[i]);
        convert(fate.TaisaGonShowStr[0][i]);
        convert(fate.TaisaGonShowStr[1][i]);
        convert(fate.TaisaShowStr[0][i]);
        convert(fate.TaisaShowStr[1][i]);
    }
    convertAll(fate.GodShowStr);
    convertAll(fate.ShowStarStr);
    for (int i = 0; i < 12; ++i) {
        convert(fate.ShowBorshyhStr[i]);
        convert(fate.ShowJCStr[i]);
        convert(fate.ShowSCStr[i]);
    }
    convertAll(fate.ShowMiscStarStr);
    convertAll(fate.ShowFlowStarStr);
    convert(fate.Change4Symbol);
    convert(fate.ProSymbol);
    // The generals keep their own characters (天后, 神后) through the
    // conversion itself.
    convertAll(VojGold->VojGoldOp().SixzGodShowStr);
    convertAll(VojGold->VojGoldOp().GoldGodShowStr);
    convertAll(VojSixz->VojSixzOp().SixzGodShowStr);
}

// The parameter is ignored. With neither picture set, the caller gets a null image.
const QImage &TVojSoft::ShowMark(bool) const
{
    return SysOp->MpMark.isNull() ? VojMark : SysOp->MpMark;
}

// Returns the engine's live date, so changes through the reference reach the chart. Module 8 and
// module 21 share the house date; a number not listed, such as 0, falls back to the natal date.
TVojDate &TVojSoft::ModuleDate(int Module) const
{
    switch (Module) {
    case 2: return VojCMDJ->MyCMDJ().CMDJDate();
    case 4: return *VojSelday->SeldayDate;
    case 5: return VojDivin->MyDivin().DivinDate();
    case 11: return VojGold->MyGold().GoldDate();
    case 12: return VojSixz->MySixz().SixzDate();
    case 8:
    case 9:
    case 10:
    case 20:
    case 21: return VojHouse->MyHouse().HouseDate();
    case 15: return VojPlum->MyPlum().DivinDate();
    case 16: return VojBgDivin->MyBgDivin().BgDivinDate();
    case 22: return VojGvDivin->MyGvDivin().GvDivinDate();
    default: return MyData().FateDate();
    }
}

int TVojSoft::NowHourMode() const
{
    return ModuleDate(NowVojSoft).DateOp.HourMode();
}

// The natal date is left out because it is the source of the copy. The pointers are not owned and
// hold only while the engines and their dates exist.
std::vector<TVojDate *> TVojSoft::EngineDates() const
{
    return {&VojDivin->MyDivin().DivinDate(),       &VojPlum->MyPlum().DivinDate(),
            &VojBgDivin->MyBgDivin().BgDivinDate(), &VojGvDivin->MyGvDivin().GvDivinDate(),
            &VojCMDJ->MyCMDJ().CMDJDate(),          &VojGold->MyGold().GoldDate(),
            &VojSixz->MySixz().SixzDate(),          VojSelday->SeldayDate.get(),
            &VojHouse->MyHouse().HouseDate(),       &VojHouse->MyHouse().FlowDate()};
}

void TVojSoft::SyncDateOp()
{
    const TDateOp &natal = MyData().FateDate().DateOp;
    // The scratch dates take the options but are not recomputed here.
    TempDate->DateOp.AssignNoHourMode(&natal);
    NowDate->DateOp.AssignNoHourMode(&natal);
    const std::vector<TVojDate *> dates = EngineDates();
    for (TVojDate *date : dates)
        date->DateOp.AssignNoHourMode(&natal);
    // A second pass, so that no date is recomputed before all of them have the new options.
    for (TVojDate *date : dates)
        date->AccDate();
}

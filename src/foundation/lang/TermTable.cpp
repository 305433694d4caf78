/*
 * Fills global word lists and single texts from "Key=value" lines, so that readers use plain
 * variables. kSlots ties a key to the variable it fills, and a hash over it finds the slot. Text
 * from a string or a file is cut into lines and each line into key and value, which ParseEntry
 * stores; the built-in table hands its pairs to ParseEntry directly. A load clears nothing
 * beforehand, so a partial table can be laid over a full one. Each load that gets as far as
 * parsing ends by rebuilding GoodBadMark, which is derived from GoodBad.
 */
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTextFamilies.h"
#include "foundation/text/VojFunc.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <array>

namespace Term {

// Space and MpTitle take the value of their line as one text: it is not split, so commas and
// quotes stay in it, and an empty value empties the text, whereas an empty value leaves a list as
// it was.
QString Space;
QString MpTitle;
// Derived, not read: it has no slot in kSlots, so a line "GoodBadMark=x" is ignored like any
// unknown key. SetGoodBadMark makes it from the second word of GoodBad; with the words "yes,no" it
// becomes "(no)".
QString GoodBadMark;

// A load replaces the contents of these lists in place, so a reference to a single word must not
// be kept across a load; the list objects themselves stay where they are. The parser reaches a
// list through its slot in kSlots, so a name added here also needs a slot there, or no table line
// can fill it.
QStringList IncludeH, IncludeV, BigNumC, BigNumC1, Num0, FO4;
QStringList BirGroup, IY, IYSymbol, IYSymbol1, Have, Sex, Sex1, Sex2;
QStringList Sex3, ForwardBack, DateType, DateType1, DateTypeCL;
QStringList DateTypeTW, DateLabel, DateLabelSK, EMonth, WeekLabel;
QStringList Week, ChineseWeek, Five, FiveSound, Stem, Bran, Bir12;
QStringList HourCB, HourCBTime, JH0AB, JH1AB, Season, JH, SmallBig;
QStringList LunarMonth, LunarDay, GB, GlobeSeat, GlobeSeatSymbol;
QStringList MoonPhase, MoonPhaseSymbol, Age, Arrow, TDZ, SUS, Won;
QStringList TenStar, TenStar1, TenStarType, CS, CS1, BodyName;
QStringList BgLayout, God, BabyBad, Taisa0, Taisa1, TaisaGon0;
QStringList TaisaGon1, TaisaDoc0, UseBadGod, LDRLayout, FG6TS, Bg5;
QStringList Gon, Gon1, Star, JC, SC, SCShow, JC_ZYGV, JC_DJGV;
QStringList SC_ZYGV, SC_DJGV, SC_ZZGV, BS_DJGV, BSShow, MiscStar;
QStringList FlowStar, Change4, Change4Symbol, Pro, ProSymbol, Flow;
QStringList Flow1, FiveBoard, GonFix, GvHint, Radical, Phonetic;
QStringList UseWordFive, CompLayout, NameLayout, Gon9Date, ML, LL;
QStringList GoodBad, GoodBad1, GoodBadSymbol, GoodBadSymbol1, House;
QStringList Sign, Planet, SignSymbol, PlanetSymbol, AspectSymbol;
QStringList HouseSys, Divin8, Divin8Symbol, Divin64, Divin64s;
QStringList Divin64Symbol, Divin64Doc1, Divin64Doc2, Animail;
QStringList Animail1, DivinSUS, ChgState, DivinSymbol, DivinHint;
QStringList DivinGetType, PlumGetType, GvDivinCardType;
QStringList VojMpGvDivinTypeName, GvDivinCardTypeGvStar;
QStringList GvDivinCardTypeGvStarName, GvDivinCardTypeChange4;
QStringList CMDJDoor, CMDJStar9, CMDJStar9s, CMDJDayStar9, CMDJBYDou;
QStringList CMDJBY, CMDJWon, CMDJGon12, CMDJGod12, CMDJGod8;
QStringList CMDJGod8s, CMDJGod81, CMDJGod81s, CMDJGod9, CMDJGod9s;
QStringList CMDJGod91, CMDJGod91s, CMDJLayout, CMDJLayoutSymbol;
QStringList CMDJLayouts, CMDJATG, CMDJCST, Gold4, GoldGod, GoldSS;
QStringList Sixz3, Sixz4, SixzGod, SixzGods, SixzClass, SixzOSymbol;
QStringList Intimate, Intimate1, SixzSZT, SixzSS, SixzSSItem;
QStringList SelUseGroup, SelUse, SelUseDoc, SelGodGood, SelGodBad;
QStringList SelGodMisc, SelGodHour, TS, Star28, Star28Five, DSStar;
QStringList CeDay, BoDay, WTStar, WTStar1, WTPos, BabyGod;
QStringList BabyGodSeat, SolarEclipse, MoonEclipse, Look, Sun;
QStringList SelCheck, SelInterCheck, FlyGood, FlyBad, HSWC, FiveGood;
QStringList SelSKLayout, Pos4, Pos8, Seat8, Seat8Pos, Seat24, ST, STs;
QStringList BJBig, BJBigStar, SKLayout, CityGate, HouseStar9;
QStringList Star9LoHi, GuanSha, CK8, CK24, eCK8, eCK24, NumSymbol;
QStringList Inter60, Inter60Five, Math, ProgCmd, ProgClose, ProgSave;
QStringList ProgDoc, ProgDefVar, ProgError, ProgFunc, ProgOper;
QStringList ProgOper1, ProgMisc, ProgDateType, ProgDateRange;
QStringList ProgInput, ProgMenu, ProgCanvas, ChartSeries, ProgChart;
QStringList ProgIs, ProgGvGon, ProgGvHave, ProgGvMutil, ProgGvClip;
QStringList ProgObject, SystemProp, MyDataProp, DateProp1, DateProp2;
QStringList StemProp, BranProp, FGProp, FiveProp, Divin8Prop, BJProp;
QStringList TenStarProp, StemHide, ProgGod, ProgName, ProgComp;
QStringList ProgComp1, ProgCMDJMp, ProgMp, ProgMpCMD, BgProp, GvProp;
QStringList GvStarProp, GvGonProp, GvC4Self0, GvC4Self1, NameProp;
QStringList CompProp, NameLayoutProp, CompLayoutProp, WordProp;
QStringList AstroProp, AstroGon, AstroGonProp, PlanetProp, SignProp;
QStringList DivinProp, DivinDivin, DivinMas, DivinBit, DivinBitProp;
QStringList DivinFiveProp, DivinWonProp, DivinIntimateProp;
QStringList DivinSUSProp, PlumProp, PlumDivin, PlumDivinProp;
QStringList PlumDivinBit, BgDivinProp, GvDivinProp, CMDJProp;
QStringList CMDJMpProp, CMDJMpGonProp, CMDJGonProp, GoldProp;
QStringList Gold4Prop, SixzProp, SixzTrans3Prop, SixzClass4Prop;
QStringList SixzTPProp, SixzDPProp, SixzGonProp, SixzGodProp;
QStringList SixzFlowProp, SeldayProp, SelMiscProp, SelMarryProp;
QStringList SelInterProp, SelMixProp, SelSKProp, SelDSProp;
QStringList SeldaySKProp, HouseProp, HouseDataProp, HouseBJProp;
QStringList HouseBJDivinProp, HouseSKProp, HouseSKGonProp;
QStringList HouseCKProp, HouseCKSeat8Prop, HouseCKSeat24Prop;
QStringList HouseGBGonProp, HouseVar, CompassProp, SoftOp, SysOpProp;
QStringList DateOp, DateOpProp, BgOpProp, GvOpProp, NameOpProp;
QStringList DivinOpProp, PlumOpProp, BgDivinOpProp, GvDivinOpProp;
QStringList CMDJOpProp, GoldOpProp, SixzOpProp, SelOpProp;
QStringList HouseOpProp, NetDataProp, ProgFile, ProgFileOper;
QStringList ProgFileMulti, MpMisc, MpBgMisc, MpGvMisc, MpNameMisc;
QStringList MpSelMisc, MpDivinMisc, MpPlumMisc, MpCMDJMisc;
QStringList MpCMDJMiscHour, MpCMDJMiscDay, MpCMDJMiscMonth;
QStringList MpCMDJMiscYear, MpCMDJMiscTP, MpCMDJMiscDoor;
QStringList MpCMDJMiscStar9, MpCMDJMiscGod8, MpSixzMisc, MpHouseMisc;
QStringList ModuleNameList, ModuleShortNameList, ModuleGroupNameList;

namespace {

// One key of the table: it names either a list or a single text.
struct Slot
{
    // Views the literal in kSlots, which lasts as long as the program, so the hash can use the
    // view as its key without a copy.
    QStringView key;
    // Null for a key that names a single text. Exactly one of list and text is set in a slot:
    // ParseEntry tests text first and then writes through list without another test, so a slot
    // with neither would dereference null.
    QStringList *list;
    // Null for a key that names a list. When it is set, ParseEntry stores the value here and never
    // looks at list.
    QString *text;
};

// The key list, in the order in which keys are tested and the built-in text
// is written.
const std::array kSlots = {
    Slot{u"Space", nullptr, &Space},
    Slot{u"IncludeH", &IncludeH, nullptr},
    Slot{u"IncludeV", &IncludeV, nullptr},
    Slot{u"BigNumC", &BigNumC, nullptr},
    Slot{u"BigNumC1", &BigNumC1, nullptr},
    Slot{u"Num0", &Num0, nullptr},
    Slot{u"FO4", &FO4, nullptr},
    Slot{u"BirGroup", &BirGroup, nullptr},
    Slot{u"IY", &IY, nullptr},
    Slot{u"IYSymbol", &IYSymbol, nullptr},
    Slot{u"IYSymbol1", &IYSymbol1, nullptr},
    Slot{u"Have", &Have, nullptr},
    Slot{u"Sex", &Sex, nullptr},
    Slot{u"Sex1", &Sex1, nullptr},
    Slot{u"Sex2", &Sex2, nullptr},
    Slot{u"Sex3", &Sex3, nullptr},
    Slot{u"ForwardBack", &ForwardBack, nullptr},
    Slot{u"DateType", &DateType, nullptr},
    Slot{u"DateType1", &DateType1, nullptr},
    Slot{u"DateTypeCL", &DateTypeCL, nullptr},
    Slot{u"DateTypeTW", &DateTypeTW, nullptr},
    Slot{u"DateLabel", &DateLabel, nullptr},
    Slot{u"DateLabelSK", &DateLabelSK, nullptr},
    Slot{u"EMonth", &EMonth, nullptr},
    Slot{u"WeekLabel", &WeekLabel, nullptr},
    Slot{u"Week", &Week, nullptr},
    Slot{u"ChineseWeek", &ChineseWeek, nullptr},
    Slot{u"Five", &Five, nullptr},
    Slot{u"FiveSound", &FiveSound, nullptr},
    Slot{u"Stem", &Stem, nullptr},
    Slot{u"Bran", &Bran, nullptr},
    Slot{u"Bir12", &Bir12, nullptr},
    Slot{u"HourCB", &HourCB, nullptr},
    Slot{u"HourCBTime", &HourCBTime, nullptr},
    Slot{u"JH0AB", &JH0AB, nullptr},
    Slot{u"JH1AB", &JH1AB, nullptr},
    Slot{u"Season", &Season, nullptr},
    Slot{u"JH", &JH, nullptr},
    Slot{u"SmallBig", &SmallBig, nullptr},
    Slot{u"LunarMonth", &LunarMonth, nullptr},
    Slot{u"LunarDay", &LunarDay, nullptr},
    Slot{u"GB", &GB, nullptr},
    Slot{u"GlobeSeat", &GlobeSeat, nullptr},
    Slot{u"GlobeSeatSymbol", &GlobeSeatSymbol, nullptr},
    Slot{u"MoonPhase", &MoonPhase, nullptr},
    Slot{u"MoonPhaseSymbol", &MoonPhaseSymbol, nullptr},
    Slot{u"Age", &Age, nullptr},
    Slot{u"Arrow", &Arrow, nullptr},
    Slot{u"TDZ", &TDZ, nullptr},
    Slot{u"SUS", &SUS, nullptr},
    Slot{u"Won", &Won, nullptr},
    Slot{u"TenStar", &TenStar, nullptr},
    Slot{u"TenStar1", &TenStar1, nullptr},
    Slot{u"TenStarType", &TenStarType, nullptr},
    Slot{u"CS", &CS, nullptr},
    Slot{u"CS1", &CS1, nullptr},
    Slot{u"BodyName", &BodyName, nullptr},
    Slot{u"BgLayout", &BgLayout, nullptr},
    Slot{u"God", &God, nullptr},
    Slot{u"BabyBad", &BabyBad, nullptr},
    Slot{u"Taisa0", &Taisa0, nullptr},
    Slot{u"Taisa1", &Taisa1, nullptr},
    Slot{u"TaisaGon0", &TaisaGon0, nullptr},
    Slot{u"TaisaGon1", &TaisaGon1, nullptr},
    Slot{u"TaisaDoc0", &TaisaDoc0, nullptr},
    Slot{u"UseBadGod", &UseBadGod, nullptr},
    Slot{u"LDRLayout", &LDRLayout, nullptr},
    Slot{u"FG6TS", &FG6TS, nullptr},
    Slot{u"Bg5", &Bg5, nullptr},
    Slot{u"Gon", &Gon, nullptr},
    Slot{u"Gon1", &Gon1, nullptr},
    Slot{u"Star", &Star, nullptr},
    Slot{u"JC", &JC, nullptr},
    Slot{u"SC", &SC, nullptr},
    Slot{u"SCShow", &SCShow, nullptr},
    Slot{u"JC_ZYGV", &JC_ZYGV, nullptr},
    Slot{u"JC_DJGV", &JC_DJGV, nullptr},
    Slot{u"SC_ZYGV", &SC_ZYGV, nullptr},
    Slot{u"SC_DJGV", &SC_DJGV, nullptr},
    Slot{u"SC_ZZGV", &SC_ZZGV, nullptr},
    Slot{u"BS_DJGV", &BS_DJGV, nullptr},
    Slot{u"BSShow", &BSShow, nullptr},
    Slot{u"MiscStar", &MiscStar, nullptr},
    Slot{u"FlowStar", &FlowStar, nullptr},
    Slot{u"Change4", &Change4, nullptr},
    Slot{u"Change4Symbol", &Change4Symbol, nullptr},
    Slot{u"Pro", &Pro, nullptr},
    Slot{u"ProSymbol", &ProSymbol, nullptr},
    Slot{u"Flow", &Flow, nullptr},
    Slot{u"Flow1", &Flow1, nullptr},
    Slot{u"FiveBoard", &FiveBoard, nullptr},
    Slot{u"GonFix", &GonFix, nullptr},
    Slot{u"GvHint", &GvHint, nullptr},
    Slot{u"Radical", &Radical, nullptr},
    Slot{u"Phonetic", &Phonetic, nullptr},
    Slot{u"UseWordFive", &UseWordFive, nullptr},
    Slot{u"CompLayout", &CompLayout, nullptr},
    Slot{u"NameLayout", &NameLayout, nullptr},
    Slot{u"Gon9Date", &Gon9Date, nullptr},
    Slot{u"ML", &ML, nullptr},
    Slot{u"LL", &LL, nullptr},
    Slot{u"GoodBad", &GoodBad, nullptr},
    Slot{u"GoodBad1", &GoodBad1, nullptr},
    Slot{u"GoodBadSymbol", &GoodBadSymbol, nullptr},
    Slot{u"GoodBadSymbol1", &GoodBadSymbol1, nullptr},
    Slot{u"House", &House, nullptr},
    Slot{u"Sign", &Sign, nullptr},
    Slot{u"Planet", &Planet, nullptr},
    Slot{u"SignSymbol", &SignSymbol, nullptr},
    Slot{u"PlanetSymbol", &PlanetSymbol, nullptr},
    Slot{u"AspectSymbol", &AspectSymbol, nullptr},
    Slot{u"HouseSys", &HouseSys, nullptr},
    Slot{u"Divin8", &Divin8, nullptr},
    Slot{u"Divin8Symbol", &Divin8Symbol, nullptr},
    Slot{u"Divin64", &Divin64, nullptr},
    Slot{u"Divin64s", &Divin64s, nullptr},
    Slot{u"Divin64Symbol", &Divin64Symbol, nullptr},
    Slot{u"Divin64Doc1", &Divin64Doc1, nullptr},
    Slot{u"Divin64Doc2", &Divin64Doc2, nullptr},
    Slot{u"Animail", &Animail, nullptr},
    Slot{u"Animail1", &Animail1, nullptr},
    Slot{u"DivinSUS", &DivinSUS, nullptr},
    Slot{u"ChgState", &ChgState, nullptr},
    Slot{u"DivinSymbol", &DivinSymbol, nullptr},
    Slot{u"DivinHint", &DivinHint, nullptr},
    Slot{u"DivinGetType", &DivinGetType, nullptr},
    Slot{u"PlumGetType", &PlumGetType, nullptr},
    Slot{u"GvDivinCardType", &GvDivinCardType, nullptr},
    Slot{u"VojMpGvDivinTypeName", &VojMpGvDivinTypeName, nullptr},
    Slot{u"GvDivinCardTypeGvStar", &GvDivinCardTypeGvStar, nullptr},
    Slot{u"GvDivinCardTypeGvStarName", &GvDivinCardTypeGvStarName, nullptr},
    Slot{u"GvDivinCardTypeChange4", &GvDivinCardTypeChange4, nullptr},
    Slot{u"CMDJDoor", &CMDJDoor, nullptr},
    Slot{u"CMDJStar9", &CMDJStar9, nullptr},
    Slot{u"CMDJStar9s", &CMDJStar9s, nullptr},
    Slot{u"CMDJDayStar9", &CMDJDayStar9, nullptr},
    Slot{u"CMDJBYDou", &CMDJBYDou, nullptr},
    Slot{u"CMDJBY", &CMDJBY, nullptr},
    Slot{u"CMDJWon", &CMDJWon, nullptr},
    Slot{u"CMDJGon12", &CMDJGon12, nullptr},
    Slot{u"CMDJGod12", &CMDJGod12, nullptr},
    Slot{u"CMDJGod8", &CMDJGod8, nullptr},
    Slot{u"CMDJGod8s", &CMDJGod8s, nullptr},
    Slot{u"CMDJGod81", &CMDJGod81, nullptr},
    Slot{u"CMDJGod81s", &CMDJGod81s, nullptr},
    Slot{u"CMDJGod9", &CMDJGod9, nullptr},
    Slot{u"CMDJGod9s", &CMDJGod9s, nullptr},
    Slot{u"CMDJGod91", &CMDJGod91, nullptr},
    Slot{u"CMDJGod91s", &CMDJGod91s, nullptr},
    Slot{u"CMDJLayout", &CMDJLayout, nullptr},
    Slot{u"CMDJLayoutSymbol", &CMDJLayoutSymbol, nullptr},
    Slot{u"CMDJLayouts", &CMDJLayouts, nullptr},
    Slot{u"CMDJATG", &CMDJATG, nullptr},
    Slot{u"CMDJCST", &CMDJCST, nullptr},
    Slot{u"Gold4", &Gold4, nullptr},
    Slot{u"GoldGod", &GoldGod, nullptr},
    Slot{u"GoldSS", &GoldSS, nullptr},
    Slot{u"Sixz3", &Sixz3, nullptr},
    Slot{u"Sixz4", &Sixz4, nullptr},
    Slot{u"SixzGod", &SixzGod, nullptr},
    Slot{u"SixzGods", &SixzGods, nullptr},
    Slot{u"SixzClass", &SixzClass, nullptr},
    Slot{u"SixzOSymbol", &SixzOSymbol, nullptr},
    Slot{u"Intimate", &Intimate, nullptr},
    Slot{u"Intimate1", &Intimate1, nullptr},
    Slot{u"SixzSZT", &SixzSZT, nullptr},
    Slot{u"SixzSS", &SixzSS, nullptr},
    Slot{u"SixzSSItem", &SixzSSItem, nullptr},
    Slot{u"SelUseGroup", &SelUseGroup, nullptr},
    Slot{u"SelUse", &SelUse, nullptr},
    Slot{u"SelUseDoc", &SelUseDoc, nullptr},
    Slot{u"SelGodGood", &SelGodGood, nullptr},
    Slot{u"SelGodBad", &SelGodBad, nullptr},
    Slot{u"SelGodMisc", &SelGodMisc, nullptr},
    Slot{u"SelGodHour", &SelGodHour, nullptr},
    Slot{u"TS", &TS, nullptr},
    Slot{u"Star28", &Star28, nullptr},
    Slot{u"Star28Five", &Star28Five, nullptr},
    Slot{u"DSStar", &DSStar, nullptr},
    Slot{u"CeDay", &CeDay, nullptr},
    Slot{u"BoDay", &BoDay, nullptr},
    Slot{u"WTStar", &WTStar, nullptr},
    Slot{u"WTStar1", &WTStar1, nullptr},
    Slot{u"WTPos", &WTPos, nullptr},
    Slot{u"BabyGod", &BabyGod, nullptr},
    Slot{u"BabyGodSeat", &BabyGodSeat, nullptr},
    Slot{u"SolarEclipse", &SolarEclipse, nullptr},
    Slot{u"MoonEclipse", &MoonEclipse, nullptr},
    Slot{u"Look", &Look, nullptr},
    Slot{u"Sun", &Sun, nullptr},
    Slot{u"SelCheck", &SelCheck, nullptr},
    Slot{u"SelInterCheck", &SelInterCheck, nullptr},
    Slot{u"FlyGood", &FlyGood, nullptr},
    Slot{u"FlyBad", &FlyBad, nullptr},
    Slot{u"HSWC", &HSWC, nullptr},
    Slot{u"FiveGood", &FiveGood, nullptr},
    Slot{u"SelSKLayout", &SelSKLayout, nullptr},
    Slot{u"Pos4", &Pos4, nullptr},
    Slot{u"Pos8", &Pos8, nullptr},
    Slot{u"Seat8", &Seat8, nullptr},
    Slot{u"Seat8Pos", &Seat8Pos, nullptr},
    Slot{u"Seat24", &Seat24, nullptr},
    Slot{u"ST", &ST, nullptr},
    Slot{u"STs", &STs, nullptr},
    Slot{u"BJBig", &BJBig, nullptr},
    Slot{u"BJBigStar", &BJBigStar, nullptr},
    Slot{u"SKLayout", &SKLayout, nullptr},
    Slot{u"CityGate", &CityGate, nullptr},
    Slot{u"HouseStar9", &HouseStar9, nullptr},
    Slot{u"Star9LoHi", &Star9LoHi, nullptr},
    Slot{u"GuanSha", &GuanSha, nullptr},
    Slot{u"CK8", &CK8, nullptr},
    Slot{u"CK24", &CK24, nullptr},
    Slot{u"eCK8", &eCK8, nullptr},
    Slot{u"eCK24", &eCK24, nullptr},
    Slot{u"NumSymbol", &NumSymbol, nullptr},
    Slot{u"Inter60", &Inter60, nullptr},
    Slot{u"Inter60Five", &Inter60Five, nullptr},
    Slot{u"Math", &Math, nullptr},
    Slot{u"ProgCmd", &ProgCmd, nullptr},
    Slot{u"ProgClose", &ProgClose, nullptr},
    Slot{u"ProgSave", &ProgSave, nullptr},
    Slot{u"ProgDoc", &ProgDoc, nullptr},
    Slot{u"ProgDefVar", &ProgDefVar, nullptr},
    Slot{u"ProgError", &ProgError, nullptr},
    Slot{u"ProgFunc", &ProgFunc, nullptr},
    Slot{u"ProgOper", &ProgOper, nullptr},
    Slot{u"ProgOper1", &ProgOper1, nullptr},
    Slot{u"ProgMisc", &ProgMisc, nullptr},
    Slot{u"ProgDateType", &ProgDateType, nullptr},
    Slot{u"ProgDateRange", &ProgDateRange, nullptr},
    Slot{u"ProgInput", &ProgInput, nullptr},
    Slot{u"ProgMenu", &ProgMenu, nullptr},
    Slot{u"ProgCanvas", &ProgCanvas, nullptr},
    Slot{u"ChartSeries", &ChartSeries, nullptr},
    Slot{u"ProgChart", &ProgChart, nullptr},
    Slot{u"ProgIs", &ProgIs, nullptr},
    Slot{u"ProgGvGon", &ProgGvGon, nullptr},
    Slot{u"ProgGvHave", &ProgGvHave, nullptr},
    Slot{u"ProgGvMutil", &ProgGvMutil, nullptr},
    Slot{u"ProgGvClip", &ProgGvClip, nullptr},
    Slot{u"ProgObject", &ProgObject, nullptr},
    Slot{u"SystemProp", &SystemProp, nullptr},
    Slot{u"MyDataProp", &MyDataProp, nullptr},
    Slot{u"DateProp1", &DateProp1, nullptr},
    Slot{u"DateProp2", &DateProp2, nullptr},
    Slot{u"StemProp", &StemProp, nullptr},
    Slot{u"BranProp", &BranProp, nullptr},
    Slot{u"FGProp", &FGProp, nullptr},
    Slot{u"FiveProp", &FiveProp, nullptr},
    Slot{u"Divin8Prop", &Divin8Prop, nullptr},
    Slot{u"BJProp", &BJProp, nullptr},
    Slot{u"TenStarProp", &TenStarProp, nullptr},
    Slot{u"StemHide", &StemHide, nullptr},
    Slot{u"ProgGod", &ProgGod, nullptr},
    Slot{u"ProgName", &ProgName, nullptr},
    Slot{u"ProgComp", &ProgComp, nullptr},
    Slot{u"ProgComp1", &ProgComp1, nullptr},
    Slot{u"ProgCMDJMp", &ProgCMDJMp, nullptr},
    Slot{u"ProgMp", &ProgMp, nullptr},
    Slot{u"ProgMpCMD", &ProgMpCMD, nullptr},
    Slot{u"BgProp", &BgProp, nullptr},
    Slot{u"GvProp", &GvProp, nullptr},
    Slot{u"GvStarProp", &GvStarProp, nullptr},
    Slot{u"GvGonProp", &GvGonProp, nullptr},
    Slot{u"GvC4Self0", &GvC4Self0, nullptr},
    Slot{u"GvC4Self1", &GvC4Self1, nullptr},
    Slot{u"NameProp", &NameProp, nullptr},
    Slot{u"CompProp", &CompProp, nullptr},
    Slot{u"NameLayoutProp", &NameLayoutProp, nullptr},
    Slot{u"CompLayoutProp", &CompLayoutProp, nullptr},
    Slot{u"WordProp", &WordProp, nullptr},
    Slot{u"AstroProp", &AstroProp, nullptr},
    Slot{u"AstroGon", &AstroGon, nullptr},
    Slot{u"AstroGonProp", &AstroGonProp, nullptr},
    Slot{u"PlanetProp", &PlanetProp, nullptr},
    Slot{u"SignProp", &SignProp, nullptr},
    Slot{u"DivinProp", &DivinProp, nullptr},
    Slot{u"DivinDivin", &DivinDivin, nullptr},
    Slot{u"DivinMas", &DivinMas, nullptr},
    Slot{u"DivinBit", &DivinBit, nullptr},
    Slot{u"DivinBitProp", &DivinBitProp, nullptr},
    Slot{u"DivinFiveProp", &DivinFiveProp, nullptr},
    Slot{u"DivinWonProp", &DivinWonProp, nullptr},
    Slot{u"DivinIntimateProp", &DivinIntimateProp, nullptr},
    Slot{u"DivinSUSProp", &DivinSUSProp, nullptr},
    Slot{u"PlumProp", &PlumProp, nullptr},
    Slot{u"PlumDivin", &PlumDivin, nullptr},
    Slot{u"PlumDivinProp", &PlumDivinProp, nullptr},
    Slot{u"PlumDivinBit", &PlumDivinBit, nullptr},
    Slot{u"BgDivinProp", &BgDivinProp, nullptr},
    Slot{u"GvDivinProp", &GvDivinProp, nullptr},
    Slot{u"CMDJProp", &CMDJProp, nullptr},
    Slot{u"CMDJMpProp", &CMDJMpProp, nullptr},
    Slot{u"CMDJMpGonProp", &CMDJMpGonProp, nullptr},
    Slot{u"CMDJGonProp", &CMDJGonProp, nullptr},
    Slot{u"GoldProp", &GoldProp, nullptr},
    Slot{u"Gold4Prop", &Gold4Prop, nullptr},
    Slot{u"SixzProp", &SixzProp, nullptr},
    Slot{u"SixzTrans3Prop", &SixzTrans3Prop, nullptr},
    Slot{u"SixzClass4Prop", &SixzClass4Prop, nullptr},
    Slot{u"SixzTPProp", &SixzTPProp, nullptr},
    Slot{u"SixzDPProp", &SixzDPProp, nullptr},
    Slot{u"SixzGonProp", &SixzGonProp, nullptr},
    Slot{u"SixzGodProp", &SixzGodProp, nullptr},
    Slot{u"SixzFlowProp", &SixzFlowProp, nullptr},
    Slot{u"SeldayProp", &SeldayProp, nullptr},
    Slot{u"SelMiscProp", &SelMiscProp, nullptr},
    Slot{u"SelMarryProp", &SelMarryProp, nullptr},
    Slot{u"SelInterProp", &SelInterProp, nullptr},
    Slot{u"SelMixProp", &SelMixProp, nullptr},
    Slot{u"SelSKProp", &SelSKProp, nullptr},
    Slot{u"SelDSProp", &SelDSProp, nullptr},
    Slot{u"SeldaySKProp", &SeldaySKProp, nullptr},
    Slot{u"HouseProp", &HouseProp, nullptr},
    Slot{u"HouseDataProp", &HouseDataProp, nullptr},
    Slot{u"HouseBJProp", &HouseBJProp, nullptr},
    Slot{u"HouseBJDivinProp", &HouseBJDivinProp, nullptr},
    Slot{u"HouseSKProp", &HouseSKProp, nullptr},
    Slot{u"HouseSKGonProp", &HouseSKGonProp, nullptr},
    Slot{u"HouseCKProp", &HouseCKProp, nullptr},
    Slot{u"HouseCKSeat8Prop", &HouseCKSeat8Prop, nullptr},
    Slot{u"HouseCKSeat24Prop", &HouseCKSeat24Prop, nullptr},
    Slot{u"HouseGBGonProp", &HouseGBGonProp, nullptr},
    Slot{u"HouseVar", &HouseVar, nullptr},
    Slot{u"CompassProp", &CompassProp, nullptr},
    Slot{u"SoftOp", &SoftOp, nullptr},
    Slot{u"SysOpProp", &SysOpProp, nullptr},
    Slot{u"DateOp", &DateOp, nullptr},
    Slot{u"DateOpProp", &DateOpProp, nullptr},
    Slot{u"BgOpProp", &BgOpProp, nullptr},
    Slot{u"GvOpProp", &GvOpProp, nullptr},
    Slot{u"NameOpProp", &NameOpProp, nullptr},
    Slot{u"DivinOpProp", &DivinOpProp, nullptr},
    Slot{u"PlumOpProp", &PlumOpProp, nullptr},
    Slot{u"BgDivinOpProp", &BgDivinOpProp, nullptr},
    Slot{u"GvDivinOpProp", &GvDivinOpProp, nullptr},
    Slot{u"CMDJOpProp", &CMDJOpProp, nullptr},
    Slot{u"GoldOpProp", &GoldOpProp, nullptr},
    Slot{u"SixzOpProp", &SixzOpProp, nullptr},
    Slot{u"SelOpProp", &SelOpProp, nullptr},
    Slot{u"HouseOpProp", &HouseOpProp, nullptr},
    Slot{u"NetDataProp", &NetDataProp, nullptr},
    Slot{u"ProgFile", &ProgFile, nullptr},
    Slot{u"ProgFileOper", &ProgFileOper, nullptr},
    Slot{u"ProgFileMulti", &ProgFileMulti, nullptr},
    Slot{u"MpTitle", nullptr, &MpTitle},
    Slot{u"MpMisc", &MpMisc, nullptr},
    Slot{u"MpBgMisc", &MpBgMisc, nullptr},
    Slot{u"MpGvMisc", &MpGvMisc, nullptr},
    Slot{u"MpNameMisc", &MpNameMisc, nullptr},
    Slot{u"MpSelMisc", &MpSelMisc, nullptr},
    Slot{u"MpDivinMisc", &MpDivinMisc, nullptr},
    Slot{u"MpPlumMisc", &MpPlumMisc, nullptr},
    Slot{u"MpCMDJMisc", &MpCMDJMisc, nullptr},
    Slot{u"MpCMDJMiscHour", &MpCMDJMiscHour, nullptr},
    Slot{u"MpCMDJMiscDay", &MpCMDJMiscDay, nullptr},
    Slot{u"MpCMDJMiscMonth", &MpCMDJMiscMonth, nullptr},
    Slot{u"MpCMDJMiscYear", &MpCMDJMiscYear, nullptr},
    Slot{u"MpCMDJMiscTP", &MpCMDJMiscTP, nullptr},
    Slot{u"MpCMDJMiscDoor", &MpCMDJMiscDoor, nullptr},
    Slot{u"MpCMDJMiscStar9", &MpCMDJMiscStar9, nullptr},
    Slot{u"MpCMDJMiscGod8", &MpCMDJMiscGod8, nullptr},
    Slot{u"MpSixzMisc", &MpSixzMisc, nullptr},
    Slot{u"MpHouseMisc", &MpHouseMisc, nullptr},
    Slot{u"ModuleNameList", &ModuleNameList, nullptr},
    Slot{u"ModuleShortNameList", &ModuleShortNameList, nullptr},
    Slot{u"ModuleGroupNameList", &ModuleGroupNameList, nullptr},
};

// Maps a key to its slot, so that a lookup costs one hash access instead of a walk through the
// whole array. The position of a slot in kSlots plays no part in finding it; that order shows in
// the result of Keys().
const QHash<QStringView, const Slot *> &SlotIndex()
{
    // Built by the first caller and then kept; the language guarantees that a local static is
    // initialised once even if several threads arrive together. The stored pointers stay valid
    // because kSlots is a constant array whose elements never move.
    static const QHash<QStringView, const Slot *> index = [] {
        QHash<QStringView, const Slot *> h;
        // Room for every slot at once spares rehashing while the index grows. Keys in kSlots have
        // to be unique: insert replaces an earlier entry with the same key, so the first of two
        // equal slots could no longer be reached.
        h.reserve(qsizetype(kSlots.size()));
        for (const Slot &s : kSlots)
            h.insert(s.key, &s);
        return h;
    }();
    return index;
}

// Answers the slot, or null when no slot has this key. The comparison is exact, including case:
// "Stem" is found, "stem" and "Stem " are not.
const Slot *FindSlot(QStringView key)
{
    return SlotIndex().value(key, nullptr);
}

} // namespace

// Null has two meanings here: the key is unknown, or it names a single text, as "Space" and
// "MpTitle" do. The pointer leads to the global list itself, so a change made through it is seen
// by all readers, but it does not rebuild GoodBadMark if the list is GoodBad.
QStringList *ListByKey(const QString &key)
{
    const Slot *s = FindSlot(key);
    return s ? s->list : nullptr;
}

// The counterpart of ListByKey: null for an unknown key and also for any key that names a list. A
// caller that does not know the kind of a key has to try both functions.
QString *TextByKey(const QString &key)
{
    const Slot *s = FindSlot(key);
    return s ? s->text : nullptr;
}

// Lists the keys of both kinds in the order of kSlots, beginning with "Space", "IncludeH".
// GoodBadMark is not among them, since it has no key.
const QStringList &Keys()
{
    // Made on the first call and kept, so the returned reference stays valid while the program
    // runs and later calls cost nothing.
    static const QStringList keys = [] {
        QStringList k;
        k.reserve(qsizetype(kSlots.size()));
        // The views become strings of their own here, because the result is a QStringList; the
        // order of the array is carried over unchanged.
        for (const Slot &s : kSlots)
            k.append(s.key.toString());
        return k;
    }();
    return keys;
}

} // namespace Term

namespace {

// A text that stays as long as the program runs (the built-in table's own
// constant text) is referred to, not copied.
enum class TSource { Passing, Constant };

// Constant may be passed only for text that outlives every string made from it, because the string
// then points at that text, and copies of the string share the pointer. Text cut from a line that
// is freed after parsing has to come as Passing.
QString TextOf(QStringView Text, TSource Source)
{
    // A string made from raw data copies the characters only when it is modified. For an entry cut
    // from the middle of a value, such as "a" in "a,b", the character after its end is the comma
    // and not a terminating zero, so code reading such a string must go by its size.
    return Source == TSource::Constant ? QString::fromRawData(Text.data(), Text.size()) : Text.toString();
}

// Stores one value under its key, for both ways of loading. Source says whether the words may
// point into rawValue or have to be copied out of it; the key is only looked up and not kept.
void ParseEntry(QStringView key, QStringView rawValue, TSource Source)
{
    const auto *slot = Term::FindSlot(key);
    // An unknown key is skipped without a message, so a table holding keys that this program does
    // not have still loads all the others.
    if (!slot)
        return;
    // Trimmed here as well as in ParseLine, because the trim of a whole line cannot reach blanks
    // right after the "=", and built-in values do not pass through ParseLine. In "Stem= a,b" the
    // value becomes "a,b".
    const QStringView value = TrimLowCharsView(rawValue);
    // Single texts are stored before any splitting, so "MpTitle=a, b" gives the one text "a, b".
    // This branch has to end the function, because list is null for such a slot.
    if (slot->text) {
        *slot->text = TextOf(value, Source);
        return;
    }
    // An empty value never replaces a list, so a later empty line for the
    // same key keeps the earlier line's words.
    // Single quotes protect commas and stay in the entry.
    const QList<QStringView> entries = SplitCommaViews(value, false);
    // Also spares a table in which a term was left untranslated: with "Week=" the words loaded
    // before, for instance the built-in ones, remain in use.
    if (entries.isEmpty())
        return;
    // The new words are gathered apart and then moved over the old list, so a line replaces the
    // list and does not add to it. After "Five=a,b,c" and a later "Five=d" the list holds the
    // single word "d", and an index that was valid before may now lie past its end.
    QStringList list;
    list.reserve(entries.size());
    // Each entry becomes a string separately, so for passing text every word owns its characters
    // and the line can be freed afterwards.
    for (const QStringView entry : entries)
        list.append(TextOf(entry, Source));
    *slot->list = std::move(list);
}

// Takes one line of a table apart and hands key and value on as views into raw, without copying.
// They are valid only as long as the caller's line, which is why the entry goes on as Passing.
void ParseLine(QStringView raw)
{
    // Only characters up to U+0020 are trimmed; the ideographic space is text.
    const QStringView line = TrimLowCharsView(raw);
    // The test comes after the trim, so an indented ";" starts a remark too. Only the first
    // character counts: in "Math=a;b" the semicolon belongs to the value. The check for an empty
    // line must stand first, since front() needs at least one character.
    if (line.isEmpty() || line.front() == u';')
        return;
    // The first "=" separates, so later ones belong to the value: "Math=+,=,-" gives the key
    // "Math" and the value "+,=,-".
    const qsizetype eq = line.indexOf(u'=');
    // A line without "=" has no value and is passed over. If "=" is the last character, sliced(eq
    // + 1) starts exactly at the end, which is allowed and gives an empty value; if it is the
    // first, the key is empty and finds no slot.
    if (eq < 0)
        return;
    // The key is not trimmed: "Stem =" names no key.
    ParseEntry(line.first(eq), line.sliced(eq + 1), TSource::Passing);
}

// Rebuilt at the end of every load.
void SetGoodBadMark()
{
    // Readers index GoodBad without checks; a table that gives it fewer than
    // two words leaves the mark empty instead of reading past the list.
    Term::GoodBadMark = Term::GoodBad.size() > 1 ? u'(' + Term::GoodBad.at(1) + u')' : QString();
}

// Cuts a text at LF, CR or CR LF, whichever it uses, even mixed. Empty lines are kept as empty
// strings, which ParseLine skips. For "a\r\nb" the CR at 1 ends "a", the LF at 2 is stepped over,
// start becomes 3, and the rest "b" is added after the loop.
QStringList SplitLines(QStringView text)
{
    QStringList lines;
    // Index of the first character of the line being read; all characters before it have been
    // handed out or were line ends.
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        // The line end itself is left out. Two line ends in a row give a length of zero and so an
        // empty line.
        lines.append(text.sliced(start, i - start).toString());
        // CR LF counts as one line end. Without this step the LF would end a second, empty line
        // after each line. The bound is tested first, so a CR as the very last character does not
        // read past the text.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        // Has to follow the step over LF, so that the next line begins after the whole line end.
        start = i + 1;
    }
    // Adds a last line that has no line end. When the text does end with one, start equals n and
    // no empty line is added; an empty text gives an empty list.
    if (start < n)
        lines.append(text.sliced(start).toString());
    return lines;
}

} // namespace

// Applies the lines from first to last, so of two filled lines for the same key the later one
// wins. Keys that do not occur keep what they had, and an empty list of lines changes no term.
void ParseTermTable(const QStringList &lines)
{
    for (const QString &line : lines)
        ParseLine(line);
    // Stands after the loop because the line for GoodBad may come anywhere, or twice. It also runs
    // when no line touched GoodBad, and then gives the same mark again.
    SetGoodBadMark();
}

// Sets the terms from the program's own table. Called after another table has been loaded, it
// writes over that table's words for all keys it has a filled value for, so a translated table has
// to be loaded after it, not before.
void LoadBuiltInTermTable()
{
    // The built-in text is made of these lines, one per key; its entries
    // are parsed where the lines stand, which spares a copy of each of the
    // table's many thousand words at every start.
    const QHash<QStringView, QStringView> &values = BuiltInTermValues();
    // A hash is walked in no particular order. That does no harm here, since it holds each key
    // once and each key fills a variable of its own, so no entry depends on another having been
    // stored first.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ParseEntry(it.key(), it.value(), TSource::Constant);
    // GoodBad may turn up at any point of the walk, so the mark can be made only when all entries
    // are in.
    SetGoodBadMark();
}

// Loads a table held in memory. True means that the text was parsed, not that it changed a term: a
// text of nothing but remarks or unknown keys also answers true.
bool LoadTermTableText(const QString &text)
{
    // An empty text is turned away before anything is touched, so the caller can tell that no
    // table was there and the terms in use stay as they were.
    if (text.isEmpty())
        return false;
    ParseTermTable(SplitLines(text));
    return true;
}

// Loads Const.lng from folder over the terms in use. False means that the file could not be
// opened, and then nothing has changed; a file that opens but is empty answers true, unlike an
// empty text in LoadTermTableText.
bool LoadTermTableFile(const QString &folder)
{
    QString path = folder;
    // Adds the separator only where it is missing: "lang" and "lang/" both lead to
    // "lang/Const.lng". An empty folder gets none, because "/Const.lng" would name the root
    // folder, while the bare name is looked up in the current directory.
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    path += u"Const.lng";
    QFile file(path);
    // Opened without text mode, so the bytes arrive unchanged. The decoder needs that for
    // encodings with two or more bytes per character, and SplitLines deals with the CR LF ends
    // that remain.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // A byte-order mark chooses the encoding; without one the file is UTF-8.
    QStringDecoder decoder(QStringDecoder::encodingForData(data).value_or(QStringConverter::Utf8));
    // The decoder drops a leading byte-order mark by default. Otherwise the mark would stick to
    // the first key, since the trim removes only characters up to U+0020, and that line would find
    // no slot.
    const QString text = decoder.decode(data);
    // The lines live only for the duration of this call, which is possible because ParseLine has
    // every word copied out of them.
    ParseTermTable(SplitLines(text));
    return true;
}

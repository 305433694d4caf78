#pragma once
// The term table: the program's whole vocabulary. Every list is a global,
// zero-based array named after its key; a domain thing's code is its position
// in its list (Stem[1] is 甲, Bran[0] is 亥, Five[5] is the blank element).
//
// The lists are filled from lines of the form "Key=a,b,c": either a language
// folder's "Const.lng" or the built-in traditional-Chinese text. A load
// replaces only the lists whose keys it holds; the others keep what they held.
// Loads run on the main thread; reading is safe whenever no load runs.
#include <QString>
#include <QStringList>

namespace Term {

// The two keys that hold a single text rather than a list.
extern QString Space;   // padding text (built in: one ideographic space)
extern QString MpTitle; // title line at the head of chart pages

// "(" + GoodBad[1] + ")", rebuilt at the end of every load: the bad-omen mark
// that the date-selection screens highlight. Empty while GoodBad holds fewer
// than two words.
extern QString GoodBadMark;

// The 367 lists, in the order of the key list.
extern QStringList IncludeH, IncludeV, BigNumC, BigNumC1, Num0, FO4;
extern QStringList BirGroup, IY, IYSymbol, IYSymbol1, Have, Sex, Sex1, Sex2;
extern QStringList Sex3, ForwardBack, DateType, DateType1, DateTypeCL;
extern QStringList DateTypeTW, DateLabel, DateLabelSK, EMonth, WeekLabel;
extern QStringList Week, ChineseWeek, Five, FiveSound, Stem, Bran, Bir12;
extern QStringList HourCB, HourCBTime, JH0AB, JH1AB, Season, JH, SmallBig;
extern QStringList LunarMonth, LunarDay, GB, GlobeSeat, GlobeSeatSymbol;
extern QStringList MoonPhase, MoonPhaseSymbol, Age, Arrow, TDZ, SUS, Won;
extern QStringList TenStar, TenStar1, TenStarType, CS, CS1, BodyName;
extern QStringList BgLayout, God, BabyBad, Taisa0, Taisa1, TaisaGon0;
extern QStringList TaisaGon1, TaisaDoc0, UseBadGod, LDRLayout, FG6TS, Bg5;
extern QStringList Gon, Gon1, Star, JC, SC, SCShow, JC_ZYGV, JC_DJGV;
extern QStringList SC_ZYGV, SC_DJGV, SC_ZZGV, BS_DJGV, BSShow, MiscStar;
extern QStringList FlowStar, Change4, Change4Symbol, Pro, ProSymbol, Flow;
extern QStringList Flow1, FiveBoard, GonFix, GvHint, Radical, Phonetic;
extern QStringList UseWordFive, CompLayout, NameLayout, Gon9Date, ML, LL;
extern QStringList GoodBad, GoodBad1, GoodBadSymbol, GoodBadSymbol1, House;
extern QStringList Sign, Planet, SignSymbol, PlanetSymbol, AspectSymbol;
extern QStringList HouseSys, Divin8, Divin8Symbol, Divin64, Divin64s;
extern QStringList Divin64Symbol, Divin64Doc1, Divin64Doc2, Animail;
extern QStringList Animail1, DivinSUS, ChgState, DivinSymbol, DivinHint;
extern QStringList DivinGetType, PlumGetType, GvDivinCardType;
extern QStringList VojMpGvDivinTypeName, GvDivinCardTypeGvStar;
extern QStringList GvDivinCardTypeGvStarName, GvDivinCardTypeChange4;
extern QStringList CMDJDoor, CMDJStar9, CMDJStar9s, CMDJDayStar9, CMDJBYDou;
extern QStringList CMDJBY, CMDJWon, CMDJGon12, CMDJGod12, CMDJGod8;
extern QStringList CMDJGod8s, CMDJGod81, CMDJGod81s, CMDJGod9, CMDJGod9s;
extern QStringList CMDJGod91, CMDJGod91s, CMDJLayout, CMDJLayoutSymbol;
extern QStringList CMDJLayouts, CMDJATG, CMDJCST, Gold4, GoldGod, GoldSS;
extern QStringList Sixz3, Sixz4, SixzGod, SixzGods, SixzClass, SixzOSymbol;
extern QStringList Intimate, Intimate1, SixzSZT, SixzSS, SixzSSItem;
extern QStringList SelUseGroup, SelUse, SelUseDoc, SelGodGood, SelGodBad;
extern QStringList SelGodMisc, SelGodHour, TS, Star28, Star28Five, DSStar;
extern QStringList CeDay, BoDay, WTStar, WTStar1, WTPos, BabyGod;
extern QStringList BabyGodSeat, SolarEclipse, MoonEclipse, Look, Sun;
extern QStringList SelCheck, SelInterCheck, FlyGood, FlyBad, HSWC, FiveGood;
extern QStringList SelSKLayout, Pos4, Pos8, Seat8, Seat8Pos, Seat24, ST, STs;
extern QStringList BJBig, BJBigStar, SKLayout, CityGate, HouseStar9;
extern QStringList Star9LoHi, GuanSha, CK8, CK24, eCK8, eCK24, NumSymbol;
extern QStringList Inter60, Inter60Five, Math, ProgCmd, ProgClose, ProgSave;
extern QStringList ProgDoc, ProgDefVar, ProgError, ProgFunc, ProgOper;
extern QStringList ProgOper1, ProgMisc, ProgDateType, ProgDateRange;
extern QStringList ProgInput, ProgMenu, ProgCanvas, ChartSeries, ProgChart;
extern QStringList ProgIs, ProgGvGon, ProgGvHave, ProgGvMutil, ProgGvClip;
extern QStringList ProgObject, SystemProp, MyDataProp, DateProp1, DateProp2;
extern QStringList StemProp, BranProp, FGProp, FiveProp, Divin8Prop, BJProp;
extern QStringList TenStarProp, StemHide, ProgGod, ProgName, ProgComp;
extern QStringList ProgComp1, ProgCMDJMp, ProgMp, ProgMpCMD, BgProp, GvProp;
extern QStringList GvStarProp, GvGonProp, GvC4Self0, GvC4Self1, NameProp;
extern QStringList CompProp, NameLayoutProp, CompLayoutProp, WordProp;
extern QStringList AstroProp, AstroGon, AstroGonProp, PlanetProp, SignProp;
extern QStringList DivinProp, DivinDivin, DivinMas, DivinBit, DivinBitProp;
extern QStringList DivinFiveProp, DivinWonProp, DivinIntimateProp;
extern QStringList DivinSUSProp, PlumProp, PlumDivin, PlumDivinProp;
extern QStringList PlumDivinBit, BgDivinProp, GvDivinProp, CMDJProp;
extern QStringList CMDJMpProp, CMDJMpGonProp, CMDJGonProp, GoldProp;
extern QStringList Gold4Prop, SixzProp, SixzTrans3Prop, SixzClass4Prop;
extern QStringList SixzTPProp, SixzDPProp, SixzGonProp, SixzGodProp;
extern QStringList SixzFlowProp, SeldayProp, SelMiscProp, SelMarryProp;
extern QStringList SelInterProp, SelMixProp, SelSKProp, SelDSProp;
extern QStringList SeldaySKProp, HouseProp, HouseDataProp, HouseBJProp;
extern QStringList HouseBJDivinProp, HouseSKProp, HouseSKGonProp;
extern QStringList HouseCKProp, HouseCKSeat8Prop, HouseCKSeat24Prop;
extern QStringList HouseGBGonProp, HouseVar, CompassProp, SoftOp, SysOpProp;
extern QStringList DateOp, DateOpProp, BgOpProp, GvOpProp, NameOpProp;
extern QStringList DivinOpProp, PlumOpProp, BgDivinOpProp, GvDivinOpProp;
extern QStringList CMDJOpProp, GoldOpProp, SixzOpProp, SelOpProp;
extern QStringList HouseOpProp, NetDataProp, ProgFile, ProgFileOper;
extern QStringList ProgFileMulti, MpMisc, MpBgMisc, MpGvMisc, MpNameMisc;
extern QStringList MpSelMisc, MpDivinMisc, MpPlumMisc, MpCMDJMisc;
extern QStringList MpCMDJMiscHour, MpCMDJMiscDay, MpCMDJMiscMonth;
extern QStringList MpCMDJMiscYear, MpCMDJMiscTP, MpCMDJMiscDoor;
extern QStringList MpCMDJMiscStar9, MpCMDJMiscGod8, MpSixzMisc, MpHouseMisc;
// The module names by module number (entry 0: the program title) and the
// names of the nine module groups of the main screen's list.
extern QStringList ModuleNameList, ModuleShortNameList, ModuleGroupNameList;

// The list of a key, or nullptr for `Space`, `MpTitle` and unknown keys.
QStringList *ListByKey(const QString &key);

// The single text of `Space` or `MpTitle`, or nullptr for any other key.
QString *TextByKey(const QString &key);

// All 365 keys in the order of the key list.
const QStringList &Keys();

} // namespace Term

// Parses the lines of one term-table text into the term lists.
void ParseTermTable(const QStringList &lines);

// Reads Folder + "Const.lng" (Folder ends with a path delimiter) and parses
// it. False, with no list touched, when the file does not exist.
bool LoadTermTableFile(const QString &folder);

// Splits Text at CR LF, LF or CR and parses the lines. False for an empty
// text (nothing parsed).
bool LoadTermTableText(const QString &text);

// Loads what LoadTermTableText(BuiltInTermText()) loads, without making the
// text: the entries refer to the program's constant text of the table.
void LoadBuiltInTermTable();

// The built-in term text in traditional Chinese: one line per key except
// `Radical`, `SixzTPProp` and `SixzDPProp`, lines separated by line feeds.
const QString &BuiltInTermText();

// The built-in single line of the key `Radical` (the 214 radicals).
const QString &BuiltInRadicalText();

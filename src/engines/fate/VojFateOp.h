#pragma once
// Every option of the natal engine in three sections: the four-pillar chart
// (Bg, element "TVojFateOpBg"), the twelve-palace star chart (Gv,
// "TVojFateOpGv") and the name analysis (Name, "TVojFateOpName"). The
// options govern the person's birth date: their calendar rules are that
// date's own, written as "TVojDateOp" directly under the chart-options root.
//
// Section numbers of the chart-options file: -1 all three, 1 Bg, 3 Gv,
// 6 Name; any other number (the other natal modules) moves only the
// calendar options.
//
// Numbering: stars by the term list "Star" (0 紫微 .. 13 破軍, 14 祿存, ...,
// 52 文昌, 53 文曲, ...), stems 0 癸 .. 9 壬, branches 0 亥 .. 11 戌, chart
// levels by TGvMpType. Digit-string tables hold the code of "0" plus a number.
//
// Threads: the options change on the main thread only. SyncDgHideData
// publishes the hidden-stem choice into the process-wide table as one
// snapshot, so a search on a worker never sees it half changed.
#include "engines/base/VojOpXML.h"

#include <array>
#include <cstdint>
#include <QString>
#include <vector>

class TVojDate;
class TVojXMLItem;

// Chart levels of the star-palace chart.
enum class TGvMpType : std::uint8_t { Main, Big, Center, Small, Year, Month, Day, Hour };
inline constexpr int GvMpTypeCount = 8;
// Transformation lines of the star-palace chart.
enum class TGvMpC4Type : std::uint8_t { None, OutIn, SelfGonIn, SelfGonInLine };

// A reference date of the nine-palace reading of a name.
struct TGon9Date
{
    QString Caption;
    double Date = 0; // day number
    QString DateShow; // the date as written
    friend bool operator==(const TGon9Date &, const TGon9Date &) = default;
};

inline constexpr int GvStarCount = 96;
inline constexpr int GvProLevelCount = 14;
using TFateByte = std::uint8_t;
using TGvLevelFlags = std::array<bool, GvMpTypeCount>;
using TGvLevelColors = std::array<TOpColor, GvMpTypeCount>;
using TProData = std::array<std::array<QString, GvProLevelCount>, 12>;

// The option values themselves, copied whole by TVojFateOp::Assign.
struct TVojFateOpFields
{
    // Section Bg.
    TFateByte BgHourMode = 0;
    TFateByte BgWeightMode = 0;
    TFateByte BgLive12Mode = 0;
    TFateByte AgeMode = 9;
    TFateByte BgLayoutWonSUSMode = 1;
    TFateByte TaiSacMode = 0;
    TFateByte YangRenMode = 0;
    TFateByte DgGodMode = 0;
    TFateByte Dg2DgGodMode = 0;
    TFateByte IYMode = 0;
    TFateByte BgBigMode = 1;
    TFateByte BgBigYearMode = 0;
    TFateByte BgBodyMode = 0;
    TFateByte ShowGuGuaMode = 0;
    int DgHidePos = 0;
    // Hidden stems by branch: three characters, a stem digit or "-". An
    // entry read from a file is kept as it stands; the lookups read a
    // missing character as no stem.
    std::array<QString, 12> DgHideData;
    std::array<QString, 10> TenStarShowStr;
    std::array<QString, 12> CSShowStr;
    std::array<std::array<QString, 12>, 2> TaisaGonShowStr;
    std::array<std::array<QString, 12>, 2> TaisaShowStr;
    std::array<QString, 52> GodShowStr;
    std::array<TFateByte, 52> GodShow{};
    std::array<TOpColor, 2> BgDayWonColor{};
    std::array<TOpColor, 5> BgSUSColor{};
    std::array<TOpColor, 5> BgWonColor{};
    std::array<TOpColor, 5> FiveColor{};
    std::array<TOpColor, 5> FiveWonColor{};
    TFateByte ShowFGFontMode = 0;
    TFateByte SyncSUSFiveColor = 0;
    TFateByte SyncWonFiveColor = 0;
    TFateByte SyncFGColor = 0;
    TFateByte ShowSpaceDieBg = 0;

    // Section Gv: casting rules.
    TFateByte GvHourMode = 1;
    TFateByte EMMode = 1;
    TFateByte EMGon = 1;
    TFateByte EMMonthStar = 1;
    TFateByte GvEMSum = 0;
    TFateByte MPJHMode = 0;
    TFateByte MPJHGonDG = 1;
    TFateByte MainMasMode = 0;
    TFateByte BodyMasMode = 0;
    TFateByte FiveBoardMode = 0;
    TFateByte GvAltRules = 0;
    TFateByte GvBigMode = 0;
    TFateByte GvBigTGMode = 0;
    TFateByte BigStep = 10;
    TFateByte SmallMode = 0;
    TFateByte SmallNextMode = 0;
    TFateByte BabyMode = 0;
    TFateByte MainChange4Mode = 0;
    TFateByte Change4Mode = 1;
    TFateByte YangTwoMode = 0;
    TFateByte MarsStarMode = 0;
    TFateByte TMStarMode = 0;
    TFateByte SkyStarMode = 1;
    TFateByte ShienShernMode = 0;
    TFateByte SueyPohMode = 0;
    TFateByte BorshyhMode = 0;
    TFateByte SSMode = 0;
    TFateByte NKStarMode = 0;
    TFateByte JKStarMode = 0;
    TFateByte SKStarMode = 0;
    TFateByte LongLifeMode = 0;
    TFateByte LongLifeFlowMode = 0;
    TFateByte SCStarMode = 0;
    TFateByte Bg5Mode = 0;
    QString TKData; // 天魁 branch per year stem
    QString TUData; // 天鉞 branch per year stem
    TFateByte FlowYearMode = 0;
    TFateByte FlowMonthMode = 0;
    TFateByte FlowMPJHMode = 0;
    TFateByte UseGvSK = 1;

    // Section Gv: tables.
    std::array<QString, 4> Change4Data; // 祿, 權, 科, 忌: star per year stem
    QString Change4Symbol;
    TFateByte ProDataSect = 0; // the strength table in force; InitGv leaves it
    TProData ProData;          // [branch][level]: the stars of that level
    QString ProSymbol;
    std::array<TFateByte, GvStarCount> StarShowOrder{};
    std::array<bool, GvStarCount> IsShowStar{}; // derived by SetGvShowStar
    std::array<TFateByte, GvStarCount> ShowStar{};
    std::array<std::array<TFateByte, 12>, GvMpTypeCount> ShowBorshyh{};
    std::array<std::array<TFateByte, 12>, GvMpTypeCount> ShowJC{};
    std::array<std::array<TFateByte, 12>, GvMpTypeCount> ShowSC{};
    std::array<std::array<TFateByte, 31>, GvMpTypeCount> ShowMiscStar{};
    std::array<std::array<TFateByte, 16>, GvMpTypeCount> ShowFlowStar{};
    std::array<QString, GvStarCount> ShowStarStr;
    std::array<QString, 12> ShowBorshyhStr;
    std::array<QString, 12> ShowJCStr;
    std::array<QString, 12> ShowSCStr;
    std::array<QString, 31> ShowMiscStarStr;
    std::array<QString, 16> ShowFlowStarStr;

    // Section Gv: display.
    TFateByte Show34Mode = 1;
    TFateByte ShowBig = 1;
    TFateByte ShowBigYear = 0;
    TFateByte ShowSmall = 1;
    TFateByte AgeNumMin = 1;
    TFateByte AgeNumMax = 84;
    TFateByte ShowGonFix = 0;
    TFateByte Change4Space = 0;
    TFateByte ShowGon12Mode = 1;
    TFateByte ShowCenterFG = 1;
    TFateByte ShowCenterFiveSound = 1;
    TFateByte ShowCenterFlowDoouJiun = 1;
    TFateByte ShowGvHint = 1;
    TFateByte Show3In1Flow = 1;
    TFateByte ShowFull = 1;
    TFateByte ShowBoxC4Center = 1;
    TFateByte ShowIn4Out = 0;
    TFateByte ShowLaiYin = 0;
    TFateByte ShowFiveSound60 = 0;
    TFateByte ShowFiveSound5 = 0;
    TFateByte ShowGonColorMode = 1;
    TGvMpType GvMpTypeSrc = TGvMpType::Main;
    TGvMpC4Type GvMpC4TypeSrc = TGvMpC4Type::None;
    TGvLevelFlags C4ShowSrc{}, C4SectShowSrc{}, StemShowSrc{}, GonShowSrc{}, BorshyhStarShowSrc{};
    TGvLevelFlags JCStarShowSrc{}, SCStarShowSrc{}, FlowStarShowSrc{}, MiscStarShowSrc{};
    TGvLevelColors GonColor{}, FlowStarColor{}, C4Color{}, C4SectColor{};
    std::array<TFateByte, 19> GvItemShowPos{};

    // Section Name.
    TFateByte FiveMode = 0;
    TFateByte NumCycleMode = 0;
    TFateByte NameLayoutMode = 0;
    TFateByte SurMode = 1;
    TFateByte OutMode = 0;
    TFateByte DivinMode = 0;
    QString GoodBadSymbol;
    std::array<TFateByte, 81> GoodBad81{}; // stroke numbers 1..81 at 0..80
    std::vector<TGon9Date> Gon9DateAry;
    TFateByte ShowWord = 0;
    TFateByte ShowWordRadical = 1;
    TFateByte ShowWordFive = 1;

    friend bool operator==(const TVojFateOpFields &, const TVojFateOpFields &) = default;
};

class TVojFateOp : public TVojFateOpFields
{
public:
    // Governs VojDate1 (not owned), then Init.
    explicit TVojFateOp(TVojDate *VojDate1);
    TVojFateOp(const TVojFateOp &) = delete;
    TVojFateOp &operator=(const TVojFateOp &) = delete;
    virtual ~TVojFateOp();

    TVojDate *FateDate_() const { return FFateDate_; }

    // Every field of Source, the date reference included, then SyncDgHideData.
    void Assign(const TVojFateOp &Source);
    // The date's calendar rules to their defaults, then the three sections.
    void Init();
    void InitBg();
    void InitGv(bool SetShow);
    void InitName();

    // Publishes DgHideData as the shown hidden-stem table. Only the main
    // thread (the thread of the application object, when there is one) may
    // change that table: elsewhere nothing happens and the answer is false.
    bool SyncDgHideData() const;
    // IsShowStar from ShowStar and the three star-rule options.
    void SetGvShowStar();

    void LoadFromXML(const TVojXMLItem &XMLItem1, int VojSoftNo1);
    void SaveToXML(TVojXMLItem &XMLItem1, int VojSoftNo1);
    void DeleteFromXML(TVojXMLItem &XMLItem1, int VojSoftNo1) const;

    // 81 when NumCycleMode is 1, else 80.
    TFateByte NumCycle() const { return NumCycleMode == 1 ? 81 : 80; }
    // The text form of Gon9DateAry: caption and date pairs separated by
    // blanks or commas (a double-quoted item stays whole).
    void SetGon9DateAry(const QString &AryStr);
    QString GetGon9DateAry() const;
    // The caption of the first entry dated in the year of DateTime1 (a day
    // number); empty when none.
    QString Gon9DateCaption(double DateTime1) const;

    // Strength tables into ProData, with their symbols.
    void InitProDataDef();
    void InitProDataDef_ZZ();
    void InitProDataDef_DJ();
    // School presets of the star-palace section: Zhongzhou, Zhanyan,
    // star transformation, Daoist.
    void InitOp_ZZGV();
    void InitOp_ZYGV();
    void InitOp_SHGV();
    void InitOp_DJGV();

private:
    void SaveDateOp(TVojXMLItem &XMLItem1) const;
    void SaveBg(TVojXMLItem &Element) const;
    void LoadBg(const TVojXMLItem &Element);
    void SaveGv(TVojXMLItem &Element) const;
    void LoadGv(const TVojXMLItem &Element);
    void SaveName(TVojXMLItem &Element) const;
    void LoadName(const TVojXMLItem &Element);
    void InitGvRules();
    void InitGvTables();
    void InitGvDisplay();
    void SetProData(const char *const (&Table)[12][GvProLevelCount], int SymbolItem);

    TVojDate *FFateDate_ = nullptr;
};

// The default position of each star-palace item (TVojFateOp::GvItemShowPos).
const std::array<TFateByte, 19> &DefaultGvItemShowPos();

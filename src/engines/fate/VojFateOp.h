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
#include "foundation/options/VojOpXML.h"
#include "foundation/options/VojOptionFields.h"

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
    double Date = 0;  // day number
    QString DateShow; // the date as written
    friend bool operator==(const TGon9Date &, const TGon9Date &) = default;
};

inline constexpr int GvStarCount = 96;
inline constexpr int GvProLevelCount = 14;
using TFateByte = std::uint8_t;
using TGvLevelFlags = std::array<bool, GvMpTypeCount>;
using TGvLevelColors = std::array<TOpColor, GvMpTypeCount>;
using TProData = std::array<std::array<QString, GvProLevelCount>, 12>;

// The option values themselves, copied whole by TVojFateOp::Assign; their
// defaults are in the option rows of the three sections and in Init.
struct TVojFateOpFields
{
    // Section Bg.
    TFateByte BgHourMode{};
    TFateByte BgWeightMode{};
    TFateByte BgLive12Mode{};
    TFateByte AgeMode{};
    TFateByte BgLayoutWonSUSMode{};
    TFateByte TaiSacMode{};
    TFateByte YangRenMode{};
    TFateByte DgGodMode{};
    TFateByte Dg2DgGodMode{};
    TFateByte IYMode{};
    TFateByte BgBigMode{};
    TFateByte BgBigYearMode{};
    TFateByte BgBodyMode{};
    TFateByte ShowGuGuaMode{};
    int DgHidePos{};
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
    TFateByte ShowFGFontMode{};
    TFateByte SyncSUSFiveColor{};
    TFateByte SyncWonFiveColor{};
    TFateByte SyncFGColor{};
    TFateByte ShowSpaceDieBg{};

    // Section Gv: casting rules.
    TFateByte GvHourMode{};
    TFateByte EMMode{};
    TFateByte EMGon{};
    TFateByte EMMonthStar{};
    TFateByte GvEMSum{};
    TFateByte MPJHMode{};
    TFateByte MPJHGonDG{};
    TFateByte MainMasMode{};
    TFateByte BodyMasMode{};
    TFateByte FiveBoardMode{};
    TFateByte GvAltRules{};
    TFateByte GvBigMode{};
    TFateByte GvBigTGMode{};
    TFateByte BigStep{};
    TFateByte SmallMode{};
    TFateByte SmallNextMode{};
    TFateByte BabyMode{};
    TFateByte MainChange4Mode{};
    TFateByte Change4Mode{};
    TFateByte YangTwoMode{};
    TFateByte MarsStarMode{};
    TFateByte TMStarMode{};
    TFateByte SkyStarMode{};
    TFateByte ShienShernMode{};
    TFateByte SueyPohMode{};
    TFateByte BorshyhMode{};
    TFateByte SSMode{};
    TFateByte NKStarMode{};
    TFateByte JKStarMode{};
    TFateByte SKStarMode{};
    TFateByte LongLifeMode{};
    TFateByte LongLifeFlowMode{};
    TFateByte SCStarMode{};
    TFateByte Bg5Mode{};
    QString TKData; // 天魁 branch per year stem
    QString TUData; // 天鉞 branch per year stem
    TFateByte FlowYearMode{};
    TFateByte FlowMonthMode{};
    TFateByte FlowMPJHMode{};
    TFateByte UseGvSK{};

    // Section Gv: tables.
    std::array<QString, 4> Change4Data; // 祿, 權, 科, 忌: star per year stem
    QString Change4Symbol;
    TFateByte ProDataSect{}; // the strength table in force; InitGv leaves it
    TProData ProData;        // [branch][level]: the stars of that level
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
    TFateByte Show34Mode{};
    TFateByte ShowBig{};
    TFateByte ShowBigYear{};
    TFateByte ShowSmall{};
    TFateByte AgeNumMin{};
    TFateByte AgeNumMax{};
    TFateByte ShowGonFix{};
    TFateByte Change4Space{};
    TFateByte ShowGon12Mode{};
    TFateByte ShowCenterFG{};
    TFateByte ShowCenterFiveSound{};
    TFateByte ShowCenterFlowDoouJiun{};
    TFateByte ShowGvHint{};
    TFateByte Show3In1Flow{};
    TFateByte ShowFull{};
    TFateByte ShowBoxC4Center{};
    TFateByte ShowIn4Out{};
    TFateByte ShowLaiYin{};
    TFateByte ShowFiveSound60{};
    TFateByte ShowFiveSound5{};
    TFateByte ShowGonColorMode{};
    TGvMpType GvMpTypeSrc{};
    TGvMpC4Type GvMpC4TypeSrc{};
    TGvLevelFlags C4ShowSrc{}, C4SectShowSrc{}, StemShowSrc{}, GonShowSrc{}, BorshyhStarShowSrc{};
    TGvLevelFlags JCStarShowSrc{}, SCStarShowSrc{}, FlowStarShowSrc{}, MiscStarShowSrc{};
    TGvLevelColors GonColor{}, FlowStarColor{}, C4Color{}, C4SectColor{};
    std::array<TFateByte, 19> GvItemShowPos{};

    // Section Name.
    TFateByte FiveMode{};
    TFateByte NumCycleMode{};
    TFateByte NameLayoutMode{};
    TFateByte SurMode{};
    TFateByte OutMode{};
    TFateByte DivinMode{};
    QString GoodBadSymbol;
    std::array<TFateByte, 81> GoodBad81{}; // stroke numbers 1..81 at 0..80
    std::vector<TGon9Date> Gon9DateAry;
    TFateByte ShowWord{};
    TFateByte ShowWordRadical{};
    TFateByte ShowWordFive{};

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
    // Every option of a section in file order, with its default, choices
    // and names.
    static std::span<const TOptionField<TVojFateOp>> BgFields();
    static std::span<const TOptionField<TVojFateOp>> GvFields();
    static std::span<const TOptionField<TVojFateOp>> NameFields();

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
    void InitGvTables();
    void InitGvDisplay();
    void SetProData(const char *const (&Table)[12][GvProLevelCount], int SymbolItem);

    TVojDate *FFateDate_ = nullptr;
};

// The default position of each star-palace item (TVojFateOp::GvItemShowPos).
const std::array<TFateByte, 19> &DefaultGvItemShowPos();

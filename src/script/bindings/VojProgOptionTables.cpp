#include "script/bindings/VojProgOptionTables.h"
#include "script/bindings/VojProgOptionFields.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

using OptKind = TOptionKind;
using TOptionAccessFn = TOptionSlot (*)(const TOptionTarget &Target, const int *Idx);

// The options objects of the core object that the groups reach.
TSysOp &SysOfSoft(TVojSoft &S) { return *S.SysOp; }
TVojFateOp &FateOfSoft(TVojSoft &S) { return *S.VojFate->VojFateOp; }
TVojDivinOp &DivinOfSoft(TVojSoft &S) { return S.VojDivin->VojDivinOp(); }
TVojPlumOp &PlumOfSoft(TVojSoft &S) { return S.VojPlum->VojPlumOp(); }
TVojGvDivinOp &GvDivinOfSoft(TVojSoft &S) { return S.VojGvDivin->VojGvDivinOp(); }
TVojCMDJOp &CMDJOfSoft(TVojSoft &S) { return S.VojCMDJ->VojCMDJOp(); }
TVojGoldOp &GoldOfSoft(TVojSoft &S) { return S.VojGold->VojGoldOp(); }
TVojSixzOp &SixzOfSoft(TVojSoft &S) { return S.VojSixz->VojSixzOp(); }
TVojSeldayOp &SeldayOfSoft(TVojSoft &S) { return *S.VojSelday->VojSeldayOp; }
TVojHouseOp &HouseOfSoft(TVojSoft &S) { return S.VojHouse->VojHouseOp(); }

// Accessors: a field, element i of an array field (stored from First on),
// element [a][b] of a two-dimensional one.
template <auto Get, auto Member>
TOptionSlot FieldOf(const TOptionTarget &T, const int *)
{
    return TOptionSlot(&(Get(T.Soft).*Member));
}
template <auto Get, auto Member, int First = 0>
TOptionSlot ItemOf(const TOptionTarget &T, const int *I)
{
    return TOptionSlot(&(Get(T.Soft).*Member)[size_t(I[0] - First)]);
}
template <auto Get, auto Member>
TOptionSlot ItemOf2(const TOptionTarget &T, const int *I)
{
    return TOptionSlot(&(Get(T.Soft).*Member)[size_t(I[0])][size_t(I[1])]);
}

template <auto M> constexpr TOptionAccessFn OptFate = &FieldOf<FateOfSoft, M>;
template <auto M, int First = 0> constexpr TOptionAccessFn OptFateAt = &ItemOf<FateOfSoft, M, First>;
template <auto M> constexpr TOptionAccessFn OptFateAt2 = &ItemOf2<FateOfSoft, M>;

template <TDateOpOption Id>
TOptionSlot DateOptionOf(const TOptionTarget &T, const int *)
{
    return TDateOptionSlot{T.DateOp, Id};
}
TOptionSlot OrbOf(const TOptionTarget &T, const int *I) { return TDateOrbSlot{T.DateOp, -1, -1, I[0]}; }
TOptionSlot OrbCubeOf(const TOptionTarget &T, const int *I) { return TDateOrbSlot{T.DateOp, I[0], I[1], I[2]}; }
template <TDateOpOption Id> constexpr TOptionAccessFn OptDateOpt = &DateOptionOf<Id>;

// The four words that open every chart group's list.
const TOptionRow SaveRow{u"存檔", "", OptKind::Save, NoIndex};
const TOptionRow DefaultsRow{u"預設", "", OptKind::Defaults, NoIndex};
const TOptionRow ShowRow{u"顯示參數", "MpOpSectSrn", OptKind::ShowSection, NoIndex};
const TOptionRow PrintRow{u"列印參數", "MpOpSectPrn", OptKind::PrintSection, NoIndex};
#define VOJ_GROUP_WORDS SaveRow, DefaultsRow, ShowRow, PrintRow

const std::vector<TOptionRow> &SystemRows()
{
    static const std::vector<TOptionRow> rows = [] {
        // The password is set and cleared by its own action and never read.
        // The birthday nine-star display, the list's last word, has no
        // setting a script may reach.
        std::vector<TOptionRow> candidates{SaveRow, DefaultsRow, {u"密碼", "Password", OptKind::Password, NoIndex}};
        AddFieldRows(candidates, TSysOp::Fields(), SysOfSoft,
                     {{"LangID", OptKind::Language},
                      {"UseWordStroke", OptKind::NameComp},
                      {"UseWordTS", OptKind::NameComp},
                      {"UseWordFive", OptKind::NameComp},
                      {"DocText", OptKind::DocText},
                      {"MemoEdit", OptKind::MemoEdit}});
        return RowsInListOrder(Term::SysOpProp, false, candidates);
    }();
    return rows;
}

using OptDateId = TDateOpOption;
const TOptionRow OrbCubeRow{u"容許度", "EpsilonDeg1", OptKind::Single, ThreeIndices(1, 19, 8), &OrbCubeOf};
const TOptionRow CalendarRows[] = {
    DefaultsRow,
    {u"年柱交接", "YearChangeMode", OptKind::W16, NoIndex, OptDateOpt<OptDateId::YearChangeMode>},
    {u"生肖交接", "Bir12ChangeMode", OptKind::W16, NoIndex, OptDateOpt<OptDateId::Bir12ChangeMode>},
    {u"子時排法", "HourMode", OptKind::W16, NoIndex, OptDateOpt<OptDateId::HourMode>},
    {u"八字命宮排法", "MainGonMode", OptKind::W16, NoIndex, OptDateOpt<OptDateId::MainGonMode>},
    {u"八字身宮排法", "BodyGonMode", OptKind::W16, NoIndex, OptDateOpt<OptDateId::BodyGonMode>},
    {u"月將排法", "MonthGenMode", OptKind::W16, NoIndex, OptDateOpt<OptDateId::MonthGenMode>},
    {u"月禽排法", "MonthStar28Mode", OptKind::W16, NoIndex, OptDateOpt<OptDateId::MonthStar28Mode>},
    {u"南半球排法", "SHMonth", OptKind::W16, NoIndex, OptDateOpt<OptDateId::SHMonth>},
    {u"玄空卦排法", "SKDivinJHMode", OptKind::W16, NoIndex, OptDateOpt<OptDateId::SKDivinJHMode>},
    {u"日紫白模式", "GBDayMode", OptKind::W16, NoIndex, OptDateOpt<OptDateId::GBDayMode>},
    {u"時紫白排法", "GBHourMode", OptKind::W16, NoIndex, OptDateOpt<OptDateId::GBHourMode>},
    {u"使用真太陽時", "UseTrueSunTime", OptKind::W16, NoIndex, OptDateOpt<OptDateId::UseTrueSunTime>},
    {u"容許度", "EpsilonDeg", OptKind::Real, OneIndex(0, 8), &OrbOf, &OrbCubeRow},
};

using OptFateFields = TVojFateOpFields;
const TOptionRow BgRows[] = {
    VOJ_GROUP_WORDS,
    {u"子時排法", "BgHourMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::BgHourMode>},
    {u"八字秤骨排法", "BgWeightMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::BgWeightMode>},
    {u"八字長生排法", "BgLive12Mode", OptKind::B8, NoIndex, OptFate<&OptFateFields::BgLive12Mode>},
    {u"年齡排法", "AgeMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::AgeMode>},
    {u"喜用排法", "BgLayoutWonSUSMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::BgLayoutWonSUSMode>},
    {u"太歲排法", "TaiSacMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::TaiSacMode>},
    {u"羊刃排法", "YangRenMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::YangRenMode>},
    {u"神煞排法", "DgGodMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::DgGodMode>},
    {u"神煞支對支", "Dg2DgGodMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::Dg2DgGodMode>},
    {u"大運陰陽排法", "IYMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::IYMode>},
    {u"大運歲數排法", "BgBigMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::BgBigMode>},
    {u"大運排法", "BgBigYearMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::BgBigYearMode>},
    {u"先天體檢排法", "BgBodyMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::BgBodyMode>},
    {u"顯示孤寡", "ShowGuGuaMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::ShowGuGuaMode>},
    {u"藏干位置", "DgHidePos", OptKind::W32, NoIndex, OptFate<&OptFateFields::DgHidePos>},
    {u"藏干", "DgHideData", OptKind::HiddenStem, OneIndex(0, 11), OptFateAt<&OptFateFields::DgHideData>},
    {u"十星$", "TenStarShowStr", OptKind::Text, OneIndex(0, 9), OptFateAt<&OptFateFields::TenStarShowStr>},
    {u"長生$", "CSShowStr", OptKind::Text, OneIndex(0, 11), OptFateAt<&OptFateFields::CSShowStr>},
    {u"歲宮$", "TaisaGonShowStr", OptKind::Text, TwoIndices(0, 1, 0, 11), OptFateAt2<&OptFateFields::TaisaGonShowStr>},
    {u"太歲$", "TaisaShowStr", OptKind::Text, TwoIndices(0, 1, 0, 11), OptFateAt2<&OptFateFields::TaisaShowStr>},
    {u"神煞$", "GodShowStr", OptKind::Text, OneIndex(0, 51), OptFateAt<&OptFateFields::GodShowStr>},
    {u"神煞顯示", "GodShow", OptKind::B8, OneIndex(0, 51), OptFateAt<&OptFateFields::GodShow>},
};

const TOptionRow GvRows[] = {
    VOJ_GROUP_WORDS,
    {u"子時排法", "GvHourMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::GvHourMode>},
    {u"閏月處理", "EMMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::EMMode>},
    {u"宮位用閏", "EMGon", OptKind::B8, NoIndex, OptFate<&OptFateFields::EMGon>},
    {u"月系用閏", "EMMonthStar", OptKind::B8, NoIndex, OptFate<&OptFateFields::EMMonthStar>},
    {u"加閏起紫", "GvEMSum", OptKind::B8, NoIndex, OptFate<&OptFateFields::GvEMSum>},
    {u"節氣排盤", "MPJHMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::MPJHMode>},
    {u"宮位斗君論節氣", "MPJHGonDG", OptKind::B8, NoIndex, OptFate<&OptFateFields::MPJHGonDG>},
    {u"命主排法", "MainMasMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::MainMasMode>},
    {u"身主排法", "BodyMasMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::BodyMasMode>},
    {u"命局排法", "FiveBoardMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::FiveBoardMode>},
    {u"專案雲岫閣", "GvAltRules", OptKind::B8, NoIndex, OptFate<&OptFateFields::GvAltRules>},
    {u"大限排法", "GvBigMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::GvBigMode>},
    {u"大限宮干排法", "GvBigTGMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::GvBigTGMode>},
    {u"大限間隔", "BigStep", OptKind::B8, NoIndex, OptFate<&OptFateFields::BigStep>},
    {u"小限排法", "SmallMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::SmallMode>},
    {u"童限排法", "BabyMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::BabyMode>},
    {u"本命四化排法", "MainChange4Mode", OptKind::B8, NoIndex, OptFate<&OptFateFields::MainChange4Mode>},
    {u"行運四化排法", "Change4Mode", OptKind::B8, NoIndex, OptFate<&OptFateFields::Change4Mode>},
    {u"羊陀排法", "YangTwoMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::YangTwoMode>},
    {u"火鈴排法", "MarsStarMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::MarsStarMode>},
    {u"天馬排法", "TMStarMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::TMStarMode>},
    {u"天空排法", "SkyStarMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::SkyStarMode>},
    {u"解神排法", "ShienShernMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::ShienShernMode>},
    {u"歲破排法", "SueyPohMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::SueyPohMode>},
    {u"博士排法", "BorshyhMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::BorshyhMode>},
    {u"傷使排法", "SSMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::SSMode>},
    {u"恩光排法", "NKStarMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::NKStarMode>},
    {u"截空排法", "JKStarMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::JKStarMode>},
    {u"旬空排法", "SKStarMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::SKStarMode>},
    {u"長生排法", "LongLifeMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::LongLifeMode>},
    {u"長生順逆", "LongLifeFlowMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::LongLifeFlowMode>},
    {u"歲星排法", "SCStarMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::SCStarMode>},
    {u"玄真奇門", "Bg5Mode", OptKind::B8, NoIndex, OptFate<&OptFateFields::Bg5Mode>},
    {u"天魁排法", "TKData", OptKind::Text, NoIndex, OptFate<&OptFateFields::TKData>},
    {u"天鉞排法", "TUData", OptKind::Text, NoIndex, OptFate<&OptFateFields::TUData>},
    {u"流年排法", "FlowYearMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::FlowYearMode>},
    {u"流月排法", "FlowMonthMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::FlowMonthMode>},
    {u"行運節氣", "FlowMPJHMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::FlowMPJHMode>},
    {u"玄空天地人", "UseGvSK", OptKind::B8, NoIndex, OptFate<&OptFateFields::UseGvSK>},
    {u"四化", "Change4Data", OptKind::Text, OneIndex(0, 3), OptFateAt<&OptFateFields::Change4Data>},
    {u"四化$", "Change4Symbol", OptKind::Text, NoIndex, OptFate<&OptFateFields::Change4Symbol>},
    {u"旺度", "ProData", OptKind::Text, TwoIndices(0, 11, 0, GvProLevelCount - 1), OptFateAt2<&OptFateFields::ProData>},
    {u"旺度$", "ProSymbol", OptKind::Text, NoIndex, OptFate<&OptFateFields::ProSymbol>},
    {u"星曜順序", "StarShowOrder", OptKind::B8, OneIndex(0, GvStarCount - 1), OptFateAt<&OptFateFields::StarShowOrder>},
};

const TOptionRow NameRows[] = {
    VOJ_GROUP_WORDS,
    {u"五行排法", "FiveMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::FiveMode>},
    {u"筆劃循環排法", "NumCycleMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::NumCycleMode>},
    {u"姓名格局算法", "NameLayoutMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::NameLayoutMode>},
    {u"複姓人格排法", "SurMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::SurMode>},
    {u"外格排法", "OutMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::OutMode>},
    {u"名卦排法", "DivinMode", OptKind::B8, NoIndex, OptFate<&OptFateFields::DivinMode>},
    {u"吉凶$", "GoodBadSymbol", OptKind::Text, NoIndex, OptFate<&OptFateFields::GoodBadSymbol>},
    // Stroke counts 1..81 are kept from element 0 on.
    {u"筆劃吉凶", "GoodBad81", OptKind::B8, OneIndex(1, 81), OptFateAt<&OptFateFields::GoodBad81, 1>},
    {u"顯示文字", "ShowWord", OptKind::B8, NoIndex, OptFate<&OptFateFields::ShowWord>},
    {u"顯示文字部首", "ShowWordRadical", OptKind::B8, NoIndex, OptFate<&OptFateFields::ShowWordRadical>},
    {u"顯示文字納音", "ShowWordFive", OptKind::B8, NoIndex, OptFate<&OptFateFields::ShowWordFive>},
};

// The rows of a group that holds the group words and the rows of C's
// option rows with a script word, in the order of its list.
template <class C>
std::vector<TOptionRow> FieldGroupRows(const QStringList &Words, C &(*Get)(TVojSoft &), bool BracketWords = false,
                                       std::initializer_list<TOptionKindOverride> Kinds = {})
{
    std::vector<TOptionRow> candidates{VOJ_GROUP_WORDS};
    AddFieldRows(candidates, C::Fields(), Get, Kinds);
    return RowsInListOrder(Words, BracketWords, candidates);
}

const std::vector<TOptionRow> &DivinRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::DivinOpProp, DivinOfSoft);
    return rows;
}

const std::vector<TOptionRow> &PlumRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::PlumOpProp, PlumOfSoft);
    return rows;
}

const std::vector<TOptionRow> &GvDivinRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::GvDivinOpProp, GvDivinOfSoft);
    return rows;
}

const std::vector<TOptionRow> &CMDJRows()
{
    static const std::vector<TOptionRow> rows = [] {
        std::vector<TOptionRow> candidates{VOJ_GROUP_WORDS};
        AddFieldRows(candidates, TVojCMDJOp::Fields(), CMDJOfSoft, {}, {{u"天盤排法", "TPMode"}});
        return RowsInListOrder(Term::CMDJOpProp, false, candidates);
    }();
    return rows;
}

const std::vector<TOptionRow> &GoldRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::GoldOpProp, GoldOfSoft, true);
    return rows;
}

const std::vector<TOptionRow> &SixzRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::SixzOpProp, SixzOfSoft, true);
    return rows;
}

// The show flags are truth values a script writes and reads as such.
const std::vector<TOptionRow> &SeldayRows()
{
    static const std::vector<TOptionRow> rows =
        FieldGroupRows(Term::SelOpProp, SeldayOfSoft, false,
                       {{"SelGodGoodShow", OptKind::TruthValue},
                        {"SelGodBadShow", OptKind::TruthValue},
                        {"SelUseShow", OptKind::TruthValue}});
    return rows;
}

const std::vector<TOptionRow> &HouseRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::HouseOpProp, HouseOfSoft);
    return rows;
}
#undef VOJ_GROUP_WORDS

void SysDefaults(TVojSoft &S) { S.SysOp->Init(false); }
void BgDefaults(TVojSoft &S) { S.VojFate->VojFateOp->InitBg(); }
void GvDefaults(TVojSoft &S) { S.VojFate->VojFateOp->InitGv(true); }
void NameDefaults(TVojSoft &S) { S.VojFate->VojFateOp->InitName(); }
template <auto Get>
void OpDefaults(TVojSoft &S)
{
    Get(S).Init();
}

const TOptionGroup &GroupTable(int Code)
{
    static const TOptionGroup none;
    static const TOptionGroup groups[OptionGroupCode::Count] = {
        none,
        {&Term::SysOpProp, SystemRows(), -1, SysDefaults},
        {&Term::DateOpProp, CalendarRows},
        {&Term::BgOpProp, BgRows, 1, BgDefaults},
        {&Term::GvOpProp, GvRows, 3, GvDefaults},
        {&Term::NameOpProp, NameRows, 6, NameDefaults},
        {&Term::DivinOpProp, DivinRows(), 5, OpDefaults<DivinOfSoft>},
        {&Term::PlumOpProp, PlumRows(), 15, OpDefaults<PlumOfSoft>},
        {&Term::GvDivinOpProp, GvDivinRows(), 22, OpDefaults<GvDivinOfSoft>},
        {&Term::CMDJOpProp, CMDJRows(), 2, OpDefaults<CMDJOfSoft>},
        {&Term::GoldOpProp, GoldRows(), 11, OpDefaults<GoldOfSoft>, true},
        {&Term::SixzOpProp, SixzRows(), 12, OpDefaults<SixzOfSoft>, true},
        {&Term::SelOpProp, SeldayRows(), 4, OpDefaults<SeldayOfSoft>},
        {&Term::HouseOpProp, HouseRows(), 8, OpDefaults<HouseOfSoft>},
    };
    return Code >= 0 && Code < OptionGroupCode::Count ? groups[Code] : none;
}

} // namespace

const TOptionGroup &OptionGroup(int Code)
{
    return GroupTable(Code);
}

TOptionKind OptionFieldRows::KindOfType(TOptionType Type)
{
    switch (Type) {
    case TOptionType::Byte: return TOptionKind::B8;
    case TOptionType::Bool: return TOptionKind::Truth;
    case TOptionType::Real: return TOptionKind::Real;
    case TOptionType::Single: return TOptionKind::Single;
    case TOptionType::Text: return TOptionKind::Text;
    case TOptionType::Int:
    case TOptionType::Color: break;
    }
    return TOptionKind::W32;
}

std::vector<TOptionRow> RowsInListOrder(const QStringList &Words, bool BracketWords,
                                        const std::vector<TOptionRow> &Candidates)
{
    // Words of the list that no row names keep their text here.
    static std::deque<std::u16string> unreached;
    std::vector<TOptionRow> rows;
    rows.reserve(std::size_t(Words.size()));
    for (QString word : Words) {
        if (BracketWords && word.endsWith(QLatin1String("[]")))
            word.chop(2);
        const auto found = std::find_if(Candidates.begin(), Candidates.end(),
                                        [&](const TOptionRow &R) { return QStringView(R.Word) == word; });
        if (found != Candidates.end()) {
            rows.push_back(*found);
            continue;
        }
        const std::u16string &kept = unreached.emplace_back(word.toStdU16String());
        rows.push_back({kept.c_str(), "", TOptionKind::None, NoIndex});
    }
    return rows;
}

const TOptionRow *OptionRow(const TOptionGroup &Group, const QString &Word)
{
    if (!Group.Words || Word.isEmpty())
        return nullptr;
    for (qsizetype code = 0; code < Group.Words->size(); ++code) {
        QString listed = Group.Words->at(code);
        if (Group.BracketWords && listed.endsWith(QLatin1String("[]")))
            listed.chop(2);
        if (listed == Word)
            return size_t(code) < Group.Rows.size() ? &Group.Rows[size_t(code)] : nullptr;
    }
    return nullptr;
}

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

// Accessors: a field, element i of an array field (stored from First on).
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

template <auto M> constexpr TOptionAccessFn OptGold = &FieldOf<GoldOfSoft, M>;
template <auto M> constexpr TOptionAccessFn OptGoldAt = &ItemOf<GoldOfSoft, M>;
template <auto M> constexpr TOptionAccessFn OptSixz = &FieldOf<SixzOfSoft, M>;
template <auto M> constexpr TOptionAccessFn OptSixzAt = &ItemOf<SixzOfSoft, M>;
template <auto M> constexpr TOptionAccessFn OptSelday = &FieldOf<SeldayOfSoft, M>;
template <auto M> constexpr TOptionAccessFn OptSeldayAt = &ItemOf<SeldayOfSoft, M>;
template <auto M> constexpr TOptionAccessFn OptHouse = &FieldOf<HouseOfSoft, M>;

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

// The rows of a group that holds the group words and the rows of option
// rows with a script word, in the order of its list.
template <class C>
std::vector<TOptionRow> FieldGroupRows(const QStringList &Words, std::span<const TOptionField<C>> Fields,
                                       C &(*Get)(TVojSoft &), std::initializer_list<TOptionKindOverride> Kinds = {})
{
    std::vector<TOptionRow> candidates{VOJ_GROUP_WORDS};
    AddFieldRows(candidates, Fields, Get, Kinds);
    return RowsInListOrder(Words, false, candidates);
}
// The same for a class with one table, C::Fields().
template <class C>
std::vector<TOptionRow> FieldGroupRows(const QStringList &Words, C &(*Get)(TVojSoft &))
{
    return FieldGroupRows(Words, C::Fields(), Get);
}

const std::vector<TOptionRow> &BgRows()
{
    static const std::vector<TOptionRow> rows =
        FieldGroupRows(Term::BgOpProp, TVojFateOp::BgFields(), FateOfSoft, {{"DgHideData", OptKind::HiddenStem}});
    return rows;
}

const std::vector<TOptionRow> &GvRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::GvOpProp, TVojFateOp::GvFields(), FateOfSoft);
    return rows;
}

const std::vector<TOptionRow> &NameRows()
{
    static const std::vector<TOptionRow> rows =
        FieldGroupRows(Term::NameOpProp, TVojFateOp::NameFields(), FateOfSoft);
    return rows;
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

using OptRenOp = TVojRenOp;
const TOptionRow GoldRows[] = {
    VOJ_GROUP_WORDS,
    {u"年齡排法", "AgeMode", OptKind::B8, NoIndex, OptGold<&OptRenOp::AgeMode>},
    {u"貴人排法", "GuiMode", OptKind::W32, NoIndex, OptGold<&OptRenOp::GuiMode>},
    {u"旺相排法", "WonMode", OptKind::W32, NoIndex, OptGold<&TVojGoldOp::WonMode>},
    {u"六壬貴神$", "SixzGodShowStr", OptKind::Text, OneIndex(0, 11), OptGoldAt<&OptRenOp::SixzGodShowStr>},
    {u"金口貴神$", "GoldGodShowStr", OptKind::Text, OneIndex(0, 11), OptGoldAt<&TVojGoldOp::GoldGodShowStr>},
};

using OptSixzOp = TVojSixzOp;
const TOptionRow SixzRows[] = {
    VOJ_GROUP_WORDS,
    {u"年齡排法", "AgeMode", OptKind::B8, NoIndex, OptSixz<&OptRenOp::AgeMode>},
    {u"貴人排法", "GuiMode", OptKind::W32, NoIndex, OptSixz<&OptRenOp::GuiMode>},
    {u"貴人天干排法", "GuiTGMode", OptKind::W32, NoIndex, OptSixz<&OptSixzOp::GuiTGMode>},
    {u"涉害排法", "ClassSHMode", OptKind::W32, NoIndex, OptSixz<&OptSixzOp::ClassSHMode>},
    {u"遁干排法", "HideTGMode", OptKind::W32, NoIndex, OptSixz<&OptSixzOp::HideTGMode>},
    {u"顯示四課天盤遁干", "ShowClass4THide", OptKind::W32, NoIndex, OptSixz<&OptSixzOp::ShowClass4THide>},
    {u"六壬貴神$", "SixzGodShowStr", OptKind::Text, OneIndex(0, 11), OptSixzAt<&OptRenOp::SixzGodShowStr>},
};

using OptSeldayOp = TVojSeldayOp;
const TOptionRow SeldayRows[] = {
    VOJ_GROUP_WORDS,
    {u"開市周堂", "UseKaiShiZT", OptKind::W32, NoIndex, OptSelday<&OptSeldayOp::UseKaiShiZT>},
    {u"吉神顯示", "SelGodGoodShow", OptKind::TruthValue, OneIndex(0, SelGodGoodCount - 1), OptSeldayAt<&OptSeldayOp::SelGodGoodShow>},
    {u"凶神顯示", "SelGodBadShow", OptKind::TruthValue, OneIndex(0, SelGodBadCount - 1), OptSeldayAt<&OptSeldayOp::SelGodBadShow>},
    {u"用事顯示", "SelUseShow", OptKind::TruthValue, OneIndex(0, SelUseCount - 1), OptSeldayAt<&OptSeldayOp::SelUseShow>},
    {u"吉神順序", "SelGodGoodOrder", OptKind::W32, OneIndex(0, SelGodGoodCount - 1), OptSeldayAt<&OptSeldayOp::SelGodGoodOrder>},
    {u"凶神順序", "SelGodBadOrder", OptKind::W32, OneIndex(0, SelGodBadCount - 1), OptSeldayAt<&OptSeldayOp::SelGodBadOrder>},
    {u"用事順序", "SelUseOrder", OptKind::W32, OneIndex(0, SelUseCount - 1), OptSeldayAt<&OptSeldayOp::SelUseOrder>},
};

using OptHouseOp = TVojHouseOp;
const TOptionRow HouseRows[] = {
    VOJ_GROUP_WORDS,
    {u"隨坐山轉", "ShowFollowSeat", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowFollowSeat>},
    {u"八宅方盤山度", "ShowBJBoxAngleType", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowBJBoxAngleType>},
    {u"八宅圓盤刻度", "ShowBJODeg", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowBJODeg>},
    {u"衰旺排法", "Star9LoHiType", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::Star9LoHiType>},
    {u"衰旺等級", "Star9LoHiLevel", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::Star9LoHiLevel>},
    {u"衰旺計算", "AccLoHiType", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::AccLoHiType>},
    {u"起星度數", "SKStartStarDeg", OptKind::Real, NoIndex, OptHouse<&OptHouseOp::SKStartStarDeg>},
    {u"運星數字$", "YunNumSymbol", OptKind::Text, NoIndex, OptHouse<&OptHouseOp::YunNumSymbol>},
    {u"山星數字$", "SeatNumSymbol", OptKind::Text, NoIndex, OptHouse<&OptHouseOp::SeatNumSymbol>},
    {u"向星數字$", "TowardNumSymbol", OptKind::Text, NoIndex, OptHouse<&OptHouseOp::TowardNumSymbol>},
    {u"玄空方盤山度", "ShowSKBoxAngleType", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowSKBoxAngleType>},
    {u"玄空圓盤刻度", "ShowSKODeg", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowSKODeg>},
    {u"顯示六四卦", "ShowSKDivin64", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowSKDivin64>},
    {u"顯示關煞", "ShowSKGuanSha", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowSKGuanSha>},
    {u"顯示山衰旺", "ShowSKSeatLoHi", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowSKSeatLoHi>},
    {u"顯示向衰旺", "ShowSKTowardLoHi", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowSKTowardLoHi>},
    {u"顯示八方位", "ShowSKPos8", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowSKPos8>},
    {u"顯示行運紫白", "ShowSKFlowGB", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowSKFlowGB>},
    {u"城門刻度", "ShowCityGateDeg", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowCityGateDeg>},
    {u"排龍刻度", "ShowPLCDeg", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowPLCDeg>},
    {u"九星砂法刻度", "ShowInSide9StarDeg", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowInSide9StarDeg>},
    {u"輔星水法刻度", "ShowOutSide9StarDeg", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowOutSide9StarDeg>},
    {u"紫白數字$", "GBStarNumSymbol", OptKind::Text, NoIndex, OptHouse<&OptHouseOp::GBStarNumSymbol>},
    {u"紫白方盤山度", "ShowGBBoxAngleType", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowGBBoxAngleType>},
    {u"紫白圓盤刻度", "ShowGBODeg", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowGBODeg>},
    {u"顯示紫白八方", "ShowGBPos8", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowGBPos8>},
    {u"顯示紫白關煞", "ShowGBGuanSha", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowGBGuanSha>},
    {u"顯示紫白行運", "ShowGBFlowGB", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowGBFlowGB>},
    {u"輔卦排法", "CKFKMode", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::CKFKMode>},
    {u"變局排法", "CKChangeMode", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::CKChangeMode>},
    {u"龍門八局刻度", "ShowCKDeg", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowCKDeg>},
    {u"顯示龍門八局英文", "ShowCKEng", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowCKEng>},
    {u"仙命座山", "DieSeat", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::DieSeat>},
    {u"仙命沖山", "DieDashSeat", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::DieDashSeat>},
    {u"仙命殺山", "DieKillSeat", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::DieKillSeat>},
    {u"仙命三合喪山", "Die2HSeat", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::Die2HSeat>},
    {u"仙命喪坑喪窟", "DieKKSeat", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::DieKKSeat>},
    {u"仙命刺害殺", "DieCHSeat", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::DieCHSeat>},
    {u"仙命刑山", "DieCrimeSeat", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::DieCrimeSeat>},
    {u"仙命官符山", "DieGFSeat", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::DieGFSeat>},
    {u"仙命三殺方", "DieKillPos", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::DieKillPos>},
    {u"造葬點地刻度", "ShowInter60Deg", OptKind::W32, NoIndex, OptHouse<&OptHouseOp::ShowInter60Deg>},
};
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
        {&Term::BgOpProp, BgRows(), 1, BgDefaults},
        {&Term::GvOpProp, GvRows(), 3, GvDefaults},
        {&Term::NameOpProp, NameRows(), 6, NameDefaults},
        {&Term::DivinOpProp, DivinRows(), 5, OpDefaults<DivinOfSoft>},
        {&Term::PlumOpProp, PlumRows(), 15, OpDefaults<PlumOfSoft>},
        {&Term::GvDivinOpProp, GvDivinRows(), 22, OpDefaults<GvDivinOfSoft>},
        {&Term::CMDJOpProp, CMDJRows(), 2, OpDefaults<CMDJOfSoft>},
        {&Term::GoldOpProp, GoldRows, 11, OpDefaults<GoldOfSoft>, true},
        {&Term::SixzOpProp, SixzRows, 12, OpDefaults<SixzOfSoft>, true},
        {&Term::SelOpProp, SeldayRows, 4, OpDefaults<SeldayOfSoft>},
        {&Term::HouseOpProp, HouseRows, 8, OpDefaults<HouseOfSoft>},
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

#include "engines/cmdj/VojCMDJOp.h"

#include "engines/base/VojOpXML.h"

#include <initializer_list>
#include <utility>

using namespace OpXML;

namespace {

using R = TOptionRows<TVojCMDJOp>;
using V = TCMDJOpValues;

// Every option in the order the options file writes them.
constexpr TOptionField<TVojCMDJOp> CMDJFields[] = {
    R::Row<&V::AgeMode>("AgeMode").Def(9).Choices(10).Word(u"年齡排法").Screen(),
    R::Row<&V::YearInnMode>("YearInnMode").Def(0).Choices(3).Word(u"年盤定局").Screen(),
    R::Row<&V::MonthInnMode>("MonthInnMode").Def(0).Choices(4).Word(u"月盤定局").Screen(),
    R::Row<&V::InnMode>("InnMode").Def(0).Choices(8).Word(u"時盤定局").Screen(),
    R::Row<&V::InnDay>("InnDay").Def(9.0).Word(u"置閏天數"),
    R::Row<&V::Gon5Mode>("Gon5Mode").Def(0).Choices(3).Word(u"中宮排法").Screen(),
    R::Row<&V::DayInnMode>("DayInnMode").Def(4).Choices(6).Word(u"日盤定局").Screen(),
    R::Row<&V::DoorMode>("DoorMode").Def(0).Choices(7).Word(u"八門排法").Screen(),
    R::Row<&V::CMDJStar9Mode>("CMDJStar9Mode").Def(0).Choices(5).Word(u"九星排法").Screen(),
    R::Row<&V::DoorStar9Mode>("DoorStar9Mode").Def(0).Choices(2).Word(u"星門轉法").Screen(),
    R::Row<&V::LayoutMode>("LayoutMode").Def(0).Choices(3).Word(u"格局排法").Screen(),
    R::Row<&V::Gon9Mode>("Gon9Mode").Def(1).Choices(3).Word(u"九宮排法").Screen(),
    R::Row<&V::God8Mode>("God8Mode").Def(0).Choices(7).Word(u"八神排法").Screen(),
    R::Row<&V::TPMode>("TPMode").Def(0).Choices(4).Word(u"排盤排法").Screen(),
    R::Row<&V::YiMaMode>("YiMaMode").Def(2).Choices(3).Word(u"馬星排法").Screen(),
    R::Row<&V::GuiMode>("GuiMode").Def(0).Choices(3).Word(u"貴人排法").Screen(),
    R::Row<&V::ATGMode>("ATGMode").Def(0).Choices(2).Word(u"暗干換甲").Screen(),
    R::Row<&V::FuTuMode>("FuTuMode").Def(0).Choices(2).Word(u"符首換甲").Screen(),
    R::Row<&V::PosMode>("PosMode").Def(0).Choices(2).Word(u"方位顯示").Screen(),
    R::Row<&V::ShowFTG>("ShowFTG").Def(0).Choices(2).Word(u"顯示飛干").Screen(),
    R::Row<&V::ShowATG>("ShowATG").Def(0).Choices(4).Word(u"顯示暗干").Screen(),
    R::Row<&V::ShowFPGeFu>("ShowFPGeFu").Def(0).Choices(2).Word(u"前後直符").Screen(),
    R::Row<&V::ShowGod8>("ShowGod8").Def(0).Choices(3).Word(u"八神名稱").Screen(),
    R::Row<&V::Gon5TDMode>("Gon5TDMode").Def(0).Choices(3).Word(u"中宮天地盤").Screen(),
    R::Row<&V::StyleMode>("StyleMode").Def(0).Choices(4).Word(u"排盤樣式").Screen(),
    R::Row<&V::ShowSixzGod>("ShowSixzGod").Def(0).Choices(7).Word(u"奇門外圈").Screen(),
    R::Row<&V::ShowLayout>("ShowLayout").Def(1).Choices(3).Word(u"吉凶顯示").Screen(),
    R::Row<&V::DoorColor>("DoorColor").Def(0).Choices(2).Word(u"八門顏色").Screen(),
    R::Row<&V::CMDJStar9Color>("CMDJStar9Color").Def(0).Choices(2).Word(u"九星顏色").Screen(),
    R::Row<&V::God8Color>("God8Color").Def(0).Choices(2).Word(u"八神顏色").Screen(),
    R::Row<&V::ShowItemText>("ShowItemText").Def(1).Choices(2).Screen("CMDJShowItemText"),
};

struct TPresetRow
{
    std::initializer_list<int> Seats;
    std::initializer_list<std::pair<const char *, double>> Changes;
};

// The school presets: what each row changes after the defaults.
const TPresetRow Presets[] = {
    {{1, 29}, {{"DayInnMode", 1}, {"InnMode", 5}, {"Gon9Mode", 0}, {"YiMaMode", 0}, {"GuiMode", 1},
               {"Gon5TDMode", 2}, {"ShowFTG", 1}, {"ShowATG", 2}, {"ShowGod8", 1}, {"StyleMode", 1},
               {"ShowSixzGod", 1}}},
    {{2}, {{"YearInnMode", 1}, {"MonthInnMode", 1}, {"DayInnMode", 1}, {"InnMode", 2}, {"Gon5Mode", 2},
           {"TPMode", 2}, {"DoorMode", 1}, {"CMDJStar9Mode", 1}, {"Gon9Mode", 0}, {"God8Mode", 3},
           {"YiMaMode", 0}, {"GuiMode", 1}, {"ShowFTG", 1}, {"ShowATG", 1}, {"ShowGod8", 1},
           {"StyleMode", 1}, {"ShowSixzGod", 1}}},
    {{3, 30}, {{"YearInnMode", 1}, {"MonthInnMode", 1}, {"DayInnMode", 2}, {"InnMode", 3}, {"Gon5Mode", 1},
               {"CMDJStar9Mode", 1}, {"Gon9Mode", 2}}},
    {{4}, {{"YearInnMode", 2}, {"MonthInnMode", 3}, {"DayInnMode", 3}, {"InnDay", 8.0}, {"Gon5Mode", 1},
           {"CMDJStar9Mode", 1}, {"Gon9Mode", 2}}},
    {{5}, {{"YearInnMode", 2}, {"MonthInnMode", 3}, {"DayInnMode", 3}, {"InnDay", 8.0}, {"Gon5Mode", 1},
           {"CMDJStar9Mode", 4}, {"God8Mode", 5}, {"Gon9Mode", 2}}},
    {{6, 16}, {{"YearInnMode", 1}, {"MonthInnMode", 1}, {"DayInnMode", 1}, {"InnMode", 2}, {"Gon9Mode", 2},
               {"YiMaMode", 0}, {"ShowFTG", 1}, {"ShowFPGeFu", 1}}},
    {{7}, {{"MonthInnMode", 1}, {"DayInnMode", 1}, {"InnMode", 4}, {"Gon5Mode", 1}, {"Gon9Mode", 0},
           {"YiMaMode", 0}, {"ShowFTG", 1}, {"ShowFPGeFu", 1}}},
    {{8}, {{"MonthInnMode", 1}, {"DayInnMode", 1}, {"InnMode", 4}, {"Gon5Mode", 2}, {"TPMode", 2},
           {"DoorMode", 2}, {"CMDJStar9Mode", 2}, {"Gon9Mode", 0}, {"God8Mode", 3}, {"YiMaMode", 1},
           {"GuiMode", 1}, {"ShowFTG", 1}, {"ShowATG", 1}, {"ShowFPGeFu", 1}, {"ShowGod8", 1},
           {"StyleMode", 1}, {"ShowSixzGod", 1}}},
    {{9}, {{"YearInnMode", 1}, {"MonthInnMode", 1}, {"InnMode", 3}, {"Gon5Mode", 1}, {"CMDJStar9Mode", 1},
           {"Gon9Mode", 2}}},
    {{10, 14, 15}, {{"DayInnMode", 0}, {"Gon9Mode", 2}, {"Gon5TDMode", 2}}},
    {{11}, {{"InnMode", 1}, {"YiMaMode", 0}, {"ShowFTG", 1}}},
    {{12}, {{"DayInnMode", 0}, {"Gon9Mode", 2}, {"PosMode", 1}, {"Gon5TDMode", 2}}},
    {{13}, {{"YearInnMode", 1}, {"MonthInnMode", 1}, {"DayInnMode", 2}, {"InnMode", 3}, {"CMDJStar9Mode", 1},
            {"Gon9Mode", 2}}},
    {{17}, {{"DayInnMode", 0}, {"Gon9Mode", 2}}},
    {{18}, {{"YearInnMode", 1}, {"MonthInnMode", 1}, {"DayInnMode", 1}, {"InnDay", 8.0}, {"Gon9Mode", 2}}},
    {{19}, {{"MonthInnMode", 2}, {"DayInnMode", 0}, {"Gon5TDMode", 2}}},
    {{20}, {{"YearInnMode", 1}, {"MonthInnMode", 1}, {"DayInnMode", 1}, {"InnMode", 2}, {"Gon5Mode", 2},
            {"TPMode", 2}, {"DoorMode", 3}, {"CMDJStar9Mode", 2}, {"Gon9Mode", 0}, {"God8Mode", 3},
            {"YiMaMode", 0}, {"GuiMode", 1}, {"ATGMode", 1}, {"ShowFTG", 1}, {"ShowATG", 1},
            {"ShowGod8", 1}, {"StyleMode", 1}, {"ShowSixzGod", 1}}},
    {{21}, {{"YearInnMode", 1}, {"MonthInnMode", 1}, {"DayInnMode", 1}, {"InnDay", 8.0}, {"Gon9Mode", 2},
            {"FuTuMode", 1}}},
    {{22}, {{"DayInnMode", 5}}},
    {{24}, {{"DayInnMode", 0}, {"InnDay", 8.0}, {"CMDJStar9Mode", 1}, {"ShowSixzGod", 2}}},
    {{25}, {{"Gon5TDMode", 2}, {"ShowSixzGod", 2}}},
    {{26}, {{"YearInnMode", 1}, {"DayInnMode", 1}, {"InnMode", 2}, {"TPMode", 2}, {"CMDJStar9Mode", 1},
            {"Gon9Mode", 0}, {"ShowGod8", 1}}},
    {{27}, {{"YearInnMode", 1}, {"MonthInnMode", 1}, {"DayInnMode", 1}, {"InnMode", 2}, {"Gon5Mode", 2},
            {"TPMode", 2}, {"DoorMode", 4}, {"CMDJStar9Mode", 1}, {"Gon9Mode", 0}, {"YiMaMode", 0},
            {"GuiMode", 1}, {"ShowFTG", 1}, {"ShowATG", 1}, {"ShowGod8", 1}, {"StyleMode", 1},
            {"ShowSixzGod", 1}}},
    {{28}, {{"DayInnMode", 0}, {"DoorStar9Mode", 1}, {"Gon9Mode", 0}, {"God8Mode", 4}, {"TPMode", 2},
            {"ShowFTG", 1}, {"ShowATG", 1}, {"ShowGod8", 2}, {"StyleMode", 1}}},
    {{31}, {{"MonthInnMode", 1}, {"DayInnMode", 0}, {"InnMode", 1}, {"Gon5Mode", 1}, {"DoorMode", 5},
            {"CMDJStar9Mode", 3}, {"Gon9Mode", 0}, {"YiMaMode", 0}}},
    {{32}, {{"Gon5TDMode", 2}, {"ShowGod8", 2}}},
};

} // namespace

TVojCMDJOp::TVojCMDJOp(TVojDate *VojDate1) : TVojOpBase(VojDate1)
{
    Init();
}

std::span<const TOptionField<TVojCMDJOp>> TVojCMDJOp::Fields()
{
    return CMDJFields;
}

void TVojCMDJOp::InitOptions()
{
    ApplyOptionDefaults(*this, Fields());
    // The caches keep their bytes: they no longer match and are dropped at
    // the next count.
    NowInnDay = 0.0;
}

void TVojCMDJOp::InitOp(int Seat1, bool FromMp)
{
    const int style = StyleMode;
    const int ring = ShowSixzGod;
    Init();
    ApplyPreset(Seat1);
    if (FromMp) {
        StyleMode = style;
        ShowSixzGod = ring;
    }
}

std::vector<std::pair<QString, double>> TVojCMDJOp::PresetChanges(int Seat1)
{
    std::vector<std::pair<QString, double>> changes;
    for (const TPresetRow &row : Presets) {
        bool match = false;
        for (int seat : row.Seats)
            match = match || seat == Seat1;
        if (!match)
            continue;
        for (const auto &[key, value] : row.Changes)
            changes.emplace_back(QString::fromLatin1(key), value);
        break;
    }
    return changes;
}

void TVojCMDJOp::ApplyPreset(int Seat1)
{
    for (const auto &[key, value] : PresetChanges(Seat1))
        SetOptionByKey(*this, Fields(), key, value);
}

void TVojCMDJOp::Assign(const TVojCMDJOp &Source)
{
    if (&Source == this)
        return;
    AssignOpDate(Source);
    static_cast<TCMDJOpValues &>(*this) = Source;
}

void TVojCMDJOp::SaveOptions(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    // The writer only reads the fields.
    VisitOptionFields(writer, const_cast<TVojCMDJOp &>(*this), Fields());
}

void TVojCMDJOp::LoadOptions(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitOptionFields(reader, *this, Fields());
}

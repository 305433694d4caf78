/*
 * Keeps the school options in one table and works from it: the defaults, the preset changes and
 * the list handed to callers all go through the rows of CMDJFields. A preset names its options by
 * key, resolved to rows at compile time, and holds only what it changes, so the defaults must be
 * applied before it, as InitOp does. The intercalation caches sit beside the options but outside
 * the table; NowInnDay ties them to the InnDay they were filled for, and AccIntercalation clears
 * them when the two differ.
 */
#include "engines/cmdj/VojCMDJOp.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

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

// One option a preset sets, named by its row.
struct TPresetChange
{
    // Points into CMDJFields, so a preset writes through the same row that supplies the option's
    // key and default. Value is a double because InnDay is one; the whole-number options share it.
    const TOptionField<TVojCMDJOp> *Row;
    double Value;
};

// The change of the option with file key Key: a key that no row has does
// not compile.
consteval TPresetChange Set(const char *Key, double Value)
{
    // The search costs nothing at run time, since consteval makes the compiler do it, and a row's
    // address is a constant because the table has static storage. Only the key is checked here:
    // keeping a value below the row's choice count is up to whoever edits the presets.
    for (const TOptionField<TVojCMDJOp> &row : CMDJFields)
        if (std::string_view(row.Key) == std::string_view(Key))
            return {&row, Value};
    // Reaching a throw ends constant evaluation, so a misspelt key becomes a compile error and
    // nothing is thrown at run time.
    throw "no option row has this key";
}

// One row can serve several seats, such as 10, 14 and 15, which then share every change. A seat
// belongs in one row only, since PresetOf stops at the first match.
struct TPresetRow
{
    // Both lists merely refer to their elements, which live as long as Presets because that array
    // is initialised in place at namespace scope. A row built inside a function and returned would
    // be left with dead lists.
    std::initializer_list<int> Seats;
    std::initializer_list<TPresetChange> Changes;
};

// The school presets: what each row changes after the defaults.
const TPresetRow Presets[] = {
    {{1, 29},
     {Set("DayInnMode", 1), Set("InnMode", 5), Set("Gon9Mode", 0), Set("YiMaMode", 0), Set("GuiMode", 1),
      Set("Gon5TDMode", 2), Set("ShowFTG", 1), Set("ShowATG", 2), Set("ShowGod8", 1), Set("StyleMode", 1),
      Set("ShowSixzGod", 1)}},
    {{2},
     {Set("YearInnMode", 1), Set("MonthInnMode", 1), Set("DayInnMode", 1), Set("InnMode", 2), Set("Gon5Mode", 2),
      Set("TPMode", 2), Set("DoorMode", 1), Set("CMDJStar9Mode", 1), Set("Gon9Mode", 0), Set("God8Mode", 3),
      Set("YiMaMode", 0), Set("GuiMode", 1), Set("ShowFTG", 1), Set("ShowATG", 1), Set("ShowGod8", 1),
      Set("StyleMode", 1), Set("ShowSixzGod", 1)}},
    {{3, 30},
     {Set("YearInnMode", 1), Set("MonthInnMode", 1), Set("DayInnMode", 2), Set("InnMode", 3), Set("Gon5Mode", 1),
      Set("CMDJStar9Mode", 1), Set("Gon9Mode", 2)}},
    {{4},
     {Set("YearInnMode", 2), Set("MonthInnMode", 3), Set("DayInnMode", 3), Set("InnDay", 8.0), Set("Gon5Mode", 1),
      Set("CMDJStar9Mode", 1), Set("Gon9Mode", 2)}},
    {{5},
     {Set("YearInnMode", 2), Set("MonthInnMode", 3), Set("DayInnMode", 3), Set("InnDay", 8.0), Set("Gon5Mode", 1),
      Set("CMDJStar9Mode", 4), Set("God8Mode", 5), Set("Gon9Mode", 2)}},
    {{6, 16},
     {Set("YearInnMode", 1), Set("MonthInnMode", 1), Set("DayInnMode", 1), Set("InnMode", 2), Set("Gon9Mode", 2),
      Set("YiMaMode", 0), Set("ShowFTG", 1), Set("ShowFPGeFu", 1)}},
    {{7},
     {Set("MonthInnMode", 1), Set("DayInnMode", 1), Set("InnMode", 4), Set("Gon5Mode", 1), Set("Gon9Mode", 0),
      Set("YiMaMode", 0), Set("ShowFTG", 1), Set("ShowFPGeFu", 1)}},
    {{8},
     {Set("MonthInnMode", 1), Set("DayInnMode", 1), Set("InnMode", 4), Set("Gon5Mode", 2), Set("TPMode", 2),
      Set("DoorMode", 2), Set("CMDJStar9Mode", 2), Set("Gon9Mode", 0), Set("God8Mode", 3), Set("YiMaMode", 1),
      Set("GuiMode", 1), Set("ShowFTG", 1), Set("ShowATG", 1), Set("ShowFPGeFu", 1), Set("ShowGod8", 1),
      Set("StyleMode", 1), Set("ShowSixzGod", 1)}},
    {{9},
     {Set("YearInnMode", 1), Set("MonthInnMode", 1), Set("InnMode", 3), Set("Gon5Mode", 1), Set("CMDJStar9Mode", 1),
      Set("Gon9Mode", 2)}},
    {{10, 14, 15}, {Set("DayInnMode", 0), Set("Gon9Mode", 2), Set("Gon5TDMode", 2)}},
    {{11}, {Set("InnMode", 1), Set("YiMaMode", 0), Set("ShowFTG", 1)}},
    {{12}, {Set("DayInnMode", 0), Set("Gon9Mode", 2), Set("PosMode", 1), Set("Gon5TDMode", 2)}},
    {{13},
     {Set("YearInnMode", 1), Set("MonthInnMode", 1), Set("DayInnMode", 2), Set("InnMode", 3), Set("CMDJStar9Mode", 1),
      Set("Gon9Mode", 2)}},
    {{17}, {Set("DayInnMode", 0), Set("Gon9Mode", 2)}},
    {{18},
     {Set("YearInnMode", 1), Set("MonthInnMode", 1), Set("DayInnMode", 1), Set("InnDay", 8.0), Set("Gon9Mode", 2)}},
    {{19}, {Set("MonthInnMode", 2), Set("DayInnMode", 0), Set("Gon5TDMode", 2)}},
    {{20},
     {Set("YearInnMode", 1), Set("MonthInnMode", 1), Set("DayInnMode", 1), Set("InnMode", 2), Set("Gon5Mode", 2),
      Set("TPMode", 2), Set("DoorMode", 3), Set("CMDJStar9Mode", 2), Set("Gon9Mode", 0), Set("God8Mode", 3),
      Set("YiMaMode", 0), Set("GuiMode", 1), Set("ATGMode", 1), Set("ShowFTG", 1), Set("ShowATG", 1),
      Set("ShowGod8", 1), Set("StyleMode", 1), Set("ShowSixzGod", 1)}},
    {{21},
     {Set("YearInnMode", 1), Set("MonthInnMode", 1), Set("DayInnMode", 1), Set("InnDay", 8.0), Set("Gon9Mode", 2),
      Set("FuTuMode", 1)}},
    {{22}, {Set("DayInnMode", 5)}},
    {{24}, {Set("DayInnMode", 0), Set("InnDay", 8.0), Set("CMDJStar9Mode", 1), Set("ShowSixzGod", 2)}},
    {{25}, {Set("Gon5TDMode", 2), Set("ShowSixzGod", 2)}},
    {{26},
     {Set("YearInnMode", 1), Set("DayInnMode", 1), Set("InnMode", 2), Set("TPMode", 2), Set("CMDJStar9Mode", 1),
      Set("Gon9Mode", 0), Set("ShowGod8", 1)}},
    {{27},
     {Set("YearInnMode", 1), Set("MonthInnMode", 1), Set("DayInnMode", 1), Set("InnMode", 2), Set("Gon5Mode", 2),
      Set("TPMode", 2), Set("DoorMode", 4), Set("CMDJStar9Mode", 1), Set("Gon9Mode", 0), Set("YiMaMode", 0),
      Set("GuiMode", 1), Set("ShowFTG", 1), Set("ShowATG", 1), Set("ShowGod8", 1), Set("StyleMode", 1),
      Set("ShowSixzGod", 1)}},
    {{28},
     {Set("DayInnMode", 0), Set("DoorStar9Mode", 1), Set("Gon9Mode", 0), Set("God8Mode", 4), Set("TPMode", 2),
      Set("ShowFTG", 1), Set("ShowATG", 1), Set("ShowGod8", 2), Set("StyleMode", 1)}},
    {{31},
     {Set("MonthInnMode", 1), Set("DayInnMode", 0), Set("InnMode", 1), Set("Gon5Mode", 1), Set("DoorMode", 5),
      Set("CMDJStar9Mode", 3), Set("Gon9Mode", 0), Set("YiMaMode", 0)}},
    {{32}, {Set("Gon5TDMode", 2), Set("ShowGod8", 2)}},
};

// The preset row of seat Seat1, or null.
const TPresetRow *PresetOf(int Seat1)
{
    for (const TPresetRow &row : Presets)
        if (std::find(row.Seats.begin(), row.Seats.end(), Seat1) != row.Seats.end())
            return &row;
    // Both callers take null as no changes, so a seat that no row lists, such as 23, ends with the
    // plain defaults instead of an error.
    return nullptr;
}

} // namespace

TVojCMDJOp::TVojCMDJOp(TVojDate *VojDate1) : TVojRowsOp(VojDate1)
{
    // Runs in this constructor's body because the defaults come from the virtual InitOptions, and
    // a call from a base constructor would not reach the override in this class.
    Init();
}

std::span<const TOptionField<TVojCMDJOp>> TVojCMDJOp::Fields()
{
    return CMDJFields;
}

void TVojCMDJOp::InitOptions()
{
    // Only members with a row are reset, so a new option needs one; otherwise its old value would
    // survive Init.
    ApplyOptionDefaults(*this, Fields());
    // The caches keep their bytes: they no longer match and are dropped at
    // the next count.
    NowInnDay = 0.0;
}

void TVojCMDJOp::InitOp(int Seat1, bool FromMp)
{
    // Both are saved before Init overwrites them and put back after the preset, which may set them
    // too. With StyleMode 3, InitOp(1, true) passes through 0 and 1 and ends at 3 again, while
    // InnMode still becomes 5.
    const int style = StyleMode;
    const int ring = ShowSixzGod;
    // Without this reset, changes from the preset chosen earlier would linger under the new one.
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
    // Reads the table without applying it: seat 22 yields the single pair DayInnMode and 5.
    if (const TPresetRow *row = PresetOf(Seat1))
        for (const TPresetChange &change : row->Changes)
            changes.emplace_back(QString::fromLatin1(change.Row->Key), change.Value);
    return changes;
}

void TVojCMDJOp::ApplyPreset(int Seat1)
{
    // Every option is a single value, so element 0 is the whole of it. The lambda receives the
    // option's own member, to which SetOptionNumber gives the number; its parameter V hides the
    // alias V declared above.
    if (const TPresetRow *row = PresetOf(Seat1))
        for (const TPresetChange &change : row->Changes)
            WithOptionElement(*change.Row, *this, 0, [&](auto &V) { SetOptionNumber(V, change.Value); });
}

void TVojCMDJOp::Assign(const TVojCMDJOp &Source)
{
    if (&Source == this)
        return;
    AssignOpDate(Source);
    // The cast selects the options part alone, so NowInnDay and the 6002 cache bytes stay this
    // object's own and still match each other. If the copied InnDay differs from NowInnDay, the
    // next walk clears the caches.
    static_cast<TCMDJOpValues &>(*this) = Source;
}

#include "engines/cmdj/VojCMDJOp.h"

#include "engines/base/VojOpXML.h"

#include <initializer_list>
#include <utility>

using namespace OpXML;

namespace {

// Every option with its key, in the order the options file writes them.
template <class IO, class Op>
void VisitCMDJOp(IO &io, Op &op)
{
    io.Data(QStringLiteral("AgeMode"), op.AgeMode);
    io.Data(QStringLiteral("YearInnMode"), op.YearInnMode);
    io.Data(QStringLiteral("MonthInnMode"), op.MonthInnMode);
    io.Data(QStringLiteral("InnMode"), op.InnMode);
    io.Data(QStringLiteral("InnDay"), op.InnDay);
    io.Data(QStringLiteral("Gon5Mode"), op.Gon5Mode);
    io.Data(QStringLiteral("DayInnMode"), op.DayInnMode);
    io.Data(QStringLiteral("DoorMode"), op.DoorMode);
    io.Data(QStringLiteral("CMDJStar9Mode"), op.CMDJStar9Mode);
    io.Data(QStringLiteral("DoorStar9Mode"), op.DoorStar9Mode);
    io.Data(QStringLiteral("LayoutMode"), op.LayoutMode);
    io.Data(QStringLiteral("Gon9Mode"), op.Gon9Mode);
    io.Data(QStringLiteral("God8Mode"), op.God8Mode);
    io.Data(QStringLiteral("TPMode"), op.TPMode);
    io.Data(QStringLiteral("YiMaMode"), op.YiMaMode);
    io.Data(QStringLiteral("GuiMode"), op.GuiMode);
    io.Data(QStringLiteral("ATGMode"), op.ATGMode);
    io.Data(QStringLiteral("FuTuMode"), op.FuTuMode);
    io.Data(QStringLiteral("PosMode"), op.PosMode);
    io.Data(QStringLiteral("ShowFTG"), op.ShowFTG);
    io.Data(QStringLiteral("ShowATG"), op.ShowATG);
    io.Data(QStringLiteral("ShowFPGeFu"), op.ShowFPGeFu);
    io.Data(QStringLiteral("ShowGod8"), op.ShowGod8);
    io.Data(QStringLiteral("Gon5TDMode"), op.Gon5TDMode);
    io.Data(QStringLiteral("StyleMode"), op.StyleMode);
    io.Data(QStringLiteral("ShowSixzGod"), op.ShowSixzGod);
    io.Data(QStringLiteral("ShowLayout"), op.ShowLayout);
    io.Data(QStringLiteral("DoorColor"), op.DoorColor);
    io.Data(QStringLiteral("CMDJStar9Color"), op.CMDJStar9Color);
    io.Data(QStringLiteral("God8Color"), op.God8Color);
    io.Data(QStringLiteral("ShowItemText"), op.ShowItemText);
}

// Sets the option named Key (a preset's change) through the same key list.
class TOpSetter
{
public:
    TOpSetter(QString Key, double Value) : FKey(std::move(Key)), FValue(Value) {}
    template <class T>
    void Data(const QString &Key, T &Value)
    {
        if (Key == FKey)
            Value = static_cast<T>(FValue);
    }

private:
    QString FKey;
    double FValue;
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

void TVojCMDJOp::InitOptions()
{
    static_cast<TCMDJOpValues &>(*this) = TCMDJOpValues{};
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
    for (const auto &[key, value] : PresetChanges(Seat1)) {
        TOpSetter setter(key, value);
        VisitCMDJOp(setter, *this);
    }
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
    VisitCMDJOp(writer, *this);
}

void TVojCMDJOp::LoadOptions(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitCMDJOp(reader, *this);
}

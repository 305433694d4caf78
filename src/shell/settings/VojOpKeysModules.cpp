// Keys of the module groups: date selection, casts, Qi Men, gold formula,
// six-ren and house. Each group reaches one options object.
#include "shell/settings/VojOpKeys.h"

#include "core/soft/VojSoftOptions.h"

#include <QtGlobal>

using namespace opkey;

namespace {

using namespace SoftOptions;

// The hour mode of the date an options object computes with.
template <class Get>
TOpKey HourMode(Get DateOf)
{
    // The date is fetched from the program object at each read or write, so the key keeps no
    // pointer to a date that may have been replaced.
    return CalendarHourMode([=](TVojSoft &S) -> TDateOp & { return DateOf(S)->DateOp; });
}

// A field of the program settings shown on a cast page, by its file key.
void AddSysField(TOpKeyGroup &G, const char *Name)
{
    const TOptionField<TSysOp> *row = FindOptionField(TSysOp::Fields(), QString::fromLatin1(Name));
    if (!row) {
        // A key renamed in the settings table: the page loses the row, the
        // program keeps running, and the log names the key.
        qWarning("No settings field \"%s\" for a cast page", Name);
        return;
    }
    // The key reaches the program settings and not the cast's options, so a value changed on one
    // cast page is the value every other page with that field shows. The fixed element 0 means the
    // key carries no index.
    G.Add(QLatin1String(Name), FieldElement([](TVojSoft &S) -> TSysOp & { return *S.SysOp; }, *row, 0, 0));
}

} // namespace

void AddSeldayKeys(TOpKeyGroup &G)
{
    // The special keys of this and the following groups are added before the rows, since the first
    // key of a name wins.
    G.Add(QStringLiteral("SeldayHourMode"), HourMode([](TVojSoft &S) { return Selday(S).SeldayDate_(); }));
    AddFieldKeys(G, Selday, TVojSeldayOp::Fields());
}

void AddDivinKeys(TOpKeyGroup &G)
{
    G.Add(QStringLiteral("DivinHourMode"), HourMode([](TVojSoft &S) { return Divin(S).DivinDate_(); }));
    // The same settings field is added to the plum group, so both pages switch one shared value.
    AddSysField(G, "ShowDivinFGOrder");
    AddFieldKeys(G, Divin, TVojDivinOp::Fields());
    AddSysField(G, "GetDivin6Type");
}

void AddPlumKeys(TOpKeyGroup &G)
{
    G.Add(QStringLiteral("PlumHourMode"), HourMode([](TVojSoft &S) { return Plum(S).DivinDate_(); }));
    AddSysField(G, "ShowDivinFGOrder");
    // The two elements of GoodBadSymbol are chosen from different term lists, so each needs its
    // own key and list name.
    G.Add(
        QStringLiteral("PlumGoodBadSymbol"),
        SymbolSet([](TVojSoft &S) -> QString & { return Plum(S).GoodBadSymbol[0]; }, QStringLiteral("GoodBadSymbol")));
    G.Add(
        QStringLiteral("PlumGoodBadSymbol1"),
        SymbolSet([](TVojSoft &S) -> QString & { return Plum(S).GoodBadSymbol[1]; }, QStringLiteral("GoodBadSymbol1")));
    AddFieldKeys(G, Plum, TVojPlumOp::Fields());
}

void AddBgDivinKeys(TOpKeyGroup &G)
{
    G.Add(QStringLiteral("BgDivinHourMode"), HourMode([](TVojSoft &S) { return BgDivin(S).BgDivinDate_(); }));
    AddFieldKeys(G, BgDivin, TVojBgDivinOp::Fields());
}

void AddGvDivinKeys(TOpKeyGroup &G)
{
    G.Add(QStringLiteral("GvDivinHourMode"), HourMode([](TVojSoft &S) { return GvDivin(S).GvDivinDate_(); }));
    AddFieldKeys(G, GvDivin, TVojGvDivinOp::Fields());
}

void AddCMDJKeys(TOpKeyGroup &G)
{
    G.Add(QStringLiteral("CMDJHourMode"), HourMode([](TVojSoft &S) { return CMDJ(S).CMDJDate_(); }));
    AddFieldKeys(G, CMDJ, TVojCMDJOp::Fields());
}

void AddGoldKeys(TOpKeyGroup &G)
{
    G.Add(QStringLiteral("GoldHourMode"), HourMode([](TVojSoft &S) { return Gold(S).GoldDate_(); }));
    AddFieldKeys(G, Gold, TVojGoldOp::Fields());
}

void AddSixzKeys(TOpKeyGroup &G)
{
    G.Add(QStringLiteral("SixzHourMode"), HourMode([](TVojSoft &S) { return Sixz(S).SixzDate_(); }));
    AddFieldKeys(G, Sixz, TVojSixzOp::Fields());
}

namespace {

// The house options compute with two dates, and the mode is written to both so they cannot
// disagree. Reading asks the house date only. The flow date may be null and is then passed over.
TOpKey HouseHourModeKey()
{
    return {[](TVojSoft &S, int) { return int(House(S).HouseDate_()->DateOp.HourMode()); },
            [](TVojSoft &S, int, const QVariant &V) {
                const auto mode = std::uint16_t(V.toInt());
                House(S).HouseDate_()->DateOp.SetHourMode(mode);
                if (TVojDate *flow = House(S).FlowDate_())
                    flow->DateOp.SetHourMode(mode);
            }};
}

TOpKey Star99DocKey()
{
    // The index is two digits counted from 1, row then column: 37 reads Star99Doc[2][6]. The
    // bounds 11 to 99 keep both digits at 9 or less but still let 40 through, whose column 0 would
    // give -1 as a subscript; such an index returns -1 instead.
    return {[](TVojSoft &S, int I) {
                const int r = I / 10, c = I % 10;
                if (r < 1 || c < 1)
                    return QVariant(-1);
                // With no write function, WriteOpValue refuses the key and returns false.
                return QVariant(House(S).Star99Doc[r - 1][c - 1]);
            },
            nullptr};
}

// The fields differ but all choose from the one "NumSymbol" list, so a position means the same
// symbol in each.
TOpKey NumSymbol(QString TVojHouseOp::*Member)
{
    return SymbolSet([=](TVojSoft &S) -> QString & { return House(S).*Member; }, QStringLiteral("NumSymbol"));
}

} // namespace

void AddHouseKeys(TOpKeyGroup &G)
{
    using O = TVojHouseOp;
    G.Add(QStringLiteral("HouseHourMode"), HouseHourModeKey());
    G.Add(QStringLiteral("YunNumSymbol"), NumSymbol(&O::YunNumSymbol));
    G.Add(QStringLiteral("SeatNumSymbol"), NumSymbol(&O::SeatNumSymbol));
    G.Add(QStringLiteral("TowardNumSymbol"), NumSymbol(&O::TowardNumSymbol));
    G.Add(QStringLiteral("GBStarNumSymbol"), NumSymbol(&O::GBStarNumSymbol));
    // The lower bound 11 also rejects an unreadable number, which FindKey takes as 0; the page
    // then reads -1.
    G.AddIndexed(QStringLiteral("Star99Doc"), 11, 99, Star99DocKey());
    AddFieldKeys(G, House, TVojHouseOp::Fields());
}

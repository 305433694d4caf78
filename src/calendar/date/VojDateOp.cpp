/*
 * Holds the calendar options and aspect orbs of a date object, gives them their defaults, copies
 * them and moves them to and from XML. One static table of rows drives the defaults, the saving
 * and the loading, so an option without a row would take part in none of these. The orb defaults
 * are the exception: Init fills them from VojFateTables after the rows have been applied. Loading
 * changes only what it finds, so the values held before the call remain for the rest.
 */
#include "calendar/date/VojDateOp.h"

#include "calendar/stems/VojFateTables.h"
#include "foundation/options/VojOpXML.h"
#include "foundation/xml/VojXMLItem.h"

#include <QString>

namespace {

// Saving and loading share this name; changing it would leave the options in existing files
// unread.
const QString kItemName = QStringLiteral("TVojDateOp");

bool InRange(int value, int count)
{
    return value >= 0 && value < count;
}

} // namespace

TDateOp::TDateOp()
{
    // The members start at zero, which is not the default of every option: YearChangeMode, for
    // one, starts at 1.
    Init();
}

// HourMode belongs to the engine in use, which may offer any number of
// choices; the orbs' defaults are tables of their own (Init).
std::span<const TOptionField<TDateOp>> TDateOp::Fields()
{
    using R = TOptionRows<TDateOp>;
    constexpr TOptionForm Choice = TOptionForm::Ordinal;
    // The table is static because the returned span only points to it and must stay valid after
    // the call.
    static constexpr TOptionField<TDateOp> rows[] = {
        R::Row<&TDateOp::FYearChangeMode>("YearChangeMode").Def(1).Choices(3).In(Choice).Word(u"年柱交接").Screen(),
        R::Row<&TDateOp::FBir12ChangeMode>("Bir12ChangeMode").Def(1).Choices(3).In(Choice).Word(u"生肖交接").Screen(),
        R::Row<&TDateOp::FHourMode>("HourMode").Def(0).Word(u"子時排法").Screen(),
        R::Row<&TDateOp::FMainGonMode>("MainGonMode").Def(0).Choices(2).In(Choice).Word(u"八字命宮排法").Screen(),
        R::Row<&TDateOp::FBodyGonMode>("BodyGonMode").Def(0).Choices(2).In(Choice).Word(u"八字身宮排法").Screen(),
        R::Row<&TDateOp::FMonthGenMode>("MonthGenMode").Def(0).Choices(4).In(Choice).Word(u"月將排法").Screen(),
        R::Row<&TDateOp::FMonthStar28Mode>("MonthStar28Mode").Def(0).Choices(2).In(Choice).Word(u"月禽排法").Screen(),
        R::Row<&TDateOp::FSHMonth>("SHMonth").Def(1).Choices(3).In(Choice).Word(u"南半球排法").Screen(),
        R::Row<&TDateOp::FSKDivinJHMode>("SKDivinJHMode").Def(0).Choices(2).In(Choice).Word(u"玄空卦排法").Screen(),
        R::Row<&TDateOp::FGBDayMode>("GBDayMode").Def(0).Choices(5).In(Choice).Word(u"日紫白模式").Screen(),
        R::Row<&TDateOp::FGBHourMode>("GBHourMode").Def(0).Choices(3).In(Choice).Word(u"時紫白排法").Screen(),
        R::Row<&TDateOp::FUseTrueSunTime>("UseTrueSunTime").Def(1).Choices(2).In(Choice).Word(u"使用真太陽時").Screen(),
        // "EpsilonDeg0" .. "EpsilonDeg8", then "EpsilonDeg000" .. "EpsilonDeg1198":
        // the one script word with one index or three.
        R::Row<&TDateOp::FEpsilonDeg>("EpsilonDeg").In(TOptionForm::Numbered).Word(u"容許度"),
        R::Row<&TDateOp::FEpsilonDeg1>("EpsilonDeg1").NumberedAs("EpsilonDeg").Word(u"容許度"),
    };
    return rows;
}

void TDateOp::Init()
{
    ApplyOptionDefaults(*this, Fields());
    for (int a = 0; a < AspectCount; ++a)
        FEpsilonDeg[a] = VojFateTables::EpsilonDegDefault[a];
    for (int p = 0; p < AspectPointCount; ++p) {
        // The default tables hold one orb per point, and fill gives that orb to all nine aspects
        // of the point. Each of the two sets has its own table.
        FEpsilonDeg1[0][p].fill(static_cast<float>(VojFateTables::EpsilonDeg1Default0[p]));
        FEpsilonDeg1[1][p].fill(static_cast<float>(VojFateTables::EpsilonDeg1Default1[p]));
    }
}

double TDateOp::EpsilonDeg(int Aspect) const
{
    return InRange(Aspect, AspectCount) ? FEpsilonDeg[Aspect] : 0;
}

void TDateOp::SetEpsilonDeg(int Aspect, double Orb)
{
    if (InRange(Aspect, AspectCount))
        FEpsilonDeg[Aspect] = Orb;
}

float TDateOp::EpsilonDeg1(int Set, int Point, int Aspect) const
{
    // All three indices are checked before the table is touched, since operator[] of std::array
    // does no check of its own.
    if (!InRange(Set, AspectSetCount) || !InRange(Point, AspectPointCount) || !InRange(Aspect, AspectCount))
        return 0;
    return FEpsilonDeg1[Set][Point][Aspect];
}

void TDateOp::SetEpsilonDeg1(int Set, int Point, int Aspect, float Orb)
{
    if (InRange(Set, AspectSetCount) && InRange(Point, AspectPointCount) && InRange(Aspect, AspectCount))
        FEpsilonDeg1[Set][Point][Aspect] = Orb;
}

bool TDateOp::AssignNoHourMode(const TDateOp *Source)
{
    if (!Source)
        return false;
    // The assignment below copies the whole object, HourMode included, so the current value is
    // kept aside and put back afterwards. A member added later is copied without a change here.
    const std::uint16_t hourMode = HourMode();
    *this = *Source;
    SetHourMode(hourMode);
    return true;
}

void TDateOp::Assign(const TDateOp *Source)
{
    // A null Source makes AssignNoHourMode return false, so Source is read only when it exists.
    if (AssignNoHourMode(Source))
        SetHourMode(Source->HourMode());
}

void TDateOp::SaveToXML(TVojXMLItem *Parent) const
{
    if (!Parent)
        return;
    OpXML::TOpWriter writer(OpXML::AddChild(*Parent, kItemName));
    VisitOptionFields(writer, *this, Fields());
}

// Names compare without regard to case; the first child of a name counts.
void TDateOp::LoadFromXML(const TVojXMLItem *Parent)
{
    // Each early return leaves the options as they were; nothing is reset to defaults first.
    if (!Parent || !Parent->HasChildren())
        return;
    const TVojXMLItem *item = OpXML::FindChild(*Parent, kItemName);
    if (!item || !item->HasChildren())
        return;
    OpXML::TOpReader reader(*item);
    VisitOptionFields(reader, *this, Fields());
}

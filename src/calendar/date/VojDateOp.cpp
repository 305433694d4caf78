#include "calendar/date/VojDateOp.h"

#include "calendar/stems/VojFateTables.h"
#include "foundation/xml/VojXMLItem.h"

#include <QHash>
#include <QString>

namespace {

struct TOptionInfo {
    const char *Name;
    std::uint16_t Default;
    int Choices; // values 0..Choices-1 are read from files; 0 means any 16-bit value
};

// In file order; HourMode belongs to the engine in use, which may offer any number of choices.
constexpr TOptionInfo kOptions[DateOpOptionCount] = {
    {"YearChangeMode", 1, 3}, {"Bir12ChangeMode", 1, 3}, {"HourMode", 0, 0},      {"MainGonMode", 0, 2},
    {"BodyGonMode", 0, 2},    {"MonthGenMode", 0, 4},    {"MonthStar28Mode", 0, 2}, {"SHMonth", 1, 3},
    {"SKDivinJHMode", 0, 2},  {"GBDayMode", 0, 5},       {"GBHourMode", 0, 3},    {"UseTrueSunTime", 1, 2},
};

const QString kItemName = QStringLiteral("TVojDateOp");
const QString kData = QStringLiteral("Data");

QString OrbName(int aspect)
{
    return QStringLiteral("EpsilonDeg%1").arg(aspect);
}

QString OrbName(int set, int point, int aspect)
{
    return QStringLiteral("EpsilonDeg%1%2%3").arg(set).arg(point).arg(aspect);
}

bool InRange(int value, int count)
{
    return value >= 0 && value < count;
}

} // namespace

TDateOp::TDateOp()
{
    Init();
}

void TDateOp::Init()
{
    for (int i = 0; i < DateOpOptionCount; ++i)
        FOptions[i] = kOptions[i].Default;
    for (int a = 0; a < AspectCount; ++a)
        FEpsilonDeg[a] = VojFateTables::EpsilonDegDefault[a];
    for (int p = 0; p < AspectPointCount; ++p) {
        FEpsilonDeg1[0][p].fill(static_cast<float>(VojFateTables::EpsilonDeg1Default0[p]));
        FEpsilonDeg1[1][p].fill(static_cast<float>(VojFateTables::EpsilonDeg1Default1[p]));
    }
}

void TDateOp::SetOption(TDateOpOption Id, std::uint16_t Value)
{
    std::uint16_t &slot = FOptions[static_cast<int>(Id)];
    if (slot != Value)
        slot = Value;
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
    const std::uint16_t hourMode = HourMode();
    FOptions = Source->FOptions;
    FOptions[static_cast<int>(TDateOpOption::HourMode)] = hourMode;
    FEpsilonDeg = Source->FEpsilonDeg;
    FEpsilonDeg1 = Source->FEpsilonDeg1;
    return true;
}

void TDateOp::Assign(const TDateOp *Source)
{
    if (AssignNoHourMode(Source))
        SetHourMode(Source->HourMode());
}

void TDateOp::SaveToXML(TVojXMLItem *Parent) const
{
    if (!Parent)
        return;
    TVojXMLItem *item = Parent->Add();
    item->SetName(kItemName);
    for (int i = 0; i < DateOpOptionCount; ++i) {
        TVojXMLItem *child = item->Add();
        child->SetName(QString::fromLatin1(kOptions[i].Name));
        child->SetPropInteger(kData, FOptions[i]);
    }
    for (int a = 0; a < AspectCount; ++a) {
        TVojXMLItem *child = item->Add();
        child->SetName(OrbName(a));
        child->SetPropFloat(kData, FEpsilonDeg[a]);
    }
    for (int s = 0; s < AspectSetCount; ++s) {
        for (int p = 0; p < AspectPointCount; ++p) {
            for (int a = 0; a < AspectCount; ++a) {
                TVojXMLItem *child = item->Add();
                child->SetName(OrbName(s, p, a));
                child->SetPropFloat(kData, FEpsilonDeg1[s][p][a]);
            }
        }
    }
}

void TDateOp::LoadFromXML(const TVojXMLItem *Parent)
{
    if (!Parent || !Parent->HasChildren())
        return;
    const int index = Parent->Find(kItemName);
    if (index < 0)
        return;
    const TVojXMLItem *item = Parent->Items(index);
    if (!item->HasChildren())
        return;
    // Names compare without regard to case; the first child of a name counts.
    QHash<QString, const TVojXMLItem *> children;
    children.reserve(item->Count());
    for (int i = item->Count() - 1; i >= 0; --i) // earlier children overwrite later ones
        children.insert(item->Items(i)->Name().toLower(), item->Items(i));
    auto find = [&children](const QString &name) { return children.value(name.toLower(), nullptr); };

    for (int i = 0; i < DateOpOptionCount; ++i) {
        if (const TVojXMLItem *child = find(QString::fromLatin1(kOptions[i].Name))) {
            const int value = child->PropInteger(kData);
            const int limit = kOptions[i].Choices > 0 ? kOptions[i].Choices : 0x10000;
            if (InRange(value, limit))
                SetOption(static_cast<TDateOpOption>(i), static_cast<std::uint16_t>(value));
        }
    }
    for (int a = 0; a < AspectCount; ++a)
        if (const TVojXMLItem *child = find(OrbName(a)))
            FEpsilonDeg[a] = child->PropFloat(kData);
    for (int s = 0; s < AspectSetCount; ++s)
        for (int p = 0; p < AspectPointCount; ++p)
            for (int a = 0; a < AspectCount; ++a)
                if (const TVojXMLItem *child = find(OrbName(s, p, a)))
                    FEpsilonDeg1[s][p][a] = static_cast<float>(child->PropFloat(kData));
}

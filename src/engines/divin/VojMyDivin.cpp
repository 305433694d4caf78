/*
 * Fills, copies and randomises the stored casts of the two methods. Each derived Init, Assign and
 * Rand runs the shared step of TCustomMyDivin first and then handles its own fields: the six line
 * codes, or the text with its stroke counts. The base constructor only builds the second zone and
 * date, and the derived constructors call Init to give the record its starting values.
 */
#include "engines/divin/VojMyDivin.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"

#include <QRandomGenerator>

namespace {

int RandomBelow(int n)
{
    return int(QRandomGenerator::global()->bounded(n));
}

// A whole number of days in -500..499.
void MoveRandomDays(TVojDate &Date)
{
    Date.SetInputDateTime(Date.InputDateTime() + RandomBelow(1000) - 500);
}

void CopyMoment(TVojDate &Target, const TVojDate &Source)
{
    Target.SetUseDateType(Source.UseDateType());
    Target.SetInputDateTime(Source.InputDateTime());
}

} // namespace

TCustomMyDivin::TCustomMyDivin()
{
    FGetDivinDateTimeZone = std::make_unique<TVojTimeZone>();
    TVojTimeZone *zone = FGetDivinDateTimeZone.get();
    // The date is built on the raw zone pointer, so the zone has to exist first. The header
    // declares the zone before the date, which also destroys the date first.
    FGetDivinDate = std::make_unique<TVojDate>(zone, false);
}

TCustomMyDivin::~TCustomMyDivin() = default;

void TCustomMyDivin::Init()
{
    InitCast();
    UseGod = 6;
    UseFG = false;
    // The hand-entered pillars start as those the question's date holds after InitCast.
    for (int i = 0; i < 4; ++i)
        MyDivinP4[i].SetFG(DivinDate().P4[i].FG());
    GetType = 0;
    GetDivin3.fill(0);
    FGetDivinDate->Today();
    GetSrcUp = GetSrcDown = GetChgUp = GetChgDown = 0;
}

void TCustomMyDivin::Assign(const TCustomMyDivin &Source)
{
    if (&Source == this)
        return;
    AssignCast(Source);
    UseGod = Source.UseGod;
    UseFG = Source.UseFG;
    CopyMoment(*FGetDivinDate, *Source.FGetDivinDate);
    for (int i = 0; i < 4; ++i)
        MyDivinP4[i].SetFG(Source.MyDivinP4[i].FG());
    GetType = Source.GetType;
    GetDivin3 = Source.GetDivin3;
    GetSrcUp = Source.GetSrcUp;
    GetSrcDown = Source.GetSrcDown;
    GetChgUp = Source.GetChgUp;
    GetChgDown = Source.GetChgDown;
    DataList = Source.DataList;
}

void TCustomMyDivin::Rand()
{
    MoveRandomDays(DivinDate());
    for (int i = 0; i < 4; ++i)
        MyDivinP4[i].SetFG(RandomBelow(60));
    for (int &n : GetDivin3)
        n = RandomBelow(1000);
    MoveRandomDays(*FGetDivinDate);
    for (int *t : {&GetSrcUp, &GetSrcDown, &GetChgUp, &GetChgDown})
        *t = RandomBelow(8);
}

TMyDivin::TMyDivin()
{
    Init();
}

void TMyDivin::Init()
{
    TCustomMyDivin::Init();
    GetDivin6.fill(0);
}

void TMyDivin::Assign(const TCustomMyDivin &Source)
{
    if (&Source == this)
        return;
    TCustomMyDivin::Assign(Source);
    // A source of another kind hands over the shared part only, and GetDivin6 keeps its present
    // codes.
    if (const auto *divin = dynamic_cast<const TMyDivin *>(&Source))
        GetDivin6 = divin->GetDivin6;
}

void TMyDivin::Rand()
{
    TCustomMyDivin::Rand();
    for (int &line : GetDivin6)
        line = RandomBelow(4);
}

int TMyDivin::GetDivin6ToInt() const
{
    int out = 0;
    // Reads from the top line down, so that the bottom line ends in the units: codes 1, 0, 2, 3,
    // 0, 1 from the bottom give 103201.
    for (int i = 5; i >= 0; --i)
        out = out * 10 + GetDivin6[i];
    return out;
}

bool TMyDivin::IntToGetDivin6(int d)
{
    if (d < 0 || d > 333333)
        return false;
    // Decodes into a local array because the range check alone lets a number such as 104000
    // through; its digit 4 is refused below before GetDivin6 is touched.
    TDivin6Type lines{};
    DecodeSixLines(d, lines);
    for (int line : lines)
        if (line > 3)
            return false;
    GetDivin6 = lines;
    return true;
}

TMyPlum::TMyPlum()
{
    Init();
}

void TMyPlum::Init()
{
    TCustomMyDivin::Init();
    GetText.clear();
    GetTextStrocke.fill(0);
}

void TMyPlum::Assign(const TCustomMyDivin &Source)
{
    if (&Source == this)
        return;
    TCustomMyDivin::Assign(Source);
    if (const auto *plum = dynamic_cast<const TMyPlum *>(&Source)) {
        GetText = plum->GetText;
        GetTextStrocke = plum->GetTextStrocke;
    }
}

void TMyPlum::Rand()
{
    TCustomMyDivin::Rand();
    for (int &n : GetTextStrocke)
        n = RandomBelow(80);
}

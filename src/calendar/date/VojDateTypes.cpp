/*
 * Derives the attributes of a sexagenary pillar from its stored stem, branch, cycle number and
 * hexagrams. The constructors here and SetFG all go through AccFG, which keeps stem, branch,
 * number and SKDivin in step; the getters look their answers up on each call and cache nothing.
 */
#include "calendar/date/VojDateTypes.h"

#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/stems/VojFateTables.h"

using VojFateConsts::TableAt;
namespace T = VojFateTables;

TPillar::TPillar(int TG1, int DG1)
{
    AccFG(TG1, DG1);
}

TPillar::TPillar(int FG1)
{
    SetFG(FG1);
}

int TPillar::FiveTG() const
{
    return GetStemFive(FTG);
}

int TPillar::FiveDG() const
{
    return GetBranchFive(FDG);
}

int TPillar::Five() const
{
    return GetPillarNayinFive(FFG);
}

int TPillar::Five60() const
{
    return FFG < 0 ? -1 : GetNayinIndex(FFG);
}

int TPillar::HLDivinUp() const
{
    return GetHexagramUpperTrigram(FHLDivin);
}

int TPillar::HLDivinDown() const
{
    return GetHexagramLowerTrigram(FHLDivin);
}

int TPillar::SKDivinUp() const
{
    const int number = SKFive();
    // The trigram is reached through its number from SKFive, so a missing hexagram arrives here as
    // -1 and must not index the table.
    return number < 0 ? -1 : T::SKUpperTrigram[number % 9];
}

int TPillar::SKDivinDown() const
{
    return GetHexagramLowerTrigram(FSKDivin);
}

int TPillar::SKFive() const
{
    return TableAt(T::SKTrigramNumber, GetHexagramUpperTrigram(FSKDivin), -1);
}

int TPillar::SKYun() const
{
    return FSKDivin < 0 || FSKDivin > 63 ? -1 : T::SKYun[FSKDivin % 8];
}

int TPillar::TGts() const
{
    return TableAt(T::StemNumber, FTG, -1);
}

int TPillar::DGts() const
{
    return TableAt(T::BranchNumber, FDG, -1);
}

void TPillar::AccFG(int TG1, int DG1)
{
    FTG = TG1 % 10;
    FDG = DG1 % 12;
    FFG = TG1 < 0 || DG1 < 0 ? -1 : GetPillarNumber(FTG, FDG);
    FSKDivin = FFG < 0 ? -1 : T::PillarHexagram[FFG];
}

void TPillar::AccSK(int Position)
{
    if (Position < 0 || Position >= static_cast<int>(T::RingPillar.size()))
        return;
    // SetFG must come first: it also sets FSKDivin from the pillar, which the ring's own hexagram
    // then replaces.
    SetFG(T::RingPillar[Position]);
    FSKDivin = T::RingHexagram[Position];
}

void TPillar::AccAge(int Base)
{
    // Base is the age for pillar 1, and each later pillar is a year less, modulo 60: Base 10 and
    // pillar 5 give 10 + 56 = 66, stored as 6. A sum of 60 stays 60.
    const int sum = Base + (61 - FFG) % 60;
    FAge = sum >= 61 ? sum % 60 : sum;
}

void TPillar::Assign(const TPillar &Source)
{
    FFG = Source.FFG;
    FTG = Source.FTG;
    FDG = Source.FDG;
    FAge = Source.FAge;
    FGB = Source.FGB;
    FGBGoBack = Source.FGBGoBack;
    FHLDivin = Source.FHLDivin;
    FSKDivin = Source.FSKDivin;
    FTag = Source.FTag;
}

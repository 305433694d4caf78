/*
 * Gives the hexagram blocks one way to read either engine and a few shared drawing helpers. The
 * engine's real type is found by dynamic_cast, and the options and the cast record are chosen by
 * the same tests, so the two belong together.
 */
#include "charts/divin/VojMpShowDivinBase.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "core/soft/VojSoft.h"
#include "engines/divin/VojDivin.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

#include <cmath>

bool IsPlumEngine(const TCustomVojDivin &Divin)
{
    return dynamic_cast<const TVojPlum *>(&Divin) != nullptr;
}

const TVojHexagramOp &DivinOptions(const TVojSoft &Soft, const TCustomVojDivin &Divin)
{
    if (const auto *plum = dynamic_cast<const TVojPlum *>(&Divin))
        return plum->VojPlumOp();
    if (const auto *divin = dynamic_cast<const TVojDivin *>(&Divin))
        return divin->VojDivinOp();
    // Reached only by an engine of neither type; the core object's six-line engine must exist
    // then.
    return Soft.VojDivin->VojDivinOp();
}

const TCustomMyDivin &DivinRecord(const TVojSoft &Soft, const TCustomVojDivin &Divin)
{
    if (const auto *plum = dynamic_cast<const TVojPlum *>(&Divin))
        return plum->MyPlum();
    if (const auto *divin = dynamic_cast<const TVojDivin *>(&Divin))
        return divin->MyDivin();
    return Soft.VojDivin->MyDivin();
}

const TVojDate *TimeCastMomentApart(const TVojSoft &Soft, const TCustomVojDivin &Divin)
{
    const TCustomMyDivin &record = DivinRecord(Soft, Divin);
    // The two engines number a time cast differently in GetType: 1 for plum, 2 for six-line.
    const int timeType = IsPlumEngine(Divin) ? 1 : 2;
    if (record.UseFG || record.GetType != timeType)
        return nullptr;
    // By the clock's minute, as both are shown (a day number's last digits
    // are not exact, hence the small allowance).
    const auto minute = [](const TVojDate &Date) { return std::floor(Date.DateTime() * 1440 + 1e-6); };
    // The pointer leads into the engine's record and is not the caller's to delete. The allowance
    // lifts a value such as 599.9999999 minutes to 600 before the floor, so equal clock minutes
    // compare equal.
    return minute(record.GetDivinDate()) == minute(record.DivinDate()) ? nullptr : &record.GetDivinDate();
}

TAlphaColor FiveColorOf(const TVojSoft &Soft, int Five)
{
    const auto &colors = Soft.VojFate->VojFateOp->FiveColor;
    // Callers may pass -1 for no element; the size test also covers a shorter colour list.
    return Five >= 0 && Five < int(colors.size()) ? TAlphaColor(colors[Five]) : MpColor::Black;
}

TAlphaColor Faded(TAlphaColor Color)
{
    // Only the alpha byte changes, rounded to the nearest: 255 becomes 77, so 0xFF8B0000 turns
    // into 0x4D8B0000.
    const TAlphaColor alpha = TAlphaColor(double(Color >> 24) * 0.3 + 0.5);
    return (alpha << 24) | (Color & 0x00FFFFFF);
}

bool IsVoidBranch(int Branch, int FirstVoid)
{
    // The second void branch wraps round: a FirstVoid of 11 gives 11 and 0. The test for a
    // negative Branch keeps a missing branch from matching a missing void.
    return Branch >= 0 && (Branch == FirstVoid || Branch == (FirstVoid + 1) % 12);
}

void DrawVoidBox(const TTextGrid &Grid, TCanvas &Canvas, int Branch, int FirstVoid, double X, double Y)
{
    if (IsVoidBranch(Branch, FirstVoid))
        Grid.DrawBlockText(Canvas, X, Y, 1, 1, TermAt(Term::MpDivinMisc, 25), 0.9, MpColor::TextGrey, DivinColor::White,
                           0.03);
}

QString CharOf(const QString &Text, int Index)
{
    return Index >= 0 && Index < Text.size() ? Text.mid(Index, 1) : QString();
}

void DrawSilverLines(const TTextGrid &Grid, TCanvas &Canvas, std::initializer_list<double> Columns,
                     std::initializer_list<double> Rows)
{
    // The stroke colour stays silver afterwards, so later drawing has to set its own.
    Canvas.Stroke().Color = DivinColor::Silver;
    for (double c : Columns)
        Grid.DrawLine(Canvas, c, 0, c, Grid.Y);
    for (double r : Rows)
        Grid.DrawLine(Canvas, 0, r, Grid.X, r);
}

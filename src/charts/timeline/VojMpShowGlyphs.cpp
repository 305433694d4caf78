#include "charts/timeline/VojMpShowGlyphs.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowColors.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

namespace {
constexpr TAlphaColor White = 0xFFFFFFFF;
constexpr double BoxCorner = 0.03;
} // namespace

TAlphaColor TGlyphPaint::StemColor(int Stem1, bool SyncTest) const
{
    return ElementColor(Fate, GetStemFive(Stem1), GetTenStar(DayMaster, Stem1), SyncTest, MpColor::Black);
}

TAlphaColor TGlyphPaint::BranchColor(int Branch1, bool SyncTest) const
{
    return ElementColor(Fate, GetBranchFive(Branch1), GetTenStar(DayMaster, GetHiddenStem(Branch1, 0)), SyncTest,
                        MpColor::Black);
}

void TGlyphPaint::DrawStem(int Stem1, TAlphaColor Color, double X, double Y, double W, double H, double Size) const
{
    const QString text = TermAt(Term::Stem, Stem1);
    if (Fate.BgTG >= 0 && Stem1 == DayMaster) {
        Grid.DrawBlockText(Canvas, X, Y, W, H, text, Size, MpColor::TextGrey, White, BoxCorner);
        return;
    }
    Canvas.Fill().Color = Color;
    Grid.DrawText(Canvas, X, Y, W, H, text, Size, TTextAlign::Center, 1);
}

void TGlyphPaint::DrawBranch(int Branch1, TAlphaColor Color, double X, double Y, double W, double H, double Size) const
{
    Canvas.Fill().Color = Color;
    Grid.DrawText(Canvas, X, Y, W, H, TermAt(Term::Bran, Branch1), Size, TTextAlign::Center, 1);
    DrawSpaceDieMark(Fate, Canvas, Grid.ToRect(X, Y, W, H), Branch1);
}

void TGlyphPaint::Stem(int Stem1, double X, double Y, double W, double H, double Size) const
{
    DrawStem(Stem1, StemColor(Stem1, false), X, Y, W, H, Size);
}

void TGlyphPaint::Branch(int Branch1, double X, double Y, double W, double H, double Size) const
{
    DrawBranch(Branch1, BranchColor(Branch1, false), X, Y, W, H, Size);
}

void TGlyphPaint::PillarStem(int Stem1, double X, double Y, double W, double H, double Size) const
{
    DrawStem(Stem1, StemColor(Stem1, true), X, Y, W, H, Size);
}

void TGlyphPaint::PillarBranch(int Branch1, double X, double Y, double W, double H, double Size) const
{
    DrawBranch(Branch1, BranchColor(Branch1, true), X, Y, W, H, Size);
}

void TGlyphPaint::TenStar(int Stem1, double X, double Y, double W, double H, double Size) const
{
    Canvas.Fill().Color = StemColor(Stem1, false);
    Grid.DrawText(Canvas, X, Y, W, H, TermAt(Term::TenStar1, GetTenStar(DayMaster, Stem1)), Size, TTextAlign::Center,
                  1);
}

bool TGlyphPaint::Hidden(int Branch1, int K, bool AsStem, double X, double Y, double W, double H, double Size) const
{
    const int h = GetHiddenStemShown(Branch1, K);
    if (h < 0)
        return false;
    if (AsStem)
        Stem(h, X, Y, W, H, Size);
    else
        TenStar(h, X, Y, W, H, Size);
    return true;
}

QString StageText(const TVojFate &Fate, int Stem, int Branch)
{
    const auto &captions = Fate.VojFateOp->CSShowStr;
    const int stage = GetLive12Stage(-1, Stem, Branch, Fate.VojFateOp->BgLive12Mode);
    return stage >= 0 && stage < int(captions.size()) ? captions[stage] : QString();
}

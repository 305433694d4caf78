#include "charts/name/VojMpShowName.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "calendar/stems/VojFateRelations.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

namespace {

namespace NameColor {
inline constexpr TAlphaColor LightYellow = 0xFFFFFFE0;
inline constexpr TAlphaColor Azure = 0xFFF0FFFF;
inline constexpr TAlphaColor DarkGrey = 0xFFA9A9A9;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
inline constexpr TAlphaColor DarkOrange = 0xFFFF8C00;
inline constexpr TAlphaColor Olive = 0xFF808000;
inline constexpr TAlphaColor Honeydew = 0xFFF0FFF0;
inline constexpr TAlphaColor LavenderBlush = 0xFFFFF0F5;
} // namespace NameColor

// A branch with its zodiac animal ("子鼠").
QString BranchAnimal(int Branch)
{
    return TermCycled(Term::Bran, Branch, 12) + TermCycled(Term::Bir12, Branch, 12);
}

void FillBlock(TCanvas &Canvas, const QRectF &Rect, TAlphaColor Color)
{
    Canvas.Fill().Color = Color;
    Canvas.FillRect(Rect, 0, 0, 1);
}

// The judgement symbol of a grid, red unless the judgement is 0; nothing
// without symbols or for a judgement past them.
void DrawJudgement(const TVojFateOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojLayout &L, double X,
                   double Y, double W)
{
    if (L.GoodBad < 0 || L.GoodBad >= Op.GoodBadSymbol.size())
        return;
    DrawGridText(Grid, Canvas, L.GoodBad != 0 ? MpColor::Red : MpColor::Blue, Op.GoodBadSymbol.mid(L.GoodBad, 1), X, Y,
                 W, 1, 0.9);
}

// The grid's number in red and its element in its colour, both bold.
void DrawNumberAndFive(const TVojFateOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojLayout &L, QRectF Number,
                       QRectF Five)
{
    Canvas.Font().Style |= TFontStyle::Bold;
    DrawGridText(Grid, Canvas, MpColor::Red, QString::number(L.NumSrc), Number.x(), Number.y(), Number.width(),
                 Number.height(), 0.9);
    const TAlphaColor color = L.Five >= 0 && L.Five < 5 ? TAlphaColor(Op.FiveColor[L.Five]) : MpColor::Black;
    DrawGridText(Grid, Canvas, color, TermAt(Term::Five, L.Five), Five.x(), Five.y(), Five.width(), Five.height(), 0.9);
    Canvas.Font().Style &= ~TFontStyles(TFontStyle::Bold);
}

} // namespace

void DrawNameFlowAge(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &fate = *Soft.VojFate;
    const TTextGrid grid(Rect, 5, 2);
    FillBlock(Canvas, Rect, NameColor::LightYellow);
    DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::MpBgMisc, 51), 0, 0, 2, 1, 0.9);
    DrawGridText(grid, Canvas, TermAt(Term::DateLabel, 0), 4, 0, 1, 1, 0.9);
    DrawGridText(grid, Canvas, TermAt(Term::Age, 0), 0, 1, 2, 1, 0.9);
    DrawGridText(grid, Canvas, TermAt(Term::Age, 1), 4, 1, 1, 1, 0.9);
    DrawGridText(grid, Canvas, MpColor::Blue, QString::number(fate.FlowDate().Year()), 2, 0, 2, 1, 0.9);
    DrawGridText(grid, Canvas, MpColor::Red, fate.MyData->UseFG ? QStringLiteral("--") : QString::number(fate.Age), 2,
                 1, 2, 1, 0.9);
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
}

void DrawNameHexagram(TCanvas &Canvas, const QRectF &Rect, const QString &Caption, int Up, int Down, int Divin)
{
    const TTextGrid grid(Rect, 4, 3);
    FillBlock(Canvas, Rect, NameColor::Azure);
    DrawGridText(grid, Canvas, MpColor::Black, Caption, 0, 0, 4, 1, 0.9);
    DrawGridText(grid, Canvas, MpColor::Red, TermAt(Term::Divin8, Up), 0, 1, 1, 1, 0.9);
    Canvas.Fill().Color = MpColor::Black;
    grid.DrawDivin8Symbol(Canvas, 1, 1, 1, 1, Up, 0.9);
    DrawGridText(grid, Canvas, MpColor::Green, TermAt(Term::Divin8, Down), 2, 1, 1, 1, 0.9);
    Canvas.Fill().Color = MpColor::Black;
    grid.DrawDivin8Symbol(Canvas, 3, 1, 1, 1, Down, 0.9);
    DrawGridText(grid, Canvas, MpColor::Blue, TermAt(Term::Divin64, Divin), 0, 2, 4, 1, 0.9);
    DrawGridRowLine(grid, Canvas, 1);
}

void DrawYearBranchRelations(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const int b = Soft.VojFate->MyData->FateDate().P4[0].DG();
    const TTextGrid grid(Rect, 6, 7);
    FillBlock(Canvas, Rect, NameColor::Azure);
    for (int r = 0; r < 7; ++r)
        DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::MpNameMisc, 8 + r), 0, r, 2, 1, 0.9);
    const auto pair = [&](int Row, int X, TAlphaColor XColor, int Y, TAlphaColor YColor) {
        DrawGridText(grid, Canvas, XColor, BranchAnimal(X), 2, Row, 2, 1, 0.9);
        DrawGridText(grid, Canvas, YColor, BranchAnimal(Y), 4, Row, 2, 1, 0.9);
    };
    const auto whole = [&](int Row, int X, TAlphaColor Color) {
        DrawGridText(grid, Canvas, Color, BranchAnimal(X), 2, Row, 4, 1, 0.9);
    };
    pair(0, (b + 4) % 12, MpColor::Green, (b + 8) % 12, MpColor::Blue);
    int x = 0, y = 0;
    GetBranchMeetPartners(b, x, y);
    pair(1, x, MpColor::Blue, y, MpColor::Green);
    whole(2, GetBranchSixCombine(b), MpColor::Brown);
    whole(3, (b + 6) % 12, MpColor::Red);
    GetBranchPunishPartners(b, x, y);
    if (y < 0)
        whole(4, x, MpColor::Purple);
    else
        pair(4, x, MpColor::Purple, y, NameColor::DarkOrange);
    whole(5, GetBranchDestroyPartner(b), MpColor::Brown);
    whole(6, GetBranchHarmPartner(b), NameColor::Olive);
    DrawGridFrame(grid, Canvas);
    grid.DrawLine(Canvas, 2, 0, 2, 7);
    for (int r = 1; r < 7; ++r)
        DrawGridRowLine(grid, Canvas, r);
}

void DrawNameGridCell(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, bool TenStarView, int Index,
                      bool WithFrame)
{
    const TVojFate &fate = *Soft.VojFate;
    const TVojFateOp &op = *fate.VojFateOp;
    const TTextGrid grid(Rect, 4, TenStarView ? 3 : 2);
    const TVojLayout &v = fate.NameLayout.Layout[Index];
    if (v.NumSrc > 0) {
        DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::NameLayout, Index), 0, 0, 2, 1, 0.9);
        if (Index > 0)
            DrawJudgement(op, grid, Canvas, v, 0, 1, 2);
        DrawNumberAndFive(op, grid, Canvas, v, {2, 0, 2, 1}, {2, 1, 2, 1});
        if (TenStarView) {
            if (Index != NamePerson && v.TenStar >= 0 && v.TenStar < int(op.TenStarShowStr.size()))
                DrawGridText(grid, Canvas, MpColor::Blue, op.TenStarShowStr[v.TenStar], 0, 2, 2, 1, 0.9);
            DrawGridText(grid, Canvas, MpColor::Brown, StemBranchText(v.FG % 10, v.FG % 12), 2, 2, 2, 1, 0.9);
        }
    }
    if (WithFrame)
        DrawGridFrame(grid, Canvas);
}

void DrawNameGridMini(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Index)
{
    const TVojFate &fate = *Soft.VojFate;
    const TTextGrid grid(Rect, 2, 2);
    const TVojLayout &v = fate.NameLayout.Layout[Index];
    if (Index > 0)
        DrawJudgement(*fate.VojFateOp, grid, Canvas, v, 0, 1, 1);
    DrawNumberAndFive(*fate.VojFateOp, grid, Canvas, v, {1, 0, 1, 1}, {1, 1, 1, 1});
}

void DrawGvNameSummary(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TNameLayout &layout = Soft.VojFate->NameLayout;
    const TTextGrid grid(Rect, 12, 8);
    DrawNameHexagram(Canvas, grid.ToRect(0, 0, 4, 3), Translate(TermAt(Term::MpNameMisc, 19)), layout.DivinUp,
                     layout.DivinDown, layout.Divin);
    DrawNameColumn(Soft, Canvas, grid.ToRect(4, 0, 5, 6), false);
    const QRectF minis[NameGridCount] = {{9, 0, 3, 2}, {9, 2, 3, 2}, {9, 4, 3, 2}, {5, 6, 3, 2}, {0.5, 4, 3, 2}};
    for (int i = 0; i < NameGridCount; ++i)
        DrawNameGridMini(Soft, Canvas, grid.ToRect(minis[i].x(), minis[i].y(), minis[i].width(), minis[i].height()), i);
    DrawMarkImage(Soft, Canvas, grid, 0, 6, 4, 2);
    DrawGridFrame(grid, Canvas);
    const QRectF lines[] = {{4, 0, 0, 6}, {9, 0, 0, 6}, {9, 2, 3, 0}, {9, 4, 3, 0}, {0, 6, 12, 0}, {0, 3, 4, 0}};
    for (const QRectF &l : lines)
        grid.DrawLine(Canvas, l.x(), l.y(), l.x() + l.width(), l.y() + l.height());
}

void DrawNameColumn(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, bool Detail)
{
    const TVojFate &fate = *Soft.VojFate;
    const int n = std::min(fate.NameLayout.NameAll, VojWordAryCount);
    const int s = std::clamp(fate.MyData->SurName, 0, n);
    // A leading extra one (single or missing surname) takes a row of its own.
    const int rows = n <= 3 ? 4 : (s <= 1 ? n + 1 : n);
    const TTextGrid grid(Rect, 1, rows);
    int row = 0;
    auto cell = [&] { return grid.ToRect(0, row++, 1, 1); };
    if (s <= 1)
        DrawNameExtraOne(Soft, Canvas, cell());
    for (int i = 0; i < n; ++i)
        DrawNameChar(Soft, Canvas, cell(), fate.NameWord[i], i < s ? MpColor::Blue : MpColor::Black, Detail);
    if (n <= 2 && (n - s == 1 || s == 0))
        DrawNameExtraOne(Soft, Canvas, cell());
}

void DrawNameChar(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TVojWord &Word, TAlphaColor Color,
                  bool Detail)
{
    const TVojFateOp &op = *Soft.VojFate->VojFateOp;
    const bool showFive = op.ShowWordFive != 0;
    const TTextGrid grid(Rect, 3 + (Detail ? 1 : 0) + (showFive ? 1 : 0), 2);
    double c = 2;
    if (op.ShowWord == 0) {
        DrawGridText(grid, Canvas, Color, GetWordCT(Word), 0, 0, 1, 2, -0.9);
        DrawGridText(grid, Canvas, Color, GetWordCS(Word), 2, 0, 1, 2, -0.9);
        c = 1;
    } else {
        DrawGridText(grid, Canvas, Color, GetNameCharText(Soft, Word), 0, 0, 2, 2, -0.9);
    }
    DrawGridText(grid, Canvas, MpColor::Red, QString::number(Word.Stroke), c, 0, 1, 2, Detail ? 0.9 : -0.9);
    c = 3;
    if (Detail) {
        grid.DrawBlockText(Canvas, c, 0.5, 1, 1, TermAt(Term::Radical, Word.iRadical).left(1), 0.9, NameColor::DarkGrey,
                           NameColor::White, 0.03);
        c += 1;
    }
    if (showFive && Word.Five >= 0)
        DrawGridText(grid, Canvas, MpColor::Green, TermAt(Term::Five, Word.Five), c, 0, 1, 2, Detail ? 0.9 : -0.9);
}

void DrawNameExtraOne(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TTextGrid grid(Rect, 5, 2);
    const double x = Soft.VojFate->VojFateOp->ShowWord != 0 ? 2 : 1;
    DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::MpNameMisc, 17), x, 0, 1, 2, -0.9);
}

QString GetNameCharText(const TVojSoft &Soft, const TVojWord &Word)
{
    switch (Soft.VojFate->VojFateOp->ShowWord) {
    case 2: return GetWordCS(Word);
    case 3: return Word.Unicode;
    default: return GetWordCT(Word);
    }
}

void DrawNameThreeParts(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &fate = *Soft.VojFate;
    const int n = std::min(fate.NameLayout.NameAll, VojWordAryCount);
    const int s = std::clamp(fate.MyData->SurName, 0, n);
    const auto text = [&](int i) { return i >= 0 && i < n ? GetNameCharText(Soft, fate.NameWord[i]) : QString(); };
    const TTextGrid grid(Rect, 8, 12);
    const QString bands[3] = {text(0) + (s == 2 ? text(1) : QString()), n - s >= 2 ? text(s) : QString(), text(n - 1)};
    for (int i = 0; i < 3; ++i) {
        const double top = 4.0 * i;
        DrawGridTextV(grid, Canvas, i == 0 ? MpColor::Blue : MpColor::Black, bands[i], 1, top, 2, 4, 0.9);
        for (const auto &[x, color] : {std::pair{4.0, NameColor::Honeydew}, std::pair{6.0, NameColor::LavenderBlush}}) {
            const QRectF cell = grid.ToRect(x, top, 2, 4);
            const double inset = cell.width() * 0.02;
            FillBlock(Canvas, cell.adjusted(inset, inset, -inset, -inset), color);
        }
        const TVojLayout &v = fate.NameLayout.Layout[i];
        DrawGridTextV(grid, Canvas, MpColor::Green, v.IWord, 4.5, top, 1, 4, 0.9);
        DrawGridTextV(grid, Canvas, MpColor::Red, v.YWord, 6.5, top, 1, 4, 0.9);
    }
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 4);
    DrawGridRowLine(grid, Canvas, 8);
}

void DrawCompGridCell(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Index)
{
    const TVojFate &fate = *Soft.VojFate;
    const TTextGrid grid(Rect, 4, 2);
    const TVojLayout &v = fate.CompLayout.Layout[Index];
    DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::CompLayout, Index), 0, 0, 3, 1, 0.9);
    if (Index != CompBase)
        DrawJudgement(*fate.VojFateOp, grid, Canvas, v, 3, 0, 1);
    DrawNumberAndFive(*fate.VojFateOp, grid, Canvas, v, {0, 1, 2, 1}, {2, 1, 2, 1});
}

void DrawCompColumn(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &fate = *Soft.VojFate;
    const int all = std::min(fate.CompLayout.CompAll, VojWordAryCount);
    if (all <= 0)
        return;
    const TTextGrid grid(Rect, 1, all);
    const bool detail = fate.VojFateOp->ShowWordRadical != 0;
    for (int i = 0; i < all; ++i)
        DrawNameChar(Soft, Canvas, grid.ToRect(0, i, 1, 1), fate.CompWord[i],
                     i < fate.CompLayout.CompMasAll ? MpColor::Blue : MpColor::Black, detail);
}

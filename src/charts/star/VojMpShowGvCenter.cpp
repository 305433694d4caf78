/*
 * Paints the texts in the middle of the star chart by placing them in the cells of a grid laid
 * over the caller's rectangle. DrawGvCenterInfo picks the grid's height from the mode and passes
 * the same grid to the hint painter, the row painter or both. DrawGvCenterColumns is a separate
 * path that puts the key values into upright columns. Both read results that the natal engine must
 * have calculated before, and draw nothing when there is no engine.
 */
#include "charts/star/VojMpShowGvCenter.h"

#include "charts/bazi/VojMpShowBase.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"
#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"

namespace {

namespace C {
inline constexpr TAlphaColor Yellow = 0xFFFFFF00;
inline constexpr TAlphaColor DarkGreen = 0xFF006400;
} // namespace C

constexpr double Fit = -0.9;

QString Label(const QStringList &List, int Index)
{
    return TermAt(List, Index) + QLatin1Char(':');
}

QString PillarText(const TPillar &P)
{
    return StemBranchText(P.TG(), P.DG());
}

QString StarName(const TVojFateOp &O, int Star)
{
    // The range test guards the array read, so a star number such as -1 gives an empty text.
    return Star >= 0 && Star < GvStarCount ? O.ShowStarStr[Star] : QString();
}

void DrawHint(const TVojFate &F, TCanvas &Canvas, const TTextGrid &Grid, TGvMpType GvMpType)
{
    // An empty hint returns before the fill, so no red band is left without a text.
    const QString hint = F.GvMpHint(GvMpType);
    if (hint.isEmpty())
        return;
    TAlphaColor color = MpColor::Black;
    if (F.VojFateOp->ShowGvHint == 1) {
        // The band has to be painted before the text, which would otherwise be covered.
        Grid.FillRect(Canvas, 0, 0, 19, 1, MpColor::Red, 0);
        color = C::Yellow;
    } else if (F.VojFateOp->ShowGvHint == 2) {
        color = MpColor::Red;
    }
    DrawGridText(Grid, Canvas, color, hint, 0, 0, 19, 1, Fit);
}

// The computed bureau after "原" when the user replaced it, else the nayin
// that gives the bureau.
QString BureauSource(const TVojFate &F)
{
    // Both conditions count: if the user's replacement equals the computed bureau, the nayin is
    // shown as if nothing had been replaced.
    if (F.MyData->MyChangeFiveBoard && F.FiveBoard != F.FiveBoardSrc)
        return TermAt(Term::MpGvMisc, 7) + TermAt(Term::FiveBoard, F.FiveBoardSrc);
    return TermAt(Term::FiveSound, GetNayinIndex(F.FiveBoardSound));
}

// Row 0 is left to the hint. Labels are 5 columns wide, so a value starts 5 columns after its
// label: label 8 goes with value 13, and label 10 with value 15.
void DrawInfoRows(const TVojSoft &Soft, const TVojFate &F, bool BirHide, TCanvas &Canvas, const TTextGrid &Grid)
{
    const TVojFateOp &O = *F.VojFateOp;
    const bool dou = O.ShowCenterFlowDoouJiun != 0;
    const auto label = [&](const QString &Text, double X, double Y) {
        DrawGridText(Grid, Canvas, MpColor::Black, Text, X, Y, 5, 1, Fit);
    };
    const auto value = [&](TAlphaColor Color, const QString &Text, double X, double Y, double W) {
        DrawGridText(Grid, Canvas, Color, Text, X, Y, W, 1, Fit, TTextAlign::Leading);
    };
    label(Label(Term::MpBgMisc, 1), 0, 1);
    label(Label(Term::MpGvMisc, 0), 0, 2);
    label(Label(Term::MpGvMisc, 1), 0, 3);
    label(Label(Term::MpGvMisc, 2), 0, 4);
    if (dou) {
        label(Label(Term::MpGvMisc, 4), 0, 5);
        label(Label(Term::MpGvMisc, 5), 8, 5);
    }
    // With the dou palaces shown, they take row 5 and the body master moves up beside the life
    // master in row 4. Its value then fills columns 15 to 18, the last of the grid. This choice
    // must match the one made for the value below.
    label(Label(Term::MpGvMisc, 3), dou ? 10 : 0, dou ? 4 : 5);
    // The label stays when the name is hidden.
    if (!BirHide)
        value(MpColor::DarkBlue, F.MyData->NameSrc, 5, 1, 16);
    value(MpColor::Green, PillarText(F.YearPP), 5, 2, 4);
    if (O.ShowCenterFiveSound) {
        const QString nayin = TermAt(Term::FiveSound, GetNayinIndex(F.YearPP.FG()));
        DrawGridText(Grid, Canvas, C::DarkGreen, QLatin1Char('(') + nayin + QLatin1Char(')'), 11, 2, 8, 1, Fit);
    }
    value(MpColor::Red, TermAt(Term::FiveBoard, F.FiveBoard), 5, 3, 6);
    if (O.ShowCenterFiveSound)
        DrawGridText(Grid, Canvas, MpColor::Brown, QLatin1Char('(') + BureauSource(F) + QLatin1Char(')'), 11, 3, 8, 1,
                     Fit);
    value(MpColor::Purple, StarName(O, F.MainMas), 5, 4, 4);
    if (dou) {
        value(MpColor::Blue, TermAt(Term::Bran, F.Star[GvDouJunStar].Gon), 5, 5, 2);
        value(MpColor::Green, TermAt(Term::Bran, F.FlowStar[int(TGvMpType::Year)][15]), 13, 5, 2);
        // The year follows directly on the flow year's branch, which takes columns 13 and 14.
        value(MpColor::Red, QString::number(F.FlowDate().Year_()), 15, 5, 4);
    }
    value(MpColor::Purple, StarName(O, F.BodyMas), dou ? 15 : 5, dou ? 4 : 5, 4);
    DrawMarkImage(Soft, Canvas, Grid, 1.5, 0, 6, 6, 0.15);
}

} // namespace

void DrawGvCenterInfo(const TVojSoft &Soft, bool BirHide, TCanvas &Canvas, const QRectF &Rect, TGvMpType GvMpType,
                      TGvCenterMode Mode)
{
    if (!Soft.VojFate)
        return;
    const TVojFate &F = *Soft.VojFate;
    // The hint alone gets a single row and so fills Rect; otherwise it has a sixth of the height,
    // and in Rows mode that row stays blank.
    const TTextGrid grid(Rect, 19, Mode == TGvCenterMode::Hint ? 1 : 6);
    // The two tests exclude one mode each, so HintAndRows passes both.
    if (Mode != TGvCenterMode::Rows)
        DrawHint(F, Canvas, grid, GvMpType);
    if (Mode != TGvCenterMode::Hint)
        DrawInfoRows(Soft, F, BirHide, Canvas, grid);
}

void DrawGvCenterColumns(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    if (!Soft.VojFate)
        return;
    const TVojFate &F = *Soft.VojFate;
    const TVojFateOp &O = *F.VojFateOp;
    const bool flow = O.Show3In1Flow != 0;
    const TTextGrid grid(Rect, flow ? 5 : 4, 4);
    // Each text spans two rows, so a label at row 0 and a value at row 2 fill the four rows.
    const auto vert = [&](TAlphaColor Color, const QString &Text, int Col, int Row) {
        DrawGridTextV(grid, Canvas, Color, Text, Col, Row, 1, 2, 0.9);
    };
    const QString douBranch = TermAt(Term::Bran, F.Star[GvDouJunStar].Gon);
    // First column of the values common to both layouts. The flow layout puts two columns before
    // them, the other layout one.
    int s = 1;
    if (flow) {
        vert(MpColor::Black, TermAt(Term::MpBgMisc, 51), 0, 0);
        vert(MpColor::Black, F.MyData->UseFG ? TermAt(Term::MpGvMisc, 4) : TermAt(Term::Age, 0), 1, 0);
        vert(MpColor::Blue, PillarText(F.FlowYearPP), 0, 2);
        // This choice must match the label above: UseFG shows the dou palace's branch, otherwise
        // the age stands here.
        if (F.MyData->UseFG)
            DrawGridText(grid, Canvas, MpColor::Red, douBranch, 1, 2, 1, 2, 0.9);
        else
            DrawGridText(grid, Canvas, MpColor::Red, QString::number(F.Age), 1, 2, 1, 2, Fit);
        s = 2;
    } else {
        vert(MpColor::Black, TermAt(Term::MpGvMisc, 4), 0, 0);
        DrawGridText(grid, Canvas, MpColor::Black, douBranch, 0, 2, 1, 2, 0.9);
    }
    vert(MpColor::Black, TermAt(Term::MpGvMisc, 3), s, 0);
    vert(MpColor::Black, TermAt(Term::MpGvMisc, 2), s + 1, 0);
    vert(MpColor::Black, TermAt(Term::MpGvMisc, 1), s + 2, 0);
    vert(MpColor::Purple, StarName(O, F.BodyMas), s, 2);
    vert(MpColor::Purple, StarName(O, F.MainMas), s + 1, 2);
    // Cut to two characters, one for each row of the upright cell.
    vert(MpColor::Red, TermAt(Term::FiveBoard, F.FiveBoard).left(2), s + 2, 2);
    DrawGridFrame(grid, Canvas);
    // With five columns these are the four inner dividers; with four columns the last one falls on
    // the right edge of the frame.
    for (int x = 1; x <= 4; ++x)
        grid.DrawLine(Canvas, x, 0, x, 4);
    DrawGridRowLine(grid, Canvas, 2);
}

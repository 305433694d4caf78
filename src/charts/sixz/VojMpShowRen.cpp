/*
 * Paints side-column entries and thin rules into cells of a grid the caller has already built,
 * reading the engine and cast it is handed and keeping nothing between calls. The grid-line
 * routine turns row and column numbers into segments and passes them to the line routine, which
 * sets the stroke. That stroke stays silver and one ScreenScale wide on the canvas afterwards, so
 * a caller wanting another pen has to set it again.
 */
#include "charts/sixz/VojMpShowRen.h"

#include "charts/bazi/VojMpShowBase.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojRenBase.h"
#include "engines/base/VojRenCast.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

void DrawRenLines(const TTextGrid &Grid, TCanvas &Canvas, const QList<QLineF> &Lines)
{
    Canvas.Stroke().Color = RenColor::Silver;
    Canvas.Stroke().Thickness = ScreenScale();
    for (const QLineF &l : Lines)
        Grid.DrawLine(Canvas, l.x1(), l.y1(), l.x2(), l.y2());
}

void DrawRenGridLines(const TTextGrid &Grid, TCanvas &Canvas, int FirstRow, int LastRow,
                      std::initializer_list<double> Columns)
{
    // On a 4 x 3 grid, rows 1 to 2 with columns {1, 2, 3} give three full-height and two
    // full-width lines. Both row bounds are included, and a LastRow below FirstRow leaves just the
    // columns.
    QList<QLineF> lines;
    for (double x : Columns)
        lines.append(QLineF(x, 0, x, Grid.Y));
    for (int y = FirstRow; y <= LastRow; ++y)
        lines.append(QLineF(0, y, Grid.X, y));
    DrawRenLines(Grid, Canvas, lines);
}

void DrawRenCaptions(const TTextGrid &Grid, TCanvas &Canvas, std::initializer_list<TRenCaption> Captions)
{
    for (const TRenCaption &c : Captions)
        DrawGridTextV(Grid, Canvas, MpColor::Black, TermAt(Term::MpSixzMisc, c.Entry), c.X, c.Y, 1, 2, 0.9);
}

QString RenMonthGenText(int MonthGenJH, int MonthGen)
{
    // A code that fits no branch below, such as -1, leaves the lead empty, so the text starts with
    // the branch.
    QString lead;
    if (MonthGenJH == -2)
        lead = TermAt(Term::MpSixzMisc, 7);
    else if (MonthGenJH == -3)
        lead = TermAt(Term::MpSixzMisc, 8);
    else if (MonthGenJH >= 0)
        lead = TermAt(Term::JH, MonthGenJH) + TermAt(Term::MpSixzMisc, 4);
    return lead + TermCycled(Term::Bran, MonthGen, 12) + TermAt(Term::MpSixzMisc, 5);
}

void DrawRenColumnText(const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, const QString &Text, double X,
                       double Y)
{
    // Counts code points, not UTF-16 units, so a character stored as a surrogate pair still takes
    // one cell. Empty text stops here, before a grid box of height zero is asked for.
    const int n = int(Text.toUcs4().size());
    if (n > 0)
        DrawGridTextV(Grid, Canvas, Color, Text, X, Y, 1, n, 0.9);
}

void DrawRenVoids(const TTextGrid &Grid, TCanvas &Canvas, const TVojRenBase &Engine, double Row)
{
    DrawGridTextV(Grid, Canvas, RenColor::DarkOrange, VoidPairText(Engine.HourSpaceDie), 0, Row, 1, 2, 0.9);
    DrawGridTextV(Grid, Canvas, MpColor::Green, VoidPairText(Engine.DaySpaceDie), 1, Row, 1, 2, 0.9);
}

void DrawRenCastKind(const TTextGrid &Grid, TCanvas &Canvas, const TMyRenCast &Cast, double X, double Y)
{
    const bool night = Cast.HourType != 0;
    DrawGridTextV(Grid, Canvas, night ? RenColor::DarkRed : MpColor::Blue, TermAt(Term::MpMisc, night ? 22 : 21), X, Y,
                  1, 2, 0.9);
}

namespace {

void DrawMovingYear(const TVojRenBase &Engine, const TMyRenCast &Cast, const TTextGrid &Grid, TCanvas &Canvas,
                    double Row)
{
    // The order of the tests matters: an entered branch wins even when the cast holds entered
    // values, and only a cast without either falls through to the engine's own pillar and age.
    if (Cast.UserFlowYearDG >= 0) {
        const QString year = TermCycled(Term::Bran, Cast.UserFlowYearDG, 12) + TermAt(Term::DateLabel, 0);
        DrawGridTextV(Grid, Canvas, RenColor::DarkOrange, year, 0, Row, 1, 2, 0.9);
        return;
    }
    if (Cast.UserValues())
        return;
    DrawGridTextV(Grid, Canvas, RenColor::DarkOrange, StemBranchText(Engine.FlowPP.TG(), Engine.FlowPP.DG()), 0, Row, 1,
                  2, 0.9);
    // The pillar fills Row and Row + 1, so the age and its word go in the two cells below it.
    DrawGridText(Grid, Canvas, MpColor::Red, QString::number(Engine.Age), 0, Row + 2, 1, 1, 0.9);
    DrawGridTextV(Grid, Canvas, MpColor::Black, TermAt(Term::Age, 1), 0, Row + 3, 1, 1, 0.9);
}

} // namespace

void DrawRenYearData(const TVojSoft &Soft, const TVojRenBase &Engine, const TMyRenCast &Cast, bool Hide,
                     const TTextGrid &Grid, TCanvas &Canvas, double Row)
{
    if (Hide) {
        const QString hidden = Translate(QStringLiteral("BirHide1"));
        for (int column : {0, 1})
            DrawGridTextV(Grid, Canvas, MpColor::HiddenGrey, hidden, column, Row, 1, 4, 0.9);
        return;
    }
    DrawMovingYear(Engine, Cast, Grid, Canvas, Row);
    const TPillar &birth = Soft.MyData().FateDate().P4[PillarYear];
    DrawGridTextV(Grid, Canvas, MpColor::DarkBlue, StemBranchText(birth.TG(), birth.DG()), 1, Row, 1, 2, 0.9);
}

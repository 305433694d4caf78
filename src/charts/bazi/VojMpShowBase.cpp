#include "charts/bazi/VojMpShowBase.h"

#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncMath.h"

TAlphaColor PillarColor(int Pillar)
{
    static constexpr TAlphaColor colors[4] = {MpColor::Red, MpColor::Brown, MpColor::Green, MpColor::Blue};
    return Pillar >= 0 && Pillar < 4 ? colors[Pillar] : MpColor::Black;
}

QString TermAt(const QStringList &List, int Index)
{
    return Index >= 0 && Index < List.size() ? List[Index] : QString();
}

QString TermCycled(const QStringList &List, int Index, int Cycle)
{
    return Cycle > 0 ? TermAt(List, ((Index % Cycle) + Cycle) % Cycle) : QString();
}

QString StemBranchText(int Stem, int Branch)
{
    return TermAt(Term::Stem, Stem) + TermAt(Term::Bran, Branch);
}

QString FillWordMarks(QString Pattern, const QStringList &Args)
{
    qsizetype from = 0;
    for (const QString &arg : Args) {
        const qsizetype at = Pattern.indexOf(QLatin1Char('%'), from);
        if (at < 0)
            break;
        qsizetype end = at + 1;
        while (end < Pattern.size() && (Pattern[end].isDigit() || Pattern[end] == QLatin1Char('.')))
            ++end;
        Pattern.replace(at, end + 1 - at, arg);
        from = at + arg.size();
    }
    return Pattern;
}

QString VoidPairText(int FirstBranch)
{
    return TermCycled(Term::Bran, FirstBranch, 12) + TermCycled(Term::Bran, FirstBranch + 1, 12);
}

void DrawHiddenCaption(const TTextGrid &Grid, TCanvas &Canvas, double W)
{
    DrawGridText(Grid, Canvas, MpColor::HiddenGrey, Translate(QStringLiteral("BirHide1")), 0, 0, W, 1, -1);
}

QString ClockText(int Hour, int Minute)
{
    return Minute != 0 ? QString::asprintf("%02d:%02d", Hour, Minute) : QString::asprintf("%02d", Hour);
}

void DrawGridFrame(const TTextGrid &Grid, TCanvas &Canvas)
{
    Grid.DrawBorder(Canvas, 1.5, 0);
    Canvas.Stroke().Thickness = ScreenScale();
}

void DrawGridRowLine(const TTextGrid &Grid, TCanvas &Canvas, double Row)
{
    Grid.DrawLine(Canvas, 0, Row, Grid.X, Row);
}

void DrawMarkImage(const TVojSoft &Soft, TCanvas &Canvas, const TTextGrid &Grid, double X, double Y, double W, double H,
                   double Opacity)
{
    const QImage &mark = Soft.ShowMark(false);
    if (mark.isNull() || mark.width() <= 0 || mark.height() <= 0)
        return;
    QRectF r = GetRatioRect(Grid.ToRect(X, Y, W, H), float(mark.width()), float(mark.height()));
    const double dx = r.width() * 0.06, dy = r.height() * 0.06;
    r.adjust(dx, dy, -dx, -dy);
    Canvas.DrawImage(mark, QRectF(mark.rect()), r, Opacity);
}

double DrawGridText(const TTextGrid &Grid, TCanvas &Canvas, const QString &Text, double X, double Y, double W, double H,
                    double Size, TTextAlign HAlign)
{
    return Grid.DrawText(Canvas, X, Y, W, H, Text, Size, HAlign, 1);
}

double DrawGridText(const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, const QString &Text, double X, double Y,
                    double W, double H, double Size, TTextAlign HAlign)
{
    Canvas.Fill().Color = Color;
    return DrawGridText(Grid, Canvas, Text, X, Y, W, H, Size, HAlign);
}

void DrawGridTextV(const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, const QString &Text, double X, double Y,
                   double W, double H, double Size)
{
    Canvas.Fill().Color = Color;
    Grid.DrawTextV(Canvas, X, Y, W, H, Text, Size, 1);
}

#include "charts/name/VojMpName.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowPerson.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/bazi/VojMpShowTables.h"
#include "charts/name/VojMpShowName.h"
#include "calendar/date/VojDate.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/graphics/VojScreenScale.h"

namespace {

constexpr int MpNameCols = 16, MpNameRows = 22, MpNameHeaderRows = 3;
constexpr double MpNameMargin = 0.5;

// Every grid of the chart keeps the same small margin inside its block.
TTextGrid BodyGrid(const QRectF &Body)
{
    return TTextGrid(Body, MpNameCols, 14, MpNameMargin);
}

void MpNameGround(TCanvas &Canvas, const QRectF &R, TAlphaColor Color)
{
    Canvas.Fill() = TBrush{Color, TBrushKind::Solid};
    Canvas.FillRect(R, 0, 0, 1);
}

// Where the five grids of a personal name sit in the body: heaven, person
// and earth down the right, the total below the characters, the outer left.
struct TMpNameGridPlace
{
    double X, Y, H;
    bool Frame;
};
constexpr TMpNameGridPlace MpNameGridPlaces[NameGridCount] = {
    {12, 0, 3.66, true}, {12, 3.66, 3.66, true}, {12, 7.34, 3.66, true}, {6.5, 11, 3, false}, {0.5, 7.34, 3.66, false}};

// The main, base and total grids of a company name.
constexpr QPointF MpCompGridPlaces[CompGridCount] = {{13, 1}, {13, 9}, {7, 12}};

void MpNameLines(const TTextGrid &Grid, TCanvas &Canvas, std::initializer_list<QLineF> Lines)
{
    Canvas.Stroke().Thickness = ScreenScale();
    for (const QLineF &l : Lines)
        Grid.DrawLine(Canvas, l.x1(), l.y1(), l.x2(), l.y2());
}

} // namespace

TVojMpName::TVojMpName(QWidget *AOwner, TVojSoft *VojSoft2) : TVojTouchPaint(AOwner), TMpBgSoftRef(VojSoft2) {}

TVojMpName::~TVojMpName() = default;

void TVojMpName::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojTouchPaint::DoPaintCanvas(Sender, Canvas, ARect);
    if (!VojSoft_ || !VojSoft_->VojFate || !VojSoft_->SysOp)
        return;
    const TTextGrid tap(QRectF(QPointF(0, 0), QSizeF(size())), MpNameCols, MpNameRows, MpNameMargin);
    const TTextGrid paint(ARect, MpNameCols, MpNameRows, MpNameMargin);
    SelRect[0] = tap.ToRect(0, 0, MpNameCols, MpNameHeaderRows);
    SelRect[1] = tap.ToRect(0, MpNameHeaderRows, MpNameCols, MpNameRows - MpNameHeaderRows);
    DrawPersonHeader(*VojSoft_, SysOp().BirHide != 0, Canvas, paint.ToRect(0, 0, MpNameCols, MpNameHeaderRows),
                     SysOp().ShowDateGB != 0);
    const QRectF body = paint.ToRect(0, MpNameHeaderRows, MpNameCols, MpNameRows - MpNameHeaderRows);
    const TVojFate &fate = Fate();
    const bool comp = NameMpType == TNameMpType::Comp;
    if (!comp || fate.CompLayout.CompAll > 0)
        DrawLeftColumn(Canvas, BodyGrid(body).ToRect(0, 0, 5, 6));
    const QString &unknown = comp ? fate.CompLayout.Unknown : fate.NameLayout.Unknown;
    if (!unknown.isEmpty()) {
        DrawUnknown(Canvas, body, unknown);
        paint.DrawBorder(Canvas, 3, 0);
        return;
    }
    switch (NameMpType) {
    case TNameMpType::Name:
    case TNameMpType::TenStar:
        if (fate.NameLayout.NameAll > 0)
            DrawNameBody(Canvas, body, NameMpType == TNameMpType::TenStar);
        break;
    case TNameMpType::Bir12: {
        const TTextGrid grid = BodyGrid(body);
        DrawYearBranchRelations(*VojSoft_, Canvas, grid.ToRect(0, 6, 5, 8));
        if (fate.NameLayout.NameAll > 0)
            DrawNameThreeParts(*VojSoft_, Canvas, grid.ToRect(5, 0, 11, 14));
        break;
    }
    case TNameMpType::Comp:
        if (fate.CompLayout.CompAll > 0)
            DrawCompBody(Canvas, body);
        break;
    }
    paint.DrawBorder(Canvas, 3, 0);
}

void TVojMpName::DrawUnknown(TCanvas &Canvas, const QRectF &Body, const QString &Chars)
{
    // Says why there are no grids, beside the pillars.
    const QRectF box = BodyGrid(Body).ToRect(5.5, 0.5, 10, 5);
    Canvas.Fill().Color = MpColor::Red;
    Canvas.Font().Size = box.height() / 8;
    Canvas.FillText(box, Translate(QStringLiteral("NameUnknownChars")).arg(Chars), TTextAlign::Leading,
                    TTextAlign::Leading, 1, true);
}

void TVojMpName::DrawLeftColumn(TCanvas &Canvas, const QRectF &Rect)
{
    const TTextGrid left(Rect, 5, 7, MpNameMargin);
    const TVojDate &date = Fate().MyData->FateDate();
    DrawFGTable(*VojSoft_, Fate(), Canvas, left.ToRect(0, 0, 5, 3), date.P4, QString(), 0, true, false, true,
                0xFFF0FFF0);
    const QRectF sus = left.ToRect(0, 3, 5, 2);
    MpNameGround(Canvas, sus, 0xFFFFF0F5);
    DrawSUS(*VojSoft_, Canvas, sus, 0xFFFFF0F5);
    DrawNameFlowAge(*VojSoft_, Canvas, left.ToRect(0, 5, 5, 2));
}

void TVojMpName::DrawNameBody(TCanvas &Canvas, const QRectF &Rect, bool TenStar)
{
    const TTextGrid grid = BodyGrid(Rect);
    const TNameLayout &layout = Fate().NameLayout;
    DrawNameHexagram(Canvas, grid.ToRect(0, 11, 5, 3), Translate(TermAt(Term::MpNameMisc, 19)), layout.DivinUp,
                     layout.DivinDown, layout.Divin);
    for (int i = 0; i < NameGridCount; ++i) {
        const TMpNameGridPlace &p = MpNameGridPlaces[i];
        DrawNameGridCell(*VojSoft_, Canvas, grid.ToRect(p.X, p.Y, 4, p.H), TenStar, i, p.Frame);
    }
    DrawNameColumn(*VojSoft_, Canvas, grid.ToRect(5, 0, 7, 11), Fate().VojFateOp->ShowWordRadical != 0);
    MpNameLines(grid, Canvas, {QLineF(5, 11, 12, 11), QLineF(0, 11, 5, 11), QLineF(5, 6, 5, 14)});
}

void TVojMpName::DrawCompBody(TCanvas &Canvas, const QRectF &Rect)
{
    const TTextGrid grid = BodyGrid(Rect);
    DrawYearBranchRelations(*VojSoft_, Canvas, grid.ToRect(0, 6, 5, 8));
    DrawCompColumn(*VojSoft_, Canvas, grid.ToRect(5, 0, 8, 12));
    for (int i = 0; i < CompGridCount; ++i)
        DrawCompGridCell(*VojSoft_, Canvas, grid.ToRect(MpCompGridPlaces[i].x(), MpCompGridPlaces[i].y(), 3, 2), i);
    MpNameLines(grid, Canvas, {QLineF(13, 0, 13, 12), QLineF(13, 4, 16, 4), QLineF(5, 12, 16, 12)});
}

void TVojMpName::SelectAtPoint(float X, float Y)
{
    for (int i = 0; i < int(SelRect.size()); ++i)
        if (SelRect[i].contains(QPointF(X, Y))) {
            SelTag = i;
            break;
        }
    RepaintSelRectangle();
}

void TVojMpName::RepaintSelRectangle()
{
    if (SelTag >= 0 && SelTag < int(SelRect.size())) {
        SelRectangle->SetBoundsRect(SelRect[SelTag]);
        SelRectangle->setVisible(true);
    } else {
        SelRectangle->setVisible(false);
    }
    TVojTouchPaint::RepaintSelRectangle();
}

void TVojMpName::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    if (SelRectangle->isHidden()) {
        TVojTouchPaint::MouseUp(Button, Shift, X, Y);
        return;
    }
    // Only the body advances the kind: a header tap asks the screen for the
    // birth information and leaves the chart as the screen stored it.
    if (SelTag == 1)
        NameMpType = TNameMpType((int(NameMpType) + 1) % KindCount);
    TVojTouchPaint::MouseUp(Button, Shift, X, Y);
    SelTag = -1;
    SelRectangle->setVisible(false);
    ShowUpdate();
}

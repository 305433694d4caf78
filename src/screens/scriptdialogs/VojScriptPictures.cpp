/*
 * Carries out the picture commands of running programs on the core object's compass and on chart
 * controls. The compass calls share one lasting object from SoftCompass: rings, colours and angle
 * stay on it until changed, so a program clears it, adds rings and then draws or saves. Without a
 * compass these calls do nothing, or return empty bytes. Charts take a separate path: a control is
 * made for one picture, sized, updated, captured and destroyed.
 */
#include "screens/scriptdialogs/VojScriptPictures.h"

#include "charts/divin/VojMpDivin.h"
#include "charts/qimen/VojMpCMDJ.h"
#include "charts/sixz/VojMpGold.h"
#include "charts/sixz/VojMpSixz.h"
#include "charts/star/VojMpGv.h"
#include "charts/timeline/VojMpBg.h"
#include "controls/compass/VojCompass.h"
#include "controls/compass/VojCompassModel.h"
#include "controls/compass/VojCompassRingArgs.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojTypes.h"
#include "foundation/graphics/VojScreenScale.h"
#include "controls/paint/VojControl.h"
#include "shell/frames/VojFrameHost.h"

#include <QMarginsF>

#include <memory>

namespace {

// Text positions by direction (row) and position code (column).
constexpr TShowPosition RingPositions[2][9] = {
    {TShowPosition::LeftTop, TShowPosition::LeftCenter, TShowPosition::LeftBottom, TShowPosition::Top,
     TShowPosition::Center, TShowPosition::Bottom, TShowPosition::RightTop, TShowPosition::RightCenter,
     TShowPosition::RightBottom},
    {TShowPosition::RightBottom, TShowPosition::RightCenter, TShowPosition::RightTop, TShowPosition::Bottom,
     TShowPosition::Center, TShowPosition::Top, TShowPosition::LeftBottom, TShowPosition::LeftCenter,
     TShowPosition::LeftTop},
};

TCompassRingArgs RingArgs(const TProgCompassRing &Ring, const QString &Name)
{
    TCompassRingArgs args;
    args.LayerName1 = Name;
    args.LayerDoc1 = Name;
    // A degree ring ignores the offset and starts at 0; only text rings are turned by it.
    args.AngleAdj1 = Ring.Degree ? 0 : Ring.AngleOffset;
    args.Size1 = Ring.Size;
    args.InStroke1 = Ring.InPen;
    args.OutStroke1 = Ring.OutPen;
    args.LineStroke1 = Ring.LinePen;
    args.FocusColor1 = 0xFFFFFF00;
    return args;
}

} // namespace

// Colours and board size live on the compass beside its rings, so they are set back here too;
// otherwise one picture's settings would show in the next.
void TScriptPictureService::ClearCompass(TVojSoft &Soft)
{
    if (TVojCompass *c = SoftCompass(Soft)) {
        c->Clear();
        c->SetColor(0);
        c->SetBoardColor(0);
        c->SetBoardSize(1.0);
    }
}

void TScriptPictureService::AddCompassRing(TVojSoft &Soft, const TProgCompassRing &Ring)
{
    TVojCompass *c = SoftCompass(Soft);
    if (!c)
        return;
    const TShowIO io = Ring.Direction == 0 ? TShowIO::ShowIn : TShowIO::ShowOut;
    // A degree ring is finished inside this branch, and its text, font and position fields are not
    // read.
    if (Ring.Degree) {
        TCompassTicks ticks;
        const TStrokeBrush none{TBrushKind::Solid, 0, 1};
        const TStrokeBrush black{TBrushKind::Solid, 0xFF000000, 1};
        ticks.Length1 = Ring.Tick1, ticks.Length5 = Ring.Tick5, ticks.Length10 = Ring.Tick10;
        ticks.LengthAdd = 30;
        ticks.Stroke05 = none, ticks.StrokeAdd = none;
        ticks.Stroke1 = black, ticks.Stroke5 = black, ticks.Stroke10 = black;
        c->AddLayerDegree(RingArgs(Ring, QStringLiteral("Degree")), ticks, QString(), io);
        return;
    }
    TCompassTextArgs text;
    text.Text1 = Ring.Texts;
    text.Font1 = Ring.Fonts;
    text.Color1 = Ring.Colors;
    text.BackColor1 = Ring.BackColors;
    text.BorderSpace1 = Ring.BorderSpace;
    // The position is held to 0 to 8, so a code from a program cannot index past the table. The
    // second row is the first reversed: position 3 is Top for direction 0 and Bottom for any
    // other, and 12 counts as 8.
    text.ShowPos1 = RingPositions[Ring.Direction == 0 ? 0 : 1][qBound(0, Ring.Position, 8)];
    text.ShowIO1 = io;
    text.ShowVH1 = Ring.Orientation == 0 ? TShowVH::Horz : TShowVH::Vert;
    text.TextOStroke1 = Ring.TextStroke;
    text.TextOFill1 = Ring.TextFill;
    try {
        c->AddLayer(nullptr, RingArgs(Ring, QStringLiteral("Layer")), text);
    } catch (const std::exception &) {
        // an unreadable colour adds no ring
    }
}

void TScriptPictureService::SetCompassAngle(TVojSoft &Soft, double Angle)
{
    if (TVojCompass *c = SoftCompass(Soft))
        c->SetAngle(Angle);
}

void TScriptPictureService::DrawCompass(TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, double Angle,
                                        double CenterSize)
{
    if (TVojCompass *c = SoftCompass(Soft)) {
        // The angle is stored on the shared compass, so it outlasts this drawing and also applies
        // to a later CompassFile. The drawing takes the angle back from the compass, using the
        // value it really holds.
        c->SetAngle(Angle);
        c->SetCenterSize(CenterSize);
        c->UpdateCompass(Canvas, Rect, c->Angle());
    }
}

QByteArray TScriptPictureService::CompassFile(TVojSoft &Soft, const QString &Name)
{
    TVojCompass *c = SoftCompass(Soft);
    if (!c)
        return QByteArray();
    // An empty name keeps the one the compass has. A new name is set before the bytes are made and
    // stays on the compass afterwards.
    if (!Name.isEmpty())
        c->SetCompassName(Name);
    return c->SaveToBytes();
}

// The control has no parent, so the caller must delete it or give it one. Kinds 3 and 4 share a
// class and differ only in the object they are given. Any kind outside 1 to 7 gives null.
QWidget *TScriptPictureService::NewChartControl(TVojSoft &Soft, int Kind)
{
    switch (Kind) {
    case 1: return new TVojMpBg(nullptr, &Soft);
    case 2: {
        auto *gv = new TVojMpGv(nullptr, &Soft);
        gv->GvMpType = TGvMpType::Main;
        return gv;
    }
    case 3: return new TVojMpDivin(nullptr, &Soft, Soft.VojDivin.get());
    case 4: return new TVojMpDivin(nullptr, &Soft, Soft.VojPlum.get());
    case 5: return new TVojMpCMDJ(nullptr, &Soft);
    case 6: return new TVojMpGold(nullptr, &Soft);
    case 7: return new TVojMpSixz(nullptr, &Soft);
    default: return nullptr;
    }
}

bool TScriptPictureService::SaveChartPicture(TVojSoft &Soft, int Kind, int Width, int Height, double Margin,
                                             const QString &File)
{
    std::unique_ptr<QWidget> widget(NewChartControl(Soft, Kind));
    // The cast gives null for an unknown kind as well as for a widget that is not a TVojControl,
    // so this one test covers both.
    auto *control = dynamic_cast<TVojControl *>(widget.get());
    if (!control)
        return false;
    // Placed on the main form while it is captured, as a shown chart is.
    if (TFrameHost *host = MainFrameHost())
        widget->setParent(host->Form());
    // The size is set before ShowUpdate, so the chart is updated at the size it will be captured
    // at.
    widget->resize(Width, Height);
    control->ShowUpdate();
    // The capture takes its margins as fractions of the longer side.
    const double m = Margin / qMax(Width, Height);
    const QImage picture = control->ScreenshotScale(ScreenScale(), QMarginsF(m, m, m, m), 0xFFFFFFFF);
    // Taken off the main form again, so that the unique_ptr is the sole owner when it deletes the
    // control.
    widget->setParent(nullptr);
    return SavePictureFile(picture, File);
}

// The static service is made on the first call and lives until the program ends; calling again
// just sets the same object.
void InstallScriptPictures()
{
    static TScriptPictureService service;
    TProgPictureService::Set(&service);
}

// The Qi Men board on a luopan, laid over a photo or a map picture: the
// luopan is drawn off screen from the Qi Men engine's results and handed to
// the chart-over-photo page, which keeps its arrangement with the stored
// cast's row.
#include "screens/divination/FrmMpDivin.h"

#include "screens/chart/VojChartOutput.h"
#include "screens/house/FrmHouseDraw.h"

#include "charts/house/VojMpHouseO.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/widgets/AppWaitIndicator.h"

void TMpDivinFrame::CMDJMapShow()
{
    if (!CoreSoft)
        return;
    NowMpOShow();
    HouseDrawFrameShow();
}

void TMpDivinFrame::NowMpOShow()
{
    if (!NowMpO) {
        // Never shown on this screen: it only lends its picture to the page.
        NowMpO = new TVojMpHouseO(MpLayout, CoreSoft);
        NowMpO->setObjectName(QStringLiteral("NowMpO"));
        NowMpO->hide();
        if (CoreSoft->IsStyleLight)
            NowMpO->SetColor(0xFFFFFFFF);
        NowMpO->SetShowCross(false);
        NowMpO->SetFocusShow(false);
    }
    NowMpO->SetHouseOViewType(THouseOViewType::CMDJ);
}

QImage TMpDivinFrame::CMDJMapPicture(double Angle)
{
    const QImage picture = ChartOverlayPicture(*NowMpO, NowMpO, Angle);
    NowMpO->ShowUpdate();
    return picture;
}

void TMpDivinFrame::HouseDrawFrameShow()
{
    THouseDrawFrame *frame = HouseDrawFrame.Ensure();
    ShowWaitIndicator();
    // The luopan turns as the house record's seat; the page starts there.
    const double angle = CoreSoft->VojHouse->MyHouse().Angle;
    frame->HouseBitmap = CMDJMapPicture(angle);
    frame->BaseAngle = float(angle);
    frame->isO = true;
    frame->ShowFrame(QString(), [this](QObject *) {
        DialogPanel->show();
        HouseDrawFrame.DeferRelease(this);
    });
    DialogPanel->hide();
    HideWaitIndicator();
}

// The chart screen's first-use guide: while a module's guide is pending the
// screen is dimmed except one spot at a time (the module buttons, the chart
// or its top-left palace, the back and the explanation buttons), each tap
// moving on; after the module's last step the guide ends for good.
#include "screens/personal/FrmMpFate.h"

#include "screens/chart/VojRemindOverlay.h"

#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "shell/html/VojFrameBars.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QScrollArea>
#include <QToolButton>

namespace {
QRectF RemindRectIn(const QWidget *Widget, const QWidget *Frame)
{
    return QRectF(Widget->mapTo(Frame, QPoint(0, 0)), QSizeF(Widget->size()));
}
} // namespace

int TMpFateFrame::RemindAll() const
{
    const int module = CoreSoft ? CoreSoft->NowVojSoft : 0;
    return module >= 0 && module < ModuleCount ? ModuleTable[size_t(module)].RemindAll : -1;
}

void TMpFateFrame::RemindStart()
{
    RemindRectangle->setGeometry(rect());
    RemindRectangle->show();
    RemindRectangle->raise();
    RemindRectangle->SetBlinking(true);
    RemindID = 0;
    RemindPathResize();
}

void TMpFateFrame::RemindPathResize()
{
    if (!CoreSoft || RemindID > RemindAll())
        return;
    RemindRectangle->setGeometry(rect());
    const double h = TopToolBar->height();
    const double radius = 0.15 * h;
    const bool star = CoreSoft->NowVojSoft == 3;
    static const char *const OtherSteps[] = {"RemindMpMenu", "RemindMp", "RemindPrev", "RemindDoc"};
    static const char *const StarSteps[] = {"RemindMpMenu", "RemindGon1", "RemindPrev", "RemindDoc"};
    const int step = qBound(0, RemindID, 3);
    const QString word = QString::fromLatin1((star ? StarSteps : OtherSteps)[step]);
    QRectF hole;
    bool circle = false;
    if (step == 0) {
        hole = RemindRectIn(MpButtonScrollBox, this);
    } else if (step == 1 && star) {
        const QRectF b = RemindRectIn(MpLayout, this);
        hole = QRectF(b.left(), b.top(), b.width() / 4, b.height() / 4);
    } else if (step == 1) {
        const QRectF b = RemindRectIn(MpLayout->isHidden() ? static_cast<QWidget *>(HtPanel1) : MpLayout, this);
        const double side = qMin(b.width(), b.height());
        const QRectF square(b.center().x() - side / 2, b.center().y() - side / 2, side, side);
        const double inset = 0.1 * side;
        hole = square.adjusted(inset, inset, -inset, -inset);
        circle = true;
    } else if (step == 2) {
        hole = RemindRectIn(CancelButton, this);
    } else {
        hole = RemindRectIn(DocButton, this);
    }
    RemindRectangle->SetStep(hole, circle, radius, Translate(word), 0.6 * h);
    const QSizeF label = RemindRectangle->LabelSize();
    QPointF at;
    if (step == 0)
        at = {hole.left() + (hole.width() - label.width()) / 2, hole.bottom() + radius};
    else if (step == 1 && !star)
        at = {hole.left() + (hole.width() - label.width()) / 2, hole.top() - label.height() - radius};
    else if (step == 3)
        at = {hole.left() - label.width(), hole.bottom() + radius};
    else
        at = {hole.right(), hole.bottom() + radius};
    // Kept on the screen where a long caption would run off it.
    at.setX(qBound(0.0, at.x(), qMax(0.0, width() - label.width())));
    RemindRectangle->MoveLabel(at);
}

void TMpFateFrame::RemindRectangleClick()
{
    ++RemindID;
    if (RemindID <= RemindAll()) {
        RemindPathResize();
        return;
    }
    RemindEnd();
    if (!BirButton->isHidden())
        BirButtonClick();
}

bool TMpFateFrame::RemindShowing() const
{
    return RemindRectangle && !RemindRectangle->isHidden();
}

void TMpFateFrame::RemindEnd()
{
    RemindRectangle->hide();
    RemindRectangle->SetBlinking(false);
    if (CoreSoft) {
        CoreSoft->SysOp->Remind[size_t(CoreSoft->NowVojSoft)] = false;
        SaveScreenChoice();
    }
}

void TMpFateFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    // Back or Esc over the guide dismisses it, seen, and leaves the chart.
    if (RemindShowing() && (Key == vkHardwareBack || Key == vkEscape)) {
        Key = 0;
        RemindEnd();
        return;
    }
    TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}

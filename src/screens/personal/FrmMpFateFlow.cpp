// The star chart's flow strip on the personal chart screen: the dialogs its
// "運期" and "訂" buttons open. Every close ends in the strip's refresh, so
// the chart redraws for the date, age or settings in force.
#include "screens/personal/FrmMpFate.h"

#include "screens/personal/FrmGvFind.h"
#include "screens/personal/FrmMyGv.h"
#include "screens/chart/VojScreenToast.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/html/FrmInputDate.h"

#include "calendar/date/VojDate.h"
#include "charts/star/FrmGvFlow.h"
#include "charts/star/VojMpGv.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/VojLangWords.h"

#include <QCheckBox>

namespace {
// Gives the sender's rectangle in window coordinates, which is where the menu is anchored. A null
// sender or one that is no widget gives a default, empty rectangle.
QRectF FlowAnchorRect(const QObject *Sender)
{
    const auto *widget = qobject_cast<const QWidget *>(Sender);
    if (!widget)
        return QRectF();
    return QRectF(widget->mapTo(widget->window(), QPoint(0, 0)), QSizeF(widget->size()));
}

// The strip of the chart on show, if it is a star chart.
TGvFlowFrame *ShownFlowStrip(TVojCustomPaint *Chart)
{
    // NowMp can hold a chart of another module or be null. Both end as a null strip here, so every
    // caller tests the result before it refreshes.
    auto *gv = dynamic_cast<TVojMpGv *>(Chart);
    return gv ? gv->GvFlowFrame : nullptr;
}
} // namespace

// Links the strip of one chart to this screen. Chart must already have its strip, which is used
// without a test, and each newly built star chart needs its own call because the handlers sit on
// its strip.
void TMpFateFrame::AttachFlowStrip(TVojMpGv *Chart)
{
    Chart->GvFlowFrame->OnMenuClick = [this](QObject *Sender) { GvFlowMenuShow(Sender); };
    Chart->GvFlowFrame->OnMyGvClick = [this](QObject *) { MyGvFrameShow(); };
}

void TMpFateFrame::GvFlowMenuShow(QObject *Sender)
{
    if (!CoreSoft)
        return;
    TMenuFrame *menu = GvMenuFrame.Ensure();
    menu->MenuClear();
    // The order of the words fixes the positions that GvFlowMenuClose switches on: 0 is today, 1
    // the date input, 2 the age. Clearing the menu first makes the count start at 0.
    for (const char *word : {"MenuToday", "MenuInputDate", "InputAge"})
        menu->AddMenu(Translate(QLatin1String(word)));
    const TSysOp &op = *CoreSoft->SysOp;
    // A scale of zero or below counts as 1, so the menu keeps a usable width: 120 at scale 1, 180
    // at 1.5.
    const float scale = op.FontScale > 0 ? op.FontScale : 1;
    menu->ShowFrame([this](QObject *) { GvFlowMenuClose(); }, FlowAnchorRect(Sender), 120 * scale, op.FullScreen != 0,
                    op.StyleFile);
}

void TMpFateFrame::GvFlowMenuClose()
{
    TMenuFrame *menu = GvMenuFrame.Frame();
    if (!menu || !CoreSoft)
        return;
    const int index = menu->MenuIndex;
    GvMenuFrame.DeferRelease(this);
    // The strip is looked up at closing time instead of being kept from the opening, so it belongs
    // to the chart shown now.
    TGvFlowFrame *strip = ShownFlowStrip(NowMp);
    switch (index) {
    case 0:
        CoreSoft->VojFate->FlowDate().Today();
        // The recalculation has to come before UpdateFlow, or the strip would be refreshed from
        // the results of the previous flow date.
        CoreSoft->AccFate();
        PersonalToast(Translate(QStringLiteral("TodayOk")), 0xFF006400);
        if (strip)
            strip->UpdateFlow();
        break;
    case 1: GvInputDateShow(Translate(QStringLiteral("InputDate"))); break;
    case 2: GvInputAge(); break;
    default: break;
    }
}

void TMpFateFrame::GvInputDateShow(const QString &Caption1)
{
    GvInputDateFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *) { GvInputDateClose(); }, CoreSoft->VojFate->FlowDate());
}

void TMpFateFrame::GvInputDateClose()
{
    TInputDateFrame *frame = GvInputDateFrame.Frame();
    // Anything but OK with a date leaves the flow date alone and skips the recalculation. The date
    // is copied out before the frame is given up below.
    if (frame && frame->ModalResult == mrOk && frame->InputVojDate && CoreSoft) {
        CoreSoft->VojFate->FlowDate().Assign(*frame->InputVojDate);
        CoreSoft->AccFate();
        if (TGvFlowFrame *strip = ShownFlowStrip(NowMp))
            strip->UpdateFlow();
    }
    GvInputDateFrame.DeferRelease(this);
}

void TMpFateFrame::GvInputAge()
{
    TVojFate &fate = *CoreSoft->VojFate;
    // The query starts with the age in force, so confirming it unchanged sets the same age again.
    QString text = QString::number(fate.Age);
    const QString caption = Translate(QStringLiteral("InputAge"));
    const bool answered = AskText(GvAgeQuery, caption, text);
    bool number = false;
    // Blanks around the number are accepted: " 35 " gives 35, while "3.5" or an empty answer fails
    // the conversion.
    const int age = text.trimmed().toInt(&number);
    // A text that is no whole number changes nothing.
    if (!answered || !number)
        return;
    fate.SetAge(age, true, fate.VojFateOp->AgeMode);
    CoreSoft->AccFate();
    if (TGvFlowFrame *strip = ShownFlowStrip(NowMp))
        strip->UpdateFlow();
}

void TMpFateFrame::MyGvFrameShow()
{
    if (!CoreSoft)
        return;
    TMyGvFrame *frame = MyGvFrame.Ensure();
    // The frame works on the core's own fate object, not on a copy, and has to have it before it
    // is shown. MyGvFrameClose takes the pointer away again.
    frame->VojFate_ = CoreSoft->VojFate.get();
    frame->ShowFrame(QString(), [this](QObject *) { MyGvFrameClose(); });
}

void TMpFateFrame::MyGvFrameClose()
{
    TMyGvFrame *frame = MyGvFrame.Frame();
    if (!frame || !CoreSoft)
        return;
    // The release is only scheduled here; the check box and the result of the frame are still read
    // further down.
    MyGvFrame.DeferRelease(this);
    frame->VojFate_ = nullptr;
    // Runs after Cancel too, so chart and strip always match the settings the fate object holds
    // once the dialog is gone.
    CoreSoft->AccFate();
    if (TGvFlowFrame *strip = ShownFlowStrip(NowMp))
        strip->UpdateFlow();
    // Cancel leaves the record as it was, so there is nothing to store.
    if (frame->BirResaveChk->isChecked() && frame->ModalResult != mrCancel && SaveMyData())
        PersonalToast(Translate(QStringLiteral("BirResaveOk")), 0xFFFF0000);
}

void TMpFateFrame::GvFindFrameShow()
{
    // The dialog panel stays hidden while the finder is open; GvFindFrameClose shows it again
    // whatever the outcome.
    GvFindFrame.Ensure()->ShowFrame(QString(), [this](QObject *) { GvFindFrameClose(); });
    DialogPanel->hide();
}

void TMpFateFrame::GvFindFrameClose()
{
    DialogPanel->show();
    GvFindFrame.DeferRelease(this);
    if (CoreSoft)
        InstallForegroundUpdate();
    // A tapped hit may have moved the birth moment or the flow date.
    ShowMp();
}

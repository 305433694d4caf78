// The two settings rows that open screens of a higher layer: the place and
// zone of the calendar time zone, and the dictionary editor. The settings
// screen cannot name them, so it builds them through the module-screen
// registry and answers "NoOpen" when the program has none registered.
#include "shell/settings/FrmSysOp.h"

#include "shell/frames/VojFrameTimer.h"
#include "shell/main/VojModuleScreens.h"

#include "calendar/zone/VojTimeZone.h"
#include "foundation/lang/VojLangWords.h"

#include <QListWidget>
#include <QTimer>

namespace {

// Builds (on first use) and shows the registered screen of Kind in Field,
// owned by Page; false when nothing is registered.
bool ShowRegisteredScreen(TSysOpFrame *Page, QPointer<TVojFrame> &Field, TModuleScreenKind Kind, const QString &Caption,
                          TNotifyEvent DoClose)
{
    const TModuleScreenEntry *entry = FindModuleScreen(Kind);
    if (entry && !Field)
        Field = entry->Create(Page);
    TVojFrame *frame = entry ? Field.data() : nullptr;
    if (!frame) {
        Page->OpListView->clearSelection();
        Page->MessageBoxFrameShow(Translate(QStringLiteral("NoOpen")), 140);
        return false;
    }
    entry->Show(frame, {Caption, 0, 0}, std::move(DoClose));
    return true;
}

// The release step of a closed screen on the frame timer; a screen shown
// again before it runs stays.
void DeferDetach(QObject *Context, const QPointer<TVojFrame> &Frame)
{
    const int shown = Frame ? Frame->ShowCount() : 0;
    auto step = [Frame, shown](QObject *) {
        if (Frame && Frame->ShowCount() == shown)
            Frame->Detach();
    };
    if (TFrameTimer *timer = FrameTimer())
        timer->Defer(Context, step);
    else
        QTimer::singleShot(TFrameTimer::DefaultInterval, Context, [step] { step(nullptr); });
}

} // namespace

void TSysOpFrame::WordListFrameShow()
{
    if (ShowRegisteredScreen(this, WordListFrame, TModuleScreenKind::WordList, QString(),
                             [this](QObject *) { WordListFrameClose(); }))
        DialogPanel->hide();
}

void TSysOpFrame::WordListFrameClose()
{
    DialogPanel->show();
    OpListView->clearSelection();
    // The editor always leaves with Cancel or Back (2), but what it changed
    // in the dictionary (a restore, an edit) is already written: the row's
    // count is read again whatever the result. No setting changed.
    OpToForm();
    DeferDetach(this, WordListFrame);
}

void TSysOpFrame::LLFrameShow()
{
    ShowRegisteredScreen(this, LLFrame, TModuleScreenKind::PlaceZone, Translate(QStringLiteral("JHTimeZone")),
                         [this](QObject *) { LLFrameClose(); });
}

void TSysOpFrame::LLFrameClose()
{
    OpListView->clearSelection();
    if (LLFrame && LLFrame->ModalResult == mrOk) {
        const QString offset = DefaultTimeZone ? DefaultTimeZone->UtcOffsetStr(false) : QString();
        MessageBoxFrameShow(Translate(QStringLiteral("JHTimeZoneMsg")).replace(QStringLiteral("%s"), offset), 180);
        OpToForm();
        IsModify = true;
    }
    DeferDetach(this, LLFrame);
}

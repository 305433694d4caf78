#include "shell/frames/VojFrame.h"

#include "shell/frames/VojFrameHost.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/widgets/VojKeyboard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TVojFrame::TVojFrame(const QString &Name, TFrameShowType ShowType, float Width, float Height, QWidget *AOwner)
    : QWidget(AOwner)
{
    setObjectName(Name);
    // A frame translates itself from its own file, never from the form's.
    MarkOwnForm(this);
    resize(int(Width), int(Height));
    BackRectangle = new TBackRectangle(this);
    BackRectangle->setGeometry(rect());
    DialogPanel = new TDialogPanel(this);
    SetPanelAlign(DialogPanel, ShowType == TFrameShowType::Margin ? FramePanelAlignClient : FramePanelAlignCenter);
    FrameShowData = TFrameShowData::Create(ShowType, Width, Height, 0);
}

TVojFrame::~TVojFrame()
{
    // A frame freed while its key handler is in force gives the handler it
    // found back, so the form below keeps working.
    if (host_ && IsAttached())
        host_->SetOnKeyUp(OnKeyUpTemp);
}

namespace {

// A fixed-width button or label sized for its designed Chinese word grows
// to its translated word (English words are longer); it never shrinks, so
// the designed layout stays as it was wherever the word already fits.
void WidenFixedWordsOf(QWidget *Frame)
{
    for (QWidget *w : Frame->findChildren<QWidget *>()) {
        if (w->minimumWidth() != w->maximumWidth() || w->maximumWidth() <= 0)
            continue;
        QString text;
        int margin = 0;
        if (auto *button = qobject_cast<QToolButton *>(w)) {
            text = button->text().remove(QLatin1Char('&'));
            margin = 8;
        } else if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap()) {
            text = label->text();
            if (Qt::mightBeRichText(text))
                continue;
            margin = w->width() - label->contentsRect().width() + 2;
        }
        if (text.isEmpty() || text.contains(QLatin1Char('\n')))
            continue;
        const int need = w->fontMetrics().horizontalAdvance(text) + margin;
        if (need > w->maximumWidth())
            w->setFixedWidth(need);
    }
}

} // namespace

void TVojFrame::TranslateFrame()
{
    if (GlobalLang)
        GlobalLang->Translate(this);
    WidenFixedWordsOf(this);
}

void TVojFrame::FrameResize()
{
    ApplyFrameLayout(this, DialogPanel, FrameShowData);
    // A panel the record leaves alone keeps its own alignment (dialogs are
    // centred).
    PlaceDialogPanel(DialogPanel);
}

void TVojFrame::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    BackRectangle->setGeometry(rect());
    FrameResize();
}

bool TVojFrame::event(QEvent *Event)
{
    // The keyboard handler changes the panel's alignment and asks for a
    // layout pass.
    if (Event->type() == QEvent::LayoutRequest)
        PlaceDialogPanel(DialogPanel);
    return QWidget::event(Event);
}

void TVojFrame::AttachFrame(const QString &Caption1)
{
    ++showCount_;
    host_ = MainFrameHost();
    if (host_)
        host_->AddObject(this);
    if (CaptionLabel && !Caption1.isEmpty())
        CaptionLabel->setText(Caption1);
}

void TVojFrame::FinishShow(TNotifyEvent DoClose1)
{
    if (host_) {
        OnKeyUpTemp = host_->OnKeyUp();
        QPointer<TVojFrame> self(this);
        host_->SetOnKeyUp([self](QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) {
            if (self)
                self->FrameKeyUp(Sender, Key, KeyChar, Shift);
        });
    }
    DoClose = std::move(DoClose1);
    FrameResize();
    HideWaitIndicator();
}

void TVojFrame::CloseFrame(int Result)
{
    ModalResult = Result;
    CloseWrapUp();
    if (host_)
        host_->SetOnKeyUp(OnKeyUpTemp);
    // The handler may show this frame again, which replaces DoClose.
    const TNotifyEvent close = DoClose;
    if (close)
        close(this);
}

void TVojFrame::FrameKeyUp(QObject *, int &Key, QChar &, Qt::KeyboardModifiers)
{
    if (Key == vkMenu)
        Key = 0;
    else if (Key == vkHardwareBack || Key == vkEscape)
        BackKeyClick(BackButton, Key, BackKeyboardTest);
    else if (Key == 13)
        ReturnKeyClick(Key);
}

void TVojFrame::ReturnKeyClick(int &Key)
{
    // Only the frame's own buttons are asked whether they have the focus:
    // the focus may sit in a web view's private widget.
    QAbstractButton *focused = nullptr;
    for (QPushButton *b : findChildren<QPushButton *>())
        focused = b->hasFocus() ? b : focused;
    for (QToolButton *b : findChildren<QToolButton *>())
        focused = b->hasFocus() ? b : focused;
    if (!focused || !focused->isEnabled() || !focused->isVisible())
        return;
    Key = 0;
    focused->click();
}

void TVojFrame::BackKeyClick(QAbstractButton *Button, int &Key, bool KeyboardTest)
{
    if (!Button)
        return;
    Button->setFocus();
    if (KeyboardTest && GlobalVKStateHandler && GlobalVKStateHandler->IsKeyboardShow())
        return;
    Key = 0;
    Button->click();
}

void TVojFrame::Detach()
{
    if (host_)
        host_->RemoveObject(this);
    else if (parentWidget()) {
        hide();
        setParent(nullptr);
    }
}

bool TVojFrame::IsAttached() const
{
    return host_ && host_->HasObject(this);
}

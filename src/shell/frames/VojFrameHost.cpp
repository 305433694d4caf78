#include "shell/frames/VojFrameHost.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

// Every widget's keys and focus pass through this filter, Qt's private ones
// too (the web view's focus proxy). The sanitizer's type check cannot read
// the type information of those and would stop a test run on a sound call,
// so the functions that ask such a widget about itself go without it.
#define VOJ_ANY_QT_WIDGET __attribute__((no_sanitize("vptr")))

namespace {
QPointer<TFrameHost> mainHost;
}

TFrameHost *MainFrameHost()
{
    return mainHost.data();
}
void SetMainFrameHost(TFrameHost *Host)
{
    mainHost = Host;
}

TFrameHost::TFrameHost(QWidget *Form) : QObject(Form), form_(Form)
{
    // Keys come through the application: an entry field that has the focus
    // accepts its key releases, so they would never reach the form. The
    // form's own resizes come the same way.
    qApp->installEventFilter(this);
}

TFrameHost::~TFrameHost()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

VOJ_ANY_QT_WIDGET bool TFrameHost::IsFirstKeyReceiver(QObject *Watched) const
{
    // A key goes first to the focus widget, else to the window; the parents
    // it then propagates to are not asked again.
    if (!form_ || !Watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(Watched);
    if (w->window() != form_->window())
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == w->window())
        return w == focus;
    return true;
}

VOJ_ANY_QT_WIDGET void TFrameHost::NotePress(QObject *Watched, const QKeyEvent *Key)
{
    if (Key->isAutoRepeat() || !form_ || !Watched->isWidgetType())
        return;
    if (IsFirstKeyReceiver(Watched))
        pressed_.insert(Key->key(), Front());
    else if (static_cast<QWidget *>(Watched)->window() != form_->window())
        pressed_.remove(Key->key());
}

namespace {

VOJ_ANY_QT_WIDGET bool Within(const QWidget *W, const QWidget *Root)
{
    for (; W; W = W->parentWidget())
        if (W == Root)
            return true;
    return false;
}

// The controls of Root that Tab stops at, in the window's focus order.
VOJ_ANY_QT_WIDGET QList<QWidget *> TabStops(QWidget *Root)
{
    QList<QWidget *> stops;
    for (QWidget *w = Root->nextInFocusChain(); w && w != Root; w = w->nextInFocusChain())
        if (Within(w, Root) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            stops.append(w);
    return stops;
}

} // namespace

VOJ_ANY_QT_WIDGET bool TFrameHost::KeepTabFocusOnTop(QObject *Watched, QEvent *Event)
{
    const auto reason = static_cast<QFocusEvent *>(Event)->reason();
    if (!Watched->isWidgetType() || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
        return false;
    auto *w = static_cast<QWidget *>(Watched);
    QWidget *front = Front();
    if (!front || w->window() != front->window() || Within(w, front))
        return false;
    const QList<QWidget *> stops = TabStops(front);
    if (stops.isEmpty())
        return false;
    QWidget *target = reason == Qt::TabFocusReason ? stops.first() : stops.last();
    target->setFocus(reason);
    return true;
}

void TFrameHost::Prune()
{
    frames_.removeIf([this](const QPointer<QWidget> &f) { return !f || f->parentWidget() != form_; });
}

void TFrameHost::AddObject(QWidget *Frame)
{
    if (!Frame || !form_)
        return;
    Prune();
    QWidget *focus = QApplication::focusWidget();
    if (!Within(focus, Frame))
        focusBefore_.insert(Frame, focus);
    frames_.removeAll(Frame);
    frames_.append(Frame);
    if (Frame->parentWidget() != form_)
        Frame->setParent(form_);
    Frame->setGeometry(form_->rect());
    Frame->show();
    Frame->raise();
    // The keys belong to the frame in front; left where they were, the
    // arrows and Return would still act on the screen it covers.
    FocusInto(Frame);
}

VOJ_ANY_QT_WIDGET void TFrameHost::FocusInto(QWidget *Frame)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && Within(focus, Frame))
        return;
    QWidget *last = Frame->focusWidget();
    if (last && last != Frame && last->isVisible() && last->isEnabled() && Within(last, Frame)) {
        last->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QList<QWidget *> stops = TabStops(Frame);
    if (!stops.isEmpty())
        stops.first()->setFocus(Qt::OtherFocusReason);
}

VOJ_ANY_QT_WIDGET void TFrameHost::RestoreFocus(QWidget *Before)
{
    // A frame that hid itself first left the focus where Qt put it, or on
    // one of its own hidden controls.
    if (QWidget *front = Front()) {
        FocusInto(front);
        return;
    }
    QWidget *focus = QApplication::focusWidget();
    const bool focusSound = focus && focus->isVisible() && Within(focus, form_);
    if (Before && Before->isVisible() && Before->isEnabled() && Within(Before, form_))
        Before->setFocus(Qt::OtherFocusReason);
    else if (!focusSound)
        form_->setFocus(Qt::OtherFocusReason);
}

void TFrameHost::RemoveObject(QWidget *Frame)
{
    if (!Frame)
        return;
    const bool wasAttached = frames_.removeAll(Frame) > 0;
    const QPointer<QWidget> before = focusBefore_.take(Frame);
    if (Frame->parentWidget() == form_) {
        Frame->hide();
        Frame->setParent(nullptr);
    }
    if (wasAttached && form_)
        RestoreFocus(before);
}

QWidget *TFrameHost::Front() const
{
    const QList<QWidget *> frames = Objects();
    return frames.isEmpty() ? nullptr : frames.last();
}

bool TFrameHost::HasObject(const QWidget *Frame) const
{
    return Frame && form_ && Frame->parentWidget() == form_ &&
           std::any_of(frames_.begin(), frames_.end(), [Frame](const QPointer<QWidget> &f) { return f == Frame; });
}

QList<QWidget *> TFrameHost::Objects() const
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &f : frames_)
        if (f && f->parentWidget() == form_)
            list.append(f.data());
    return list;
}

bool TFrameHost::KeyUp(int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    if (!onKeyUp_)
        return false;
    // A handler may replace itself (a frame that closes restores the one it
    // found), so run a copy.
    const TKeyEvent handler = onKeyUp_;
    handler(form_.data(), Key, KeyChar, Shift);
    return Key == 0;
}

VOJ_ANY_QT_WIDGET bool TFrameHost::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == form_ && Event->type() == QEvent::Resize) {
        for (QWidget *f : Objects())
            f->setGeometry(form_->rect());
    } else if (Event->type() == QEvent::FocusIn) {
        KeepTabFocusOnTop(Watched, Event);
    } else if (Event->type() == QEvent::KeyPress) {
        NotePress(Watched, static_cast<QKeyEvent *>(Event));
    } else if (Event->type() == QEvent::KeyRelease && IsFirstKeyReceiver(Watched)) {
        auto *key = static_cast<QKeyEvent *>(Event);
        // A key does one thing: the release of a press that an open
        // drop-down list, menu or dialog took (the Esc that closed it) is
        // not the screen's Back, nor is the release of a press that opened
        // a frame (Return on a list row) that frame's Return.
        if (key->isAutoRepeat() || !pressed_.contains(key->key()))
            return false;
        if (pressed_.take(key->key()) != Front())
            return false;
        int code = VojKeyCode(key);
        QChar ch = key->text().isEmpty() ? QChar() : key->text().at(0);
        if (KeyUp(code, ch, key->modifiers())) {
            key->accept();
            return true;
        }
    }
    return QObject::eventFilter(Watched, Event);
}

#include "shell/frames/VojFrameHost.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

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

bool TFrameHost::IsFirstKeyReceiver(QObject *Watched) const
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

void TFrameHost::NotePress(QObject *Watched, const QKeyEvent *Key)
{
    if (Key->isAutoRepeat() || !form_ || !Watched->isWidgetType())
        return;
    if (IsFirstKeyReceiver(Watched))
        pressed_.insert(Key->key(), Watched);
    else if (static_cast<QWidget *>(Watched)->window() != form_->window())
        pressed_.remove(Key->key());
}

namespace {

bool Within(const QWidget *W, const QWidget *Root)
{
    for (; W; W = W->parentWidget())
        if (W == Root)
            return true;
    return false;
}

// The controls of Root that Tab stops at, in the window's focus order.
QList<QWidget *> TabStops(QWidget *Root)
{
    QList<QWidget *> stops;
    for (QWidget *w = Root->nextInFocusChain(); w && w != Root; w = w->nextInFocusChain())
        if (Within(w, Root) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            stops.append(w);
    return stops;
}

} // namespace

bool TFrameHost::KeepTabFocusOnTop(QObject *Watched, QEvent *Event)
{
    const auto reason = static_cast<QFocusEvent *>(Event)->reason();
    if (!Watched->isWidgetType() || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
        return false;
    auto *w = static_cast<QWidget *>(Watched);
    const QList<QWidget *> frames = Objects();
    if (frames.isEmpty() || !form_ || w->window() != form_->window() || Within(w, frames.last()))
        return false;
    const QList<QWidget *> stops = TabStops(frames.last());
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
    frames_.removeAll(Frame);
    frames_.append(Frame);
    if (Frame->parentWidget() != form_)
        Frame->setParent(form_);
    Frame->setGeometry(form_->rect());
    Frame->show();
    Frame->raise();
}

void TFrameHost::RemoveObject(QWidget *Frame)
{
    if (!Frame)
        return;
    frames_.removeAll(Frame);
    if (Frame->parentWidget() == form_) {
        Frame->hide();
        Frame->setParent(nullptr);
    }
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

bool TFrameHost::eventFilter(QObject *Watched, QEvent *Event)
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
        if (pressed_.take(key->key()) != Watched)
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

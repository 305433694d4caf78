#pragma once
// The form that carries the overlay frames: frames are attached to it as
// children that fill it, above everything attached before them, and the
// key handler in force (OnKeyUp) gets every key released on it whose
// press went to it too. The main form makes one host for itself and
// publishes it with SetMainFrameHost; keys count as pressed and released
// on the form when its window has the focus; every frame attaches to that
// host. Tab and Shift+Tab stay on the top frame: the screens under it are
// covered, so the focus never moves to them. The frame in front has the
// keyboard: an attached frame takes the focus, and when one is detached
// the focus goes back to the frame now in front (none: to where it was
// before the frame came). Main thread only.
#include "shell/frames/VojFrameTypes.h"

#include <QList>
#include <QObject>
#include <QHash>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

class TFrameHost : public QObject
{
    Q_OBJECT
public:
    // Watches Form's key releases and size; Form is not owned.
    explicit TFrameHost(QWidget *Form);
    ~TFrameHost() override;

    QWidget *Form() const { return form_; }

    // The key handler in force: the form's own, or that of the top frame.
    const TKeyEvent &OnKeyUp() const { return onKeyUp_; }
    void SetOnKeyUp(TKeyEvent Value) { onKeyUp_ = std::move(Value); }

    // Makes Frame a child of the form that fills it, shown above the
    // others. Attaching an attached frame raises it.
    void AddObject(QWidget *Frame);
    // Detaches Frame (hidden, no parent); the caller keeps owning it.
    void RemoveObject(QWidget *Frame);
    bool HasObject(const QWidget *Frame) const;
    // The attached frames, bottom first.
    QList<QWidget *> Objects() const;
    // The frame in front (the last attached), or null.
    QWidget *Front() const;

    // Runs the key handler in force; true when it consumed the key (set it
    // to 0). What a released key on the form goes through.
    bool KeyUp(int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Prune();
    bool IsFirstKeyReceiver(QObject *Watched) const;
    // Takes a focus that Tab moved off the top frame back onto it (its first
    // control going forward, its last going back); true when it did.
    bool KeepTabFocusOnTop(QObject *Watched, QEvent *Event);
    // Notes where a key's press went: to the form, or to another window
    // (an open drop-down list, menu or dialog), which took it.
    void NotePress(QObject *Watched, const QKeyEvent *Key);
    // Gives Frame the focus unless it has it: to the control it last had,
    // else its first Tab stop.
    static void FocusInto(QWidget *Frame);
    // After a frame left: the focus to the frame in front, else to Before.
    void RestoreFocus(QWidget *Before);

    QPointer<QWidget> form_;
    TKeyEvent onKeyUp_;
    QList<QPointer<QWidget>> frames_;
    // Keys (Qt key codes) pressed on the form and not yet released there.
    // Each key pressed and not yet released, with the frame in front when it
    // was pressed (null: none): a release acts only on the frame its press
    // was made on.
    QHash<int, QPointer<QWidget>> pressed_;
    // Each attached frame's focus widget from before it came.
    QHash<const QWidget *, QPointer<QWidget>> focusBefore_;
};

// The main form's host, or null. Not owned here.
TFrameHost *MainFrameHost();
void SetMainFrameHost(TFrameHost *Host);

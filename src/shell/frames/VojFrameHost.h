#pragma once
// The form that carries the overlay frames: frames are attached to it as
// children that fill it, above everything attached before them, and the
// key handler in force (OnKeyUp) gets every key pressed and released on it
// (a key pressed in a pop-up that closed on the press is not). The main
// form makes one host for itself and publishes it with SetMainFrameHost;
// keys count as released on the form when its window has the focus;
// every frame attaches to that host. Main thread only.
#include "shell/frames/VojFrameTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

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

    // Runs the key handler in force; true when it consumed the key (set it
    // to 0). What a released key on the form goes through.
    bool KeyUp(int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Prune();
    bool IsFirstKeyReceiver(QObject *Watched) const;

    QPointer<QWidget> form_;
    TKeyEvent onKeyUp_;
    QList<QPointer<QWidget>> frames_;
    QSet<int> pressed_; // keys pressed on the form and not yet released
};

// The main form's host, or null. Not owned here.
TFrameHost *MainFrameHost();
void SetMainFrameHost(TFrameHost *Host);

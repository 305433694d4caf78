#pragma once
// Keeps the focused input visible while the on-screen keyboard covers the
// lower part of the window.
//
// Convention of the frames: a dialog or input frame holds its contents in a
// child widget named "DialogPanel" whose dynamic property "Tag" is 101 (a
// dialog kept centred above the keyboard) or 102 (a page given the height
// above the keyboard, scrolling inside a tree view); 0 or no such panel
// leaves the frame alone. The panel's alignment is its dynamic property
// "Align" (PanelAlignNone, PanelAlignTop, ...), which the frame's layout
// code honours; before the first move the design-time value is kept in the
// panel's property "TagString" and restored from there.
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

// Panel alignments (the ordinals that "Align" holds).
enum TPanelAlign : int { PanelAlignNone = 0, PanelAlignTop = 1, PanelAlignClient = 9 };

class TVKStateHandler : public QObject
{
    Q_OBJECT
public:
    // Watches the size changes of every window and follows the platform's
    // input method (its keyboard rectangle and visibility).
    explicit TVKStateHandler(QObject *AOwner = nullptr);
    ~TVKStateHandler() override;

    // Gives every "DialogPanel" of the active form but KFocusedParent its
    // saved alignment back.
    void RestoreAlign();
    // Moves the focused control's panel (keyboard showing) or restores its
    // alignment (keyboard hidden).
    void UpdateKBBounds();

    // The users' protocol. Rectangles are in the active form's coordinates;
    // the keyboard rectangle comes from QInputMethod, or from a test.
    void KeyboardShown(const QRectF &KeyboardRect);
    void KeyboardHidden();
    void WindowResized();

    QWidget *KFocusedParent() const { return kFocusedParent_; }
    float WinScale() const { return winScale_; }
    bool IsKeyboardShow() const { return isKeyboardShow_; }
    void SetIsKeyboardShow(bool Value) { isKeyboardShow_ = Value; }
    QRectF NonKeyboardRect() const { return nonKeyboardRect_; }
    void SetNonKeyboardRect(const QRectF &Value) { nonKeyboardRect_ = Value; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void FollowInputMethod();
    void MoveDialog(QWidget *Panel, QWidget *Focused, double VisibleHeight);
    void FitPage(QWidget *Panel, QWidget *Focused, double VisibleHeight);

    QPointer<QWidget> kFocusedParent_;
    float winScale_ = 1.0f;
    bool isKeyboardShow_ = false;
    QRectF nonKeyboardRect_;
};

// The one handler, from InitKeyboard (module start-up, after the
// application object exists) to DoneKeyboard (shutdown).
extern TVKStateHandler *GlobalVKStateHandler;
void InitKeyboard();
void DoneKeyboard();

// Asks the input method to show the keyboard for Control; its answer, false
// when the platform has no on-screen keyboard.
bool ShowVKeyboard(QWidget *Control);
// A tap on an editor: asks for the keyboard for Control unless it shows.
void AskVKeyboardFor(QWidget *Control);
void HideVKeyboard();

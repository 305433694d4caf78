#pragma once
// The overlay frame: every screen and dialog of the program is one, laid
// over the main form as its child. An owner creates each kind once, shows
// it, is called back through DoClose when the user closes it, detaches it
// through the frame timer a moment later and keeps it for the next showing.
//
// Showing (a kind's ShowFrame): AttachFrame(caption), then the kind's own
// contents, then FinishShow(close handler). Closing: CloseFrame(result)
// sets ModalResult, runs the kind's wrap-up, gives the key handler it found
// back to the main form and calls DoClose. The frame stays attached until
// its owner's release step (Detach) runs.
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameParts.h"
#include "shell/frames/VojFrameShowData.h"
#include "shell/frames/VojFrameTypes.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;

class TVojFrame : public QWidget
{
    Q_OBJECT
public:
    // Name is the frame's object name (its translation file); the frame is
    // designed Width x Height and lays its panel out by ShowType.
    TVojFrame(const QString &Name, TFrameShowType ShowType, float Width, float Height, QWidget *AOwner = nullptr);
    ~TVojFrame() override;

    TNotifyEvent DoClose;  // the owner's close handler given to ShowFrame
    TKeyEvent OnKeyUpTemp; // the key handler in force before the frame showed
    int ModalResult = mrNone;
    TFrameShowData FrameShowData;

    TBackRectangle *BackRectangle = nullptr;
    TDialogPanel *DialogPanel = nullptr;
    QLabel *CaptionLabel = nullptr; // null in frames without a caption

    // Applies the layout record to the dialog panel.
    virtual void FrameResize();
    // The frame's key handler while it shows: the menu key is swallowed,
    // Back and Esc click BackButton (see BackKeyClick), Return presses the
    // frame's focused push or tool button, as Space does.
    virtual void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);

    // The owner's release step: detaches the frame from the form it was
    // attached to; the object stays for the next showing.
    void Detach();
    // Attached to a form (shown, or closed and not yet released).
    bool IsAttached() const;
    TFrameHost *Host() const { return host_.data(); }
    // How many times the frame was shown; a release armed before a later
    // showing leaves that showing alone.
    int ShowCount() const { return showCount_; }

protected:
    // The button that Back and Esc click (the cancel button, or the only
    // closing button), and whether they leave the key to the on-screen
    // keyboard while it shows. No button: the keys pass.
    QAbstractButton *BackButton = nullptr;
    bool BackKeyboardTest = true;

    // Showing, steps before the kind's contents: attach to the main form,
    // set the caption when Caption1 is not empty.
    void AttachFrame(const QString &Caption1);
    // Showing, steps after the kind's contents: take over the key handler,
    // store the close handler, lay out, hide the busy indicator.
    void FinishShow(TNotifyEvent DoClose1);
    // Closing with Result (1 OK, 2 Cancel, 6 Yes, 7 No).
    void CloseFrame(int Result);
    // The kind's wrap-up between setting the result and calling DoClose.
    virtual void CloseWrapUp() {}
    // Back/Esc handling: focus Button; when KeyboardTest is set and the
    // on-screen keyboard shows, leave the key; otherwise consume it and
    // click Button.
    void BackKeyClick(QAbstractButton *Button, int &Key, bool KeyboardTest);
    // Return: clicks the frame's push or tool button that has the focus and
    // consumes the key; with none focused the key passes.
    void ReturnKeyClick(int &Key);
    // Applies the current language; kinds call it at the end of their
    // constructors, when every part exists.
    void TranslateFrame();

    void resizeEvent(QResizeEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    QPointer<TFrameHost> host_;
    int showCount_ = 0;
};

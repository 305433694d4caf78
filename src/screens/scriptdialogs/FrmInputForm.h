#pragma once
// The modal input form: the dialog that holds one input frame while a
// program asks modally. The long list forms sit in its scrolling part;
// while the input method's on-screen keyboard covers the focused control
// of that part, the part scrolls up until the control ends KeyboardGap
// above the keyboard, and back to the top when the keyboard hides.
#include <QDialog>
#include <QPointer>
#include <QRectF>

class QScrollArea;
class TInputFrameBase;

class TInputForm : public QDialog
{
    Q_OBJECT
public:
    explicit TInputForm(QWidget *Parent = nullptr);
    ~TInputForm() override;

    static constexpr int KeyboardGap = 44;

    // Puts Frame on the form: into the scrolling part when Scrolling, else
    // over the whole form. TakeFrame gives it back (without parent).
    void PlaceFrame(TInputFrameBase *Frame, bool Scrolling);
    void TakeFrame();

    // The keyboard shows over Bounds (in the coordinates of the form's
    // window), or has gone.
    void FormVirtualKeyboardShown(const QRectF &Bounds);
    void FormVirtualKeyboardHidden();
    // The focus moved: scrolls for the newly focused control.
    void FormFocusChanged() { UpdateKBBounds(); }

    // The keyboard's area in the form's coordinates (empty while hidden),
    // and whether the content is pushed up for it.
    QRectF KBBounds() const { return FKBBounds; }
    bool NeedOffset() const { return FNeedOffset; }

    QScrollArea *VertScrollBox1 = nullptr;
    QWidget *MainLayout1 = nullptr; // the scrolling part's content

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    void InputMethodChanged();
    void UpdateKBBounds();
    void RestorePosition();

    QRectF FKBBounds;
    bool FNeedOffset = false;
    QPointer<TInputFrameBase> frame_;
    QMetaObject::Connection focusLink_;
};

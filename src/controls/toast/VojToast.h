#pragma once
// A short message shown over the current screen in a rounded coloured box:
// it springs in, stays for a time that depends on its length and the
// language, fades out and removes itself. Fire and forget: nobody keeps a
// reference; the toast frees itself when it has gone.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QPropertyAnimation;
class QSequentialAnimationGroup;
class QWidget;
class TVojRectangle;
class TVojToast;
class TVojToastText;
class TVojToastBox;

// Called with the toast when it has gone.
using TFinishProc = std::function<void(TVojToast *Toast)>;
// Fired with the toast as sender when it has gone.
using TToastNotify = std::function<void(QObject *Sender)>;

class TVojToast : public QObject
{
    Q_OBJECT

public:
    // Parent1: the widget to show on; null for the active form.
    TVojToast(QWidget *Parent1, bool UseAnimation, bool UseShadow);
    ~TVojToast() override;

    TToastNotify OnFinish;
    TFinishProc FinishProc;

    // Shows the toast. Leading puts the box a tenth of the free height from
    // the top, Trailing a tenth from the bottom, Center in the middle.
    void Toast(const QString &Text, double FontSize, TTextAlign TextAlign, TAlphaColor BackgroundColor,
               TAlphaColor FontColor);

    // How long a text stays before it fades: its length divided by 30 in
    // English (language 3), by 10 otherwise, in seconds; at least 1.5 s.
    static int DisplayTimeMs(const QString &Text, int LangID);

    // The parts, for the owner of the screen and for tests.
    QWidget *MainLayout() const;
    QWidget *ToastLayout() const;
    TVojRectangle *ToastRectangle() const;
    QWidget *ToastText() const;
    QWidget *NowParent() const { return FNowParent; }
    // The delay before the fade-out, in milliseconds.
    int DisplayTime() const { return FDisplayTime; }

    // Measured size of the box for a text: the text's extent at FontSize,
    // widened by 22.5 left and right and 12.5 top and bottom.
    static QSizeF BoxSize(const QString &Text, double FontSize);

private:
    QWidget *FParent;
    QPointer<QWidget> FNowParent;
    double FParentHeight = 0;
    bool FUseAnimation;
    int FDisplayTime = 0;
    bool FFinished = false;
    TTextAlign FTextAlign = TTextAlign::Center;
    // Owned here until shown, then by the parent widget (removed at the end).
    QPointer<QWidget> FMainLayout;
    TVojToastBox *FToastLayout = nullptr;
    TVojRectangle *FToastRectangle = nullptr;
    TVojToastText *FToastText = nullptr;
    QSequentialAnimationGroup *FOpacityAnimation = nullptr;

    bool ToastParent();
    void PlaceBox();
    void StartAnimations();
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void ToastFinished();
};

// The four ways the screens show a toast: white text of size 20 on
// BackgroundColor, on the active form (ShowToastOn: on Parent).
// ShowToastStill has no spring or scale animation.
void ShowToast(const QString &Text, TAlphaColor BackgroundColor);
void ShowToastStill(const QString &Text, TAlphaColor BackgroundColor);
void ShowToastNotify(const QString &Text, TAlphaColor BackgroundColor, TToastNotify OnFinish, TTextAlign TextAlign);
void ShowToastOn(const QString &Text, TAlphaColor BackgroundColor, QWidget *Parent);
// As ShowToastOn (Parent null: the active form), in the first of the
// toast's places where it covers no control the user sees there.
void ShowToastClear(const QString &Text, TAlphaColor BackgroundColor, QWidget *Parent = nullptr);
// What the four call: creates the toast and shows it. The toast is returned
// for callers that watch it; it frees itself when it has gone.
TVojToast *ShowToastEx(const QString &Text, TTextAlign TextAlign, TToastNotify OnFinish, TFinishProc FinishProc,
                       TAlphaColor BackgroundColor, TAlphaColor FontColor, double FontSize, bool UseAnimation,
                       bool UseShadow, QWidget *Parent);

#include "controls/toast/VojToast.h"

#include "controls/paint/VojRectangle.h"
#include "controls/toast/VojToastParts.h"
#include "controls/toast/VojToastPlace.h"
#include "foundation/lang/AppLangStr.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr int EnglishLangID = 3;
constexpr double BoxPadding = 5;
constexpr int FadeMs = 200;
constexpr int SpringMs = 800;

// The window a toast without a parent shows on: the active window, else
// the topmost visible window of the program.
QWidget *ActiveForm()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget *w = *it;
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen)
            return w;
    }
    return nullptr;
}

QPropertyAnimation *Animate(QObject *Target, const char *Property, double From, double To, int Ms,
                            QEasingCurve::Type Curve, QObject *Owner)
{
    auto *animation = new QPropertyAnimation(Target, Property, Owner);
    animation->setStartValue(From);
    animation->setEndValue(To);
    animation->setDuration(Ms);
    animation->setEasingCurve(Curve);
    return animation;
}

} // namespace

TVojToast::TVojToast(QWidget *Parent1, bool UseAnimation, bool UseShadow)
    : FParent(Parent1), FUseAnimation(UseAnimation), FMainLayout(new QWidget)
{
    FMainLayout->setAttribute(Qt::WA_TransparentForMouseEvents);
    FMainLayout->setAttribute(Qt::WA_NoSystemBackground);
    FToastLayout = new TVojToastBox(FMainLayout);
    FToastLayout->SetPadding(BoxPadding);
    FToastRectangle = new TVojRectangle(FToastLayout);
    FToastRectangle->SetHitTest(false);
    FToastRectangle->SetStroke(TStrokeBrush{TBrushKind::None});
    FToastText = new TVojToastText(FToastLayout);
    if (UseShadow)
        FToastRectangle->setGraphicsEffect(new QGraphicsDropShadowEffect(FToastRectangle));
}

TVojToast::~TVojToast()
{
    FFinished = true; // freeing the layer below must not finish the toast again
    if (FNowParent)
        FNowParent->removeEventFilter(this);
    delete FMainLayout.data();
}

QWidget *TVojToast::MainLayout() const
{
    return FMainLayout;
}
QWidget *TVojToast::ToastLayout() const
{
    return FToastLayout;
}
TVojRectangle *TVojToast::ToastRectangle() const
{
    return FToastRectangle;
}
QWidget *TVojToast::ToastText() const
{
    return FToastText;
}

int TVojToast::DisplayTimeMs(const QString &Text, int LangID)
{
    const double seconds = double(Text.length()) / (LangID == EnglishLangID ? 30 : 10);
    return int(std::lround(std::max(seconds, 1.5) * 1000));
}

QSizeF TVojToast::BoxSize(const QString &Text, double FontSize)
{
    const QFontMetricsF metrics(TVojToastText::ToastFont(FontSize));
    const QRectF text = metrics.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, Text);
    return QSizeF(text.width() + 2 * 22.5, text.height() + 2 * 12.5);
}

bool TVojToast::ToastParent()
{
    FNowParent = FParent ? FParent : ActiveForm();
    if (!FNowParent)
        return false;
    FParentHeight = FNowParent->height();
    return true;
}

void TVojToast::Toast(const QString &Text, double FontSize, TTextAlign TextAlign, TAlphaColor BackgroundColor,
                      TAlphaColor FontColor)
{
    if (!ToastParent()) {
        // Nothing to show on: the toast is gone at once.
        QTimer::singleShot(0, this, [this] { ToastFinished(); });
        return;
    }
    FTextAlign = TextAlign;
    FMainLayout->setParent(FNowParent);
    FNowParent->installEventFilter(this);
    // A parent that goes away takes the toast with it.
    connect(FMainLayout, &QObject::destroyed, this, [this] { ToastFinished(); });

    const QSizeF box = BoxSize(Text, FontSize);
    FToastLayout->resize(int(std::ceil(box.width())), int(std::ceil(box.height())));
    FToastRectangle->SetFillColor(BackgroundColor);
    FToastRectangle->SetCorners(0.15 * FToastLayout->height(), 0.15 * FToastLayout->height());
    FToastText->SetFontColor(FontColor);
    FToastText->SetText(Text);
    FToastText->SetFontSize(FontSize);
    PlaceBox();
    FMainLayout->show();
    FMainLayout->raise();

    FDisplayTime = DisplayTimeMs(Text, GlobalLang ? GlobalLang->LangID() : -1);
    StartAnimations();
}

void TVojToast::PlaceBox()
{
    if (!FNowParent)
        return;
    FMainLayout->setGeometry(FNowParent->rect());
    // The margins follow the height the parent had when the toast showed.
    const QRectF box = ToastBoxRect(QSizeF(FMainLayout->width(), FParentHeight), FToastLayout->size(), FTextAlign);
    const double shift = (FMainLayout->height() - FParentHeight) / 2;
    FToastLayout->move(int(std::lround(box.left())), int(std::lround(box.top() + shift)));
}

void TVojToast::StartAnimations()
{
    if (FUseAnimation) {
        Animate(FToastLayout, "opacity", 0.5, 1, FadeMs, QEasingCurve::Linear, this)->start();
        Animate(FToastLayout, "padding", 0, BoxPadding, SpringMs, QEasingCurve::OutElastic, this)->start();
        Animate(FToastText, "scale", 0.8, 1, SpringMs, QEasingCurve::OutElastic, this)->start();
    } else {
        FToastLayout->SetOpacity(1);
    }
    FOpacityAnimation = new QSequentialAnimationGroup(this);
    FOpacityAnimation->addPause(FDisplayTime);
    FOpacityAnimation->addAnimation(Animate(FToastLayout, "opacity", 1, 0, FadeMs, QEasingCurve::Linear, nullptr));
    connect(FOpacityAnimation, &QAbstractAnimation::finished, this, [this] { ToastFinished(); });
    FOpacityAnimation->start();
}

bool TVojToast::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FNowParent && Event->type() == QEvent::Resize)
        PlaceBox();
    return QObject::eventFilter(Watched, Event);
}

void TVojToast::ToastFinished()
{
    if (FFinished)
        return;
    FFinished = true;
    for (QAbstractAnimation *animation : findChildren<QAbstractAnimation *>(QString(), Qt::FindDirectChildrenOnly))
        animation->stop();
    if (FNowParent)
        FNowParent->removeEventFilter(this);
    if (FMainLayout) {
        disconnect(FMainLayout, nullptr, this, nullptr);
        FMainLayout->hide();
        FMainLayout->deleteLater();
    }
    if (OnFinish)
        OnFinish(this);
    if (FinishProc)
        FinishProc(this);
    deleteLater();
}

TVojToast *ShowToastEx(const QString &Text, TTextAlign TextAlign, TToastNotify OnFinish, TFinishProc FinishProc,
                       TAlphaColor BackgroundColor, TAlphaColor FontColor, double FontSize, bool UseAnimation,
                       bool UseShadow, QWidget *Parent)
{
    auto *toast = new TVojToast(Parent, UseAnimation, UseShadow);
    toast->OnFinish = std::move(OnFinish);
    toast->FinishProc = std::move(FinishProc);
    toast->Toast(Text, FontSize, TextAlign, BackgroundColor, FontColor);
    return toast;
}

namespace {
constexpr TAlphaColor ToastFontColor = 0xFFFFFFFF;
constexpr double ToastFontSize = 20;
} // namespace

void ShowToast(const QString &Text, TAlphaColor BackgroundColor)
{
    ShowToastEx(Text, TTextAlign::Center, {}, {}, BackgroundColor, ToastFontColor, ToastFontSize, true, false, nullptr);
}

void ShowToastStill(const QString &Text, TAlphaColor BackgroundColor)
{
    ShowToastEx(Text, TTextAlign::Center, {}, {}, BackgroundColor, ToastFontColor, ToastFontSize, false, false,
                nullptr);
}

void ShowToastNotify(const QString &Text, TAlphaColor BackgroundColor, TToastNotify OnFinish, TTextAlign TextAlign)
{
    ShowToastEx(Text, TextAlign, std::move(OnFinish), {}, BackgroundColor, ToastFontColor, ToastFontSize, true, false,
                nullptr);
}

void ShowToastOn(const QString &Text, TAlphaColor BackgroundColor, QWidget *Parent)
{
    ShowToastEx(Text, TTextAlign::Center, {}, {}, BackgroundColor, ToastFontColor, ToastFontSize, true, false, Parent);
}

void ShowToastClear(const QString &Text, TAlphaColor BackgroundColor, QWidget *Parent)
{
    QWidget *on = Parent ? Parent : ActiveForm();
    const TTextAlign place = on ? ClearToastPlace(on, TVojToast::BoxSize(Text, ToastFontSize)) : TTextAlign::Center;
    ShowToastEx(Text, place, {}, {}, BackgroundColor, ToastFontColor, ToastFontSize, true, false, Parent);
}

#include "charts/calendar/VojDateLayout.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowHeader.h"
#include "charts/calendar/VojCalendarFG.h"
#include "controls/toast/VojToast.h"
#include "foundation/lang/VojLangWords.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <cmath>

int DateLayoutUseTimeZone = 0;

namespace {

// The shadow under the panel: black fading downwards, drawn here.
QPixmap ShadowPicture()
{
    QPixmap P(16, 10);
    P.fill(Qt::transparent);
    QPainter G(&P);
    QLinearGradient Fade(0, 0, 0, 10);
    Fade.setColorAt(0, QColor(0, 0, 0, 90));
    Fade.setColorAt(1, QColor(0, 0, 0, 0));
    G.fillRect(P.rect(), Fade);
    return P;
}

} // namespace

TVojMpDate::TVojMpDate(QWidget *AOwner, const TVojSoft *VojSoft2) : TVojCustomPaint(AOwner), VojSoft_(VojSoft2)
{
    SetBackgroundColor(0xFFF0FFFF);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TVojMpDate::~TVojMpDate()
{
    VojSoft_ = nullptr;
    VojDate_ = nullptr;
}

void TVojMpDate::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojCustomPaint::DoPaintCanvas(Sender, Canvas, ARect);
    if (VojDate_ && VojSoft_)
        DrawDateHeader(*VojSoft_, false, Canvas, ARect, *VojDate_, DateLayoutUseTimeZone == 0, true);
}

TVojDateLayout::TVojDateLayout(const TVojSoft *VojSoft2, QWidget *AOwner) : QWidget(AOwner), VojSoft_(VojSoft2)
{
    setObjectName(QStringLiteral("VojDateLayout"));
    VojMpDate1 = new TVojMpDate(nullptr, VojSoft_);
    VojCalendarFG1 = new TVojCalendarFG(nullptr, VojSoft_);
    ShadowImage1 = new QLabel;
    ShadowImage1->setScaledContents(true);
    ShadowImage1->setPixmap(ShadowPicture());
    ShadowImage1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TVojDateLayout::~TVojDateLayout()
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // Parts that never joined the panel have no parent to free them.
    for (QWidget *Part : {static_cast<QWidget *>(VojMpDate1), static_cast<QWidget *>(VojCalendarFG1)})
        if (!Part->parent())
            delete Part;
    // The shadow hangs in the parent: gone with the panel, not left behind.
    delete ShadowImage1.data();
    VojSoft_ = nullptr;
}

void TVojDateLayout::SetDateParent(QWidget *Parent1, TVojDate *VojDate1)
{
    if (Parent1 == parentWidget())
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    setParent(Parent1);
    VojMpDate1->setParent(this);
    VojCalendarFG1->setParent(this);
    // The shadow hangs under the panel, outside it: a sibling in the parent.
    ShadowImage1->setParent(Parent1);
    VojMpDate1->VojDate_ = VojDate1;
    VojCalendarFG1->VojDate_ = VojDate1;
    Parent1->installEventFilter(this);
    VojMpDate1->show();
    VojCalendarFG1->show();
    ShadowImage1->show();
    show();
    FollowParent();
    ShowUpdate(false);
}

TVojDate *TVojDateLayout::BoundDate() const
{
    return const_cast<TVojDate *>(VojMpDate1->VojDate_);
}

void TVojDateLayout::ShowUpdate(bool ShowMsg)
{
    if (TVojDate *D = BoundDate()) {
        if (DateLayoutUseTimeZone != 0)
            D->SetUseDateType(D->DateOp.UseTrueSunTime() != 0 ? TUseDateType::TrueSun : TUseDateType::Local);
        else
            D->SetUseDateType(TUseDateType::Input);
    }
    if (ShowMsg) {
        if (DateLayoutUseTimeZone != 0)
            ShowToastOn(Translate(QStringLiteral("UseTimeZoneOn")), 0xFFFF0000, this);
        else
            ShowToastOn(Translate(QStringLiteral("UseTimeZoneOff")), 0xFF0000FF, this);
    }
    VojMpDate1->ShowUpdate();
    VojCalendarFG1->ShowUpdate();
}

void TVojDateLayout::SetRatio(bool Value)
{
    if (FRatio == Value)
        return;
    FRatio = Value;
    FollowParent();
}

void TVojDateLayout::FollowParent()
{
    QWidget *P = parentWidget();
    if (!P)
        return;
    const int W = P->width();
    const int H = FRatio ? int(std::lround(W / 18.0 * 4 + 10)) : height();
    setGeometry(0, 0, W, H);
    LayoutParts();
}

void TVojDateLayout::LayoutParts()
{
    QWidget *P = parentWidget();
    const double StripWidth = (P ? P->width() : width()) * 0.222;
    const int Strip = int(std::lround(StripWidth));
    VojCalendarFG1->setGeometry(width() - Strip, 0, Strip, height());
    VojMpDate1->setGeometry(0, 0, width() - Strip, height());
    ShadowImage1->setGeometry(x(), y() + height(), width(), 10);
    ShadowImage1->raise();
}

void TVojDateLayout::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    LayoutParts();
}

bool TVojDateLayout::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == parentWidget() && Event->type() == QEvent::Resize)
        FollowParent();
    return QWidget::eventFilter(Watched, Event);
}

void TVojDateLayout::mouseReleaseEvent(QMouseEvent *Event)
{
    QWidget::mouseReleaseEvent(Event);
    if (OnClick && rect().contains(Event->position().toPoint()))
        OnClick(this);
}

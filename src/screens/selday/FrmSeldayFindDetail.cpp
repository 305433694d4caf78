// The detail side of the auspicious-date search: the search panel beside
// the embedded day page, or over it as a drawer on a narrow frame, and the
// day page opened from a result row.
#include "screens/selday/FrmSeldayFind.h"

#include "screens/selday/FrmSelday.h"

#include "shell/html/VojFrameBars.h"

#include "calendar/date/VojDate.h"
#include "charts/calendar/VojDateLayout.h"
#include "core/soft/VojSoft.h"
#include "engines/selday/VojSelday.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// The dimmed area beside the open drawer: a press on it closes the drawer.
class TSeldayFindShade : public QWidget
{
public:
    TSeldayFindShade(QWidget *Parent, std::function<void()> Pressed) : QWidget(Parent), pressed_(std::move(Pressed))
    {
        setObjectName(QStringLiteral("SeldayFindShade"));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#SeldayFindShade {background: rgba(0, 0, 0, 70)}"));
    }

protected:
    void mousePressEvent(QMouseEvent *Event) override
    {
        Event->accept();
        pressed_();
    }

private:
    std::function<void()> pressed_;
};

} // namespace

void TSeldayFindFrame::BuildDetail()
{
    SeldayLayout = new QWidget(DialogPanel);
    SeldayLayout->setObjectName(QStringLiteral("SeldayLayout"));
    auto *v = new QVBoxLayout(SeldayLayout);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    ToolBar1 = new TTopToolBar(SeldayLayout);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->CaptionLabel->setObjectName(QStringLiteral("CaptionLabel1"));
    ToolBar1->CaptionLabel->setText(QStringLiteral("日課"));
    FindButton1 = ToolBar1->AddLeft(QStringLiteral("FindButton1"), QStringLiteral("搜"));
    v->addWidget(ToolBar1, 0, Qt::AlignTop);
    Shade = new TSeldayFindShade(DialogPanel, [this] { HideMaster(); });
    Shade->hide();
    MultiView1->raise();
    connect(FindButton1, &QToolButton::clicked, this, &TSeldayFindFrame::ShowMaster);
    DialogPanel->installEventFilter(this);
    SetMasterButton(FindButton1);
}

bool TSeldayFindFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == DialogPanel && Event->type() == QEvent::Resize)
        PlaceAreas();
    return TVojFrame::eventFilter(Watched, Event);
}

void TSeldayFindFrame::FrameResize()
{
    TVojFrame::FrameResize();
    if (!MultiView1)
        return;
    FDrawerMode = MultiViewWidth > DialogPanel->width() / 2;
    PlaceAreas();
    if (FDrawerMode)
        ShowMaster();
}

void TSeldayFindFrame::PlaceAreas()
{
    if (!MultiView1 || !SeldayLayout)
        return;
    const int w = DialogPanel->width(), h = DialogPanel->height();
    if (FDrawerMode) {
        SeldayLayout->setGeometry(0, 0, w, h);
        MultiView1->setGeometry(0, 0, std::min(w, MultiViewWidth), h);
    } else {
        MultiView1->setGeometry(0, 0, MultiViewWidth, h);
        SeldayLayout->setGeometry(MultiViewWidth, 0, std::max(0, w - MultiViewWidth), h);
        MultiView1->show();
    }
    Shade->setGeometry(0, 0, w, h);
    Shade->setVisible(FDrawerMode && MultiView1->isVisibleTo(DialogPanel));
    // The master button opens the drawer; a docked panel needs none.
    FMasterButton->setVisible(FDrawerMode);
}

void TSeldayFindFrame::SetMasterButton(QAbstractButton *Button)
{
    FMasterButton = Button;
    PlaceAreas();
}

void TSeldayFindFrame::ShowMaster()
{
    MultiView1->show();
    if (FDrawerMode)
        Shade->show();
    Shade->raise();
    MultiView1->raise();
}

void TSeldayFindFrame::HideMaster()
{
    if (!FDrawerMode || MultiView1->isHidden())
        return;
    MultiView1->hide();
    Shade->hide();
    // The drawer is gone once control is back in the event loop.
    QTimer::singleShot(0, this, &TSeldayFindFrame::MultiView1Hidden);
}

void TSeldayFindFrame::MultiView1Hidden()
{
    if (!SeldayFrame)
        return;
    // The check belongs to the moment of the tapped row; a page moved to
    // another day or hour meanwhile shows that moment without it.
    const TVojSelday *engine = CoreSoft ? CoreSoft->VojSelday.get() : nullptr;
    const bool same = engine && engine->SeldayDate->InputDateTime() == TestMoment;
    SeldayFrame->ShowSelday(true, same ? TestStr : QString());
}

void TSeldayFindFrame::DayPageShow(double Moment)
{
    TVojSelday *engine = CoreSoft ? CoreSoft->VojSelday.get() : nullptr;
    if (!engine)
        return;
    engine->SeldayDate->SetInputDateTime(Moment);
    if (!SeldayFrame) {
        SeldayFrame = new TSeldayFrame(SeldayLayout);
        SeldayFrame->InitHourCB();
        SeldayFrame->CancelButton->hide();
        SeldayFrame->CaptionLabel->setText(ToolBar1->CaptionLabel->text());
        static_cast<QVBoxLayout *>(SeldayLayout->layout())->addWidget(SeldayFrame, 1);
        // Its back button opens the search drawer instead.
        QToolButton *search = SeldayFrame->CancelButton;
        search->disconnect();
        search->setText(FindButton1->text());
        search->setProperty("StyleLookup", QStringLiteral("searchtoolbutton"));
        connect(search, &QToolButton::clicked, this, &TSeldayFindFrame::ShowMaster);
    }
    SeldayFrame->show();
    ToolBar1->hide();
    SetMasterButton(SeldayFrame->CancelButton);
    HideMaster();
    TestMoment = engine->SeldayDate->InputDateTime();
    // The date panel draws the tapped moment with its switch at 0; the
    // user's own choice stays for the page's later redraws.
    const int keep = DateLayoutUseTimeZone;
    DateLayoutUseTimeZone = 0;
    SeldayFrame->ShowSelday(!FDrawerMode, TestStr);
    DateLayoutUseTimeZone = keep;
}

void TSeldayFindFrame::CloseWrapUp()
{
    if (SeldayFrame) {
        SeldayFrame->hide();
        ToolBar1->show();
        SetMasterButton(FindButton1);
    }
}

/*
 * Lays out the month calendar page and ties its buttons, chart menu and year entry to the calendar
 * widget. The handlers change the calendar's own date or layout, and where the date line depends
 * on the change they call ShowDateText to rebuild it. A picked day is copied to the opener's date,
 * after which the module in force decides between staying, opening the day page and closing.
 * NowEdit is raised while code rather than the user moves the calendar, so that such moves are not
 * taken for picks. ShowFrame has to supply the opener's date first; without one, picks are
 * ignored.
 */
#include "screens/selday/FrmMonth.h"

#include "screens/chart/VojScreenWidgets.h"
#include "screens/chart/VojSearchTexts.h"
#include "screens/selday/FrmSelday.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/html/VojFrameBars.h"
#include "shell/main/VojInvertEffect.h"

#include "calendar/date/VojDate.h"
#include "controls/toast/VojToast.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojTermEnglish.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {
// The rectangle is relative to the top-level window, not to the screen.
QRectF MonthAbsoluteRect(const QWidget *Widget)
{
    const QWidget *top = Widget->window();
    return QRectF(Widget->mapTo(top, QPoint(0, 0)), QSizeF(Widget->size()));
}

QPushButton *MonthBarButton(QWidget *Parent, const char *Name, const QString &Text)
{
    auto *button = new QPushButton(Parent);
    SetSignText(button, Text);
    button->setObjectName(QLatin1String(Name));
    button->setMinimumHeight(36);
    return button;
}

// On a phone's width the bar's buttons share less room than their words
// ask for; each keeps at least its word and a margin on both sides, so
// that a long English word never meets its button's edges while short
// ones give way.
void KeepWordsClearOfEdges(std::initializer_list<QPushButton *> Buttons)
{
    constexpr int Margin = 6;
    // A word 30 pixels wide gives a minimum of 42. The text and font must be set before this runs.
    for (QPushButton *b : Buttons)
        b->setMinimumWidth(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 2 * Margin);
}

// The chart name shown after the date for a layout of the day cells.
QString MonthChartSuffix(int Kind, const TVojDate &Date)
{
    // Kind 0 must leave here: (0 - 1) / 5 rounds to 0 and would pass for a year chart.
    if (Kind <= 0)
        return QString();
    // Kinds come in fives: 1 to 5 year, 6 to 10 month, 11 to 15 day, 16 to 20 hour. Kind 17 gives
    // 16 / 5 = 3, the hour.
    const int scope = (Kind - 1) / 5; // 0 year .. 3 hour
    QString name = CMDJBoardName(scope);
    if (scope == 3) // the hour's branch before the name, in the same language
        name = JoinWords(TermInLanguage(Term::Bran.value(Date.P4[PillarHour].DG())), name);
    return QStringLiteral("【") + name + QStringLiteral("】");
}
} // namespace

TMonthFrame::TMonthFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("MonthFrame"), TFrameShowType::Margin, 360, 560, AOwner)
{
    CMDJMenuID.fill(-1);
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    DateText = new QLabel(DialogPanel);
    DateText->setObjectName(QStringLiteral("DateText"));
    DateText->setStyleSheet(QStringLiteral("color: navy"));
    DateText->setAlignment(Qt::AlignCenter);
    auto *buttons = new QWidget(DialogPanel);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    ShowCMDJButton = MonthBarButton(buttons, "ShowCMDJButton", QStringLiteral("奇門"));
    DecHourButton = MonthBarButton(buttons, "DecHourButton", QStringLiteral("➖時"));
    IncHourButton = MonthBarButton(buttons, "IncHourButton", QStringLiteral("➕時"));
    HourButton = MonthBarButton(buttons, "HourButton", QStringLiteral("時"));
    TodayButton = MonthBarButton(buttons, "TodayButton", QStringLiteral("今日"));
    MoonPhaseButton = MonthBarButton(buttons, "MoonPhaseButton", QStringLiteral("月相"));
    DecMonthButton = MonthBarButton(buttons, "DecMonthButton", QStringLiteral("➖月"));
    IncMonthButton = MonthBarButton(buttons, "IncMonthButton", QStringLiteral("➕月"));
    // The hour steps follow the Qi Men button; Today stands just before the
    // moon-phase button.
    for (QPushButton *b : {ShowCMDJButton, DecHourButton, IncHourButton, HourButton})
        row->addWidget(b);
    row->addStretch(1);
    for (QPushButton *b : {TodayButton, MoonPhaseButton, DecMonthButton, IncMonthButton})
        row->addWidget(b);
    VojCalendar1 = new TVojCalendarMonth(DialogPanel);
    VojCalendar1->setObjectName(QStringLiteral("VojCalendar1"));
    MpInvertEffect = new TInvertEffect(VojCalendar1);
    MpInvertEffect->setEnabled(false);
    // The calendar widget takes ownership of the effect; MpInvertEffect stays valid as long as the
    // calendar keeps it.
    VojCalendar1->setGraphicsEffect(MpInvertEffect);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(DateText);
    layout->addWidget(buttons);
    layout->addWidget(VojCalendar1, 1);
    RotateTimer = new QTimer(this);
    RotateTimer->setInterval(100);
    // Single shot, so a burst of resizes ends in one PlaceDateText, 100 ms after the last start.
    RotateTimer->setSingleShot(true);
    if (CoreSoft) {
        // Both pointers are borrowed from the core object, which must outlive their use by the
        // calendar.
        VojCalendar1->VojCMDJ_ = CoreSoft->VojCMDJ.get();
        VojCalendar1->MoonBitmap_ = &CoreSoft->MoonBitmap;
    }
    VojCalendar1->OnDateSelected = [this](QObject *) { VojCalendar1DateSelected(); };
    // Labels have no clicked signal; eventFilter turns a mouse release on either one into the year
    // entry.
    DateText->installEventFilter(this);
    CaptionLabel->installEventFilter(this);

    connect(CancelButton, &QToolButton::clicked, this, &TMonthFrame::CancelButtonClick);
    connect(TodayButton, &QPushButton::clicked, this, &TMonthFrame::TodayButtonClick);
    connect(MoonPhaseButton, &QPushButton::clicked, this, &TMonthFrame::MoonPhaseButtonClick);
    for (QPushButton *b : {DecMonthButton, IncMonthButton})
        connect(b, &QPushButton::clicked, this, [this, b] { MonthButtonClick(b); });
    for (QPushButton *b : {DecHourButton, IncHourButton})
        connect(b, &QPushButton::clicked, this, [this, b] { IncHourButtonClick(b); });
    connect(ShowCMDJButton, &QPushButton::clicked, this, [this] { MenuFrameShow(ShowCMDJButton); });
    connect(RotateTimer, &QTimer::timeout, this, &TMonthFrame::PlaceDateText);
    BackButton = CancelButton;
    TranslateFrame();
}

TMonthFrame::~TMonthFrame()
{
    VojDate_ = nullptr;
}

void TMonthFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TVojDate *VojDate1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    // Measured at each show, from the words and fonts the buttons have by then.
    KeepWordsClearOfEdges({ShowCMDJButton, DecHourButton, IncHourButton, HourButton, TodayButton, MoonPhaseButton,
                           DecMonthButton, IncMonthButton});
    MpInvertEffect->setEnabled(CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->NowMpColorMode() == 1);
    ShowCMDJButton->show();
    HourButton->hide();
    VojDate_ = VojDate1;
    // Setting the dates below may report a selection; with this flag up, VojCalendar1DateSelected
    // ignores it.
    NowEdit = true;
    if (CoreSoft && CoreSoft->SysOp)
        VojCalendar1->SetStartOfWeek(CoreSoft->SysOp->StartOfWeek);
    if (VojDate_) {
        // Read once before anything is set, so that the selection, the calendar's date and the
        // opener's date all start from the same moment.
        const double moment = VojDate_->InputDateTime();
        VojCalendar1->SetSelectDateTime(moment);
        VojCalendar1->VojDate->SetInputDateTime(moment);
        VojDate_->SetInputDateTime(moment);
    }
    ShowDateText();
    NowEdit = false;
    HideWaitIndicator();
}

// Call this after a change of date or layout: the text, the hour buttons and the calendar's update
// all follow from the calendar's present state.
void TMonthFrame::ShowDateText()
{
    const TVojDate &date = *VojCalendar1->VojDate;
    const TPillar &year = date.P4[PillarYear];
    // The year's pillar in the interface's language ("Jia-Chen 15/06/2024"
    // in English, "甲辰15/06/2024" in Chinese).
    QString text = TermInLanguage(Term::Stem.value(year.TG()) + Term::Bran.value(year.DG()));
    if (CoreSoft && CoreSoft->SysOp)
        text = JoinWords(text, CoreSoft->SysOp->ShowDateYMD1(date.DateTime(), true, true));
    const int kind = int(VojCalendar1->ShowCMDJType());
    text += MonthChartSuffix(kind, date);
    DateText->setText(text);
    // Layouts 16 to 20 are the hour charts, the ones for which the hour steps are offered.
    const bool hourChart = kind >= 16;
    DecHourButton->setVisible(hourChart);
    IncHourButton->setVisible(hourChart);
    PlaceDateText();
    VojCalendar1->ShowUpdate();
}

// The date line goes into the caption when it fits there (with 70 to
// spare), else into the line under the bar.
void TMonthFrame::PlaceDateText()
{
    const QFontMetricsF metrics(DateText->font());
    // With a caption 300 wide the limit is 230: a text of 240 gets its own line and empties the
    // caption, one of 230 goes into the caption.
    DateText->setVisible(metrics.horizontalAdvance(DateText->text()) > CaptionLabel->width() - 70);
    // isVisibleTo leaves the frame's own visibility out of account, so the answer does not depend
    // on the frame already being on screen.
    CaptionLabel->setText(DateText->isVisibleTo(this) ? QString() : DateText->text());
    // The placing is done now, so a pending timer run would only repeat it.
    RotateTimer->stop();
}

// Step runs to its end before this returns, which is why the callers' lambdas can capture local
// values and this object freely.
void TMonthFrame::BusyStep(const std::function<void()> &Step)
{
    ShowWaitIndicator();
    Step();
    HideWaitIndicator();
}

void TMonthFrame::TodayButtonClick()
{
    BusyStep([this] {
        VojCalendar1->Today();
        ShowToast(Translate(QStringLiteral("TodayOk")), 0xFF006400);
        ShowDateText();
    });
}

void TMonthFrame::MoonPhaseButtonClick()
{
    // The date and layout stay as they are, so the date line needs no rebuilding.
    BusyStep([this] { VojCalendar1->SetShowMoon(!VojCalendar1->ShowMoon()); });
}

void TMonthFrame::MonthButtonClick(QObject *Sender)
{
    BusyStep([this, Sender] {
        // The sender alone gives the direction: anything but IncMonthButton steps back.
        if (Sender == IncMonthButton)
            VojCalendar1->IncMonth();
        else
            VojCalendar1->DecMonth();
        ShowDateText();
    });
}

void TMonthFrame::IncHourButtonClick(QObject *Sender)
{
    BusyStep([this, Sender] {
        if (Sender == IncHourButton)
            VojCalendar1->IncHour();
        else
            VojCalendar1->DecHour();
        // Set before ShowDateText, because that ends with the calendar's ShowUpdate.
        VojCalendar1->ReAccCMDJ = true;
        ShowDateText();
    });
}

void TMonthFrame::DateTextClick()
{
    // open() returns at once, so the dialog lives on the heap and deletes itself on closing. The
    // answer arrives later in SetYearText; a cancelled dialog sends none.
    auto *dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("InputYearQuery"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(Translate(QStringLiteral("InputYear")));
    dialog->setLabelText(Translate(QStringLiteral("YearC")));
    dialog->setTextValue(QString::number(VojCalendar1->VojDate->Year()));
    connect(dialog, &QInputDialog::textValueSelected, this, &TMonthFrame::SetYearText);
    dialog->open();
}

void TMonthFrame::SetYearText(const QString &Text)
{
    bool ok = false;
    const int year = Text.trimmed().toInt(&ok);
    // " 2024 " gives 2024. A number too large for an int fails like a word does, and the present
    // year is set again. The opener's date does not move until a day is picked.
    VojCalendar1->SetYear(ok ? year : VojCalendar1->VojDate->Year());
    ShowDateText();
}

void TMonthFrame::VojCalendar1DateSelected()
{
    if (NowEdit || !VojDate_)
        return;
    // The opener's date moves before the branches below, since SeldayFrameClose reads the
    // selection back from it.
    VojDate_->SetInputDateTime(VojCalendar1->VojDate->InputDateTime());
    ShowDateText();
    // Without a core object the module counts as 0, and the pick closes the screen.
    const int module = CoreSoft ? CoreSoft->NowVojSoft : 0;
    if (module == MonthModule)
        return;
    if (module == SeldayModule) {
        ShowWaitIndicator();
        SeldayFrameShow();
        return;
    }
    CloseMonthFrame();
}

void TMonthFrame::CancelButtonClick()
{
    // Must be set before CloseMonthFrame, which reports a result still at mrNone as mrOk.
    ModalResult = mrCancel;
    CloseMonthFrame();
}

void TMonthFrame::CloseMonthFrame()
{
    // The Qi Men cast follows the calendar, whether a day was picked or not.
    if (CoreSoft && CoreSoft->VojCMDJ)
        CoreSoft->VojCMDJ->MyCMDJ().CMDJDate().SetInputDateTime(VojCalendar1->VojDate->InputDateTime());
    CloseFrame(ModalResult == mrNone ? mrOk : ModalResult);
}

void TMonthFrame::SeldayFrameShow()
{
    TSeldayFrame *page = SeldayFrame.Ensure();
    // Stays up until SeldayFrameClose, so the calendar underneath takes no picks while the day
    // page is open.
    NowEdit = true;
    page->ShowFrame(QString(), [this](QObject *) { SeldayFrameClose(); });
    DialogPanel->hide();
}

void TMonthFrame::SeldayFrameClose()
{
    NowEdit = true;
    // The selection is read again from the opener's date, so a move made while the day page was
    // open is taken over.
    if (VojDate_)
        VojCalendar1->SetSelectDateTime(VojDate_->InputDateTime());
    ShowDateText();
    NowEdit = false;
    DialogPanel->show();
    // This runs from the page's own close callback, so the page is handed to DeferRelease instead
    // of being destroyed here.
    SeldayFrame.DeferRelease(this);
}

// Builds the chart menu and records in CMDJMenuID where each layout landed. The map is needed
// because the menu lists the hour first while the layouts count from the year, and because the
// heading entries take positions of their own.
void TMonthFrame::MenuFrameShow(QWidget *Sender)
{
    TMenuFrame *menu = MenuFrame.Ensure();
    menu->ImageVisible(true);
    menu->MenuClear();
    CMDJMenuID.fill(-1);
    menu->AddMenu(Translate(QStringLiteral("OFF")));
    CMDJMenuID[0] = menu->MenuAll;
    // Hour, day, month, year chart; under each the ju and four doors.
    static constexpr int DoorOrder[4] = {7, 0, 1, 4};
    for (int scope = 3; scope >= 0; --scope) {
        menu->AddMenu(QStringLiteral("-") + CMDJBoardName(scope));
        // Scope 3 fills slots 16 to 20 and scope 0 slots 1 to 5; with slot 0 for "OFF" that makes
        // the 21 slots of the array.
        const int base = 1 + scope * 5;
        menu->AddMenu(Term::CMDJMpProp.value(4));
        CMDJMenuID[base] = menu->MenuAll;
        for (int d = 0; d < 4; ++d) {
            menu->AddMenu(Term::CMDJDoor.value(DoorOrder[d]) + Term::ProgMisc.value(32));
            CMDJMenuID[base + 1 + d] = menu->MenuAll;
        }
    }
    // A missing core object or a scale of 0 or less counts as 1.
    const float scale = CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->FontScale > 0 ? CoreSoft->SysOp->FontScale : 1;
    menu->ShowFrame([this](QObject *) { MenuFrameClose(); }, MonthAbsoluteRect(Sender), scale * 120,
                    CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->FullScreen != 0,
                    CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->StyleFile : QString());
    menu->SetItemImageIndex(CMDJMenuID[int(VojCalendar1->ShowCMDJType())], 0);
}

void TMonthFrame::MenuFrameClose()
{
    TMenuFrame *menu = MenuFrame.Frame();
    if (!menu || !menu->IsAttached())
        return;
    // Copied before the menu is released; the step below works on this number and does not touch
    // the menu.
    const int index = menu->MenuIndex;
    MenuFrame.DeferRelease(this);
    BusyStep([this, index] {
        for (int kind = 0; kind < int(CMDJMenuID.size()); ++kind)
            if (index >= 0 && index == CMDJMenuID[kind])
                VojCalendar1->SetShowCMDJType(TShowCMDJType(kind));
    });
    // The chart name in the date line and the hour buttons depend on the layout, so both are
    // renewed even after an unchanged choice.
    ShowDateText();
}

void TMonthFrame::FrameResize()
{
    TVojFrame::FrameResize();
    // Below 370 the bar is short of room, and this button gives way.
    TodayButton->setVisible(width() >= 370);
    // Restarts a running timer, so the date line is placed once the resizing has paused and the
    // caption has its new width.
    RotateTimer->start();
}

bool TMonthFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    if ((Watched == DateText || Watched == CaptionLabel) && Event->type() == QEvent::MouseButtonRelease) {
        DateTextClick();
        return true;
    }
    // A caption resize starts the timer but does not push back a run already pending. The event
    // itself goes on to the base class.
    if (Watched == CaptionLabel && Event->type() == QEvent::Resize && !RotateTimer->isActive())
        RotateTimer->start();
    return TVojFrame::eventFilter(Watched, Event);
}

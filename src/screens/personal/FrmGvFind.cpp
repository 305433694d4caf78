#include "screens/personal/FrmGvFind.h"

#include "screens/personal/FrmMpFate.h"
#include "screens/personal/FrmProgGv.h"
#include "screens/personal/VojGvFindTask.h"
#include "screens/chart/VojScreenToast.h"
#include "screens/chart/VojLunarDateTexts.h"
#include "screens/chart/VojSearchTexts.h"
#include "screens/chart/VojScreenWidgets.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmProgress.h"
#include "shell/dialogs/VojDialogLayout.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/FrmMemo.h"
#include "shell/html/VojFrameBars.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "charts/bazi/VojMpShowBase.h"
#include "controls/style/VojStyleManager.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/VojTermEnglish.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/lang/VojLangStr.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int GvFindRangeDays = 30;
// The hit's moment, kept as a number on its list item.
constexpr int GvFindMomentRole = Qt::UserRole + 1;

// A hit's row: its solar date and weekday in blue over its lunar date and
// hour branch in brown, the second line 16 pixels high.
class THitRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QStyleOptionViewItem option = Option;
        initStyleOption(&option, Index);
        const QStringList lines = Index.data(Qt::DisplayRole).toString().split(QLatin1Char('\n'));
        option.text.clear();
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, Painter, view);
        const QRect r = option.rect.adjusted(Pad, Pad, -Pad, -Pad);
        const QFont first = option.font, second = LunarFont(option.font);
        const int h1 = QFontMetrics(first).height();
        // On the selection both lines take its own text colour.
        const bool selected = option.state & QStyle::State_Selected;
        const auto ink = [&](QRgb Colour) {
            return selected ? option.palette.color(QPalette::HighlightedText) : ReadableTextColor(view, QColor(Colour));
        };
        Painter->save();
        Painter->setFont(first);
        Painter->setPen(ink(0xFF0000FF));
        Painter->drawText(QRect(r.left(), r.top(), r.width(), h1), Qt::AlignLeft | Qt::AlignVCenter, lines.value(0));
        Painter->setFont(second);
        Painter->setPen(ink(0xFFA52A2A));
        Painter->drawText(QRect(r.left(), r.top() + h1, r.width(), r.height() - h1), Qt::AlignLeft | Qt::AlignVCenter,
                          lines.value(1));
        Painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        const QSize base = QStyledItemDelegate::sizeHint(Option, Index);
        const int h = QFontMetrics(Option.font).height() + QFontMetrics(LunarFont(Option.font)).height() + 2 * Pad;
        return QSize(base.width(), std::max(base.height(), h));
    }

private:
    static constexpr int Pad = 3;
    static QFont LunarFont(QFont Font)
    {
        Font.setPixelSize(16);
        return Font;
    }
};

QPushButton *NewGvFindButton(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *button = new QPushButton(Text, Parent);
    button->setObjectName(Name);
    return button;
}
} // namespace

TGvFindFrame::TGvFindFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("GvFindFrame"), TFrameShowType::Margin, 320, 480, AOwner),
      StartDate(std::make_unique<TVojDate>(false)), EndDate(std::make_unique<TVojDate>(false))
{
    auto *top = new TTopToolBar(DialogPanel);
    CaptionLabel = top->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("紫微搜尋"));
    CancelButton = top->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    FindButton = NewGvFindButton(top, QStringLiteral("FindButton"), QStringLiteral("搜尋"));
    FindStopButton = NewGvFindButton(top, QStringLiteral("FindStopButton"), QStringLiteral("關閉搜尋"));
    FindStopButton->setStyleSheet(QStringLiteral("color: %1").arg(ReadableTextColor(FindStopButton, Qt::red).name()));
    FindStopButton->hide();
    top->AddRightWidget(FindStopButton);
    top->AddRightWidget(FindButton);

    DateRangePanel = new QWidget(DialogPanel);
    DateRangePanel->setObjectName(QStringLiteral("DateRangePanel"));
    auto *range = new QGridLayout(DateRangePanel);
    range->setContentsMargins(0, 0, 0, 0);
    StartDateButton = NewGvFindButton(DialogPanel, QStringLiteral("StartDateButton"), QString());
    EndDateButton = NewGvFindButton(DialogPanel, QStringLiteral("EndDateButton"), QString());
    for (QObject *dateButton : {StartDateButton, EndDateButton})
        MarkRunTimeText(dateButton); // they show the chosen days
    IncMonthButton = NewGvFindButton(DialogPanel, QStringLiteral("IncMonthButton"), QStringLiteral("➕月"));
    DecMonthButton = NewGvFindButton(DialogPanel, QStringLiteral("DecMonthButton"), QStringLiteral("➖月"));
    TodayButton = NewGvFindButton(DialogPanel, QStringLiteral("TodayButton"), QStringLiteral("今日"));
    DefButton = NewGvFindButton(DialogPanel, QStringLiteral("DefButton"), QStringLiteral("預設"));
    DefButton->hide();
    range->addWidget(NewNamedLabel(DialogPanel, QStringLiteral("StartDateLabel"), QStringLiteral("起點")), 0, 0);
    range->addWidget(StartDateButton, 0, 1);
    range->addWidget(NewNamedLabel(DialogPanel, QStringLiteral("EndDateLabel"), QStringLiteral("終點")), 1, 0);
    range->addWidget(EndDateButton, 1, 1);
    auto *steps = new QHBoxLayout;
    for (QPushButton *b : {DecMonthButton, IncMonthButton, TodayButton, DefButton})
        steps->addWidget(b);
    range->addLayout(steps, 2, 0, 1, 2);

    FindModeLayout = new QWidget(DialogPanel);
    FindModeLayout->setObjectName(QStringLiteral("FindModeLayout"));
    auto *mode = new QVBoxLayout(FindModeLayout);
    mode->setContentsMargins(0, 0, 0, 0);
    FindModeRB[0] = new QRadioButton(QStringLiteral("搜尋行運（目前生日的行運）"), FindModeLayout);
    FindModeRB[1] = new QRadioButton(QStringLiteral("搜尋生日（與目前生日無關）"), FindModeLayout);
    auto *group = new QButtonGroup(FindModeLayout);
    for (int i = 0; i < 2; ++i) {
        FindModeRB[i]->setObjectName(QStringLiteral("FindModeRB%1").arg(i));
        group->addButton(FindModeRB[i], i);
        mode->addWidget(FindModeRB[i]);
    }
    FindModeRB[0]->setChecked(true);
    AddProgAndButton =
        NewGvFindButton(FindModeLayout, QStringLiteral("AddProgAndButton"), QStringLiteral("加入條件【.且.】可多組"));
    AddProgOrButton =
        NewGvFindButton(FindModeLayout, QStringLiteral("AddProgOrButton"), QStringLiteral("加入條件【.或.】可多組"));
    ClearProgButton =
        NewGvFindButton(FindModeLayout, QStringLiteral("ClearProgButton"), QStringLiteral("清除搜尋條件"));
    EditProgButton = NewGvFindButton(FindModeLayout, QStringLiteral("EditProgButton"), QStringLiteral("編輯"));
    AddNotButton =
        NewGvFindButton(FindModeLayout, QStringLiteral("AddNotButton"), QStringLiteral("加入【不是(...)】否定運算"));
    AddParenButton =
        NewGvFindButton(FindModeLayout, QStringLiteral("AddParenButton"), QStringLiteral("加入【(...)】括號運算優先"));
    for (QPushButton *b : {AddProgAndButton, AddProgOrButton, AddNotButton, AddParenButton})
        mode->addWidget(b);
    auto *edits = new QHBoxLayout;
    edits->addWidget(ClearProgButton, 1);
    edits->addWidget(EditProgButton);
    mode->addLayout(edits);
    ProgMemo = new QLabel(DialogPanel);
    ProgMemo->setObjectName(QStringLiteral("ProgMemo"));
    ProgMemo->setWordWrap(true);

    DateListLayout = new QWidget(DialogPanel);
    DateListLayout->setObjectName(QStringLiteral("DateListLayout"));
    auto *list = new QVBoxLayout(DateListLayout);
    list->setContentsMargins(0, 0, 0, 0);
    MsgMemo = new QLabel(DateListLayout);
    MsgMemo->setObjectName(QStringLiteral("MsgMemo"));
    MsgMemo->setWordWrap(true);
    DateListView = new QListWidget(DateListLayout);
    DateListView->setObjectName(QStringLiteral("DateListView"));
    DateListView->setItemDelegate(new THitRowDelegate(DateListView));
    ApplyLightListTheme(DateListView, 0xFFFF0000);
    DateListShareSB =
        NewGvFindButton(DateListLayout, QStringLiteral("DateListShareSB"), Translate(QStringLiteral("copy")));
    list->addWidget(MsgMemo);
    list->addWidget(DateListView, 1);
    list->addWidget(DateListShareSB);
    DateListLayout->hide();
    MainLayout = new QWidget(DialogPanel);
    MainLayout->setObjectName(QStringLiteral("MainLayout"));
    auto *main = new QVBoxLayout(MainLayout);
    main->setContentsMargins(0, 0, 0, 0);
    MainLayout->hide();

    // The side panel holds the range; its master button stands on a bar of
    // its own above the conditions while the panel is a drawer.
    MultiView1 = new QWidget(DialogPanel);
    MultiView1->setObjectName(QStringLiteral("MultiView1"));
    MultiView1->setAttribute(Qt::WA_StyledBackground);
    MultiView1->setStyleSheet(QStringLiteral("#MultiView1 {background: palette(window)}"));
    auto *side = new QVBoxLayout(MultiView1);
    side->setContentsMargins(8, 4, 8, 4);
    side->addWidget(DateRangePanel);
    side->addStretch(1);
    ToolBar1 = new QWidget(DialogPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto *bar1 = new QHBoxLayout(ToolBar1);
    bar1->setContentsMargins(0, 0, 0, 0);
    FindButton1 = NewGvFindButton(ToolBar1, QStringLiteral("FindButton1"), QStringLiteral("紫微盤"));
    bar1->addWidget(FindButton1);
    bar1->addStretch(1);
    ToolBar1->hide();

    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top);
    SideRow = new QHBoxLayout;
    SideRow->setContentsMargins(0, 0, 0, 0);
    SideRow->setSpacing(0);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 4);
    body->addWidget(ToolBar1);
    body->addWidget(FindModeLayout);
    body->addWidget(ProgMemo);
    body->addWidget(DateListLayout, 1);
    // The result list takes the height left by the edit controls; a shown
    // chart takes three quarters of it.
    body->addStretch(0);
    column->addLayout(body, 1);
    column->addWidget(MainLayout, 3);
    SideRow->addWidget(MultiView1);
    SideRow->addLayout(column, 1);
    layout->addLayout(SideRow, 1);

    connect(CancelButton, &QToolButton::clicked, this, &TGvFindFrame::CancelButtonClick);
    connect(FindButton, &QPushButton::clicked, this, &TGvFindFrame::FindButtonClick);
    connect(FindStopButton, &QPushButton::clicked, this, &TGvFindFrame::FindStopButtonClick);
    connect(TodayButton, &QPushButton::clicked, this, [this] { TodayButtonClick(true); });
    connect(DefButton, &QPushButton::clicked, this, &TGvFindFrame::DefButtonClick);
    connect(StartDateButton, &QPushButton::clicked, this,
            [this] { InputDateFrameShow(Translate(QStringLiteral("StartDate")), 0); });
    connect(EndDateButton, &QPushButton::clicked, this,
            [this] { InputDateFrameShow(Translate(QStringLiteral("EndDate")), 1); });
    connect(IncMonthButton, &QPushButton::clicked, this, [this] { IncMonthButtonClick(true); });
    connect(DecMonthButton, &QPushButton::clicked, this, [this] { IncMonthButtonClick(false); });
    connect(AddProgAndButton, &QPushButton::clicked, this, [this] { AddProgAndButtonClick(1); });
    connect(AddProgOrButton, &QPushButton::clicked, this, [this] { AddProgAndButtonClick(0); });
    connect(AddNotButton, &QPushButton::clicked, this, [this] { AddParenButtonClick(true); });
    connect(AddParenButton, &QPushButton::clicked, this, [this] { AddParenButtonClick(false); });
    connect(ClearProgButton, &QPushButton::clicked, this, &TGvFindFrame::ClearProg);
    connect(EditProgButton, &QPushButton::clicked, this, &TGvFindFrame::EditProgButtonClick);
    connect(group, &QButtonGroup::idClicked, this, [this](int) { FindModeChange(); });
    connect(DateListView, &QListWidget::itemClicked, this, &TGvFindFrame::ResultClick);
    connect(DateListShareSB, &QPushButton::clicked, this, &TGvFindFrame::CopyResults);
    connect(FindButton1, &QPushButton::clicked, this, &TGvFindFrame::FindButton1Click);
    BackButton = CancelButton;
    TranslateFrame();
    UseDrawableSigns(IncMonthButton);
    UseDrawableSigns(DecMonthButton);
    TodayButtonClick(false);
}

TGvFindFrame::~TGvFindFrame()
{
    StopAndWait();
}

void TGvFindFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    TodayButtonClick(false);
}

void TGvFindFrame::TodayButtonClick(bool Toast)
{
    StartDate->SetInputDateTime(GetNowDayNumber());
    if (Toast)
        PersonalToast(Translate(QStringLiteral("TodayOk")), 0xFF006400);
    EndDate->SetInputDateTime(StartDate->DateTime() + GvFindRangeDays);
    ApplyRange();
}

void TGvFindFrame::IncMonthButtonClick(bool Forward)
{
    StartDate->SetInputDateTime(Forward ? EndDate->DateTime() : StartDate->DateTime() - GvFindRangeDays);
    EndDate->SetInputDateTime(StartDate->DateTime() + GvFindRangeDays);
    ApplyRange();
}

void TGvFindFrame::ApplyRange()
{
    if (StartDate->DateTime() > EndDate->DateTime()) {
        const double start = StartDate->DateTime();
        StartDate->SetInputDateTime(EndDate->DateTime());
        EndDate->SetInputDateTime(start);
    }
    ShowRange();
    if (FindButton->isHidden() && !Searching())
        StartSearch();
}

void TGvFindFrame::ShowRange()
{
    const QLocale locale;
    for (auto [button, date] : {std::pair{StartDateButton, StartDate.get()}, std::pair{EndDateButton, EndDate.get()}})
        button->setText(locale.toString(QDate(date->Year(), date->Month(), date->Day()), QLocale::ShortFormat));
}

void TGvFindFrame::InputDateFrameShow(const QString &Caption1, int Tag1)
{
    const TVojDate &date = Tag1 == 0 ? *StartDate : *EndDate;
    InputDateFrame.Ensure()->ShowFrame(
        Caption1, [this, Tag1](QObject *) { InputDateFrameClose(Tag1); }, date);
}

void TGvFindFrame::InputDateFrameClose(int Tag1)
{
    TInputDateFrame *frame = InputDateFrame.Frame();
    if (frame && frame->ModalResult == mrOk && frame->InputVojDate) {
        // The day as typed: the range's dates keep their own clock mode and
        // need no ephemeris.
        (Tag1 == 0 ? *StartDate : *EndDate).SetInputDateTime(frame->InputVojDate->InputDateTime());
        ShowRange();
    }
    InputDateFrame.DeferRelease(this);
}

void TGvFindFrame::DefButtonClick()
{
    if (Ask(Translate(QStringLiteral("DefDlg"))))
        TodayButtonClick(true);
}

void TGvFindFrame::ShowProg()
{
    const QString &c = Condition();
    ProgMemo->setText(c.isEmpty() ? QString() : Translate(QStringLiteral("Criteria")) + QLatin1Char(':') + c);
}

void TGvFindFrame::AddProgAndButtonClick(int JoinType)
{
    AddProgType = JoinType;
    ProgGvFrame.Ensure()->ShowFrame(
        QString(), [this](QObject *) { ProgGvFrameClose(); }, FindMode);
}

void TGvFindFrame::ProgGvFrameClose()
{
    TProgGvFrame *frame = ProgGvFrame.Frame();
    if (frame && frame->ModalResult == mrOk && !frame->ProgStr.isEmpty()) {
        QString &c = Condition();
        if (!c.isEmpty())
            c += Term::ProgOper.value(AddProgType);
        c += QLatin1Char('(') + frame->ProgStr + QLatin1Char(')');
        ShowProg();
    }
    ProgGvFrame.DeferRelease(this);
}

void TGvFindFrame::AddParenButtonClick(bool Negate)
{
    QString &c = Condition();
    if (c.isEmpty())
        return;
    c = (Negate ? QStringLiteral("不是(") : QStringLiteral("(")) + c + QLatin1Char(')');
    ShowProg();
}

bool TGvFindFrame::Ask(const QString &Question)
{
    return Confirm ? Confirm(Question) : QMessageBox::question(this, QString(), Question) == QMessageBox::Yes;
}

void TGvFindFrame::ClearProg()
{
    if (!Ask(Translate(QStringLiteral("ClearProg"))))
        return;
    Condition().clear();
    ShowProg();
}

void TGvFindFrame::EditProgButtonClick()
{
    // Plain text whatever the editor setting: the condition becomes program
    // text, which markup would break.
    MemoFrame.Ensure()->ShowFrame(
        Translate(QStringLiteral("Criteria")), [this](QObject *) { MemoFrameClose(); }, false, Condition(),
        CoreSoft->SysOp->HtmlViewScale);
}

void TGvFindFrame::MemoFrameClose()
{
    TMemoFrame *frame = MemoFrame.Frame();
    if (frame && frame->ModalResult == mrOk) {
        // One line: a line break would end the condition's program line and
        // start a command of its own.
        QString text = frame->ResultText();
        text.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        Condition() = text.trimmed();
        ShowProg();
    }
    MemoFrame.DeferRelease(this);
}

void TGvFindFrame::FindModeChange()
{
    FindMode = FindModeRB[1]->isChecked() ? 1 : 0;
    if (ResultScreen)
        ResultScreen->GvFindType = FindMode == 1 ? 2 : 1;
    ShowProg();
}

void TGvFindFrame::FindButtonClick()
{
    if (Condition().isEmpty()) {
        PersonalToast(Translate(QStringLiteral("AddProg")), 0xFF8B0000);
        return;
    }
    MsgMemo->setText(ProgMemo->text());
    SetFindState(true);
    ApplyRange();
}

void TGvFindFrame::SetFindState(bool On)
{
    const bool findShown = !FindButton->isHidden();
    FindStopButton->setVisible(On);
    DateListLayout->setVisible(On);
    DefButton->setVisible(findShown);
    for (QWidget *w :
         {static_cast<QWidget *>(FindModeLayout), static_cast<QWidget *>(FindButton), static_cast<QWidget *>(ProgMemo)})
        w->setVisible(!On);
    if (!On) {
        MainLayout->hide();
        ResultShown = false;
        PlaceSidePanel();
        DefButton->hide();
    }
}

void TGvFindFrame::FindStopButtonClick()
{
    StopAndWait();
    SetFindState(false);
}

void TGvFindFrame::CancelButtonClick()
{
    if (!FindStopButton->isHidden()) {
        FindStopButtonClick();
        return;
    }
    CloseFrame(mrCancel);
}

void TGvFindFrame::FrameResize()
{
    TVojFrame::FrameResize();
    // The panel keeps the width its buttons need.
    MultiView1->setFixedWidth(qMax(260, DateRangePanel->sizeHint().width() + 16));
    Drawer = MultiView1->width() > width() / 2;
    PlaceSidePanel();
}

void TGvFindFrame::PlaceSidePanel()
{
    const bool docked = SideRow->indexOf(MultiView1) >= 0;
    if (Drawer && docked) {
        SideRow->removeWidget(MultiView1);
    } else if (!Drawer && !docked) {
        SideRow->insertWidget(0, MultiView1);
    }
    // A drawer starts closed; a docked panel shows unless a hit's chart
    // has taken its place.
    MultiView1->setVisible(!Drawer && !ResultShown);
    ToolBar1->setVisible(Drawer && !ResultShown);
}

void TGvFindFrame::FindButton1Click()
{
    if (!Drawer)
        return;
    if (!MultiView1->isHidden()) {
        MultiView1->hide();
        return;
    }
    // Over the conditions, from the left edge below the top bar.
    const int top = ToolBar1->mapTo(DialogPanel, QPoint(0, ToolBar1->height())).y();
    MultiView1->setGeometry(0, top, qMin(MultiView1->width(), DialogPanel->width()), DialogPanel->height() - top);
    MultiView1->show();
    MultiView1->raise();
}

void TGvFindFrame::CloseWrapUp()
{
    StopAndWait();
    // The next showing starts at the conditions with the range in its place.
    MainLayout->hide();
    ResultShown = false;
    PlaceSidePanel();
    if (SavedRecord && CoreSoft) {
        // Also a hit stored as a new record leaves the source record its
        // own key and moment.
        CoreSoft->MyData().Assign(*SavedRecord);
        SavedRecord.reset();
        CoreSoft->VojFate->FlowDate().SetInputDateTime(SavedFlow);
        CoreSoft->AccFate();
    }
}

void TGvFindFrame::StartSearch()
{
    if (!CoreSoft)
        return;
    Hits.clear();
    DateFindStrB.clear();
    // The criteria alone: the lines of a run before go.
    MsgMemo->setText(ProgMemo->text());
    DateRangePanel->setEnabled(false);
    DateListView->clear();
    DateListView->hide();
    ProgressStop = false;
    TProgressFrame *progress = ProgressFrame.Ensure();
    progress->ShowFrame([this](QObject *) {
        // The stop button: the walk ends after its current step.
        ProgressStop = true;
        ProgressFrame.DeferRelease(this);
    });
    progress->ProgressBar->setRange(int(std::floor(StartDate->DateTime())), int(std::floor(EndDate->DateTime())));
    progress->ProgressBar->setValue(progress->ProgressBar->minimum());
    // The task copies the record on this thread; it never touches the core object afterwards.
    auto task = std::make_shared<TGvFindTask>(*CoreSoft, FindMode);
    task->Condition = Condition();
    const double start = StartDate->DateTime(), end = EndDate->DateTime();
    Worker = std::thread([this, task, start, end] {
        const int taken = task->Run(
            start, end, ProgressStop,
            [this](double M) {
                QMetaObject::invokeMethod(
                    this, [this, M] { AddHit(M); }, Qt::BlockingQueuedConnection);
            },
            [this](double M) {
                QMetaObject::invokeMethod(
                    this, [this, M] { SetProgress(M); }, Qt::BlockingQueuedConnection);
            });
        std::optional<double> stoppedAt;
        if (taken < TGvFindTask::StepCount(start, end) && task->Error.isEmpty())
            stoppedAt = std::floor(start) + (taken - 1) * TGvFindTask::StepDays;
        QMetaObject::invokeMethod(
            this, [this, task, stoppedAt] { SearchEnded(task->Error, stoppedAt); }, Qt::QueuedConnection);
    });
}

void TGvFindFrame::StopAndWait()
{
    ProgressStop = true;
    // The worker hands hits and progress over with blocking calls and ends
    // with the end step, which joins it: serve them until it has run.
    while (Worker.joinable())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void TGvFindFrame::AddHit(double Moment)
{
    Hits << Moment;
    const QString line = HitLine(Moment), lunar = HitLunarLine(Moment);
    DateFindStrB << line << lunar;
    auto *item = new QListWidgetItem(line + QLatin1Char('\n') + lunar);
    item->setData(GvFindMomentRole, Moment);
    DateListView->addItem(item);
}

void TGvFindFrame::SetProgress(double Moment)
{
    if (TProgressFrame *progress = ProgressFrame.Frame())
        progress->ProgressBar->setValue(int(std::floor(Moment)));
}

void TGvFindFrame::SearchEnded(const QString &Error, std::optional<double> StoppedAt)
{
    if (Worker.joinable())
        Worker.join();
    if (ProgressFrame && ProgressFrame->IsAttached()) {
        ProgressFrame->OkButtonClick();
    }
    DateRangePanel->setEnabled(true);
    DateListView->show();
    DateListView->scrollToTop();
    DateListView->clearSelection();
    if (StoppedAt)
        MsgMemo->setText(MsgMemo->text() + QLatin1Char('\n') +
                         SearchStoppedText(CoreSoft->SysOp->ShowDateYMD1(*StoppedAt, true, false)));
    if (!Error.isEmpty()) {
        MsgMemo->setText(MsgMemo->text() + QLatin1Char('\n') + Error);
        PersonalToast(Error.section(QLatin1Char('\n'), 0, 0), 0xFF8B0000);
    } else if (DateListView->count() == 0) {
        MessageBoxFrame.Ensure()->ShowFrame(Translate(QStringLiteral("SelUseNotFound")),
                                            [this](QObject *) { MessageBoxFrame.DeferRelease(this); });
    }
}

QString TGvFindFrame::HitLine(double Moment) const
{
    const TVojDate date(Moment, false);
    return CoreSoft->SysOp->ShowDateYMD1(Moment, true, false) + QLatin1Char('.') + WeekdayName(date.Week);
}

QString TGvFindFrame::HitLunarLine(double Moment) const
{
    const TVojDate date(Moment, false);
    const QString sep = QLocale().dateFormat(QLocale::ShortFormat).contains(QLatin1Char('-')) ? QStringLiteral("-")
                                                                                              : QStringLiteral("/");
    return LunarDateRowText(date, sep);
}

void TGvFindFrame::ResultClick(QListWidgetItem *Item)
{
    if (!Item || !CoreSoft)
        return;
    const double moment = Item->data(GvFindMomentRole).toDouble();
    if (!SavedRecord) {
        SavedRecord = std::make_unique<TMyData>();
        SavedRecord->Assign(CoreSoft->MyData());
        SavedFlow = CoreSoft->VojFate->FlowDate().InputDateTime();
    }
    // The chart of the hit: a birth at that moment in the natal view, or
    // the flow on it in the flow view.
    TVojDate &date = FindMode == 1 ? CoreSoft->MyData().FateDate() : CoreSoft->VojFate->FlowDate();
    date.SetInputDateTime(moment);
    CoreSoft->NowVojSoft = 3;
    CoreSoft->SysOp->LastMp[3] = FindMode == 1 ? TMpFateFrame::mmGvMp : TMpFateFrame::mmGvMpFlow;
    CoreSoft->AccFate();
    if (!ResultScreen) {
        ResultScreen = new TMpFateFrame(MainLayout);
        ResultScreen->CancelButton->hide();
        MainLayout->layout()->addWidget(ResultScreen);
    }
    ResultScreen->GvFindType = FindMode == 1 ? 2 : 1;
    // The chart takes the place of the range's side panel; leaving the
    // result view brings it back.
    ResultShown = true;
    PlaceSidePanel();
    MsgMemo->setText(ProgMemo->text());
    MainLayout->show();
    ResultScreen->show();
    ResultScreen->Show_(true);
}

void TGvFindFrame::CopyResults()
{
    if (QClipboard *clipboard = QApplication::clipboard()) {
        clipboard->setText(DateFindStrB.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        PersonalToast(Translate(QStringLiteral("CopyOk")), 0xFF0000FF);
    }
}

/*
 * Searches a range of days for boards that match the chosen conditions and shows a chosen hit as a
 * chart. A drawer holds the date range and, in turn, the condition buttons or the list of hits.
 * Starting a search takes a snapshot of the conditions and runs it on a pool thread, which hands
 * hits over through a locked queue and posts calls to the main thread. Widgets are touched on the
 * main thread only. One run exists at a time, held in FRun from StartSearch until SearchDone
 * releases it.
 */
#include "screens/divination/FrmCMDJFind.h"

#include "controls/style/VojStyleManager.h"
#include "controls/toast/VojToast.h"

#include "screens/divination/FrmMpDivin.h"
#include "screens/chart/VojScreenToast.h"
#include "screens/chart/VojSearchTexts.h"
#include "screens/chart/VojScreenWidgets.h"

#include "shell/dialogs/FrmProgress.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/VojFrameBars.h"

#include "controls/style/VojContrastStyle.h"
#include "shell/html/VojPlatformDialogs.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "charts/calendar/VojDateLayout.h"
#include "core/soft/VojSoft.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/lang/VojTermEnglish.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojWorkPools.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

namespace {
constexpr int MemoDesignedHeight = 90;
// These colours are also the state of a condition button: red means chosen, and the other two are
// the resting colours that a button returns to.
constexpr TAlphaColor ChosenColor = 0xFFFF0000;
constexpr TAlphaColor PlainColor = 0xFF000000;
constexpr TAlphaColor ExcludedColor = 0xFF8B4513;
// The data roles of a hit's row: its moment as a number and its board index, both read again when
// the row is clicked.
constexpr int RowMoment = Qt::UserRole;
constexpr int RowBoard = Qt::UserRole + 1;

void PaintCondition(QToolButton *Button, TAlphaColor Color)
{
    // The wanted colour is kept as a property because the drawn colour may differ for readability;
    // IsChosen compares the property, never the style sheet.
    Button->setProperty("TextColor", QVariant::fromValue(quint32(Color)));
    const QColor wanted = QColor::fromRgba(Color);
    // This may return another colour than the wanted one when the button's face gives too little
    // contrast.
    const QColor text = ReadableTextColor(Button, wanted);
    // Where the style's buttons are too dark for red text, the readable
    // colour is a pale pink that looks like the unchosen buttons' white: a
    // chosen button then carries its red as a fill.
    const bool redAsFill = Color == ChosenColor && text != wanted;
    Button->setStyleSheet(redAsFill ? QStringLiteral("QToolButton {color: #FFFFFF; background: #A00000; "
                                                     "font-weight: bold}")
                                    : QStringLiteral("QToolButton {color: %1}").arg(text.name()));
}

TAlphaColor ConditionColor(const QToolButton *Button)
{
    return Button->property("TextColor").value<quint32>();
}

QString ShortDate(double DayNumber)
{
    TWord y = 0, m = 0, d = 0;
    // The floor drops the time of day, which is the fraction of the day number.
    DecodeDayNumber(std::floor(DayNumber), y, m, d);
    return QLocale().toString(QDate(y, m, d), QLocale::ShortFormat);
}

QPushButton *FindPushButton(QWidget *Parent, const char *Name, const QString &Text)
{
    auto *button = new QPushButton(Parent);
    SetSignText(button, Text);
    button->setObjectName(QLatin1String(Name));
    return button;
}
} // namespace

// One running search: its engine, the condition snapshot and the stop flag,
// shared by the screen and the pool task.
struct TCMDJFindFrame::TFindRun
{
    // The rows' words are taken here, on the main thread.
    explicit TFindRun(const TVojCMDJ &Source) : Search(Source, TCMDJFindRowWords::OfInterface()) {}
    // The engine is built from the source on the main thread and afterwards driven by the pool
    // task.
    TCMDJFindSearch Search;
    // A copy of the choices at the start, so buttons changed during the run do not alter what it
    // looks for.
    TCMDJFindConditions Conditions;
    double First = 0, Last = 0;
    // Atomic because the main thread sets it while the pool task may be reading it.
    std::atomic<bool> Stop{false};

    // Hits wait here until the screen takes them, a batch per turn of its
    // event loop, so a click on Stop is seen between two batches even when
    // the search finds thousands faster than the list can show them.
    std::mutex Mutex;
    // Filled by the pool task and emptied by the screen, so it is touched only with Mutex held.
    std::vector<TCMDJFindHit> Pending;
    // True while a take is already on its way to the screen. It is guarded by the same mutex, so a
    // hit cannot slip in between the emptied queue and the cleared flag.
    bool TakePosted = false;
    // The earliest hit left out because the user stopped (main thread).
    double FirstDropped = std::numeric_limits<double>::infinity();

    // The last day whose every hit is listed: what a stopped run searched
    // whole, short of a day with a hit left out.
    double Reached() const { return std::min(Search.LastDay(), std::floor(FirstDropped) - 1); }

    // True when the screen must be asked to take the hits (none asked yet).
    bool Put(const TCMDJFindHit &Hit)
    {
        const std::lock_guard lock(Mutex);
        Pending.push_back(Hit);
        // The exchange returns the old flag: of three hits put before the screen takes them, only
        // the first gives true, so one call is posted and not three.
        return !std::exchange(TakePosted, true);
    }
    // Up to Most hits, first found first; More tells whether some are left
    // (the screen then asks again itself).
    std::vector<TCMDJFindHit> Take(std::size_t Most, bool &More)
    {
        const std::lock_guard lock(Mutex);
        const std::size_t n = std::min(Most, Pending.size());
        std::vector<TCMDJFindHit> taken(std::make_move_iterator(Pending.begin()),
                                        std::make_move_iterator(Pending.begin() + std::ptrdiff_t(n)));
        Pending.erase(Pending.begin(), Pending.begin() + std::ptrdiff_t(n));
        More = !Pending.empty();
        // While hits remain the flag stays set, because the screen posts its own next call. Once
        // the queue is empty the next Put must ask again.
        TakePosted = More;
        return taken;
    }
};

// The order matters: the drawer's widgets, the timer and both dates must exist before
// SetSearchMode and TodayButtonClick use them at the end.
TCMDJFindFrame::TCMDJFindFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("CMDJFindFrame"), TFrameShowType::Margin, 782, 960, AOwner)
{
    MultiView1 = new QWidget(DialogPanel);
    MultiView1->setObjectName(QStringLiteral("MultiView1"));
    MultiView1->setAttribute(Qt::WA_StyledBackground);
    MultiView1->setStyleSheet(QStringLiteral("#MultiView1 {background: palette(window)}"));
    MainLayout = new QWidget(DialogPanel);
    MainLayout->setObjectName(QStringLiteral("MainLayout"));
    auto *main = new QVBoxLayout(MainLayout);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    ToolBar1 = new TTopToolBar(MainLayout);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->CaptionLabel->setObjectName(QStringLiteral("CaptionLabel1"));
    ToolBar1->CaptionLabel->setText(QStringLiteral("奇門盤"));
    FindButton1 = ToolBar1->AddLeft(QStringLiteral("FindButton1"), QStringLiteral("奇門搜尋"));
    main->addWidget(ToolBar1);
    // This stretch holds the bar at the top while there is no board; it is removed when the first
    // chart is put in.
    main->addStretch(1);
    BuildDrawer();
    ResizeTimer = new QTimer(this);
    ResizeTimer->setInterval(100);
    ResizeTimer->setSingleShot(true);
    connect(ResizeTimer, &QTimer::timeout, this, &TCMDJFindFrame::VertScrollBox1Resize);
    connect(FindButton1, &QToolButton::clicked, this, &TCMDJFindFrame::ShowMaster);

    StartDate = std::make_unique<TVojDate>(false);
    EndDate = std::make_unique<TVojDate>(false);
    BackButton = CancelButton;
    // Translation has to come before the widths below are measured, since they depend on the
    // button texts.
    TranslateFrame();
    // The style keeps a worded push button at a width of its own that four
    // do not find on this row; each keeps at least its words' room.
    for (QPushButton *button : {DecMonthButton, IncMonthButton, TodayButton, DefButton}) {
        const QStyle *style = button->style();
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                                style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 2);
    }
    DateListShareSB->setText(Translate(QStringLiteral("copy")));
    // This must come before the call below: StartSearch takes a hidden FindButton as the sign to
    // search, and here only the range is to be set.
    SetSearchMode(false);
    // The null sender sets the range without the toast that a real click shows.
    TodayButtonClick(nullptr);
}

TCMDJFindFrame::~TCMDJFindFrame()
{
    // The task never waits for this thread, so waiting for it here is safe;
    // its queued calls die with the frame.
    if (FRun)
        FRun->Stop = true;
    FFuture.waitForFinished();
    // Deleting null does nothing when no chart was opened. A chart that exists takes itself out of
    // its parent, so Qt does not delete it a second time.
    delete ChartFrame;
}

// Builds the drawer from top to bottom. The scroll area with the conditions and the result area
// both have stretch 1, as they take turns in the same room; SetSearchMode shows one and hides the
// other.
void TCMDJFindFrame::BuildDrawer()
{
    auto *drawer = new QVBoxLayout(MultiView1);
    drawer->setContentsMargins(0, 0, 0, 0);
    drawer->setSpacing(2);
    TopToolBar = new TTopToolBar(MultiView1);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("奇門搜尋"));
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    FindButton = FindPushButton(TopToolBar, "FindButton", QStringLiteral("搜尋"));
    FindStopButton = FindPushButton(TopToolBar, "FindStopButton", QStringLiteral("關閉搜尋"));
    // Red, made to read on every shade of the button's own face (a dark
    // style's face is lighter than its bar). Its sheet keeps the words clear
    // of the button's edges, as the style does for a button without one.
    FindStopButton->setStyleSheet(
        QStringLiteral("color: %1; padding: 2px 8px").arg(ReadableTextColor(FindStopButton, Qt::red).name()));
    TopToolBar->AddRightWidget(FindButton);
    TopToolBar->AddRightWidget(FindStopButton);
    drawer->addWidget(TopToolBar);

    DateRangePanel = new QWidget(MultiView1);
    DateRangePanel->setObjectName(QStringLiteral("DateRangePanel"));
    auto *range = new QGridLayout(DateRangePanel);
    range->setContentsMargins(4, 2, 4, 2);
    auto *startLabel = new QLabel(QStringLiteral("起點"), DateRangePanel);
    startLabel->setObjectName(QStringLiteral("StartLabel"));
    auto *endLabel = new QLabel(QStringLiteral("終點"), DateRangePanel);
    endLabel->setObjectName(QStringLiteral("EndLabel"));
    StartDateButton = FindPushButton(DateRangePanel, "StartDateButton", QString());
    EndDateButton = FindPushButton(DateRangePanel, "EndDateButton", QString());
    for (QObject *dateButton : {StartDateButton, EndDateButton})
        MarkRunTimeText(dateButton); // they show the chosen days
    IncMonthButton = FindPushButton(DateRangePanel, "IncMonthButton", QStringLiteral("➕月"));
    DecMonthButton = FindPushButton(DateRangePanel, "DecMonthButton", QStringLiteral("➖月"));
    TodayButton = FindPushButton(DateRangePanel, "TodayButton", QStringLiteral("今日"));
    DefButton = FindPushButton(DateRangePanel, "DefButton", QStringLiteral("預設"));
    range->addWidget(startLabel, 0, 0);
    range->addWidget(StartDateButton, 0, 1, 1, 3);
    range->addWidget(endLabel, 1, 0);
    range->addWidget(EndDateButton, 1, 1, 1, 3);
    // The four buttons share their row by their words ("Defaults" whole),
    // not by the columns of the dates above.
    auto *steps = new QHBoxLayout;
    for (QPushButton *button : {DecMonthButton, IncMonthButton, TodayButton, DefButton})
        steps->addWidget(button);
    range->addLayout(steps, 2, 0, 1, 4);
    drawer->addWidget(DateRangePanel);

    VertScrollBox1 = new QScrollArea(MultiView1);
    VertScrollBox1->setObjectName(QStringLiteral("VertScrollBox1"));
    VertScrollBox1->setWidgetResizable(true);
    VertScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(VertScrollBox1);
    BuildGroups(content);
    VertScrollBox1->setWidget(content);
    drawer->addWidget(VertScrollBox1, 1);

    DateListLayout = new QWidget(MultiView1);
    DateListLayout->setObjectName(QStringLiteral("DateListLayout"));
    auto *list = new QVBoxLayout(DateListLayout);
    list->setContentsMargins(0, 0, 0, 0);
    DateListView = new QListWidget(DateListLayout);
    DateListView->setObjectName(QStringLiteral("DateListView"));
    MsgMemo = new QPlainTextEdit(DateListLayout);
    MsgMemo->setObjectName(QStringLiteral("MsgMemo"));
    MsgMemo->setReadOnly(true);
    MsgMemo->setFixedHeight(MemoDesignedHeight);
    auto *tools = new QWidget(DateListLayout);
    tools->setObjectName(QStringLiteral("DateListToolRectangle"));
    auto *toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(4, 0, 4, 0);
    DateListShareSB = new QToolButton(tools);
    DateListShareSB->setObjectName(QStringLiteral("DateListShareSB"));
    toolRow->addStretch(1);
    toolRow->addWidget(DateListShareSB);
    list->addWidget(DateListView, 1);
    list->addWidget(MsgMemo);
    list->addWidget(tools);
    drawer->addWidget(DateListLayout, 1);
    ApplyLightListTheme(DateListView, 0xFFFF0000);
    // A row longer than the drawer wraps rather than running on behind the
    // scroll bar.
    DateListView->setWordWrap(true);
    DateListView->setResizeMode(QListView::Adjust);
    DateListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(CancelButton, &QToolButton::clicked, this, &TCMDJFindFrame::CancelButtonClick);
    connect(FindButton, &QPushButton::clicked, this, &TCMDJFindFrame::FindButtonClick);
    connect(FindStopButton, &QPushButton::clicked, this, &TCMDJFindFrame::FindStopButtonClick);
    connect(StartDateButton, &QPushButton::clicked, this, &TCMDJFindFrame::StartDateButtonClick);
    connect(EndDateButton, &QPushButton::clicked, this, &TCMDJFindFrame::EndDateButtonClick);
    // The button is passed along because TodayButtonClick shows its toast only for this sender.
    connect(TodayButton, &QPushButton::clicked, this, [this] { TodayButtonClick(TodayButton); });
    // Both month buttons share one handler, which tells the direction by the button it receives.
    for (QPushButton *b : {IncMonthButton, DecMonthButton})
        connect(b, &QPushButton::clicked, this, [this, b] { IncMonthButtonClick(b); });
    connect(DefButton, &QPushButton::clicked, this, &TCMDJFindFrame::DefButtonClick);
    connect(DateListView, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *Item) { DateListViewItemClickEx(DateListView->row(Item)); });
    connect(DateListShareSB, &QToolButton::clicked, this, &TCMDJFindFrame::DateListShare_Execute);
}

// Makes one foldable block per condition group: a checkable header, an optional switch between any
// and all, and a grid of buttons. The lists filled here, indexed by group, are what IsChosen,
// SetChosen and SetDefaultConditions work on.
void TCMDJFindFrame::BuildGroups(QWidget *Host)
{
    auto *column = new QVBoxLayout(Host);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    for (int g = 0; g < CMDJFindGroupCount; ++g) {
        const TCMDJFindGroupInfo info = CMDJFindGroupInfo(TCMDJFindGroup(g));
        auto *header = new QToolButton(Host);
        header->setObjectName(QLatin1String(info.Name));
        header->setText(info.Caption);
        header->setCheckable(true);
        header->setChecked(true);
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        header->setArrowType(Qt::DownArrow);
        header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Open, the bar stands on the selection colour (the drawer's style
        // sheet reaches it).
        header->setStyleSheet(QLatin1String(CheckedToolButtonTextRule));
        auto *body = new QWidget(Host);
        auto *bodyColumn = new QVBoxLayout(body);
        bodyColumn->setContentsMargins(0, 0, 0, 0);
        // The switch is passed as a reference to the member pointer, so the call fills the member
        // itself. The label names built here, such as CMDJTypeOrLabel, are looked up again by
        // FindButtonClick.
        const auto addSwitch = [&](const char *Name, QCheckBox *&Switch) {
            auto *row = new QHBoxLayout;
            auto *orLabel = new QLabel(QStringLiteral("任一有"), body);
            orLabel->setObjectName(QLatin1String(Name) + QStringLiteral("OrLabel"));
            Switch = new QCheckBox(body);
            Switch->setObjectName(QLatin1String(Name) + QStringLiteral("AndOrSwitch"));
            auto *andLabel = new QLabel(QStringLiteral("同時有"), body);
            andLabel->setObjectName(QLatin1String(Name) + QStringLiteral("AndLabel"));
            row->addWidget(orLabel);
            row->addWidget(Switch);
            row->addWidget(andLabel);
            row->addStretch(1);
            bodyColumn->addLayout(row);
        };
        if (TCMDJFindGroup(g) == TCMDJFindGroup::CMDJType)
            addSwitch("CMDJType", CMDJTypeAndOrSwitch);
        else if (TCMDJFindGroup(g) == TCMDJFindGroup::Seat8)
            addSwitch("Seat8", Seat8AndOrSwitch);
        // The buttons carry the domain's terms: palaces, stems and branches
        // in the interface's language, stars, doors and spirits as written.
        auto *gridHost = new QWidget(body);
        gridHost->setObjectName(QLatin1String(info.Name) + QStringLiteral("Grid"));
        auto *grid = new QGridLayout(gridHost);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(1);
        GroupGrids[std::size_t(g)] = grid;
        GroupColumns[std::size_t(g)] = info.Columns;
        bodyColumn->addWidget(gridHost);
        std::vector<QToolButton *> &buttons = GroupButtons[std::size_t(g)];
        // The list is sized by the texts and filled by index, not by place in the grid, so that
        // position i matches Chosen[g][i] of the conditions. Placement must name every index,
        // because the entries are later used without a null test.
        buttons.assign(info.Texts.size(), nullptr);
        const bool excluded = TCMDJFindGroup(g) == TCMDJFindGroup::NotCMDJLayout;
        int slot = 0;
        // Placement gives the order on the screen, while Tag and the list keep the index of the
        // condition.
        for (int index : info.Placement) {
            auto *button = new QToolButton(gridHost);
            button->setText(info.Texts.value(index));
            button->setProperty("Tag", index);
            // TagFloat is the button's resting colour, where 0 stands for the plain one. SetChosen
            // and ToggleButton return to it when a condition is taken back.
            button->setProperty("TagFloat", QVariant::fromValue(quint32(excluded ? ExcludedColor : 0)));
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            PaintCondition(button, excluded ? ExcludedColor : PlainColor);
            // Taps are recognised in eventFilter and not by the clicked signal, so that dragging
            // the drawer over a button does not toggle it.
            button->installEventFilter(this);
            buttons[std::size_t(index)] = button;
            // The first two voids (year, month) exist but cannot be chosen.
            if (TCMDJFindGroup(g) == TCMDJFindGroup::SpaceDie && index < 2) {
                button->hide();
                // Skipping the rest leaves slot unchanged, so the next button takes this place and
                // the grid has no hole. The hidden button stays in the list, so the indexes keep
                // their meaning.
                continue;
            }
            // With 4 columns, slot 5 lands in row 5 / 4 = 1, column 5 % 4 = 1.
            grid->addWidget(button, slot / info.Columns, slot % info.Columns);
            ++slot;
        }
        // The header's checked state is the only record of open or folded; setChecked from code
        // runs this too and so folds the body.
        connect(header, &QToolButton::toggled, body, [body, header](bool Open) {
            body->setVisible(Open);
            header->setArrowType(Open ? Qt::DownArrow : Qt::RightArrow);
        });
        Expanders[std::size_t(g)] = header;
        ExpanderBodies[std::size_t(g)] = body;
        column->addWidget(header);
        column->addWidget(body);
    }
    column->addStretch(1);
}

void TCMDJFindFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    if (!FButtonsBuilt) {
        // The defaults are set only at the first showing, so the conditions a user chose are still
        // there when the frame is opened again.
        FButtonsBuilt = true;
        SetDefaultConditions();
    }
    FinishShow(std::move(DoClose1));
    ResizeTimer->start();
}

bool TCMDJFindFrame::IsChosen(TCMDJFindGroup Group, int Index) const
{
    const std::vector<QToolButton *> &buttons = GroupButtons[std::size_t(Group)];
    // The range is tested before the button is read; an index outside the group counts as not
    // chosen.
    return Index >= 0 && std::size_t(Index) < buttons.size() &&
           ConditionColor(buttons[std::size_t(Index)]) == ChosenColor;
}

void TCMDJFindFrame::SetChosen(TCMDJFindGroup Group, int Index, bool Chosen)
{
    const std::vector<QToolButton *> &buttons = GroupButtons[std::size_t(Group)];
    if (Index < 0 || std::size_t(Index) >= buttons.size())
        return;
    QToolButton *button = buttons[std::size_t(Index)];
    const TAlphaColor own = button->property("TagFloat").value<quint32>();
    // A button that is taken back returns to its own colour: brown in the NotCMDJLayout group,
    // black elsewhere.
    PaintCondition(button, Chosen ? ChosenColor : (own != 0 ? own : PlainColor));
}

void TCMDJFindFrame::ToggleButton(QToolButton *Button)
{
    const TAlphaColor own = Button->property("TagFloat").value<quint32>();
    // Brown and black both count as unchosen, so the first tap turns either to red and the second
    // restores the button's own colour.
    PaintCondition(Button, ConditionColor(Button) == ChosenColor ? (own != 0 ? own : PlainColor) : ChosenColor);
}

TCMDJFindConditions TCMDJFindFrame::ReadConditions() const
{
    // The loop follows the sizes of the condition lists; an index without a button reads as false.
    TCMDJFindConditions c;
    for (int g = 0; g < CMDJFindGroupCount; ++g)
        for (std::size_t i = 0; i < c.Chosen[std::size_t(g)].size(); ++i)
            c.Chosen[std::size_t(g)][i] = IsChosen(TCMDJFindGroup(g), int(i));
    c.CMDJTypeAnd = CMDJTypeAndOrSwitch->isChecked();
    c.Seat8And = Seat8AndOrSwitch->isChecked();
    return c;
}

// Puts back the conditions, both switches and the date range. Three long groups are folded; the
// others keep the state the user gave them.
void TCMDJFindFrame::SetDefaultConditions()
{
    const TCMDJFindConditions def = TCMDJFindConditions::Defaults();
    for (int g = 0; g < CMDJFindGroupCount; ++g)
        for (std::size_t i = 0; i < def.Chosen[std::size_t(g)].size(); ++i)
            SetChosen(TCMDJFindGroup(g), int(i), def.Chosen[std::size_t(g)][i]);
    CMDJTypeAndOrSwitch->setChecked(false);
    Seat8AndOrSwitch->setChecked(false);
    for (TCMDJFindGroup g : {TCMDJFindGroup::DayTG, TCMDJFindGroup::HourTG, TCMDJFindGroup::NotCMDJLayout})
        Expanders[std::size_t(g)]->setChecked(false);
    TodayButtonClick(TodayButton);
}

void TCMDJFindFrame::TodayButtonClick(QObject *Sender)
{
    StartDate->Today();
    // Over the board, where it covers none of the conditions.
    if (Sender == TodayButton)
        ShowToastClear(Translate(QStringLiteral("TodayOk")), 0xFF006400, MainLayout);
    // The moments are day numbers, so adding 30 moves the end by 30 days.
    EndDate->SetInputDateTime(StartDate->InputDateTime() + 30);
    // With the results open this starts a new search at once; otherwise it only refreshes the two
    // date buttons.
    StartSearch();
}

void TCMDJFindFrame::IncMonthButtonClick(QObject *Sender)
{
    // The range moves by 30 days, not by calendar months.
    if (Sender == IncMonthButton)
        StartDate->SetInputDateTime(EndDate->InputDateTime());
    else
        StartDate->SetInputDateTime(StartDate->InputDateTime() - 30);
    // The range is 30 days long after either button, whatever it was before. From 100 to 130,
    // forward gives 130 to 160 and back gives 70 to 100, so neighbouring ranges share their border
    // day.
    EndDate->SetInputDateTime(StartDate->InputDateTime() + 30);
    StartSearch();
}

void TCMDJFindFrame::StartDateButtonClick()
{
    InputDateFrameShow(Translate(QStringLiteral("StartDate")), 0);
}

void TCMDJFindFrame::EndDateButtonClick()
{
    InputDateFrameShow(Translate(QStringLiteral("EndDate")), 1);
}

void TCMDJFindFrame::InputDateFrameShow(const QString &Caption, int Tag)
{
    // Tag 0 edits the start and any other value the end. The raw pointer stays good in the
    // callback, since the dates are assigned to and never replaced here.
    TVojDate *target = Tag == 0 ? StartDate.get() : EndDate.get();
    InputDateFrame.Ensure()->ShowFrame(
        Caption,
        [this, target](QObject *) {
            TInputDateFrame *frame = InputDateFrame.Frame();
            if (frame && frame->ModalResult == mrOk) {
                target->Assign(*frame->InputVojDate);
                // Only the labels change here. A start later than the end is allowed for now;
                // StartSearch swaps the two.
                ShowDateRange();
            }
            // The release is put off because this code runs inside a callback of the very frame
            // that is to go.
            InputDateFrame.DeferRelease(this);
        },
        *target);
}

void TCMDJFindFrame::DefButtonClick()
{
    if (PlatformConfirm(Translate(QStringLiteral("DefDlg")), true))
        SetDefaultConditions();
}

void TCMDJFindFrame::FindButtonClick()
{
    const TCMDJFindConditions c = ReadConditions();
    // At least one condition of the CMDJType group is required; without it the search mode is not
    // entered.
    if (c.Count(TCMDJFindGroup::CMDJType) == 0) {
        MsgMemo->clear();
        PlatformMessage(Translate(QStringLiteral("NoChk")));
        return;
    }
    TCMDJFindWords words;
    // The words are read from the widgets, so the summary speaks the language that is on the
    // screen.
    for (QToolButton *expander : Expanders)
        words.Captions << expander->text();
    if (auto *any = findChild<QLabel *>(QStringLiteral("CMDJTypeOrLabel")))
        words.Any = any->text();
    if (auto *all = findChild<QLabel *>(QStringLiteral("CMDJTypeAndLabel")))
        words.All = all->text();
    MsgMemo->setPlainText(CMDJFindSummary(c, words));
    // The mode has to change first, because StartSearch goes no further than the range while
    // FindButton is showing.
    SetSearchMode(true);
    StartSearch();
}

void TCMDJFindFrame::FindStopButtonClick()
{
    DateRangePanel->setEnabled(true);
    // The found rows stay in the hidden list until the next search clears them.
    SetSearchMode(false);
}

void TCMDJFindFrame::CancelButtonClick()
{
    // With the results open, the back button first returns to the conditions; only the next press
    // closes the frame.
    if (!FindStopButton->isHidden()) {
        FindStopButtonClick();
        return;
    }
    CloseFind();
}

void TCMDJFindFrame::CloseFind()
{
    // The chart is hidden and kept for reuse. The frame's own bar comes back, since the click on a
    // hit had hidden it.
    if (ChartFrame) {
        ChartFrame->hide();
        ToolBar1->show();
    }
    CloseFrame(mrCancel);
}

void TCMDJFindFrame::ShowDateRange()
{
    StartDateButton->setText(ShortDate(StartDate->InputDateTime()));
    EndDateButton->setText(ShortDate(EndDate->InputDateTime()));
}

// Switches between conditions and results. The hidden flags of FindButton and FindStopButton are
// the only record of the mode; StartSearch and CancelButtonClick read them.
void TCMDJFindFrame::SetSearchMode(bool Searching)
{
    FindStopButton->setVisible(Searching);
    DateListLayout->setVisible(Searching);
    VertScrollBox1->setVisible(!Searching);
    FindButton->setVisible(!Searching);
    DefButton->setVisible(!Searching);
    ResizeTimer->start(); // the result area's share, once it is laid out
}

void TCMDJFindFrame::StartSearch()
{
    // A reversed range is put in order here, so every way of setting the dates may leave them
    // either way round.
    if (StartDate->InputDateTime() > EndDate->InputDateTime()) {
        const double start = StartDate->InputDateTime();
        StartDate->SetInputDateTime(EndDate->InputDateTime());
        EndDate->SetInputDateTime(start);
    }
    ShowDateRange();
    // In the conditions mode the range is only set.
    if (!FindButton->isHidden() || FRun || !CoreSoft || !CoreSoft->VojCMDJ)
        return;
    // The dates are locked for the run; SearchDone unlocks them.
    DateRangePanel->setEnabled(false);
    DateFindStrB.clear();
    // An earlier stopped run may have left its line on top of the summary. The extra 1 removes the
    // line break behind it: a line of 20 characters leaves the text from position 21.
    if (const QString memo = MsgMemo->toPlainText(); !FStoppedLine.isEmpty() && memo.startsWith(FStoppedLine))
        MsgMemo->setPlainText(memo.mid(FStoppedLine.size() + 1));
    FStoppedLine.clear();
    DateListView->hide();
    // Drawing is off while the rows come in; SearchDone turns it on again and shows the list.
    DateListView->setUpdatesEnabled(false);
    DateListView->clear();
    FRun = std::make_shared<TFindRun>(*CoreSoft->VojCMDJ);
    FRun->Conditions = ReadConditions();
    // Only whole days count, so any time of day in the two dates is cut off.
    FRun->First = std::trunc(StartDate->InputDateTime());
    FRun->Last = std::trunc(EndDate->InputDateTime());
    ProgressFrameShow(FRun->First, FRun->Last);
    // The task and its queued calls hold this copy, so the run outlives the reset of FRun until
    // the last of them is done.
    const std::shared_ptr<TFindRun> run = FRun;
    // The search runs on the pool thread and reaches the frame only through queued calls, which
    // the main thread carries out later in the order they were posted.
    FFuture = QtConcurrent::run(SearchPool(), [run, this] {
        run->Search.Run(
            run->First, run->Last, run->Conditions, run->Stop,
            [this, run](const TCMDJFindHit &Hit) {
                if (run->Put(Hit))
                    QMetaObject::invokeMethod(
                        this, [this, run] { TakeFoundDates(run, HitsPerTurn); }, Qt::QueuedConnection);
            },
            [this](double Day) {
                QMetaObject::invokeMethod(
                    this, [this, Day] { SetProgress(Day); }, Qt::QueuedConnection);
            });
        // Posted after the search has returned, so every hit is already in the queue when
        // SearchDone runs.
        QMetaObject::invokeMethod(
            this, [this] { SearchDone(); }, Qt::QueuedConnection);
    });
}

void TCMDJFindFrame::ProgressFrameShow(double First, double Last)
{
    TProgressFrame *progress = ProgressFrame.Ensure();
    progress->ShowFrame([this](QObject *) { ProgressFrameClose(); });
    // Cleared for the new run; it becomes true once the progress frame has been closed.
    ProgressStop = false;
    progress->ProgressBar->setRange(int(First), int(Last));
    progress->ProgressBar->setValue(int(First));
}

void TCMDJFindFrame::ProgressFrameClose()
{
    ProgressFrame.DeferRelease(this);
    // SearchDone reads this flag and then does not close the progress frame a second time.
    ProgressStop = true;
    // With no run left there is nothing to stop, as when the frame closes after SearchDone has
    // reset FRun.
    if (FRun)
        FRun->Stop = true;
}

void TCMDJFindFrame::SetProgress(double Day)
{
    // A queued progress call may arrive after the progress frame is gone, so it is asked for each
    // time. The minimum keeps the value inside the bar's range.
    if (TProgressFrame *progress = ProgressFrame.Frame())
        progress->ProgressBar->setValue(int(std::min<double>(Day, progress->ProgressBar->maximum())));
}

void TCMDJFindFrame::AddFoundDate(const TCMDJFindHit &Hit)
{
    const QString year =
        (CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->ShowDateYMD1(Hit.Moment, false, true) : ShortDate(Hit.Moment)) +
        QLatin1Char('.') + WeekdayName(Hit.Week);
    // The same two lines per hit are gathered as plain text, which the copy button later puts on
    // the clipboard.
    DateFindStrB += year + QLatin1Char('\n') + Hit.Lunar + QLatin1Char('\n');
    // Giving the list to the constructor appends the item at the end and makes the list its owner.
    auto *item = new QListWidgetItem(year + QLatin1Char('\n') + Hit.Lunar, DateListView);
    // The moment stays a number: replaying it never goes through a text.
    item->setData(RowMoment, Hit.Moment);
    item->setData(RowBoard, Hit.Board);
}

// Moves waiting hits into the list, at most Most at a time. If some are left it posts itself
// again, which lets clicks and repaints queued meanwhile be handled first.
void TCMDJFindFrame::TakeFoundDates(const std::shared_ptr<TFindRun> &Run, std::size_t Most)
{
    bool more = false;
    const std::vector<TCMDJFindHit> hits = Run->Take(Most, more);
    // A hit still waiting when the user stops is not listed.
    if (Run->Stop) {
        // The earliest dropped moment limits what may be called searched: one dropped at 45123.4
        // makes Reached at most 45123 - 1 = 45122.
        for (const TCMDJFindHit &hit : hits)
            Run->FirstDropped = std::min(Run->FirstDropped, hit.Moment);
        // No further call is posted here although hits may still wait; SearchDone takes the rest
        // and notes their moments too.
        return;
    }
    for (const TCMDJFindHit &hit : hits)
        AddFoundDate(hit);
    if (more)
        QMetaObject::invokeMethod(
            this, [this, Run, Most] { TakeFoundDates(Run, Most); }, Qt::QueuedConnection);
}

void TCMDJFindFrame::SearchDone()
{
    // One unlimited take empties the queue, since a batch posted by TakeFoundDates may still stand
    // behind this call. It must come before Reached, which needs to know each dropped hit.
    if (FRun)
        TakeFoundDates(FRun, std::numeric_limits<std::size_t>::max());
    // Stopped by the user: the summary says how far the rows go.
    if (FRun && FRun->Stop && FRun->Reached() < FRun->Last) {
        // Reached here means the run was stopped short of its last day; a stop that came too late
        // to leave anything out adds no line.
        const double reached = FRun->Reached();
        // The line is remembered without its line break so that the next StartSearch can find and
        // remove it.
        FStoppedLine = SearchStoppedText(
            CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->ShowDateYMD1(reached, false, true) : ShortDate(reached));
        MsgMemo->setPlainText(FStoppedLine + QLatin1Char('\n') + MsgMemo->toPlainText());
    }
    // The run is released before the progress frame is closed, so that ProgressFrameClose finds
    // none and does not mark a finished search as stopped.
    FRun.reset();
    if (TProgressFrame *progress = ProgressFrame.Frame(); progress && progress->IsAttached() && !ProgressStop)
        progress->OkButtonClick();
    DateListView->setUpdatesEnabled(true);
    DateListView->show();
    DateListView->scrollToTop();
    DateListView->clearSelection();
    // No row is current afterwards, so no hit looks chosen before the user taps one.
    DateListView->setCurrentRow(-1);
    DateRangePanel->setEnabled(true);
    if (DateListView->count() == 0)
        PlatformMessage(Translate(QStringLiteral("SelUseNotFound")));
}

void TCMDJFindFrame::DateListViewItemClickEx(int Row)
{
    // item() gives null for a row outside the list.
    QListWidgetItem *item = DateListView->item(Row);
    if (!item || !CoreSoft || !CoreSoft->VojCMDJ)
        return;
    QCoreApplication::processEvents();
    // The board is computed again on the clock the search read the moment
    // in, so the chart shows the board that matched.
    TVojDate &date = CoreSoft->VojCMDJ->MyCMDJ().CMDJDate();
    date.SetUseDateType(TUseDateType::Input);
    date.SetInputDateTime(item->data(RowMoment).toDouble());
    // The chart is made at the first chosen hit and reused for later ones, so its set-up and the
    // change of its back button happen once.
    if (!ChartFrame) {
        ChartFrame = new TMpDivinFrame(nullptr);
        ChartFrame->InitHourCB();
        ChartFrame->CancelButton->hide();
        ChartFrame->IsCMDJFind = true;
        ChartFrame->setParent(MainLayout);
        // The board takes the whole room below the bar: the space that
        // held it open before a hit was chosen goes.
        auto *column = static_cast<QVBoxLayout *>(MainLayout->layout());
        if (QLayoutItem *last = column->itemAt(column->count() - 1); last && last->spacerItem()) {
            column->removeItem(last);
            delete last;
        }
        // Position 1 is directly under ToolBar1; the stretch of 1 gives the chart all the
        // remaining height.
        column->insertWidget(1, ChartFrame, 1);
        // Its back button opens the search drawer instead: the search sign
        // in the back button's square (the bar has no room for the word
        // beside the module's menu in every language), the word as its tip.
        ChartFrame->CancelButton->disconnect();
        ChartFrame->CancelButton->setText(QStringLiteral("⌕"));
        ChartFrame->CancelButton->setStyleSheet(QStringLiteral("font-size: 30px;"));
        ChartFrame->CancelButton->setToolTip(CaptionLabel->text());
        ChartFrame->CancelButton->setAccessibleName(CaptionLabel->text());
        ChartFrame->CancelButton->setProperty("StyleLookup", QStringLiteral("searchtoolbutton"));
        connect(ChartFrame->CancelButton, &QToolButton::clicked, this, &TCMDJFindFrame::ShowMaster);
    }
    ChartFrame->show();
    CoreSoft->SysOp->LastMp[2] = item->data(RowBoard).toInt();
    // The type is the remainder of the board index by 4, so board 6 gives type 2, while LastMp
    // keeps the whole index.
    CoreSoft->VojCMDJ->VojMpCMDJType = TVojMpCMDJType(item->data(RowBoard).toInt() % 4);
    // The chart has a bar of its own, whose search button replaces this one.
    ToolBar1->hide();
    ChartFrame->CancelButton->show();
    HideMaster();
    // The time zone setting is global, so it is switched off only while the chart is drawn and
    // then put back for the other users of it.
    const int keep = DateLayoutUseTimeZone;
    DateLayoutUseTimeZone = 0;
    ChartFrame->Show_(false);
    DateLayoutUseTimeZone = keep;
}

void TCMDJFindFrame::DateListShare_Execute()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The platform may offer no clipboard; then nothing is copied and no toast appears.
    if (!clipboard)
        return;
    clipboard->setText(DateFindStrB);
    PersonalToast(Translate(QStringLiteral("CopyOk")), 0xD9000000);
}

void TCMDJFindFrame::ShowMaster()
{
    MultiView1->show();
    // In drawer mode the drawer overlaps the board, so it has to be raised as well as shown.
    MultiView1->raise();
}

void TCMDJFindFrame::HideMaster()
{
    // On a wide panel the drawer stands beside the board and stays open.
    if (!FDrawerMode)
        return;
    MultiView1->hide();
    // A visible chart is drawn again once the drawer is gone, with the time zone switched off as
    // for a clicked hit.
    if (ChartFrame && ChartFrame->isVisible()) {
        const int keep = DateLayoutUseTimeZone;
        DateLayoutUseTimeZone = 0;
        ChartFrame->Show_(false);
        DateLayoutUseTimeZone = keep;
    }
}

void TCMDJFindFrame::FrameResize()
{
    TVojFrame::FrameResize();
    // The drawer covers the board when it would take more than half the width: a drawer of 400
    // does so on a panel of 700 (half is 350), but not on one of 900 (half is 450).
    FDrawerMode = DrawerWidth > DialogPanel->width() / 2;
    PlaceAreas();
    ResizeTimer->start();
}

void TCMDJFindFrame::ShareResultArea()
{
    // On a short screen the summary would crowd the hits out: when at its
    // designed height it would be taller than the list, the two share the
    // result area evenly.
    auto *column = qobject_cast<QBoxLayout *>(DateListLayout->layout());
    if (DateListLayout->isHidden() || !column)
        return;
    // The sum of both heights does not depend on how they share the room now, so repeated calls
    // reach the same decision.
    const int room = DateListView->height() + MsgMemo->height();
    // With a room of 150 the list would keep 60, less than the memo's 90, so they share. With 200
    // it keeps 110 and the memo stays fixed; at exactly 180 it stays fixed too.
    const bool share = MemoDesignedHeight > room - MemoDesignedHeight;
    if (share) {
        // setFixedHeight had set both limits, so both must be opened before the stretch can take
        // effect.
        MsgMemo->setMinimumHeight(0);
        MsgMemo->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        MsgMemo->setFixedHeight(MemoDesignedHeight);
    }
    column->setStretchFactor(MsgMemo, share ? 1 : 0);
}

bool TCMDJFindFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    auto *button = qobject_cast<QToolButton *>(Watched);
    // Only the condition buttons carry a Tag; events of other watched objects go straight to the
    // base class.
    if (!button || button->parentWidget() == nullptr || !button->property("Tag").isValid())
        return TVojFrame::eventFilter(Watched, Event);
    const int scroll = VertScrollBox1->verticalScrollBar()->value();
    if (Event->type() == QEvent::MouseButtonPress) {
        FDownPos = static_cast<QMouseEvent *>(Event)->globalPosition().toPoint();
        // The scroll position at the press is kept, because the content may move under a finger
        // that hardly moves on the screen.
        FDownScroll = scroll;
    } else if (Event->type() == QEvent::MouseButtonRelease) {
        // A press that scrolled the drawer or moved away is no tap.
        const QPoint at = static_cast<QMouseEvent *>(Event)->globalPosition().toPoint();
        // A drift of up to 8 pixels each way and 5 of scrolling still counts as a tap; a move of 9
        // sideways does not.
        if (std::abs(scroll - FDownScroll) <= 5 && std::abs(at.x() - FDownPos.x()) <= 8 &&
            std::abs(at.y() - FDownPos.y()) <= 8)
            ToggleButton(button);
    }
    // The event is passed on in either case, so the button still shows its pressed look.
    return TVojFrame::eventFilter(Watched, Event);
}

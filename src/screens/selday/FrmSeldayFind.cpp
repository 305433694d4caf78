/*
 * Collects the conditions for a search over a range of days (activities, weekdays, participants'
 * years, seat and options), starts it and shows the results on the same page. ActivitySummary and
 * PeopleSummary turn the ticks of the lists into number lists, which Conditions copies with the
 * other choices into one value for the run. SetMode switches between conditions and results, and
 * the hidden state of FindButton is itself the record of the mode. NowEdit, raised around changes
 * made by code, keeps the signals of lists and boxes from being handled as the user's.
 */
#include "screens/selday/FrmSeldayFind.h"
#include "foundation/platform/VojClock.h"

#include "screens/house/FrmCompass.h"
#include "screens/chart/VojScreenLanguage.h"
#include "screens/chart/VojLunarDateTexts.h"
#include "screens/chart/VojSearchTexts.h"
#include "screens/chart/VojScreenWidgets.h"
#include "screens/selday/FrmSelday.h"
#include "screens/selday/VojSeldayFindRun.h"

#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/VojPagePanel.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmProgress.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/VojFrameBars.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "controls/style/VojStyleManager.h"
#include "controls/toast/VojToast.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojTermEnglish.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncMath.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojClock.h"
#include "foundation/platform/VojFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Both ends are included, 401 rows in all. PeopleSummary gets a year back from its row number,
// 1800 + 190 = 1990, so the year list must start at kFirstYear and have no gaps or extra rows.
constexpr int kFirstYear = 1800, kLastYear = 2200;
constexpr TAlphaColor kToastDark = 0xD9000000, kToastGreen = 0xFF006400;

QLabel *FindLabel(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *label = new QLabel(Text, Parent);
    label->setObjectName(Name);
    return label;
}

template <class W>
W *Named(W *Widget, const QString &Name)
{
    Widget->setObjectName(Name);
    return Widget;
}

QToolButton *NewMoveButton(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *button = Named(new QToolButton(Parent), Name);
    button->setText(Text);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(32);
    return button;
}

QPlainTextEdit *NewMemo(QWidget *Parent, const QString &Name, int Height)
{
    auto *memo = Named(new QPlainTextEdit(Parent), Name);
    memo->setReadOnly(true);
    memo->setFixedHeight(Height);
    return memo;
}

QListWidgetItem *AddTick(QListWidget *List, const QString &Text, int Tag, bool Ticked)
{
    // With the list as parent the row is in it at once, so setting flags, state and data below can
    // emit itemChanged. Callers therefore raise NowEdit while filling. The summaries read back the
    // number under Qt::UserRole.
    auto *item = new QListWidgetItem(Text, List);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Ticked ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, Tag);
    return item;
}

void UntickAll(QListWidget *List)
{
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->flags() & Qt::ItemIsUserCheckable)
            List->item(i)->setCheckState(Qt::Unchecked);
}

QString SeldayFindShortDate(const TVojDate &Date)
{
    TWord y, m, d;
    // The whole part of the value is the day and the fraction the time; floor leaves the day.
    DecodeDayNumber(std::floor(Date.InputDateTime()), y, m, d);
    return QLocale().toString(QDate(y, m, d), QLocale::ShortFormat);
}

// A list that shows only while its drop-down is open: it goes with it.
class TDropOnlyCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    void hidePopup() override
    {
        QComboBox::hidePopup();
        hide();
    }
};

QString TabCaption(const QString &Designed, int Count)
{
    // Built from the designed caption each time, so counts replace one another instead of piling
    // up: 用事, then 用事 (3), then 用事 (2). A count of 0 gives the bare caption.
    return Count > 0 ? Designed + QStringLiteral(" (%1)").arg(Count) : Designed;
}

} // namespace

TSeldayFindFrame::TSeldayFindFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("SeldayFindFrame"), TFrameShowType::Margin, 360, 560, AOwner),
      StartDate(std::make_unique<TVojDate>()), EndDate(std::make_unique<TVojDate>())
{
    MultiView1 = Named(new QWidget(DialogPanel), QStringLiteral("MultiView1"));
    MultiView1->setAttribute(Qt::WA_StyledBackground);
    MultiView1->setStyleSheet(QStringLiteral("#MultiView1 {background: palette(window)}"));
    TopToolBar = new TTopToolBar(MultiView1);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("選吉探日"));
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    FindButton = TopToolBar->AddRight(QStringLiteral("FindButton"), QStringLiteral("搜尋"), 64);
    SelUseButton = TopToolBar->AddRight(QStringLiteral("SelUseButton"), QStringLiteral("關閉搜尋"), 80);

    auto *layout = new QVBoxLayout(MultiView1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(TopToolBar);
    BuildConditions(MultiView1);
    layout->addWidget(DateRangePanel);
    layout->addWidget(SeldayTabControl, 1);
    layout->addWidget(BuildResults(), 1);
    BuildDetail();

    Run = new TSeldayFindRun(this);
    connect(Run, &TSeldayFindRun::Progress, this, &TSeldayFindFrame::RunProgress);
    connect(Run, &TSeldayFindRun::Finished, this, &TSeldayFindFrame::RunEnd);
    connect(CancelButton, &QToolButton::clicked, this, &TSeldayFindFrame::CancelButtonClick);
    connect(FindButton, &QToolButton::clicked, this, &TSeldayFindFrame::FindButtonClick);
    connect(SelUseButton, &QToolButton::clicked, this, &TSeldayFindFrame::SelUseButtonClick);
    BackButton = CancelButton;
    // Translation comes before the steps that read texts back: the button widths are measured on
    // the translated words, and the two tab captions are saved in the form to which TabCaption
    // later adds its counts.
    TranslateFrame();
    // The bar's worded buttons as wide as their words and a margin, so that
    // no word touches its button's edge ("Close search").
    for (QToolButton *b : {FindButton, SelUseButton})
        TTopToolBar::FitWordedButton(b, b->text());
    // The heavy signs fall back to full-width ones where the font has none.
    for (QToolButton *b : {DecMonthButton, IncMonthButton})
        SetSignText(b, b->text());
    DesignedSelUseCaption = SeldayTabControl->tabText(0);
    DesignedMultiCaption = SeldayTabControl->tabText(1);
    DateListShareSB->setText(Translate(QStringLiteral("copy")));
    TodayButtonClick(false);
    SetMode(false);
}

TSeldayFindFrame::~TSeldayFindFrame() = default;

void TSeldayFindFrame::BuildConditions(QWidget *Parent)
{
    DateRangePanel = Named(new QWidget(Parent), QStringLiteral("DateRangePanel"));
    auto *grid = new QGridLayout(DateRangePanel);
    grid->setContentsMargins(6, 2, 6, 2);
    StartDateButton = Named(new QPushButton(DateRangePanel), QStringLiteral("StartDateButton"));
    EndDateButton = Named(new QPushButton(DateRangePanel), QStringLiteral("EndDateButton"));
    for (QObject *dateButton : {StartDateButton, EndDateButton})
        MarkRunTimeText(dateButton); // they show the chosen days
    TodayButton = NewMoveButton(DateRangePanel, QStringLiteral("TodayButton"), QStringLiteral("今日"));
    DecMonthButton = NewMoveButton(DateRangePanel, QStringLiteral("DecMonthButton"), QStringLiteral("➖月"));
    IncMonthButton = NewMoveButton(DateRangePanel, QStringLiteral("IncMonthButton"), QStringLiteral("➕月"));
    grid->addWidget(FindLabel(DateRangePanel, QStringLiteral("StartLabel"), QStringLiteral("起點")), 0, 0);
    grid->addWidget(StartDateButton, 0, 1);
    grid->addWidget(FindLabel(DateRangePanel, QStringLiteral("EndLabel"), QStringLiteral("終點")), 0, 2);
    grid->addWidget(EndDateButton, 0, 3);
    auto *moves = new QHBoxLayout;
    for (QToolButton *b : {TodayButton, DecMonthButton, IncMonthButton})
        moves->addWidget(b);
    grid->addLayout(moves, 1, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    connect(TodayButton, &QToolButton::clicked, this, [this] { TodayButtonClick(true); });
    connect(DecMonthButton, &QToolButton::clicked, this, [this] { IncMonthButtonClick(false); });
    connect(IncMonthButton, &QToolButton::clicked, this, [this] { IncMonthButtonClick(true); });
    connect(StartDateButton, &QPushButton::clicked, this, [this] { DateButtonClick(0); });
    connect(EndDateButton, &QPushButton::clicked, this, [this] { DateButtonClick(1); });

    SeldayTabControl = Named(new QTabWidget(Parent), QStringLiteral("SeldayTabControl"));
    SelUseTab = BuildSelUseTab();
    MultiTab = BuildMultiTab();
    SeldayTabControl->addTab(SelUseTab, QStringLiteral("用事"));
    SeldayTabControl->addTab(MultiTab, QStringLiteral("多人擇日"));
    // Connected after both tabs are in: adding the first one already changes the current tab, and
    // the handler would then load the introduction during construction.
    connect(SeldayTabControl, &QTabWidget::currentChanged, this, &TSeldayFindFrame::SeldayTabControlChange);
}

QWidget *TSeldayFindFrame::BuildSelUseTab()
{
    auto *tab = Named(new QWidget, QStringLiteral("SelUseTab"));
    auto *v = new QVBoxLayout(tab);
    v->setContentsMargins(4, 4, 4, 4);
    SelMemo = NewMemo(tab, QStringLiteral("SelMemo"), 48);
    v->addWidget(SelMemo);
    auto *andOr = new QHBoxLayout;
    andOr->addWidget(FindLabel(tab, QStringLiteral("AndOrLabel"), QStringLiteral("複選用事")));
    AndOrRB0 = Named(new QRadioButton(QStringLiteral("全含"), tab), QStringLiteral("AndOrRB0"));
    AndOrRB1 = Named(new QRadioButton(QStringLiteral("任一"), tab), QStringLiteral("AndOrRB1"));
    // Conditions reads this button alone: checked asks for all chosen activities, unchecked for
    // any one of them. The common parent of the two buttons is what makes them exclude each other.
    AndOrRB0->setChecked(true);
    andOr->addWidget(AndOrRB0);
    andOr->addWidget(AndOrRB1);
    andOr->addStretch(1);
    v->addLayout(andOr);
    v->addWidget(FindLabel(tab, QStringLiteral("WeekLabel"), QStringLiteral("星期")));
    WeekListView = Named(new QListWidget(tab), QStringLiteral("WeekListView"));
    WeekListView->setFlow(QListView::LeftToRight);
    WeekListView->setWrapping(true);
    WeekListView->setFixedHeight(56);
    v->addWidget(WeekListView);
    auto *head = new QHBoxLayout;
    head->addWidget(FindLabel(tab, QStringLiteral("SelUseLabel"), QStringLiteral("用事")), 1);
    UnSelAllButton = Named(new QPushButton(QStringLiteral("全消"), tab), QStringLiteral("UnSelAllButton"));
    head->addWidget(UnSelAllButton);
    v->addLayout(head);
    SelUseListView = Named(new QListWidget(tab), QStringLiteral("SelUseListView"));
    v->addWidget(SelUseListView, 1);
    ApplyLightListTheme(SelUseListView, 0xFFFFFF00);
    ApplyLightListTheme(WeekListView, 0xFF008000);
    connect(UnSelAllButton, &QPushButton::clicked, this, &TSeldayFindFrame::UnSelAllButtonClick);
    connect(SelUseListView, &QListWidget::itemChanged, this, [this] {
        if (!NowEdit)
            ActivitySummary();
    });
    connect(SelUseListView, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *Item) {
        // Headers carry -1 and fail the range test, so a double click on them opens nothing. The
        // texts hold their line breaks as two characters, a backslash and an n; these are replaced
        // by real breaks in a copy, and the table stays as it is.
        const int n = Item->data(Qt::UserRole).toInt();
        if (n >= 0 && n < Term::SelUseDoc.size())
            MessageBoxFrameShow(
                QStringLiteral("【") + Term::SelUse.value(n) + QStringLiteral("】\n\n") +
                    QString(Term::SelUseDoc.value(n)).replace(QStringLiteral("\\n"), QStringLiteral("\n")),
                230);
    });
    return tab;
}

QWidget *TSeldayFindFrame::BuildMultiTab()
{
    auto *page = Named(new QWidget, QStringLiteral("MultiTab"));
    // The introduction lies over the people part until the user agrees.
    auto *stack = new QGridLayout(page);
    stack->setContentsMargins(0, 0, 0, 0);
    MultiLayout = Named(new QWidget(page), QStringLiteral("MultiLayout"));
    stack->addWidget(MultiLayout, 0, 0);
    stack->addWidget(BuildMultiDoc(page), 0, 0);
    QWidget *tab = MultiLayout;
    auto *v = new QVBoxLayout(tab);
    v->setContentsMargins(4, 4, 4, 4);
    MultiMemo = NewMemo(tab, QStringLiteral("MultiMemo"), 60);
    v->addWidget(MultiMemo);
    TestChk = Named(new QCheckBox(QStringLiteral("驗算過程"), tab), QStringLiteral("TestChk"));
    TestChk->setToolTip(QStringLiteral("顯示全部日期及時辰"));
    NoAfternoonChk = Named(new QCheckBox(QStringLiteral("午後不用"), tab), QStringLiteral("NoAfternoonChk"));
    NoSueyPohChk = Named(new QCheckBox(QStringLiteral("歲破不用（年支沖日支）"), tab), QStringLiteral("NoSueyPohChk"));
    AngleChk = Named(new QCheckBox(tab), QStringLiteral("AngleChk"));
    AngleSB = Named(new QPushButton(QStringLiteral("坐向"), tab), QStringLiteral("AngleSB"));
    // In no layout: SeatMenuClose places it over AngleSB when a list is wanted, and closing the
    // drop-down hides it again.
    SeatCB = Named(new TDropOnlyCombo(tab), QStringLiteral("SeatCB"));
    SeatCB->hide();
    auto *options = new QGridLayout;
    options->addWidget(TestChk, 0, 0);
    options->addWidget(NoAfternoonChk, 0, 1);
    options->addWidget(AngleChk, 1, 0);
    options->addWidget(AngleSB, 1, 1);
    options->addWidget(NoSueyPohChk, 2, 0, 1, 2);
    v->addLayout(options);
    auto *head = new QHBoxLayout;
    head->addWidget(FindLabel(tab, QStringLiteral("YearLabel"), QStringLiteral("請由下勾選參加人員：")), 1);
    MultiUnSelAllButton = Named(new QPushButton(QStringLiteral("全消"), tab), QStringLiteral("MultiUnSelAllButton"));
    head->addWidget(MultiUnSelAllButton);
    v->addLayout(head);
    YearListView = Named(new QListWidget(tab), QStringLiteral("YearListView"));
    v->addWidget(YearListView, 1);
    ApplyLightListTheme(YearListView, 0xFF800080);
    connect(MultiUnSelAllButton, &QPushButton::clicked, this, &TSeldayFindFrame::MultiUnSelAllButtonClick);
    connect(YearListView, &QListWidget::itemChanged, this, [this] {
        if (!NowEdit)
            PeopleSummary();
    });
    connect(AngleSB, &QPushButton::clicked, this, &TSeldayFindFrame::AngleSBClick);
    // Not currentIndexChanged: after filling, row 0 is already current, and choosing it would be
    // no change. This signal reports that pick too, and stays silent for changes made by code.
    connect(SeatCB, &QComboBox::activated, this, &TSeldayFindFrame::SeatCBChange);
    connect(AngleChk, &QCheckBox::toggled, this, [this](bool On) {
        if (!NowEdit)
            ShowToast(Translate(On ? QStringLiteral("UseSeat") : QStringLiteral("NoUseSeat")), kToastDark);
    });
    connect(TestChk, &QCheckBox::toggled, this, [this](bool On) {
        if (!NowEdit)
            ShowToast(Translate(On ? QStringLiteral("SelTest") : QStringLiteral("NoSelTest")), kToastDark);
    });
    return page;
}

QWidget *TSeldayFindFrame::BuildMultiDoc(QWidget *Parent)
{
    MultiDocLayout = Named(new QWidget(Parent), QStringLiteral("MultiDocLayout"));
    MultiDocLayout->setAutoFillBackground(true);
    auto *v = new QVBoxLayout(MultiDocLayout);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    HtPanel1 = Named(new QTextBrowser(MultiDocLayout), QStringLiteral("HtPanel1"));
    UsePaperColours(HtPanel1);
    HtPanel1->setSearchPaths({ImageFolder()});
    auto *bar = Named(new QWidget(MultiDocLayout), QStringLiteral("MultiDocToolBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 4, 4, 4);
    MultiStartButton =
        Named(new QPushButton(QStringLiteral("同意並開始使用"), bar), QStringLiteral("MultiStartButton"));
    MultiStartButton->setMinimumHeight(36);
    row->addStretch(1);
    row->addWidget(MultiStartButton);
    row->addStretch(1);
    v->addWidget(HtPanel1, 1);
    v->addWidget(bar);
    connect(MultiStartButton, &QPushButton::clicked, this, &TSeldayFindFrame::MultiStartButtonClick);
    return MultiDocLayout;
}

void TSeldayFindFrame::SeldayTabControlChange()
{
    // The introduction is loaded at the first tab change, whichever way it goes, and then kept.
    // The style sheet has to be set before setHtml to act on the page.
    if (!HtPanel1->document()->isEmpty())
        return;
    HtPanel1->document()->setDefaultStyleSheet(SeldayPageStyleSheet());
    HtPanel1->setHtml(SeldayHeadPage(SeldayCurrentPageStyle(),
                                     QStringLiteral("<p class=\"doc2\">") + Translate(QStringLiteral("SelMultiDoc")) +
                                         QStringLiteral("</p>\n<p class=\"doc\">") +
                                         Translate(QStringLiteral("SelMultiDoc2")) + QStringLiteral("</p>")));
}

void TSeldayFindFrame::MultiStartButtonClick()
{
    if (CoreSoft && CoreSoft->SysOp) {
        // ShowFrame shows the introduction while this value is not 0, so storing 0 keeps later
        // showings from opening with it.
        CoreSoft->SysOp->LastMultiDocShow = 0;
        SaveScreenChoice();
    }
    MultiDocLayout->hide();
}

void TSeldayFindFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    FillLists();
    ActivitySummary();
    FillYearList();
    NowEdit = true;
    // The seat condition starts switched off at each showing, but SeatAngle is kept: SetSeat with
    // false writes its label without ticking the box. NowEdit holds back the toast.
    AngleChk->setChecked(false);
    NowEdit = false;
    SetSeat(SeatAngle, false);
    MultiLayout->show();
    MultiStartButton->show();
    MultiDocLayout->setVisible(CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->LastMultiDocShow != 0);
    YearListView->setFocus();
    HideWaitIndicator();
}

void TSeldayFindFrame::FillLists()
{
    NowEdit = true;
    // Both lists are filled while empty and then left alone, so their ticks survive to the next
    // showing. Weekdays go in order 1 to 7, because Conditions maps rows to entries by position.
    if (WeekListView->count() == 0)
        for (int w = 1; w <= 7; ++w)
            AddTick(WeekListView, WeekdayName(w), w, true);
    if (SelUseListView->count() == 0) {
        int n = 0;
        for (size_t g = 0; g < SeldayFind::ActivityGroupEnds.size(); ++g) {
            auto *header = new QListWidgetItem(Term::SelUseGroup.value(int(g)), SelUseListView);
            header->setFlags(Qt::ItemIsEnabled);
            header->setData(Qt::UserRole, -1);
            QFont bold = header->font();
            bold.setBold(true);
            header->setFont(bold);
            // n runs on through the groups, and an entry of ActivityGroupEnds is the last number
            // of its group, included. With ends 4 and 9, say, the first group takes 0 to 4 and the
            // second 5 to 9. The number serves as index into Term::SelUse and as the row's tag.
            for (; n <= SeldayFind::ActivityGroupEnds[g]; ++n)
                AddTick(SelUseListView, Term::SelUse.value(n), n, false);
        }
    }
    NowEdit = false;
}

void TSeldayFindFrame::FillYearList()
{
    const bool era = CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->TaiwanYear;
    // The clock gives the year where there is no core date. It decides which row becomes current
    // and is scrolled to the middle; a year outside 1800 to 2200 matches no row, hence the null
    // test at the end.
    const int now = CoreSoft && CoreSoft->NowDate ? CoreSoft->NowDate->Year_() : VojClock::Now().date().year();
    NowEdit = true;
    YearListView->clear();
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        // One number stands for the year's stem and branch: fg % 10 picks the stem and fg % 12 the
        // branch, so 13 gives entries 3 and 1. It is also the row's tag, from which PeopleSummary
        // takes it.
        const int fg = SeldayFind::YearFG(y);
        const QString p = era ? QStringLiteral("(") + RocYearText(y) + QStringLiteral(") ") : QString();
        auto *item =
            AddTick(YearListView,
                    QStringLiteral("%1 %2%3%4 年").arg(y).arg(p, Term::Stem.value(fg % 10), Term::Bran.value(fg % 12)),
                    fg, false);
        if (y == now)
            YearListView->setCurrentItem(item);
    }
    NowEdit = false;
    if (QListWidgetItem *current = YearListView->currentItem())
        YearListView->scrollToItem(current, QAbstractItemView::PositionAtCenter);
}

void TSeldayFindFrame::ActivitySummary()
{
    // Rebuilt from the ticks each time, in list order, so a removed tick leaves nothing behind.
    // FindButtonClick and Conditions use this list and not the ticks: a tick changed under NowEdit
    // counts only once this has run.
    SelUseNo.clear();
    QString text = Translate(QStringLiteral("SelUse"));
    for (int i = 0; i < SelUseListView->count(); ++i) {
        const QListWidgetItem *item = SelUseListView->item(i);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked) {
            SelUseNo.push_back(item->data(Qt::UserRole).toInt());
            text += item->text() + QStringLiteral(".");
        }
    }
    if (SelUseNo.empty())
        text += Translate(QStringLiteral("NoSel"));
    SeldayTabControl->setTabText(0, TabCaption(DesignedSelUseCaption, int(SelUseNo.size())));
    SelMemo->setPlainText(text);
}

void TSeldayFindFrame::PeopleSummary()
{
    UserYear.clear();
    UserFG.clear();
    QString list;
    for (int i = 0; i < YearListView->count(); ++i) {
        const QListWidgetItem *item = YearListView->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        // UserYear and UserFG run in parallel: the same position in both belongs to the same
        // ticked row, so the two must be pushed together.
        UserYear.push_back(kFirstYear + i);
        UserFG.push_back(item->data(Qt::UserRole).toInt());
        list += QLatin1Char('\n') + item->text();
    }
    const int n = int(UserYear.size());
    MultiMemo->setPlainText(
        n > 0 ? Translate(QStringLiteral("SelUser")).replace(QStringLiteral("%d"), QString::number(n)) + list
              : Translate(QStringLiteral("NoSel")));
    SeldayTabControl->setTabText(1, TabCaption(DesignedMultiCaption, n));
}

void TSeldayFindFrame::UnSelAllButtonClick()
{
    // Without NowEdit a full summary would run for each row that loses its tick; this way one runs
    // at the end. MultiUnSelAllButtonClick does the same for the years.
    NowEdit = true;
    UntickAll(SelUseListView);
    NowEdit = false;
    ActivitySummary();
}

void TSeldayFindFrame::MultiUnSelAllButtonClick()
{
    NowEdit = true;
    UntickAll(YearListView);
    NowEdit = false;
    PeopleSummary();
}

void TSeldayFindFrame::TodayButtonClick(bool Toast)
{
    StartDate->Today();
    if (Toast)
        ShowToast(Translate(QStringLiteral("TodayOk")), kToastGreen);
    EndDate->SetInputDateTime(StartDate->InputDateTime() + 30);
    RangeRefresh();
}

void TSeldayFindFrame::IncMonthButtonClick(bool Forward)
{
    // Ranges join at a shared day: 1000 to 1030 becomes 1030 to 1060 forward, or 970 to 1000 back.
    // The length is 30 days afterwards, even if the user had chosen another. StartDate is set
    // first, as the new end is counted from it.
    StartDate->SetInputDateTime(Forward ? EndDate->InputDateTime() : StartDate->InputDateTime() - 30);
    EndDate->SetInputDateTime(StartDate->InputDateTime() + 30);
    RangeRefresh();
}

void TSeldayFindFrame::DateButtonClick(int Which)
{
    // The callback below refers to this very object, which the frame owns, so an accepted input
    // goes straight into StartDate or EndDate; any result but mrOk changes nothing. A start after
    // the end is kept for the moment, and RangeRefresh swaps the two when the user starts the
    // search.
    TVojDate &date = Which == 0 ? *StartDate : *EndDate;
    TInputDateFrame *input = InputDateFrame.Ensure();
    input->setProperty("Tag", Which);
    input->ShowFrame(
        Translate(Which == 0 ? QStringLiteral("StartDate") : QStringLiteral("EndDate")),
        [this, &date](QObject *) {
            TInputDateFrame *frame = InputDateFrame.Frame();
            if (frame && frame->ModalResult == mrOk && frame->InputVojDate) {
                date.SetInputDateTime(frame->InputVojDate->InputDateTime());
                StartDateButton->setText(SeldayFindShortDate(*StartDate));
                EndDateButton->setText(SeldayFindShortDate(*EndDate));
            }
            InputDateFrame.DeferRelease(this);
        },
        date);
}

void TSeldayFindFrame::RangeRefresh()
{
    // Reversed ends are swapped, not refused: 1030 and 1000 become 1000 and 1030, so the run gets
    // them in ascending order. A run starts from here in results mode alone; while the conditions
    // show, just the button texts change.
    if (StartDate->InputDateTime() > EndDate->InputDateTime()) {
        const double start = StartDate->InputDateTime();
        StartDate->SetInputDateTime(EndDate->InputDateTime());
        EndDate->SetInputDateTime(start);
    }
    StartDateButton->setText(SeldayFindShortDate(*StartDate));
    EndDateButton->setText(SeldayFindShortDate(*EndDate));
    if (ResultsMode())
        StartRun();
}

void TSeldayFindFrame::ShowRunStopped(const TSeldayFindResult &Result)
{
    // The line of the run before goes; a stopped run says where it ended.
    QString memo = SelMemo1->toPlainText();
    // The old line is cut off only if the memo still begins with it, since SetMode may have
    // rewritten the memo. The added 1 removes its line break too. Two stopped runs in a row thus
    // show one line, that of the later run.
    if (!StoppedLine.isEmpty() && memo.startsWith(StoppedLine + QLatin1Char('\n')))
        memo = memo.mid(StoppedLine.size() + 1);
    StoppedLine.clear();
    if (Result.Stopped) {
        TVojDate reached(false);
        reached.SetInputDateTime(Result.Reached);
        StoppedLine = SearchStoppedText(SeldayFindShortDate(reached));
        memo = StoppedLine + QLatin1Char('\n') + memo;
    }
    SelMemo1->setPlainText(memo);
}

bool TSeldayFindFrame::ResultsMode() const
{
    // isHidden tells what SetMode asked for. Testing isVisible instead would report results mode
    // whenever the frame itself is off the screen.
    return FindButton->isHidden();
}

void TSeldayFindFrame::PaintCloseSearch()
{
    // A deep red on a light bar, a light one on a dark bar, made to read at
    // 4.5:1 on the bar and on every shade of the button's own face (shown
    // while pressed or hovered), in the style the button shows now.
    SelUseButton->setStyleSheet(QString());
    const bool dark = SelUseButton->palette().color(QPalette::Window).lightness() < 128;
    const QColor red = ReadableTextColor(SelUseButton, dark ? QColor(0xFF8080) : QColor(0xC00000));
    SelUseButton->setStyleSheet(QStringLiteral("color: %1").arg(red.name()));
}

void TSeldayFindFrame::SetMode(bool Results)
{
    SeldayTabControl->setVisible(!Results);
    FindButton->setVisible(!Results);
    SelUseButton->setVisible(Results);
    if (Results)
        PaintCloseSearch();
    DateListLayout->setVisible(Results);
    // Going back to the conditions ends here, with the results memo untouched. On entering, that
    // memo becomes the activity summary, with a heading line in front when people are chosen;
    // TestChk decides which heading.
    if (!Results)
        return;
    QString head;
    if (!UserFG.empty())
        head = Translate(TestChk->isChecked() ? QStringLiteral("TestBad") : QStringLiteral("FiveKill")) +
               QLatin1Char('\n');
    SelMemo1->setPlainText(head + SelMemo->toPlainText());
}

void TSeldayFindFrame::FindButtonClick()
{
    if (SelUseNo.empty()) {
        MessageBoxFrameShow(Translate(QStringLiteral("NoChk")), 140);
        return;
    }
    // SetMode must come first: RangeRefresh starts a run only when ResultsMode already holds.
    SetMode(true);
    RangeRefresh();
}

void TSeldayFindFrame::SelUseButtonClick()
{
    DateRangePanel->setEnabled(true);
    SeldayTabControl->setEnabled(true);
    SetMode(false);
}

void TSeldayFindFrame::CancelButtonClick()
{
    // From the results, the first press returns to the conditions and the next closes the page.
    if (ResultsMode()) {
        SelUseButtonClick();
        return;
    }
    CloseFrame(mrCancel);
}

void TSeldayFindFrame::MessageBoxFrameShow(const QString &Text, float Height)
{
    MessageBoxFrame.Ensure()->ShowFrame(
        Text, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, Height);
}

TSeldayFindConditions TSeldayFindFrame::Conditions() const
{
    TSeldayFindConditions c;
    c.FirstDay = std::floor(StartDate->InputDateTime());
    c.LastDay = std::floor(EndDate->InputDateTime());
    c.SelUseNo = SelUseNo;
    c.AndAll = AndOrRB0->isChecked();
    // Row i is weekday i + 1 and fills entry i; the bound of 7 keeps the index within the week.
    for (int i = 0; i < WeekListView->count() && i < 7; ++i)
        c.Weekdays[size_t(i)] = WeekListView->item(i)->checkState() == Qt::Checked;
    c.UserYear = UserYear;
    c.UserFG = UserFG;
    // -1 stands for no seat condition; otherwise the quarter of the angle is passed on, not the
    // angle itself.
    c.HouseSeat4 = AngleChk->isChecked() ? GetAngleQuarter(SeatAngle) : -1;
    c.Test = TestChk->isChecked();
    c.NoAfternoon = NoAfternoonChk->isChecked();
    c.NoSueyPoh = NoSueyPohChk->isChecked();
    if (CoreSoft && CoreSoft->SysOp) {
        const TSysOp *op = CoreSoft->SysOp.get();
        c.DateSeparator = op->DateSeparator();
        // The function keeps a plain pointer, so the settings object must live as long as the
        // conditions that carry it.
        c.DateText = [op](double DateTime) { return op->ShowDateYMD1(DateTime, false, true); };
    }
    // Taken here, on the main thread, for a search that runs on another.
    for (int w = 1; w <= 7; ++w)
        c.WeekNames << WeekdayName(w);
    // The rows' own words in English; the pillars stay as the chart writes them.
    if (InterfaceInEnglish()) {
        c.LunarWord = Translate(QStringLiteral("LunarMark"));
        c.LeapWord = LunarLeapMark();
        c.AfterTermWord = Translate(QStringLiteral("AfterTermMark"));
        c.HourWord = Translate(QStringLiteral("HourRowMark"));
    }
    return c;
}

// The seat: a name from the mountain lists or an angle typed in.
void TSeldayFindFrame::AngleSBClick()
{
    TMenuFrame *menu = MenuFrame.Ensure();
    menu->MenuClear();
    menu->ImageVisible(false);
    // The order is the meaning: SeatMenuClose gets the row number, 0 and 1 for the two name lists,
    // 2 for a typed toward angle, 3 for a seat angle, 4 for the compass. A row added or moved here
    // needs the same change there.
    for (const char *key :
         {"mmInputST", "mmInputSeat24", "mmInputTowardAngle", "mmInputSeatAngle", "mmInputCompassAuto"})
        menu->AddMenu(Translate(QString::fromLatin1(key)));
    const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
    const QPoint at = AngleSB->mapTo(window(), QPoint(0, 0));
    menu->ShowFrame(
        [this](QObject *) {
            const int index = MenuFrame ? MenuFrame->MenuIndex : -1;
            MenuFrame.DeferRelease(this);
            SeatMenuClose(index);
        },
        QRectF(at, AngleSB->size()), 200 * (op && op->FontScale > 0 ? op->FontScale : 1.0f), op && op->FullScreen != 0,
        op ? op->StyleFile : QString());
}

void TSeldayFindFrame::SeatMenuClose(int Index)
{
    if (Index == 0 || Index == 1) {
        NowEdit = true;
        SeatCB->clear();
        // Records which list is loaded, the 72 names or the 24, because the row number alone
        // cannot tell SeatCBChange which angle function to use.
        SeatCB->setProperty("Tag", Index);
        SeatCB->addItems(Index == 0 ? Term::STs.mid(0, 72) : Term::Seat24.mid(0, 24));
        NowEdit = false;
        // The list opens over the seat button, in place of it.
        SeatCB->setGeometry(AngleSB->geometry());
        SeatCB->show();
        SeatCB->raise();
        DropDownUnder(SeatCB, nullptr);
    } else if (Index == 2 || Index == 3) {
        InputSeatAngle(Index == 2);
    } else if (Index == 4) {
        CompassFrameShow();
    }
}

void TSeldayFindFrame::CompassFrameShow()
{
    const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
    CompassFrame.Ensure()->ShowFrame(
        Translate(QStringLiteral("mmInputCompassAuto")), op ? op->HeadingType : 0,
        [this](QObject *) {
            TCompassFrame *compass = CompassFrame.Frame();
            // The panel comes back whatever the outcome, while a seat is taken over on mrOk alone.
            // The compass is still read after DeferRelease, so an immediate release in its place
            // would break this.
            DialogPanel->show();
            CompassFrame.DeferRelease(this);
            if (compass && compass->ModalResult == mrOk)
                SetSeat(compass->SeatAngle, true);
        },
        QString());
    DialogPanel->hide();
}

void TSeldayFindFrame::InputSeatAngle(bool Toward)
{
    // On the heap and deleting itself on closing, because open returns at once and the answer
    // comes later. textValueSelected is emitted on acceptance, so a cancelled dialog leaves the
    // seat as it is.
    auto *dialog = new QInputDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(Translate(Toward ? QStringLiteral("InputToward") : QStringLiteral("InputSeat")));
    dialog->setLabelText(dialog->windowTitle());
    // One conversion serves both directions, so TowardToSeat has to be its own inverse, as a half
    // turn is: seat 30 would show as 210, and 210 typed in would give 30 again. Accepting the text
    // unchanged rounds the angle to two decimals.
    dialog->setTextValue(QString::asprintf("%0.2f", Toward ? SeldayFind::TowardToSeat(SeatAngle) : SeatAngle));
    connect(dialog, &QInputDialog::textValueSelected, this, [this, Toward](const QString &Text) {
        bool ok = false;
        double x = Text.trimmed().toDouble(&ok);
        if (!ok)
            x = 0; // not a number counts as 0
        SetSeat(Toward ? SeldayFind::TowardToSeat(x) : x, true);
    });
    dialog->open();
}

void TSeldayFindFrame::SeatCBChange(int Index)
{
    if (NowEdit || Index < 0)
        return;
    const double angle = SeatCB->property("Tag").toInt() == 1 ? GetMountainAngle(Index) : GetSeatAngle(Index);
    SeatCB->hide();
    SetSeat(angle, true);
}

void TSeldayFindFrame::SetSeat(double Angle, bool On)
{
    const double width = CoreSoft && CoreSoft->VojHouse ? CoreSoft->VojHouse->VojHouseOp().SKStartStarDeg : 3.0;
    NowEdit = true;
    SeatAngle = Angle;
    const int seat = GetAngleSeat(float(Angle), float(width));
    // The label rounds to one decimal, 187.56 showing as 187.6°, while SeatAngle keeps the full
    // value for Conditions.
    AngleChk->setText(QStringLiteral("%1 %2°").arg(Term::STs.value(seat)).arg(Angle, 0, 'f', 1));
    // False leaves the box as it is and does not untick it. NowEdit is a flag, not a counter, and
    // ends as false here, so SetSeat must not be called inside a section that still relies on it.
    if (On)
        AngleChk->setChecked(true);
    NowEdit = false;
}

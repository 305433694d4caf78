/*
 * Gathers a stroke count, a character set and ticked lists, and shows the characters that match as
 * an HTML page. The widgets hold the choices while the frame is open: SettingsToScreen fills them
 * from the settings on showing, and CloseWrapUp stores them again whether or not a search was run.
 * FindButtonClick collects them into a choice, which RunSearch turns into a statement, then
 * buffers, then the page. The radical ticks and the template box follow each other, and NowEdit
 * keeps changes made by code from being answered like the user's.
 */
#include "screens/dictionary/FrmWordFind.h"

#include "foundation/platform/VojSaveFile.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/VojShowPage.h"

#include "screens/dictionary/VojDictText.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/VojFrameBars.h"

#include "controls/toast/VojToast.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QListWidget *NewTickList(QWidget *Parent, const QString &Name)
{
    auto *list = new QListWidget(Parent);
    list->setObjectName(Name);
    return list;
}

// A column of the four lists: a heading over its tick list.
QWidget *NewColumn(QWidget *Parent, const QString &Name, QLabel *Heading, QListWidget *List)
{
    auto *column = new QWidget(Parent);
    column->setObjectName(Name);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    Heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(Heading);
    // The stretch gives all spare height to the list, so the heading keeps its own.
    layout->addWidget(List, 1);
    return column;
}

QLabel *NewLabel(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *label = new QLabel(Text, Parent);
    label->setObjectName(Name);
    return label;
}

void FillTicks(QListWidget *List, const QStringList &Texts)
{
    // A filled list is left as it is, so showing the frame again neither doubles the rows nor
    // loses ticks.
    if (List->count() > 0)
        return;
    for (const QString &text : Texts) {
        auto *item = new QListWidgetItem(text, List);
        // Without the selectable flag a row can be ticked but not highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Needed even though the box starts empty: an item without a check state shows no box at
        // all.
        item->setCheckState(Qt::Unchecked);
    }
}

template <std::size_t N>
void SetTicks(QListWidget *List, const std::array<bool, N> &Ticks)
{
    // Stops at the shorter of list and array, so a list not yet filled is simply passed over.
    for (int i = 0; i < List->count() && i < int(N); ++i)
        List->item(i)->setCheckState(Ticks[i] ? Qt::Checked : Qt::Unchecked);
}

template <std::size_t N>
std::array<bool, N> TicksOf(const QListWidget *List)
{
    // The braces set all entries to false, which is what an entry without a row keeps.
    std::array<bool, N> ticks{};
    for (int i = 0; i < List->count() && i < int(N); ++i)
        ticks[i] = List->item(i)->checkState() == Qt::Checked;
    return ticks;
}

bool WriteUtf8(const QString &FileName, const QString &Text)
{
    return SaveWholeFile(FileName, Text.toUtf8());
}

TSQLiteConnection *WordDB()
{
    return CoreSoft && CoreSoft->VojDB ? CoreSoft->VojDB->VojWordDB() : nullptr;
}

} // namespace

TWordFindFrame::TWordFindFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("WordFindFrame"), TFrameShowType::Margin, 320, 455, AOwner),
      RadicalBir12List(LoadRadicalTemplates())
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("文字綜合搜尋"));
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    FindButton = TopToolBar->AddRight(QStringLiteral("FindButton"), QStringLiteral("搜尋"));

    auto *options = new QWidget(DialogPanel);
    options->setObjectName(QStringLiteral("OptionLayout"));
    auto *grid = new QGridLayout(options);
    grid->setContentsMargins(6, 4, 6, 4);
    StrokeCB = new QComboBox(options);
    StrokeCB->setObjectName(QStringLiteral("StrokeCB"));
    RadicalCB = new QComboBox(options);
    RadicalCB->setObjectName(QStringLiteral("RadicalCB"));
    UseCharCB = new QComboBox(options);
    UseCharCB->setObjectName(QStringLiteral("UseCharCB"));
    grid->addWidget(NewLabel(options, QStringLiteral("StrokeLabel"), QStringLiteral("筆劃:")), 0, 0);
    grid->addWidget(StrokeCB, 0, 1);
    grid->addWidget(NewLabel(options, QStringLiteral("RadicalCBLabel"), QStringLiteral("部首範本:")), 1, 0);
    grid->addWidget(RadicalCB, 1, 1);
    grid->addWidget(NewLabel(options, QStringLiteral("UseCharLabel"), QStringLiteral("使用字集:")), 2, 0);
    grid->addWidget(UseCharCB, 2, 1);
    grid->setColumnStretch(1, 1);

    auto *lists = new QWidget(DialogPanel);
    lists->setObjectName(QStringLiteral("ListLayout"));
    auto *row = new QHBoxLayout(lists);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    RadicalListView = NewTickList(lists, QStringLiteral("RadicalListView"));
    FiveListView = NewTickList(lists, QStringLiteral("FiveListView"));
    IWordFiveListView = NewTickList(lists, QStringLiteral("IWordFiveListView"));
    YWordFiveListView = NewTickList(lists, QStringLiteral("YWordFiveListView"));
    FiveLabel = NewLabel(lists, QStringLiteral("FiveLabel"), QStringLiteral("五行"));
    RadicalLayout = NewColumn(lists, QStringLiteral("RadicalLayout"),
                              NewLabel(lists, QStringLiteral("RadicalLabel1"), QStringLiteral("部首")),
                              RadicalListView);
    row->addWidget(RadicalLayout);
    row->addWidget(NewColumn(lists, QStringLiteral("FiveLayout"), FiveLabel, FiveListView), 1);
    row->addWidget(NewColumn(lists, QStringLiteral("IWordFiveLayout"),
                             NewLabel(lists, QStringLiteral("IWordFiveLabel"), QStringLiteral("陰邊")),
                             IWordFiveListView),
                   1);
    row->addWidget(NewColumn(lists, QStringLiteral("YWordFiveLayout"),
                             NewLabel(lists, QStringLiteral("YWordFiveLabel"), QStringLiteral("陽邊")),
                             YWordFiveListView),
                   1);

    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(options);
    layout->addWidget(lists, 1);

    ApplyLightListTheme(FiveListView, 0xFF008000);
    ApplyLightListTheme(IWordFiveListView, 0xFFADD8E6);
    ApplyLightListTheme(YWordFiveListView, 0xFFFFA500);
    ApplyLightListTheme(RadicalListView, 0xFFFFFF00);
    connect(CancelButton, &QToolButton::clicked, this, &TWordFindFrame::CancelButtonClick);
    connect(FindButton, &QToolButton::clicked, this, &TWordFindFrame::FindButtonClick);
    // This signal comes from the user's pick alone. With currentIndexChanged, the setCurrentIndex
    // in RadicalTemplateMatch would apply a template over the ticks just made.
    connect(RadicalCB, &QComboBox::activated, this, &TWordFindFrame::RadicalCBChange);
    connect(UseCharCB, &QComboBox::currentIndexChanged, this, &TWordFindFrame::UseCharCBChange);
    // A tick made by the user looks for the template that now fits. Ticks set by code would start
    // that search once for each changed row, hence the check of NowEdit.
    connect(RadicalListView, &QListWidget::itemChanged, this, [this] {
        if (!NowEdit)
            RadicalTemplateMatch();
    });
    BackButton = CancelButton;
    TranslateFrame();
    // Item texts are filled after the translation, which reads them as
    // simplified Chinese.
    NowEdit = true;
    // Entry 0 is one stroke, so the index is the count less one: 12 strokes are entry 11. Code
    // that reads or sets the box has to shift by one.
    for (int n = 1; n <= 80; ++n)
        StrokeCB->addItem(DictWord(QStringLiteral("StrokeCount"), n));
    RadicalCB->addItems(RadicalBir12List.Names);
    // The translation holds one entry per line. The settings store the entry's index and
    // UseCharCBChange compares it, so the order must be the same in each language.
    UseCharCB->addItems(Translate(QStringLiteral("WordFindUseChar")).split(QLatin1Char('\n')));
    NowEdit = false;
}

TWordFindFrame::~TWordFindFrame() = default;

QString TWordFindFrame::PageFileName()
{
    // The name is fixed, so a new search writes over the former page instead of adding a file.
    return TempFolder() + QStringLiteral("WordFind.htm");
}

void TWordFindFrame::FillLists()
{
    NowEdit = true;
    // Five terms match the arrays of five ticks that TicksOf reads back from these lists.
    for (QListWidget *list : {FiveListView, IWordFiveListView, YWordFiveListView})
        FillTicks(list, Term::Five.mid(0, 5));
    FillTicks(RadicalListView, Term::Radical);
    NowEdit = false;
}

void TWordFindFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    // The rows must exist before SettingsToScreen, because SetTicks sets only rows that are there.
    FillLists();
    if (CoreSoft && CoreSoft->SysOp) {
        FiveLabel->setText(Term::UseWordFive.value(CoreSoft->SysOp->UseWordFive));
        SettingsToScreen(*CoreSoft->SysOp);
    }
}

void TWordFindFrame::SettingsToScreen(const TSysOp &Op)
{
    NowEdit = true;
    // The stored count is clamped to the entries: 0 would give -1 and becomes entry 0, while 200
    // becomes entry 79, the last of 80.
    StrokeCB->setCurrentIndex(qBound(0, Op.WordFindStroke - 1, StrokeCB->count() - 1));
    UseCharCB->setCurrentIndex(qBound(0, Op.WordFindUseChar, UseCharCB->count() - 1));
    SetTicks(FiveListView, Op.WordFindFive);
    SetTicks(IWordFiveListView, Op.WordIWordFindFive);
    SetTicks(YWordFiveListView, Op.WordYWordFindFive);
    SetTicks(RadicalListView, Op.WordFindRadical);
    NowEdit = false;
    // The tick changes above were muted by NowEdit, so the template box is brought into line once
    // here.
    RadicalTemplateMatch();
}

void TWordFindFrame::ScreenToSettings(TSysOp &Op) const
{
    // Undoes the shift made in SettingsToScreen, so a count goes out and comes back unchanged.
    Op.WordFindStroke = StrokeCB->currentIndex() + 1;
    Op.WordFindUseChar = UseCharCB->currentIndex();
    Op.WordFindFive = TicksOf<5>(FiveListView);
    Op.WordIWordFindFive = TicksOf<5>(IWordFiveListView);
    Op.WordYWordFindFive = TicksOf<5>(YWordFiveListView);
    Op.WordFindRadical = RadicalTicks();
}

TRadicalTicks TWordFindFrame::RadicalTicks() const
{
    return TicksOf<RadicalCount>(RadicalListView);
}

void TWordFindFrame::RadicalTemplateMatch()
{
    // Moves the template box to fit the ticks and leaves the ticks alone, which makes it harmless
    // to call at any time after the lists are filled.
    RadicalCB->setCurrentIndex(MatchRadicalTemplate(RadicalBir12List, RadicalTicks()));
}

void TWordFindFrame::RadicalCBChange(int Index)
{
    // Entry 0 applies no template, so picking it keeps the ticks as they are.
    if (Index <= 0)
        return;
    TRadicalTicks ticks = RadicalTicks();
    ApplyRadicalTemplate(RadicalBir12List, Index, ticks);
    // Muted, or the first changed row would already match a half-applied template and move the box
    // away from the pick.
    NowEdit = true;
    SetTicks(RadicalListView, ticks);
    NowEdit = false;
    // Keeps the box on Index also when this is called from code, where no pick has moved it.
    RadicalCB->setCurrentIndex(Index);
}

void TWordFindFrame::UseCharCBChange(int Index)
{
    // NowEdit keeps the warning back while the box is filled or loaded, so a stored choice does
    // not bring it up on opening.
    if (!NowEdit && Index == UseCharAll70000)
        ShowToast(Translate(QStringLiteral("Use70000Msg")), 0xFFFF0000);
}

void TWordFindFrame::CloseWrapUp()
{
    if (CoreSoft && CoreSoft->SysOp)
        ScreenToSettings(*CoreSoft->SysOp);
}

void TWordFindFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TWordFindFrame::FrameResize()
{
    TVojFrame::FrameResize();
    // A frame of 351 or more gives the radicals 130, a narrower one 90; the other three columns
    // share the rest equally.
    RadicalLayout->setFixedWidth(width() > 350 ? 130 : 90);
}

TWordFindChoice TWordFindFrame::Choice() const
{
    TWordFindChoice choice;
    // Read from the widgets, since the settings get these choices only when the frame closes.
    choice.Stroke = StrokeCB->currentIndex() + 1;
    choice.UseChar = UseCharCB->currentIndex();
    choice.Five = TicksOf<5>(FiveListView);
    choice.IWordFive = TicksOf<5>(IWordFiveListView);
    choice.YWordFive = TicksOf<5>(YWordFiveListView);
    choice.Radicals = RadicalTicks();
    // These three have no widget on this frame and come from the settings; without settings the
    // choice keeps its initial values.
    if (CoreSoft && CoreSoft->SysOp) {
        choice.UseWordStroke = CoreSoft->SysOp->UseWordStroke;
        choice.UseWordFive = CoreSoft->SysOp->UseWordFive;
        choice.UseWordFiveSound = CoreSoft->SysOp->UseWordFiveSound;
    }
    return choice;
}

void TWordFindFrame::FindButtonClick()
{
    const TWordFindChoice choice = Choice();
    // A search needs a tick in FiveListView; the two lists beside it may both be empty.
    bool anyFive = false;
    for (const bool tick : choice.Five)
        anyFive = anyFive || tick;
    if (!anyFive) {
        MessageBoxFrameShow(Translate(QStringLiteral("NoFiveChk")));
        return;
    }
    ShowWaitIndicator();
    const bool found = RunSearch(choice);
    // RunSearch reports each outcome by returning, so the indicator comes down in all of them, and
    // before the message about an empty result.
    HideWaitIndicator();
    if (!found)
        MessageBoxFrameShow(Translate(QStringLiteral("WordNotFound")));
}

// False when no row was found (the message follows); true when a page was
// shown or the search ended otherwise.
bool TWordFindFrame::RunSearch(const TWordFindChoice &Choice)
{
    const TWordStatement statement = WordFindStatement(Choice);
    // Empty SQL means there is nothing to search for. The user is told here, so the result is true
    // to keep the caller from adding its own message.
    if (statement.SQL.isEmpty()) {
        MessageBoxFrameShow(Translate(QStringLiteral("NoRadicalChk")));
        return true;
    }
    // The summary names the template shown in the box, so the box is first matched to the ticks
    // again; a pick may have left it on another entry.
    RadicalTemplateMatch();
    const QString summary = RadicalSummary(RadicalCB->currentText(), RadicalCB->currentIndex(), Choice.Radicals);
    if (!RunSQL(WordDB(), WordDataSet, statement.SQL, statement.Params))
        return true; // a failing statement ends the search without a message
    if (!HasQueryRecords(WordDataSet.get()))
        return false;
    const TWordFindBuffers buffers = WordFindBuffersOf(*WordDataSet, Choice);
    // Without settings the page is built at scale 1 and with no font name.
    const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
    const QString page = WordFindPage(summary, WordFindSections(buffers, Choice), op ? op->HtmlViewScale : 1,
                                      op ? op->Font[3] : QString());
    WriteUtf8(PageFileName(), page);
    HtmlViewFrameShow(CaptionLabel->text(), PageFileName(), page);
    return true;
}

void TWordFindFrame::MessageBoxFrameShow(const QString &Caption1)
{
    // The callback is called by the box it gets rid of, so the release is deferred instead of done
    // on the spot.
    MessageBoxFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, 140);
}

void TWordFindFrame::HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content)
{
    // The page is built from the dictionary's rows and needs no script.
    ShowPageOver(HtmlViewFrame, nullptr, this, DialogPanel, {Caption1, FileName, Content, true});
}

/*
 * Shows a list of ten stems, a list of twelve branches or both, and turns the chosen rows into one
 * number in FG. ShowFrame splits the incoming number into two rows, the two click handlers keep
 * the rows a valid pair, and OkButtonClick joins them again. Row numbers are the stem and branch
 * indexes, so the order of the lists must not change. NowEdit marks selections made by the code,
 * which the handlers must ignore.
 */
#include "screens/chart/FrmFG.h"

#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/VojFrameBars.h"

#include "calendar/stems/VojFateFunc.h"
#include "foundation/lang/TermTable.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QListWidget *NewPillarList(QWidget *Parent, const QString &Name)
{
    auto *list = new QListWidget(Parent);
    list->setObjectName(Name);
    return list;
}

// Adds exactly Count rows even if Words is shorter, since value() gives an empty string past the
// end. The row numbers therefore keep matching the cycle lengths used by the handlers.
void FillPillarList(QListWidget *List, const QStringList &Words, int Count)
{
    for (int i = 0; i < Count; ++i)
        List->addItem(Words.value(i));
}
} // namespace

TFGFrame::TFGFrame(QWidget *AOwner) : TVojFrame(QStringLiteral("FGFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    TopToolBar = top.Bar;
    CancelButton = top.CancelButton;
    OkButton = top.OkButton;
    CaptionLabel = top.CaptionLabel;
    TGListView = NewPillarList(DialogPanel, QStringLiteral("TGListView"));
    DGListView = NewPillarList(DialogPanel, QStringLiteral("DGListView"));
    auto *lists = new QHBoxLayout;
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(0);
    // Equal stretch: with both lists the stems take the left half.
    lists->addWidget(TGListView, 1);
    lists->addWidget(DGListView, 1);
    FGFixToolBar = NewSelToolBar(DialogPanel);
    FGFixToolBar->setObjectName(QStringLiteral("FGFixToolBar"));
    FGFixChk = new QCheckBox(QStringLiteral("自動修正四柱（五虎遁／五鼠遁）"), FGFixToolBar);
    FGFixChk->setObjectName(QStringLiteral("FGFixChk"));
    auto *fix = new QHBoxLayout(FGFixToolBar);
    fix->setContentsMargins(8, 0, 8, 0);
    fix->addWidget(FGFixChk);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addLayout(lists, 1);
    layout->addWidget(FGFixToolBar);
    // Hidden until ShowFrame decides whether the correction is offered.
    FGFixToolBar->hide();
    ApplyLightListTheme(TGListView, ListThemeYellow);
    ApplyLightListTheme(DGListView, ListThemeYellow);
    connect(OkButton, &QToolButton::clicked, this, &TFGFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TFGFrame::CancelButtonClick);
    connect(TGListView, &QListWidget::currentRowChanged, this, &TFGFrame::TGListViewClick);
    connect(DGListView, &QListWidget::currentRowChanged, this, &TFGFrame::DGListViewClick);
    BackButton = CancelButton;
    BackKeyboardTest = false;
    TranslateFrame();
    // The names are filled after the translation, which would read them as
    // simplified text (丑 would become 醜).
    FillPillarList(TGListView, Term::Stem, 10);
    FillPillarList(DGListView, Term::Bran, 12);
}

void TFGFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int FGInputType1, int FG1, bool FGFix)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    // The mode is set before rows are selected and lists shown, because the click handlers and OK
    // read it.
    FGInputType = FGInputType1;
    FG = FG1;
    FGFixToolBar->setVisible(FGFix);
    TGListView->setVisible(FGInputType != 1);
    DGListView->setVisible(FGInputType != 0);
    // Without the flag, selecting the stem would shift the branch left from an earlier showing
    // before its own row is set.
    NowEdit = true;
    // The second modulo brings negative numbers into range: -1 % 10 is -1, plus 10 gives 9. A
    // cycle number of 13 selects stem 3 and branch 1.
    SelectRow(TGListView, ((FG % 10) + 10) % 10);
    SelectRow(DGListView, ((FG % 12) + 12) % 12);
    NowEdit = false;
}

void TFGFrame::SelectRow(QListWidget *List, int Index)
{
    // An index outside the list selects the first row rather than clearing the selection.
    List->setCurrentRow(Index >= 0 && Index < List->count() ? Index : 0);
}

// Acts in the two-list mode alone. Stem 0 chosen beside branch 3 moves the branch to 4; branch 11
// wraps to 0, which still changes parity because 12 is even.
void TFGFrame::TGListViewClick(int Index)
{
    if (NowEdit || Index < 0 || FGInputType != 2)
        return;
    const int branch = DGListView->currentRow();
    if (branch >= 0 && branch % 2 != Index % 2) {
        NowEdit = true;
        DGListView->setCurrentRow((branch + 1) % 12);
        NowEdit = false;
    }
}

// The mirror of TGListViewClick: here the chosen branch stays and the stem gives way, with stem 9
// wrapping to 0.
void TFGFrame::DGListViewClick(int Index)
{
    if (NowEdit || Index < 0 || FGInputType != 2)
        return;
    const int stem = TGListView->currentRow();
    if (stem >= 0 && stem % 2 != Index % 2) {
        NowEdit = true;
        TGListView->setCurrentRow((stem + 1) % 10);
        NowEdit = false;
    }
}

void TFGFrame::OkButtonClick()
{
    // currentRow() is -1 without a selection, which counts as the first entry.
    const int stem = qMax(0, TGListView->currentRow());
    const int branch = qMax(0, DGListView->currentRow());
    if (FGInputType == 0)
        FG = stem;
    else if (FGInputType == 1)
        FG = branch;
    else
        FG = GetPillarNumber(stem, branch);
    CloseFrame(mrOk);
}

// FG keeps the number given to ShowFrame, so the caller has to look at the modal result before
// using it.
void TFGFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

/*
 * Gives the settings sub-dialogs their frame, their opening and closing, and helpers for
 * single-choice lists. A derived dialog puts its controls into Body in its constructor and calls
 * Open from its own ShowFrame. OK runs the derived TakeValue and then closes the frame, while
 * Cancel closes without it; Return on a list takes the OK path.
 */
#include "shell/settings/FrmOpDialog.h"

#include "shell/dialogs/VojListReturn.h"
#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/html/VojFrameBars.h"
#include "shell/frames/VojFrameManager.h"
#include "shell/frames/VojInterfaceStyle.h"

#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

TOpDialogFrame::TOpDialogFrame(const QString &Name, QWidget *AOwner)
    : TVojFrame(Name, TFrameShowType::Margin, 320, 480, AOwner)
{
    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    TopToolBar = top.Bar;
    OkButton = top.OkButton;
    CancelButton = top.CancelButton;
    CaptionLabel = top.CaptionLabel;
    Body = new QWidget(DialogPanel);
    Body->setObjectName(QStringLiteral("Body"));
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(Body, 1);
    connect(OkButton, &QToolButton::clicked, this, &TOpDialogFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TOpDialogFrame::CancelButtonClick);
    BackButton = CancelButton;
}

void TOpDialogFrame::Open(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    ConfirmOnReturn();
}

void TOpDialogFrame::ConfirmOnReturn()
{
    // The lists are all made by the dialog's constructor: the first showing
    // finds them. The key is taken on its press, so the release of the
    // Return that opened the dialog from its settings row confirms nothing.
    if (returnTaken_)
        return;
    // Set once per dialog: a reused one passes through Open again and must not have its lists
    // hooked a second time.
    returnTaken_ = true;
    // The search goes through nested widgets too, so a list inside a container in Body is also
    // covered.
    for (QListWidget *list : Body->findChildren<QListWidget *>())
        TakeRowOnReturn(list, [this](int) { OkButtonClick(); });
}

void TOpDialogFrame::OkButtonClick()
{
    // Must come before the close, because the owner's close handler reads the value from the
    // dialog's fields.
    TakeValue();
    CloseFrame(mrOk);
}

void TOpDialogFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

QListWidget *NewChoiceList(QWidget *Parent, const QString &Name, const QStringList &Rows)
{
    auto *list = new QListWidget(Parent);
    list->setObjectName(Name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const QString &row : Rows) {
        auto *item = new QListWidgetItem(row, list);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(0, 40));
    }
    if (InterfaceStyleLight().value_or(false)) {
        QPalette pal = list->palette();
        pal.setColor(QPalette::Highlight, QColor(0xFF, 0xFF, 0x00));
        pal.setColor(QPalette::HighlightedText, Qt::black);
        list->setPalette(pal);
    }
    return list;
}

int SelectedRow(const QListWidget *List)
{
    // Clearing a selection leaves the current row in place, so currentRow could name a row that is
    // no longer selected.
    const QList<QListWidgetItem *> sel = List->selectedItems();
    return sel.isEmpty() ? -1 : List->row(sel.first());
}

void SelectRow(QListWidget *List, int Row)
{
    // A Row outside the list finds no item, so SelectRow(List, -1) just clears the selection.
    List->clearSelection();
    if (QListWidgetItem *item = List->item(Row)) {
        item->setSelected(true);
        List->setCurrentItem(item);
        List->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
}

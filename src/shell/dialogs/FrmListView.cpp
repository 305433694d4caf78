#include "shell/dialogs/FrmListView.h"

#include "shell/dialogs/VojFrameToast.h"
#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/html/VojFrameBars.h"
#include "shell/frames/VojFrameManager.h"
#include "shell/frames/VojInterfaceStyle.h"

#include "foundation/lang/VojLangWords.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TListViewFrame::TListViewFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("ListViewFrame"), TFrameShowType::Margin, 320, 480, AOwner)
{
    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    TopToolBar = top.Bar;
    CancelButton = top.CancelButton;
    OkButton = top.OkButton;
    CaptionLabel = top.CaptionLabel;
    ListView1 = new QListWidget(DialogPanel);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    SelToolBar = NewSelToolBar(DialogPanel);
    EditSwitch = new QCheckBox(SelToolBar);
    EditSwitch->setObjectName(QStringLiteral("EditSwitch"));
    EditLabel = new QLabel(QStringLiteral("複選"), SelToolBar);
    EditLabel->setObjectName(QStringLiteral("EditLabel"));
    EditLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SelLayout = new QWidget(SelToolBar);
    SelLayout->setObjectName(QStringLiteral("SelLayout"));
    const TSelectAllButtons selectAll = NewSelectAllButtons(SelLayout);
    SelAllButton = selectAll.SelAllButton;
    UnSelAllButton = selectAll.UnSelAllButton;
    auto *selLayout = new QHBoxLayout(SelLayout);
    selLayout->setContentsMargins(0, 0, 0, 0);
    selLayout->addWidget(SelAllButton);
    selLayout->addWidget(UnSelAllButton);
    auto *bar = new QHBoxLayout(SelToolBar);
    bar->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(SelLayout);
    bar->addStretch(1);
    bar->addWidget(EditLabel);
    bar->addWidget(EditSwitch);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(ListView1, 1);
    layout->addWidget(SelToolBar);
    connect(OkButton, &QToolButton::clicked, this, &TListViewFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TListViewFrame::CancelButtonClick);
    connect(SelAllButton, &QPushButton::clicked, this, [this] { SelAllButtonClick(SelAllButton); });
    connect(UnSelAllButton, &QPushButton::clicked, this, [this] { SelAllButtonClick(UnSelAllButton); });
    connect(EditSwitch, &QCheckBox::toggled, this, &TListViewFrame::EditSwitchSwitch);
    connect(ListView1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *Item) { ListView1ItemClickEx(ListView1->row(Item), false); });
    BackButton = CancelButton;
    TranslateFrame();
}

bool TListViewFrame::EditMode() const
{
    return EditSwitch->isChecked();
}

void TListViewFrame::InitList(const QStringList &ItemAry, const QList<bool> &ItemSel, bool EditMode1,
                              const QString &ButtonText)
{
    ListView1->setUpdatesEnabled(false);
    {
        const QSignalBlocker block(EditSwitch);
        EditSwitch->setChecked(EditMode1);
    }
    ListView1->clear();
    const bool useSel = EditMode1 && ItemSel.size() == ItemAry.size();
    for (int i = 0; i < ItemAry.size(); ++i) {
        auto *item = new QListWidgetItem(ItemAry[i], ListView1);
        item->setSizeHint(QSize(0, 44));
        if (EditMode1)
            item->setCheckState(useSel && ItemSel[i] ? Qt::Checked : Qt::Unchecked);
        if (!ButtonText.isEmpty())
            AddButtonRow(item, i, ButtonText);
    }
    SetRowChecks(EditMode1);
    ListView1->setUpdatesEnabled(true);
}

void TListViewFrame::AddButtonRow(QListWidgetItem *Item, int Row, const QString &ButtonText)
{
    // The row's own text stays the list's; the widget carries only the
    // button at the right and lets other taps through to the list.
    auto *holder = new QWidget();
    auto *button = new QPushButton(ButtonText, holder);
    button->setObjectName(QStringLiteral("TextButton"));
    auto *h = new QHBoxLayout(holder);
    h->setContentsMargins(0, 4, 5, 4);
    h->addStretch(1);
    h->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, Row] {
        ListView1->setCurrentRow(Row);
        ListView1ButtonClick(Row);
        ListView1ItemClickEx(Row, true);
    });
    ListView1->setItemWidget(Item, holder);
}

void TListViewFrame::SetRowChecks(bool Edit)
{
    for (int i = 0; i < ListView1->count(); ++i) {
        QListWidgetItem *item = ListView1->item(i);
        if (Edit) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            if (!item->data(Qt::CheckStateRole).isValid())
                item->setCheckState(Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

void TListViewFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, quint32 Color1, float Width1,
                               float Height1, const QString &EditMsg1, bool SelItemOk1)
{
    AttachFrame(Caption1);
    if (Width1 > 0 || Height1 > 0)
        FrameShowData = TFrameShowData::Create(TFrameShowType::RatioMax1, Width1, Height1, 0);
    FinishShow(std::move(DoClose1));
    if (InterfaceStyleLight().value_or(false)) {
        QPalette pal = ListView1->palette();
        const QColor c = QColor::fromRgba(Color1);
        pal.setColor(QPalette::Highlight, c);
        pal.setColor(QPalette::Base, QColor::fromRgbF(1 - 0.12 * (1 - c.redF()), 1 - 0.12 * (1 - c.greenF()),
                                                      1 - 0.12 * (1 - c.blueF())));
        ListView1->setPalette(pal);
    }
    if (!EditMsg1.isEmpty()) {
        EditMsg = EditMsg1;
        SelToolBar->show();
        EditSwitchSwitch();
    } else {
        SelToolBar->hide();
    }
    SelItemOk = SelItemOk1;
    OkButton->setVisible(!SelItemOk);
    // The caption stays centred without the OK button.
    CaptionLabel->setContentsMargins(0, 0, SelItemOk ? OkButton->width() : 0, 0);
    TFrameManager::InitNativeEdit(this);
}

int TListViewFrame::SelItemIndex() const
{
    const QList<QListWidgetItem *> sel = ListView1->selectedItems();
    return sel.isEmpty() ? 0 : ListView1->row(sel.first());
}

bool TListViewFrame::SelList(QList<bool> &ItemSel)
{
    ItemSel = QList<bool>(ListView1->count(), false);
    bool any = false;
    if (EditMode()) {
        for (int i = 0; i < ListView1->count(); ++i) {
            ItemSel[i] = ListView1->item(i)->checkState() == Qt::Checked;
            any = any || ItemSel[i];
        }
    } else if (!ListView1->selectedItems().isEmpty()) {
        ItemSel[ListView1->row(ListView1->selectedItems().first())] = true;
        any = true;
    }
    if (!any)
        ShowFrameToast(Translate(QStringLiteral("NoSelItem")));
    return any;
}

void TListViewFrame::EditSwitchSwitch()
{
    const bool on = EditSwitch->isChecked();
    SetRowChecks(on);
    SelLayout->setVisible(on);
    if (on && !EditMsg.isEmpty())
        ShowFrameToast(Translate(EditMsg));
}

void TListViewFrame::SelAllButtonClick(QObject *Sender)
{
    const Qt::CheckState state = Sender == SelAllButton ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ListView1->count(); ++i)
        ListView1->item(i)->setCheckState(state);
}

void TListViewFrame::ListView1ButtonClick(int)
{
    MenuButtonDown = true;
}

void TListViewFrame::ListView1ItemClickEx(int, bool OnButton)
{
    if (!OnButton)
        MenuButtonDown = false;
    if (SelItemOk)
        OkButtonClick();
}

void TListViewFrame::OkButtonClick()
{
    CloseFrame(mrOk);
}
void TListViewFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

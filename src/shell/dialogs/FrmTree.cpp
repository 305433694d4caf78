/*
 * Sets a tree between a top bar with cancel and OK and a bottom bar that acts on the whole tree.
 * ShowFrame attaches the frame, installs the key and close handlers, and then adapts the nodes
 * present at that moment to the check box mode. Both closing buttons end in CloseFrame and differ
 * only in the result the owner's handler finds.
 */
#include "shell/dialogs/FrmTree.h"

#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/html/VojFrameBars.h"
#include "shell/frames/VojInterfaceStyle.h"

#include "controls/style/VojControlHelpers.h"
#include "controls/style/VojTreeViewHelper.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

TTreeFrame::TTreeFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("TreeFrame"), TFrameShowType::Margin, 320, 480, AOwner)
{
    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    TopToolBar = top.Bar;
    CancelButton = top.CancelButton;
    OkButton = top.OkButton;
    CaptionLabel = top.CaptionLabel;
    TreeView1 = new QTreeWidget(DialogPanel);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    SelToolBar = NewSelToolBar(DialogPanel);
    const TSelectAllButtons selectAll = NewSelectAllButtons(SelToolBar);
    SelAllButton = selectAll.SelAllButton;
    UnSelAllButton = selectAll.UnSelAllButton;
    ExpandButton = NewBarButton(SelToolBar, QStringLiteral("ExpandButton"), QStringLiteral("⊞"));
    CollapseButton = NewBarButton(SelToolBar, QStringLiteral("CollapseButton"), QStringLiteral("⊟"));
    ApplyStyle_GlyphCenter(ExpandButton);
    ApplyStyle_GlyphCenter(CollapseButton);
    auto *bar = new QHBoxLayout(SelToolBar);
    bar->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(SelAllButton);
    bar->addWidget(UnSelAllButton);
    bar->addStretch(1);
    bar->addWidget(ExpandButton);
    bar->addWidget(CollapseButton);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    // The stretch factor gives the tree the height that the two bars leave.
    layout->addWidget(TreeView1, 1);
    layout->addWidget(SelToolBar);
    connect(OkButton, &QToolButton::clicked, this, &TTreeFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TTreeFrame::CancelButtonClick);
    // Both buttons share one handler that tells them apart by the pointer passed here.
    connect(SelAllButton, &QPushButton::clicked, this, [this] { SelAllButtonClick(SelAllButton); });
    connect(UnSelAllButton, &QPushButton::clicked, this, [this] { SelAllButtonClick(UnSelAllButton); });
    connect(ExpandButton, &QPushButton::clicked, this, &TTreeFrame::ExpandButtonClick);
    connect(CollapseButton, &QPushButton::clicked, this, &TTreeFrame::CollapseButtonClick);
    // Back and Esc click this button in FrameKeyUp, so leaving by key gives mrCancel.
    BackButton = CancelButton;
    // Comes last because the widening of fixed-width words looks only at children that already
    // exist.
    TranslateFrame();
}

void TTreeFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, bool ShowCheckBox1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    // Reaches only nodes already in the tree, so the owner fills it before ShowFrame; nodes added
    // later keep the flags they were made with.
    ShowCheckBoxes(ShowCheckBox1);
    SelAllButton->setVisible(ShowCheckBox1);
    UnSelAllButton->setVisible(ShowCheckBox1);
    ApplyLightTreeTheme(TreeView1);
}

void TTreeFrame::ShowCheckBoxes(bool Show)
{
    // The iterator visits nodes at every depth, collapsed ones included, and yields null at the
    // end.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        QTreeWidgetItem *item = *it;
        if (Show) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Only a node without a state gets Unchecked, which makes its box appear. Marks the
            // owner set before showing stay as they are.
            if (!item->data(0, Qt::CheckStateRole).isValid())
                item->setCheckState(0, Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            // Dropping the flag only stops the user from toggling; the box is drawn as long as the
            // role holds a value. The invalid variant removes it, and the node's mark is lost with
            // it.
            item->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

void TTreeFrame::SelAllButtonClick(QObject *Sender)
{
    // True checks and false unchecks, so a sender other than SelAllButton clears the marks.
    CheckAll(TreeView1, Sender == SelAllButton);
}

void TTreeFrame::ExpandButtonClick()
{
    ShowWaitIndicator();
    TreeView1->expandAll();
    HideWaitIndicator();
}

void TTreeFrame::CollapseButtonClick()
{
    ShowWaitIndicator();
    TreeView1->collapseAll();
    HideWaitIndicator();
}

void TTreeFrame::OkButtonClick()
{
    CloseFrame(mrOk);
}
void TTreeFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

/*
 * Builds and runs a dialog with a tree under four arrow buttons on the left and two editors on the
 * right, all in movable splitters. The constructor makes the controls once; ShowFrame attaches the
 * frame, scales the editor fonts and brings it to the front. In between, the event filter
 * rearranges the arrows when their column changes width and asks for the on-screen keyboard when
 * an editor is tapped. OK and Cancel both end in CloseFrame and differ only in the result.
 */
#include "screens/scripts/FrmProg.h"

#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/VojFrameBars.h"

#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/widgets/VojKeyboard.h"

#include <QEvent>

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The arrows have a fixed size because ArrangeArrowButtons works out from this width alone whether
// four fit in a row.
constexpr int ArrowButtonWidth = 50;
constexpr int ArrowButtonHeight = 40;

QToolButton *ArrowButton(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setText(Text);
    b->setFixedSize(ArrowButtonWidth, ArrowButtonHeight);
    return b;
}

QPlainTextEdit *NewMemo(QWidget *Parent, const QString &Name)
{
    auto *m = new QPlainTextEdit(Parent);
    m->setObjectName(Name);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont f = m->font();
    f.setPointSizeF(20);
    m->setFont(f);
    return m;
}
} // namespace

TProgFrame::TProgFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("ProgFrame"), TFrameShowType::FixSize, 678, 546, AOwner)
{
    // Tag 102: the on-screen keyboard handler shrinks the panel above it.
    DialogPanel->setProperty("Tag", 102);
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    // This supplies the Cancel and OK buttons, so it has to run before they are connected and used
    // as BackButton below.
    TopToolBar->AddCancelOk(CancelButton, OkButton);
    MemoCopyButton = TopToolBar->AddRight(QStringLiteral("MemoCopyButton"), QStringLiteral("複製"));

    auto *split = new QSplitter(Qt::Horizontal, DialogPanel);
    split->setObjectName(QStringLiteral("Splitter2"));
    auto *progLayout = new QWidget(split);
    progLayout->setObjectName(QStringLiteral("ProgLayout"));
    progLayout->setMinimumWidth(20);
    auto *tools = new QWidget(progLayout);
    ProgUpSB = ArrowButton(tools, QStringLiteral("ProgUpSB"), QStringLiteral("↑"));
    ProgDownSB = ArrowButton(tools, QStringLiteral("ProgDownSB"), QStringLiteral("↓"));
    ProgLeftSB = ArrowButton(tools, QStringLiteral("ProgLeftSB"), QStringLiteral("←"));
    ProgRightSB = ArrowButton(tools, QStringLiteral("ProgRightSB"), QStringLiteral("→"));
    ProgToolLayout = new QGridLayout(tools);
    ProgToolLayout->setContentsMargins(0, 0, 0, 0);
    ProgToolLayout->setSpacing(0);
    ProgToolLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The column's width decides the rows, not the buttons' own.
    tools->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Puts the buttons into the grid for the first time; later calls come from the column's resize
    // events.
    ArrangeArrowButtons(progLayout->width());
    // Installed only after ProgToolLayout exists, since the filter reads it on every resize event
    // it gets.
    progLayout->installEventFilter(this);
    ProgTreeView = new QTreeWidget(progLayout);
    ProgTreeView->setObjectName(QStringLiteral("ProgTreeView"));
    ProgTreeView->setHeaderHidden(true);
    ProgTreeView->setStyleSheet(QStringLiteral("QTreeView::item { height: 44px; }"));
    auto *progCol = new QVBoxLayout(progLayout);
    progCol->setContentsMargins(0, 0, 0, 0);
    progCol->addWidget(tools);
    // The stretch of 1 gives the tree all the height the buttons leave.
    progCol->addWidget(ProgTreeView, 1);

    auto *edit = new QSplitter(Qt::Vertical, split);
    edit->setObjectName(QStringLiteral("Splitter1"));
    ProgMemo = NewMemo(edit, QStringLiteral("ProgMemo"));
    DocMemo = NewMemo(edit, QStringLiteral("DocMemo"));
    ProgMemo->setMinimumHeight(20);
    DocMemo->setMinimumHeight(20);
    // A tap lands on an editor's viewport.
    ProgMemo->viewport()->installEventFilter(this);
    DocMemo->viewport()->installEventFilter(this);
    edit->setSizes({158, 330});
    edit->setMinimumWidth(20);
    // The two widths add up to the designed 678; at another width the splitter shares out the
    // space in proportion.
    split->setSizes({281, 397});

    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(split, 1);
    connect(OkButton, &QToolButton::clicked, this, &TProgFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TProgFrame::CancelButtonClick);
    BackButton = CancelButton;
    TranslateFrame();
    // Taken once, before any scaling, as the base for ShowFrame. With a base of 20 and a scale of
    // 1.5 each showing gives 30; scaling the current font instead would give 45 the second time.
    DefFontSize = float(ProgMemo->font().pointSizeF());
}

void TProgFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    // The callback is moved into FinishShow, so DoClose1 must not be used after this line.
    FinishShow(std::move(DoClose1));
    ApplyLightTreeTheme(ProgTreeView);
    // Without a core object or its settings the editors keep the font they have.
    if (CoreSoft && CoreSoft->SysOp) {
        QFont f = ProgMemo->font();
        f.setPointSizeF(DefFontSize * CoreSoft->SysOp->HtmlViewScale);
        ProgMemo->setFont(f);
        DocMemo->setFont(f);
    }
    show();
    raise();
}

void TProgFrame::ProgMemoClick(QPlainTextEdit *Memo)
{
    AskVKeyboardFor(Memo);
}

// Width is the column's, not the button strip's. From 200 up the arrows take columns 0 to 3 of one
// row; at 199 up and down share row 0, left and right row 1.
void TProgFrame::ArrangeArrowButtons(int Width)
{
    // One row where the four fit, else two rows of two, so that none is
    // cut off in a narrow column.
    const bool oneRow = Width >= 4 * ArrowButtonWidth;
    QToolButton *const order[] = {ProgUpSB, ProgDownSB, ProgLeftSB, ProgRightSB};
    for (int i = 0; i < 4; ++i) {
        QToolButton *b = order[i];
        // Each button leaves its old cell before it gets a new one; on the first call there is
        // nothing to remove.
        ProgToolLayout->removeWidget(b);
        ProgToolLayout->addWidget(b, oneRow ? 0 : i / 2, oneRow ? i : i % 2);
    }
}

bool TProgFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    // The grid's parent is the button strip, and the strip's parent is the column that the filter
    // was installed on.
    if (Event->type() == QEvent::Resize && Watched == ProgToolLayout->parentWidget()->parentWidget()) {
        ArrangeArrowButtons(static_cast<QWidget *>(Watched)->width());
        return TVojFrame::eventFilter(Watched, Event);
    }
    if (Event->type() == QEvent::MouseButtonRelease) {
        if (Watched == ProgMemo->viewport())
            ProgMemoClick(ProgMemo);
        else if (Watched == DocMemo->viewport())
            ProgMemoClick(DocMemo);
    }
    // Taps are only observed: the event goes on, so the editor still handles the release itself.
    return TVojFrame::eventFilter(Watched, Event);
}

void TProgFrame::FrameResize()
{
    CancelButton->setFocus();
    // The base class goes first, because the fitting below starts from the panel geometry it
    // leaves.
    TVojFrame::FrameResize();
    // The designed size, unless the window is smaller: then the panel
    // shrinks to fit, centred, rather than being cut off.
    const QSize fit = DialogPanel->size().boundedTo(size());
    if (fit != DialogPanel->size())
        DialogPanel->setGeometry(QRect(QPoint((width() - fit.width()) / 2, (height() - fit.height()) / 2), fit));
}

void TProgFrame::OkButtonClick()
{
    // Focus leaves the editors before the close begins, so an editor that held it gets its
    // focus-out event first.
    DialogPanel->setFocus();
    CloseFrame(mrOk);
}

// Closes the same way as OK; the edited text is not put back here, so the caller has to go by
// mrCancel.
void TProgFrame::CancelButtonClick()
{
    DialogPanel->setFocus();
    CloseFrame(mrCancel);
}

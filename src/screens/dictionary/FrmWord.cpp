/*
 * Loads one character's record into VojWord1, turns it into the items of OpList and shows these as
 * list rows in the same order, so one row number serves both. A tap changes the item's value, by a
 * text query or by the combo box laid over the row, and ShowValues copies the values back to the
 * rows. The record itself changes only when OK writes the items into it, which is why Cancel needs
 * no undoing. NowEdit mutes the combo box's signals while code is filling it.
 */
#include "screens/dictionary/FrmWord.h"

#include "screens/dictionary/VojDictText.h"
#include "screens/chart/VojScreenWidgets.h"

#include "shell/dialogs/VojListReturn.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/VojPagePanel.h"
#include "shell/html/VojFrameBars.h"

#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncOpen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTabBar>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Value is written on OK alone, so a cancelled query leaves the caller's text as it was.
bool DesktopInputQuery(const QString &Caption, QString &Value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, Caption, QString(), QLineEdit::Normal, Value, &ok);
    if (ok)
        Value = text;
    return ok;
}

// The static inside the function is set up at its first use, and the returned reference lets
// SetInputQuery replace the query for all frames at once.
TWordFrame::TInputQuery &InputQuery()
{
    static TWordFrame::TInputQuery query = DesktopInputQuery;
    return query;
}

constexpr int DetailRole = Qt::UserRole + 1;

// A row: the caption on the left, the value on the right; headers bold on
// a darker ground.
class TOpRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &Index) const override
    {
        // A header is recognised by its missing selectable flag, which FillRows takes away;
        // sizeHint and paint have to use the same test.
        const bool header = !(Index.flags() & Qt::ItemIsSelectable);
        return QSize(0, header ? 26 : 44);
    }

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        Painter->save();
        const QRect r = Option.rect;
        const QPalette &pal = Option.palette;
        const bool header = !(Index.flags() & Qt::ItemIsSelectable);
        const bool selected = Option.state & QStyle::State_Selected;
        // Headers in the style's button colours; values in a blue that reads
        // on the list's ground, dark on a light list and light on a dark one.
        Painter->fillRect(r, header     ? pal.color(QPalette::Button)
                             : selected ? pal.color(QPalette::Highlight)
                                        : pal.color(QPalette::Base));
        QFont font = Option.font;
        font.setBold(header);
        Painter->setFont(font);
        Painter->setPen(header ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Text));
        const QRect text = r.adjusted(10, 0, -10, 0);
        Painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, Index.data().toString());
        if (!header) {
            // Lightness runs from 0 to 255, so 128 parts light from dark: a white ground (255)
            // gets the dark blue, a black one (0) the light blue.
            const bool lightList = pal.color(QPalette::Base).lightness() >= 128;
            Painter->setPen(selected ? pal.color(QPalette::HighlightedText)
                                     : QColor(lightList ? 0xFF0000C0 : 0xFF8AB4FF));
            Painter->drawText(text, Qt::AlignVCenter | Qt::AlignRight, Index.data(DetailRole).toString());
            Painter->setPen(pal.color(QPalette::Midlight));
            Painter->drawLine(r.bottomLeft(), r.bottomRight());
        }
        Painter->restore();
    }
};

const TSysOp *Settings()
{
    // Null before the core exists, so callers check the result and fall back to defaults.
    return CoreSoft ? CoreSoft->SysOp.get() : nullptr;
}

} // namespace

QString KangXiPage(const QString &KXDoc, float HtmlViewScale, const QString &FontFamily)
{
    // The entry is the dictionary's text: its marks become markup, nothing
    // it holds does.
    QString doc = KXDoc.toHtmlEscaped();
    // The tags are added after the escaping; the other way round they would be escaped too and
    // show as text.
    doc.replace(QStringLiteral("《"), QStringLiteral("<span class=\"BrownB\">《"));
    doc.replace(QStringLiteral("》"), QStringLiteral("》</span>"));
    doc.replace(QStringLiteral("。又"), QStringLiteral("。又<p>"));
    return DictPage(HtmlViewScale, FontFamily, QStringLiteral("BackYellow.png"), doc);
}

TWordFrame::TWordFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("WordFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    TopToolBar->AddCancelOk(CancelButton, OkButton);
    WordTabControl = new QTabWidget(DialogPanel);
    WordTabControl->setObjectName(QStringLiteral("WordTabControl"));
    WordTab = new QWidget;
    WordTab->setObjectName(QStringLiteral("WordTab"));
    KangXiTab = new QWidget;
    KangXiTab->setObjectName(QStringLiteral("KangXiTab"));
    // ShowKangXi addresses these tabs by number, 0 for the rows and 1 for the Kangxi page, so
    // their order matters.
    WordTabControl->addTab(WordTab, QStringLiteral("內容"));
    WordTabControl->addTab(KangXiTab, QStringLiteral("康熙字典"));
    OpListView = new QListWidget(WordTab);
    OpListView->setObjectName(QStringLiteral("OpListView"));
    OpListView->setItemDelegate(new TOpRowDelegate(OpListView));
    OpListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *wordLayout = new QVBoxLayout(WordTab);
    wordLayout->setContentsMargins(0, 0, 0, 0);
    wordLayout->addWidget(OpListView);
    HtPanel1 = new QTextBrowser(KangXiTab);
    UsePaperColours(HtPanel1);
    HtPanel1->setObjectName(QStringLiteral("HtPanel1"));
    // The browser widget does not follow links by itself; anchorClicked passes them to
    // HtPanel1LinkClick, which decides what may open.
    HtPanel1->setOpenLinks(false);
    HtPanel1->document()->setDefaultStyleSheet(QStringLiteral("body {padding: 10 10}"));
    auto *kxLayout = new QVBoxLayout(KangXiTab);
    kxLayout->setContentsMargins(0, 0, 0, 0);
    kxLayout->addWidget(HtPanel1);
    OpCB = new QComboBox(DialogPanel);
    OpCB->setObjectName(QStringLiteral("OpCB"));
    // The combo box is left out of the layout below, because OpListViewItemClickEx places it over
    // the tapped row by hand.
    OpCB->hide();

    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(WordTabControl, 1);

    connect(OkButton, &QToolButton::clicked, this, &TWordFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TWordFrame::CancelButtonClick);
    connect(OpListView, &QListWidget::itemClicked, this, &TWordFrame::OpListViewItemClickEx);
    // The Return key takes the same path as a tap, so both edit a row alike.
    TakeRowOnReturn(OpListView, [this](int Row) { OpListViewItemClickEx(OpListView->item(Row)); });
    connect(OpCB, &QComboBox::currentIndexChanged, this, &TWordFrame::OpCBChange);
    connect(HtPanel1, &QTextBrowser::anchorClicked, this, &TWordFrame::HtPanel1LinkClick);
    BackButton = CancelButton;
    TranslateFrame();
}

TWordFrame::~TWordFrame() = default;

void TWordFrame::SetInputQuery(TInputQuery Query)
{
    // An empty Query brings the desktop dialog back, so the stored function can be called without
    // a check.
    InputQuery() = Query ? std::move(Query) : TInputQuery(DesktopInputQuery);
}

void TWordFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TCharCode U)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    ApplyLightListTheme(OpListView, 0xFFFF0000);
    // Cleared before loading, so that a frame shown without a database or settings does not keep
    // the former iUnicode.
    VojWord1.iUnicode = 0;
    const TSysOp *op = Settings();
    if (CoreSoft && CoreSoft->VojDB && op)
        CoreSoft->VojDB->LoadVojWord(U, VojWord1, op->UseWordStroke, 0, op->UseWordFive, op->UseWordFiveSound, 0);
    CaptionLabel->setText(DictWord(QStringLiteral("WordEdit"), VojWord1.Unicode));
    ShowKangXi();
    // A combo box left open over a row at the last showing must not cover the new rows.
    OpCB->hide();
    FillRows();
}

void TWordFrame::ShowKangXi()
{
    const TSQLiteConnection *doc = CoreSoft && CoreSoft->VojDB ? CoreSoft->VojDB->VojWordDocDB() : nullptr;
    const bool open = doc && doc->Connected();
    WordTabControl->tabBar()->setVisible(open);
    // The tab widget hands the focus to its bar; a hidden bar would still be
    // offered as Tab's next stop, take nothing, and keep Tab off the rows.
    WordTabControl->tabBar()->setFocusPolicy(open ? Qt::TabFocus : Qt::NoFocus);
    WordTabControl->setTabVisible(1, open);
    // The frame opens on the rows even if the Kangxi tab was in front when it was last used.
    WordTabControl->setCurrentIndex(0);
    if (!open)
        return;
    const TSysOp *op = Settings();
    HtPanel1->setHtml(KangXiPage(VojWord1.tKXDoc, op ? op->HtmlViewScale : 1, op ? op->Font[2] : QString()));
}

void TWordFrame::FillRows()
{
    OpListView->setUpdatesEnabled(false);
    // This deletes the rows that the old items still point to through ListViewItem_; the next line
    // replaces those items before the pointers are read again.
    OpListView->clear();
    OpList = WordOpItems(VojWord1);
    for (const auto &op : OpList) {
        auto *row = new QListWidgetItem(OpListView);
        row->setText(op->Text);
        if (op->IsHeader())
            row->setFlags(Qt::ItemIsEnabled);
        // ShowValues writes through this pointer for each item, headers included, so it must be
        // set for all of them before that call.
        op->ListViewItem_ = row;
    }
    ShowValues();
    OpListView->setUpdatesEnabled(true);
}

void TWordFrame::ShowValues()
{
    for (const auto &op : OpList)
        op->ListViewItem_->setData(DetailRole, op->Detail());
}

void TWordFrame::OpListViewItemClickEx(QListWidgetItem *Item)
{
    if (NowEdit || !Item)
        return;
    const int index = OpListView->row(Item);
    // row() gives -1 for an item that is not in the list, and OpList must not be indexed with it.
    if (index < 0 || index >= int(OpList.size()))
        return;
    NowOpItem = OpList[index].get();
    // Pending events, such as the repaint of the tapped row, run before a query or list opens.
    QCoreApplication::processEvents();
    if (NowOpItem->IsHeader())
        return;
    if (NowOpItem->IsText()) {
        QString value = NowOpItem->Value.toString();
        if (InputQuery()(NowOpItem->Text, value)) {
            NowOpItem->Value = value.trimmed();
            ShowValues();
        }
        return;
    }
    const int value = NowOpItem->Value.toInt();
    // A negative value points to no entry of Items, so no list is opened for it.
    if (value < 0)
        return;
    // Filling an empty combo box selects entry 0 and emits currentIndexChanged. Without NowEdit,
    // OpCBChange would take that for a choice and overwrite the value being edited.
    NowEdit = true;
    OpCB->clear();
    OpCB->addItems(NowOpItem->Items);
    OpCB->setCurrentIndex(value);
    NowEdit = false;
    const QRect row = OpListView->visualItemRect(Item);
    // The row's rectangle is in the viewport's coordinates, while the combo box is a child of
    // DialogPanel.
    const QPoint at = OpListView->viewport()->mapTo(DialogPanel, row.topLeft());
    // The box covers the row from 30 to 70 percent of its width: on a row 300 wide it starts 90 in
    // and is 120 wide, leaving the start of the caption in view.
    OpCB->setGeometry(at.x() + row.width() * 3 / 10, at.y(), row.width() * 4 / 10, row.height());
    OpCB->show();
    OpCB->raise();
    // With a null anchor the helper keeps the geometry just set, and only gives the box the focus
    // and drops its list.
    DropDownUnder(OpCB, nullptr);
}

void TWordFrame::OpCBChange(int Index)
{
    if (NowEdit || !NowOpItem || Index < 0)
        return;
    NowEdit = true;
    // The value kept is the entry's index, not its text; the next tap reads it back with toInt to
    // preselect the entry.
    NowOpItem->Value = Index;
    ShowValues();
    OpListView->clearSelection();
    OpCB->hide();
    NowEdit = false;
}

bool TWordFrame::HtPanel1LinkClick(const QUrl &Url)
{
    const QString scheme = Url.scheme().toLower();
    if (!Url.isValid() || Url.host().isEmpty() ||
        (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        return false;
    return TVojOpen::Open(Url.toString(QUrl::FullyEncoded));
}

void TWordFrame::OkButtonClick()
{
    // The items go into VojWord1 before the frame closes, so the record is complete when the
    // opener gets it. Headers carry no field and are passed over.
    for (const auto &op : OpList)
        if (!op->IsHeader())
            OpValueToWord(op->KeyID, op->Value, VojWord1);
    CloseFrame(mrOk);
}

void TWordFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

// The results side of the auspicious-date search: the run on its worker with
// the progress frame, the result rows, the copy and a tap on a row.
#include "screens/selday/FrmSeldayFind.h"

#include "screens/selday/FrmSelday.h"
#include "screens/selday/VojSeldayFindRun.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmProgress.h"
#include "shell/frames/VojInterfaceStyle.h"

#include "controls/style/VojStyleManager.h"
#include "controls/toast/VojToast.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr TAlphaColor kFindToast = 0xD9000000;

// A result row: the solar date (blue) over the lunar date or the hour
// (brown), the verification text (grey) along the bottom.
class TSeldayFindRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Least height of a row in pixels. StartRun sets it before the rows are added: 50 when the run
    // carries verification texts, 40 otherwise.
    int RowHeight = 40;

    // The designed height, or what the row's lines need in the user's font:
    // the date over the lunar date, and the verification text below.
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        using F = TSeldayFindFrame;
        // The 2 extra pixels keep the two lines apart; paint uses the same line height, so the two
        // must change together. With a font 16 high, line is 18 and a day row needs 4 + 36 = 40; a
        // small font 13 high for the verification text makes it 53, above the floor of 50. The 4
        // is the inset paint leaves at top and bottom.
        const int line = QFontMetrics(Option.font).height() + 2;
        const bool hour = Index.data(F::RowHourRole).toBool();
        int need = 4 + (hour ? line : 2 * line);
        // An hour row gets no extra height for its text, since paint puts that beside the hour and
        // not below it.
        if (!hour && !Index.data(F::RowTestRole).toString().isEmpty())
            need += QFontMetrics(SmallFont(Option.font)).height();
        // The width of 0 asks for nothing: the list stretches its rows to the width of the view.
        return {0, std::max(RowHeight, need)};
    }

    // Shared by sizeHint and paint, so that the text is measured in the font it is drawn in: 10
    // points become 8.
    static QFont SmallFont(const QFont &Font)
    {
        QFont small = Font;
        small.setPointSizeF(Font.pointSizeF() * 0.8);
        return small;
    }

    void paint(QPainter *P, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        using F = TSeldayFindFrame;
        // The style draws the row's background and selection from a copy with its text emptied;
        // the lines of text are then drawn by hand on top.
        QStyleOptionViewItem opt = Option;
        initStyleOption(&opt, Index);
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, P, opt.widget);
        const QRect r = Option.rect.adjusted(6, 2, -6, -2);
        const bool hour = Index.data(F::RowHourRole).toBool();
        const bool struck = Index.data(F::RowStruckRole).toBool();
        const QString test = Index.data(F::RowTestRole).toString();
        const int line = QFontMetrics(Option.font).height() + 2;
        P->save();
        // A verification text that wraps to more lines than fit is cut at the row's edge and does
        // not run into its neighbours.
        P->setClipRect(Option.rect);
        // The same hues lightened on a dark list, so that both lines read;
        // on the selection each as far lighter or darker as it needs.
        const bool dark = Option.palette.color(QPalette::Base).lightness() < 128;
        const QColor ground = Option.state & QStyle::State_Selected ? Option.palette.color(QPalette::Highlight)
                                                                    : Option.palette.color(QPalette::Base);
        const auto pen = [&](const QColor &Colour) { P->setPen(ReadableOn(Colour, ground)); };
        // The place of the brown line: the top of an hour row, but one line lower on a day row,
        // where the blue date comes first.
        QRect lunar(r.left(), r.top(), r.width(), line);
        if (!hour) {
            pen(dark ? QColor(0x8A, 0xB4, 0xFF) : QColor(0, 0, 255));
            P->drawText(lunar, Qt::AlignLeft | Qt::AlignVCenter, Index.data(F::RowYearRole).toString());
            lunar.translate(0, line);
        }
        // An hour is either bold or struck out, never both, and a day row is neither. This font
        // also measures the hour's width below, so the gap before the verification text fits bold
        // letters too.
        QFont font = Option.font;
        font.setBold(hour && !struck);
        font.setStrikeOut(hour && struck);
        P->setFont(font);
        pen(dark ? QColor(0xE8, 0xA8, 0x7C) : QColor(0xA5, 0x2A, 0x2A));
        P->drawText(lunar, Qt::AlignLeft | Qt::AlignVCenter, Index.data(F::RowYear_Role).toString());
        if (!test.isEmpty()) {
            // The verification text fills the row beside and below the
            // hour, from the right; the whole text is the row's tip.
            P->setFont(SmallFont(Option.font));
            pen(dark ? QColor(0xB0, 0xB0, 0xB0) : QColor(0x66, 0x66, 0x66));
            const int left = hour ? r.left() +
                                        QFontMetrics(font).horizontalAdvance(Index.data(F::RowYear_Role).toString()) + 8
                                  : r.left() + r.width() / 3;
            // On a day row 360 wide and 53 high with a line of 18, the box starts at 6 + 348 / 3 =
            // 122 and runs from 37 to 50, the 13 pixels sizeHint added for it.
            const QRect box(left, hour ? r.top() : lunar.bottom(), r.right() - left,
                            hour ? r.height() : r.bottom() - lunar.bottom());
            P->drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextWrapAnywhere, test);
        }
        P->restore();
    }
};

} // namespace

QWidget *TSeldayFindFrame::BuildResults()
{
    DateListLayout = new QWidget(MultiView1);
    DateListLayout->setObjectName(QStringLiteral("DateListLayout"));
    auto *v = new QVBoxLayout(DateListLayout);
    v->setContentsMargins(4, 2, 4, 2);
    SelMemo1 = new QPlainTextEdit(DateListLayout);
    SelMemo1->setObjectName(QStringLiteral("SelMemo1"));
    SelMemo1->setReadOnly(true);
    SelMemo1->setFixedHeight(56);
    DateListView = new QListWidget(DateListLayout);
    DateListView->setObjectName(QStringLiteral("DateListView"));
    // StartRun casts the list's delegate to this type without a check, so another delegate here
    // needs a change there as well.
    DateListView->setItemDelegate(new TSeldayFindRowDelegate(DateListView));
    // Day and hour rows can differ in height, so the list must ask for the size of each.
    DateListView->setUniformItemSizes(false);
    DateListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DateListShareSB = new QPushButton(DateListLayout);
    DateListShareSB->setObjectName(QStringLiteral("DateListShareSB"));
    v->addWidget(SelMemo1);
    v->addWidget(DateListView, 1);
    v->addWidget(DateListShareSB);
    ApplyLightListTheme(DateListView, 0xFFFF0000);
    connect(DateListView, &QListWidget::itemClicked, this, &TSeldayFindFrame::DateListViewItemClick);
    connect(DateListShareSB, &QPushButton::clicked, this, &TSeldayFindFrame::DateListShareClick);
    return DateListLayout;
}

void TSeldayFindFrame::StartRun()
{
    // Checked before anything is disabled: the controls are enabled again in RunEnd, which would
    // not follow if no run started.
    if (Run->Running() || !CoreSoft || !CoreSoft->VojSelday)
        return;
    DateRangePanel->setEnabled(false);
    SeldayTabControl->setEnabled(false);
    const TSeldayFindConditions c = Conditions();
    HouseSeat4 = c.HouseSeat4;
    static_cast<TSeldayFindRowDelegate *>(DateListView->itemDelegate())->RowHeight = c.Test ? 50 : 40;
    DateFindStrB.clear();
    ShowRunStopped({});
    DateListView->hide();
    // Stays off until RunEnd has added the rows, so the list isn't repainted for each one.
    DateListView->setUpdatesEnabled(false);
    DateListView->clear();
    TProgressFrame *progress = ProgressFrame.Ensure();
    // The bar counts whole days, cut to int here and in RunProgress alike, so a reported day falls
    // on the same scale as the ends.
    progress->ProgressBar->setRange(int(c.FirstDay), int(c.LastDay));
    progress->ProgressBar->setValue(int(c.FirstDay));
    progress->ShowFrame([this](QObject *) { ProgressFrameClose(); });
    // Comes last, when the list is empty and the progress frame is ready for the first report.
    Run->Start(*CoreSoft->VojSelday, c);
}

// Runs as the progress frame's own close callback, hence the deferred release: the frame must
// outlive the call it is making. The controls stay disabled here, as RunEnd restores them.
void TSeldayFindFrame::ProgressFrameClose()
{
    Run->Stop();
    ProgressFrame.DeferRelease(this);
}

void TSeldayFindFrame::RunProgress(double Day)
{
    // A report can arrive after the frame has been closed and released.
    if (ProgressFrame)
        ProgressFrame->ProgressBar->setValue(int(Day));
}

void TSeldayFindFrame::RunEnd()
{
    if (ProgressFrame && ProgressFrame->isVisible())
        ProgressFrame->OkButtonClick();
    // The rows go in while the list is still hidden and not updating; it is shown only once
    // complete.
    AddRows(Run->Result());
    DateListView->setUpdatesEnabled(true);
    DateListView->show();
    DateListView->scrollToTop();
    DateListView->clearSelection();
    // Without a current row no result looks chosen before the user taps one.
    DateListView->setCurrentRow(-1);
    ShowRunStopped(Run->Result());
    // Goes by the rows alone, so a run stopped before its first find gives this message too.
    if (DateListView->count() == 0)
        MessageBoxFrameShow(Translate(QStringLiteral("SelUseNotFound")), 160);
    DateRangePanel->setEnabled(true);
    SeldayTabControl->setEnabled(true);
}

// Appends without clearing, relying on StartRun to have emptied the list. Each item is owned by
// the list it is created with.
void TSeldayFindFrame::AddRows(const TSeldayFindResult &Result)
{
    DateFindStrB = Result.CopyText;
    for (const TSeldayFindRow &row : Result.Rows) {
        auto *item = new QListWidgetItem(DateListView);
        item->setData(RowTagRole, row.Tag);
        item->setData(RowMomentRole, row.Moment);
        // Painted on day rows only; an hour row shows just the text under RowYear_Role.
        item->setData(RowYearRole, row.Year);
        item->setData(RowYear_Role, row.Year_);
        item->setData(RowTestRole, row.Test);
        item->setData(RowHourRole, row.Hour);
        item->setData(RowStruckRole, row.StruckOut);
        item->setToolTip(row.Test);
    }
}

void TSeldayFindFrame::DateListViewItemClick(QListWidgetItem *Item)
{
    if (!Item || Run->Running())
        return;
    if (Item->data(RowTagRole).toInt() == SeldayFind::DayRowTag) {
        // With people a day is taken by one of its hours.
        const QString ask = Translate(QStringLiteral("SelDateHour"));
        ShowToast(ask, kFindToast);
        if (SeldayFrame)
            SeldayFrame->ShowNotice(ask);
        return;
    }
    // Set before the page opens, because DayPageShow hands it on and MultiView1Hidden reads it
    // again once the drawer has closed.
    TestStr = Item->data(RowTestRole).toString();
    DayPageShow(Item->data(RowMomentRole).toDouble());
}

void TSeldayFindFrame::DateListShareClick()
{
    // The toast confirms a copy, so it is left out when there is no clipboard. The text is the one
    // AddRows kept from the last result.
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(DateFindStrB);
        ShowToast(Translate(QStringLiteral("CopyOk")), kFindToast);
    }
}

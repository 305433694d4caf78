/*
 * Shows the card spreads as a list of rows with a drawn layout, a name and a help button, and lets
 * the user pick one. ShowFrame builds the rows the first time; a tap on a row makes it current and
 * closes the frame with mrOk, after which the opener reads SelectedSpread. The help button instead
 * writes a page to a temporary file and opens it over the frame. IsShowDoc links the two paths:
 * the help button sets it, the row tap is ignored while it is set, and a change of row clears it.
 */
#include "screens/records/FrmGvDivinFront.h"

#include "controls/style/VojStyleManager.h"

#include "foundation/platform/VojSaveFile.h"
#include "foundation/text/VojFuncHtml.h"
#include "shell/html/VojShowPage.h"

#include "screens/records/VojRecordPictures.h"

#include "shell/html/FrmHtmlView.h"
#include "shell/html/VojFrameBars.h"

#include "core/soft/VojSoft.h"
#include "engines/card/VojGvDivinHelp.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The size of a spread's picture in pixels; the row height in FillList is derived from it.
constexpr int PictureWidth = 72, PictureHeight = 56;

} // namespace

TGvDivinFrontFrame::TGvDivinFrontFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("GvDivinFrontFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("牌陣"));
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QString());
    TTopToolBar::MarkCancel(CancelButton); // the dialogs' red mark, in the style's shade
    FrontListView = new QListWidget(DialogPanel);
    FrontListView->setObjectName(QStringLiteral("FrontListView"));
    FrontListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // ShowChosenRow reads this highlight back from the list's palette in the light style, so the
    // name's colour follows whatever is set here.
    if (CoreSoft && CoreSoft->IsStyleLight) {
        QPalette palette = FrontListView->palette();
        palette.setColor(QPalette::Highlight, QColor(0xFF, 0xA5, 0x00));
        FrontListView->setPalette(palette);
    }
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(FrontListView, 1);
    connect(CancelButton, &QToolButton::clicked, this, &TGvDivinFrontFrame::CancelButtonClick);
    connect(FrontListView, &QListWidget::itemClicked, this, &TGvDivinFrontFrame::FrontListViewItemClickEx);
    // Moving to another row ends the help state, so a tap there chooses again. The names are
    // recoloured here too, since both the old and the new row change.
    connect(FrontListView, &QListWidget::currentRowChanged, this, [this] {
        IsShowDoc = false;
        ShowChosenRow();
    });
    BackButton = CancelButton;
    TranslateFrame();
}

TGvDivinFrontFrame::~TGvDivinFrontFrame()
{
    // The name stays empty until a help page has been asked for, and then there is one file to
    // remove.
    if (!HelpFile.isEmpty())
        QFile::remove(HelpFile);
}

void TGvDivinFrontFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int InputType1)
{
    AttachFrame(Caption1);
    InputType = InputType1;
    // The rows are built once. Later calls keep them, and with them the row that was current when
    // the frame last closed.
    if (FrontListView->count() == 0)
        FillList();
    FinishShow(std::move(DoClose1));
    HideWaitIndicator();
}

void TGvDivinFrontFrame::FillList()
{
    FrontListView->setUpdatesEnabled(false);
    // Row number, spread number and the UserRole tag are all the same i. FrontListViewButtonClick
    // finds its row by the spread number, so the rows must not be sorted or filtered.
    for (int i = 0; i < GvDivinTypeCount; ++i) {
        auto *item = new QListWidgetItem(FrontListView);
        item->setData(Qt::UserRole, i);
        // 56 + 12 gives 68 pixels; the margins of 4 above and below leave 60, enough for the
        // picture.
        item->setSizeHint(QSize(0, PictureHeight + 12));
        auto *row = new QWidget(FrontListView);
        row->setObjectName(QStringLiteral("FrontRow%1").arg(i));
        row->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(6, 4, 6, 4);
        auto *picture = new QLabel(row);
        picture->setObjectName(QStringLiteral("I"));
        picture->setFixedSize(PictureWidth, PictureHeight);
        picture->setPixmap(QPixmap::fromImage(GvDivinSpreadPicture(TVojMpGvDivinType(i), PictureWidth, PictureHeight)));
        // Picture and name let the mouse through to the row beneath, so a tap on them counts as a
        // tap on the list item. The help button stays opaque and takes its own clicks.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *name = new QLabel(Term::VojMpGvDivinTypeName.value(i), row);
        name->setObjectName(QStringLiteral("NameLabel"));
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *help = new QPushButton(Translate(QStringLiteral("MenuDoc")), row);
        help->setObjectName(QStringLiteral("DocButton"));
        connect(help, &QPushButton::clicked, this, [this, i] { FrontListViewButtonClick(i); });
        line->addWidget(picture);
        line->addWidget(name, 1);
        line->addWidget(help);
        // The list takes ownership of the row widget and lays it over the item, whose own text
        // stays empty.
        FrontListView->setItemWidget(item, row);
    }
    FrontListView->setUpdatesEnabled(true);
}

// Goes through all rows rather than just the new one, because the row left behind must get its
// normal colour back through an empty style sheet. On a tie white wins; on the light style's
// orange it is black.
void TGvDivinFrontFrame::ShowChosenRow()
{
    // A spread's name lies on the selection colour when its row is chosen:
    // there it is black or white, whichever stands out more.
    // The light style's orange, else the style's own selection colour.
    const QColor selection = CoreSoft && CoreSoft->IsStyleLight ? FrontListView->palette().color(QPalette::Highlight)
                                                                : QApplication::palette().color(QPalette::Highlight);
    const QColor chosen = ContrastRatio(selection, Qt::white) >= ContrastRatio(selection, Qt::black) ? Qt::white
                                                                                                     : Qt::black;
    for (int i = 0; i < FrontListView->count(); ++i) {
        QWidget *row = FrontListView->itemWidget(FrontListView->item(i));
        auto *name = row ? row->findChild<QLabel *>(QStringLiteral("NameLabel")) : nullptr;
        if (!name)
            continue;
        // A style sheet, since the list's palette reaches its rows again on
        // every change of the style.
        name->setStyleSheet(i == FrontListView->currentRow() ? QStringLiteral("color: %1").arg(chosen.name())
                                                             : QString());
    }
}

// A row is also current after its help button was pressed, without having been chosen. The answer
// is therefore a choice only when the frame closed with mrOk.
int TGvDivinFrontFrame::SelectedSpread() const
{
    const QListWidgetItem *item = FrontListView->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TGvDivinFrontFrame::FrontListViewItemClickEx(QListWidgetItem *Item)
{
    if (IsShowDoc || !Item)
        return;
    // Must come before closing, since SelectedSpread reads the current item.
    FrontListView->setCurrentItem(Item);
    CloseFrame(mrOk);
}

void TGvDivinFrontFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

QString TGvDivinFrontFrame::SpreadHelpPage(int Spread, float HtmlViewScale, const QString &FontFamily)
{
    QString help = GvDivinTypeHelp(TVojMpGvDivinType(Spread));
    // Only the help text is converted. The head with its paths and font name is added afterwards
    // and stays as it is.
    if (GlobalLang)
        help = GlobalLang->ConvertC2C(help, false);
    // A scale of 1.25 becomes "125.0%". The C locale keeps the decimal point, as a comma would
    // make the CSS value invalid. ImageFolder is joined directly to the file names, so it has to
    // end with a separator.
    const QString head =
        QStringLiteral("<html><head>\n<meta charset=\"UTF-8\" name=\"viewport\" "
                       "content=\"width=device-width,initial-scale=1\" />\n<style><!--\n"
                       "body {font-size: %1%; font-family:\"%2\";}\n--></style>\n"
                       "<link href=\"%3voj.css\" rel=\"stylesheet\" type=\"text/css\" />\n</head>\n"
                       "<body background=\"%3BackGreen.png\" class=\"doc\">\n")
            .arg(QLocale::c().toString(double(HtmlViewScale) * 100, 'f', 1), CssFontFamily(FontFamily), ImageFolder());
    return head + help + QStringLiteral("\n</body>\n</html>");
}

void TGvDivinFrontFrame::FrontListViewButtonClick(int Spread)
{
    IsShowDoc = true;
    // The same row's tap that follows the button chooses nothing.
    if (QListWidgetItem *item = FrontListView->item(Spread))
        FrontListView->setCurrentItem(item);
    // Making another row current fires currentRowChanged, whose handler clears the flag. Without
    // setting it again, the tap on the row would close the chooser with mrOk behind the help page.
    IsShowDoc = true;
    // Without settings the page is built at scale 1.0 with an empty font name.
    const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
    const QString page = SpreadHelpPage(Spread, op ? op->HtmlViewScale : 1.0f, op ? op->Font[2] : QString());
    // The viewer shows pages from a file: the page goes to this run's
    // private temporary folder.
    HelpFile = TempFolder() + QStringLiteral("GvDivinHelp.htm");
    SaveWholeFile(HelpFile, page.toUtf8()); // the view shows Content when the file is missing
    HtmlViewFrameShow(Translate(QStringLiteral("MenuDoc")), HelpFile, page);
}

void TGvDivinFrontFrame::HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content)
{
    // A help page of text and pictures: no script runs in it.
    ShowPageOver(HtmlViewFrame, parentWidget(), this, DialogPanel, {Caption1, FileName, Content, true});
}

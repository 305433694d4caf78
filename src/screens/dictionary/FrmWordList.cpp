/*
 * Searches the character dictionary as the user types and opens the chosen character for editing.
 * Each change of the search text reaches Search, which runs the statement for that kind of text
 * and hands the open query to FillRows. Picking a row stores the text in the history and opens the
 * character's page over the hidden list; accepting that page saves the character and repeats the
 * search. Restoring the delivered dictionary passes from the menu through a question, whose answer
 * arrives in a close callback. NowEdit and WordDataSet are shared by these steps.
 */
#include "screens/dictionary/FrmWordList.h"

#include "screens/dictionary/FrmWord.h"
#include "screens/dictionary/VojDictText.h"
#include "screens/dictionary/VojWordListDelegate.h"
#include "screens/dictionary/VojWordSearch.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/VojListReturn.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/VojFrameBars.h"
#include "shell/html/VojPlatformDialogs.h"

#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tag of the question whether to restore the delivered dictionary.
constexpr int WordDefDlgTag = 10;

// Each "\\n" here is a backslash followed by an n, not a line break; the constructor swaps them
// once the frame is translated.
const QString FindLabelText = QStringLiteral(
    "\\n請輸入搜尋內容：\\n\\n一、可輸入「中文漢字」來搜尋。\\n\\n二、可輸入「漢語拼音」來搜尋。\\n"
    "例：輸入部分(ch)或完整(chen2)。\\n\\n三、可輸入「注音符號」來搜尋。\\n例：輸入部分(ㄔㄣ)或完整(ㄔㄣˊ)。");

// Null while CoreSoft or its VojDB does not exist. Search asks again on every run instead of
// keeping the pointer, because restoring the dictionary replaces the connection.
TSQLiteConnection *WordDB()
{
    return CoreSoft && CoreSoft->VojDB ? CoreSoft->VojDB->VojWordDB() : nullptr;
}

// The widget's rectangle in the coordinates of its top-level window: a button at (10, 5) in a bar
// at (0, 20) of the window gives (10, 25).
QRectF FormRect(const QWidget *Widget)
{
    return QRectF(Widget->mapTo(Widget->window(), QPoint(0, 0)), QSizeF(Widget->size()));
}

} // namespace

TWordListFrame::TWordListFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("WordListFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("文字資料"));
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    MenuButton = TopToolBar->AddRight(QStringLiteral("MenuButton"), QStringLiteral("☰"));
    SearchPanel = new QWidget(DialogPanel);
    SearchPanel->setObjectName(QStringLiteral("SearchPanel"));
    auto *search = new QVBoxLayout(SearchPanel);
    search->setContentsMargins(4, 4, 4, 4);
    SearchEdit = new QLineEdit(SearchPanel);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setClearButtonEnabled(true);
    search->addWidget(SearchEdit);
    HistoryListView = new QListWidget(DialogPanel);
    HistoryListView->setObjectName(QStringLiteral("HistoryListView"));
    HistoryListView->hide();
    WordListView = new QListWidget(DialogPanel);
    WordListView->setObjectName(QStringLiteral("WordListView"));
    // The view does not take ownership of a delegate, so the parent passed here is what deletes
    // it.
    WordListView->setItemDelegate(new TWordListDelegate(WordListView));
    WordListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The hint lies on the viewport outside any layout, so eventFilter has to give it its size
    // whenever the viewport is resized.
    FindLabel = new QLabel(WordListView->viewport());
    FindLabel->setObjectName(QStringLiteral("FindLabel"));
    FindLabel->setStyleSheet(QStringLiteral("color: grey;"));
    FindLabel->setText(FindLabelText);
    FindLabel->setWordWrap(true);
    FindLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FindLabel->setContentsMargins(12, 0, 12, 0);
    StrokePanel = new QWidget(DialogPanel);
    StrokePanel->setObjectName(QStringLiteral("StrokePanel"));
    auto *stroke = new QVBoxLayout(StrokePanel);
    stroke->setContentsMargins(8, 4, 8, 4);
    StrokeAllLabel = new QLabel(StrokePanel);
    StrokeAllLabel->setObjectName(QStringLiteral("StrokeAllLabel"));
    StrokeAllLabel->setAlignment(Qt::AlignCenter);
    stroke->addWidget(StrokeAllLabel);
    StrokePanel->hide();

    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(SearchPanel);
    // While both lists show, the history gets one part of the spare height and the results two; a
    // hidden list takes no room.
    layout->addWidget(HistoryListView, 1);
    layout->addWidget(WordListView, 2);
    layout->addWidget(StrokePanel);
    ApplyLightListTheme(WordListView, 0xFFFFFF00);

    connect(CancelButton, &QToolButton::clicked, this, &TWordListFrame::CancelButtonClick);
    connect(MenuButton, &QToolButton::clicked, this, &TWordListFrame::MenuButtonClick);
    // Typing, setText and clear all arrive here, but only when the text really changes. The lambda
    // drops the signal's text so that Search runs with SelCode 0.
    connect(SearchEdit, &QLineEdit::textChanged, this, [this] { Search(); });
    connect(WordListView, &QListWidget::itemClicked, this, &TWordListFrame::WordListViewItemClickEx);
    TakeRowOnReturn(WordListView, [this](int Row) { WordListViewItemClickEx(WordListView->item(Row)); });
    connect(HistoryListView, &QListWidget::itemClicked, this, &TWordListFrame::HistoryListViewItemClickEx);
    SearchEdit->installEventFilter(this);
    WordListView->viewport()->installEventFilter(this);
    BackButton = CancelButton;
    TranslateFrame();
    // Texts the translation would read as simplified Chinese are set after it.
    SearchEdit->setPlaceholderText(Translate(QStringLiteral("FindText")));
    // Must follow TranslateFrame, which is given the label with its backslash pairs still in
    // place.
    FindLabel->setText(FindLabel->text().replace(QStringLiteral("\\n"), QStringLiteral("\n")));
}

TWordListFrame::~TWordListFrame() = default;

bool TWordListFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    // Focus in the box opens the history. Neither branch swallows its event; both go on to the
    // base class, so the box still gets its focus handling.
    if (Watched == SearchEdit && Event->type() == QEvent::FocusIn)
        HistoryShow();
    else if (Watched == WordListView->viewport() && Event->type() == QEvent::Resize)
        FindLabel->setGeometry(WordListView->viewport()->rect());
    return TVojFrame::eventFilter(Watched, Event);
}

void TWordListFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    // The frame may be shown with results already in the list, and the hint would then lie over
    // them.
    FindLabel->setVisible(WordListView->count() == 0);
}

void TWordListFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

// Empties the list first, so text of no known kind, a failed query and a query without records all
// end with no rows and the hint visible.
void TWordListFrame::Search(TCharCode SelCode)
{
    // A call arriving while a query is being read does nothing; otherwise it would clear the list
    // and replace WordDataSet under FillRows.
    if (NowEdit)
        return;
    // Painting stays off while the rows are rebuilt, which avoids showing the list half filled.
    WordListView->setUpdatesEnabled(false);
    WordListView->clear();
    StrokePanel->hide();
    const QString text = SearchEdit->text();
    const TWordSearchKind kind = WordSearchKind(text);
    if (kind != TWordSearchKind::None) {
        HistoryListView->hide();
        const TWordStatement statement = WordListStatement(text, kind);
        ShowWaitIndicator();
        NowEdit = true;
        if (RunSQL(WordDB(), WordDataSet, statement.SQL, statement.Params) && HasQueryRecords(WordDataSet.get()))
            FillRows(SelCode, kind);
        NowEdit = false;
        HideWaitIndicator();
    }
    WordListView->setUpdatesEnabled(true);
    FindLabel->setVisible(WordListView->count() == 0);
}

// Expects WordDataSet to hold an open query with records, as Search checks before calling.
void TWordListFrame::FillRows(TCharCode SelCode, TWordSearchKind Kind)
{
    WordListView->clearSelection();
    const TWordListResult result = WordListRows(*WordDataSet, Kind);
    for (const TWordListRow &row : result.Rows) {
        auto *item = new QListWidgetItem(row.Word, WordListView);
        SetWordListRow(item, row);
        // SelCode 0 means that no row is to be selected. Stroke headings are passed over, as they
        // stand for no character.
        if (!row.Header && SelCode != 0 && row.Code == SelCode) {
            item->setSelected(true);
            WordListView->setCurrentItem(item);
            WordListView->scrollToItem(item);
        }
    }
    // The stroke total is shown for a search by characters only; for other kinds the panel stays
    // hidden, as Search left it.
    if (Kind == TWordSearchKind::Character) {
        StrokeAllLabel->setText(DictWord(QStringLiteral("StrokeAll"), result.StrokeAll));
        StrokePanel->show();
    }
}

// Serves both a click and the Return key. A row number outside the list yields a null item, and
// headings open nothing.
void TWordListFrame::WordListViewItemClickEx(QListWidgetItem *Item)
{
    if (!Item || IsWordListHeader(Item))
        return;
    // The text enters the history when a result is opened, not at each keystroke, so half-typed
    // searches are not collected.
    HistoryList.Add(SearchEdit->text());
    // The character is read back from the start of the row's text, so that text must go on
    // beginning with it.
    WordFrameShow(QString(), GetCharCode(Item->text(), 0));
}

void TWordListFrame::HistoryShow()
{
    if (!HistoryList.Load()) {
        HistoryListView->hide();
        return;
    }
    HistoryListView->clear();
    HistoryListView->addItems(HistoryList.Items);
    // The clearing entry has to stay last: HistoryListViewItemClickEx knows it by its position
    // alone.
    HistoryListView->addItem(Translate(QStringLiteral("HistoryClear")));
    HistoryListView->show();
}

void TWordListFrame::HistoryListViewItemClickEx(QListWidgetItem *Item)
{
    if (!Item)
        return;
    // With three stored texts the list has four rows: 0 to 2 are searches and row 3 clears the
    // history.
    if (HistoryListView->row(Item) < HistoryListView->count() - 1) {
        const QString text = Item->text();
        // Hidden here as well as in Search, since setText starts no search when the box already
        // holds this text.
        HistoryListView->hide();
        SearchEdit->setText(text);
        return;
    }
    if (!PlatformConfirm(Translate(QStringLiteral("HistoryClearDlg")), false))
        return;
    HistoryList.Clear();
    HistoryListView->hide();
}

void TWordListFrame::WordFrameShow(const QString &Caption1, TCharCode U)
{
    WordFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *S) { WordFrameClose(S); }, U);
    // The list makes way for the page; WordFrameClose brings it back whatever the page's result.
    DialogPanel->hide();
}

// Saves only when the page closed with mrOk; any other result just returns to the list as it was.
void TWordListFrame::WordFrameClose(QObject *)
{
    DialogPanel->show();
    TWordFrame *page = WordFrame.Frame();
    if (page && page->ModalResult == mrOk && CoreSoft && CoreSoft->VojDB) {
        try {
            // A save can fail by returning false or by throwing EVojDBError; both lead to the same
            // message.
            if (!CoreSoft->VojDB->SaveVojWord(page->VojWord1, -1))
                MessageBoxFrameShow(Translate(QStringLiteral("DBSaveError")));
        } catch (const EVojDBError &) {
            MessageBoxFrameShow(Translate(QStringLiteral("DBSaveError")));
        }
        // Runs after a failed save too, so the rows show what the database holds, with the edited
        // character selected again if it is among them.
        Search(page->VojWord1.iUnicode);
    }
    // Comes last because the lines above still read the result and the character from the page.
    WordFrame.DeferRelease(this);
}

void TWordListFrame::MenuButtonClick()
{
    if (!CoreSoft)
        return;
    TMenuFrame *menu = MenuFrame.Ensure();
    // Emptied first so that the entry added next has index 0, the value MenuFrameClose tests.
    menu->MenuClear();
    menu->AddMenu(Translate(QStringLiteral("WordDef")));
    // A font scale of zero or less counts as 1; a scale of 1.5 turns the 200 below into 300.
    const float scale = CoreSoft->SysOp->FontScale > 0 ? CoreSoft->SysOp->FontScale : 1;
    menu->ShowFrame([this](QObject *S) { MenuFrameClose(S); }, FormRect(MenuButton), 200 * scale,
                    CoreSoft->SysOp->FullScreen != 0, CoreSoft->SysOp->StyleFile);
}

void TWordListFrame::MenuFrameClose(QObject *)
{
    TMenuFrame *menu = MenuFrame.Frame();
    if (!menu || !menu->IsAttached())
        return;
    // Copied before the release, since the menu is not to be read afterwards.
    const int index = menu->MenuIndex;
    MenuFrame.DeferRelease(this);
    if (index == 0)
        MessageDlgFrameShow(WordDefDlgTag);
}

void TWordListFrame::MessageDlgFrameShow(int Tag)
{
    // The close callback receives only the sender, so the tag is kept to tell which question was
    // answered.
    messageDlgTag_ = Tag;
    const QString text = Tag == WordDefDlgTag ? Translate(QStringLiteral("VojWordDBDefDlg")) : QString();
    MessageDlgFrame.Ensure()->ShowFrame(
        text, [this](QObject *S) { MessageDlgFrameClose(S); }, mbOK | mbCancel, 140);
}

void TWordListFrame::MessageDlgFrameClose(QObject *)
{
    TMessageDlgFrame *dialog = MessageDlgFrame.Frame();
    // A missing dialog counts as a refusal, and so does any result but mrOk.
    const bool ok = dialog && dialog->ModalResult == mrOk;
    MessageDlgFrame.DeferRelease(this);
    if (messageDlgTag_ != WordDefDlgTag || !ok || !CoreSoft)
        return;
    WordDataSet.reset(); // the query belongs to the connection being replaced
    const bool restored = CoreSoft->VojWordDBDef();
    // Clearing a filled box runs Search through textChanged, which removes the rows read from the
    // replaced dictionary.
    SearchEdit->clear();
    MessageBoxFrameShow(Translate(restored ? QStringLiteral("WordDefOk") : QStringLiteral("DBSaveError")));
}

void TWordListFrame::MessageBoxFrameShow(const QString &Caption1)
{
    MessageBoxFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, 140);
}

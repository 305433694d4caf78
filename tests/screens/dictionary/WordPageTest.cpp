// The character page: its rows and their values, editing in place, OK and
// Cancel through the list that opened it, and the links of the Kangxi page.
#include "DictionaryFixture.h"
#include "support/DeliveredImages.h"
#include "support/Pictures.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"

#include "screens/dictionary/FrmWord.h"
#include "screens/dictionary/FrmWordList.h"
#include "screens/dictionary/VojRadicalTemplates.h"
#include "screens/dictionary/VojWordOpItems.h"

#include "core/db/VojDB.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "core/db/VojDBSoft.h"
#include "foundation/text/VojFuncOpen.h"

#include <QColor>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QImage>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {

// Takes the addresses handed to the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    // This must stay a slot with this name, because QDesktopServices calls the handler by the name
    // given as a string. That is also why the class needs Q_OBJECT and the moc file included at
    // the end.
    void Catch(const QUrl &Url) { Urls << Url; }
};

// The item data role that DetailOf reads to get the value text of a row. It has to match the role
// the page stores that text under.
constexpr int DetailRole = Qt::UserRole + 1;
const TCharCode Chen = 0x9673; // 陳

// Finds a row by its key, so the tests do not depend on the row order. The index serves for both
// OpList and OpListView, which must therefore stay in step. An unknown key gives -1.
int RowOf(const TWordFrame &Page, const QString &KeyID)
{
    for (int i = 0; i < int(Page.OpList.size()); ++i)
        if (Page.OpList[i]->KeyID == KeyID)
            return i;
    return -1;
}

// The key must exist: for -1 the list widget returns a null item, which is dereferenced here.
QString DetailOf(const TWordFrame &Page, const QString &KeyID)
{
    return Page.OpListView->item(RowOf(Page, KeyID))->data(DetailRole).toString();
}

// Picks Index in the row's drop-down list as a user would.
void Choose(TWordFrame &Page, const QString &KeyID, int Index)
{
    // The click comes first because one drop-down serves several rows, and it is the click that
    // ties it to this one. Index counts the entries of the list and is not the database value.
    Page.OpListViewItemClickEx(Page.OpListView->item(RowOf(Page, KeyID)));
    Page.OpCB->hidePopup();
    Page.OpCB->setCurrentIndex(Index);
}

// Reads one column straight from the table, past the page and its mapping. A column name cannot be
// bound, so Name is joined into the SQL and must be a fixed name from the test; the code is bound
// as its encoded key.
qint64 Column(TSQLiteConnection &Db, const QString &Name, TCharCode Code)
{
    TSQLiteQuery query;
    query.Open(Db, QStringLiteral("SELECT ") + Name + QStringLiteral(" FROM Word WHERE iUnicode=:k"),
               {{QStringLiteral("k"), qint64(EncodeWordKey(Code))}});
    return query.AsInteger(0);
}

} // namespace

TEST(WordOpItemsTest, MappingRoundTripsEveryColumn)
{
    // The numbers differ from one another, so a value written to the wrong field shows up in the
    // comparison.
    TVojWord word;
    word.iRadical = 169;
    word.iStroke = 10;
    word.iStrokeKX = 12;
    word.iNameUse = -1;
    word.iFive = 3;
    word.iPageKX = 1234;
    word.tCT = QStringLiteral("陳");
    word.tPinyin = QStringLiteral("chen2");
    // List positions start at 0, so 12 strokes is position 11. The name use starts at -1 in the
    // database, which makes -1 position 0. The key "-" names no column and gives -1.
    EXPECT_EQ(WordToOpValue(word, QStringLiteral("iStrokeKX")).toInt(), 11);
    EXPECT_EQ(WordToOpValue(word, QStringLiteral("iNameUse")).toInt(), 0);
    EXPECT_EQ(WordToOpValue(word, QStringLiteral("-")).toInt(), -1);
    // Each key goes through both directions into an empty record. For iStrokeKX that is 12 to 11
    // and back to 12.
    TVojWord back;
    for (const char *key : {"iRadical", "iStroke", "iStrokeKX", "iNameUse", "iFive", "iPageKX", "tCT", "tPinyin"})
        OpValueToWord(QLatin1String(key), WordToOpValue(word, QLatin1String(key)), back);
    EXPECT_EQ(back.iRadical, 169);
    EXPECT_EQ(back.iStroke, 10);
    EXPECT_EQ(back.iStrokeKX, 12);
    EXPECT_EQ(back.iNameUse, -1);
    EXPECT_EQ(back.iFive, 3);
    EXPECT_EQ(back.iPageKX, 1234);
    EXPECT_EQ(back.tCT, QStringLiteral("陳"));
    EXPECT_EQ(back.tPinyin, QStringLiteral("chen2"));

    const TOpList rows = WordOpItems(word);
    // The fixed row numbers below are valid only for this layout of 15 rows, so the size is
    // asserted first.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0]->Items.size(), 214);
    EXPECT_EQ(rows[2]->Items.size(), 80);
    // Position 11 of the 80 stroke choices reads 12 劃, and the name use of -1 reads 不用, its first
    // choice.
    EXPECT_EQ(rows[2]->Detail(), QStringLiteral("12 劃"));
    EXPECT_EQ(rows[8]->Detail(), QStringLiteral("不用"));
    // A header row has no value, so its detail is empty.
    EXPECT_TRUE(rows[1]->IsHeader());
    EXPECT_EQ(rows[1]->Detail(), QString());
}

TEST_F(DictionaryTest, TheCharacterPageReadsInBothStylesAndLanguages)
{
    // Declared ahead of the walk so that it lives through all of its passes.
    const TDeliveredImages images;
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        TWordListFrame list;
        list.ShowFrame(QString(), [](QObject *) {});
        // Opens the page directly by character code; no search in the list is needed.
        list.WordFrameShow(QString(), Chen);
        TWordFrame &page = *list.WordFrame.Frame();
        for (const int tab : {0, 1}) {
            page.WordTabControl->setCurrentIndex(tab);
            for (const QString &line : contrastwalk::Faint(&page))
                faint << Tag + QStringLiteral(": ") + line;
            testpics::Save(&page, QStringLiteral("dictionary-") + Tag + (tab ? "-kangxi" : ""));
            if (tab == 1) {
                // The Kangxi text lies on the delivered cream paper, and a
                // book's name takes the delivered sheet's brown.
                const QImage shown = page.HtPanel1->viewport()->grab().toImage();
                // One pixel near the bottom right corner stands for the paper, taken three pixels
                // in to keep off the very edge.
                const QColor paper = shown.pixelColor(shown.width() - 3, shown.height() - 3);
                // Cream means strong red and green with less blue. Pure white fails this because
                // its blue is 255.
                EXPECT_TRUE(paper.red() > 235 && paper.green() > 235 && paper.blue() < 232)
                    << Tag.toStdString() << " " << paper.name().toStdString();
                // The contrast check and the picture are already done, so the text can be replaced
                // by one that is sure to hold a book's name.
                page.HtPanel1->setHtml(KangXiPage(QStringLiteral("見《說文》。"), 1, QString()));
                const QTextCursor book = page.HtPanel1->document()->find(QStringLiteral("說"));
                ASSERT_FALSE(book.isNull());
                // The found cursor selects 說, and charFormat reports the character before the
                // cursor's position, which is that one.
                EXPECT_EQ(book.charFormat().foreground().color(), QColor(0x7A, 0x3A, 0x0E)) << Tag.toStdString();
            }
        }
    });
    faint.removeDuplicates();
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint.mid(0, 60));
}

TEST_F(DictionaryTest, PageShowsTheRecordAndOkWritesTheMappedRow)
{
    // A record with no name use and 12 Kangxi strokes.
    ExecSQLText(WordDB(), QStringLiteral("UPDATE Word SET iNameUse=-1, iStrokeKX=12 WHERE iUnicode=:k"),
                {{QStringLiteral("k"), qint64(EncodeWordKey(Chen))}});
    // The list is built after the record is changed and is searched before the page opens, so that
    // OK has a search to repeat.
    TWordListFrame list;
    list.ShowFrame(QString(), [](QObject *) {});
    list.SearchEdit->setText(QStringLiteral("陳"));
    list.WordFrameShow(QString(), Chen);
    // This reference is used again after Cancel and a second WordFrameShow, so the test relies on
    // the list reusing the same page.
    TWordFrame &page = *list.WordFrame.Frame();
    EXPECT_EQ(page.CaptionLabel->text(), QStringLiteral("文字修改「陳」"));
    EXPECT_EQ(DetailOf(page, QStringLiteral("iNameUse")), QStringLiteral("不用"));
    EXPECT_EQ(DetailOf(page, QStringLiteral("iStrokeKX")), QStringLiteral("12 劃"));
    EXPECT_EQ(DetailOf(page, QStringLiteral("tCS")), QStringLiteral("陈"));
    EXPECT_TRUE(page.WordTabControl->isTabVisible(1));
    testpics::Save(&page, QStringLiteral("WordPage"));
    page.WordTabControl->setCurrentIndex(1);
    EXPECT_FALSE(page.HtPanel1->toPlainText().isEmpty());
    testpics::Save(&page, QStringLiteral("WordPageKangXi"));
    page.WordTabControl->setCurrentIndex(0);

    // Cancel after edits leaves the database as it was.
    Choose(page, QStringLiteral("iNameUse"), 3);
    // The row shows the new choice at once, although nothing has been written yet.
    EXPECT_EQ(DetailOf(page, QStringLiteral("iNameUse")), QStringLiteral("男女通用"));
    page.CancelButtonClick();
    // Still the -1 set at the start of the test.
    EXPECT_EQ(Column(WordDB(), QStringLiteral("iNameUse"), Chen), -1);

    // OK writes every mapped row: the choices and a trimmed text.
    list.WordFrameShow(QString(), Chen);
    Choose(page, QStringLiteral("iNameUse"), 3);
    Choose(page, QStringLiteral("iStrokeKX"), 0);
    // Stands in for the input dialog, so a click on a text row gets its answer immediately.
    // Returning true means the value was accepted; the blanks around it are there to be trimmed.
    TWordFrame::SetInputQuery([](const QString &, QString &Value) {
        Value = QStringLiteral("  chen9 ");
        return true;
    });
    page.OpListViewItemClickEx(page.OpListView->item(RowOf(page, QStringLiteral("tPinyin"))));
    TWordFrame::SetInputQuery({});
    EXPECT_EQ(DetailOf(page, QStringLiteral("tPinyin")), QStringLiteral("chen9"));
    page.OkButtonClick();
    // The positions are turned back into database values: position 3 of the name use is stored as
    // 2, and position 0 of the strokes as 1.
    EXPECT_EQ(Column(WordDB(), QStringLiteral("iNameUse"), Chen), 2);
    EXPECT_EQ(Column(WordDB(), QStringLiteral("iStrokeKX"), Chen), 1);
    TVojWord stored;
    // Loading the record again shows the trimmed reading in the database and that the simplified
    // form, which was not edited, survived the write.
    soft->VojDB->LoadVojWord(Chen, stored, 0, 0, 0, 0, 0);
    EXPECT_EQ(stored.tPinyin, QStringLiteral("chen9"));
    EXPECT_EQ(stored.tCS, QStringLiteral("陈"));
    // The list is searched again with the edited row selected.
    ASSERT_EQ(list.WordListView->selectedItems().size(), 1);
    EXPECT_EQ(list.WordListView->selectedItems().at(0)->text(), QStringLiteral("陳"));
    EXPECT_TRUE(list.DialogPanel->isVisible());
    WaitForRelease();
}

TEST_F(DictionaryTest, KangXiLinksOpenOnlyWebAddresses)
{
    UrlCatcher catcher;
    // With these handlers set, addresses of both schemes go to the catcher and no browser starts.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "Catch");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Catch");
    // Anything that reached the file opener would be recorded as "started".
    TVojOpen::SetOpener(QStringLiteral("/bin/true"));
    TWordFrame page;
    EXPECT_TRUE(page.HtPanel1LinkClick(QUrl(QStringLiteral("https://example.org/kx?c=1"))));
    // QUrl turns the scheme into lower case, so this address is expected as http in the list
    // below.
    EXPECT_TRUE(page.HtPanel1LinkClick(QUrl(QStringLiteral("HTTP://example.org/"))));
    // Refused are local files, a bare path, other schemes, a web scheme without a host, and an
    // empty address.
    for (const char *refused : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "ftp://example.org/x",
                                "http:///nohost", "data:text/html,x", ""})
        EXPECT_FALSE(page.HtPanel1LinkClick(QUrl(QLatin1String(refused)))) << refused;
    // A tap on a link of the page takes the same road.
    page.HtPanel1->setHtml(QStringLiteral("<a href=\"file:///etc/passwd\">x</a>"));
    // A signal returns nothing, so the outcome of these two taps is seen in the caught addresses.
    emit page.HtPanel1->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    emit page.HtPanel1->anchorClicked(QUrl(QStringLiteral("https://example.org/page")));
    // The exact list proves both halves: the three web addresses arrived in order, and none of the
    // refused ones did.
    EXPECT_EQ(catcher.Urls, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/kx?c=1")),
                                         QUrl(QStringLiteral("http://example.org/")),
                                         QUrl(QStringLiteral("https://example.org/page"))}));
    // The catcher is a local object, so the handlers must be unset before it is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    TVojOpen::SetOpener(QStringLiteral("xdg-open"));
}

TEST_F(DictionaryTest, SimplifiedChineseCaptionsAndChoices)
{
    // The language is shared by the whole program, so it is saved here and put back as soon as the
    // texts have been fetched, ahead of the checks.
    const int lang = GlobalLang->LangID();
    GlobalLang->SetLangID(1);
    // The texts are fetched while language 1 is set, since they are made for the language in force
    // at the call.
    const QString definition = WordOpDefinition();
    const QString template3 = LoadRadicalTemplates().Names.value(25);
    GlobalLang->SetLangID(lang);
    EXPECT_TRUE(definition.contains(QStringLiteral("tCS,Word,简体"))) << definition.left(200).toStdString();
    EXPECT_TRUE(definition.contains(QStringLiteral("男女通用")));
    EXPECT_TRUE(definition.contains(QStringLiteral("阴边")));
    EXPECT_EQ(template3, QStringLiteral("猪　宜"));
}

TEST_F(DictionaryTest, KangXiPageMarksBooksAndStartsEveryFurtherSense)
{
    const QString page = KangXiPage(QStringLiteral("《說文》陳也。又姓。"), 1.5f, QStringLiteral("Noto Serif CJK TC"));
    // The book's name keeps its marks inside the coloured span, and a new paragraph opens after 又,
    // so the further sense 姓 starts on its own line.
    EXPECT_TRUE(page.contains(QStringLiteral("<span class=\"BrownB\">《說文》</span>陳也。又<p>姓。")));
    // The scale becomes a percentage with one decimal: 1.5 gives 150.0%.
    EXPECT_TRUE(page.contains(QStringLiteral("body {font-size: 150.0%; font-family:\"Noto Serif CJK TC\";}")));
    EXPECT_TRUE(page.contains(QStringLiteral("BackYellow.png")));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html><head>\n<meta charset=\"UTF-8\"")));
}

TEST_F(DictionaryTest, KangXiPageKeepsTheEntrysTextAndTheFontNameAsText)
{
    // An entry and a font name from a restored dictionary or settings file.
    const QString page = KangXiPage(QStringLiteral("《說文》<img src=x onerror=alert(1)>陳也&amp;"), 1,
                                    QStringLiteral("Serif\";}</style><script>alert(1)</script>"));
    // Angle brackets and ampersands of the entry are escaped, so an entity already in the text is
    // shown letter by letter. The span around the book's name is the page's own markup and stays
    // as it is.
    EXPECT_TRUE(page.contains(
        QStringLiteral("<span class=\"BrownB\">《說文》</span>&lt;img src=x onerror=alert(1)&gt;陳也&amp;amp;")))
        << page.toStdString();
    // Quotes, semicolons, braces and angle brackets are dropped from the font name, while slashes
    // and round brackets stay. What is left cannot end the quoted name or the style block.
    EXPECT_TRUE(page.contains(QStringLiteral("font-family:\"Serif/stylescriptalert(1)/script\";}")));
    for (const QString &markup : {QStringLiteral("<img"), QStringLiteral("<script"), QStringLiteral("</style><")})
        EXPECT_FALSE(page.contains(markup)) << markup.toStdString();
}

#include "WordPageTest.moc"

// The radical search: templates, the bound statement, the filters and the
// element sections, and the screen with its result page.
#include "DictionaryFixture.h"

#include "screens/dictionary/FrmWordFind.h"
#include "screens/dictionary/VojRadicalTemplates.h"
#include "screens/dictionary/VojWordFind.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmHtmlView.h"

#include "core/db/VojDB.h"
#include "core/db/VojDBSoft.h"
#include "engines/base/VojWord.h"
#include "foundation/lang/TermTable.h"
#include "support/ContrastWalk.h"
#include "support/DeliveredImages.h"
#include "support/Pictures.h"

#include <QComboBox>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QFile>
#include <QLabel>
#include <QListWidget>

namespace {

TRadicalTicks AllTicks(bool Value)
{
    TRadicalTicks ticks;
    ticks.fill(Value);
    return ticks;
}

// Radicals of the first zodiac template, counted from 1.
const int RatRadicals[] = {28, 30, 36, 40, 50, 59, 61, 74, 93, 96, 113, 115, 119, 120, 145, 151, 161, 167, 199};

TRadicalTicks RatTicks()
{
    TRadicalTicks ticks = AllTicks(false);
    for (const int r : RatRadicals)
        ticks[r - 1] = true;
    return ticks;
}

TWordFindBuffers Search(TSQLiteConnection &Db, const TWordFindChoice &Choice)
{
    const TWordStatement statement = WordFindStatement(Choice);
    TSQLiteQuery query;
    query.Open(Db, statement.SQL, statement.Params);
    return WordFindBuffersOf(query, Choice);
}

QString All(const TWordFindBuffers &Buffers)
{
    QString all;
    for (const QString &b : Buffers)
        all += b;
    return all;
}

void Tick(QListWidget *List, int Row, bool On)
{
    List->item(Row)->setCheckState(On ? Qt::Checked : Qt::Unchecked);
}

} // namespace

TEST(RadicalTemplatesTest, TwentySevenTemplatesAndTheirMatch)
{
    const TRadicalTemplates templates = LoadRadicalTemplates();
    ASSERT_EQ(templates.Names.size(), RadicalTemplateCount);
    EXPECT_EQ(templates.Names.at(0), QStringLiteral("自訂"));
    EXPECT_EQ(templates.Names.at(1), QStringLiteral("全選"));
    EXPECT_EQ(templates.Names.at(2), QStringLiteral("全消"));
    EXPECT_EQ(templates.Names.at(3), QStringLiteral("鼠　宜"));
    EXPECT_EQ(templates.Names.at(26), QStringLiteral("豬不忌"));
    EXPECT_TRUE(templates.Masks.at(0).isEmpty());
    for (int i = 1; i < RadicalTemplateCount; ++i)
        EXPECT_EQ(templates.Masks.at(i).size(), RadicalCount) << i;
    // 豬不忌: all but 25 radicals, the first and the last of them checked.
    EXPECT_EQ(templates.Masks.at(26).count(u'0'), 25);
    EXPECT_EQ(templates.Masks.at(26).at(0), u'0');
    EXPECT_EQ(templates.Masks.at(26).at(167), u'0');
    EXPECT_EQ(templates.Masks.at(26).at(213), u'1');

    EXPECT_EQ(MatchRadicalTemplate(templates, AllTicks(true)), 1);
    EXPECT_EQ(MatchRadicalTemplate(templates, AllTicks(false)), 2);
    TRadicalTicks ticks = RatTicks();
    EXPECT_EQ(MatchRadicalTemplate(templates, ticks), 3);
    ticks[0] = true;
    EXPECT_EQ(MatchRadicalTemplate(templates, ticks), 0);
    ApplyRadicalTemplate(templates, 3, ticks);
    EXPECT_EQ(ticks, RatTicks());
    ApplyRadicalTemplate(templates, 0, ticks);
    EXPECT_EQ(ticks, RatTicks());
}

TEST(WordFindStatementTest, BindsStrokesBoundAndRadicals)
{
    TWordFindChoice choice;
    choice.Radicals = AllTicks(false);
    EXPECT_TRUE(WordFindStatement(choice).SQL.isEmpty());
    choice.Radicals[0] = choice.Radicals[212] = true;
    TWordStatement statement = WordFindStatement(choice);
    EXPECT_EQ(
        statement.SQL,
        QStringLiteral(
            "SELECT iUnicode,iFive,iBIG5,iGB2312,tCT,tCS,tIWord,tYWord,tPhonetic FROM Word WHERE (iUnicode < :Bound) AND (iStrokeKX=:Stroke) "
            "AND (iRadical=:r0 OR iRadical=:r212)"));
    choice.UseChar = UseCharAll70000;
    choice.UseWordStroke = 1;
    statement = WordFindStatement(choice);
    EXPECT_EQ(
        statement.SQL,
        QStringLiteral(
            "SELECT iUnicode,iFive,iBIG5,iGB2312,tCT,tCS,tIWord,tYWord,tPhonetic FROM Word WHERE (iStroke=:Stroke) AND (iRadical=:r0 OR iRadical=:r212)"));
    EXPECT_EQ(statement.Params.size(), 3);
}

TEST_F(DictionaryTest, CharacterSetsAndTheCodeBound)
{
    TWordFindChoice choice;
    choice.Radicals = AllTicks(true);
    choice.Stroke = 11;
    choice.UseChar = UseCharAllTrad;
    const QString trad = All(Search(WordDB(), choice));
    choice.UseChar = UseCharAllSimp;
    const QString simp = All(Search(WordDB(), choice));
    choice.UseChar = UseCharAll70000;
    const QString every = All(Search(WordDB(), choice));
    EXPECT_TRUE(trad.contains(QStringLiteral("問")));
    EXPECT_FALSE(simp.contains(QStringLiteral("問")));
    EXPECT_TRUE(simp.contains(QStringLiteral("职")));
    EXPECT_FALSE(trad.contains(QStringLiteral("职")));
    for (const TCharCode code : StrToCharCodes(trad + simp))
        EXPECT_LT(code, TCharCode(WordFindCodeBound));
    bool beyond = false;
    for (const TCharCode code : StrToCharCodes(every))
        beyond = beyond || code >= TCharCode(WordFindCodeBound);
    EXPECT_TRUE(beyond) << "the 70000 set reaches beyond the bound";
}

TEST_F(DictionaryTest, ElementOutsideTheFiveGoesToWoodAndUntickedSectionsStayOut)
{
    const TCharCode wen = 0x554F; // 問, 11 Kangxi strokes
    ExecSQLText(WordDB(), QStringLiteral("UPDATE Word SET iFive=7, tIWord='金水' WHERE iUnicode=:k"),
                {{QStringLiteral("k"), qint64(EncodeWordKey(wen))}});
    TWordFindChoice choice;
    choice.Radicals = AllTicks(true);
    choice.UseChar = UseCharAllTrad;
    choice.UseWordFive = 1; // the stored element
    TWordFindBuffers buffers = Search(WordDB(), choice);
    EXPECT_TRUE(buffers[0].contains(QStringLiteral("問")));
    choice.Five = {false, true, true, true, true};
    const QString sections = WordFindSections(buffers, choice);
    EXPECT_FALSE(sections.contains(QStringLiteral("【木】")));
    EXPECT_FALSE(sections.contains(QStringLiteral("問")));
    // The yin-side filter keeps the rows naming a ticked element.
    choice.IWordFive = {false, false, false, false, true};
    buffers = Search(WordDB(), choice);
    EXPECT_EQ(All(buffers), QStringLiteral("問"));
}

TEST_F(DictionaryTest, FindScreenFirstUseTemplatesToastAndResultPage)
{
    const TDeliveredImages images;
    TWordFindFrame frame;
    bool closed = false;
    frame.ShowFrame(QString(), [&](QObject *) { closed = true; });
    EXPECT_EQ(frame.StrokeCB->currentText(), QStringLiteral("11 劃"));
    EXPECT_EQ(frame.UseCharCB->currentIndex(), 0);
    EXPECT_EQ(frame.RadicalCB->currentText(), QStringLiteral("全選"));
    EXPECT_EQ(frame.RadicalListView->count(), RadicalCount);
    EXPECT_EQ(frame.FiveLabel->text(), Term::UseWordFive.value(soft->SysOp->UseWordFive));
    testpics::Save(&frame, QStringLiteral("WordFind"));

    frame.FindButtonClick();
    ASSERT_TRUE(frame.HtmlViewFrame);
    QFile file(TWordFindFrame::PageFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<h3>【包含部首】</h3><span class=\"RedB\">全選</span>\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("◉ 11 劃【")));
    EXPECT_TRUE(page.contains(QStringLiteral("問")));
    EXPECT_EQ(frame.HtmlViewFrame->HtmlText, page);
    QTest::qWait(1500);
    // The page takes the delivered sheet (全選 in the bold red of RedB) and
    // lies on the delivered rose paper.
    QWebEngineView *web = frame.HtmlViewFrame->WebBrowser1;
    ASSERT_NE(web, nullptr);
    QString styles;
    web->page()->runJavaScript(
        QStringLiteral(
            "(function(){var r=document.querySelector('.RedB'),i=new Image();"
            "i.src=getComputedStyle(document.body).backgroundImage.slice(5,-2);"
            "return getComputedStyle(r).color+'|'+getComputedStyle(r).fontWeight+'|'+i.complete+i.naturalWidth;})()"),
        QWebEngineScript::ApplicationWorld, [&](const QVariant &V) { styles = V.toString(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !styles.isEmpty(); }, 5000));
    EXPECT_EQ(styles, QStringLiteral("rgb(192, 0, 0)|700|true256")) << styles.toStdString();
    testpics::Save(frame.HtmlViewFrame.Frame(), QStringLiteral("WordFindResult"));
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle shown(style);
        QTest::qWait(300);
        testpics::Save(frame.HtmlViewFrame.Frame(), QStringLiteral("WordFindResult-") + style);
    }
    frame.HtmlViewFrame->CancelButtonClick();
    EXPECT_TRUE(frame.DialogPanel->isVisible());

    // Ticking exactly template 3's radicals selects it; one more tick is 自訂.
    frame.RadicalCBChange(2);
    EXPECT_EQ(frame.RadicalCB->currentText(), QStringLiteral("全消"));
    for (const int r : RatRadicals)
        Tick(frame.RadicalListView, r - 1, true);
    EXPECT_EQ(frame.RadicalCB->currentText(), QStringLiteral("鼠　宜"));
    Tick(frame.RadicalListView, 0, true);
    EXPECT_EQ(frame.RadicalCB->currentText(), QStringLiteral("自訂"));

    // The 70000 set shows its toast; no ticked element gives the message.
    frame.UseCharCB->setCurrentIndex(UseCharAll70000);
    EXPECT_TRUE(Toasts().contains(QStringLiteral("使用簡繁七萬字，需系統字型支援才能顯示！")));
    for (int e = 0; e < 5; ++e)
        Tick(frame.FiveListView, e, false);
    frame.FindButtonClick();
    ASSERT_TRUE(frame.MessageBoxFrame);
    EXPECT_TRUE(frame.MessageBoxFrame->IsAttached());

    // Closing stores the choices in the settings.
    frame.StrokeCB->setCurrentIndex(4);
    frame.CancelButtonClick();
    EXPECT_TRUE(closed);
    EXPECT_EQ(soft->SysOp->WordFindStroke, 5);
    EXPECT_EQ(soft->SysOp->WordFindUseChar, UseCharAll70000);
    EXPECT_EQ(soft->SysOp->WordFindFive, (std::array<bool, 5>{}));
    EXPECT_EQ(RadicalMask(soft->SysOp->WordFindRadical), RadicalMask([] {
                  TRadicalTicks t = RatTicks();
                  t[0] = true;
                  return t;
              }()));
    WaitForRelease();
}

TEST_F(DictionaryTest, RowsSpellingMarkupStayTextOnAPageWithoutScript)
{
    // A dictionary brought back from an archive may hold rows of any
    // character; copies of 問's row carry those of a tag.
    const TCharCode wen = 0x554F;
    const QString tag = QStringLiteral("<b id=\"Q\">&");
    for (const QChar c : tag) {
        ExecSQLText(WordDB(), QStringLiteral("CREATE TEMP TABLE Crafted AS SELECT * FROM Word WHERE iUnicode=:k"),
                    {{QStringLiteral("k"), qint64(EncodeWordKey(wen))}});
        ExecSQLText(WordDB(), QStringLiteral("UPDATE Crafted SET iUnicode=:n"),
                    {{QStringLiteral("n"), qint64(EncodeWordKey(c.unicode()))}});
        ExecSQLText(WordDB(), QStringLiteral("INSERT OR REPLACE INTO Word SELECT * FROM Crafted"));
        ExecSQLText(WordDB(), QStringLiteral("DROP TABLE Crafted"));
    }
    TWordFindChoice choice;
    choice.Radicals = AllTicks(true);
    choice.UseChar = UseCharAll70000;
    choice.UseWordFive = 1;
    TWordFindBuffers buffers = Search(WordDB(), choice);
    ASSERT_TRUE(All(buffers).contains(u'<')) << All(buffers).toStdString();
    // Whatever order the rows come in, the sections hold them as text.
    buffers[0] = QStringLiteral("<img src=x onerror=\"document.title='ran'\">") + buffers[0];
    const QString sections = WordFindSections(buffers, choice);
    EXPECT_TRUE(sections.contains(QStringLiteral("&lt;img src=x onerror=&quot;document.title='ran'&quot;&gt;")))
        << sections.toStdString();
    for (const QString &markup : {QStringLiteral("<img"), QStringLiteral("<b"), QStringLiteral("\"Q\"")})
        EXPECT_FALSE(sections.contains(markup)) << markup.toStdString();

    // The screen shows its page with no script, from every search.
    TWordFindFrame frame;
    frame.ShowFrame(QString(), [](QObject *) {});
    frame.UseCharCB->setCurrentIndex(UseCharAll70000);
    frame.FindButtonClick();
    ASSERT_TRUE(frame.HtmlViewFrame);
    EXPECT_TRUE(frame.HtmlViewFrame->LocalOnly);
    QWebEngineView *web = frame.HtmlViewFrame->WebBrowser1;
    ASSERT_NE(web, nullptr);
    EXPECT_FALSE(web->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_FALSE(frame.HtmlViewFrame->HtmlText.contains(QStringLiteral("<b id=")));
}

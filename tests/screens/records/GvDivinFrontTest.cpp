// The card-spread chooser: its eleven rows, the help page of a spread, the
// help button that chooses nothing, and the drawn layouts of the spreads.
#include "RecordsFixture.h"

#include "screens/records/FrmBirsDB.h"
#include "screens/records/FrmGvDivinFront.h"
#include "screens/records/VojRecordPictures.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/html/FrmHtmlView.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "support/ContrastWalk.h"
#include "support/DeliveredImages.h"
#include "support/Pictures.h"
#include "support/TextFit.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <set>

namespace {

// Checks the chooser for card spreads from its data up to its use. The layouts, their drawn
// pictures and the help text come from functions that need no window; the remaining tests show the
// frame, tap its rows and help buttons and look at what is painted. A help button and a choice
// share the same row, so the frame uses IsShowDoc to tell them apart. The fixture keeps one
// chooser on form, and tests that depend on style or language build their own, after the setting
// is in place. The last test comes in from the record list, which opens the chooser from its menu.
class GvDivinFrontTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        soft->SysOp->DocText = 1; // the help page as plain text
        soft->SysOp->HtmlViewScale = 1.0f;
        chooser = std::make_unique<TGvDivinFrontFrame>(form.get());
    }
    void TearDown() override
    {
        // The chooser was built on form, so it is destroyed before the base fixture is torn down.
        chooser.reset();
        RecordsTest::TearDown();
    }
    std::unique_ptr<TGvDivinFrontFrame> chooser;
};

TEST_F(GvDivinFrontTest, EverySpreadIsLaidOutWithOneCardPerPosition)
{
    for (int i = 0; i < GvDivinTypeCount; ++i) {
        const auto type = TVojMpGvDivinType(i);
        const TSpreadLayout layout = GvDivinSpreadLayout(type);
        // Each position of a spread needs a place for its card; the number of cells and the number
        // of positions are defined apart and must agree.
        EXPECT_EQ(int(layout.Cells.size()), GvDivinPositionCount(type)) << i;
        // A set drops duplicates, so it ends up smaller than the list of cells if two cards share
        // a place.
        std::set<std::pair<int, int>> cells;
        for (const QPoint &cell : layout.Cells) {
            EXPECT_TRUE(cell.x() >= 0 && cell.x() < layout.Grid.width() && cell.y() >= 0 &&
                        cell.y() < layout.Grid.height())
                << i;
            cells.insert({cell.x(), cell.y()});
        }
        EXPECT_EQ(cells.size(), layout.Cells.size()) << i; // no two cards on one place
        const QImage picture = GvDivinSpreadPicture(type, 72, 56);
        EXPECT_EQ(picture.size(), QSize(72, 56));
        int painted = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                painted += picture.pixelColor(x, y).alpha() > 0 ? 1 : 0;
        // A picture of 72 by 56 has 4032 pixels, so more than 403 must be at least partly opaque.
        // That rules out an empty or almost empty drawing without fixing its exact look.
        EXPECT_GT(painted, picture.width() * picture.height() / 10) << i;
    }
}

TEST_F(GvDivinFrontTest, HelpPageFollowsTheScaleAndTheFont)
{
    // The page is built as a string, so scale and font can be checked without a browser: the scale
    // becomes a percentage, 1.0 giving 100.0% and 1.25 giving 125.0%.
    const QString page = TGvDivinFrontFrame::SpreadHelpPage(10, 1.0f, "Noto Serif CJK TC");
    EXPECT_TRUE(page.contains("body {font-size: 100.0%; font-family:\"Noto Serif CJK TC\";}"));
    EXPECT_TRUE(page.contains("<h3 class=\"Blue\">◇<span class=\"Brown\">【十二宮】</span>牌陣</h3>"));
    EXPECT_TRUE(page.contains("<h4>◇每張牌的位置解讀</h4>"));
    EXPECT_TRUE(page.contains("voj.css"));
    EXPECT_TRUE(page.endsWith("</body>\n</html>"));
    EXPECT_TRUE(TGvDivinFrontFrame::SpreadHelpPage(0, 1.25f, "A").contains("font-size: 125.0%"));
    // Under simplified Chinese the help is shown in simplified characters.
    GlobalLang->SetLangID(LangCN);
    const QString simplified = TGvDivinFrontFrame::SpreadHelpPage(10, 1.0f, "A");
    // The language is global, so it is set back before the results are checked; the page made
    // under simplified Chinese is already held in its string.
    GlobalLang->SetLangID(LangTW);
    EXPECT_TRUE(simplified.contains("◇每张牌的位置解读")) << simplified.toStdString();
    EXPECT_TRUE(simplified.contains("【十二宫】")) << simplified.toStdString();
}

TEST_F(GvDivinFrontTest, AHelpButtonShowsThePageAndATapChooses)
{
    // The last argument is the input type, which the chooser keeps for its caller.
    chooser->ShowFrame(
        QString(), [this](QObject *) { ++closes; }, 1);
    ASSERT_EQ(chooser->FrontListView->count(), GvDivinTypeCount);
    EXPECT_EQ(chooser->InputType, 1);
    // The rows are widgets placed on the list items, so the spread's name must be looked for among
    // the labels and not in the item's text.
    auto *row = chooser->FrontListView->itemWidget(chooser->FrontListView->item(2));
    ASSERT_TRUE(row);
    const QList<QLabel *> labels = row->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel *L) { return L->text() == "天地人牌陣"; }));
    testpics::Save(form.get(), "card-spread-chooser");

    // The click raises IsShowDoc and puts the help page in place of the dialog panel.
    row->findChild<QPushButton *>("DocButton")->click();
    EXPECT_TRUE(chooser->IsShowDoc);
    ASSERT_TRUE(chooser->HtmlViewFrame && chooser->HtmlViewFrame->IsAttached());
    EXPECT_TRUE(chooser->DialogPanel->isHidden());
    EXPECT_TRUE(chooser->HtmlViewFrame->Memo1->toPlainText().contains("天地人"));
    testpics::Save(form.get(), "card-spread-help");
    // The tap on the row that follows the button chooses nothing.
    chooser->FrontListViewItemClickEx(chooser->FrontListView->item(2));
    // The same tap reaches the list as well as the button; while the help is up it must not count
    // as a choice, or the chooser would close under the page.
    EXPECT_EQ(closes, 0);
    chooser->HtmlViewFrame->CancelButtonClick();
    EXPECT_FALSE(chooser->DialogPanel->isHidden());

    // Moving to another row lowers the flag, so the next tap is a real choice that closes the
    // chooser with mrOk.
    chooser->FrontListView->setCurrentRow(5);
    EXPECT_FALSE(chooser->IsShowDoc);
    chooser->FrontListViewItemClickEx(chooser->FrontListView->item(5));
    EXPECT_EQ(chooser->ModalResult, mrOk);
    EXPECT_EQ(chooser->SelectedSpread(), 5);
    EXPECT_EQ(closes, 1);
}

// In the light style the spread list takes the orange of its scheme; in
// the dark style it keeps the style's own selection colour.
TEST_F(GvDivinFrontTest, OnlyTheLightStyleGivesTheListItsOrange)
{
    const bool kept = soft->IsStyleLight;
    for (const bool light : {true, false}) {
        soft->IsStyleLight = light;
        // A new frame is needed in each round because its colours are taken when it is built.
        TGvDivinFrontFrame frame(form.get());
        // Compares two truth values: the highlight must be orange under the light style and must
        // differ from it under the dark one.
        EXPECT_EQ(frame.FrontListView->palette().color(QPalette::Highlight) == QColor(0xFF, 0xA5, 0x00), light)
            << light;
    }
    // The style flag belongs to the shared soft object and is put back to what it was.
    soft->IsStyleLight = kept;
}

// The chooser reads in each delivered style and in English: no spread name
// or help button is too faint for its ground or cut off, the chosen row's
// too (rows scrolled out of the list do not count).
TEST_F(GvDivinFrontTest, TheChooserReadsInEveryStyleAndLanguage)
{
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Name) {
        SCOPED_TRACE(Name.toStdString());
        TGvDivinFrontFrame frame(form.get());
        frame.ShowFrame(
            QString(), [](QObject *) {}, 0);
        // A selected row is drawn in other colours, so one is highlighted to have its contrast
        // measured too.
        frame.FrontListView->setCurrentRow(2);
        testpics::Save(form.get(), QStringLiteral("card-spread-chooser-") + Name);
        // Joining the findings into one string, instead of testing for an empty list, makes a
        // failure print the texts concerned.
        EXPECT_EQ(contrastwalk::Faint(form.get()).join(u'\n').toStdString(), "");
        EXPECT_EQ(textfit::CutTexts(form.get()).join(u'\n').toStdString(), "");
        frame.CancelButtonClick();
    });
}

// As a page, the help of a spread lies on the delivered green paper.
TEST_F(GvDivinFrontTest, TheHelpPageShowsTheDeliveredPaper)
{
    // Must live until the page has been drawn, as the delivered images are in place only during
    // its lifetime.
    const TDeliveredImages images;
    soft->SysOp->DocText = 0;
    chooser->ShowFrame(
        QString(), [](QObject *) {}, 1);
    auto *row = chooser->FrontListView->itemWidget(chooser->FrontListView->item(2));
    ASSERT_TRUE(row);
    row->findChild<QPushButton *>("DocButton")->click();
    ASSERT_TRUE(chooser->HtmlViewFrame && chooser->HtmlViewFrame->WebBrowser1);
    QWebEngineView *web = chooser->HtmlViewFrame->WebBrowser1;
    // The load reports its end through the event loop, which runs in the wait below, so a spy set
    // up after the click still catches the signal.
    QSignalSpy loaded(web, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(30000));
    QColor paper;
    // The end of loading does not mean that the page is painted yet, so the picture is taken again
    // until the colour fits or five seconds pass. The pixel lies six from the right and bottom
    // edges, away from the text; white or grey has equal red and green and fails the margin of 4.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shown = web->grab().toImage();
            paper = shown.pixelColor(shown.width() - 6, shown.height() - 6);
            return paper.green() > paper.red() + 4;
        },
        5000))
        << paper.name().toStdString();
    testpics::Save(form.get(), "card-spread-help-page");
    chooser->HtmlViewFrame->CancelButtonClick();
}

TEST_F(GvDivinFrontTest, TheCardListOpensTheChooserAndAChoiceMarksTheRecordsChanged)
{
    soft->MyData().Key = AddPerson("陳大文", 2);
    TBirsDBFrame list(form.get());
    // The list reads its module from soft when shown, so this has to come before ShowFrame.
    soft->NowVojSoft = 22;
    list.ShowFrame("cards", [](QObject *) {});
    list.DBMenuButtonClick();
    ASSERT_TRUE(list.MenuFrame && list.MenuFrame->IsAttached());
    EXPECT_EQ(list.MenuFrame->MenuAry.size(), 3);
    list.MenuFrame->MenuListViewItemClickEx(1, false);
    ASSERT_TRUE(list.GvDivinFrontFrame && list.GvDivinFrontFrame->IsAttached());
    // The second menu entry, index 1, reaches the chooser as input type 1.
    EXPECT_EQ(list.GvDivinFrontFrame->InputType, 1);
    list.GvDivinFrontFrame->FrontListViewItemClickEx(list.GvDivinFrontFrame->FrontListView->item(0));
    // Choosing a spread marks the person's records as changed through the same flag that adding
    // and deleting raise.
    EXPECT_TRUE(soft->SysOp->LastBirModify);
}

} // namespace

#include "ScriptScreensFixture.h"
#include "script/interpreter/RunnerProcess.h"
#include "LocalHttpServer.h"
#include "support/ContrastWalk.h"
#include "support/Pictures.h"
#include "support/TextFit.h"
#include "support/TreeLook.h"

#include "screens/scripts/FrmProg.h"
#include "screens/scripts/FrmProgList.h"
#include "screens/scriptdialogs/FrmInputSimple.h"
#include "screens/scriptdialogs/VojScriptDialogs.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmHtmlView.h"

#include "controls/compass/VojCompass.h"
#include "controls/style/VojTreeViewHelper.h"
#include "controls/compass/VojCompassModel.h"
#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "core/settings/VojSysOp.h"
#include "calendar/date/VojDate.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/lang/TermTable.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/widgets/VojKeyboard.h"
#include "support/Pictures.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <swephexp.h>

#include <utility>

namespace {

class ProgListFrameTest : public ScriptScreensTest
{
protected:
    void SetUp() override
    {
        ScriptScreensTest::SetUp();
        one = WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("1一.prg"),
                           QStringLiteral("標題:一\n<p>page one</p>\n"));
        WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("2二.prg"), QStringLiteral("標題:二\n如果:(1+2\n"));
        WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("3三.prg"),
                     QStringLiteral("標題:三\n<p>page three</p>\n"));
        list = new TProgListFrame(form.get());
    }
    void TearDown() override
    {
        delete list;
        ScriptScreensTest::TearDown();
    }
    void Show(bool SelMode)
    {
        const QString dir = UserLangFolder() + QStringLiteral("a01");
        list->ShowFrame(
            QStringLiteral("解析項目"), [this](QObject *) { ++closed; }, {dir, dir + QStringLiteral(".*")}, {},
            QStringLiteral("a01.測試"), SelMode);
    }
    void TapProgram(int Row)
    {
        QListWidgetItem *item = list->ProgListView->item(Row);
        QTest::mouseClick(list->ProgListView->viewport(), Qt::LeftButton, {},
                          list->ProgListView->visualItemRect(item).center());
    }
    bool MessageShows() const { return list->MessageBoxFrame && list->MessageBoxFrame->isVisible(); }
    bool PageShows() const { return list->HtmlViewFrame && list->HtmlViewFrame->isVisible(); }
    // Shows the list, runs the program of Row and waits until its page has
    // loaded; the page's view.
    QWebEngineView *RunToPage(int Row)
    {
        Show(false);
        TapProgram(Row);
        EXPECT_TRUE(PageShows());
        QWebEngineView *web = PageShows() ? list->HtmlViewFrame->WebBrowser1 : nullptr;
        if (web) {
            QSignalSpy loaded(web, &QWebEngineView::loadFinished);
            EXPECT_TRUE(loaded.wait(20000));
        }
        return web;
    }

    TProgListFrame *list = nullptr;
    QString one;
    int closed = 0;
};

TEST_F(ProgListFrameTest, ListsTheFolderChosenLastWithTheCaptionsOfItsPrograms)
{
    Show(false);
    ASSERT_EQ(list->DirListView->count(), 1);
    EXPECT_TRUE(list->DirListView->item(0)->text().endsWith(QStringLiteral("測試")));
    ASSERT_EQ(list->ProgListView->count(), 3);
    EXPECT_EQ(list->ProgListView->item(0)->text(), QStringLiteral("1一"));
    // Folder rows carry the book, program rows the program mark.
    const QImage book = list->DirListView->item(0)->icon().pixmap(24, 24).toImage();
    const QImage mark = list->ProgListView->item(0)->icon().pixmap(24, 24).toImage();
    EXPECT_FALSE(book.isNull());
    EXPECT_FALSE(mark.isNull());
    EXPECT_NE(book, mark);
    testpics::Save(list->TGBitmap[0].pixmap(96, 96), QStringLiteral("prog-list-mark-book"));
    testpics::Save(list->TGBitmap[1].pixmap(96, 96), QStringLiteral("prog-list-mark-program"));
    EXPECT_EQ(list->LastProg, QStringLiteral("a01.測試"));
    EXPECT_TRUE(list->AllButton->isVisible());
    EXPECT_TRUE(list->ProgEditSB->isHidden());
    // The shadow strip runs down the left edge of the program list.
    ASSERT_TRUE(list->ShadowImage);
    EXPECT_TRUE(list->ShadowImage->isVisible());
    EXPECT_EQ(list->ShadowImage->width(), 10);
    EXPECT_FALSE(list->ShadowImage->pixmap().isNull());
    EXPECT_EQ(list->ShadowImage->geometry().right() + 1, list->ProgListView->x());
    EXPECT_EQ(list->ShadowImage->height(), list->ProgListView->height());
    testpics::Save(form.get(), QStringLiteral("prog-list"));

    // The blue and orange list schemes are a light style's; a dark style
    // keeps its own list colours.
    for (const bool light : {true, false}) {
        soft->IsStyleLight = light;
        Show(false);
        EXPECT_EQ(list->DirListView->palette().color(QPalette::Highlight) == QColor(0x00, 0x00, 0xFF), light) << light;
        EXPECT_EQ(list->ProgListView->palette().color(QPalette::Highlight) == QColor(0xFF, 0xA5, 0x00), light) << light;
    }
}

TEST_F(ProgListFrameTest, TheBlueAndOrangeListSchemesBelongToTheLightStyleOnly)
{
    const QColor blue = QColor::fromRgba(0xFF0000FF), orange = QColor::fromRgba(0xFFFFA500);
    for (bool light : {false, true}) {
        SCOPED_TRACE(light ? "light" : "dark");
        CoreSoft->IsStyleLight = light;
        TProgListFrame frame(form.get());
        EXPECT_EQ(frame.DirListView->palette().color(QPalette::Highlight) == blue, light);
        EXPECT_EQ(frame.ProgListView->palette().color(QPalette::Highlight) == orange, light);
        if (light) {
            EXPECT_EQ(frame.ProgListView->palette().color(QPalette::HighlightedText), QColor(Qt::black));
            const QString dir = UserLangFolder() + QStringLiteral("a01");
            frame.ShowFrame(
                QStringLiteral("解析項目"), [](QObject *) {}, {dir, dir + QStringLiteral(".*")}, {},
                QStringLiteral("a01.測試"), false);
            frame.ProgListView->setCurrentRow(1);
            testpics::Save(form.get(), QStringLiteral("prog-list-light"));
            frame.CancelButton->click();
        }
    }
}

// The list reads in each delivered style and in English: no caption,
// check box or row is too faint for its ground or cut off, also in a
// window as narrow as a phone's.
TEST_F(ProgListFrameTest, TheListReadsInEveryStyleAndLanguage)
{
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Name) {
        SCOPED_TRACE(Name.toStdString());
        TProgListFrame frame(form.get());
        const QString dir = UserLangFolder() + QStringLiteral("a01");
        frame.ShowFrame(
            QString(), [](QObject *) {}, {dir, dir + QStringLiteral(".*")}, {}, QStringLiteral("a01.測試"), false);
        frame.ProgListView->setCurrentRow(1);
        testpics::Save(form.get(), QStringLiteral("prog-list-") + Name);
        EXPECT_EQ(contrastwalk::Faint(form.get()).join(u'\n').toStdString(), "");
        EXPECT_EQ(textfit::NotWholeLines(form.get()), "");
        // The bottom bar's check boxes and buttons keep their whole width.
        for (const QWidget *w : frame.ProgToolBar->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
            EXPECT_TRUE(frame.ProgToolBar->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
        frame.CancelButton->click();
    });
}

TEST_F(ProgListFrameTest, ARunShowsItsPageAndAFailedRunItsReportOverTheList)
{
    Show(false);
    TapProgram(0);
    ASSERT_TRUE(PageShows());
    EXPECT_TRUE(list->HtmlViewFrame->HtmlText.contains(QStringLiteral("page one")));
    EXPECT_TRUE(list->HtmlViewFrame->LocalOnly);
    EXPECT_EQ(list->HtmlViewFrame->CaptionLabel->text(), QStringLiteral("1一"));
    QFile page(TProgListFrame::DocFileName());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().startsWith("\xEF\xBB\xBF"));
    list->HtmlViewFrame->CancelButtonClick();
    WaitForRelease();
    EXPECT_TRUE(list->DialogPanel->isVisible());

    TapProgram(1);
    ASSERT_TRUE(MessageShows());
    EXPECT_TRUE(list->DialogPanel->isVisible());
    EXPECT_FALSE(PageShows());
    EXPECT_EQ(list->ProgAllType, TProgAllType::ProgStop);
    testpics::Save(form.get(), QStringLiteral("prog-list-error"));
    // The list is ready for the next tap.
    TapProgram(2);
    ASSERT_TRUE(PageShows());
    EXPECT_TRUE(list->HtmlViewFrame->HtmlText.contains(QStringLiteral("page three")));
}

// A program without items runs nothing and ends without its end event: the
// busy indicator the tap showed goes away again and the list takes the next
// tap. A program written by hand whose first lines are blank still loads as
// the indented form.
TEST_F(ProgListFrameTest, AProgramWithoutItemsLeavesTheListReady)
{
    QWidget busy(form.get());
    busy.hide();
    GlobalWaitImage = &busy;
    WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("4四.prg"), QStringLiteral("<Prog></Prog>"));
    QFile blank(UserLangFolder() + QStringLiteral("a01.測試/5五.prg"));
    ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
    blank.write(QStringLiteral("\r\n  \r\n標題:五\r\n<p>page five</p>\r\n").toUtf8());
    blank.close();
    Show(false);
    TapProgram(3);
    EXPECT_TRUE(busy.isHidden());
    EXPECT_FALSE(PageShows());
    EXPECT_FALSE(MessageShows());
    EXPECT_TRUE(list->DialogPanel->isVisible());
    EXPECT_TRUE(list->DialogPanel->isEnabled());
    TapProgram(4);
    EXPECT_TRUE(busy.isHidden());
    ASSERT_TRUE(PageShows());
    EXPECT_TRUE(list->HtmlViewFrame->HtmlText.contains(QStringLiteral("page five")));
    GlobalWaitImage = nullptr;
}

TEST_F(ProgListFrameTest, RunAllJoinsThePagesOfTheProgramsThatDidNotFail)
{
    Show(false);
    list->AllButtonClick();
    ASSERT_TRUE(list->MultiSelect());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->ProgListView->item(i)->checkState(), Qt::Checked);
    list->AllButtonClick();
    EXPECT_FALSE(list->MultiSelect());
    EXPECT_TRUE(MessageShows());
    ASSERT_TRUE(PageShows());
    const QString page = list->HtmlViewFrame->HtmlText;
    EXPECT_TRUE(page.contains(QStringLiteral("page one")));
    EXPECT_TRUE(page.contains(QStringLiteral("page three")));
    EXPECT_EQ(list->HtmlViewFrame->CaptionLabel->text(), Term::ModuleNameList.value(1));
    // Nothing ticked: the button only leaves the mode.
    list->HtmlViewFrame->CancelButtonClick();
    list->AllButtonClick();
    for (int i = 0; i < 3; ++i)
        list->ProgListView->item(i)->setCheckState(Qt::Unchecked);
    list->AllButtonClick();
    EXPECT_FALSE(list->MultiSelect());
}

TEST_F(ProgListFrameTest, RunAllGoesOnAfterAProgramThatWaitedForInput)
{
    WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("1一.prg"),
                 QStringLiteral("標題:一\n輸入:選單1='選',c,'甲','乙'\n <p>chose #{c}#</p>\n"));
    InstallScriptDialogs();
    Show(false);
    list->AllButtonClick();
    list->AllButtonClick();
    auto &dialogs = static_cast<TScriptDialogService &>(TProgDialogService::Current());
    auto *choice = qobject_cast<TInputListFrame *>(dialogs.ShownFrame());
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(PageShows());
    EXPECT_TRUE(list->DialogPanel->isHidden()); // the list steps aside for the question
    choice->MenuListView->setCurrentRow(1);
    choice->OkButton->click();
    EXPECT_FALSE(list->DialogPanel->isHidden());
    QTest::qWait(50);
    ASSERT_TRUE(PageShows());
    const QString page = list->HtmlViewFrame->HtmlText;
    EXPECT_TRUE(page.contains(QStringLiteral("chose 1")));
    EXPECT_TRUE(page.contains(QStringLiteral("page three")));
    TProgDialogService::Set(nullptr);
}

TEST_F(ProgListFrameTest, SelectionModeReturnsTheProgramInsteadOfRunningIt)
{
    Show(true);
    EXPECT_FALSE(list->AllButton->isVisible());
    TapProgram(0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(list->ModalResult, mrOk);
    EXPECT_EQ(list->ProgPathFile, one);
    EXPECT_FALSE(PageShows());
}

// A caption with "Web" runs even in selection mode, one with "ＡＩ" starts
// unticked in the multi-select mode, and a last folder no longer listed
// gives way to the first one.
TEST_F(ProgListFrameTest, WebProgramsRunInSelectionModeAndAIProgramsStartUnticked)
{
    WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("4Web頁.prg"),
                 QStringLiteral("標題:網\n<p>web page</p>\n"));
    WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("5ＡＩ解.prg"), QStringLiteral("標題:解\n<p>ai</p>\n"));
    Show(false);
    ASSERT_EQ(list->ProgListView->count(), 5);
    list->AllButtonClick();
    const Qt::CheckState ticks[] = {Qt::Checked, Qt::Checked, Qt::Checked, Qt::Checked, Qt::Unchecked};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list->ProgListView->item(i)->checkState(), ticks[i]) << i;

    Show(true);
    TapProgram(3);
    EXPECT_EQ(closed, 0); // the screen stays open over the page
    EXPECT_NE(list->ModalResult, mrOk);
    ASSERT_TRUE(PageShows());
    EXPECT_TRUE(list->HtmlViewFrame->HtmlText.contains(QStringLiteral("web page")));
    list->HtmlViewFrame->CancelButtonClick();
    TapProgram(4);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(list->ModalResult, mrOk);
    EXPECT_TRUE(list->ProgPathFile.endsWith(QStringLiteral("5ＡＩ解.prg")));

    const QString dir = UserLangFolder() + QStringLiteral("a01");
    list->ShowFrame(
        QString(), [](QObject *) {}, {dir + QStringLiteral(".*")}, {}, QStringLiteral("a01.無此"), false);
    EXPECT_EQ(list->DirListView->currentRow(), 0);
    EXPECT_EQ(list->LastProg, QStringLiteral("a01.測試"));
}

TEST_F(ProgListFrameTest, ScriptPagesRunNoJavaScriptAndLoadNothingRemote)
{
    TLocalHttpServer server;
    server.Serve(QStringLiteral("/remote.png"), QByteArray("x"));
    const QString text =
        QStringLiteral("標題:網頁\n<p>local</p><img src=\"%1\"><script>document.title='ran';</script>\n")
            .arg(server.Url(QStringLiteral("/remote.png")));
    WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("4四.prg"), text);
    QWebEngineView *web = RunToPage(3);
    ASSERT_NE(web, nullptr);
    QTest::qWait(300);
    EXPECT_NE(web->title(), QStringLiteral("ran"));
    EXPECT_FALSE(server.Requests().contains(QStringLiteral("/remote.png")));
    testpics::Save(form.get(), QStringLiteral("prog-page"));
}

// The sun's crossings as a page shows them, run from the list screen: 0
// degrees from a date a few hours before the equinox (that very day, on the
// date's clock) and 359 degrees, which the sun passed just before that date
// (the next year). The instants printed against the library's own crossing
// search, two seconds.
TEST_F(ProgListFrameTest, APageShowsTheSunsNextCrossingsAfterItsDate)
{
    WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("4四.prg"),
                 QStringLiteral("標題:太陽角度\n設定:d=日期(暫存曆,1,2024,3,20,0,0,0,0)\n"
                                "<p>起 #{d}#</p><p>零度 #{太陽角度(暫存曆,0)}#</p>"
                                "<p>三五九度 #{太陽角度(暫存曆,359)}#</p>\n"));
    QWebEngineView *web = RunToPage(3);
    ASSERT_NE(web, nullptr);
    QString text;
    web->page()->toPlainText([&text](const QString &Text) { text = Text; });
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 10000);
    const TVojDate &date = *CoreSoft->TempDate;
    const auto shown = [&](const QString &Label) {
        const QRegularExpression re(Label + QStringLiteral(" (\\d+)/(\\d+)/(\\d+) (\\d+):(\\d+):(\\d+)"));
        const QRegularExpressionMatch m = re.match(text);
        if (!m.hasMatch())
            return -1.0;
        const auto n = [&m](int i) { return m.captured(i).toInt(); };
        return EncodeDayNumber(n(1), n(2), n(3)) + (n(4) * 3600 + n(5) * 60 + n(6)) / 86400.0;
    };
    char err[256] = {};
    for (const auto &[label, angle] : {std::pair{QStringLiteral("零度"), 0.0}, {QStringLiteral("三五九度"), 359.0}}) {
        const double direct = swe_solcross_ut(angle, date.UniversalJD(), SEFLG_SWIEPH, err);
        const double expected = direct - DayNumberEpochJulianDay + date.ZoneOffset();
        EXPECT_NEAR((shown(label) - expected) * 86400, 0, 2.0) << qPrintable(text);
    }
    EXPECT_GT(shown(QStringLiteral("三五九度")) - shown(QStringLiteral("起")), 364);
    QTest::qWait(300);
    testpics::Save(form.get(), QStringLiteral("prog-page-sun-crossings"));
}

// A page as the user reads it: a date-time, a reign and the compass's seat
// and facing, run from the list screen.
TEST_F(ProgListFrameTest, APageShowsDatesErasAndTheCompass)
{
    RegisterCompassModel();
    CoreSoft->VojCompass = TVojSoft::CompassModelFactory();
    ASSERT_TRUE(SoftCompass(*CoreSoft));
    SoftCompass(*CoreSoft)->SetAngle(350);
    WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("4四.prg"),
                 QStringLiteral("標題:日期、年代與羅盤\n設定:d=日期(暫存曆,1,2024,3,5,12,30,0,0)\n"
                                "<p id=\"d\">日期 #{d}#</p><p id=\"e\">年代 #{年代(1,1700,0)}#</p>"
                                "<p id=\"c\">坐山 #{羅盤.坐山}# 向首 #{羅盤.向首}#</p>\n"));
    QWebEngineView *web = RunToPage(3);
    ASSERT_NE(web, nullptr);
    QString text;
    web->page()->toPlainText([&text](const QString &Text) { text = Text; });
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 10000);
    EXPECT_TRUE(text.contains(QStringLiteral("日期 2024/3/5 12:30:00"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("年代 清"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("坐山 350 向首 170"))) << qPrintable(text);
    QTest::qWait(300);
    testpics::Save(form.get(), QStringLiteral("prog-page-dates-era-compass"));
    CoreSoft->VojCompass.reset();
    UnregisterCompassModel();
}

// The chart a program reads is the same whichever program runs it: the
// list screen's page of a birth is the runner's page of that birth.
TEST_F(ProgListFrameTest, AChartPageReadsAsInTheRunner)
{
    const QString text =
        QStringLiteral("標題:命盤\n"
                       "<p>#{＊紫微的宮位$}# #{＊紫微的宮名$}# #{＊化祿的宮位}# #{命宮的天干$}# #{子宮的星圖}# "
                       "#{命宮三方有:紫微,天府}# #{命宮有:化祿}# #{八字.用神$}# #{八字.胎元$}# #{紫微.命局$}# "
                       "#{紫微.命主$}# #{八字.年空2$}#</p>\n");
    const QString program = WriteProgram(QStringLiteral("a01.測試"), QStringLiteral("4四.prg"), text);
    TMyData &person = CoreSoft->MyData();
    person.Sex = 1;
    person.FateDate().SetVojDate(1, 1990, 6, 15, 10, 30, 0, 0);
    CoreSoft->AccFate();
    QWebEngineView *web = RunToPage(3);
    ASSERT_NE(web, nullptr);
    QString shown;
    web->page()->toPlainText([&shown](const QString &Text) { shown = Text; });
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10000);
    testpics::Save(form.get(), QStringLiteral("prog-page-chart"));

    QTemporaryDir home, out;
    ASSERT_TRUE(home.isValid() && out.isValid());
    const QString page = out.path() + QStringLiteral("/chart.htm");
    const RunResult r = RunRunner({program, QStringLiteral("-o"), page, QStringLiteral("--birth"),
                                   QStringLiteral("1990-06-15 10:30"), QStringLiteral("--sex"), QStringLiteral("1")},
                                  home.path(), true);
    ASSERT_EQ(r.ExitCode, 0) << qPrintable(r.Out + r.Err);
    QString ran = QString::fromUtf8(ReadAll(page));
    ran.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    ran.remove(QChar(0xFEFF));
    EXPECT_EQ(shown.trimmed(), ran.trimmed());
    // 紫微 in 辰, the life palace 丑 with the stem 己, 太陽 化祿 there.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("辰 田宅 2 己 "))) << qPrintable(shown);
}

TEST_F(ProgListFrameTest, TheWritingFrameScalesBothEditorsAndClosesWithItsResult)
{
    for (const float scale : {1.5f, 1.0f}) {
        CoreSoft->SysOp->HtmlViewScale = scale;
        TProgFrame frame(form.get());
        int results = 0;
        frame.ShowFrame(QString(), [&](QObject *) { ++results; });
        EXPECT_FLOAT_EQ(float(frame.ProgMemo->font().pointSizeF()), 20.0f * scale);
        EXPECT_FLOAT_EQ(float(frame.DocMemo->font().pointSizeF()), 20.0f * scale);
        if (scale > 1.0f)
            testpics::Save(form.get(), QStringLiteral("prog-writing-frame"));
        frame.OkButtonClick();
        EXPECT_EQ(frame.ModalResult, mrOk);
        EXPECT_EQ(results, 1);
        frame.Detach();
    }
}

// The writing frame's program tree, opened from the list's edit button,
// takes the program's tree look in the light style and keeps the style's
// own in the dark one.
TEST_F(ProgListFrameTest, TheWritingFramesTreeHasTheTreeLookInTheLightStyle)
{
    for (const bool light : {false, true}) {
        soft->IsStyleLight = light;
        Show(false);
        list->ProgEditSBClick();
        TProgFrame *frame = list->ProgFrame.Frame();
        ASSERT_TRUE(frame && frame->isVisible());
        EXPECT_EQ(treelook::ShowsLightTreeLook(frame->ProgTreeView), light);
        if (light)
            testpics::Save(form.get(), QStringLiteral("prog-writing-tree-light"));
        frame->CancelButtonClick();
        WaitForRelease();
    }
}

TEST_F(ProgListFrameTest, TheWritingFrameAsksForTheKeyboardFromBothEditors)
{
    Show(false);
    list->ProgEditSBClick();
    TProgFrame *frame = list->ProgFrame.Frame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isVisible());
    // Each arrow whole inside its column, in one row or, in a narrow
    // column, two.
    QWidget *column = frame->findChild<QWidget *>(QStringLiteral("ProgLayout"));
    ASSERT_NE(column, nullptr);
    QCoreApplication::processEvents(); // the layout's pending pass, as on screen
    for (QToolButton *b : {frame->ProgUpSB, frame->ProgDownSB, frame->ProgLeftSB, frame->ProgRightSB}) {
        EXPECT_EQ(b->width(), 50) << b->objectName().toStdString();
        const QRect inColumn(b->mapTo(column, QPoint(0, 0)), b->size());
        EXPECT_TRUE(column->rect().contains(inColumn)) << b->objectName().toStdString();
    }
    testpics::Save(form.get(), QStringLiteral("prog-writing-arrows"));
    // The keyboard request gives the tapped editor the focus; a release
    // alone (no press) moves it nowhere else.
    ASSERT_NE(GlobalVKStateHandler, nullptr);
    for (QPlainTextEdit *memo : {frame->ProgMemo, frame->DocMemo}) {
        frame->CancelButton->setFocus();
        QTest::mouseRelease(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(memo->hasFocus()) << memo->objectName().toStdString();
    }
    // With the keyboard up already the tap asks nothing.
    GlobalVKStateHandler->SetIsKeyboardShow(true);
    frame->CancelButton->setFocus();
    QTest::mouseRelease(frame->DocMemo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(frame->CancelButton->hasFocus());
    GlobalVKStateHandler->SetIsKeyboardShow(false);
    frame->CancelButtonClick();
}

} // namespace

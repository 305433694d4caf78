// The HTML view, its print preview and the memo editor over a plain host
// window, with the desktop's dialogs answered by the test.
#include "shell/frames/FrameHostFixture.h"
#include "foundation/text/VojFuncFiles.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmHtmlPrint.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/FrmMemo.h"
#include "shell/html/VojPlatformDialogs.h"
#include "shell/html/VojPrintPreview.h"
#include "shell/html/VojWebPage.h"
#include "foundation/platform/VojFolders.h"
#include "support/TestEnv.h"
#include "support/Pictures.h"
#include "support/ContrastWalk.h"

#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWebEngineView>

namespace {

// A fixture that won't open is recorded as a failure and gives an empty text, with which the test
// goes on.
QString FixtureText(const QString &Name)
{
    QFile F(testenv::SourceDir() + "/tests/shell/html/fixtures/" + Name);
    EXPECT_TRUE(F.open(QIODevice::ReadOnly));
    return QString::fromUtf8(F.readAll());
}

// The text of all pages in order, with a form feed after each one, which lets a caller count the
// pages. It is empty when the tool can't read the file.
QString PdfText(const QString &File)
{
    QProcess P;
    P.start("pdftotext", {"-enc", "UTF-8", File, "-"});
    P.waitForFinished(60000);
    return QString::fromUtf8(P.readAllStandardOutput());
}

// The pixels of a button's picture that are plainly red: a red hue with a
// third of its strength or more above green and blue (a near-white pink has
// a tenth).
int RedPixels(QWidget *Button)
{
    // grab() renders the widget itself, so the count doesn't depend on what covers it on the
    // screen.
    const QImage Picture = Button->grab().toImage();
    int Count = 0;
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x) {
            const QColor C = Picture.pixelColor(x, y);
            // The hue is -1 for greys, black and white, which the test for Hue >= 0 leaves out.
            // Red lies at both ends of the colour circle, hence the two ranges: 350 and 10 count,
            // 30 doesn't.
            const int Hue = C.hsvHue();
            Count += (Hue >= 0 && (Hue <= 15 || Hue >= 345)) && C.hsvSaturation() >= 80 && C.value() > 150 ? 1 : 0;
        }
    return Count;
}

// Answers of the desktop's dialogs, and what they were asked.
struct DialogAnswers
{
    // An empty name stands for a save dialog that was cancelled.
    QString SaveName;
    // Questions are refused until a test says otherwise, so nothing is overwritten or saved by
    // accident.
    bool ConfirmAnswer = false;
    QStringList Messages, Questions;
    void Install()
    {
        // The three functions keep a pointer to this object, so it must not be moved or destroyed
        // while they are installed. What they are told and asked is recorded, and the save
        // dialog's suggestions are ignored.
        SetPlatformDialogs({[this](const QString &T) { Messages << T; },
                            [this](const QString &T, bool) {
                                Questions << T;
                                return ConfirmAnswer;
                            },
                            [this](const QString &, const QString &, const QString &) { return SaveName; }});
    }
    // Takes the functions out again before the object they point to is gone.
    ~DialogAnswers() { SetPlatformDialogs({}); }
};

// Adds recorded dialog answers to the host window fixture. Each test gets a new object, so
// messages and questions from one test don't show up in the next.
class HtmlFramesTest : public FrameHostTest
{
protected:
    void SetUp() override
    {
        FrameHostTest::SetUp();
        // A fixed size keeps the layout and the saved pictures the same from run to run.
        form->resize(480, 640);
        answers.Install();
    }
    DialogAnswers answers;
};

} // namespace

TEST(HtmlView, AIPassageIsTheFirstSpanOfClassAI)
{
    struct Case
    {
        const char *Html, *Text;
    };
    // The match ignores case, extra spaces and the kind of quotes, but the class must be exactly
    // AI and be quoted. Of two passages the first is taken.
    const Case Cases[] = {
        {"<p>沒有</p>", ""},
        {"<span class=\"AI\">甲子</span><span class=\"AI\">乙丑</span>", "甲子"},
        {"<SPAN  CLASS='ai' >丙寅</SPAN>", "丙寅"},
        {"<p><span class=\"AI\">丁卯<br>\n戊辰</span></p>", "丁卯 戊辰"},
        {"<span class=\"AIX\">己巳</span>", ""},
        {"<span class=AI>庚午</span>", ""}, // the quotes belong to the form
    };
    for (const Case &C : Cases) {
        const QString Found = THtmlViewFrame::FindAIText(QString::fromUtf8(C.Html));
        // Whitespace is folded before comparing, so the line break from the br tag and the line
        // feed after it count as one space, whatever FindAIText makes of them.
        EXPECT_EQ(Found.simplified(), QString::fromUtf8(C.Text)) << C.Html;
    }
}

TEST_F(HtmlFramesTest, TextModeAndWebModeSwitchTheirControls)
{
    THtmlViewFrame View;
    int Closed = 0;
    const QString Page = "<html><body><p>命盤說明</p><span class='AI'>請分析此命盤</span></body></html>";
    View.ShowFrame(
        "說明", [&](QObject *) { ++Closed; }, QString(), home.Path() + "/p.html", Page, true, 1.5f);
    // The controls are reached through pointers that ShowFrame fills, so the test stops here
    // instead of using a null one.
    ASSERT_NE(View.Memo1, nullptr);
    EXPECT_TRUE(View.Memo1->isVisible());
    EXPECT_TRUE(View.Memo1->toPlainText().contains("命盤說明"));
    // The scale is applied to the default font size, not to the size set by an earlier page; the
    // third ShowFrame below depends on this to come back to scale 1.
    EXPECT_NEAR(View.Memo1->font().pointSizeF(), View.DefFontSize * 1.5, 0.01);
    EXPECT_FALSE(View.ShareSB->isVisible());
    EXPECT_TRUE(View.PDFButton->isVisible());
    EXPECT_TRUE(View.PrintButton->isVisible());
    EXPECT_TRUE(View.AIButton->isVisible());
    EXPECT_EQ(View.WebBrowser1, nullptr); // not created for a text page

    View.AIButton->click();
    // The passage without its markup is copied, and the surrounding text of the page is left out.
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QString("請分析此命盤"));
    EXPECT_EQ(answers.Messages.value(0), Translate("AICopyOk"));

    // A caption with "Web" shows the web view whatever the setting.
    View.ShowFrame(
        "Web 地圖", [&](QObject *) { ++Closed; }, "about:blank", QString(), "<p>x</p>", true, 1.0f);
    // The text setting is still true in this call, so the caption alone brought up the web view
    // and created it.
    ASSERT_NE(View.WebBrowser1, nullptr);
    EXPECT_TRUE(View.WebBrowser1->isVisible());
    EXPECT_TRUE(View.ShareSB->isVisible());
    EXPECT_FALSE(View.PDFButton->isVisible());
    EXPECT_FALSE(View.PrintButton->isVisible());
    EXPECT_FALSE(View.AIButton->isVisible());

    // Back to a text page: the web view goes, the text box shows at scale 1.
    View.ShowFrame(
        "說明", [&](QObject *) { ++Closed; }, QString(), QString(), Page, true, 1.0f);
    // The web view is hidden but still exists, so it can be used again for a later page.
    EXPECT_FALSE(View.WebBrowser1->isVisible());
    EXPECT_NEAR(View.Memo1->font().pointSizeF(), View.DefFontSize, 0.01);

    ClickKey(Qt::Key_Escape);
    // Three pages were shown with the same callback, and it has run once: showing another page in
    // the same frame doesn't count as closing it.
    EXPECT_EQ(Closed, 1);
    EXPECT_EQ(View.ModalResult, mrCancel);
    EXPECT_FALSE(View.isVisible());
}

TEST_F(HtmlFramesTest, PdfIsWrittenOnlyWhenTheUserAgrees)
{
    THtmlViewFrame View;
    View.PrintMarginMM = QMarginsF(10, 15, 10, 15);
    const QString Page = FixtureText("ScriptOutput.html");
    View.ShowFrame("分析結果", nullptr, QString(), QString(), Page, true, 1.0f);

    answers.SaveName.clear(); // cancelled dialog
    View.PDFButton->click();
    // No name was chosen, so the overwrite question must not come up.
    EXPECT_TRUE(answers.Questions.isEmpty());

    const QString Pdf = home.Path() + "/分析.pdf";
    // The file must exist beforehand, as that is what leads to the question. Its known content
    // then shows whether a refusal left it alone.
    QFile Old(Pdf);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("old");
    Old.close();
    answers.SaveName = Pdf;
    answers.ConfirmAnswer = false; // refuses to overwrite
    View.PDFButton->click();
    ASSERT_EQ(answers.Questions.size(), 1);
    // The question names the file, so the user can see what would be lost.
    EXPECT_TRUE(answers.Questions[0].contains(Pdf));
    QFile Kept(Pdf);
    ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(Kept.readAll(), QByteArray("old"));
    Kept.close();

    answers.ConfirmAnswer = true;
    View.PDFButton->click();
    // The file is read back with a separate tool, which proves that "old" was replaced by a real
    // PDF of the page.
    const QString Text = PdfText(Pdf);
    EXPECT_TRUE(Text.contains("六十甲子納音表")) << Text.left(200).toStdString();
    EXPECT_TRUE(Text.contains("大海水"));
    // Success is silent; the messages are still empty here, so the one counted below can come only
    // from the failed write.
    EXPECT_TRUE(answers.Messages.isEmpty());

    answers.SaveName = home.Path() + "/no/such/folder/x.pdf";
    View.PDFButton->click();
    EXPECT_EQ(answers.Messages.size(), 1); // the failure is said, not swallowed
}

TEST_F(HtmlFramesTest, PrintPreviewShowsThePagesAtTheZoom)
{
    THtmlPrintFrame Print;
    // The text and the margins have to be set before ShowFrame, which lays out the pages from them
    // and has them ready when it returns.
    Print.HtmlText = FixtureText("ScriptOutput.html");
    Print.PrintMarginMM = QMarginsF(10, 10, 10, 10);
    Print.ShowFrame(QString(), nullptr);
    // An empty caption gives the preview its own title.
    EXPECT_EQ(Print.CaptionLabel->text(), QString("列印預覽"));
    ASSERT_TRUE(Print.PrintDoc);
    ASSERT_EQ(Print.PrintDoc->PageCount(), 2);
    // The panel asks for a page by its number as text, counted from 0, so "1" is the second and
    // last page here.
    const QImage Small = Print.PreviewPanelGetImageObject("1");
    EXPECT_FALSE(Small.isNull());
    // A number past the end, a text that is no number and a negative number each give a null
    // picture instead of an error.
    EXPECT_TRUE(Print.PreviewPanelGetImageObject("2").isNull());
    EXPECT_TRUE(Print.PreviewPanelGetImageObject("x").isNull());
    EXPECT_TRUE(Print.PreviewPanelGetImageObject("-1").isNull());
    QApplication::processEvents();
    testpics::Save(&Print, QStringLiteral("html-print-preview"));

    Print.ZoomTrackBar->setValue(100);
    EXPECT_EQ(Print.PrintDoc->PageCount(), 2);
    const QImage Large = Print.PreviewPanelGetImageObject("1");
    // The zoom starts at 40, so going to 100 makes the picture 100 / 40 = 2.5 times as wide. The
    // tolerance covers rounding to whole pixels. The zoom changes the pictures and leaves the page
    // count alone.
    EXPECT_NEAR(double(Large.width()) / Small.width(), 2.5, 0.02);

    QPrinter Printer(QPrinter::HighResolution);
    // Printing to a PDF takes the real printing path without a printer, and the result can be
    // counted with pdfinfo.
    Printer.setOutputFormat(QPrinter::PdfFormat);
    const QString Out = home.Path() + "/printed.pdf";
    Printer.setOutputFileName(Out);
    ASSERT_TRUE(Print.PrintPages(Printer));
    QProcess Info;
    Info.start("pdfinfo", {Out});
    Info.waitForFinished(60000);
    EXPECT_TRUE(QString::fromUtf8(Info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\b")));

    ClickKey(Qt::Key_Escape);
    EXPECT_EQ(Print.ModalResult, mrCancel);
}

// The preview as the view opens it: a print that could not be written says
// so, Esc closes the preview alone, and the zoom is there at the next opening.
TEST_F(HtmlFramesTest, PreviewFromTheViewSaysWhenPrintingFailsAndEscClosesItAlone)
{
    THtmlViewFrame View;
    View.ShowFrame("分析結果", nullptr, QString(), QString(), FixtureText("ScriptOutput.html"), true, 1.0f);
    View.HtmlPrintFrameShow(QString());
    // The frame belongs to the view's holder. It is the same object after closing and opening
    // again, so this pointer can be used to the end of the test.
    THtmlPrintFrame *Print = View.HtmlPrintFrame.Frame();
    ASSERT_TRUE(Print && Print->IsAttached());
    EXPECT_EQ(Print->ZoomTrackBar->value(), 40);
    EXPECT_EQ(Print->PreviewPanel->Pages().size(), 2);

    const QString Unwritable = home.Path() + "/no-such-folder/printed.pdf";
    // Stands in for the print dialog: returning true means the user pressed print, and the printer
    // is left set to the chosen file.
    Print->ExecPrintDialog = [&Unwritable](QPrinter &Printer) {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(Unwritable);
        return true;
    };
    Print->PrintButton->click();
    // The whole list is compared, so a second message or one without the file's name would fail
    // too.
    EXPECT_EQ(answers.Messages, QStringList{Translate("Error") + ": " + Unwritable});

    const QString Written = home.Path() + "/printed.pdf";
    Print->ExecPrintDialog = [&Written](QPrinter &Printer) {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(Written);
        return true;
    };
    Print->PrintButton->click();
    // Still the one message from the first attempt: a print that succeeds says nothing.
    EXPECT_EQ(answers.Messages.size(), 1);
    EXPECT_TRUE(QFileInfo(Written).size() > 0);

    // The zoom is moved away from its starting 40 so that the reopened preview can show whether it
    // was kept.
    Print->ZoomTrackBar->setValue(100);
    ClickKey(Qt::Key_Escape);
    EXPECT_EQ(Print->ModalResult, mrCancel);
    // The frame is detached some time after the key, not within it, so the test has to wait before
    // looking at IsAttached.
    WaitForRelease();
    EXPECT_FALSE(Print->IsAttached());
    EXPECT_TRUE(View.IsAttached());
    EXPECT_TRUE(View.isVisible());

    View.HtmlPrintFrameShow(QString());
    EXPECT_EQ(View.HtmlPrintFrame.Frame(), Print);
    EXPECT_EQ(Print->ZoomTrackBar->value(), 100);
}

// The preview as the view opens it, in each delivered style and language:
// its bar in the one language, every text readable on its ground.
TEST_F(HtmlFramesTest, PreviewReadsInBothStylesAndLanguages)
{
    // Unreadable texts are gathered over all styles and languages and reported together at the
    // end, so one run shows the full list.
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        // A new view for each combination, so the preview is built under the style and language
        // now in force.
        THtmlViewFrame View;
        View.ShowFrame("Page", nullptr, QString(), QString(), FixtureText("ScriptOutput.html"), true, 1.0f);
        View.HtmlPrintFrameShow(QString());
        THtmlPrintFrame *Print = View.HtmlPrintFrame.Frame();
        // A failed ASSERT in here leaves just this lambda call, so the remaining combinations are
        // still walked.
        ASSERT_TRUE(Print && Print->IsAttached()) << Tag.toStdString();
        QApplication::processEvents();
        const bool English = Tag.endsWith("-en");
        EXPECT_EQ(Print->CaptionLabel->text(), English ? QString("Print preview") : QString("列印預覽"));
        EXPECT_EQ(Print->ZoomLabel->text(), English ? QString("Scale") : QString("比例"));
        EXPECT_EQ(Print->PrintButton->text(), English ? QString("Print") : QString("列印"));
        for (const QString &Line : contrastwalk::Faint(Print))
            faint << Tag + ": " + Line;
        // More than 20 plainly red pixels are asked for, so a few stray ones at an edge don't pass
        // for a red mark.
        EXPECT_GT(RedPixels(Print->CancelButton), 20) << Tag.toStdString() << ": the cancel mark is not red";
        testpics::Save(form.get(), "html-print-preview-" + Tag);
        // The preview is closed and released before the view that holds it goes out of scope.
        Print->CancelButton->click();
        WaitForRelease();
    });
    EXPECT_TRUE(faint.isEmpty()) << faint.join('\n').toStdString();
}

TEST_F(HtmlFramesTest, MemoEditsHtmlOrPlainText)
{
    TMemoFrame Memo;
    int Result = 0;
    // Reads the result at the moment of closing, so ModalResult must be set before the callback
    // runs.
    auto Close = [&](QObject *) { Result = Memo.ModalResult; };

    // A plain text edited as HTML keeps its line breaks.
    Memo.ShowFrame("備註", Close, true, "第一行\n第二行", 1.5f);
    EXPECT_TRUE(Memo.HtmlEditor1->isVisible());
    EXPECT_TRUE(Memo.EditToolBar->isVisible());
    EXPECT_FALSE(Memo.TextMemo->isVisible());
    EXPECT_FALSE(Memo.MemoCopyButton->isVisible());
    EXPECT_EQ(Memo.HtmlEditor1->toPlainText(), QString("第一行\n第二行"));
    // Scale 1.5 gives 30 pixels, so the memo's base size is 20. The size is in pixels here, not in
    // points as in the HTML view.
    EXPECT_EQ(Memo.HtmlEditor1->document()->defaultFont().pixelSize(), 30);

    // Copy with nothing selected copies all and keeps the caret.
    QTextCursor Caret = Memo.HtmlEditor1->textCursor();
    // A position inside the text, neither start nor end, shows that copying put the caret back.
    // Selecting everything for the copy would otherwise leave it at the end.
    Caret.setPosition(2);
    Memo.HtmlEditor1->setTextCursor(Caret);
    Memo.CopyTextSB->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QString("第一行\n第二行"));
    EXPECT_EQ(Memo.HtmlEditor1->textCursor().position(), 2);
    EXPECT_FALSE(Memo.HtmlEditor1->textCursor().hasSelection());
    Memo.OkButton->click();
    EXPECT_EQ(Result, mrOk);
    EXPECT_TRUE(Memo.ResultText().contains("第二行"));

    // A text with "<" is HTML, its line feeds included; as plain text it
    // loses the markup.
    Memo.ShowFrame(QString(), Close, true, "<b>粗體</b>\n其後", 1.0f);
    // In HTML a line feed is only white space, so it shows as a blank and not as a new line,
    // unlike in the plain text above.
    EXPECT_EQ(Memo.HtmlEditor1->toPlainText(), QString("粗體 其後"));
    Memo.ShowFrame(QString(), Close, false, "<p><b>粗體</b></p><p>其後</p>", 1.5f);
    EXPECT_TRUE(Memo.TextMemo->isVisible());
    EXPECT_FALSE(Memo.HtmlEditor1->isVisible());
    // The plain text box follows the same scale as the HTML editor: 20 * 1.5 = 30.
    EXPECT_EQ(Memo.TextMemo->font().pixelSize(), 30);
    EXPECT_FALSE(Memo.TextMemo->toPlainText().contains("<"));
    EXPECT_TRUE(Memo.TextMemo->toPlainText().contains("粗體"));

    // Read-only follows the mode button: editable after the first click,
    // read-only after the second.
    Memo.EditModeSB->click();
    EXPECT_FALSE(Memo.TextMemo->isReadOnly());
    Memo.EditModeSB->click();
    EXPECT_TRUE(Memo.TextMemo->isReadOnly());

    Memo.TextMemo->setPlainText("改過的");
    ClickKey(Qt::Key_Escape);
    // Result still held mrOk from the first closing, so this also proves that the callback ran
    // again. Esc reports a cancel even though the text was changed.
    EXPECT_EQ(Result, mrCancel);
    QApplication::processEvents();
    testpics::Save(&Memo, QStringLiteral("memo-plain"));
}

TEST_F(HtmlFramesTest, WebModeLoadsThePageFromItsFileNotFromTheText)
{
    // The file and the text passed to ShowFrame have different titles, so the title of the loaded
    // page tells which of the two was used.
    const QString File = UserFolder() + "page.html";
    QFile Out(File);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write(FixtureText("ScriptOutput.html").toUtf8());
    Out.close();
    THtmlViewFrame View;
    View.ShowFrame("分析結果", nullptr, QString(), File, "<title>別的</title>", false, 2.0f);
    ASSERT_NE(View.WebBrowser1, nullptr);
    // The spy can be set only now because ShowFrame creates the web view. No signal is missed: the
    // load is reported through the event loop, which first runs in the wait below.
    QSignalSpy Loaded(View.WebBrowser1, &QWebEngineView::loadFinished);
    ASSERT_TRUE(Loaded.wait(30000));
    EXPECT_EQ(View.WebBrowser1->url(), QUrl::fromLocalFile(File));
    EXPECT_EQ(View.WebBrowser1->title(), QString("六十甲子納音表"));
    EXPECT_FALSE(View.AIButton->isVisible());
    EXPECT_TRUE(View.PDFButton->isVisible());
    // The end of loading doesn't mean that the page is painted, so the picture waits a little
    // longer.
    QTest::qWait(300);
    testpics::Save(&View, QStringLiteral("html-view-web"));
}

TEST_F(HtmlFramesTest, ShareMenuOfAWebPageSavesItsPicture)
{
    THtmlViewFrame View;
    View.ShowFrame("Web 說明", nullptr, "about:blank", QString(), QString(), false, 1.0f);
    ASSERT_TRUE(View.ShareSB->isVisible());
    View.ShareSB->click();
    ASSERT_TRUE(View.MenuFrame);
    TMenuFrame *Menu = View.MenuFrame.Frame();
    // The tag tells which menu the shared menu frame is showing.
    EXPECT_EQ(Menu->Tag, THtmlViewFrame::ShareMenuTag);
    EXPECT_EQ(Menu->MenuAry,
              QStringList({Translate("SaveHTML"), Translate("SaveMp"), Translate("Print"), Translate("AlbumMp")}));
    // An entry's ID is its place in MenuAry, counted from 0, so the fourth entry has 3.
    EXPECT_EQ(View.AlbumMpMenuID, 3);
    EXPECT_TRUE(View.WebImage->isVisible()); // the web view is covered by its picture
    EXPECT_FALSE(View.WebBrowser1->isVisible());

    answers.ConfirmAnswer = true;
    // The choice is passed straight to the menu's handler instead of clicking at a position in the
    // list.
    Menu->MenuListViewItemClickEx(View.AlbumMpMenuID, false);
    EXPECT_EQ(answers.Questions.value(0), Translate("SavePhotoDlg"));
    // The outcome appears in the view's own message box, not through the desktop's message
    // function, so it isn't found in answers.Messages.
    ASSERT_TRUE(View.MessageBoxFrame);
    EXPECT_EQ(View.MessageBoxFrame->CaptionLabel->text(), Translate("AlbumMpOk"));
    EXPECT_EQ(QDir(PicturesFolder()).entryList({"*.png"}).size(), 1);
    View.MessageBoxFrame->OkButton->click();
    // The message box has to be released before the share menu can be used afresh.
    WaitForRelease();

    // Through the save panel onto a folder of the file's name: the failure
    // is told, naming the file.
    const QString chosen = UserFolder() + "page";
    // A folder already has the name of the picture, so the file can't be opened for writing. The
    // panel returns "page" without an ending, and the expected message shows that .png was added.
    ASSERT_TRUE(QDir().mkpath(chosen + ".png"));
    SetSavePanel([&chosen](const QString &) { return chosen; });
    View.ShareSB->click();
    View.MenuFrame->MenuListViewItemClickEx(View.SaveMpMenuID, false);
    ASSERT_TRUE(View.MessageBoxFrame->IsAttached());
    EXPECT_EQ(View.MessageBoxFrame->CaptionLabel->text(),
              QStringLiteral("儲存檔案錯誤！\n") + QDir::toNativeSeparators(chosen + ".png"));
    View.MessageBoxFrame->OkButton->click();
    // The panel function refers to the local name above, so it is taken out before the test ends.
    SetSavePanel({});
    WaitForRelease();

    // With the document-text setting the share menu has no entries.
    View.ShowFrame("Web 說明", nullptr, "about:blank", QString(), QString(), true, 1.0f);
    View.ShareSB->click();
    EXPECT_TRUE(View.MenuFrame->MenuAry.isEmpty());
    // No entry, no place in the list: the ID is set to a value that no index can equal, so no
    // choice can be mistaken for it.
    EXPECT_EQ(View.SaveHTMLMenuID, -999);
}

TEST_F(HtmlFramesTest, LocalLinksOpenOnlyInsideTheProgramsFolders)
{
    struct Case
    {
        QUrl Url;
        bool Allowed;
    };
    // A local file must lie in one of the program's folders and also be of a kind that pages use,
    // with the case of the ending ignored. Going up with ".." doesn't help, since the path is
    // judged by where it leads.
    const Case Cases[] = {
        {QUrl("https://example.org/help.html"), true},
        {QUrl::fromLocalFile(TempFolder() + "/page.html"), true},
        {QUrl::fromLocalFile(UserFolder() + "/Doc/note.html"), true},
        {QUrl::fromLocalFile(UserFolder() + "/prog/tw/a00/picture.PNG"), true},
        // Beside the pages lie the records, settings and sign-ins.
        {QUrl::fromLocalFile(UserFolder() + "/VojBir.sqlite"), false},
        {QUrl::fromLocalFile(UserFolder() + "/SysOp0.set"), false},
        {QUrl::fromLocalFile(TempFolder() + "/VojBir.sqlite"), false},
        {QUrl::fromLocalFile(AppFolder() + "/help/index.html"), true},
        {QUrl::fromLocalFile("/etc/passwd"), false},
        {QUrl::fromLocalFile(TempFolder() + "/../../../etc/passwd"), false},
        {QUrl("file:///etc/hostname"), false},
    };
    for (const Case &C : Cases)
        EXPECT_EQ(TVojWebPage::IsAllowedUrl(C.Url), C.Allowed) << C.Url.toString().toStdString();

    // A link out of the page's folder does not navigate.
    QFile Out(TempFolder() + "/links.html");
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write("<html><body><a id='x' href='file:///etc/hostname'>x</a></body></html>");
    Out.close();
    THtmlViewFrame View;
    View.ShowFrame("說明", nullptr, QString(), Out.fileName(), QString(), false, 1.0f);
    QSignalSpy Loaded(View.WebBrowser1, &QWebEngineView::loadFinished);
    ASSERT_TRUE(Loaded.wait(30000));
    View.WebBrowser1->page()->runJavaScript("document.getElementById('x').click();");
    // A refused link sends no signal to wait for, so the test gives a navigation half a second to
    // happen and then checks that the address is the same.
    QTest::qWait(500);
    EXPECT_EQ(View.WebBrowser1->url(), QUrl::fromLocalFile(Out.fileName()));

    // A page takes a style sheet from the program's image folder, never one
    // from elsewhere on the machine.
    const auto sheet = [](const QString &Path, const char *Rule) {
        QFile F(Path);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Rule);
    };
    QDir().mkpath(ImageFolder());
    QTemporaryDir Elsewhere;
    // Two classes with two different colours let one script read tell which of the sheets was
    // applied.
    sheet(ImageFolder() + "inside.css", ".a{color:rgb(1,2,3)}");
    sheet(Elsewhere.path() + "/outside.css", ".b{color:rgb(4,5,6)}");
    QFile Styled(TempFolder() + "/styled.html");
    ASSERT_TRUE(Styled.open(QIODevice::WriteOnly));
    Styled.write(QString("<html><head><link rel='stylesheet' href='%1'><link rel='stylesheet' href='%2'></head>"
                         "<body><span class='a'>a</span><span class='b'>b</span></body></html>")
                     .arg(QUrl::fromLocalFile(ImageFolder() + "inside.css").toString(),
                          QUrl::fromLocalFile(Elsewhere.path() + "/outside.css").toString())
                     .toUtf8());
    Styled.close();
    // The same web view is used again, so the spy from above also reports this load; wait()
    // returns only for a new signal.
    View.ShowFrame("說明", nullptr, QString(), Styled.fileName(), QString(), false, 1.0f);
    ASSERT_TRUE(Loaded.wait(30000));
    QString Colours;
    // The script runs in the engine's own process and its answer comes later through the callback,
    // so the event loop has to run until Colours is filled.
    View.WebBrowser1->page()->runJavaScript(
        "getComputedStyle(document.querySelector('.a')).color+'|'+getComputedStyle(document.querySelector('.b')).color",
        [&](const QVariant &V) { Colours = V.toString(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Colours.isEmpty(); }, 5000));
    // The first colour comes from the image folder's sheet. The second is the default black,
    // because the outside sheet was not loaded.
    EXPECT_EQ(Colours, "rgb(1, 2, 3)|rgb(0, 0, 0)");
    QFile::remove(ImageFolder() + "inside.css");
}

TEST_F(HtmlFramesTest, APageReadsNoSecretSettingOrFolderInThePortableLayout)
{
    // The tests run the portable layout: the configuration folder, the
    // standard folders and the program's data all lie below the program
    // folder.
    ASSERT_TRUE(ConfigFolder().startsWith(AppFolder()));
    // Creates the parent folders as needed and replaces the content of an existing file.
    const auto write = [](const QString &Path, const QByteArray &Bytes) {
        QDir().mkpath(QFileInfo(Path).path());
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
    };
    const QString secrets = ConfigFolder() + "VojSecrets.json";
    write(secrets, "{\"token\":\"s3cret\"}");
    write(ConfigFolder() + "page.html", "<p>config</p>");
    write(DataFolder() + "Place.db", "db");
    write(AppFolder() + "Pictures/mine.png", "png");
    write(ImageFolder() + "voj.css", "p{}");
    write(ProgFolder() + "tw/a.html", "<p>a</p>");
    // A folder whose name ends like a page. Judged by its ending alone it would be let through,
    // and loading a folder would list what is in it.
    QDir().mkpath(UserFolder() + "prog/x.htm");
    // QFile::link doesn't replace an existing file, so a link left by an earlier run has to go
    // first.
    QFile::remove(UserFolder() + "prog/secret.js");
    // The link has an allowed name in an allowed folder but leads to the secrets, so the check
    // must follow it to its target.
    ASSERT_TRUE(QFile::link(secrets, UserFolder() + "prog/secret.js"));
    struct Case
    {
        QString Path;
        bool Allowed;
    };
    // The refused page.html shows that the configuration folder is closed even to the ordinary
    // kinds of page, and the picture and page next to it that lying below the program folder isn't
    // enough. The last two rows keep the test from passing by refusing everything.
    const Case Cases[] = {
        {secrets, false},
        {UserFolder() + "prog/secret.js", false},
        {ConfigFolder() + "page.html", false},
        {DataFolder() + "Place.db", false},
        {AppFolder() + "Pictures/mine.png", false},
        {AppFolder() + "VojSoft.html", false},
        {UserFolder() + "prog/x.htm", false},
        {UserFolder() + "prog/x.htm/", false},
        {ImageFolder() + "voj.css", true},
        {ProgFolder() + "tw/a.html", true},
    };
    for (const Case &C : Cases)
        EXPECT_EQ(TVojWebPage::IsAllowedUrl(QUrl::fromLocalFile(C.Path)), C.Allowed) << C.Path.toStdString();

    // A script page of the user's folder asks for them as a page would.
    const QString probe = UserFolder() + "prog/probe.html";
    // Each request is synchronous, so the title is set once all three have ended. A request that
    // succeeds with no content says "empty", which keeps it apart from one that was blocked.
    write(probe, QString("<html><body><script>"
                         "function get(u){var x=new XMLHttpRequest();try{x.open('GET',u,false);x.send();"
                         "return x.responseText.length>0?'read':'empty';}catch(e){return 'blocked';}}"
                         "document.title=[get('%1'),get('%2'),get('%3')].join('|');"
                         "</script></body></html>")
                     .arg(QUrl::fromLocalFile(secrets).toString(),
                          QUrl::fromLocalFile(UserFolder() + "prog/secret.js").toString(),
                          QUrl::fromLocalFile(UserFolder() + "prog/x.htm/").toString())
                     .toUtf8());
    THtmlViewFrame View;
    View.ShowFrame("說明", nullptr, QString(), probe, QString(), false, 1.0f);
    // The title gets its "|" only when the script has finished, so this waits for the answers and
    // not just for the page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return View.WebBrowser1->title().contains('|'); }, 30000));
    EXPECT_EQ(View.WebBrowser1->title(), "blocked|blocked|blocked");
    // Taken away so that the link to the secrets doesn't stay in the user's folder.
    QFile::remove(UserFolder() + "prog/secret.js");
}

TEST_F(HtmlFramesTest, AScriptsPagePrintsAsTheViewShowsIt)
{
    // One page of text whose script would add sixteen more and a word.
    const QString Page("<html><body><p>甲子年</p><script>"
                       "document.body.innerHTML += '<p>腳本執行</p>' + "
                       "'<div style=\"page-break-before:always\">x</div>'.repeat(16);"
                       "</script></body></html>");
    struct Case
    {
        bool LocalOnly;
        int Pages;
        bool Ran;
    };
    // The ordinary page shows that the script would have run.
    const Case Cases[] = {{true, 1, false}, {false, 17, true}};
    for (const Case &C : Cases) {
        THtmlViewFrame View;
        // Set before ShowFrame, so it is in force from the first display of the page.
        View.LocalOnly = C.LocalOnly;
        View.ShowFrame("分析結果", nullptr, QString(), QString(), Page, true, 1.0f);
        // The flag becomes 1 or 0 in the name, so each case writes its own new file and no
        // overwrite question arises.
        const QString Pdf = home.Path() + QString("/page-%1.pdf").arg(C.LocalOnly);
        answers.SaveName = Pdf;
        View.PDFButton->click();
        const QString Text = PdfText(Pdf);
        EXPECT_TRUE(Text.contains("甲子年")) << C.LocalOnly;
        EXPECT_EQ(Text.contains("腳本執行"), C.Ran) << C.LocalOnly;
        // There is one form feed for each page, so their number is the number of pages.
        EXPECT_EQ(Text.count('\f'), C.Pages) << C.LocalOnly;

        View.HtmlPrintFrameShow(QString());
        ASSERT_TRUE(View.HtmlPrintFrame && View.HtmlPrintFrame->PrintDoc) << C.LocalOnly;
        // The preview must agree with the PDF, whether the script runs or not.
        EXPECT_EQ(View.HtmlPrintFrame->PrintDoc->PageCount(), C.Pages) << C.LocalOnly;
    }
}

TEST(WebEngineTerminal, OpeningAPagePrintsNothingOnAUsersTerminal)
{
    // A desktop session as a user has it (a display, a runtime folder, no
    // test settings), root included: the sandbox is then the program's own
    // choice.
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // A runtime folder has to be accessible to its owner alone, otherwise programs may complain
    // about it, and here any printed line is a failure.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A copy for the probe; the environment of the test program itself isn't changed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These would choose another display, switch the sandbox off or silence the log, and so hide
    // what a user would see.
    for (const char *name :
         {"QT_QPA_PLATFORM", "QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS", "QT_LOGGING_RULES"})
        env.remove(QString::fromLatin1(name));
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    // The engine's own type mismatch, which the test programs' default
    // options leave aside too (the probe has no such default).
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0:new_delete_type_mismatch=0");
    QProcess probe;
    probe.setProcessEnvironment(env);
    // Both output channels are read as one, so a warning on standard error counts as well.
    probe.setProcessChannelMode(QProcess::MergedChannels);
    // The probe needs a display of its own; -a lets xvfb-run pick a free display number, so
    // parallel runs don't collide.
    probe.start("xvfb-run", {"-a", QStringLiteral(VOJ_WEBENGINE_PROBE)});
    ASSERT_TRUE(probe.waitForFinished(90000));
    const QString printed = QString::fromUtf8(probe.readAll());
    EXPECT_EQ(probe.exitCode(), 0) << printed.toStdString();
    // Compared with an empty text, so a failure shows exactly what was printed.
    EXPECT_EQ(printed, QString());
}

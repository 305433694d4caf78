// The picture commands through the desktop's picture service: a drawing
// saved as PNG, compass rings drawn and saved as a compass file, a chart
// drawn off screen, and a program's picture in a page written as PDF.
#include "calendar/zone/VojTimeZone.h"
#include "controls/compass/VojCompassModel.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncFiles.h"
#include "screens/scriptdialogs/VojScriptPictures.h"
#include "script/interpreter/VojProg.h"
#include "shell/frames/VojFrameHost.h"
#include "shell/html/VojHtmlDocument.h"
#include "support/ModulesEnvironment.h"
#include "support/Pictures.h"

#include "support/Pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The program's modules are started once for the whole test program (in
// InputDialogsTest.cpp).

class ScriptPicturesTest : public ::testing::Test
{
protected:
    // Builds the parts in the order they lean on each other: the form, the host made on it, the
    // soft, then the program that takes the soft's raw pointer. The picture service is installed
    // before a program runs, because the 畫板 and 命盤 lines under test go through it.
    void SetUp() override
    {
        DefaultTimeZone->Init();
        InitGraphicsSettings();
        RegisterCompassModel();
        form = std::make_unique<QWidget>();
        form->resize(480, 640);
        form->show();
        // If the window never shows, this leaves SetUp; the test framework then skips the test
        // body but still calls TearDown, which finds soft and prog null and copes with that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        host = new TFrameHost(form.get());
        SetMainFrameHost(host);
        soft = std::make_unique<TVojSoft>(1, false);
        InstallScriptPictures();
        folder = UserFolder() + QStringLiteral("prog/tw/a01/");
        // Removes the folder itself, which is why mkpath follows. A picture found there after a
        // run was therefore written by the same test.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        prog = std::make_unique<TVojProg>(soft.get());
    }
    // Undoes SetUp from the users down: the service is cleared, then the program goes before the
    // soft whose raw pointer it was given, and the form goes last.
    void TearDown() override
    {
        TProgPictureService::Set(nullptr);
        prog.reset();
        soft.reset();
        UnregisterCompassModel();
        form.reset();
    }
    // Loads the text as if it were pic.prg in folder. PathFile is set after loading and before
    // SetPathVar, and the tests then look in folder for the names the scripts save under.
    void Run(const QString &Text)
    {
        prog->LoadFromText(Text);
        prog->PathFile = folder + QStringLiteral("pic.prg");
        prog->SetPathVar();
        prog->ProgRun(QString(), true);
        // A failed ASSERT here leaves Run alone, not the calling test, which goes on to its own
        // checks. Warnings do not count as errors, so a script with a refused save still passes.
        ASSERT_EQ(prog->ProgError.ID, 0) << prog->ProgError.Report().toStdString();
    }
    // Counts nearly opaque pixels of one exact colour. The colour test looks at the low 24 bits,
    // so 0xFF0000FF matches blue, while 0x800000FF has alpha 128 and is left out by the 200 limit.
    // Blended edge pixels differ in colour and drop out too.
    static int CountColour(const QImage &Image, QRgb Colour)
    {
        int n = 0;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                n += (Image.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF) && qAlpha(Image.pixel(x, y)) > 200;
        return n;
    }

    std::unique_ptr<QWidget> form;
    // A plain pointer that the fixture never deletes.
    TFrameHost *host = nullptr;
    std::unique_ptr<TVojSoft> soft;
    std::unique_ptr<TVojProg> prog;
    QString folder;
};

// The boxes are read as two corners, and the tests sample their centres: 10,10,90,60 gives (50,
// 35) and 110,10,190,60 gives (150, 35). Changing a coordinate here means changing the sampled
// points as well.
const QString Drawing = QStringLiteral("畫板:線=0,0,10,10\n" // before a size: nothing, no fault
                                       "畫板:大小=200,120\n"
                                       "畫板:刷='#FFFF0000',0\n"
                                       "畫板:筆='#FF0000FF',2,0,0\n"
                                       "畫板:距形=10,10,90,60\n"
                                       "畫板:刷='#FF00FF00',1\n" // kind 1: fills nothing
                                       "畫板:圓形=110,10,190,60\n"
                                       "畫板:刷='#FF00FF00',0\n"
                                       "畫板:箭頭=20,100,180,100,12,10\n"
                                       "畫板:字型='',16,'#FF000000',''\n"
                                       "畫板:文字=100,80,0,'圖畫'\n"
                                       "畫板:存檔='draw.png'\n"
                                       "畫板:存檔='stale.xyz'\n"
                                       "畫板:存檔='../../../escape.png'\n");

// Covers one save that works and two that are refused: a suffix with no picture format, and a name
// that climbs out of the program's folder.
TEST_F(ScriptPicturesTest, DrawingIsSavedAsPng)
{
    // Files of those names from an earlier run: one replaced, one gone
    // because no picture of its kind can be written.
    for (const char *name : {"draw.png", "stale.xyz"}) {
        QFile old(folder + QString::fromLatin1(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // This text is no picture, so a draw.png that loads later must have been written anew. The
        // file closes at the end of each pass, before the script runs.
        old.write("an earlier picture");
    }
    Run(Drawing);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("stale.xyz")));
    // A refused save ends in the warning text under the name the script wrote, while the run
    // itself goes on and reports no error.
    const QString warnings = prog->ProgError.ProgWarning;
    EXPECT_TRUE(warnings.contains(QStringLiteral("儲存檔案錯誤！ stale.xyz"))) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains(QStringLiteral("儲存檔案錯誤！ ../../../escape.png"))) << warnings.toStdString();
    EXPECT_FALSE(warnings.contains(QStringLiteral("draw.png")));
    const QImage image(folder + QStringLiteral("draw.png"));
    ASSERT_FALSE(image.isNull());
    testpics::Save(image, QStringLiteral("ScriptCanvas"));
    EXPECT_EQ(image.size(), QSize(200, 120));
    EXPECT_EQ(image.pixel(50, 35), qRgb(255, 0, 0));     // the filled rectangle
    EXPECT_EQ(qAlpha(image.pixel(150, 35)), 0);          // the ellipse without fill
    // The rectangle's outline alone is 2 × (80 + 50) = 260 long with a pen 2 wide, so 200 solid
    // blue pixels leave room for blended edges.
    EXPECT_GT(CountColour(image, qRgb(0, 0, 255)), 200); // outlines
    // The green brush of kind 1 fills nothing, so solid green can come from the arrow alone.
    EXPECT_GT(CountColour(image, qRgb(0, 255, 0)), 20);  // the arrow head
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);             // the background stays clear
    // Three steps up from prog/tw/a01/ end in UserFolder(), so this is where the third save would
    // have landed.
    EXPECT_FALSE(QFile::exists(UserFolder() + QStringLiteral("escape.png")));
}

TEST_F(ScriptPicturesTest, CompassRingsAreDrawnAndSavedAsACompassFile)
{
    Run(QStringLiteral("畫板:大小=300,300\n"
                       "畫板:圓層外圈筆='#FF000000',1,0,0\n"
                       "畫板:刻度層=0,20,1,3,5,8\n"
                       "畫板:圓層=0,30,'子','丑','寅','卯'\n"
                       "畫板:圓層1=0,30,0,9,1,1,'不'\n" // a position outside 0..8: no ring
                       "畫板:羅盤=0,0,300,300,30,0\n"
                       "畫板:存檔='ring.png'\n"
                       "畫板:存檔='ring.cmp','四支'\n"));
    const QImage image(folder + QStringLiteral("ring.png"));
    ASSERT_FALSE(image.isNull());
    testpics::Save(image, QStringLiteral("ScriptCompass"));
    int drawn = 0;
    // Samples every third pixel both ways. On a 300 by 300 picture that is 100 × 100 = 10,000
    // points, of which more than 500 must be drawn.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 500);
    QFile cmp(folder + QStringLiteral("ring.cmp"));
    ASSERT_TRUE(cmp.open(QIODevice::ReadOnly));
    // The compass file is UTF-16; adding 2 steps over its byte-order mark.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(cmp.readAll().constData() + 2));
    EXPECT_TRUE(text.contains(QStringLiteral("<四支"))) << text.left(200).toStdString(); // named after the compass
    EXPECT_TRUE(text.contains(QStringLiteral("丑")));
    EXPECT_FALSE(text.contains(QStringLiteral("不")));
}

TEST_F(ScriptPicturesTest, ChartPicturesAreDrawnOffScreen)
{
    soft->AccFate();
    Run(QStringLiteral(
        "命盤:八字命盤=重算\n命盤:八字命盤=存檔,400,300,10,'bg.png'\n命盤:命術=存檔,400,300,10,'none.png'\n"
        "命盤:@奇門=存檔,360,360,0,'cmdj.png'\n"));
    const QImage bg(folder + QStringLiteral("bg.png"));
    ASSERT_FALSE(bg.isNull());
    testpics::Save(bg, QStringLiteral("ScriptChartBg"));
    const double scale = ScreenScale();
    // The script's size is multiplied by the screen scale and cut to whole pixels: at 1.5 the
    // picture is 600 by 450, at 1.125 it is 450 by 337.
    EXPECT_EQ(bg.size(), QSize(int(400 * scale), int(300 * scale)));
    EXPECT_EQ(bg.pixel(2, 2), qRgb(255, 255, 255));                                     // the margin is white
    // At least about a tenth must differ from white: at scale 1 that means fewer than 108,000
    // white pixels out of 120,000.
    EXPECT_LT(CountColour(bg, qRgb(255, 255, 255)), bg.width() * bg.height() * 9 / 10); // the chart is drawn
    // The 命術 line leaves no picture, yet Run has already found that it raised no error.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("none.png")));
    const QImage cmdj(folder + QStringLiteral("cmdj.png"));
    ASSERT_FALSE(cmdj.isNull());
    testpics::Save(cmdj, QStringLiteral("ScriptChartCMDJ"));
}

// Takes the saved drawing through a web page into a PDF. The picture travels inside the page as a
// data address, so the document needs no file beside it; line breaks are taken out of the base64
// to keep the address in one piece.
TEST_F(ScriptPicturesTest, PictureReachesAPdfPage)
{
    Run(Drawing);
    const QString png = folder + QStringLiteral("draw.png");
    const QString page = QStringLiteral("<html><body><p>圖</p><img src=\"data:image/png;base64,%1\" width=\"400\" "
                                        "height=\"240\"></body></html>")
                             .arg(FileToBase64(png).remove(u'\n'));
    THtmlDocument doc;
    doc.Parse(page);
    // 210 by 297 is an A4 page in millimetres.
    ASSERT_TRUE(doc.GeneratePages(QSizeF(210, 297))) << doc.LastError().toStdString();
    ASSERT_GE(doc.PageCount(), 1);
    const QString pdf = folder + QStringLiteral("draw.pdf");
    ASSERT_TRUE(doc.WritePdf(pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    const QImage shown = doc.PageImage(0, 100);
    testpics::Save(shown, QStringLiteral("ScriptCanvasPdfPage"));
    // The page shows the 200 by 120 drawing at twice its size, so the rectangle covers about 160 ×
    // 100 units and 1000 red pixels is a loose lower limit.
    EXPECT_GT(CountColour(shown, qRgb(255, 0, 0)), 1000); // the red rectangle on the page
}

} // namespace

// Pagination rules, page sizes and the PDF the HTML document writes.
#include "shell/html/VojFuncPrint.h"
#include "shell/html/VojHtmlDocument.h"
#include "support/TempHome.h"
#include "support/TestEnv.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Reads a fixture from the source tree as UTF-8. A file that won't open is recorded as a failure,
// but the test goes on with an empty text, because EXPECT doesn't stop it.
QString Fixture(const QString &Name)
{
    QFile F(testenv::SourceDir() + "/tests/shell/html/fixtures/" + Name);
    EXPECT_TRUE(F.open(QIODevice::ReadOnly)) << Name.toStdString();
    return QString::fromUtf8(F.readAll());
}

QString RunTool(const QString &Program, const QStringList &Args)
{
    // A tool that is missing or prints nothing gives an empty string, which then fails the
    // caller's checks on the output. Standard error isn't part of the result.
    QProcess P;
    P.start(Program, Args);
    P.waitForFinished(60000);
    return QString::fromUtf8(P.readAllStandardOutput());
}

} // namespace

TEST(PrintPage, PixelsToMillimetresRoundHalfToEven)
{
    struct Case
    {
        int Pixels, Dpi, MM;
    };
    // The expected value is Pixels * 25.4 / Dpi, rounded. 105 px at 254 dpi is exactly 10.5 mm and
    // goes to the even 10, where rounding half up would give 11; 115 px is 11.5 mm and goes to 12.
    const Case Cases[] = {
        {4961, 600, 210}, {7016, 600, 297}, // A4 at 600 dpi
        {4961, 0, 210},   {7016, -1, 297},  // unknown resolution: 600 dpi
        {105, 254, 10},   {115, 254, 12},   // 10.5 and 11.5 mm
        {0, 600, 0},
    };
    for (const Case &C : Cases)
        EXPECT_EQ(PixelsToMM(C.Pixels, C.Dpi), C.MM) << C.Pixels << " px at " << C.Dpi;
    EXPECT_GT(PrintPageWidthMM(), 0);
    EXPECT_GT(PrintPageHeightMM(), 0);
}

TEST(PageRules, SizeAndMarginForms)
{
    struct Case
    {
        const char *Css;
        double W, H;
        bool Landscape, HasMargins;
        // These follow the order of QMarginsF (left, top, right, bottom), while CSS counts
        // clockwise from the top. So "1mm 2mm 3mm 4mm" is expected as L=4, T=1, R=2, B=3.
        double L, T, R, B;
    };
    // A width and height of 0 mean that the rule names no paper size; "landscape" alone sets just
    // the flag. Inches become millimetres (4in is 101.6), and the last row shows two @page rules
    // adding up, one giving the size and the other the margins.
    const Case Cases[] = {
        {"", 0, 0, false, false, 0, 0, 0, 0},
        {"@page { size: A4 }", 210, 297, false, false, 0, 0, 0, 0},
        {"@page { size: A4 landscape }", 297, 210, true, false, 0, 0, 0, 0},
        {"@page { size: landscape }", 0, 0, true, false, 0, 0, 0, 0},
        {"@page { size: 100mm 50mm; margin: 1cm }", 100, 50, false, true, 10, 10, 10, 10},
        {"@page { size: 4in 6in; margin: 5mm 10mm }", 101.6, 152.4, false, true, 10, 5, 10, 5},
        {"@page :first { margin: 1mm 2mm 3mm }", 0, 0, false, true, 2, 1, 2, 3},
        {"@page {margin: 1.00mm 2.00mm 3.00mm 4.00mm;}", 0, 0, false, true, 4, 1, 2, 3},
        {"@page { margin: 0 }", 0, 0, false, true, 0, 0, 0, 0},
        {"@page { margin: 3 }", 0, 0, false, false, 0, 0, 0, 0}, // no unit: not a length
        {"@PAGE{SIZE:a5;} @page { margin: 2mm }", 148, 210, false, true, 2, 2, 2, 2},
    };
    for (const Case &C : Cases) {
        const TPageRules R = ParsePageRules(QString::fromUtf8(C.Css));
        SCOPED_TRACE(C.Css);
        EXPECT_NEAR(R.SizeMM.width(), C.W, 1e-9);
        EXPECT_NEAR(R.SizeMM.height(), C.H, 1e-9);
        EXPECT_EQ(R.Landscape, C.Landscape);
        EXPECT_EQ(R.HasMargins, C.HasMargins);
        // HasMargins is what tells "margin: 0" from no margin at all, since both leave zeros.
        if (C.HasMargins) {
            EXPECT_EQ(R.MarginsMM, QMarginsF(C.L, C.T, C.R, C.B));
        }
    }
}

TEST(PageRules, MarginRuleIgnoresCommaLocale)
{
    // A default-constructed QLocale holds the current default, so it has to be taken before the
    // next line changes it. The checks in between are EXPECTs, so the restoring line is reached
    // even when they fail.
    const QLocale Saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The arguments go out in CSS order with two decimals and a point, so 12.345 becomes 12.35. A
    // comma from the German locale would make the CSS lengths invalid.
    EXPECT_EQ(PageMarginRule(10, 5.5, 12.345, 0), QStringLiteral("@page {margin: 10.00mm 5.50mm 12.35mm 0.00mm;}"));
    QLocale::setDefault(Saved);
}

TEST(HtmlDocument, PaginationSizeAndMarginsFollowThePrecedence)
{
    THtmlDocument Plain;
    Plain.Parse("<html><head></head><body>x</body></html>");
    EXPECT_EQ(Plain.PaginationSizeMM(210, 297), QSizeF(210, 297));
    // With no rule from the page or the caller, the margins are 4 mm on each side.
    EXPECT_EQ(Plain.PageMarginsMM(), QMarginsF(4, 4, 4, 4));
    Plain.AddDefaultStyleRule(PageMarginRule(10, 20, 30, 40));
    EXPECT_EQ(Plain.PageMarginsMM(), QMarginsF(40, 10, 20, 30));

    THtmlDocument Turned;
    Turned.Parse("<style>@page { size: landscape; margin: 7mm }</style><p>x</p>");
    Turned.AddDefaultStyleRule(PageMarginRule(10, 20, 30, 40));
    // The page names an orientation but no size, so the paper passed in is kept and its sides are
    // swapped.
    EXPECT_EQ(Turned.PaginationSizeMM(210, 297), QSizeF(297, 210));
    EXPECT_EQ(Turned.PageMarginsMM(), QMarginsF(7, 7, 7, 7)); // the page's own rule wins

    THtmlDocument Sized;
    Sized.Parse("<style>@page { size: 100mm 150mm }</style><p>x</p>");
    EXPECT_EQ(Sized.PaginationSizeMM(210, 297), QSizeF(100, 150));
}

TEST(HtmlDocument, DefaultRulesComeBeforeThePagesOwnStyles)
{
    THtmlDocument Doc;
    // The upper-case tag with an attribute checks that the head is found whatever its case and
    // that the rule goes in after the whole tag.
    Doc.Parse("<html><HEAD lang=\"zh\"><style>p{color:red}</style></HEAD><body><p>x</p></body></html>");
    Doc.AddDefaultStyleRule("p{color:blue}");
    const QString Html = Doc.StyledHtml();
    EXPECT_LT(Html.indexOf("<HEAD"), Html.indexOf("color:blue"));
    // Both rules have the same weight in CSS, so the later one wins; the default must therefore
    // stand first.
    EXPECT_LT(Html.indexOf("color:blue"), Html.indexOf("color:red"));

    THtmlDocument Bare;
    Bare.Parse("<p>x</p>");
    Bare.AddDefaultStyleRule("p{color:blue}");
    EXPECT_TRUE(Bare.StyledHtml().startsWith("<style>p{color:blue}</style>"));
}

TEST(HtmlDocument, TwoPageChinesePageBecomesAnA4Pdf)
{
    TempHome Home;
    THtmlDocument Doc;
    Doc.Parse(Fixture("ScriptOutput.html"));
    Doc.AddDefaultStyleRule(PageMarginRule(20, 10, 20, 10));
    // This has to come after Parse and the default rule, as the margins shape the pages. The
    // checks below need the pages, so a failure ends the test here.
    ASSERT_TRUE(Doc.GeneratePages(Doc.PaginationSizeMM(210, 297))) << Doc.LastError().toStdString();
    EXPECT_EQ(Doc.PageCount(), 2);
    EXPECT_NEAR(Doc.PageSizePoints(0).width(), 595.28, 1.0); // A4, to a device pixel
    EXPECT_NEAR(Doc.PageSizePoints(0).height(), 841.89, 1.0);

    const QImage Page = Doc.PageImage(0, 100);
    EXPECT_NEAR(Page.width(), 794, 2); // 210 mm at 96 dpi
    EXPECT_NEAR(Page.height(), 1123, 3);
    // Pages count from 0, so index 2 is the first one past the end.
    EXPECT_TRUE(Doc.PageImage(2, 100).isNull());

    const QString Pdf = Home.Path() + "/ScriptOutput.pdf";
    ASSERT_TRUE(Doc.WritePdf(Pdf));
    // Kept with the pictures, when their folder is set, for a person to look at.
    if (const QString Pictures = testpics::Folder(); !Pictures.isEmpty())
        QFile::copy(Pdf, QDir(Pictures).filePath("ScriptOutput.pdf"));
    const QString Info = RunTool("pdfinfo", {Pdf});
    EXPECT_TRUE(Info.contains(QRegularExpression("Pages:\\s+2\\b"))) << Info.toStdString();
    EXPECT_TRUE(Info.contains(QRegularExpression("Page size:\\s+59[45]\\.\\d+ x 84[01]\\.\\d+ pts")))
        << Info.toStdString();
    // The "-" sends the text to standard output, where pdftotext closes each page with a form
    // feed. The first form feed is thus the border between page 1 and page 2.
    const QString Text = RunTool("pdftotext", {"-enc", "UTF-8", Pdf, "-"});
    for (const char *Word : {"六十甲子納音表", "海中金", "癸亥", "大海水", "以上共六十組"})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Word))) << Word;
    EXPECT_LT(Text.indexOf("甲子"), Text.indexOf("\f")); // page 1 starts the table
    EXPECT_GT(Text.indexOf("甲午"), Text.indexOf("\f")); // row 31 is on page 2

    // The top margin of 20 mm (56.7 pt) is kept: no word starts far above it
    // (a glyph box reaches a little above its line), where the 4 mm default
    // would put the first line at about 11 pt.
    const QString Box = RunTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", Pdf, "-"});
    QRegularExpression YMin("yMin=\"([0-9.]+)\"");
    // The huge start value stays when no word box is found, so the upper bound below fails instead
    // of passing on no data.
    double Top = 1e9;
    for (auto It = YMin.globalMatch(Box); It.hasNext();)
        Top = std::min(Top, It.next().captured(1).toDouble());
    EXPECT_GE(Top, 50.0);
    EXPECT_LT(Top, 80.0);
}

TEST(HtmlDocument, FailedWriteLeavesNothingAndSaysSo)
{
    TempHome Home;
    THtmlDocument Doc;
    EXPECT_FALSE(Doc.WritePdf(Home.Path() + "/none.pdf")); // nothing generated yet
    Doc.Parse("<p>甲子</p>");
    ASSERT_TRUE(Doc.GeneratePages(QSizeF(148, 210)));
    EXPECT_EQ(Doc.PageCount(), 1);
    // The pages are ready this time, so the failure comes from the folder alone, which the
    // document doesn't create.
    EXPECT_FALSE(Doc.WritePdf(Home.Path() + "/missing/folder/out.pdf"));
    EXPECT_FALSE(QFile::exists(Home.Path() + "/missing/folder/out.pdf"));
}

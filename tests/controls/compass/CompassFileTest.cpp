// Compass files: a written file reads back to the same compass, names lose
// their spaces, groups keep their ring numbers, older keys and value forms
// are understood, damaged input is reported or ignored as it should be,
// and a failed write is reported.
#include "../ControlsTestSupport.h"
#include "controls/compass/VojCompass.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/xml/VojXML.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace controlstest;

namespace {

// The file text a compass writes, for comparing compasses whole.
QString FileText(const TVojCompass &C, const QString &Path, const TCustomCompassLayer *Group = nullptr)
{
    EXPECT_TRUE(C.SaveToFile(Path, Group));
    TVojXMLDocument doc;
    doc.LoadFromFile(Path);
    return doc.SaveToString();
}

// A compass with every ring and sector kind and settings away from their
// start values.
void BuildRich(TVojCompass &C)
{
    C.InitCompass_Seat24(false);
    C.AddSampleShapeTest(-1);
    C.SetCompassName(QStringLiteral("My Luopan 2"));
    C.SetMemo(QStringLiteral("memo <&> \"quoted\""));
    C.Tag = 7;
    C.SetAngle(12.25);
    C.SetBoardColor(0xFF102030);
    C.SetColor(0x80FFFFFF);
    C.SetShowCross(false);
    C.SetCrossAngle(33);
    C.SetCenterMode(TCenterMode::TG1);
    C.SetCrossStroke(TStrokeBrush{TBrushKind::Solid, 0xFF00FF00, 2.5, TStrokeCap::Round, TStrokeDash::Dash});
    C.SetArrowSize(12);
    C.SetGuideVisible(false);
    auto *deg = static_cast<TCompassLayerDeg *>(C.GetItem(3));
    deg->SetLineAdd(QStringLiteral("45,135"));
    deg->SetShowIO(TShowIO::ShowIn);
    TCompassItem *cell = C.GetItem(2)->GetItem(5)->GetItem(0);
    cell->SetFont(TCanvasFont{QStringLiteral("Noto Serif CJK TC"), 17.5, TFontStyle::Bold | TFontStyle::Italic});
    cell->SetFontScale(TFontScale(0.8, 1.25));
    cell->SetShowTextO(true);
    cell->SetAdjAngle(-2.5);
    cell->SetTextReverse(true);
    C.GetItem(1)->SetCursor(crSizeAll);
    C.GetItem(0)->SetShow(false);
    // Drawn once, as a file is saved from a compass on the screen: the cells
    // then carry the chart font's family, which a loaded compass's drawing
    // gives them too.
    C.UpdateCompass(true, -1, false);
}

class CompassFile : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString PathOf(const QString &Name) const { return dir.filePath(Name); }
    void Write(const QString &Name, const QString &Text) const
    {
        QFile f(PathOf(Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Compass files are UTF-16 little-endian with a byte-order mark.
        f.write("\xFF\xFE", 2);
        f.write(reinterpret_cast<const char *>(Text.utf16()), Text.size() * 2);
    }
};

TEST_F(CompassFile, WrittenFileReadsBackToTheSameCompass)
{
    ScopedScreenScale scale(1);
    TVojCompass first;
    BuildRich(first);
    const QString text = FileText(first, PathOf(QStringLiteral("a.cmp")));
    TVojCompass second;
    second.LoadFromFile(PathOf(QStringLiteral("a.cmp")), true);
    EXPECT_EQ(second.CompassName(), QStringLiteral("MyLuopan2"));
    ASSERT_EQ(second.LayerCount(), 6);
    EXPECT_EQ(second.Tag, 7);
    EXPECT_EQ(second.Memo(), first.Memo());
    EXPECT_EQ(second.CenterMode(), TCenterMode::TG1);
    EXPECT_EQ(second.CrossStroke(), first.CrossStroke());
    EXPECT_EQ(second.GetItem(2)->GetItem(5)->GetItem(0)->Font(), first.GetItem(2)->GetItem(5)->GetItem(0)->Font());
    EXPECT_EQ(second.GetItem(1)->Cursor(), crSizeAll);
    EXPECT_FALSE(second.GetItem(0)->Show());
    // Everything else, attribute by attribute.
    EXPECT_EQ(FileText(second, PathOf(QStringLiteral("b.cmp"))), text);
}

TEST_F(CompassFile, LoadingRendersTheCompass)
{
    ScopedScreenScale scale(1);
    TVojCompass first;
    first.InitCompass_Seat24(false);
    ASSERT_TRUE(first.SaveToFile(PathOf(QStringLiteral("r.cmp"))));
    TVojCompass second;
    second.LoadFromFile(PathOf(QStringLiteral("r.cmp")), true);
    EXPECT_EQ(second.CompassImage.size(), QSize(490, 490));
    EXPECT_EQ(second.size(), QSize(490, 490));
}

TEST_F(CompassFile, RootElementIsTheNameWithoutSpaces)
{
    struct Case
    {
        QString Name, Root;
    };
    const Case cases[] = {{QStringLiteral("My Compass 1"), QStringLiteral("MyCompass1")},
                          {QString(), QStringLiteral("Compass")},
                          {QStringLiteral("   "), QStringLiteral("Compass")}};
    for (const Case &k : cases) {
        TVojCompass c;
        c.SetCompassName(k.Name);
        c.AddSampleLS(-1);
        ASSERT_TRUE(c.SaveToFile(PathOf(QStringLiteral("n.cmp"))));
        TVojXMLDocument doc;
        doc.LoadFromFile(PathOf(QStringLiteral("n.cmp")));
        EXPECT_EQ(doc.Root()->Name(), k.Root);
        TVojCompass back;
        back.LoadFromFile(PathOf(QStringLiteral("n.cmp")), true);
        EXPECT_EQ(back.CompassName(), k.Root);
    }
}

TEST_F(CompassFile, AGroupKeepsItsRingNumbers)
{
    TVojCompass c;
    c.InitCompass_Seat24(false); // rings 3 and 4: the scale and its numbers
    ASSERT_TRUE(c.SaveToFile(PathOf(QStringLiteral("g.cmp")), c.GetItem(4)));
    TVojXMLDocument doc;
    doc.LoadFromFile(PathOf(QStringLiteral("g.cmp")));
    const TVojXMLItem &root = *doc.Root();
    ASSERT_EQ(root.Count(), 2);
    EXPECT_EQ(root.Items(0)->Name(), QStringLiteral("Layer3"));
    EXPECT_EQ(root.Items(1)->Name(), QStringLiteral("Layer4"));
    EXPECT_EQ(root.PropInteger(QStringLiteral("LayerCount")), 5);
    TVojCompass back;
    back.LoadFromFile(PathOf(QStringLiteral("g.cmp")), true);
    ASSERT_EQ(back.LayerCount(), 2);
    EXPECT_EQ(back.GetItem(0)->LayerName(), QStringLiteral("刻度"));
    EXPECT_EQ(back.GetItem(1)->LayerName(), QStringLiteral("度數"));
}

TEST_F(CompassFile, RootWithoutChildrenLeavesAResetCompass)
{
    TVojCompass c;
    c.InitCompass_Seat24(true);
    Write(QStringLiteral("e.cmp"), QStringLiteral("<?xml version=\"1.0\"?>\n<Mine BoardSize=\"9\" Angle=\"40\"/>\n"));
    c.LoadFromFile(PathOf(QStringLiteral("e.cmp")), true);
    EXPECT_EQ(c.LayerCount(), 0);
    EXPECT_DOUBLE_EQ(c.BoardSize(), 50);
    EXPECT_EQ(c.CompassName(), QStringLiteral("Compass"));
    EXPECT_EQ(c.CenterMode(), TCenterMode::None);
}

TEST_F(CompassFile, OlderKeysAndValueForms)
{
    Write(QStringLiteral("old.cmp"),
          QStringLiteral("<?xml version=\"1.0\"?>\n"
                         "<Old LayerCount=\"4\" ShowBoard=\"0\" ShowBoardSize=\"40\" ShowBoardColor=\"255\""
                         " ShowCenterMode=\"1\" CrossPen=\"$00FF00,0,0,3\">\n"
                         "<Layer0 Type=\"1\" Size=\"30\"/>\n"
                         "<Layer1 Type=\"2\" Size=\"99\"/>\n"
                         "<Layer2 Size=\"20\" InPen=\"$FF0000,0,0,2\" GridCount=\"3\">\n"
                         "<Grid0 Type=\"1\" Divin=\"3\" DivinPen=\"$0000FF,0,0,1\" DivinBrush=\"$FFFFFF,0\"/>\n"
                         "<Grid1 Brush=\"$FFFFFF,0\" ItemCount=\"1\">\n"
                         "<Item0 Text=\"甲\" ShowFont=\"'Old Face',10,$0000FF,0,B,0\" FontWidthScale=\"0.5\"/>\n"
                         "</Grid1>\n"
                         "<Grid2 Type=\"9\"/>\n"
                         "</Layer2>\n"
                         "<Layer3 Size=\"5\"/>\n"
                         "</Old>\n"));
    TVojCompass c;
    c.LoadFromFile(PathOf(QStringLiteral("old.cmp")), true);
    EXPECT_DOUBLE_EQ(c.BoardSize(), 0);
    EXPECT_EQ(c.BoardColor(), 0xFFFF0000u); // blue-green-red 255 is red
    EXPECT_EQ(c.CenterMode(), TCenterMode::Stitch);
    EXPECT_EQ(c.CrossStroke().Color, 0xFF00FF00u);
    EXPECT_EQ(c.CrossStroke().Thickness, 3);
    // The ring of an unknown type is skipped; the next rings are still read.
    ASSERT_EQ(c.LayerCount(), 3);
    auto *deg = dynamic_cast<TCompassLayerDeg *>(c.GetItem(0));
    ASSERT_NE(deg, nullptr);
    EXPECT_EQ(deg->ShowIO(), TShowIO::ShowIn); // new rings built in code face out
    const TCustomCompassLayer &ring = *c.GetItem(1);
    EXPECT_EQ(ring.InStroke().Color, 0xFF0000FFu);
    ASSERT_EQ(ring.GridCount(), 2);
    auto *divin = dynamic_cast<TCompassGridDivin *>(ring.GetItem(0));
    ASSERT_NE(divin, nullptr);
    EXPECT_EQ(divin->Divin(), 3);
    EXPECT_DOUBLE_EQ(divin->DivinSize(), 0); // not the 0.5 of a new sector
    EXPECT_EQ(divin->DivinFill().Color, divin->DivinStroke().Color);
    EXPECT_EQ(divin->DivinStroke().Color, 0xFFFF0000u);
    EXPECT_EQ(ring.GetItem(1)->Fill().Color, 0u); // the old white brush meant no fill
    const TCompassItem &cell = *ring.GetItem(1)->GetItem(0);
    // Drawing the loaded compass gave the cell the chart font's family.
    EXPECT_EQ(cell.Font().Family, TextFontFamily);
    EXPECT_DOUBLE_EQ(cell.Font().Size, 37);
    EXPECT_EQ(cell.Font().Style, TFontStyles(TFontStyle::Bold));
    EXPECT_EQ(cell.Color(), 0xFFFF0000u);
    EXPECT_DOUBLE_EQ(cell.FontScale().x(), 0.5);
    EXPECT_DOUBLE_EQ(c.GetItem(2)->Size(), 5);
}

TEST_F(CompassFile, WithoutNewTheFilesRingsAreAppended)
{
    TVojCompass source;
    source.AddSampleLS(-1);
    source.SetBoardSize(11);
    ASSERT_TRUE(source.SaveToFile(PathOf(QStringLiteral("s.cmp"))));
    TVojCompass c;
    c.AddSampleDivin(-1, 0, 3, 1, 5, 3);
    c.SetCompassName(QStringLiteral("Keep"));
    c.LoadFromFile(PathOf(QStringLiteral("s.cmp")), false);
    ASSERT_EQ(c.LayerCount(), 2);
    EXPECT_EQ(c.GetItem(1)->LayerName(), QStringLiteral("洛書"));
    EXPECT_DOUBLE_EQ(c.BoardSize(), 50);
    EXPECT_EQ(c.CompassName(), QStringLiteral("Keep"));
}

TEST_F(CompassFile, DamagedInput)
{
    TVojCompass c;
    c.InitCompass_Seat24(false);
    // Malformed XML after the declaration is reported and the compass stays.
    const QString broken = QStringLiteral("<?xml version=\"1.0\"?>\n<Compass LayerCount=\"1\">\n<Layer0 Size=\"5\"\n");
    const int rings = c.LayerCount();
    EXPECT_THROW(c.LoadFromString(broken, true), EVojXMLError);
    EXPECT_EQ(c.LayerCount(), rings);
    c.Clear();
    // Without a declaration nothing is read.
    c.AddSampleLS(-1);
    c.LoadFromString(QStringLiteral("<Compass LayerCount=\"1\"><Layer0 Size=\"5\"/></Compass>"), false);
    EXPECT_EQ(c.LayerCount(), 1);
    EXPECT_THROW(c.LoadFromFile(PathOf(QStringLiteral("missing.cmp")), true), EVojXMLError);
    // A stream is read from its beginning.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TVojCompass s;
    s.AddSampleLS(-1);
    ASSERT_TRUE(s.SaveToFile(PathOf(QStringLiteral("ok.cmp"))));
    QFile f(PathOf(QStringLiteral("ok.cmp")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    buffer.write(f.readAll());
    c.LoadFromStream(buffer, true);
    EXPECT_EQ(c.LayerCount(), 1);
}

// Files a damaged or crafted compass file can be: counts far beyond the
// children held are read in the time the children take; a ring or plate
// beyond the largest drawn, divisions no ring can draw, numbers that are not
// finite and colour texts that are no colour are refused with the readers'
// own error, and a refused file leaves the compass as it was, with New1
// and when appending, also when its first rings were good.
TEST_F(CompassFile, CraftedFilesAreBoundedOrRefusedAndChangeNothing)
{
    const QString decl = QStringLiteral("<?xml version=\"1.0\"?>\n");
    const QString good =
        QStringLiteral("<Layer0 Type=\"0\" Size=\"20\" GridCount=\"1\"><Grid0 Type=\"0\" ItemCount=\"1\">"
                       "<Item0 Text=\"a\"/></Grid0></Layer0>");
    struct Case
    {
        const char *Name;
        QString Text;
        int Rings;                // read with New1; -1: refused
        bool RootOnly = false;    // the root's settings are read only with New1
        int Grids = 0, Items = 0; // of the last ring read, in its first sector
    };
    const Case cases[] = {
        {"layer count", "<Compass LayerCount=\"2000000000\">" + good + "</Compass>", 1, false, 1, 1},
        {"grid count",
         "<Compass LayerCount=\"1\"><Layer0 Type=\"0\" Size=\"20\" GridCount=\"2147483647\">"
         "<Grid0 Type=\"0\" ItemCount=\"2000000000\"><Item0 Text=\"a\"/></Grid0></Layer0></Compass>",
         1, false, 1, 1},
        {"numbered by index",
         "<Compass LayerCount=\"5\"><Layer3 Size=\"5\"/><Layer01 Size=\"5\"/><Other/>"
         "<Layer4 Size=\"5\"/><Layer3 Size=\"9\"/></Compass>",
         2},
        {"ring size", "<Compass LayerCount=\"1\"><Layer0 Type=\"0\" Size=\"16000\"/></Compass>", -1},
        {"plate", "<Compass LayerCount=\"2\">" + good + "<Layer1 Size=\"1990\"/></Compass>", -1},
        {"centre", "<Compass CenterSize=\"1e9\" LayerCount=\"1\">" + good + "</Compass>", -1, true, 1, 1},
        {"grid divisions",
         "<Compass LayerCount=\"1\"><Layer0 Size=\"20\" GridCount=\"1\"><Grid0 GridV=\"1000000\"/>"
         "</Layer0></Compass>",
         -1},
        {"nan angle", "<Compass Angle=\"nan\" LayerCount=\"1\">" + good + "</Compass>", -1, true, 1, 1},
        {"infinite start",
         "<Compass LayerCount=\"1\"><Layer0 Size=\"20\" GridCount=\"1\"><Grid0 DegStart=\"-inf\"/>"
         "</Layer0></Compass>",
         -1},
        {"colour",
         "<Compass LayerCount=\"2\">" + good +
             "<Layer1 Size=\"5\" InStroke=\"1,NoSuchColour,0,0,0,1\"/>"
             "</Compass>",
         -1},
    };
    for (const Case &k : cases) {
        for (const bool New1 : {true, false}) {
            TVojCompass c;
            c.AddSampleLS(-1);
            c.SetCompassName(QStringLiteral("Before"));
            const QString before = FileText(c, PathOf(QStringLiteral("before.cmp")));
            if (k.Rings < 0 && (New1 || !k.RootOnly)) {
                EXPECT_THROW(c.LoadFromString(decl + k.Text, New1), EVojXMLError) << k.Name;
                EXPECT_TRUE(FileText(c, PathOf(QStringLiteral("after.cmp"))) == before) << k.Name << " " << New1;
            } else {
                ASSERT_NO_THROW(c.LoadFromString(decl + k.Text, New1)) << k.Name;
                EXPECT_EQ(c.LayerCount(), New1 ? k.Rings : 1 + std::max(k.Rings, 1)) << k.Name;
                // The counts a file claims bound nothing: what is read is
                // what the file holds.
                const TCustomCompassLayer &last = *c.Layers().back();
                ASSERT_EQ(last.GridCount(), k.Grids) << k.Name;
                if (k.Grids > 0) {
                    EXPECT_EQ(last.GetItem(0)->ItemCount(), k.Items) << k.Name;
                }
            }
        }
    }
}

TEST_F(CompassFile, FailedWriteIsReported)
{
    TVojCompass c;
    c.AddSampleLS(-1);
    QString error;
    EXPECT_FALSE(c.SaveToFile(PathOf(QStringLiteral("no/such/folder/x.cmp")), nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("no/such/folder/x.cmp"))));
}

} // namespace

// The drawing over a Qi Men or house chart: its stored form, and keeping it
// in the chart's row of a real record database.
#include "support/CoreTestEnv.h"

#include "core/db/VojDBSoft.h"
#include "core/records/VojDrawPage.h"
#include "core/soft/VojSoft.h"

#include <cmath>

namespace {

// One page with three different shapes, fractional and negative coordinates, and colours that are
// partly transparent. The tests use it both as a good page and as the start for broken ones, and
// each call gives an independent copy.
TVojDrawPage SamplePage()
{
    TVojDrawPage page;
    page.Width = 800;
    page.Height = 600.5;
    page.Color = 0x80FFFFF0;
    TVojDrawShape line;
    line.Points = {{1, 2}, {300.25, -4}};
    line.PenColor = 0xFFFF0000;
    line.PenWidth = 2.5;
    TVojDrawShape text;
    text.Kind = TVojDrawShapeKind::Text;
    text.Bounds = QRectF(10, 20, 200, 30);
    // The quote and the closing brackets would end the JSON text early if they were not escaped,
    // and the last character needs two UTF-16 units.
    text.Text = QString::fromUcs4(U"大門\"}]𠮷");
    text.FontSize = 18;
    text.Angle = -30;
    TVojDrawShape polygon;
    polygon.Kind = TVojDrawShapeKind::Polygon;
    polygon.Points = {{0, 0}, {10, 0}, {5, 8.66}};
    polygon.BrushColor = 0x4000FF00;
    page.Shapes = {line, text, polygon};
    return page;
}

TEST(DrawPage, TheStoredFormGivesTheSamePage)
{
    const TVojDrawPage page = SamplePage();
    EXPECT_EQ(TVojDrawPage::Load(page.Save()), page);
    EXPECT_EQ(TVojDrawPage::Load(TVojDrawPage().Save()), TVojDrawPage());
    // Members left out take their defaults.
    const TVojDrawPage sparse =
        TVojDrawPage::Load(R"({"format":"VojDraw","version":1,"shapes":[{"kind":"ellipse","x":5}]})");
    // An ASSERT, since the next lines read the first shape.
    ASSERT_EQ(sparse.Shapes.size(), 1u);
    EXPECT_EQ(sparse.Shapes[0].Kind, TVojDrawShapeKind::Ellipse);
    // Only x was given, so y, width and height are 0.
    EXPECT_EQ(sparse.Shapes[0].Bounds, QRectF(5, 0, 0, 0));
    EXPECT_EQ(sparse.Shapes[0].PenColor, 0xFF000000u);
}

TEST(DrawPage, AnythingElseIsRefusedSayingWhy)
{
    // Ends after a comma, so each case adds just the member it is about and the closing brace. The
    // refusal is then due to that member and not to a missing format or version.
    const QByteArray head = R"({"format":"VojDraw","version":1,)";
    const struct
    {
        QByteArray Bytes;
        const char *Says;
    } cases[] = {
        {"\x00\x01\x02garbage", "damaged"},
        {"[1,2]", "not a drawing"},
        {R"({"format":"Other","version":1})", "not a drawing"},
        {R"({"format":"VojDraw","version":2})", "version 2"},
        {head + R"("width":"wide"})", "\"width\" is not a number"},
        {head + R"("color":"red"})", "colour"},
        {head + R"("color":"#GG000000"})", "colour"},
        {head + R"("shapes":{}})", "\"shapes\" is not a list"},
        {head + R"("shapes":[7]})", "shape 1 is not an object"},
        {head + R"("shapes":[{"kind":"line"},{"kind":"blob"}]})", "shape 2 has the unknown kind \"blob\""},
        {head + R"("shapes":[{"kind":"line","points":[[1,2,3]]}]})", "point"},
        {head + R"("shapes":[{"kind":"text","text":5}]})", "\"text\" is not a text"},
        {head + R"("shapes":[{"kind":"text","fontSize":1e999}]})", "number"},
    };
    for (const auto &c : cases) {
        try {
            // Load must throw, so its result is not used. Each message has to name the cause, and
            // shapes are counted from 1 in it: the second entry of the list is "shape 2".
            TVojDrawPage::Load(c.Bytes);
            ADD_FAILURE() << "accepted " << c.Bytes.toStdString();
        } catch (const EVojDrawFormatError &e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Says))) << e.Message().toStdString();
        }
    }
}

TEST(DrawPage, OversizedDrawingsAreRefused)
{
    QByteArray shapes = R"({"format":"VojDraw","version":1,"shapes":[)";
    // Runs up to and including MaxShapes, which makes one shape more than allowed. All but the
    // first bring their own comma.
    for (qsizetype i = 0; i <= TVojDrawPage::MaxShapes; ++i)
        shapes += i ? R"(,{"kind":"line"})" : R"({"kind":"line"})";
    EXPECT_THROW(TVojDrawPage::Load(shapes + "]}"), EVojDrawFormatError);
    EXPECT_THROW(TVojDrawPage::Load(QByteArray(TVojDrawPage::MaxBytes + 1, ' ')), EVojDrawFormatError);
}

TEST(DrawPage, APageThatCouldNotBeReadBackIsNotStored)
{
    TVojDrawPage page = SamplePage();
    // JSON has no notation for NaN or infinity, so such a value must be refused while saving and
    // not noticed only when the page is loaded.
    page.Shapes[2].Points[1].setY(std::nan(""));
    EXPECT_THROW(page.Save(), EVojDrawFormatError);
    page = SamplePage();
    page.Shapes[1].Angle = INFINITY;
    EXPECT_THROW(page.Save(), EVojDrawFormatError);
}

// Prepares one Qi Men and one house record of the same person, both without a drawing, and keeps
// their keys for the tests.
class HouseDraw : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        soft = std::make_unique<TVojSoft>(1, true);
        db = soft->VojDB->VojBirDB();
        db->Exec("INSERT INTO Bir (tName) VALUES ('甲')");
        const int person = int(db->LastInsertId());
        TMyCMDJ cmdj;
        cmdj.ItemText = "board";
        cmdjKey = soft->MyCMDJToDB(cmdj, person, true);
        TMyHouse house;
        house.ItemText = "house";
        houseKey = soft->MyHouseToDB(house, person, true);
    }
    void TearDown() override { soft.reset(); }

    std::unique_ptr<TVojSoft> soft;
    TSQLiteConnection *db = nullptr;
    int cmdjKey = 0, houseKey = 0;
};

TEST_F(HouseDraw, ADrawingIsKeptInItsChartsRow)
{
    const TVojDrawPage page = SamplePage();
    const struct
    {
        const char *Table;
        int Key;
    } rows[] = {{"BirCMDJ", cmdjKey}, {"BirHouse", houseKey}};
    for (const auto &r : rows) {
        // A chart without a drawing is an ordinary state and gives a null pointer, not an
        // exception.
        EXPECT_EQ(soft->DBToHouseDraw(r.Key, r.Table, "bDraw"), nullptr) << "NULL column";
        EXPECT_TRUE(soft->HouseDrawToDB(r.Key, r.Table, "bDraw", page));
        const auto back = soft->DBToHouseDraw(r.Key, r.Table, "bDraw");
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(*back, page);
        // Saving the chart record again leaves the drawing alone.
        TMyHouse house;
        house.Key = houseKey;
        // An update does not use the person, so 0 will do here.
        soft->MyHouseToDB(house, 0, false);
        EXPECT_EQ(*soft->DBToHouseDraw(r.Key, r.Table, "bDraw"), page) << r.Table;
    }
    // A column with zero bytes counts as no drawing, just like NULL, and is not reported as
    // damaged.
    db->Exec("UPDATE BirCMDJ SET bDraw=x''");
    EXPECT_EQ(soft->DBToHouseDraw(cmdjKey, "BirCMDJ", "bDraw"), nullptr) << "empty column";
    EXPECT_EQ(soft->DBToHouseDraw(4711, "BirHouse", "bDraw"), nullptr) << "no row";
    // Storing only changes an existing row; without one it returns false and creates nothing.
    EXPECT_FALSE(soft->HouseDrawToDB(4711, "BirHouse", "bDraw", page));
}

// Follows one row through three steps: a damaged drawing that cannot be loaded, a good one stored
// over it, and a bad page that must not replace the good one.
TEST_F(HouseDraw, ADamagedBlobIsRefusedAndLosesNothingElse)
{
    db->Exec("UPDATE BirHouse SET bDraw=x'00ff10'");
    EXPECT_THROW(soft->DBToHouseDraw(houseKey, "BirHouse", "bDraw"), EVojDrawFormatError);
    // Reads the row without the drawing functions to show that the failed load changed neither the
    // chart's text nor the damaged bytes.
    TSQLiteQuery q;
    q.Open(*db, "SELECT tItem, bDraw FROM BirHouse WHERE iKey=:k", {{"k", houseKey}});
    EXPECT_EQ(q.AsString("tItem"), QStringLiteral("house"));
    // The length is needed because the first byte is 0, which would otherwise end the string at
    // once.
    EXPECT_EQ(q.AsBytes("bDraw"), QByteArray("\x00\xff\x10", 3));
    // A good drawing can be stored over it.
    EXPECT_TRUE(soft->HouseDrawToDB(houseKey, "BirHouse", "bDraw", SamplePage()));
    EXPECT_EQ(*soft->DBToHouseDraw(houseKey, "BirHouse", "bDraw"), SamplePage());
    // A page that cannot be stored leaves the stored one.
    TVojDrawPage bad = SamplePage();
    bad.Width = std::nan("");
    // The page is refused before the row is changed, so the drawing stored earlier is still there
    // below.
    EXPECT_THROW(soft->HouseDrawToDB(houseKey, "BirHouse", "bDraw", bad), EVojDrawFormatError);
    EXPECT_EQ(*soft->DBToHouseDraw(houseKey, "BirHouse", "bDraw"), SamplePage());
}

// Table and column names cannot be bound as parameters and become part of the statement, so only
// the known pairs may get that far.
TEST_F(HouseDraw, OnlyTheDrawingColumnsAreReached)
{
    // Two cases use real names in a wrong pair, and two use a valid name with more SQL attached.
    const struct
    {
        const char *Table, *Column;
    } cases[] = {
        {"Bir", "bPhoto"},
        {"BirHouse", "tItem"},
        {"BirHouse; DROP TABLE Bir;--", "bDraw"},
        {"BirCMDJ", "bDraw=NULL;--"},
    };
    for (const auto &c : cases) {
        // Loading and storing each have to refuse the names, since each builds its own access to
        // the row.
        EXPECT_THROW(soft->DBToHouseDraw(houseKey, c.Table, c.Column), EVojDBError) << c.Table;
        EXPECT_THROW(soft->HouseDrawToDB(houseKey, c.Table, c.Column, SamplePage()), EVojDBError) << c.Table;
    }
    // The DROP TABLE in the third case was not carried out.
    EXPECT_TRUE(db->TableNames().contains("Bir"));
}

} // namespace

// The common form of options elements in the chart-options file, seen
// through the card-spread options, which carry one key beside the calendar
// options of their date.
#include "EngineTestEnv.h"

#include "foundation/options/VojOpXML.h"
#include "engines/card/VojGvDivinOp.h"

#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

namespace {

// Saves and loads options as XML items and checks both the resulting tree and the objects filled
// from it. The fixture's root plays the parent element; TVojGvDivinOp keeps its own element below
// it, while the calendar rules live in the TVojDate it was given, so a load changes that date too.
// The later part passes one visitor, VisitAllForms, to a tree writer, a direct text writer and a
// reader: the two writers must produce identical text, and the reader must recover the values from
// it.
class OpPatternTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureEngineEnv();
        root.SetName(QStringLiteral("MpOp"));
    }

    QStringList RootNames() const
    {
        QStringList names;
        for (int i = 0; i < root.Count(); ++i)
            names << root.Items(i)->Name();
        return names;
    }

    TVojXMLItem root;
};

TEST_F(OpPatternTest, InitSetsTheMethodsHourRule)
{
    TVojDate date(false);
    date.DateOp.SetYearChangeMode(2);
    // Building the options changes the caller's date: the year rule set just before is put back to
    // its default. Rules meant to last must therefore be set after this line, as the next tests
    // do.
    TVojGvDivinOp op(&date);
    EXPECT_EQ(op.AgeMode, 9);
    EXPECT_EQ(date.DateOp.HourMode(), 1);
    EXPECT_EQ(date.DateOp.YearChangeMode(), TDateOp().YearChangeMode());
    EXPECT_EQ(op.GvDivinDate_(), &date);
}

TEST_F(OpPatternTest, SaveThenLoadRestoresOptionsAndCalendarRules)
{
    TVojDate date(false);
    TVojGvDivinOp op(&date);
    op.AgeMode = 4;
    date.DateOp.SetYearChangeMode(2);
    // Differs from the hour mode 1 that construction leaves on the other date, so the load has to
    // bring it over.
    date.DateOp.SetHourMode(0);
    op.SaveToXML(root);
    ASSERT_EQ(RootNames(), QStringList{"TVojGvDivinOp"});
    EXPECT_EQ(root.Items(0)->Items(0)->Name(), "TVojDateOp");

    // Through the file text, onto another date.
    TVojXMLDocument document;
    document.Root()->Assign(root);
    TVojXMLDocument reread;
    reread.LoadFromString(document.SaveToString(false));

    TVojDate other(false);
    TVojGvDivinOp loaded(&other);
    // Takes the parent item, not the element itself; the options look for the child that bears
    // their class name.
    loaded.LoadFromXML(*reread.Root());
    EXPECT_EQ(loaded.AgeMode, 4);
    EXPECT_EQ(other.DateOp, date.DateOp);
}

TEST_F(OpPatternTest, SavingOneMethodAgainLeavesOneElementLast)
{
    TVojDate date(false);
    TVojGvDivinOp op(&date);
    op.SaveToXML(root);
    root.Add()->SetName(QStringLiteral("TVojHouseOp"));
    op.AgeMode = 2;
    // Deleting first keeps the element single. Its old place is not kept: the new one goes to the
    // end, behind TVojHouseOp.
    op.DeleteFromXML(root);
    op.SaveToXML(root);
    EXPECT_EQ(RootNames(), (QStringList{"TVojHouseOp", "TVojGvDivinOp"}));
    // The inner index 1 is AgeMode, since the calendar options come first inside the element.
    EXPECT_EQ(root.Items(1)->Items(1)->Prop("Data"), "2");

    // Deleting where there is no element changes nothing.
    TVojXMLItem other(QStringLiteral("MpOp"));
    other.Add()->SetName(QStringLiteral("TVojHouseOp"));
    op.DeleteFromXML(other);
    EXPECT_EQ(other.Count(), 1);
}

TEST_F(OpPatternTest, MissingPartsKeepCurrentValues)
{
    TVojDate date(false);
    TVojGvDivinOp op(&date);
    op.AgeMode = 5;
    date.DateOp.SetYearChangeMode(1);

    // No children, or no element of the class: nothing changes, not even the
    // calendar options.
    op.LoadFromXML(root);
    root.Add()->SetName(QStringLiteral("TVojHouseOp"));
    TVojXMLItem &house = *root.Items(0);
    TDateOp changed;
    changed.SetYearChangeMode(2);
    // Puts year mode 2 into the other class's element, so the 1 expected below would fail if the
    // loader took calendar options from there.
    changed.SaveToXML(&house);
    op.LoadFromXML(root);
    EXPECT_EQ(op.AgeMode, 5);
    EXPECT_EQ(date.DateOp.YearChangeMode(), 1);

    // An element holding only the calendar options loads those alone.
    TVojXMLItem &element = *root.Add();
    element.SetName(QStringLiteral("TVojGvDivinOp"));
    changed.SaveToXML(&element);
    op.LoadFromXML(root);
    EXPECT_EQ(date.DateOp.YearChangeMode(), 2);
    EXPECT_EQ(op.AgeMode, 5);

    // A value that is no number reads as 0.
    TVojXMLItem *age = element.Add();
    age->SetName(QStringLiteral("AgeMode"));
    age->SetProp(QStringLiteral("Data"), QStringLiteral("nine"));
    // An unreadable value is not treated like a missing one: AgeMode drops from 5 to 0 where a
    // missing entry left it alone.
    op.LoadFromXML(root);
    EXPECT_EQ(op.AgeMode, 0);
}

} // namespace

namespace {

// Every value form, with texts that need escaping, blanks, commas, line
// breaks and a character beyond the basic plane.
struct TAllForms
{
    // Gives the smallest 32-bit int. The literal 2147483648 does not fit in such an int, hence the
    // subtraction.
    int Negative = -2147483647 - 1;
    std::uint8_t Byte = 255;
    bool Flag = true;
    double Real = 698262.5;
    // Six fixed decimals would turn this value into 0.
    double Tiny = 1e-7;
    QString Text = QString::fromUtf8("a&b <c> \"d\" 'e'\r\nf 𠀀");
    QString Empty;
    TOpColor Colour = 0xFFA9A9A9;
    QStringList Names{QStringLiteral("a b"), QStringLiteral("x,y"), QStringLiteral("<&>"), QString()};
    std::array<int, 3> FromOne{7, -8, 9};
    std::array<bool, 2> Flags{true, false};
    std::array<double, 2> Reals{0.1, -3};
    std::array<int, 0> None{};
    std::array<QString, 2> Texts{QStringLiteral("&"), QStringLiteral("plain")};
};

// Data is deduced as const for the writers and non-const for the reader, so one list of names
// serves both directions and they cannot drift apart.
template <class IO, class Data>
void VisitAllForms(IO &io, Data &d)
{
    io.Data(QStringLiteral("Negative"), d.Negative);
    io.Data(QStringLiteral("Byte"), d.Byte);
    io.Data(QStringLiteral("Flag"), d.Flag);
    io.Data(QStringLiteral("Real"), d.Real);
    io.Data(QStringLiteral("Tiny"), d.Tiny);
    io.Data(QStringLiteral("Text"), d.Text);
    io.Data(QStringLiteral("Empty"), d.Empty);
    io.Data(QStringLiteral("Colour"), d.Colour);
    io.List(QStringLiteral("Names"), d.Names);
    io.Array(QStringLiteral("FromOne"), d.FromOne, 1);
    io.Array(QStringLiteral("Flags"), d.Flags);
    io.Array(QStringLiteral("None"), d.None);
    io.DataItems(QStringLiteral("Reals"), d.Reals);
    // Visits the empty array again, so both array calls meet one without elements.
    io.DataItems(QStringLiteral("NoItems"), d.None);
    io.DataItems(QStringLiteral("Texts"), d.Texts);
}

QString TreeText(const TAllForms &Data, bool Visit)
{
    TVojXMLDocument document;
    document.Root()->SetName(QStringLiteral("Root"));
    OpXML::TOpWriter writer(*document.Root());
    if (Visit)
        VisitAllForms(writer, Data);
    return document.SaveToString(false);
}

QString StraightText(const TAllForms &Data, bool Visit)
{
    OpXML::TOpTextWriter writer(QStringLiteral("Root"));
    if (Visit)
        VisitAllForms(writer, Data);
    return std::move(writer).Text();
}

} // namespace

TEST(OpTextWriter, WritesTheTextOfTheItemTree)
{
    EnsureEngineEnv();
    const TAllForms data;
    // The false case compares a root without any children.
    for (const bool visit : {true, false})
        EXPECT_EQ(StraightText(data, visit).toStdString(), TreeText(data, visit).toStdString()) << visit;

    // And the text reads back into the same values.
    TVojXMLDocument document;
    document.LoadFromString(StraightText(data, true));
    TAllForms back;
    // A new TAllForms already holds the expected values, so they are wiped first; otherwise an
    // entry the reader skipped would still pass.
    back.Negative = 0, back.Byte = 0, back.Flag = false, back.Real = back.Tiny = 0;
    back.Text.clear(), back.Colour = 0, back.Names.clear();
    back.FromOne = {}, back.Flags = {}, back.Reals = {}, back.Texts = {};
    OpXML::TOpReader reader(*document.Root());
    VisitAllForms(reader, back);
    EXPECT_EQ(back.Negative, data.Negative);
    EXPECT_EQ(back.Byte, data.Byte);
    EXPECT_EQ(back.Flag, data.Flag);
    // Exact equality here and below means that the text must carry enough digits to give back the
    // same double, even for 0.1, which binary cannot hold exactly.
    EXPECT_EQ(back.Real, data.Real);
    EXPECT_EQ(back.Tiny, data.Tiny);
    // The CR LF pair comes back as a single LF, in line with XML's line-end handling, so the
    // expected text gets the same change.
    EXPECT_EQ(back.Text, QString(data.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(back.Colour, data.Colour);
    EXPECT_EQ(back.Names, data.Names);
    EXPECT_EQ(back.FromOne, data.FromOne);
    EXPECT_EQ(back.Flags, data.Flags);
    EXPECT_EQ(back.Reals, data.Reals);
    EXPECT_EQ(back.Texts, data.Texts);
}

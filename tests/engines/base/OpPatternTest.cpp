// The common form of options elements in the chart-options file, seen
// through the card-spread options, which carry one key beside the calendar
// options of their date.
#include "EngineTestEnv.h"

#include "engines/card/VojGvDivinOp.h"

#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

namespace {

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
    op.DeleteFromXML(root);
    op.SaveToXML(root);
    EXPECT_EQ(RootNames(), (QStringList{"TVojHouseOp", "TVojGvDivinOp"}));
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
    op.LoadFromXML(root);
    EXPECT_EQ(op.AgeMode, 0);
}

} // namespace

#include "calendar/zone/VojTimeZone.h"
#include "foundation/xml/VojXML.h"
#include "ZoneTestUtil.h"

#include <gtest/gtest.h>

namespace {

QStringList SavedLines(const TVojTimeZone &tz)
{
    TVojXMLDocument doc;
    doc.Root()->SetName(QStringLiteral("TSysOp"));
    tz.SaveToXML(*doc.Root());
    QStringList lines;
    doc.SaveToStrings(lines);
    return lines;
}

} // namespace

// The items as the settings files hold them, and back.
TEST(ZoneXML, DefaultsWriteTheSettingsFileLines)
{
    TVojTimeZone tz;
    const QStringList lines = SavedLines(tz);
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[1], QStringLiteral("<TSysOp>"));
    EXPECT_EQ(lines[2], QStringLiteral("  <TimeZone ID=\"Asia/Taipei\"/>"));
    EXPECT_EQ(lines[3], QStringLiteral("  <Location Toponym=\"中原\" Longitude=\"120\" Latitude=\"25\"/>"));
}

TEST(ZoneXML, RoundTrip)
{
    TVojTimeZone a;
    ASSERT_TRUE(a.SetID(QStringLiteral("America/New_York")));
    a.Location().SetToponym(QStringLiteral("紐約 \"曼哈頓\" & <島>"));
    a.Location().Longitude().SetValue(-74.0059);
    a.Location().Latitude().SetValue(40.7128);
    TVojXMLDocument doc;
    doc.Root()->SetName(QStringLiteral("TMyData"));
    a.SaveToXML(*doc.Root());
    TVojXMLDocument copy;
    copy.LoadFromString(doc.XMLString());

    TVojTimeZone b;
    EXPECT_TRUE(b.LoadFromXML(*copy.Root()));
    EXPECT_EQ(b.ID(), QStringLiteral("America/New_York"));
    EXPECT_EQ(b.Location().Toponym(), a.Location().Toponym());
    EXPECT_NEAR(b.Location().Longitude().Value(), -74.0059, 1e-9);
    EXPECT_NEAR(b.Location().Latitude().Value(), 40.7128, 1e-9);
}

// No children, or a missing child, leaves the part unchanged.
TEST(ZoneXML, MissingItemsLeaveTheZone)
{
    TVojTimeZone tz;
    TVojXMLItem empty;
    EXPECT_TRUE(tz.LoadFromXML(empty));
    EXPECT_EQ(tz.ID(), QStringLiteral("Asia/Taipei"));

    TVojXMLItem onlyPlace;
    TVojXMLItem *loc = onlyPlace.Add();
    loc->SetName(QStringLiteral("Location"));
    loc->SetPropFloat(QStringLiteral("Longitude"), 100.5);
    EXPECT_TRUE(tz.LoadFromXML(onlyPlace));
    EXPECT_EQ(tz.ID(), QStringLiteral("Asia/Taipei"));
    EXPECT_EQ(tz.Location().Toponym(), QString());
    EXPECT_DOUBLE_EQ(tz.Location().Longitude().Value(), 100.5);
    EXPECT_DOUBLE_EQ(tz.Location().Latitude().Value(), 0);
}

// A record whose zone the database does not know loads without raising: the
// zone keeps its rules, and the stored text goes back out unchanged.
TEST(ZoneXML, UnknownZoneIsKeptAsText)
{
    TVojXMLItem parent;
    TVojXMLItem *item = parent.Add();
    item->SetName(QStringLiteral("TimeZone"));
    item->SetProp(QStringLiteral("ID"), QStringLiteral("Asia/Old_Name"));
    TVojTimeZone tz;
    EXPECT_FALSE(tz.LoadFromXML(parent));
    EXPECT_EQ(tz.ID(), QStringLiteral("Asia/Taipei"));
    EXPECT_EQ(tz.UnresolvedID(), QStringLiteral("Asia/Old_Name"));
    EXPECT_EQ(SavedLines(tz)[2], QStringLiteral("  <TimeZone ID=\"Asia/Old_Name\"/>"));
    // Choosing a zone ends the kept text.
    ASSERT_TRUE(tz.SetID(QStringLiteral("Asia/Tokyo")));
    EXPECT_TRUE(tz.UnresolvedID().isEmpty());
}

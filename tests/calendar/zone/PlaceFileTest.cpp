// Place items of settings and record files: values outside their range are
// refused, and a fixed-seed fuzz loop over the item text never crashes and
// the coordinates that load save and load back equal. (The texts of the item,
// toponym and zone name, go through the item file's own text form.)
#include "support/FuzzMutator.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

namespace {

QString PlaceText(const QString &lon, const QString &lat)
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n<TMyData><Location Toponym=\"x\" Longitude=\"%1\" Latitude=\"%2\"/></TMyData>")
        .arg(lon, lat);
}

} // namespace

TEST(PlaceFile, OutOfRangeValuesKeepThePreviousOnes)
{
    struct Row
    {
        const char *Lon, *Lat;
        double WantLon, WantLat;
    } rows[] = {{"70000", "95", 121.5, 25.5},     {"nan", "nan", 121.5, 25.5},      {"inf", "-inf", 121.5, 25.5},
                {"-180.5", "90.01", 121.5, 25.5}, {"-3.5", "-40.25", -3.5, -40.25}, {"180", "-90", 180, -90},
                {"1e308", "-1e308", 121.5, 25.5}};
    for (const Row &r : rows) {
        TVojTimeZone zone;
        zone.Location().Longitude().SetValue(121.5);
        zone.Location().Latitude().SetValue(25.5);
        TVojXMLDocument doc;
        doc.LoadFromString(PlaceText(QString::fromLatin1(r.Lon), QString::fromLatin1(r.Lat)));
        zone.LoadFromXML(*doc.Root());
        EXPECT_NEAR(zone.Location().Longitude().Value(), r.WantLon, 1e-9) << r.Lon;
        EXPECT_NEAR(zone.Location().Latitude().Value(), r.WantLat, 1e-9) << r.Lat;
    }
    // An angle given a value no angle has keeps the one it had.
    TLongitude lon;
    lon.SetValue(10);
    lon.SetValue(1e9);
    EXPECT_DOUBLE_EQ(lon.Value(), 10);
}

TEST(PlaceFile, FuzzedItemsLoadSaveAndLoadBackEqual)
{
    TVojTimeZone source;
    ASSERT_TRUE(source.SetID(QStringLiteral("Europe/Madrid")));
    source.Location().SetToponym(QStringLiteral("馬德里 \"太陽門\""));
    source.Location().Longitude().SetValue(-3.7038);
    source.Location().Latitude().SetValue(40.4168);
    TVojXMLDocument seedDoc;
    seedDoc.Root()->SetName(QStringLiteral("TMyData"));
    source.SaveToXML(*seedDoc.Root());
    const QByteArray seed = seedDoc.XMLString().toUtf8();

    fuzz::TMutator mutator(20261217, fuzz::NumberFieldTokens());
    int loaded = 0;
    fuzz::FuzzFor(3000, [&](int i) {
        const QString text = QString::fromUtf8(mutator.Mutate(seed));
        TVojXMLDocument doc;
        try {
            doc.LoadFromString(text);
        } catch (const EVojXMLError &) {
            return;
        }
        TVojTimeZone zone;
        zone.LoadFromXML(*doc.Root());
        const double lon = zone.Location().Longitude().Value(), lat = zone.Location().Latitude().Value();
        ASSERT_LE(std::fabs(lon), 180) << i;
        ASSERT_LE(std::fabs(lat), 90) << i;
        TVojXMLDocument saved;
        saved.Root()->SetName(QStringLiteral("TMyData"));
        zone.SaveToXML(*saved.Root());
        TVojXMLDocument again;
        again.LoadFromString(saved.XMLString());
        TVojTimeZone back;
        back.LoadFromXML(*again.Root());
        ASSERT_NEAR(back.Location().Longitude().Value(), lon, 1e-9) << i;
        ASSERT_NEAR(back.Location().Latitude().Value(), lat, 1e-9) << i;
        // Values keep every character but a CR LF pair, which item files
        // store as a line feed.
        auto stored = [](QString value) { return value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
        ASSERT_EQ(back.Location().Toponym(), stored(zone.Location().Toponym())) << i;
        ASSERT_EQ(back.ID(), zone.ID()) << i;
        ASSERT_EQ(back.UnresolvedID(), stored(zone.UnresolvedID())) << i;
        ++loaded;
    });
    EXPECT_GT(loaded, 20);
}

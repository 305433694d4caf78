// The place dialog with Taiwan's districts: one without coordinates of its
// own takes its county seat's and the dialog says whose; one with its own
// says nothing more; a county answers with its seat's, in Chinese and in
// English.
#include "PersonalFixture.h"

#include "screens/chart/FrmLL.h"

#include "calendar/zone/VojPlaceIndex.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/lang/AppLangStr.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class PlaceSeatMessageTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        ASSERT_TRUE(places.Valid());
        ASSERT_TRUE(zone.SetID(QStringLiteral("Europe/London")));
    }
    void Show(TLLFrame &Frame)
    {
        Frame.Places = &places;
        Frame.ShowFrame(
            "出生地點時區", [](QObject *) {}, &zone, true);
    }
    static void Ask(TLLFrame &Frame, const QString &Name)
    {
        Frame.ToponymEdit->setText(Name);
        Frame.NetTimeZoneButton->click();
    }

    TVojTimeZone zone;
    TPlaceIndex places{testenv::SourceDir() + QStringLiteral("/data/data/Place.db")};
};

struct TSeatCase
{
    const char *typed;
    const char *latDeg, *latMin, *lngDeg, *lngMin; // the edits after the lookup
    const char *seatNote;                          // what the message adds; "" for nothing
};

TEST_F(PlaceSeatMessageTest, DistrictWithoutCoordinatesSaysWhoseItTook)
{
    const TSeatCase rows[] = {
        // 三灣鄉 has no coordinates in the sources: Miaoli's (24°33′51″ N, 120°49′25″ E).
        {"三灣鄉", "24", "33", "120", "49", "（三灣鄉沒有自己的經緯度，用的是苗栗市的經緯度）"},
        {"三灣", "24", "33", "120", "49", "（三灣鄉沒有自己的經緯度，用的是苗栗市的經緯度）"},
        {"苗栗縣", "24", "33", "120", "49", "（苗栗縣沒有自己的經緯度，用的是苗栗市的經緯度）"},
        // 鳳山區 has its own (22°37′36″ N, 120°21′40″ E).
        {"鳳山區", "22", "37", "120", "21", ""},
    };
    TLLFrame frame;
    Show(frame);
    for (const TSeatCase &row : rows) {
        SCOPED_TRACE(row.typed);
        zone.SetID(QStringLiteral("Europe/London"));
        Ask(frame, QString::fromUtf8(row.typed));
        EXPECT_TRUE(frame.PlaceList->isHidden());
        EXPECT_EQ(zone.ID(), "Asia/Taipei");
        EXPECT_EQ(frame.LatitudeEdit1->text(), row.latDeg);
        EXPECT_EQ(frame.LatitudeEdit2->text(), row.latMin);
        EXPECT_EQ(frame.LongitudeEdit1->text(), row.lngDeg);
        EXPECT_EQ(frame.LongitudeEdit2->text(), row.lngMin);
        const QString message = frame.LookupMessage->text();
        EXPECT_TRUE(message.startsWith(QStringLiteral("已取得時區及經緯度："))) << message.toStdString();
        if (*row.seatNote)
            EXPECT_TRUE(message.endsWith(QString::fromUtf8(row.seatNote))) << message.toStdString();
        else
            EXPECT_FALSE(message.contains(QStringLiteral("沒有自己的經緯度"))) << message.toStdString();
    }
    Ask(frame, QStringLiteral("三灣鄉"));
    testpics::Save(form.get(), "place-dialog-district-seat-tw");

    // Two districts of one name: the pick list tells them apart by county,
    // and the one picked says whose coordinates it took.
    Ask(frame, QStringLiteral("中正區"));
    ASSERT_FALSE(frame.PlaceList->isHidden());
    ASSERT_EQ(frame.PlaceList->count(), 2);
    EXPECT_EQ(frame.PlaceList->item(0)->text(), "中正區，臺北市，台灣");
    EXPECT_EQ(frame.PlaceList->item(1)->text(), "中正區，基隆市，台灣");
    testpics::Save(form.get(), "place-dialog-district-pick-tw");
    frame.PlaceList->setCurrentRow(1);
    EXPECT_EQ(frame.LatitudeEdit1->text(), "25"); // Keelung: 25°7′51″ N, 121°44′27″ E
    EXPECT_EQ(frame.LatitudeEdit2->text(), "7");
    EXPECT_EQ(frame.LongitudeEdit2->text(), "44");
    EXPECT_TRUE(frame.LookupMessage->text().endsWith(QStringLiteral("（中正區沒有自己的經緯度，用的是基隆的經緯度）")))
        << frame.LookupMessage->text().toStdString();

    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    TLLFrame en;
    Show(en);
    Ask(en, QStringLiteral("Sanwan Township"));
    EXPECT_EQ(en.LookupMessage->text(),
              "Zone and coordinates found: Sanwan Township, Taiwan, " + zone.UtcOffsetStr(true) +
                  " (Sanwan Township has no coordinates of its own: those of Miaoli are used)");
    testpics::Save(form.get(), "place-dialog-district-seat-en");
}

} // namespace

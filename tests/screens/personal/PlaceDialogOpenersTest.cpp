// The place and zone dialog as the birth entry opens it on a laptop's
// window: it ends where its content does, with the time-correction box below
// the coordinates and with the box off; a looked-up county keeps the name
// the user typed into the record; Cancel leaves the record's place as it was.
#include "PersonalFixture.h"

#include "screens/personal/FrmBir.h"
#include "screens/chart/FrmLL.h"

#include "calendar/zone/VojPlaceIndex.h"
#include "calendar/zone/VojTimeZone.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/AppLangStr.h"
#include "support/PlaceDialogChecks.h"
#include "support/Pictures.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

class PlaceDialogOpenersTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        form->resize(1366, 768);
        TMyData &core = soft->MyData();
        core.NameSrc = QStringLiteral("王小明");
        core.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        core.UseTimeZone = true;
        core.Toponym = QStringLiteral("臺北");
        core.Longitude = 121.5;
        core.Latitude = 25.05;
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        birth.reset();
        PersonalTest::TearDown();
    }
    // The birth entry for the core's record, its zone button tapped.
    TLLFrame *OpenFromBirthEntry()
    {
        birth = std::make_unique<TBirFrame>();
        birth->ShowFrame(
            Translate(QStringLiteral("BirEdit")), [](QObject *) {}, false, false);
        QCoreApplication::processEvents();
        birth->TimeZoneButton->click();
        QCoreApplication::processEvents();
        TLLFrame *place = birth->LLFrame.Frame();
        return place && place->IsAttached() ? place : nullptr;
    }

    // The dialog from the birth entry, Name typed and looked up in the
    // delivered index.
    TLLFrame *LookUpFromBirthEntry(const QString &Name)
    {
        TLLFrame *place = OpenFromBirthEntry();
        if (!place)
            return nullptr;
        place->Places = &places;
        place->ToponymEdit->setText(Name);
        place->NetTimeZoneButton->click();
        return place;
    }

    std::unique_ptr<TBirFrame> birth;
    TPlaceIndex places{testenv::SourceDir() + QStringLiteral("/data/data/Place.db")};
};

TEST_F(PlaceDialogOpenersTest, FromTheBirthEntryTheDialogEndsWithItsContentBoxOnOrOff)
{
    TLLFrame *place = OpenFromBirthEntry();
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(place->UseTimeZoneChk->isVisible());
    ASSERT_TRUE(place->UseTimeZoneChk->isChecked());
    placechecks::ExpectFitsWithAndWithoutTheBox(*place);
    testpics::Save(form.get(), QStringLiteral("place/place-dialog-1366-birth-entry"));
    place->UseTimeZoneChk->setChecked(false);
    placechecks::ExpectFitsItsContent(*place);
    testpics::Save(form.get(), QStringLiteral("place/place-dialog-1366-birth-entry-box-off"));
}

TEST_F(PlaceDialogOpenersTest, ALookedUpCountyKeepsTheTypedNameInTheRecord)
{
    // 婺源縣 is found as its seat town 紫陽 (also a county in Shaanxi): the
    // coordinates are Wuyuan's, the name the user's.
    TLLFrame *place = LookUpFromBirthEntry(QStringLiteral("婺源縣"));
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->ToponymEdit->text(), QStringLiteral("婺源縣"));
    EXPECT_EQ(place->LatitudeEdit1->text(), "29");
    EXPECT_EQ(place->LongitudeEdit1->text(), "117");
    const QString message = place->LookupMessage->text();
    EXPECT_TRUE(message.startsWith(QStringLiteral("已取得時區及經緯度：婺源縣（紫陽，中國）")))
        << message.toStdString();
    placechecks::ExpectFitsItsContent(*place);
    testpics::Save(form.get(), QStringLiteral("place/birth-editor-after-wuyuan-lookup"));
    place->OkButton->click();
    const TMyData &edited = *birth->VojFateTemp->MyData;
    EXPECT_EQ(edited.Toponym, QStringLiteral("婺源縣"));
    EXPECT_NEAR(edited.Longitude, 117.85, 0.01);

    // The place's own name, in any script and with or without its suffix,
    // still reads as the index writes it.
    struct TOwn
    {
        const char *typed, *kept;
    };
    for (const TOwn &row : {TOwn{"台北市", "臺北市"}, TOwn{"紫阳", "紫陽縣"}}) {
        SCOPED_TRACE(row.typed);
        birth->TimeZoneButton->click();
        QCoreApplication::processEvents();
        place = birth->LLFrame.Frame();
        ASSERT_TRUE(place && place->IsAttached());
        place->Places = &places;
        place->ToponymEdit->setText(QString::fromUtf8(row.typed));
        place->NetTimeZoneButton->click();
        if (!place->PlaceList->isHidden())
            place->PlaceList->setCurrentRow(0);
        EXPECT_EQ(place->ToponymEdit->text(), QString::fromUtf8(row.kept));
        EXPECT_FALSE(place->LookupMessage->text().contains(QStringLiteral("（紫陽")))
            << place->LookupMessage->text().toStdString();
        place->CancelButton->click();
        WaitForRelease();
    }
}

TEST_F(PlaceDialogOpenersTest, CancelAfterALookupLeavesTheRecordsPlace)
{
    TLLFrame *place = LookUpFromBirthEntry(QStringLiteral("上海"));
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->TimeZoneLabel->text(), "Asia/Shanghai");
    place->CancelButton->click();
    WaitForRelease();
    const TMyData &edited = *birth->VojFateTemp->MyData;
    EXPECT_EQ(edited.Toponym, QStringLiteral("臺北"));
    EXPECT_DOUBLE_EQ(edited.Longitude, 121.5);
    // Opened again, the dialog shows the record's place, not the lookup's.
    place = OpenFromBirthEntry();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->ToponymEdit->text(), QStringLiteral("臺北"));
    EXPECT_EQ(place->LongitudeEdit1->text(), "121");
}

} // namespace

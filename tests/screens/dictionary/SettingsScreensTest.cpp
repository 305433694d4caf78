// The settings rows that open screens of a higher layer: the dictionary
// editor and the place and zone picker of the calendar time zone, built
// through the registry, and the "not open yet" answer without it.
#include "DictionaryFixture.h"

#include "screens/chart/FrmLL.h"
#include "app/VojScreensRegistry.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/main/VojModuleScreens.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/FrmSysOpRow.h"
#include "shell/settings/VojOpPages.h"

#include "calendar/zone/VojPlaceIndex.h"
#include "calendar/zone/VojTimeZone.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojSQLite.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "support/Pictures.h"
#include "support/PlaceDialogChecks.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QToolButton>

class SettingsScreensTest : public DictionaryTest
{
protected:
    void SetUp() override
    {
        DictionaryTest::SetUp();
        savedZone = DefaultTimeZone->ID();
        page = std::make_unique<TSysOpFrame>();
        page->ShowFrame(
            Translate(QStringLiteral("Option")), [](QObject *) {}, 0, SysOpStr(), 0xFFFFFF00, false);
    }
    void TearDown() override
    {
        page.reset();
        DefaultTimeZone->SetID(savedZone);
        ClearModuleScreens();
        DictionaryTest::TearDown();
    }
    void Tap(const QString &Key)
    {
        const int row = page->RowOf(Key);
        ASSERT_GE(row, 0);
        page->OpListView->setCurrentRow(row);
        page->OpListViewItemClickEx(row);
        QCoreApplication::processEvents();
    }
    QString Detail(const QString &Key) const { return page->RowWidget(page->RowOf(Key))->Detail(); }
    QString Message() const
    {
        return page->MessageBoxFrame && page->MessageBoxFrame->IsAttached()
                   ? page->MessageBoxFrame->CaptionLabel->text()
                   : QString();
    }

    std::unique_ptr<TSysOpFrame> page;
    QString savedZone;
};

TEST_F(SettingsScreensTest, WithoutTheScreensBothRowsAnswerNotOpenYet)
{
    ClearModuleScreens();
    for (const char *key : {"WordList", "TimeZone"}) {
        Tap(QString::fromLatin1(key));
        EXPECT_EQ(Message(), Translate(QStringLiteral("NoOpen"))) << key;
        EXPECT_TRUE(page->DialogPanel->isVisible()) << key;
        page->MessageBoxFrame->OkButtonClick();
    }
}

TEST_F(SettingsScreensTest, DictionaryEditorHidesThePageAndLeavesItUnchangedOnBack)
{
    ClearModuleScreens();
    RegisterScreens();
    Tap(QStringLiteral("WordList"));
    ASSERT_TRUE(page->WordListFrame);
    EXPECT_TRUE(page->WordListFrame->IsAttached());
    EXPECT_FALSE(page->DialogPanel->isVisible());
    testpics::Save(page->WordListFrame, QStringLiteral("settings-wordlist"));
    page->WordListFrame->findChild<QToolButton *>(QStringLiteral("CancelButton"))->click();
    EXPECT_TRUE(page->DialogPanel->isVisible());
    EXPECT_FALSE(page->IsModify);
    WaitForRelease();
    EXPECT_FALSE(page->WordListFrame->IsAttached());
}

TEST_F(SettingsScreensTest, DictionaryRowCountsAgainWhenTheEditorCloses)
{
    ClearModuleScreens();
    RegisterScreens();
    const int before = soft->VojDB->WordRecordCount();
    ASSERT_GT(before, 1);
    const auto countText = [](int Count) {
        return Translate(QStringLiteral("WordAll")).replace(QStringLiteral("%d"), QString::number(Count));
    };
    EXPECT_EQ(Detail(QStringLiteral("WordList")), countText(before));
    Tap(QStringLiteral("WordList"));
    ASSERT_TRUE(page->WordListFrame);
    // What the editor did to the dictionary is written as it happens.
    WordDB().Exec(QStringLiteral("DELETE FROM Word WHERE rowid = (SELECT MIN(rowid) FROM Word)"));
    page->WordListFrame->findChild<QToolButton *>(QStringLiteral("CancelButton"))->click();
    EXPECT_EQ(page->WordListFrame->ModalResult, mrCancel);
    EXPECT_EQ(Detail(QStringLiteral("WordList")), countText(before - 1));
    EXPECT_FALSE(page->IsModify);
}

TEST_F(SettingsScreensTest, PlacePickerEditsTheCalendarTimeZone)
{
    ClearModuleScreens();
    RegisterScreens();
    DefaultTimeZone->SetID(QStringLiteral("Asia/Taipei"));
    page->OpToForm();
    Tap(QStringLiteral("TimeZone"));
    ASSERT_TRUE(page->LLFrame);
    auto *picker = static_cast<TLLFrame *>(page->LLFrame.data());
    EXPECT_TRUE(picker->IsAttached());
    EXPECT_EQ(picker->VojTimeZone_, DefaultTimeZone.get());
    EXPECT_FALSE(picker->UseTimeZone);
    testpics::Save(picker, QStringLiteral("settings-timezone"));

    // Cancel keeps the zone.
    picker->TimeZoneLabel->setText(QStringLiteral("Asia/Tokyo"));
    picker->CancelButton->click();
    EXPECT_EQ(DefaultTimeZone->ID(), QStringLiteral("Asia/Taipei"));
    EXPECT_FALSE(page->IsModify);
    EXPECT_TRUE(Message().isEmpty());
    WaitForRelease();

    // OK stores it, says so with the new offset and shows it on the row.
    Tap(QStringLiteral("TimeZone"));
    picker->TimeZoneLabel->setText(QStringLiteral("Asia/Tokyo"));
    picker->OkButton->click();
    EXPECT_EQ(DefaultTimeZone->ID(), QStringLiteral("Asia/Tokyo"));
    EXPECT_TRUE(page->IsModify);
    EXPECT_TRUE(Detail(QStringLiteral("TimeZone")).contains(QStringLiteral("+0900")))
        << Detail(QStringLiteral("TimeZone")).toStdString();
    EXPECT_TRUE(Message().contains(QStringLiteral("UTC+0900"))) << Message().toStdString();
    WaitForRelease();
}

// A lookup writes the zone object the settings keep at once; Cancel puts it
// back, so that the row and the stored zone still agree. On a laptop's
// window the dialog ends where its content does.
TEST_F(SettingsScreensTest, CancelAfterALookupLeavesTheCalendarZoneTheRowShows)
{
    ClearModuleScreens();
    RegisterScreens();
    form->resize(1366, 768);
    DefaultTimeZone->SetID(QStringLiteral("Asia/Taipei"));
    DefaultTimeZone->Location().SetToponym(QStringLiteral("臺北"));
    DefaultTimeZone->Location().Longitude().SetValue(121.5);
    page->OpToForm();
    const QString row = Detail(QStringLiteral("TimeZone"));
    Tap(QStringLiteral("TimeZone"));
    ASSERT_TRUE(page->LLFrame);
    auto *picker = static_cast<TLLFrame *>(page->LLFrame.data());
    placechecks::ExpectFitsWithAndWithoutTheBox(*picker);
    testpics::Save(form.get(), QStringLiteral("place/place-dialog-1366-settings"));

    const TPlaceIndex places(testenv::SourceDir() + QStringLiteral("/data/data/Place.db"));
    picker->Places = &places;
    picker->ToponymEdit->setText(QStringLiteral("東京"));
    picker->NetTimeZoneButton->click();
    ASSERT_EQ(picker->TimeZoneLabel->text(), QStringLiteral("Asia/Tokyo"));
    picker->CancelButton->click();
    EXPECT_EQ(DefaultTimeZone->ID(), QStringLiteral("Asia/Taipei"));
    EXPECT_EQ(DefaultTimeZone->Location().Toponym(), QStringLiteral("臺北"));
    EXPECT_DOUBLE_EQ(DefaultTimeZone->Location().Longitude().Value(), 121.5);
    EXPECT_EQ(Detail(QStringLiteral("TimeZone")), row);
    EXPECT_FALSE(page->IsModify);
    WaitForRelease();
}

// The four-pillar module's quick button on the real main form: after a
// person was stored and opened, a quick chart still starts from an empty
// name at the present moment, its birth entry says that it makes a new
// chart, and the stored person is left as he was.
#include "screens/personal/FrmBir.h"
#include "screens/personal/FrmMpFate.h"
#include "screens/personal/ProgramScreens.h"

#include "shell/main/VojMainForm.h"
#include "shell/main/VojModuleScreens.h"

#include "calendar/date/VojDate.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojSQLite.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojClock.h"
#include "support/MainFormStart.h"
#include "support/Pictures.h"
#include "support/ToastChecks.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QuickChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        programscreens::Start();
        form = programscreens::ShowAgreedForm(QSize(1366, 768));
        ASSERT_TRUE(form);
        CoreSoft->SysOp->Remind.fill(false);
    }
    void TearDown() override
    {
        form.reset();
        programscreens::Stop();
    }

    std::unique_ptr<TMainForm> form;
};

TEST_F(QuickChartTest, AQuickChartAfterANewPersonStartsEmptyAtTheMoment)
{
    const VojClock::TFixedNow now(QDateTime(QDate(2031, 11, 2), QTime(9, 41)));
    // The last new person, stored and made the current one as the record
    // browser leaves him.
    TMyData &current = CoreSoft->MyData();
    current.NameSrc = QStringLiteral("陳大文");
    current.Sex = 1;
    current.FateDate().SetVojDate(1, 2026, 3, 8, 7, 15, 0, 0);
    const int key = CoreSoft->VojDB->MyDataToDB(current, true, 1);
    ASSERT_GT(key, 0);
    current.Key = key;
    CoreSoft->UseBirDB = true;

    ASSERT_TRUE(programscreens::TapModule(*form, 1, true));
    auto *chart = static_cast<TMpFateFrame *>(form->ModuleScreenFrame(TModuleScreenKind::MpFate));
    ASSERT_TRUE(FrameShowing(chart));
    ASSERT_TRUE(WaitUntil([&] { return FrameShowing(chart->BirFrame.Frame()); }));
    TBirFrame *entry = chart->BirFrame.Frame();
    EXPECT_EQ(entry->CaptionLabel->text(), QStringLiteral("新命盤"));
    EXPECT_TRUE(entry->NameEdit->text().isEmpty()) << entry->NameEdit->text().toStdString();
    const TMyData &quick = CoreSoft->MyData();
    EXPECT_LE(quick.Key, 0);
    EXPECT_TRUE(quick.NameSrc.isEmpty());
    const TVojDate &moment = quick.FateDate();
    EXPECT_EQ(QString::asprintf("%04d-%02d-%02d %02d:%02d", moment.Year(), moment.Month(), moment.Day(), moment.Hour(),
                                moment.Minute()),
              QStringLiteral("2031-11-02 09:41"));
    testpics::Save(form.get(), QStringLiteral("place/bazi-quick-editor-tw"));

    // The stored person is as he was.
    TSQLiteQueryPtr query;
    ASSERT_TRUE(RunSQL(CoreSoft->VojDB->VojBirDB(), query, QStringLiteral("SELECT tName FROM Bir WHERE iKey=:k"),
                       {{QStringLiteral("k"), key}}));
    ASSERT_TRUE(HasQueryRecords(query.get()));
    EXPECT_EQ(query->AsString(0), QStringLiteral("陳大文"));
    entry->CancelButton->click();
    WaitUntil([] { return false; }, 100);
}

// The quick chart opens its birth entry at once; the red note that the
// moment is taken through the time zone speaks of the chart, so it waits
// until the entry closes and never lies over the entry's keys; then it
// shows, in its words, where it hides no control.
TEST_F(QuickChartTest, TheTimeZoneNoteWaitsForTheEntryAndCoversNoControl)
{
    const VojClock::TFixedNow now(QDateTime(QDate(2031, 11, 2), QTime(9, 41)));
    form->resize(800, 600);
    // The person last opened had his moment taken through his time zone.
    CoreSoft->MyData().FateDate().SetUseDateType(TUseDateType::Local);
    ASSERT_TRUE(programscreens::TapModule(*form, 1, true));
    auto *chart = static_cast<TMpFateFrame *>(form->ModuleScreenFrame(TModuleScreenKind::MpFate));
    ASSERT_TRUE(FrameShowing(chart));
    ASSERT_TRUE(WaitUntil([&] { return FrameShowing(chart->BirFrame.Frame()); }));
    ASSERT_NE(CoreSoft->MyData().FateDate().UseDateType(), TUseDateType::Input);
    const QString note = Translate(QStringLiteral("UseTimeZoneOn")) + QLatin1Char('\n') +
                         Translate(QStringLiteral("UseTimeZone1"));
    EXPECT_FALSE(toastchecks::Texts(form.get()).contains(note)) << "over the entry";
    chart->BirFrame->OkButton->click();
    ASSERT_TRUE(WaitUntil([&] { return toastchecks::Texts(form.get()).contains(note); }, 2000));
    const QStringList covered = toastchecks::Covered(form.get());
    EXPECT_TRUE(covered.isEmpty()) << covered.join(QLatin1Char('\n')).toStdString();
    testpics::Save(form.get(), QStringLiteral("toast-quick-chart-zone-note-800x600"));
}

} // namespace

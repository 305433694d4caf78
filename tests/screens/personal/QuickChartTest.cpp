// The four-pillar module's quick button on the real main form: after a
// person was stored and opened, a quick chart still starts from an empty
// name at the present moment, its birth entry says that it makes a new
// chart, and the stored person is left as he was. A quick chart saved into
// a group names the group as the group tree shows it.
#include "screens/personal/FrmBir.h"
#include "screens/chart/FrmDateAdj.h"
#include "screens/personal/FrmMpFate.h"
#include "screens/personal/ProgramScreens.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMenuRow.h"
#include "shell/dialogs/FrmTree.h"
#include "shell/html/VojPlatformDialogs.h"

#include "shell/main/VojMainForm.h"
#include "shell/main/VojModuleScreens.h"

#include "calendar/date/VojDate.h"
#include "controls/style/VojCalloutRectangle.h"
#include "controls/style/VojStyleManager.h"
#include "controls/style/VojTreeViewHelper.h"
#include "controls/toast/VojToastParts.h"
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
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QuickChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        programscreens::Start();
        form = programscreens::ShowAgreedForm(QSize(1366, 768), Lang());
        ASSERT_TRUE(form);
        CoreSoft->SysOp->Remind.fill(false);
    }
    void TearDown() override
    {
        form.reset();
        programscreens::Stop();
    }
    virtual int Lang() const { return LangTW; }
    QStringList Toasts() const
    {
        QStringList texts;
        for (const TVojToastText *t : form->findChildren<TVojToastText *>())
            texts.append(t->Text());
        return texts;
    }

    std::unique_ptr<TMainForm> form;
};

class QuickChartEnglishTest : public QuickChartTest
{
protected:
    int Lang() const override { return LangEN; }
    void TearDown() override
    {
        SetPlatformDialogs({});
        QuickChartTest::TearDown();
    }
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

// A person whose moment is read through his zone and place, opened last:
// the quick chart has no place of its own, so it takes the moment as typed
// and says nothing of a zone adjustment.
TEST_F(QuickChartTest, AQuickChartAfterAZoneAdjustedPersonTakesTheMomentAsTyped)
{
    const VojClock::TFixedNow now(QDateTime(QDate(2031, 11, 2), QTime(9, 41)));
    TMyData &current = CoreSoft->MyData();
    current.NameSrc = QStringLiteral("林小明");
    current.UseTimeZone = true;
    current.FateDate().SetUseDateType(TUseDateType::ZoneTrueSun);
    current.FateDate().SetVojDate(1, 1980, 5, 17, 6, 30, 0, 0);

    ASSERT_TRUE(programscreens::TapModule(*form, 1, true));
    auto *chart = static_cast<TMpFateFrame *>(form->ModuleScreenFrame(TModuleScreenKind::MpFate));
    ASSERT_TRUE(WaitUntil([&] { return FrameShowing(chart->BirFrame.Frame()); }));
    const TMyData &quick = CoreSoft->MyData();
    EXPECT_EQ(quick.FateDate().UseDateType(), TUseDateType::Input);
    EXPECT_FALSE(quick.UseTimeZone);
    const TVojDate &moment = quick.FateDate();
    EXPECT_EQ(QString::asprintf("%04d-%02d-%02d %02d:%02d", moment.Year(), moment.Month(), moment.Day(), moment.Hour(),
                                moment.Minute()),
              QStringLiteral("2031-11-02 09:41"));
    chart->BirFrame->OkButton->click();
    ASSERT_TRUE(WaitUntil([&] { return !FrameShowing(chart->BirFrame.Frame()); }));
    WaitUntil([] { return false; }, 100);
    const QString zoneNote = Translate(QStringLiteral("UseTimeZoneOn"));
    for (const QString &toast : Toasts())
        EXPECT_FALSE(toast.contains(zoneNote)) << toast.toStdString();
}

// A quick chart saved from its date bar into the group 朋友, which the
// English tree shows as "Friends": the toast names it "Friends" too.
TEST_F(QuickChartEnglishTest, SavingAQuickChartNamesTheGroupAsTheTreeShowsIt)
{
    const VojClock::TFixedNow now(QDateTime(QDate(2031, 11, 2), QTime(9, 41)));
    SetPlatformDialogs({nullptr, [](const QString &, bool) { return true; }, nullptr});
    ASSERT_TRUE(programscreens::TapModule(*form, 1, true));
    auto *chart = static_cast<TMpFateFrame *>(form->ModuleScreenFrame(TModuleScreenKind::MpFate));
    ASSERT_TRUE(WaitUntil([&] { return FrameShowing(chart->BirFrame.Frame()); }));
    chart->BirFrame->OkButton->click();
    ASSERT_TRUE(WaitUntil([&] { return !FrameShowing(chart->BirFrame.Frame()); }));

    // The module menu's date-bar item, then the bar's save.
    chart->BgMpSB->click();
    ASSERT_TRUE(FrameShowing(chart->MenuFrame.Frame()));
    ASSERT_GE(chart->BirAdjMenuID, 0);
    chart->MenuFrame->MenuListViewItemClickEx(chart->BirAdjMenuID, false);
    ASSERT_TRUE(WaitUntil([&] { return chart->DateAdjFrame && chart->DateAdjFrame->isVisible(); }));
    chart->DateAdjFrame->SaveSB->click();
    ASSERT_TRUE(FrameShowing(chart->TreeFrame.Frame()));
    QTreeWidget *tree = chart->TreeFrame->TreeView1;
    QTreeWidgetItem *friends = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (ItemTag(*it) == 4)
            friends = *it;
    ASSERT_NE(friends, nullptr);
    ASSERT_EQ(friends->text(0), QStringLiteral("朋友")) << "the group file keeps the stored name";
    ASSERT_EQ(ItemShownText(friends), QStringLiteral("Friends"));
    tree->setCurrentItem(friends);
    chart->TreeFrame->OkButtonClick();
    ASSERT_TRUE(WaitUntil([&] { return !Toasts().isEmpty(); }));
    EXPECT_TRUE(Toasts().contains(QStringLiteral("Birth record added to the group \"Friends\"!")))
        << Toasts().join(QLatin1Char('|')).toStdString();
    EXPECT_GT(CoreSoft->MyData().Key, 0);
    EXPECT_EQ(CoreSoft->MyData().Group, 4);
}

// The module menu of the chart screen marks the view in force with a tick
// that stands out from the menu's bubble, in each of the three modules, also
// after a view was chosen from the menu.
TEST_F(QuickChartTest, TheModuleMenuTicksTheViewInForce)
{
    const VojClock::TFixedNow now(QDateTime(QDate(2031, 11, 2), QTime(9, 41)));
    ASSERT_TRUE(programscreens::TapModule(*form, 1, true));
    auto *chart = static_cast<TMpFateFrame *>(form->ModuleScreenFrame(TModuleScreenKind::MpFate));
    ASSERT_TRUE(WaitUntil([&] { return FrameShowing(chart->BirFrame.Frame()); }));
    chart->BirFrame->OkButton->click();
    ASSERT_TRUE(WaitUntil([&] { return !FrameShowing(chart->BirFrame.Frame()); }));
    const auto ticked = [&] {
        QList<int> rows;
        TMenuFrame *menu = chart->MenuFrame.Frame();
        for (int i = 0; i < menu->MenuAry.size(); ++i)
            if (TMenuRow *row = menu->Row(i); row && row->Image->isVisibleTo(row))
                rows << i;
        return rows;
    };
    // The tick's strokes against the bubble: a graphic reads from 3:1.
    const auto tickContrast = [&](int Row) {
        TMenuFrame *menu = chart->MenuFrame.Frame();
        const QImage mark = menu->Row(Row)->Image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QRgb ink = 0;
        for (int y = 0; y < mark.height(); ++y)
            for (int x = 0; x < mark.width(); ++x)
                if (qAlpha(mark.pixel(x, y)) > qAlpha(ink))
                    ink = mark.pixel(x, y);
        return ContrastRatio(QColor::fromRgb(qRed(ink), qGreen(ink), qBlue(ink)),
                             menu->MenuCalloutRectangle->FillColor());
    };
    // The first opening, before any view was chosen.
    chart->BgMpSB->click();
    ASSERT_TRUE(FrameShowing(chart->MenuFrame.Frame()));
    EXPECT_EQ(ticked(), QList<int>{CoreSoft->SysOp->LastMp[1]});
    EXPECT_GE(tickContrast(CoreSoft->SysOp->LastMp[1]), 3.0) << "the tick stands out from the bubble";
    testpics::Save(form.get(), QStringLiteral("chart-menu-tick-first"));
    chart->MenuFrame->FrameClick();
    WaitUntil([] { return false; }, 250);
    const struct
    {
        int Module;
        QToolButton *Button;
        int View;
    } cases[] = {{1, chart->BgMpSB, 0}, {1, chart->BgMpSB, 3}, {3, chart->GvMpSB, 2}, {6, chart->NameMpSB, 1}};
    for (const auto &c : cases) {
        if (CoreSoft->NowVojSoft != c.Module) {
            c.Button->click(); // the first tap switches to the module
            WaitUntil([] { return false; }, 50);
        }
        ASSERT_EQ(CoreSoft->NowVojSoft, c.Module);
        c.Button->click();
        ASSERT_TRUE(FrameShowing(chart->MenuFrame.Frame())) << c.Module;
        chart->MenuFrame->MenuListViewItemClickEx(c.View, false);
        WaitUntil([] { return false; }, 250);
        ASSERT_EQ(CoreSoft->SysOp->LastMp[size_t(c.Module)], c.View);
        c.Button->click();
        ASSERT_TRUE(FrameShowing(chart->MenuFrame.Frame())) << c.Module;
        EXPECT_EQ(ticked(), QList<int>{c.View}) << "module " << c.Module << " view " << c.View;
        testpics::Save(form.get(), QStringLiteral("chart-menu-tick-%1-%2").arg(c.Module).arg(c.View));
        chart->MenuFrame->FrameClick();
        WaitUntil([] { return false; }, 250);
    }
}

} // namespace

// The four-pillar quick chart and the house screen in English on a laptop's
// window, in each delivered style: the chart screen, the birth entry it
// opens by itself, the place dialog from that entry and the house screen
// show every text whole and none of their words in Chinese (the charts' own
// terms aside).
#include "PersonalFixture.h"

#include "screens/house/FrmHouse.h"
#include "screens/personal/FrmBir.h"
#include "screens/chart/FrmLL.h"
#include "screens/personal/FrmMpFate.h"

#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/house/VojHouse.h"
#include "engines/house/VojMyHouse.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/TestEnv.h"
#include "support/TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include <memory>

namespace {

class LaptopWalkTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        soft->SysOp->Remind.fill(false);
        soft->NowVojSoft = 1;
        soft->UseBirDB = false;
        soft->MyData().Init();
    }
    // The quick chart as the menu opens it; it opens its birth entry itself.
    static std::unique_ptr<TMpFateFrame> OpenQuickChart()
    {
        auto chart = std::make_unique<TMpFateFrame>();
        chart->ShowFrame(QString(), [](QObject *) {});
        QCoreApplication::processEvents();
        return chart;
    }
    // What does not show whole or reads Chinese below Root, each line
    // tagged with Where.
    static QStringList Faults(QWidget *Root, const QString &Where)
    {
        QStringList lines;
        for (const QString &line : textfit::NotWhole(Root))
            lines << Where + QStringLiteral(" cut: ") + line;
        // The chart area draws the domain's terms; the tool bars are words.
        for (const QString &line :
             englishforms::HanTexts(Root, {QStringLiteral("MpLayout"), QStringLiteral("MpScrollBox")}))
            lines << Where + QStringLiteral(" Chinese: ") + line;
        return lines;
    }
};

TEST_F(LaptopWalkTest, QuickChartBirthEntryAndPlaceDialogReadEnglishAndWhole)
{
    form->resize(1366, 768);
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    soft->SysOp->LangID = LangEN;
    QStringList faults;
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        auto chart = OpenQuickChart();
        TBirFrame *entry = chart->BirFrame.Frame();
        ASSERT_TRUE(entry && entry->IsAttached());
        faults << Faults(entry, style + QStringLiteral(" birth entry"));
        testpics::Save(form.get(), QStringLiteral("place/walk-en-%1-birth-entry").arg(style));
        entry->TimeZoneButton->click();
        QCoreApplication::processEvents();
        TLLFrame *place = entry->LLFrame.Frame();
        ASSERT_TRUE(place && place->IsAttached());
        place->UseTimeZoneChk->setChecked(true);
        QCoreApplication::processEvents();
        faults << Faults(place, style + QStringLiteral(" place dialog"));
        testpics::Save(form.get(), QStringLiteral("place/walk-en-%1-place-dialog").arg(style));
        place->CancelButton->click();
        WaitForRelease();
        entry->OkButton->click();
        WaitForRelease();
        QCoreApplication::processEvents();
        faults << Faults(chart.get(), style + QStringLiteral(" quick chart"));
        testpics::Save(form.get(), QStringLiteral("place/walk-en-%1-quick-chart").arg(style));
        chart.reset();
        WaitForRelease();
    }
    soft->SysOp->LangID = LangTW;
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

// The birth entry the quick chart opens, in English in each style, in a
// small window and in a laptop's: the date panel widens for the hour names
// with their clock ranges, and the dialog widens with it, so that the hour
// list shows whole, not cut by the dialog's edge.
TEST_F(LaptopWalkTest, BirthEntryShowsWholeInSmallWindows)
{
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    soft->SysOp->LangID = LangEN;
    QStringList faults;
    for (const QSize window : {QSize(800, 600), QSize(1366, 768)}) {
        form->resize(window);
        for (const QString &style : contrastwalk::DeliveredStyles) {
            const contrastwalk::TDeliveredStyle delivered(style);
            ASSERT_TRUE(delivered.Loaded) << style.toStdString();
            auto chart = OpenQuickChart();
            TBirFrame *entry = chart->BirFrame.Frame();
            ASSERT_TRUE(entry && entry->IsAttached());
            const QString where =
                QStringLiteral("%1 %2x%3 birth entry").arg(style).arg(window.width()).arg(window.height());
            faults << Faults(entry, where);
            auto *hour = entry->findChild<QComboBox *>(QStringLiteral("HourCB"));
            ASSERT_TRUE(hour && hour->isVisibleTo(entry));
            if (const QString line = textfit::ClippedLine(hour, entry, hour->currentText()); !line.isEmpty())
                faults << where + QStringLiteral(" cut: ") + line;
            testpics::Save(form.get(),
                           QStringLiteral("birth-entry/%1-%2x%3").arg(style).arg(window.width()).arg(window.height()));
            entry->OkButton->click();
            WaitForRelease();
            chart.reset();
            WaitForRelease();
        }
    }
    soft->SysOp->LangID = LangTW;
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

// The house screen in English in each style, on the plan and on the burial
// luopan: its tabs and tool bars read English and whole.
TEST_F(LaptopWalkTest, HouseScreenReadsEnglishAndWhole)
{
    form->resize(1366, 768);
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    soft->SysOp->LangID = LangEN;
    soft->UseBirDB = true;
    soft->VojHouse->MyHouse().Init();
    QStringList faults;
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        for (const int module : {8, 20}) {
            soft->NowVojSoft = module;
            soft->SysOp->LastMp[std::size_t(module)] = 0;
            auto screen = std::make_unique<THouseFrame>(form.get());
            screen->ShowFrame(QString(), [](QObject *) {});
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("%1 house %2").arg(style).arg(module);
            faults << Faults(screen.get(), where);
            testpics::Save(form.get(), QStringLiteral("place/walk-en-%1-house-%2").arg(style).arg(module));
            screen.reset();
            WaitForRelease();
        }
    }
    soft->SysOp->LangID = LangTW;
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

} // namespace

// The flow strip of the star chart: how its controls edit the flow options
// and the flow date, the palace-stem choice, its two arrangements, and the
// chart showing it in the centre of the flow view.
#include "StarFixture.h"

#include "calendar/date/VojDate.h"
#include "charts/star/FrmGvFlow.h"
#include "charts/star/VojMpGv.h"
#include "controls/style/VojStyleManager.h"
#include "engines/fate/VojFate.h"
#include "support/TestEnv.h"
#include "support/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <QCheckBox>
#include <QTest>
#include <QToolButton>

namespace {

// Each test sets the options and the fate first and then calls Strip(), because the controls take
// their state from the options as the strip is built.
struct GvFlow : StarFixture
{
    std::unique_ptr<TGvFlowFrame> strip;
    int changes = 0;

    // Builds a new strip and destroys the one before it, so a reference from an earlier call must
    // not be used afterwards.
    TGvFlowFrame &Strip()
    {
        // The strip has no parent widget, so the unique_ptr alone owns it. The handler is attached
        // after construction, so changes counts from there on.
        strip = std::make_unique<TGvFlowFrame>(nullptr, soft.get());
        strip->OnChanged = [this](QObject *) { ++changes; };
        strip->resize(340, 640);
        return *strip;
    }
    // Collects the checked levels in rising order, so a test can compare the result with a plain
    // list of level numbers.
    std::vector<int> Checked() const
    {
        std::vector<int> on;
        for (int l = 0; l < 8; ++l)
            if (strip->C4ShowChk[l]->isChecked())
                on.push_back(l);
        return on;
    }
};

TEST_F(GvFlow, AtMostFourLevelsAreChecked)
{
    // Six levels are on: 0, 1, 3, 4, 5 and 6. The limit keeps the first four and drops 5 and 6.
    op->C4ShowSrc = {true, true, false, true, true, true, true, false};
    Strip();
    EXPECT_EQ(Checked(), (std::vector<int>{0, 1, 3, 4})) << "filled from the options, the rest dropped";
    // The limit is written back to the options too; otherwise they would still name levels whose
    // boxes are off.
    EXPECT_FALSE(op->C4ShowSrc[5]);
    EXPECT_EQ(changes, 0) << "filling fires nothing";
    // A fifth box: the checked ones after the first three others go.
    strip->C4ShowChk[7]->setChecked(true);
    EXPECT_EQ(Checked(), (std::vector<int>{0, 1, 3, 7}));
    // Box 7 goes on and box 4 goes off, yet this counts as one edit with one notification.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(op->C4ShowSrc, (TGvLevelFlags{true, true, false, true, false, false, false, true}));
    EXPECT_EQ(op->FlowStarShowSrc, op->C4ShowSrc);
    // isVisibleTo() asks whether the box would show if the strip did. The strip is never shown in
    // this test, so isVisible() would be false in both checks.
    EXPECT_TRUE(strip->Change4SpaceChk->isVisibleTo(strip.get()));
    for (int l : {0, 1, 3})
        strip->C4ShowChk[l]->setChecked(false);
    EXPECT_FALSE(strip->Change4SpaceChk->isVisibleTo(strip.get())) << "one level: no empty boxes to ask for";
}

TEST_F(GvFlow, LevelButtonsChooseTheDrawnLevelAndReopenThePalaceStems)
{
    // Starting from another level makes the first click a real change of level, not a second press
    // of the active button.
    op->GvMpTypeSrc = TGvMpType::Main;
    Strip();
    strip->GvMpTypeSB[4]->click();
    EXPECT_EQ(op->GvMpTypeSrc, TGvMpType::Year);
    // Choosing a level also resets these flags to that level alone, here index 4 for the year.
    EXPECT_EQ(op->C4SectShowSrc, (TGvLevelFlags{false, false, false, false, true, false, false, false}));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(strip->GvMpTypeSB[4]->isChecked());
    EXPECT_FALSE(strip->GvMpTypeSB[0]->isChecked());
    // The pressed button again: the palace stems of that level, then closed.
    strip->show();
    strip->GvMpTypeSB[4]->click();
    // isVisible() needs every ancestor to be shown, which is why the strip was shown before this
    // click.
    ASSERT_TRUE(strip->GonTGLayout->isVisible());
    EXPECT_EQ(strip->GonTGSB[3]->text(), Term::Stem.value(fate->Stem[4][3]));
    // Opening the palace stems edits no option, so the count stays at the one change made by the
    // first click.
    EXPECT_EQ(changes, 1);
    strip->GvMpTypeSB[4]->click();
    EXPECT_FALSE(strip->GonTGLayout->isVisible());
    EXPECT_TRUE(strip->GvMpTypeSB[4]->isChecked());
}

TEST_F(GvFlow, PalaceStemChoiceBecomesTheFirstAddedPillar)
{
    op->GvMpTypeSrc = TGvMpType::Year;
    Strip().GonTGSB0Click(7);
    // The tag is 1000 plus 100 times the level plus the palace: level 4 and palace 7 give 1407.
    EXPECT_EQ(fate->AddGvPP[0].Tag(), 1000 + 400 + 7);
    // The stem is reduced to 0..9, while the branch is simply the palace number.
    EXPECT_EQ(fate->AddGvPP[0].TG(), fate->Stem[4][7] % 10);
    EXPECT_EQ(fate->AddGvPP[0].DG(), 7);
    EXPECT_TRUE(fate->ShowAddGvC4[0]);
    EXPECT_FALSE(fate->ShowAddGvTG[0]);
    EXPECT_EQ(changes, 1);
    strip->HideGonTG();
    EXPECT_FALSE(fate->ShowAddGvC4[0]) << "closing the choice drops the arrows";
}

// The size of the argument names the level (4 year, 5 month, 6 day, 7 hour, 1 luck period) and its
// sign gives the direction.
TEST_F(GvFlow, StepButtonsMoveTheFlowDateByTheirLevel)
{
    TVojDate &flow = fate->FlowDate();
    flow.SetVojDate(1, 2026, 6, 15, 10, 0, 0, 0);
    soft->AccFate();
    Strip();
    struct Case
    {
        int Tag;
        int Year, Month, Day, Hour, Lunar;
    };
    // Every step changes the shared flow date, so the start is kept and put back before the next
    // date step. Each result is then measured from 15 June 2026, 10 o'clock.
    const double start = flow.InputDateTime();
    const int lunar = flow.Year_();
    strip->FlowAddSB1Click(4);
    EXPECT_EQ(int(flow.Year_()), lunar + 1) << "plus: one lunar year";
    flow.SetInputDateTime(start);
    strip->FlowAddSB1Click(-4);
    EXPECT_EQ(int(flow.Year()), 2025) << "minus: one solar year";
    flow.SetInputDateTime(start);
    strip->FlowAddSB1Click(5);
    EXPECT_EQ(int(flow.Month()), 7);
    flow.SetInputDateTime(start);
    strip->FlowAddSB1Click(-6);
    EXPECT_EQ(int(flow.Day()), 14);
    flow.SetInputDateTime(start);
    strip->FlowAddSB1Click(7);
    // One step is a double hour, from 10 to 12.
    EXPECT_EQ(int(flow.Hour()), 12);
    // The date is not put back here, so the age is read just before the step and only the
    // difference is compared.
    const int age = fate->Age;
    strip->FlowAddSB1Click(1);
    EXPECT_EQ(fate->Age, age + 10) << "a luck period: ten years of age";
    // Six steps were made. Putting the date back bypasses the strip and is not counted.
    EXPECT_EQ(changes, 6);
}

TEST_F(GvFlow, PalaceStemDisplayCycles)
{
    op->GvMpC4TypeSrc = TGvMpC4Type::None;
    Strip();
    // The fourth click must lead back to None, the starting value, which proves that the cycle
    // closes.
    const TGvMpC4Type order[] = {TGvMpC4Type::SelfGonIn, TGvMpC4Type::OutIn, TGvMpC4Type::SelfGonInLine,
                                 TGvMpC4Type::None};
    for (TGvMpC4Type expected : order) {
        strip->GvMpC4TypeSB->click();
        EXPECT_EQ(op->GvMpC4TypeSrc, expected);
    }
}

TEST_F(GvFlow, ArrangementsLayTheOfferedLevelsInRowsOrColumns)
{
    Strip();
    EXPECT_EQ(strip->ShowVH(), TShowVH::Vert);
    // Seven rows of 40 and a tool row of 40 make 320 in height.
    EXPECT_EQ(strip->DesignSize(), QSize(170, 7 * 40 + 40)) << "seven levels (no middle period) and the tools";
    EXPECT_TRUE(strip->GvMpTypeSB[2]->isHidden());
    const QRect before = strip->GvMpTypeSB[4]->geometry();
    strip->SetShowVH(TShowVH::Vert);
    EXPECT_EQ(strip->GvMpTypeSB[4]->geometry(), before) << "the same arrangement changes nothing";
    strip->SetShowVH(TShowVH::Horz);
    // Now the levels are columns: seven of 50 and one of 50 for the tools make 400 in width.
    EXPECT_EQ(strip->DesignSize(), QSize(7 * 50 + 50, 160));
    EXPECT_LT(strip->GvMpTypeSB[4]->geometry().top(), strip->C4ShowChk[4]->geometry().top());
    EXPECT_EQ(strip->GvMpTypeSB[4]->geometry().left(), strip->C4ShowChk[4]->geometry().left());
}

TEST_F(GvFlow, FlowChartShowsTheStripInItsCentreAndAPalaceTapChoosesItsStem)
{
    op->ShowGon12Mode = 2;
    op->GvMpTypeSrc = TGvMpType::Year;
    TVojMpGv chart(nullptr, soft.get());
    chart.resize(760, 900);
    chart.GvMpFlow = true;
    // With GvMpFlow set, Tag 1 puts the strip in the centre and Tag 0 gives the place to the flow
    // panels.
    chart.Tag = 1;
    chart.SetFlowShow();
    chart.show();
    chart.ShowUpdate();
    ASSERT_TRUE(chart.GvFlowFrame->isVisible());
    // The widget has whole-pixel geometry and the centre rectangle is fractional, so one pixel of
    // rounding is allowed on each side.
    EXPECT_TRUE(chart.SelGonRect12.adjusted(-1, -1, 1, 1).contains(QRectF(chart.GvFlowFrame->geometry())))
        << "within the centre, to the pixel";
    chart.Tag = 0;
    chart.ShowUpdate();
    EXPECT_FALSE(chart.GvFlowFrame->isVisible()) << "the flow panels instead";

    int seen = -1;
    // The palace is read inside the handler, so the test sees the value that a listener would find
    // at that moment.
    chart.OnSelClick = [&](QObject *) { seen = chart.NowMas(); };
    QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.SelGonRect[9].center().toPoint());
    EXPECT_EQ(chart.CenterGon, TVojMpGv::CenterArrowSource);
    EXPECT_EQ(seen, 9) << "the highlights centre on the chosen palace while it is chosen";
    EXPECT_EQ(fate->AddGvPP[0].Tag(), 1000 + 400 + 9);
    EXPECT_EQ(fate->AddGvSrc[0].Tag, 1000 + 400 + 9) << "the arrows start at that palace's stem";
    // Tag is still 0 here, so it is the tap on the palace that brings the strip back.
    EXPECT_TRUE(chart.GvFlowFrame->isVisible()) << "the strip fills the centre";
}

// The strip stands on the chart, which stays white in the dark style too:
// the stems by its check boxes and the boxes' frames read on the chart in
// every delivered style.
TEST_F(GvFlow, StemLabelsReadOnTheChartInEveryDeliveredStyle)
{
    // The palette belongs to the whole application. The saved one is the base for each style, so
    // styles do not build on each other, and it is restored at the end for later tests.
    const QPalette saved = QApplication::palette();
    const QDir styles(testenv::SourceDir() + QStringLiteral("/data/style"));
    const QStringList files = styles.entryList({QStringLiteral("*.fsf")});
    // Without this check a wrong directory would give an empty list and the loop would pass
    // without testing anything.
    ASSERT_GE(files.size(), 2);
    for (const QString &file : files) {
        const std::unique_ptr<QObject> root = TStyleManager::LoadStyleFile(styles.filePath(file));
        ASSERT_TRUE(root) << file.toStdString();
        QApplication::setPalette(TStyleManager::StylePalette(root.get(), saved));
        // The chart is built anew for each style, after the palette is set, so no colours carry
        // over from the style before.
        TVojMpGv chart(nullptr, soft.get());
        chart.resize(760, 900);
        chart.GvMpFlow = true;
        chart.Tag = 1;
        chart.SetFlowShow();
        chart.show();
        chart.ShowUpdate();
        ASSERT_TRUE(chart.GvFlowFrame->isVisible());
        const QColor back = QColor::fromRgba(chart.BackgroundColor());
        for (const QCheckBox *box : chart.GvFlowFrame->findChildren<QCheckBox *>()) {
            if (!box->isVisible())
                continue;
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
                const QColor ink = box->palette().color(QPalette::Normal, role);
                EXPECT_GE(ContrastRatio(ink, back), 3.0)
                    << file.toStdString() << " " << box->text().toStdString() << ": " << ink.name().toStdString()
                    << " on " << back.name().toStdString();
            }
        }
        testpics::Save(&chart, QStringLiteral("GvFlowStrip-") + QFileInfo(file).baseName());
    }
    QApplication::setPalette(saved);
}

} // namespace

// Every sign a button of the strip draws has a glyph in the button's font
// (letters and Han characters aside, which the system's fallback fonts
// carry): a missing one shows as a box.
TEST_F(GvFlow, EverySignHasAGlyphInItsFont)
{
    Strip();
    for (const QAbstractButton *button : strip->findChildren<QAbstractButton *>()) {
        const QFontMetrics metrics(button->font());
        // UCS-4 keeps a sign beyond the basic plane as one value; in UTF-16 it would be tested as
        // two surrogate halves.
        for (const char32_t c : button->text().toUcs4()) {
            if (QChar::isLetterOrNumber(c) || QChar::isSpace(c))
                continue;
            EXPECT_TRUE(metrics.inFontUcs4(c))
                << "U+" << std::hex << unsigned(c) << " in " << button->font().family().toStdString();
        }
    }
}

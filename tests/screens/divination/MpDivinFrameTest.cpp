// The cast chart screen: the chart control and buttons each stored view
// gives, the pop-up editors and steps, the walkthrough, storing a new cast
// under a picked person and resaving a stored one on a real record
// database, the memo, the natal Qi Men restore and the paper picture.
#include "screens/personal/PersonalFixture.h"
#include "support/EnglishForms.h"
#include "support/ContrastWalk.h"
#include "support/TextFit.h"
#include "support/DamagedSection.h"
#include "support/Pictures.h"
#include "support/TestEnv.h"

#include "screens/divination/FrmMpDivin.h"
#include "screens/chart/VojCastPicker.h"
#include "screens/divination/VojDivinModules.h"
#include "screens/chart/FrmBgTG.h"
#include "screens/chart/VojScreenLanguage.h"
#include "screens/chart/VojSearchTexts.h"
#include "screens/personal/FrmBir.h"
#include "app/VojScreensRegistry.h"
#include "screens/house/FrmHouseBir.h"
#include "screens/house/FrmHouseDraw.h"
#include "screens/chart/VojRemindOverlay.h"

#include "shell/main/VojModuleScreens.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/FrmMemo.h"
#include "shell/html/VojFrameBars.h"
#include "screens/scripts/FrmProgList.h"

#include "calendar/date/VojDate.h"
#include "charts/divin/VojMpBgDivin.h"
#include "charts/timeline/VojMpBgSelectors.h"
#include "charts/divin/VojMpDivin.h"
#include "charts/divin/VojMpPlum.h"
#include "charts/house/VojMpHouseO.h"
#include "charts/qimen/VojMpCMDJ.h"
#include "charts/sixz/VojMpGold.h"
#include "charts/sixz/VojMpSixz.h"
#include "charts/sixz/VojMpRenBoard.h"
#include "foundation/lang/TermTable.h"
#include "engines/cmdj/VojCMDJ.h"
#include "core/db/VojDB.h"
#include "core/settings/VojSysOp.h"
#include "core/modules/VojSoftConsts.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojDBText.h"
#include "script/interpreter/VojProg.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/platform/VojFolders.h"
#include "support/Pictures.h"
#include "support/PictureChecks.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QSlider>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>

#include <sqlite3.h>

#include <typeindex>

namespace {

class MpDivinFrameTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        soft->UseBirDB = true;
        soft->SysOp->Remind.fill(false);
        TMyData &data = soft->MyData();
        data.NameSrc = QStringLiteral("陳大文");
        data.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        for (int m : {2, 5, 11, 12, 15, 16})
            ModuleCastDate(*soft, m)->SetVojDate(1, 2024, 6, 15, 10, 20, 0, 0);
        frame = std::make_unique<TMpDivinFrame>();
    }
    void TearDown() override
    {
        SetCastPersonPicker({});
        frame.reset();
        PersonalTest::TearDown();
    }
    void Open(int Module, int View)
    {
        soft->NowVojSoft = Module;
        soft->SysOp->LastMp[Module] = View;
        AccModule(*soft, Module);
        frame->ShowFrame(QString(), [this](QObject *) { ++closes; });
    }
    bool Shown(QWidget *Widget) const { return !Widget->isHidden(); }
    int CountRows(const QString &SQL, int Key)
    {
        TSQLiteQueryPtr query;
        EXPECT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query, SQL, {{QStringLiteral("k"), Key}}));
        return HasQueryRecords(query.get()) ? int(query->AsInteger(0)) : -1;
    }
    // A stored person to keep casts under; its key.
    int StorePerson() { return soft->VojDB->MyDataToDB(soft->MyData(), true, 0); }
    std::unique_ptr<TMpDivinFrame> frame;
    int closes = 0;
};

struct TViewCase
{
    int Module;
    int View;
    std::type_index Chart; // typeid(void): the user-script view
    const char *IncText;   // text of the toolbar's plus button, empty when no toolbar
    const char *Bar;       // the bottom toolbar that shows, empty for none
};

TEST_F(MpDivinFrameTest, EachStoredViewHostsItsChartAndToolbar)
{
    const TViewCase cases[] = {
        {2, 0, typeid(TVojMpCMDJ), "➕年", "CMDJToolBar"},
        {2, 1, typeid(TVojMpCMDJ), "➕月", "CMDJToolBar"},
        {2, 3, typeid(TVojMpCMDJ), "➕時", "CMDJToolBar"},
        {2, 4, typeid(void), "", "CMDJToolBar"},
        {2, 7, typeid(void), "", "CMDJToolBar"},
        {5, 0, typeid(TVojMpDivin), "", ""},
        {5, 1, typeid(TVojMpDivin), "", ""},
        {5, 2, typeid(void), "", ""},
        {15, 1, typeid(TVojMpDivin), "", ""},
        {15, 2, typeid(TVojMpPlum), "", ""},
        {15, 3, typeid(void), "", ""},
        {11, 0, typeid(TVojMpGold), "", "GoldToolBar"},
        {11, 1, typeid(void), "", "GoldToolBar"},
        {12, 0, typeid(TVojMpSixz), "", "SixzToolBar"},
        {12, 1, typeid(void), "", "SixzToolBar"},
        {16, 0, typeid(TVojMpBgDivin), "➕時", "CMDJToolBar"},
        {16, 1, typeid(TVojMpBgDivinV), "➕時", "CMDJToolBar"},
        {16, 2, typeid(void), "", "CMDJToolBar"},
    };
    for (const TViewCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "module " << c.Module << " view " << c.View);
        Open(c.Module, c.View);
        if (c.Chart == typeid(void)) {
            EXPECT_EQ(frame->NowMp, nullptr);
            EXPECT_TRUE(Shown(frame->HtPanel1));
        } else {
            ASSERT_NE(frame->NowMp, nullptr);
            EXPECT_EQ(std::type_index(typeid(*frame->NowMp)), c.Chart);
            EXPECT_FALSE(Shown(frame->HtPanel1));
        }
        for (QWidget *bar : {frame->CMDJToolBar, frame->GoldToolBar, frame->SixzToolBar, frame->UserSixzToolBar})
            EXPECT_EQ(Shown(bar), bar->objectName() == QLatin1String(c.Bar)) << bar->objectName().toStdString();
        if (*c.IncText) {
            const QString inc = QString::fromUtf8(c.IncText);
            EXPECT_EQ(frame->CMDJIncHourSB->property("SignText").toString(), inc);
            EXPECT_EQ(frame->CMDJDecHourSB->property("SignText").toString(), QStringLiteral("➖") + inc.mid(1));
        }
        // A stored cast: resave, and no cast menu.
        EXPECT_EQ(frame->CMDJSaveSB->text(), Translate("BirResave"));
        EXPECT_FALSE(Shown(frame->GetButton));
        EXPECT_EQ(Shown(frame->DocButton), c.Module != 16);
        if (c.Chart == typeid(void)) {
            // No user script chosen yet: the script list opens to choose one;
            // leaving it without a choice goes back to the first chart.
            ASSERT_TRUE(frame->ProgListFrame && frame->ProgListFrame->IsAttached());
            EXPECT_TRUE(frame->ProgListFrame->SelectionMode);
            EXPECT_TRUE(frame->DialogPanel->isHidden());
            frame->ProgListFrame->CancelButtonClick();
            EXPECT_FALSE(frame->DialogPanel->isHidden());
            EXPECT_EQ(soft->SysOp->LastMp[c.Module], 0);
            EXPECT_NE(frame->NowMp, nullptr);
            WaitForRelease();
        }
        frame->CancelButtonClick();
    }
    EXPECT_EQ(closes, int(std::size(cases)));
    // In English the step buttons name their unit in English ("+Hour"),
    // never "➕時", which reads as 十時.
    englishforms::TEnglishScope english;
    Open(2, 3);
    EXPECT_EQ(frame->CMDJIncHourSB->property("SignText").toString(), QStringLiteral("➕Hour"));
    EXPECT_EQ(frame->CMDJDecHourSB->property("SignText").toString(), QStringLiteral("➖Hour"));
    frame->CancelButtonClick();
}

// The visible buttons of a bar in reading order: left to right, row by row
// where the bar goes on in a second row.
QList<QToolButton *> BarButtons(const QWidget *Bar)
{
    QList<QToolButton *> buttons;
    for (QToolButton *b : Bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (!b->isHidden())
            buttons << b;
    std::sort(buttons.begin(), buttons.end(), [](const QToolButton *a, const QToolButton *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return buttons;
}

TEST_F(MpDivinFrameTest, BarsEndWithTheirHourButtonAndShowTheMonthAsAGlyph)
{
    struct
    {
        int Module, View;
        bool UserSixz;
        QWidget *TMpDivinFrame::*Bar;
        QToolButton *TMpDivinFrame::*Month;
        QToolButton *TMpDivinFrame::*Last;
    } cases[] = {
        {2, 3, false, &TMpDivinFrame::CMDJToolBar, &TMpDivinFrame::CMDJMonthSB, &TMpDivinFrame::CMDJIncHourSB},
        {16, 0, false, &TMpDivinFrame::CMDJToolBar, &TMpDivinFrame::CMDJMonthSB, &TMpDivinFrame::CMDJIncHourSB},
        {11, 0, false, &TMpDivinFrame::GoldToolBar, &TMpDivinFrame::GoldMonthSB, &TMpDivinFrame::GoldHourSB},
        {12, 0, false, &TMpDivinFrame::SixzToolBar, &TMpDivinFrame::SixzMonthSB, &TMpDivinFrame::SixzHourSB},
        {12, 0, true, &TMpDivinFrame::UserSixzToolBar, &TMpDivinFrame::UserSixzMonthSB,
         &TMpDivinFrame::UserSixzIncHourSB},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "module " << c.Module << (c.UserSixz ? " user-set" : ""));
        soft->VojSixz->MySixz().UserSixz = c.UserSixz;
        Open(c.Module, c.View);
        QWidget *bar = (*frame).*c.Bar;
        ASSERT_TRUE(Shown(bar));
        bar->layout()->activate();
        const QList<QToolButton *> buttons = BarButtons(bar);
        ASSERT_FALSE(buttons.isEmpty());
        EXPECT_EQ(buttons.last(), (*frame).*c.Last) << buttons.last()->objectName().toStdString();
        QToolButton *month = (*frame).*c.Month;
        EXPECT_TRUE(month->text().isEmpty());
        EXPECT_FALSE(month->icon().isNull());
        frame->CancelButtonClick();
    }
    // On the Qi Men hour chart the palace turn stands just left of the
    // steps and the inning list just left of the palace turn.
    Open(2, 3);
    frame->CMDJToolBar->layout()->activate();
    const QList<QToolButton *> buttons = BarButtons(frame->CMDJToolBar);
    const qsizetype dec = buttons.indexOf(frame->CMDJDecHourSB);
    ASSERT_GE(dec, 2);
    EXPECT_EQ(buttons.at(dec - 1), frame->CMDJGonStepSB);
    EXPECT_EQ(buttons.at(dec - 2), frame->CMDJUserInningSB);
    EXPECT_EQ(buttons.at(1), frame->CMDJMonthSB);
    testpics::Save(frame->CMDJToolBar, QStringLiteral("divin-cmdj-toolbar"));
}

// On a phone's width every bottom bar shows each button's word whole, in
// either language and style: the English words are wider than the Chinese
// signs.
TEST_F(MpDivinFrameTest, TheBarsShowEveryWordWholeOnAPhone)
{
    const struct
    {
        int Module, View;
        bool UserSixz;
        QWidget *TMpDivinFrame::*Bar;
    } cases[] = {
        {2, 3, false, &TMpDivinFrame::CMDJToolBar},     {16, 0, false, &TMpDivinFrame::CMDJToolBar},
        {11, 0, false, &TMpDivinFrame::GoldToolBar},    {12, 0, false, &TMpDivinFrame::SixzToolBar},
        {12, 0, true, &TMpDivinFrame::UserSixzToolBar},
    };
    QStringList cut;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        frame = std::make_unique<TMpDivinFrame>();
        form->resize(360, 640);
        form->show();
        for (const auto &c : cases) {
            soft->VojSixz->MySixz().UserSixz = c.UserSixz;
            Open(c.Module, c.View);
            QCoreApplication::processEvents();
            QWidget *bar = (*frame).*c.Bar;
            bar->layout()->activate();
            // The month buttons draw their glyph alone; their word is never drawn.
            const QStringList glyphOnly{QStringLiteral("CMDJMonthSB"), QStringLiteral("GoldMonthSB"),
                                        QStringLiteral("SixzMonthSB"), QStringLiteral("UserSixzMonthSB")};
            for (const QString &line : textfit::CutTexts(bar, glyphOnly) + textfit::ClippedTexts(bar))
                cut << QStringLiteral("%1 module %2: %3").arg(Tag).arg(c.Module).arg(line);
            if (c.Module == 2)
                testpics::Save(form.get(), QStringLiteral("divin-qimen-phone-") + Tag);
            frame->CancelButtonClick();
        }
        frame.reset();
    });
    soft->VojSixz->MySixz().UserSixz = false;
    frame = std::make_unique<TMpDivinFrame>();
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);
}

// The month glyph is drawn in the button's text colour of the style in
// force, also after the style changes under an open screen.
TEST_F(MpDivinFrameTest, TheMonthGlyphTakesTheTextColourOfTheStyleInForce)
{
    const auto ink = [](const QToolButton *Button) {
        return Button->icon().pixmap(QSize(48, 48)).toImage().pixelColor(24, 13).rgb();
    };
    auto dark = std::make_unique<contrastwalk::TDeliveredStyle>(QStringLiteral("Android"));
    Open(2, 3);
    QCoreApplication::processEvents();
    const QRgb first = frame->CMDJMonthSB->palette().color(QPalette::ButtonText).rgb();
    EXPECT_EQ(ink(frame->CMDJMonthSB), first);
    dark.reset();
    const contrastwalk::TDeliveredStyle light(QStringLiteral("Light"));
    QCoreApplication::processEvents();
    const QRgb second = frame->CMDJMonthSB->palette().color(QPalette::ButtonText).rgb();
    ASSERT_NE(first, second);
    EXPECT_EQ(ink(frame->CMDJMonthSB), second);
    frame->CancelButtonClick();
}

TEST_F(MpDivinFrameTest, ANewSixLineCastStartsInThePlainViewWithItsCastMenu)
{
    soft->UseBirDB = false;
    Open(15, 3);
    EXPECT_TRUE(Shown(frame->GetButton));
    EXPECT_EQ(soft->SysOp->LastMp[15], 1);
    ASSERT_NE(dynamic_cast<TVojMpDivin *>(frame->NowMp), nullptr);
    EXPECT_FALSE(static_cast<TVojMpDivin *>(frame->NowMp)->ShowBg());
    EXPECT_EQ(frame->CMDJSaveSB->text(), Translate("BirSave"));
    // The cast menu opened by itself, with the plum ways of casting.
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    EXPECT_EQ(frame->MenuFrame->Tag, 12);
    frame->CancelButtonClick();

    // With the six-line module on its user script the plum view is kept.
    soft->SysOp->LastMp[5] = 2;
    Open(15, 2);
    EXPECT_EQ(soft->SysOp->LastMp[15], 2);
    EXPECT_NE(dynamic_cast<TVojMpPlum *>(frame->NowMp), nullptr);
}

TEST_F(MpDivinFrameTest, InningListStoresTheChosenInningOrMethodAndIgnoresHeaders)
{
    Open(2, 3);
    QComboBox *list = frame->UserInningCB;
    const int n = frame->MpCMDJMiscHourNum;
    ASSERT_EQ(n, 9);
    ASSERT_EQ(list->count(), n + 20);
    EXPECT_EQ(list->itemText(1), "--時盤定局--");
    EXPECT_EQ(list->itemText(n + 2), "訂陽一局");
    EXPECT_EQ(list->itemText(n + 19), "訂陰九局");
    // The methods by their ten double hours (辰), as the almanac writes them.
    EXPECT_EQ(list->itemText(3), "置閏十辰一局");
    EXPECT_EQ(list->itemText(5), "拆補十辰一局");
    TMyCMDJ &cmdj = soft->VojCMDJ->MyCMDJ();
    const int hour = TMyCMDJ::BoardHour;

    frame->ListChange(list, n + 2);
    EXPECT_EQ(cmdj.UserInning[hour], 0);
    EXPECT_TRUE(Toasts().contains(Translate("SetOk") + "：訂陽一局"));
    frame->ListChange(list, 3);
    EXPECT_TRUE(Toasts().contains(Translate("SetOk") + "：置閏十辰一局"));
    EXPECT_EQ(cmdj.UserInning[hour], -1);
    EXPECT_EQ(soft->VojCMDJ->VojCMDJOp().InnMode, 1);
    EXPECT_TRUE(Toasts().contains(Translate("SetOk") + "：" + list->itemText(3)));
    cmdj.UserInning[hour] = 5;
    const int toasts = int(Toasts().size());
    for (int i : {1, n + 1}) {
        frame->ListChange(list, i);
        EXPECT_EQ(cmdj.UserInning[hour], 5);
    }
    EXPECT_EQ(int(Toasts().size()), toasts);
    // Opening the list shows the stored inning.
    frame->ListButtonClick(frame->CMDJUserInningSB);
    EXPECT_EQ(list->currentIndex(), 5 + n + 2);
}

// The Qi Men bar has no school button: the schools are a page of the
// chart's options, reached from its menu, where a preset sets the school's
// rules.
TEST_F(MpDivinFrameTest, TheSchoolsAreAPageOfTheChartsOptionsAndNoBarButton)
{
    Open(2, 3);
    EXPECT_FALSE(Shown(frame->CMDJSectSB));
    frame->MenuFrameShow(frame->MpButton);
    ASSERT_GE(frame->OpMenuID, 0);
    frame->MenuFrame->MenuIndex = frame->OpMenuID;
    frame->MenuFrameClose();
    TSysOpFrame *options = frame->SysOpFrame.Frame();
    ASSERT_TRUE(options && options->IsAttached());
    EXPECT_FALSE(options->FromMp);
    const int schoolsRow = options->RowOf(QStringLiteral("CMDJSect_"));
    ASSERT_GE(schoolsRow, 0);
    options->OpListViewItemClickEx(schoolsRow);
    TSysOpFrame *school = options->SysOpFrame.Frame();
    ASSERT_TRUE(school && school->IsAttached());
    const int row = school->RowOf(QStringLiteral("CMDJSect.2"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(school->OpListView->item(row)->sizeHint().height(), 100) << "large icons";
    testpics::Save(school, QStringLiteral("cmdj-chart-schools"));
    school->OpListView->setCurrentRow(row);
    school->OpListViewItemClickEx(row);
    ASSERT_TRUE(school->MessageDlgFrame.Frame());
    school->MessageDlgFrame->OkButton->click();
    WaitForRelease();
    EXPECT_EQ(soft->VojCMDJ->VojCMDJOp().InnMode, 2); // the school's rule
    Open(5, 0);
    EXPECT_FALSE(Shown(frame->CMDJSectSB));
}

// A view chosen from the chart's menu is shown and saved; when the settings
// cannot be written the screen says so instead of losing it in silence.
TEST_F(MpDivinFrameTest, AViewChoiceThatCannotBeSavedIsToldInAToast)
{
    Open(2, 3);
    const QString settings = TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn);
    const auto choose = [this](int View) {
        frame->MenuFrameShow(frame->MpButton);
        frame->MenuFrame->MenuListViewItemClickEx(View, false);
        WaitForRelease();
    };
    choose(2);
    EXPECT_EQ(soft->SysOp->LastMp[2], 2);
    EXPECT_FALSE(Toasts().join(u' ').contains(Translate("DBSaveError")));
    // A folder where the file should be: no write can take its place.
    QFile::remove(settings);
    ASSERT_TRUE(QDir().mkpath(settings));
    choose(1);
    EXPECT_EQ(soft->SysOp->LastMp[2], 1) << "shown all the same";
    EXPECT_TRUE(Toasts().join(u' ').contains(Translate("DBSaveError"))) << Toasts().join(u'|').toStdString();
    QDir(settings).removeRecursively();
}

TEST_F(MpDivinFrameTest, SixRenEditorsWrapTheHourAndShowStoredValues)
{
    TMySixz &sixz = soft->VojSixz->MySixz();
    sixz.UserSixz = true;
    Open(12, 0);
    EXPECT_TRUE(Shown(frame->UserSixzToolBar));
    sixz.UserHourDG = 0;
    frame->UserSixzDecHourSB->click();
    EXPECT_EQ(sixz.UserHourDG, 11);
    frame->UserSixzIncHourSB->click();
    EXPECT_EQ(sixz.UserHourDG, 0);
    sixz.UserTGGod = -1;
    frame->ListButtonClick(frame->UserTGGodSB);
    EXPECT_EQ(frame->UserTGGodCB->currentText(), "無");
    frame->UserTGGodCB->hidePopup();
    sixz.UserTGGod = 0;
    frame->ListButtonClick(frame->UserTGGodSB);
    EXPECT_EQ(frame->UserTGGodCB->currentIndex(), 1);
    EXPECT_EQ(frame->UserTGGodCB->currentText(), "亥");
    frame->UserTGGodCB->hidePopup();
    sixz.UserTGGod = -1;
    frame->ListChange(frame->UserLayoutNumCB, 12);
    EXPECT_EQ(sixz.UserLayoutNum, 11);
    EXPECT_EQ(frame->UserLayoutNumCB->itemText(12), "第十二局");
}

// A tap on the six-ren chart's question-kind column opens the list of
// question kinds over that column, on the kind shown; a choice redraws it.
TEST_F(MpDivinFrameTest, TheSixRenTopicTapOpensTheTopicListOverTheTappedColumn)
{
    Open(12, 0);
    auto *chart = dynamic_cast<TVojMpSixz *>(frame->NowMp);
    ASSERT_NE(chart, nullptr);
    frame->resize(420, 640);
    QTest::qWait(20);
    chart->ShowUpdate();
    ASSERT_GE(chart->SelRect.size(), 2);
    chart->SetSixzSSItem(3);
    chart->SelTag = 1;
    frame->MpSelClick();
    QComboBox *list = frame->SixzSSCB;
    EXPECT_EQ(list->count(), int(Term::SixzSSItem.size()));
    EXPECT_EQ(list->currentIndex(), 3);
    const QPoint column = chart->mapTo(frame.get(), chart->SelRect[1].topLeft().toPoint());
    EXPECT_EQ(list->geometry().topLeft(), column);
    {
        // What the user sees: the screen with the open list over it.
        QImage seen = frame->grab().toImage();
        QWidget *popup = list->view()->window();
        QPainter painter(&seen);
        painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - frame->mapToGlobal(QPoint(0, 0)), popup->grab());
        painter.end();
        testpics::Save(seen, QStringLiteral("cast-sixren-topic-list"));
    }
    list->hidePopup();
    frame->ListChange(list, 5);
    EXPECT_EQ(chart->SixzSSItem(), 5);
    EXPECT_EQ(list->count(), int(Term::SixzSSItem.size())); // filled once
}

// The option item's button lists the six option sections; a tap on one
// makes it current and tells its caption as the list showed it, also when
// the current one is chosen again.
TEST_F(MpDivinFrameTest, ChoosingAnOptionSectionSwitchesToItAndSaysWhichAsListed)
{
    Open(5, 0);
    soft->SysOp->MpOpSectSrn = 0;
    for (const int chosen : {2, 2}) {
        SCOPED_TRACE(chosen);
        frame->ListViewFrameShow();
        ASSERT_TRUE(frame->ListViewFrame && frame->ListViewFrame->IsAttached());
        QListWidget *rows = frame->ListViewFrame->ListView1;
        ASSERT_EQ(rows->count(), 6);
        const QString listed = soft->SysOp->MpOpSectItemAry().value(chosen);
        EXPECT_EQ(listed.endsWith(Translate("NowOp")), soft->SysOp->MpOpSectSrn == chosen);
        rows->setCurrentRow(chosen);
        frame->ListViewFrame->ListView1ItemClickEx(chosen, false);
        WaitForRelease();
        EXPECT_EQ(soft->SysOp->MpOpSectSrn, chosen);
        ASSERT_FALSE(Toasts().isEmpty());
        EXPECT_EQ(Toasts().last(), Translate("MpOpSectMsg").replace("%s", listed));
    }
    soft->SysOp->MpOpSectSrn = 0;
}

// A section whose settings or options file is damaged is not switched to:
// the message names the file, the current section and its values stay, and
// the next save leaves the damaged file as it was.
TEST_F(MpDivinFrameTest, ADamagedSectionIsNotSwitchedToAndItsFileStays)
{
    for (const bool settingsDamaged : {true, false}) {
        SCOPED_TRACE(settingsDamaged ? "settings file" : "options file");
        Open(5, 0);
        const TDamagedSection damaged = DamageSectionThree(*soft, settingsDamaged);
        TSysOp &op = *soft->SysOp;

        frame->ListViewFrameShow();
        ASSERT_TRUE(frame->ListViewFrame && frame->ListViewFrame->IsAttached());
        frame->ListViewFrame->ListView1->setCurrentRow(2);
        frame->ListViewFrame->ListView1ItemClickEx(2, false);
        WaitForRelease();

        ASSERT_TRUE(frame->MessageBoxFrame && frame->MessageBoxFrame->IsAttached());
        const QString message = frame->MessageBoxFrame->CaptionLabel->text();
        EXPECT_FALSE(message.contains(QStringLiteral("%s"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QFileInfo(damaged.Path).fileName())) << message.toStdString();
        if (settingsDamaged)
            testpics::Save(frame->MessageBoxFrame.Frame()->window(),
                           QStringLiteral("section-switch-damaged-cast-chart"));
        frame->MessageBoxFrame->OkButton->click();
        WaitForRelease();
        EXPECT_EQ(op.MpOpSectSrn, 0);
        EXPECT_EQ(op.MpTitle, QStringLiteral("Section one"));
        ASSERT_TRUE(soft->OpSave());
        EXPECT_TRUE(DamagedFileStays(damaged));
        QFile::remove(damaged.Path);
        frame->CancelButtonClick();
    }
}

TEST_F(MpDivinFrameTest, PlusAndMinusStepTheCastByTheScopeInForce)
{
    struct TStep
    {
        int Module, View;
        double Days;
    };
    const TStep steps[] = {{2, 2, 1.0}, {2, 3, 2.0 / 24}, {16, 0, 2.0 / 24}};
    for (const TStep &s : steps) {
        SCOPED_TRACE(testing::Message() << "module " << s.Module << " view " << s.View);
        Open(s.Module, s.View);
        TVojDate &date = *ModuleCastDate(*soft, s.Module);
        const double before = date.DateTime();
        frame->CMDJIncHourSB->click();
        EXPECT_NEAR(date.DateTime() - before, s.Days, 1e-6);
        frame->CMDJDecHourSB->click();
        EXPECT_NEAR(date.DateTime(), before, 1e-6);
        frame->CancelButtonClick();
    }
    // The year chart moves a year; the callout's hour is one hour on Xuan Gua.
    Open(2, 0);
    const int year = soft->VojCMDJ->MyCMDJ().CMDJDate().Year();
    frame->CMDJIncHourSB->click();
    EXPECT_EQ(soft->VojCMDJ->MyCMDJ().CMDJDate().Year(), year + 1);
    frame->CancelButtonClick();
    Open(16, 0);
    TVojDate &bg = soft->VojBgDivin->MyBgDivin().BgDivinDate();
    const double before = bg.DateTime();
    QToolButton *inc = frame->FlowCalloutRectangle->findChild<QToolButton *>(QStringLiteral("IncHourSB"));
    ASSERT_NE(inc, nullptr);
    inc->click();
    EXPECT_NEAR(bg.DateTime() - before, 1.0 / 24, 1e-6);
}

TEST_F(MpDivinFrameTest, QiMenWalkthroughShowsThreeStepsThenClosesAndIsNotDueAgain)
{
    soft->SysOp->Remind[2] = true;
    Open(2, 3);
    TRemindOverlay &remind = *frame->RemindRectangle;
    ASSERT_TRUE(Shown(&remind));
    const double m = 0.15 * frame->TopToolBar->height();
    const auto in = [this](const QWidget *W) { return QRectF(W->mapTo(frame.get(), QPoint(0, 0)), QSizeF(W->size())); };
    // Step 0: the menu button, the caption centred below it (kept on the
    // screen when it is wider than the room beside the button).
    EXPECT_EQ(remind.Hole(), in(frame->MpButton));
    const double half = remind.LabelRect().width() / 2;
    EXPECT_NEAR(remind.LabelRect().center().x(), qBound(half, remind.Hole().center().x(), frame->width() - half), 1);
    EXPECT_NEAR(remind.LabelRect().top(), remind.Hole().bottom() + m, 1);
    QStringList texts{remind.Caption()};
    frame->RemindRectangleClick();
    texts << remind.Caption();
    // Step 1: the toolbar's buttons (up to the last one shown), caption above.
    const QRectF bar = in(frame->CMDJToolBar);
    EXPECT_EQ(remind.Hole().left(), bar.left());
    EXPECT_LE(remind.Hole().right(), bar.right());
    // the right end of the widest row of buttons (the hour step ends the
    // last row), as far as the bar shows it
    double right = bar.left();
    for (const QToolButton *b : BarButtons(frame->CMDJToolBar))
        right = std::max(right, in(b).right());
    EXPECT_EQ(BarButtons(frame->CMDJToolBar).last(), frame->CMDJIncHourSB);
    EXPECT_EQ(remind.Hole().right(), std::min(right, bar.right()));
    EXPECT_FALSE(remind.HoleIsCircle());
    EXPECT_NEAR(remind.LabelRect().bottom(), remind.Hole().top() - m, 1);
    frame->RemindRectangleClick();
    texts << remind.Caption();
    // Step 2: an oval inside the chart, a tenth of its height in from each side.
    const QRectF chart = in(frame->MpLayout);
    const double d = chart.height() / 10;
    EXPECT_EQ(remind.Hole(), chart.adjusted(d, d, -d, -d));
    EXPECT_TRUE(remind.HoleIsCircle());
    EXPECT_NEAR(remind.LabelRect().bottom(), remind.Hole().top() - m, 1);
    EXPECT_FALSE(remind.DimPath().contains(remind.Hole().center()));
    EXPECT_TRUE(remind.DimPath().contains(QPointF(1, 1)));
    // The two-line caption shows both lines whole: its gold ink spans more
    // than one line of the caption's font (0.6 of the bar's height).
    ASSERT_EQ(remind.Caption().count(QLatin1Char('\n')), 1);
    remind.SetBlinking(false);
    const QImage shot = remind.grab().toImage();
    int top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 170 && c.blue() < 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    EXPECT_GT(bottom - top + 1, 1.5 * 0.6 * frame->TopToolBar->height());
    EXPECT_GE(top, 0);
    EXPECT_EQ(texts, (QStringList{Translate("RemindMpMenu"), Translate("RemindFunc"), Translate("RemindMp")}));
    EXPECT_TRUE(Shown(&remind));
    testpics::Save(form.get(), QStringLiteral("divin-walkthrough-oval"));
    frame->RemindRectangleClick();
    EXPECT_FALSE(Shown(&remind));
    EXPECT_FALSE(soft->SysOp->Remind[2]);
    // Step 3 (the cast menu) is passed over: module 2 has none.
    EXPECT_EQ(frame->RemindID, 4);
}

TEST_F(MpDivinFrameTest, TheWalkthroughPointsAtTheMenuButtonWhereTheBarHasPlacedIt)
{
    // The Xuan Gua bar has no script button, so the menu button stands
    // elsewhere than on the other screens.
    for (int module : {2, 16}) {
        SCOPED_TRACE(module);
        soft->SysOp->Remind[module] = true;
        Open(module, 0);
        ASSERT_TRUE(Shown(frame->RemindRectangle));
        const QPointF first = frame->RemindRectangle->LabelRect().topLeft();
        QCoreApplication::processEvents();
        frame->RemindShow();
        EXPECT_EQ(frame->RemindRectangle->LabelRect().topLeft(), first);
        if (module == 16)
            testpics::Save(form.get(), QStringLiteral("cast-xuangua-walkthrough"));
        frame->CancelButtonClick();
        soft->SysOp->Remind[module] = false;
    }
}

TEST_F(MpDivinFrameTest, TheYearButtonsEditACopyOfThePersonAndOnlyOKReplacesIt)
{
    for (const auto &[module, button] :
         {std::pair{11, &TMpDivinFrame::GoldYearSB}, std::pair{12, &TMpDivinFrame::SixzYearSB}}) {
        SCOPED_TRACE(module);
        soft->MyData().NameSrc = QStringLiteral("陳大文");
        soft->MyData().Sex = 0;
        Open(module, 0);
        QToolButton *year = frame.get()->*button;
        ASSERT_TRUE(year->isVisibleTo(frame.get()));
        EXPECT_EQ(year->text(), QStringLiteral("年命"));
        for (bool ok : {false, true}) {
            year->click();
            ASSERT_TRUE(frame->HouseBirFrame && frame->HouseBirFrame->IsAttached());
            THouseBirFrame &bir = *frame->HouseBirFrame.Frame();
            EXPECT_EQ(bir.CaptionLabel->text(), QStringLiteral("年命"));
            EXPECT_EQ(bir.NameEdit->text(), QStringLiteral("陳大文"));
            bir.NameEdit->setText(QStringLiteral("林小明"));
            bir.SexSB1->click();
            EXPECT_EQ(soft->MyData().NameSrc, QStringLiteral("陳大文")); // a copy until OK
            ok ? bir.OkButtonClick() : bir.CancelButtonClick();
            WaitForRelease();
        }
        EXPECT_EQ(soft->MyData().NameSrc, QStringLiteral("林小明"));
        EXPECT_EQ(soft->MyData().Sex, 1);
        // The screen only borrowed the person: leaving it puts them back.
        frame->CancelButtonClick();
        EXPECT_EQ(soft->MyData().NameSrc, QStringLiteral("陳大文"));
        EXPECT_EQ(soft->MyData().Sex, 0);
    }
}

TEST_F(MpDivinFrameTest, TheDateCalloutsOpacityBarFadesTheCallout)
{
    Open(11, 0);
    frame->GoldFlowSB->click();
    ASSERT_TRUE(Shown(frame->FlowBackRectangle));
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(frame->FlowCalloutRectangle->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 1);
    frame->OpacityTrackBar->setValue(40);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.4);
    frame->OpacityTrackBar->setValue(0); // never faded away altogether
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.2);
    frame->OpacityTrackBar->setValue(60);
    testpics::Save(form.get(), QStringLiteral("divin-date-callout-opacity"));
}

TEST_F(MpDivinFrameTest, ANewSixRenCastIsStoredUnderThePickedPerson)
{
    const int person = StorePerson();
    ASSERT_GT(person, 0);
    QString pickerCaption;
    SetCastPersonPicker([&](const QString &Caption, TPickedPersonDone Done) {
        pickerCaption = Caption;
        Done({true, person, QStringLiteral("陳大文")});
    });
    soft->UseBirDB = false;
    Open(12, 0);
    EXPECT_EQ(soft->VojSixz->MySixz().Key, -1);
    frame->SixzSaveSB->click();
    auto *query = frame->findChild<QInputDialog *>(QStringLiteral("ItemTextQuery"));
    ASSERT_NE(query, nullptr);
    query->setTextValue(QStringLiteral("問'事業'; 前程"));
    query->accept();
    EXPECT_TRUE(pickerCaption.endsWith(":" + Translate("BirDB")));
    EXPECT_TRUE(frame->ReloadDB);
    EXPECT_EQ(CountRows(QStringLiteral("SELECT COUNT(*) FROM BirSixz WHERE iBirKey=:k"), person), 1);
    EXPECT_EQ(CountRows(QStringLiteral("SELECT iSixzCount FROM Bir WHERE iKey=:k"), person), 1);
    TSQLiteQueryPtr rows;
    ASSERT_TRUE(RunSQL(soft->VojDB->VojBirDB(), rows, QStringLiteral("SELECT * FROM BirSixz WHERE iBirKey=:k"),
                       {{QStringLiteral("k"), person}}));
    TMySixz back;
    soft->DBToMySixz(*rows, back, false);
    EXPECT_EQ(back.ItemText, "問'事業'; 前程");
    EXPECT_NEAR(back.SixzDate().DateTime(), soft->VojSixz->MySixz().SixzDate().DateTime(), 1e-6);
    EXPECT_TRUE(Toasts().contains(Translate("BirsAddOk").replace("%s", "陳大文")));

    // Reopened as a stored record of that person: resave, the same cast.
    frame->CancelButtonClick();
    ASSERT_TRUE(RunSQL(soft->VojDB->VojBirDB(), rows, QStringLiteral("SELECT * FROM BirSixz WHERE iBirKey=:k"),
                       {{QStringLiteral("k"), person}}));
    soft->DBToMySixz(*rows, soft->VojSixz->MySixz(), true);
    soft->UseBirDB = true;
    Open(12, 0);
    EXPECT_EQ(frame->SixzSaveSB->text(), Translate("BirResave"));
    EXPECT_EQ(soft->VojSixz->MySixz().ItemText, "問'事業'; 前程");
    EXPECT_GT(soft->VojSixz->MySixz().Key, 0);
    frame->CancelButtonClick();
    soft->UseBirDB = false;
    Open(12, 0);

    // A cancelled picker stores nothing more.
    SetCastPersonPicker([&](const QString &, TPickedPersonDone Done) { Done({}); });
    frame->SixzSaveSB->click();
    query = frame->findChild<QInputDialog *>(QStringLiteral("ItemTextQuery"));
    ASSERT_NE(query, nullptr);
    query->accept();
    EXPECT_EQ(CountRows(QStringLiteral("SELECT COUNT(*) FROM BirSixz WHERE iBirKey=:k"), person), 1);
    EXPECT_TRUE(Shown(frame->DialogPanel));
}

TEST_F(MpDivinFrameTest, AStoredCastIsResavedOverItsRowAndItsMemoBoundButANewCastsMemoRunsNoSQL)
{
    const int person = StorePerson();
    soft->MyData().Key = person;
    TMyGold &gold = soft->VojGold->MyGold();
    gold.Key = soft->MyGoldToDB(gold, person, true);
    ASSERT_GT(gold.Key, 0);
    Open(11, 0);
    gold.DF = 7;
    frame->GoldSaveSB->click();
    ASSERT_TRUE(frame->MessageDlgFrame && frame->MessageDlgFrame->IsAttached());
    frame->MessageDlgFrame->YesButtonClick();
    EXPECT_TRUE(frame->ReloadDB);
    EXPECT_TRUE(Toasts().contains(Translate("ResaveOk")));
    EXPECT_EQ(CountRows(QStringLiteral("SELECT COUNT(*) FROM BirGold WHERE iBirKey=:k"), person), 1);

    const QString text = QStringLiteral("it's; DROP TABLE BirGold; --");
    soft->SysOp->MemoEdit = 1;
    soft->SysOp->HtmlViewScale = 1.5f;
    frame->MemoFrameShow();
    ASSERT_TRUE(frame->MemoFrame);
    EXPECT_EQ(frame->MemoFrame->TextMemo->font().pixelSize(), 30); // the text scale reaches the cast's memo
    frame->MemoFrame->TextMemo->setPlainText(text);
    frame->MemoFrame->OkButtonClick();
    TSQLiteQueryPtr rows;
    ASSERT_TRUE(RunSQL(soft->VojDB->VojBirDB(), rows, QStringLiteral("SELECT tMemo FROM BirGold WHERE iKey=:k"),
                       {{QStringLiteral("k"), gold.Key}}));
    ASSERT_TRUE(HasQueryRecords(rows.get()));
    EXPECT_EQ(TextToStrings(rows->AsString(QStringLiteral("tMemo"))), QStringList{text});

    gold.Key = -1;
    WaitForRelease();
    const int changes = sqlite3_total_changes(soft->VojDB->VojBirDB()->Handle());
    frame->MemoFrameShow();
    frame->MemoFrame->TextMemo->setPlainText(QStringLiteral("later"));
    frame->MemoFrame->OkButtonClick();
    EXPECT_EQ(gold.Memo, QStringList{"later"});
    EXPECT_EQ(sqlite3_total_changes(soft->VojDB->VojBirDB()->Handle()), changes);
}

TEST_F(MpDivinFrameTest, ClosingAfterTheNatalQiMenChartRestoresThePersonsNameDateAndSex)
{
    const double birth = soft->MyData().FateDate().DateTime();
    const double cast = soft->VojCMDJ->MyCMDJ().CMDJDate().DateTime();
    soft->MyData().Sex = 1;
    soft->VojCMDJ->MyCMDJ().Sex = 0;
    Open(2, 1);
    frame->CMDJMpMenuID = 99;
    frame->ScreenMenuAction(99, false); // natal chart on the cast moment
    EXPECT_EQ(soft->SysOp->LastMp[2], 3);
    EXPECT_TRUE(soft->MyData().NameSrc.isEmpty());
    EXPECT_EQ(soft->MyData().Sex, 0);
    frame->CMDJIncHourSB->click();
    EXPECT_NE(soft->MyData().FateDate().DateTime(), birth);
    frame->CancelButtonClick();
    EXPECT_EQ(soft->MyData().NameSrc, "陳大文");
    EXPECT_EQ(soft->MyData().Sex, 1);
    EXPECT_DOUBLE_EQ(soft->MyData().FateDate().DateTime(), birth);
    EXPECT_FALSE(soft->VojCMDJ->CMDJMpMode);
    EXPECT_DOUBLE_EQ(soft->VojCMDJ->MyCMDJ().CMDJDate().DateTime(), cast);
    EXPECT_EQ(soft->VojCMDJ->MyCMDJ().Sex, 0);
}

TEST_F(MpDivinFrameTest, TheNatalItemsBirthButtonCastsTheBoardOnTheEditedPerson)
{
    soft->UseBirDB = false;
    soft->MyData().Sex = 1;
    soft->VojCMDJ->MyCMDJ().Sex = 0;
    Open(2, 1);
    frame->MenuFrameShow(frame->MpButton);
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    ASSERT_GE(frame->CMDJMpMenuID, 0);
    // The item's button names the birth data, without the browser's count.
    EXPECT_EQ(frame->MenuFrame->MenuButtonAry.value(frame->CMDJMpMenuID), "生日");
    frame->MenuFrame->MenuListViewButtonClick(frame->CMDJMpMenuID);
    frame->MenuFrame->MenuListViewItemClickEx(frame->CMDJMpMenuID, true);
    ASSERT_TRUE(frame->BirFrame && frame->BirFrame->IsAttached());
    EXPECT_TRUE(soft->VojCMDJ->CMDJMpMode);
    TBirFrame &bir = *frame->BirFrame.Frame();
    bir.NameEdit->setText(QStringLiteral("林小美"));
    (bir.SexSB0->isChecked() ? bir.SexSB1 : bir.SexSB0)->click();
    bir.OkButtonClick();
    const int sex = soft->MyData().Sex;
    EXPECT_EQ(soft->VojCMDJ->MyCMDJ().Sex, sex);
    EXPECT_EQ(sex, 1);
    EXPECT_EQ(soft->SysOp->LastMp[2], 3);
    EXPECT_DOUBLE_EQ(soft->VojCMDJ->MyCMDJ().CMDJDate().DateTime(), soft->MyData().FateDate().DateTime());
    // Leaving gives the person back; the board keeps the entered sex.
    frame->CancelButtonClick();
    EXPECT_EQ(soft->MyData().NameSrc, "陳大文");
    EXPECT_EQ(soft->MyData().Sex, 1);
    EXPECT_EQ(soft->VojCMDJ->MyCMDJ().Sex, 1);
    EXPECT_FALSE(soft->VojCMDJ->CMDJMpMode);
}

TEST_F(MpDivinFrameTest, PaperScaleGivesThePictureThePapersProportions)
{
    Open(11, 0);
    frame->NowMp->resize(800, 500);
    soft->SysOp->PaperScale = 1;
    soft->SysOp->SnapMpMarginScale = {};
    const QImage picture = frame->ChartPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_NEAR(double(picture.width()) / picture.height(), 707.0 / 500, 0.01);
    EXPECT_NEAR(picture.height(), 500 * 3.125, 4);
}

TEST_F(MpDivinFrameTest, TheLuopanItemLaysTheQiMenBoardOverAPhotoAndAStoredCastKeepsItsPage)
{
    const int person = StorePerson();
    soft->MyData().Key = person;
    TMyCMDJ &cmdj = soft->VojCMDJ->MyCMDJ();
    cmdj.Key = soft->MyCMDJToDB(cmdj, person, true);
    ASSERT_GT(cmdj.Key, 0);
    soft->VojHouse->MyHouse().Angle = 135;
    Open(2, 3);
    frame->MenuFrameShow(frame->MpButton);
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    ASSERT_GE(frame->CMDJMapMenuID, 0);
    frame->MenuFrame->MenuListViewItemClickEx(frame->CMDJMapMenuID, false);
    ASSERT_TRUE(frame->HouseDrawFrame && frame->HouseDrawFrame->IsAttached());
    THouseDrawFrame &page = *frame->HouseDrawFrame.Frame();
    EXPECT_TRUE(frame->DialogPanel->isHidden());
    EXPECT_TRUE(page.isO);
    EXPECT_DOUBLE_EQ(page.BaseAngle, 135);
    // The luopan picture: square, with the Qi Men rings on a face that lets
    // the photo show around it.
    const QImage luopan = page.HouseBitmap;
    ASSERT_FALSE(luopan.isNull());
    EXPECT_EQ(luopan.width(), luopan.height());
    EXPECT_GE(luopan.width(), 600 * ScreenScale());
    EXPECT_EQ(qAlpha(luopan.pixel(0, 0)), 0);
    int inked = 0;
    for (int x = 0; x < luopan.width(); x += 4)
        inked += qAlpha(luopan.pixel(x, luopan.height() / 2)) > 0 ? 1 : 0;
    EXPECT_GT(inked, 20);
    ASSERT_NE(frame->NowMpO, nullptr);
    EXPECT_EQ(frame->NowMpO->HouseOViewType(), THouseOViewType::CMDJ);
    EXPECT_TRUE(frame->NowMpO->isHidden());
    testpics::Save(form.get(), QStringLiteral("cast-qimen-luopan-page"));

    // Turned and left with storing: the page goes with the cast's row.
    page.SetAngle(250);
    page.CancelButtonClick();
    ASSERT_TRUE(page.MessageDlgFrame && page.MessageDlgFrame->IsAttached());
    page.MessageDlgFrame->YesButtonClick();
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    EXPECT_NE(soft->DBToHouseDraw(cmdj.Key, QStringLiteral("BirCMDJ"), QStringLiteral("bDraw")), nullptr);
    WaitForRelease();
    EXPECT_FALSE(page.IsAttached());
    frame->ScreenMenuAction(frame->CMDJMapMenuID, false);
    ASSERT_TRUE(frame->HouseDrawFrame->IsAttached());
    EXPECT_DOUBLE_EQ(frame->HouseDrawFrame->Page.NowAngle, 250);
    frame->HouseDrawFrame->CancelButtonClick();
    frame->HouseDrawFrame->MessageDlgFrame->NoButtonClick();
    frame->CancelButtonClick();

    // A new cast has no row: its page starts afresh and leaving asks nothing.
    soft->UseBirDB = false;
    Open(2, 3);
    WaitForRelease();
    frame->ScreenMenuAction(frame->CMDJMapMenuID, false);
    ASSERT_TRUE(frame->HouseDrawFrame->IsAttached());
    EXPECT_DOUBLE_EQ(frame->HouseDrawFrame->Page.NowAngle, 135);
    frame->HouseDrawFrame->CancelButtonClick();
    EXPECT_FALSE(frame->HouseDrawFrame->MessageDlgFrame && frame->HouseDrawFrame->MessageDlgFrame->IsAttached());
    EXPECT_FALSE(frame->DialogPanel->isHidden());
}

TEST_F(MpDivinFrameTest, TheXuanGuaReferenceStemItemTogglesTheBarThatSetsTheNatalReference)
{
    Open(16, 0);
    const auto chooseStemItem = [this] {
        frame->MenuFrameShow(frame->MpButton);
        ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
        ASSERT_GE(frame->BgTGMenuID, 0);
        frame->MenuFrame->MenuListViewItemClickEx(frame->BgTGMenuID, false);
    };
    chooseStemItem();
    ASSERT_NE(frame->BgTGFrame, nullptr);
    EXPECT_FALSE(frame->BgTGFrame->isHidden());
    EXPECT_TRUE(frame->BgTGFrame->ResetSB->isChecked());
    TVojCustomPaint *chart = frame->NowMp;
    frame->BgTGFrame->BgTGSB[1]->click();
    EXPECT_EQ(soft->VojFate->BgTG, 1);
    EXPECT_EQ(frame->NowMp, chart); // repainted in place, not rebuilt
    WaitForRelease();
    testpics::Save(form.get(), QStringLiteral("cast-xuangua-bgtg"));
    chooseStemItem();
    EXPECT_TRUE(frame->BgTGFrame->isHidden());
    // A later showing starts from the day stem again.
    frame->CancelButtonClick();
    Open(16, 0);
    EXPECT_EQ(soft->VojFate->BgTG, -1);
    chooseStemItem();
    EXPECT_TRUE(frame->BgTGFrame->ResetSB->isChecked());
    // A new size of the screen puts the bar away, as it does the date callout.
    ASSERT_FALSE(frame->BgTGFrame->isHidden());
    frame->resize(frame->width() + 20, frame->height());
    EXPECT_TRUE(frame->BgTGFrame->isHidden());
}

TEST_F(MpDivinFrameTest, TheModuleListOpensEachCastModuleOnThisScreenWithAFreshCast)
{
    ClearModuleScreens();
    RegisterScreens();
    const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::MpDivin);
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<TVojFrame> screen(entry->Create(nullptr));
    auto *cast = dynamic_cast<TMpDivinFrame *>(screen.get());
    ASSERT_NE(cast, nullptr);
    soft->UseBirDB = false;
    for (int module : {2, 5, 11, 12, 15, 16}) {
        SCOPED_TRACE(module);
        soft->NowVojSoft = module;
        ModuleCastRecord(*soft, module)->ItemText = QStringLiteral("舊事由");
        int left = 0;
        entry->Show(screen.get(), {QString(), module, 0}, [&](QObject *) { ++left; });
        EXPECT_TRUE(cast->IsAttached());
        EXPECT_TRUE(ModuleCastRecord(*soft, module)->ItemText.isEmpty());
        EXPECT_NE(cast->NowMp, nullptr);
        WaitForRelease();
        cast->CancelButtonClick();
        EXPECT_EQ(left, 1);
    }
    ClearModuleScreens();
}

TEST_F(MpDivinFrameTest, PalaceTapsAndTheUserViewRunTheirScriptsWithTheirPositions)
{
    const TScopedProgram palace(soft.get(), ProgFolder() + QStringLiteral("tw/a06.mp/Gon.prg"),
                                QStringLiteral("設定:p=1\npalace #{Prog[0]}#,#{Prog[1]}#,#{Prog[2]}#\n"));
    ASSERT_TRUE(palace.Saved);
    Open(2, 3);
    auto *chart = dynamic_cast<TVojMpCMDJ *>(frame->NowMp);
    ASSERT_NE(chart, nullptr);
    chart->SelTag = 0;
    frame->MpSelClick();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->VojProg1->ProgStop; }));
    EXPECT_EQ(frame->ProgCaption, Term::ModuleNameList.value(2));
    // The tap's page shows over the screen, which hides until it closes.
    ASSERT_TRUE(frame->HtmlViewFrame && frame->HtmlViewFrame->IsAttached());
    const QString page = frame->HtmlViewFrame->HtmlText;
    EXPECT_TRUE(page.contains(QStringLiteral("palace"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("3,-1,-1"))) << page.toStdString();
    EXPECT_TRUE(frame->HtmlViewFrame->LocalOnly);
    EXPECT_TRUE(frame->DialogPanel->isHidden());
    EXPECT_TRUE(QFile::exists(TempFolder() + QStringLiteral("Gon.htm")));
    frame->HtmlViewFrame->CancelButtonClick();
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    frame->CancelButtonClick();

    // The user view of the six-line module marks its run with -999.
    const QString user = UserFolder() + QStringLiteral("UserDivin.prg");
    const TScopedProgram view(soft.get(), user, QStringLiteral("設定:p=1\nuser view #{Prog[0]}#\n"));
    ASSERT_TRUE(view.Saved);
    soft->SysOp->UserMp[5] = user;
    Open(5, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->VojProg1->ProgStop; }));
    EXPECT_TRUE(frame->HtPanel1->toPlainText().contains(QStringLiteral("user view")));
    EXPECT_TRUE(frame->HtPanel1->toPlainText().contains(QStringLiteral("-999")));
    EXPECT_TRUE(QFile::exists(TempFolder() + QStringLiteral("UserMp.htm")));
}

TEST_F(MpDivinFrameTest, HexagramChartsRunTheDateScriptOnlyFromTheirPillarsAndNotWhileAnAddressIsPending)
{
    const TScopedProgram info(soft.get(),
                              ProgFolder() + QStringLiteral("tw/") + GetModuleFolder(0) + QStringLiteral("/BgInfo.prg"),
                              QStringLiteral("設定:p=1\ndate block\n"));
    ASSERT_TRUE(info.Saved);
    const auto tapRuns = [this](int Tag) {
        frame->ProgCaption.clear();
        if (auto *chart = dynamic_cast<TVojMpDivin *>(frame->NowMp))
            chart->VojMpDivinFG1->SelTag = Tag;
        else if (auto *plum = dynamic_cast<TVojMpPlum *>(frame->NowMp))
            plum->SelTag = Tag;
        frame->MpSelClick();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame->VojProg1->ProgStop; }));
        const bool ran = !frame->ProgCaption.isEmpty();
        if (frame->HtmlViewFrame && frame->HtmlViewFrame->IsAttached())
            frame->HtmlViewFrame->CancelButtonClick();
        WaitForRelease();
        return ran;
    };
    for (const auto &[module, view] : {std::pair{5, 0}, std::pair{15, 0}, std::pair{15, 2}}) {
        SCOPED_TRACE(module * 10 + view);
        Open(module, view);
        ASSERT_NE(frame->NowMp, nullptr);
        EXPECT_FALSE(tapRuns(-1)); // a press that left the pillars
        EXPECT_TRUE(tapRuns(0));
        EXPECT_EQ(frame->ProgCaption, Translate(QStringLiteral("DateInfo")));
        // A run that left an address pending holds every further script.
        frame->VojProg1->OpenURLStr = QStringLiteral("https://example.org/");
        EXPECT_FALSE(tapRuns(0));
        frame->ShowMp(); // a chart view drops the pending address
        EXPECT_TRUE(frame->VojProg1->OpenURLStr.isEmpty());
        EXPECT_TRUE(tapRuns(0));
        frame->VojProg1->OpenURLStr = QStringLiteral("https://example.org/");
        frame->CancelButtonClick(); // and so does leaving the screen
        EXPECT_TRUE(frame->VojProg1->OpenURLStr.isEmpty());
    }
}

// The delivered date program, tapped on a cast chart's date block, writes
// the page of the cast's own date, not of the person's birth.
TEST_F(MpDivinFrameTest, TheDeliveredDateProgramShowsTheCastsDate)
{
    const QString target = ProgFolder() + QStringLiteral("tw/") + GetModuleFolder(0) + QStringLiteral("/BgInfo.prg");
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(testenv::SourceDir() + QStringLiteral("/data/prog/tw/a00/BgInfo.prg"), target));
    soft->SysOp->LangID = 0;
    RegisterScreens(); // as the program starts: the scripts' objects answer
    const auto tapDate = [this] {
        if (auto *cmdj = dynamic_cast<TVojMpCMDJ *>(frame->NowMp))
            cmdj->SelTag = TVojMpCMDJ::SelHeader;
        else if (auto *board = dynamic_cast<TVojMpRenBoard *>(frame->NowMp))
            board->SelTag = 0;
        else if (auto *chart = dynamic_cast<TVojMpDivin *>(frame->NowMp))
            chart->VojMpDivinFG1->SelTag = 0;
        else if (auto *plum = dynamic_cast<TVojMpPlum *>(frame->NowMp))
            plum->SelTag = 0;
        frame->MpSelClick();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame->VojProg1->ProgStop; }));
    };
    for (const auto &[module, view] :
         {std::pair{2, 0}, std::pair{5, 0}, std::pair{11, 0}, std::pair{12, 0}, std::pair{15, 2}, std::pair{16, 0}}) {
        SCOPED_TRACE(module);
        Open(module, view);
        ASSERT_NE(frame->NowMp, nullptr);
        tapDate();
        EXPECT_EQ(frame->VojProg1->ProgError.ID, 0) << frame->VojProg1->ProgError.Report().toStdString();
        ASSERT_TRUE(frame->HtmlViewFrame && frame->HtmlViewFrame->IsAttached());
        const QString page = frame->HtmlViewFrame->HtmlText;
        EXPECT_TRUE(page.contains(QStringLiteral("本盤日期"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("2024年6月15日 10時20分"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("芒種"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("1984"))) << page.toStdString();
        frame->HtmlViewFrame->CancelButtonClick();
        WaitForRelease();
        frame->CancelButtonClick();
    }
    QFile::remove(target);
    ClearModuleScreens();
}

TEST_F(MpDivinFrameTest, TheScriptListRunsTheModulesScriptsOrChoosesTheUserViewsScript)
{
    const QString mine = ProgFolder() + LangFolderName() + QLatin1Char('/') + GetModuleFolder(5) +
                         QStringLiteral("/Mine.prg");
    const TScopedProgram written(soft.get(), mine, QStringLiteral("設定:p=1\nmine #{Prog[0]}#\n"));
    ASSERT_TRUE(written.Saved);
    // Leaving the list without a choice keeps a chart view as it was.
    soft->SysOp->UserMp[5].clear();
    Open(5, 1);
    frame->DocButton->click();
    ASSERT_TRUE(frame->ProgListFrame && frame->ProgListFrame->IsAttached());
    frame->ProgListFrame->CancelButtonClick();
    EXPECT_EQ(soft->SysOp->LastMp[5], 1);
    EXPECT_NE(frame->NowMp, nullptr);
    WaitForRelease();
    frame->CancelButtonClick();
    Open(5, 0);
    frame->DocButton->click();
    ASSERT_TRUE(frame->ProgListFrame && frame->ProgListFrame->IsAttached());
    TProgListFrame &list = *frame->ProgListFrame.Frame();
    EXPECT_FALSE(list.SelectionMode);
    EXPECT_TRUE(list.ProgPathAry.contains(ProgFolder() + LangFolderName() + QStringLiteral("/divin.*")));
    EXPECT_EQ(list.ProgExcludePathAry, QStringList{GetModuleFolder(5) + QStringLiteral(".mp")});
    list.CancelButtonClick();
    EXPECT_EQ(soft->SysOp->LastMp[5], 0);
    WaitForRelease();

    // The user item's own button: the list chooses, the view follows.
    frame->MenuFrameShow(frame->MpButton);
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    frame->MenuFrame->MenuListViewButtonClick(frame->UserMenuID);
    frame->MenuFrame->MenuListViewItemClickEx(frame->UserMenuID, true);
    ASSERT_TRUE(frame->ProgListFrame->IsAttached());
    EXPECT_TRUE(list.SelectionMode);
    EXPECT_EQ(soft->SysOp->LastMp[5], 0); // not until a script is chosen
    int row = -1;
    for (int i = 0; i < list.DirListView->count() && row < 0; ++i) {
        list.DirListView->setCurrentRow(i);
        list.DirListViewItemClick();
        for (int j = 0; j < list.ProgListView->count() && row < 0; ++j)
            if (list.ProgListAry.value(i).value(j).FileName.endsWith(QStringLiteral("Mine.prg")))
                row = j;
    }
    ASSERT_GE(row, 0);
    list.ProgListViewItemClickEx(row);
    EXPECT_EQ(QFileInfo(soft->SysOp->UserMp[5]).fileName(), QStringLiteral("Mine.prg"));
    EXPECT_EQ(soft->SysOp->LastMp[5], 2);
    EXPECT_EQ(frame->NowMp, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->HtPanel1->toPlainText().contains(QStringLiteral("mine -999")); }))
        << frame->HtPanel1->toPlainText().toStdString();
}

// The screen menu of each cast module, item by item, and the positions its
// choices are told apart by: the Qi Men board opened inside the date search
// has no date-search item, so every later item moves up by one.
TEST_F(MpDivinFrameTest, EachModulesScreenMenuListsItsItemsAtTheirPositions)
{
    struct TMenuCase
    {
        int Module;
        bool InSearch;
        QStringList Keys; // "=" the option item, "!" a literal board name
        int User, Find, Op, Memo, BirHide, BgTG, Save, Print;
    };
    const QString boards =
        QStringList{CMDJBoardName(0), CMDJBoardName(1), CMDJBoardName(2), CMDJBoardName(3)}.join(u'|');
    const std::vector<TMenuCase> cases = {
        {5,
         false,
         {"mmDivinMpBg", "mmDivinMp", "mmUser", "-Func", "=", "Memo", "SaveMp", "Print"},
         2,
         -999,
         4,
         5,
         -999,
         -999,
         6,
         7},
        {15,
         false,
         {"mmDivinMpBg", "mmDivinMp", "mmPlumMp", "mmUser", "-Func", "=", "Memo", "SaveMp", "Print"},
         3,
         -999,
         5,
         6,
         -999,
         -999,
         7,
         8},
        {11,
         false,
         {"mmGoldMp", "mmUser", "-Func", "=", "Memo", "BirHide", "SaveMp", "Print"},
         1,
         -999,
         3,
         4,
         5,
         -999,
         6,
         7},
        {12,
         false,
         {"mmSixzMp", "mmUser", "-Func", "=", "Memo", "BirHide", "SaveMp", "Print"},
         1,
         -999,
         3,
         4,
         5,
         -999,
         6,
         7},
        {16,
         false,
         {"mmBgDivinMp", "mmBgDivinMpV", "mmUser", "-Func", "=", "Memo", "BgTG", "SaveMp", "Print"},
         2,
         -999,
         4,
         5,
         -999,
         6,
         7,
         8},
        {2,
         false,
         {"!", "mmUser", "mmCMDJFind", "mmCMDJDraw", "mmCMDJMp", "-Func", "=", "Memo", "SaveMp", "Print"},
         4,
         5,
         9,
         10,
         -999,
         -999,
         11,
         12},
        {2,
         true,
         {"!", "mmUser", "mmCMDJDraw", "mmCMDJMp", "-Func", "=", "Memo", "SaveMp", "Print"},
         4,
         -999,
         8,
         9,
         -999,
         -999,
         10,
         11},
    };
    for (const TMenuCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "module " << c.Module << (c.InSearch ? " in the search" : ""));
        frame = std::make_unique<TMpDivinFrame>();
        frame->IsCMDJFind = c.InSearch;
        Open(c.Module, 0);
        frame->MpButton->click();
        ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
        QStringList want;
        for (const QString &key : c.Keys) {
            if (key == QLatin1String("!"))
                want << boards.split(u'|');
            else if (key == QLatin1String("="))
                want << soft->SysOp->WithMpOpSect(Translate(QStringLiteral("MenuOp")));
            else if (key.startsWith(u'-'))
                want << QStringLiteral("-") + Translate(key.mid(1));
            else
                want << Translate(key);
        }
        EXPECT_EQ(frame->MenuFrame->MenuAry.join(u'|').toStdString(), want.join(u'|').toStdString());
        EXPECT_EQ(frame->UserMenuID, c.User);
        EXPECT_EQ(frame->CMDJFindMenuID, c.Find);
        EXPECT_EQ(frame->OpMenuID, c.Op);
        EXPECT_EQ(frame->MemoMenuID, c.Memo);
        EXPECT_EQ(frame->BirHideMenuID, c.BirHide);
        EXPECT_EQ(frame->BgTGMenuID, c.BgTG);
        EXPECT_EQ(frame->SaveMpMenuID, c.Save);
        EXPECT_EQ(frame->PrintMenuID, c.Print);
        // The user item itself (not its button) shows the script view.
        frame->MenuFrame->MenuListViewItemClickEx(c.User, false);
        EXPECT_EQ(soft->SysOp->LastMp[c.Module], UserViewValue(c.Module));
        WaitForRelease();
        frame->CancelButtonClick();
        WaitForRelease();
    }
}

// Each module's chart of the cast of 2024-06-15 10:20 (甲辰 庚午 庚戌 辛巳),
// as the screen opens it: the texts that make that kind of chart, in the
// order each draws them.
TEST_F(MpDivinFrameTest, PicturesOfEachModulesChart)
{
    struct Case
    {
        int Module, View;
        std::type_index Chart;
        QStringList Shows;
    };
    const Case cases[] = {
        // Qi Men: the hour's pillar, the arrangement (夏至's first third
        // begun early: yin, ninth), the nine palaces, stars and doors.
        {2, 3, typeid(TVojMpCMDJ), {"辛巳", "陰九局", "時盤", "坎", "坤", "震", "巽", "乾", "兌", "艮",
                                    "離",   "蓬",     "任",   "衝", "輔", "英", "芮", "柱", "心", "禽",
                                    "休",   "生",     "傷",   "杜", "景", "死", "驚", "開"}},
        // Six lines: 坤為地 with, top line first, the spirits of a 庚 day
        // (白虎 at the first line), the relatives in the earth palace, the
        // subject on the sixth line and the object on the third, 卯 void.
        {5,
         0,
         typeid(TVojMpDivin),
         {"坤為地", "螣蛇子孫世酉", "勾陳妻財亥", "朱雀兄弟丑", "青龍官鬼應卯乙空", "玄武父母巳", "白虎兄弟未"}},
        // Golden formula: 申 (after 小滿) over 巳 puts 功曹 on the place
        // 亥, whose stem on a 庚 day is 丁.
        {11, 0, typeid(TVojMpGold), {"地分", "將神", "貴神", "人元", "丁", "太陰", "功曹", "小滿後申將"}},
        // Six Ren: its lesson's name, the month general, and the heaven
        // plate (申 over 巳) with the twelve generals, the noble on 丑 (a
        // 庚 day's daytime noble) counting backwards as it stands on 戌,
        // each with its stem of the 甲辰 decade.
        {12,
         0,
         typeid(TVojMpSixz),
         {"彈射課", "小滿後申將", "后寅甲陰卯乙玄辰甲常巳乙白午丙空未丁青申戊勾酉己合戌庚朱亥辛蛇子壬貴丑癸"}},
        // Plum blossom: the cast, its inner lines and the changed hexagram,
        // with their readings, and the body and use.
        {15,
         2,
         typeid(TVojMpPlum),
         {"變卦艮土坤土山地剝", "互卦坤土坤土坤為地", "本卦坤土坤土坤為地", "本卦: ", "變卦: 不利有攸往", "體坤土",
          "用坤土"}},
        // Xuan Gua: the subject line, the pillars with their gods to the day
        // master 庚, the years around the cast and the months by their terms.
        {16,
         0,
         typeid(TVojMpBgDivin),
         {"事由:", "甲辰才", "庚午比", "庚戌日主", "辛巳劫", "2014甲午", "2033癸丑", "1立春2/4丙寅", "12小寒1/5丁丑"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.Module);
        Open(k.Module, k.View);
        ASSERT_NE(frame->NowMp, nullptr);
        EXPECT_EQ(std::type_index(typeid(*frame->NowMp)), k.Chart);
        const QString drawn = picturecheck::Texts(picturecheck::DrawnTexts(*frame->NowMp)).join(QString());
        for (const QString &part : k.Shows)
            EXPECT_TRUE(drawn.contains(part)) << part.toStdString() << " not in " << drawn.toStdString();
        testpics::Save(form.get(), QStringLiteral("divin-module-%1").arg(k.Module));
        frame->CancelButtonClick();
    }
    // The date callout over the Qi Men chart.
    Open(2, 3);
    frame->CMDJFlowSB->click();
    EXPECT_TRUE(Shown(frame->FlowBackRectangle));
    // The callout stands above the bottom bar's button, its pointer at the
    // button's centre.
    TCalloutRectangle *callout = frame->FlowCalloutRectangle;
    EXPECT_EQ(callout->CalloutPosition(), TCalloutPosition::Bottom);
    const QPoint buttonTop = frame->CMDJFlowSB->mapTo(form.get(), QPoint(frame->CMDJFlowSB->width() / 2, 0));
    const QPoint tip = callout->mapFrom(form.get(), buttonTop);
    EXPECT_NEAR(tip.y(), callout->height(), 2);
    EXPECT_TRUE(callout->Outline().contains(QPointF(tip.x(), callout->height() - 3)));
    EXPECT_FALSE(callout->Outline().contains(QPointF(tip.x() + 40, callout->height() - 3)));
    testpics::Save(form.get(), QStringLiteral("divin-date-callout"));
}

// The Xuan Gua year strip marks the cast's year (by its year pillar: before
// the spring boundary the previous year's), whatever the present year.
TEST_F(MpDivinFrameTest, TheXuanGuaYearStripMarksTheCastsYear)
{
    struct Case
    {
        int Year, Month, Day;
        int Marked; // the calendar year of the marked slot
    };
    const Case cases[] = {
        {2026, 6, 1, 2026}, {2027, 6, 1, 2027}, {2028, 3, 1, 2028}, {2027, 1, 10, 2026}, {1990, 8, 8, 1990}};
    for (const int view : {0, 1}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "view " << view << " " << c.Year << "-" << c.Month << "-" << c.Day);
            TVojDate &cast = *ModuleCastDate(*soft, 16);
            cast.SetVojDate(1, c.Year, c.Month, c.Day, 12, 0, 0, 0);
            frame = std::make_unique<TMpDivinFrame>();
            Open(16, view);
            auto *chart = dynamic_cast<TVojMpBgDivin *>(frame->NowMp);
            ASSERT_NE(chart, nullptr);
            const TVojMpBgYearHi &years = *chart->VojMpBgYearHi1;
            const TPillar &marked = years.YearP[size_t(years.SelYear())];
            EXPECT_EQ(marked.Tag(), c.Marked);
            EXPECT_EQ(marked.FG(), cast.P4[PillarYear].FG());
            // A cast stepped into the next year moves the mark with it.
            cast.SetVojDate(1, c.Year + 1, 7, 1, 12, 0, 0, 0);
            chart->ShowUpdate();
            EXPECT_EQ(years.YearP[size_t(years.SelYear())].Tag(), c.Year + 1);
        }
    }
}

// The back arrow stands at the bar's left edge as on every list and page,
// the function button beside it (five apart, one arrow further where the
// bar has no script button), for every cast module at a small screen's and
// at a laptop's size.
TEST_F(MpDivinFrameTest, TheBackArrowStandsAtTheLeftEdgeWithTheFunctionButtonBesideIt)
{
    QStringList misplaced;
    for (const QSize size : {QSize(800, 600), QSize(1366, 768)}) {
        form->resize(size);
        for (int module : {2, 5, 11, 12, 15, 16}) {
            Open(module, 0);
            QCoreApplication::processEvents();
            const QPoint arrow = frame->CancelButton->mapTo(frame.get(), QPoint(0, 0));
            const QPoint button = frame->MpButton->mapTo(frame.get(), QPoint(0, 0));
            const int gap = 5 + (frame->DocButton->isHidden() ? frame->CancelButton->width() : 0);
            const QString where =
                QStringLiteral("module %1 at %2x%3: ").arg(module).arg(size.width()).arg(size.height());
            if (arrow.x() != 0)
                misplaced << where + QStringLiteral("arrow at x = %1").arg(arrow.x());
            if (button.x() != frame->CancelButton->width() + gap)
                misplaced << where + QStringLiteral("function button at x = %1").arg(button.x());
            if (size.width() == 800 && module == 2)
                testpics::Save(form.get(), QStringLiteral("back-arrow-cast-chart-800x600"));
            frame->CancelButton->click();
            WaitForRelease();
        }
    }
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(QLatin1Char('\n')).toStdString();
}

} // namespace

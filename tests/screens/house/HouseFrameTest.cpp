// The feng-shui house screen on a real record database: the chart control,
// rings and buttons each stored view gives, the seat by steps, typed angles
// and mountains, the menus of periods and systems, the occupant and house
// trigram lists, palace taps, storing a new house under a picked person and
// in place, the memo columns and the close question.
#include "screens/personal/PersonalFixture.h"
#include "support/CompassChecks.h"
#include "support/ContrastWalk.h"
#include "support/DateDialogChecks.h"
#include "support/EnglishForms.h"
#include "support/TestEnv.h"
#include "support/TextFit.h"

#include "screens/chart/VojCastPicker.h"
#include "screens/house/FrmCompass.h"
#include "screens/house/FrmHouse.h"
#include "screens/house/FrmHouseDraw.h"
#include "screens/house/FrmHouseBir.h"
#include "screens/house/FrmHouseData.h"
#include "screens/house/FrmList2.h"
#include "screens/chart/FrmDateAdj.h"
#include "screens/chart/VojRemindOverlay.h"
#include "app/VojScreensRegistry.h"
#include "screens/records/FrmBirDB.h"
#include "screens/records/VojBirListModel.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/FrmDates.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/FrmMemo.h"
#include "shell/html/VojPlatformDialogs.h"
#include "shell/html/VojFrameBars.h"
#include "shell/main/VojModuleScreens.h"

#include "charts/house/VojMpHouse.h"
#include "charts/house/VojMpHouseO.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBText.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncOpen.h"
#include "support/ToastChecks.h"
#include "script/interpreter/VojProg.h"
#include "screens/scripts/FrmProgList.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

class HouseFrameTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        soft->UseBirDB = true;
        soft->SysOp->Remind.fill(false);
        TMyHouse &house = soft->VojHouse->MyHouse();
        house.Init();
        house.ItemText = QStringLiteral("老宅");
        house.Angle = 0;
        house.HouseDate().SetVojDate(1, 2010, 5, 1, 12, 0, 0, 0);
        soft->VojHouse->AccHouse();
        frame = std::make_unique<THouseFrame>();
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
        soft->SysOp->LastMp[std::size_t(Module)] = View;
        frame->ShowFrame(QString(), [this](QObject *) { ++closes; });
    }
    static bool Shown(const QWidget *Widget) { return !Widget->isHidden(); }
    // The names of the bottom tool buttons that show.
    QStringList ShownTools() const
    {
        QStringList names;
        for (QToolButton *b : frame->HouseToolLayout->findChildren<QToolButton *>())
            if (Shown(b))
                names << b->objectName();
        names.sort();
        return names;
    }
    void ChooseMenu(int Index, bool Button = false)
    {
        ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
        frame->MenuFrame->MenuListViewItemClickEx(Index, Button);
    }
    QInputDialog *Query(const char *Name) const { return frame->findChild<QInputDialog *>(QString::fromLatin1(Name)); }
    int StorePerson(const QString &Name)
    {
        TMyData person;
        person.Assign(soft->MyData());
        person.NameSrc = Name;
        return soft->VojDB->MyDataToDB(person, true, soft->SysOp->LastBirGroup);
    }
    int CountRows(const QString &SQL, int Key)
    {
        TSQLiteQueryPtr query;
        EXPECT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query, SQL, {{QStringLiteral("k"), Key}}));
        return HasQueryRecords(query.get()) ? int(query->AsInteger(0)) : -1;
    }
    QString Column(const QString &Name, int Key)
    {
        TSQLiteQueryPtr query;
        EXPECT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query,
                           QStringLiteral("SELECT %1 FROM BirHouse WHERE iKey=:k").arg(Name),
                           {{QStringLiteral("k"), Key}}));
        return HasQueryRecords(query.get()) ? query->AsString(0) : QStringLiteral("<none>");
    }
    int LastHouseKey() { return CountRows(QStringLiteral("SELECT MAX(iKey) FROM BirHouse WHERE :k=:k"), 0); }
    std::unique_ptr<THouseFrame> frame;
    int closes = 0;
};

enum class TChart { None, Plan, Luopan };

struct TViewCase
{
    int Module, View;
    TChart Chart;
    int Kind;          // the THouseViewType or THouseOViewType
    const char *Extra; // the view's own tool buttons, comma separated
};

// Every tool button a view shows besides the record, angle and save buttons,
// and the script-position button of the chart views.
QStringList ExpectedTools(const TViewCase &C)
{
    QStringList names{"HouseDataSB", "AngleSB", "SaveSB"};
    if (C.Chart != TChart::None)
        names << "UserMpPosSB";
    if (C.Chart == TChart::Luopan)
        names << "ShowCrossSB"
              << "FocusShowSB";
    else
        names << "DecAngleSB"
              << "IncAngleSB";
    for (const QString &extra : QString::fromLatin1(C.Extra).split(',', Qt::SkipEmptyParts))
        names << extra;
    names.sort();
    return names;
}

TEST_F(HouseFrameTest, EachStoredViewHostsItsChartRingsAndButtons)
{
    using S = THouseViewType;
    using R = THouseOViewType;
    const char *bj = "UserBJSB,MyBJDivinSB,YunSB,SKSeatTowardSB";
    const char *sk = "YunSB,SKSeatTowardSB,FlowSB";
    const char *yun = "YunSB,SKSeatTowardSB";
    const TViewCase cases[] = {
        {8, 0, TChart::Plan, int(S::BJ), bj},
        {8, 1, TChart::Luopan, int(R::BJ), bj},
        {8, 2, TChart::Luopan, int(R::BJSmall), ""},
        {8, 3, TChart::Luopan, int(R::Compass8), ""},
        {8, 4, TChart::Luopan, int(R::Compass24), ""},
        {8, 5, TChart::None, 0, yun},
        {9, 0, TChart::Plan, int(S::SKFull), sk},
        {9, 1, TChart::Luopan, int(R::SKFull), sk},
        {9, 2, TChart::Plan, int(S::SK), yun},
        {9, 3, TChart::Luopan, int(R::SK), yun},
        {9, 4, TChart::Luopan, int(R::CityGate), ""},
        {9, 5, TChart::Luopan, int(R::PLC), ""},
        {9, 6, TChart::Luopan, int(R::InSide9Star), ""},
        {9, 7, TChart::Luopan, int(R::OutSide9Star), ""},
        {9, 8, TChart::Luopan, int(R::Compass8), ""},
        {9, 9, TChart::Luopan, int(R::Compass24), ""},
        {9, 10, TChart::None, 0, yun},
        {10, 0, TChart::Luopan, int(R::CK), ""},
        {10, 1, TChart::Luopan, int(R::Compass8), ""},
        {10, 2, TChart::Luopan, int(R::Compass24), ""},
        {10, 3, TChart::None, 0, ""},
        {20, 0, TChart::Luopan, int(R::Inter60D), "Inter60SB"},
        {20, 1, TChart::Luopan, int(R::Inter60T), "Inter60SB"},
        {20, 2, TChart::Luopan, int(R::Inter60TD), "Inter60SB"},
        {20, 3, TChart::Luopan, int(R::Compass8), "Inter60SB"},
        {20, 4, TChart::Luopan, int(R::Compass24), "Inter60SB"},
        {20, 5, TChart::None, 0, "Inter60SB"},
        {21, 0, TChart::Plan, int(S::GBFull), "FlowSB"},
        {21, 1, TChart::Luopan, int(R::GBFull), "FlowSB"},
        {21, 2, TChart::Plan, int(S::GB), ""},
        {21, 3, TChart::Luopan, int(R::GB), ""},
        {21, 4, TChart::Luopan, int(R::Compass8), ""},
        {21, 5, TChart::Luopan, int(R::Compass24), ""},
        {21, 6, TChart::None, 0, ""},
    };
    ASSERT_EQ(std::size(cases), 34u);
    for (const TViewCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "module " << c.Module << " view " << c.View);
        soft->SysOp->UserMpPos[std::size_t(c.Module)] = 2;
        Open(c.Module, c.View);
        if (c.Chart == TChart::Plan) {
            auto *plan = qobject_cast<TVojMpHouse *>(frame->NowMp);
            ASSERT_NE(plan, nullptr);
            EXPECT_EQ(int(plan->HouseViewType()), c.Kind);
            EXPECT_FALSE(frame->isO);
        } else if (c.Chart == TChart::Luopan) {
            auto *luopan = qobject_cast<TVojMpHouseO *>(frame->NowMp);
            ASSERT_NE(luopan, nullptr);
            EXPECT_EQ(int(luopan->HouseOViewType()), c.Kind);
            EXPECT_TRUE(frame->isO);
        } else {
            EXPECT_EQ(frame->NowMp, nullptr);
            EXPECT_TRUE(Shown(frame->HtPanel1));
            // The script view alone: the panel's place is reset.
            EXPECT_EQ(soft->SysOp->UserMpPos[std::size_t(c.Module)], 0);
        }
        EXPECT_EQ(ShownTools(), ExpectedTools(c));
        EXPECT_EQ(Shown(frame->SeatText), c.Chart == TChart::Luopan);
        EXPECT_EQ(Shown(frame->TowardText), c.Chart == TChart::Luopan);
        EXPECT_EQ(Shown(frame->DocButton), c.Module != 20);
        for (QToolButton *system :
             {frame->HouseBJSB, frame->HouseSKSB, frame->HouseCKSB, frame->HouseGBSB, frame->HouseInter60SB})
            EXPECT_EQ(system->isChecked(), system->property("Tag").toInt() == c.Module);
        EXPECT_EQ(frame->SaveSB->text(), Translate("BirResave"));
        frame->CancelButtonClick();
        WaitForRelease();
    }
    EXPECT_EQ(closes, 34);
}

// The burial system has no analysis: its button goes, but the system tabs
// stay where they were, so that a second tap at one place hits one tab.
TEST_F(HouseFrameTest, TheSystemTabsStayInPlaceWhenTheAnalysisButtonGoes)
{
    form->resize(1366, 768);
    frame = std::make_unique<THouseFrame>(form.get());
    Open(8, 0);
    QCoreApplication::processEvents();
    const auto places = [this] {
        QList<int> x;
        for (QToolButton *tab :
             {frame->HouseBJSB, frame->HouseSKSB, frame->HouseCKSB, frame->HouseGBSB, frame->HouseInter60SB})
            x << tab->mapTo(frame.get(), QPoint(0, 0)).x();
        return x;
    };
    ASSERT_TRUE(Shown(frame->DocButton));
    const QList<int> before = places();
    testpics::Save(form.get(), QStringLiteral("place/house-tabs-with-analysis"));
    frame->HouseInter60SB->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(soft->NowVojSoft, 20);
    EXPECT_FALSE(Shown(frame->DocButton));
    EXPECT_EQ(places(), before);
    testpics::Save(form.get(), QStringLiteral("place/house-tabs-without-analysis"));
    frame->HouseBJSB->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown(frame->DocButton));
    EXPECT_EQ(places(), before);
}

// In English the seat and facing angles of the Eight Mansions plan and the
// burial luopan's plate warnings read English, not "山0.0°" or "地盤:沖山".
TEST_F(HouseFrameTest, TheAngleAndBurialWarningWordsReadEnglishInEnglish)
{
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    form->resize(1366, 768);
    frame = std::make_unique<THouseFrame>(form.get());
    Open(8, 0);
    QCoreApplication::processEvents();
    ASSERT_NE(frame->NowMp, nullptr);
    const auto drawn = [this] {
        QStringList texts;
        for (const picturecheck::TDrawnText &t : picturecheck::DrawnTexts(*frame->NowMp))
            texts << t.Text;
        return texts;
    };
    QStringList texts = drawn();
    EXPECT_TRUE(texts.contains(QStringLiteral("Mountain 0.0°"))) << englishforms::Lines(texts);
    for (const QString &text : texts)
        EXPECT_FALSE(text.endsWith(QStringLiteral("°")) && englishforms::HasHan(text)) << text.toStdString();
    testpics::Save(form.get(), QStringLiteral("place/eight-mansions-en"));

    // The burial luopan with a clash on its earth plate.
    frame->HouseInter60SB->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(soft->NowVojSoft, 20);
    ASSERT_NE(frame->NowMp, nullptr);
    ASSERT_TRUE(soft->VojHouse->Inter60InfoD.contains(Term::SelInterCheck.value(1)))
        << soft->VojHouse->Inter60InfoD.toStdString();
    texts = drawn();
    EXPECT_TRUE(texts.contains(QStringLiteral("Earth plate: Clashing mountain"))) << englishforms::Lines(texts);
    for (const QString &text : texts)
        EXPECT_FALSE(text.contains(QLatin1Char(':')) && englishforms::HasHan(text)) << text.toStdString();
    testpics::Save(form.get(), QStringLiteral("place/burial-luopan-centre-en"));
}

TEST_F(HouseFrameTest, TheQianKunLuopanReadsInBothStylesAndLanguages)
{
    QStringList faint, spilled;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        frame = std::make_unique<THouseFrame>();
        frame->resize(420, 760);
        frame->show();
        Open(10, 0);
        QTest::qWait(50);
        // The plate's face is white whatever the style: its rings' inks are
        // dark.
        auto *luopan = frame->findChild<TVojMpHouseO *>();
        ASSERT_NE(luopan, nullptr);
        EXPECT_EQ(luopan->Color(), 0xFFFFFFFFu);
        for (const QString &line : contrastwalk::Faint(frame.get()))
            faint << Tag + QStringLiteral(": ") + line;
        testpics::Save(frame.get(), QStringLiteral("luopan-") + Tag);
        // Every label stands inside its ring, at the size the screen shows.
        for (const QString &line : picturecheck::RingTextsOutside(*luopan, luopan->width()))
            spilled << Tag + QStringLiteral(": ") + line;
    });
    faint.removeDuplicates();
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint.mid(0, 60));
    EXPECT_TRUE(spilled.isEmpty()) << picturecheck::Lines(spilled);
}

// The house record form, the star pair and the burial person's form, each
// opened from its button on the screen, read in both styles and languages.
TEST_F(HouseFrameTest, TheInputFormsReadInBothStylesAndLanguages)
{
    QStringList faint;
    const auto read = [&](const QString &Name, TVojFrame *Form) {
        ASSERT_TRUE(Form && Form->IsAttached()) << Name.toStdString();
        QTest::qWait(30);
        QWidget *root = Form->window();
        for (const QString &line : contrastwalk::Faint(root))
            faint << Name + QStringLiteral(": ") + line;
        testpics::Save(root, QStringLiteral("house-") + Name);
    };
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        frame = std::make_unique<THouseFrame>();
        frame->resize(420, 760);
        frame->show();
        Open(9, 0);
        frame->HouseDataSB->click();
        read(QStringLiteral("record-form-") + Tag, frame->HouseDataFrame.Frame());
        frame->HouseDataFrame.Frame()->CancelButtonClick();
        WaitForRelease();
        frame->SKSeatTowardSB->click();
        read(QStringLiteral("star-pair-") + Tag, frame->List2Frame.Frame());
        frame->List2Frame.Frame()->CancelButton->click();
        WaitForRelease();
        Open(20, 0);
        frame->Inter60SB->click();
        read(QStringLiteral("burial-person-") + Tag, frame->HouseBirFrame.Frame());
        frame->HouseBirFrame.Frame()->CancelButtonClick();
        WaitForRelease();
        frame.reset();
    });
    faint.removeDuplicates();
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint.mid(0, 60));
}

// The chart over a photo (from the chart menu's drawing item) and the live
// compass (from the angle menu) read in both styles and languages.
TEST_F(HouseFrameTest, ThePhotoPageAndTheCompassReadInBothStylesAndLanguages)
{
    QStringList faint;
    const auto read = [&](const QString &Name, TVojFrame *Page) {
        ASSERT_TRUE(Page && Page->IsAttached()) << Name.toStdString();
        QTest::qWait(30);
        // The chart's and the compass's own drawings are measured by their
        // own tests; here the bars, buttons and readouts around them.
        for (const QString &line : contrastwalk::Faint(Page->window(), {QStringLiteral("VojMpHouseO1")}))
            faint << Name + QStringLiteral(": ") + line;
        testpics::Save(Page->window(), QStringLiteral("house-") + Name);
    };
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        frame = std::make_unique<THouseFrame>();
        frame->resize(420, 760);
        frame->show();
        Open(8, 0);
        frame->HouseDrawFrameShow();
        read(QStringLiteral("photo-page-") + Tag, frame->HouseDrawFrame.Frame());
        THouseDrawFrame *page = frame->HouseDrawFrame.Frame();
        page->CancelButtonClick();
        if (page->MessageDlgFrame && page->MessageDlgFrame->IsAttached())
            page->MessageDlgFrame->NoButton->click();
        WaitForRelease();
        frame->MenuFrameShow(frame->AngleSB);
        frame->MenuFrame->MenuListViewItemClickEx(4, false);
        read(QStringLiteral("compass-") + Tag, frame->CompassFrame.Frame());
        frame->CompassFrame.Frame()->CancelButton->click();
        WaitForRelease();
        frame.reset();
    });
    faint.removeDuplicates();
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint.mid(0, 60));
}

// Where no program opens pictures, print keeps the picture in the pictures
// folder and says where, from the house screen's chart menu and from the
// photo page's output menu alike, as the personal chart screen does.
TEST_F(HouseFrameTest, PrintWithoutAPictureViewerKeepsThePictureAndSaysWhere)
{
    TVojOpen::SetOpener(QStringLiteral("/nonexistent/opener"));
    QDir(PicturesFolder()).removeRecursively();
    const auto kept = [] { return QDir(PicturesFolder()).entryList({QStringLiteral("*.png")}, QDir::Files); };
    const auto toasts = [this] { return toastchecks::Texts(frame->window()).join(u'|'); };
    // Print chosen from the menu Open shows on Owner, answered OK.
    const auto print = [](auto *Owner, const std::function<void()> &Open) {
        Open();
        ASSERT_TRUE(Owner->MenuFrame && Owner->MenuFrame->IsAttached());
        Owner->MenuFrame->MenuListViewItemClickEx(Owner->PrintMenuID, false);
        ASSERT_TRUE(Owner->MessageDlgFrame && Owner->MessageDlgFrame->IsAttached());
        Owner->MessageDlgFrame->OkButton->click();
    };
    Open(8, 0);
    frame->show();
    print(frame.get(), [this] { frame->MenuFrameShow(frame->HouseBJSB); });
    EXPECT_EQ(kept().size(), 1);
    EXPECT_TRUE(toasts().contains(PicturesFolder())) << toasts().toStdString();
    WaitForRelease();
    QDir(PicturesFolder()).removeRecursively();
    EXPECT_TRUE(QTest::qWaitFor([&] { return toasts().isEmpty(); }, 8000));

    frame->HouseDrawFrameShow();
    THouseDrawFrame *page = frame->HouseDrawFrame.Frame();
    ASSERT_TRUE(page && page->IsAttached());
    print(page, [page] { page->ShareSB->click(); });
    EXPECT_EQ(kept().size(), 1);
    EXPECT_TRUE(toasts().contains(PicturesFolder())) << toasts().toStdString();
    // Printed again within the same second (the clock stands still here),
    // the picture takes the same name and replaces the first one.
    WaitForRelease();
    print(page, [page] { page->ShareSB->click(); });
    EXPECT_EQ(kept().size(), 1);
    EXPECT_FALSE(toasts().contains(Translate("NoWriteFile").section(u'%', 0, 0))) << toasts().toStdString();
    TVojOpen::SetOpener(QStringLiteral("xdg-open"));
}

// The eight-mansion and flying-star plans as a new user meets them at
// 800x600 and 1366x768 in both styles and languages: no drawn caption runs
// two languages together, every text of the screen whole.
TEST_F(HouseFrameTest, ThePlansReadInOneLanguageInBothStylesLanguagesAndSizes)
{
    QStringList mixed, cut;
    for (const QSize size : {QSize(800, 600), QSize(1366, 768)}) {
        contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
            for (const int module : {8, 9}) {
                const QString name =
                    QStringLiteral("house%1-%2-%3x%4").arg(module).arg(Tag).arg(size.width()).arg(size.height());
                frame = std::make_unique<THouseFrame>();
                frame->show();
                Open(module, 0);
                frame->resize(size);
                QTest::qWait(50);
                auto *plan = frame->findChild<TVojMpHouse *>();
                ASSERT_NE(plan, nullptr) << name.toStdString();
                for (const QString &text :
                     englishforms::MixedTexts(picturecheck::Texts(picturecheck::DrawnTexts(*plan))))
                    mixed << name + QStringLiteral(": ") + text;
                for (const QString &line : textfit::CutTexts(frame.get()))
                    cut << name + QStringLiteral(": ") + line;
                testpics::Save(frame.get(), name);
            }
        });
    }
    EXPECT_TRUE(mixed.isEmpty()) << englishforms::Lines(mixed);
    EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);
}

// The top bar's mode buttons share the caption's room with the back and
// analysis buttons, and the tool buttons share the bottom bar: every name
// whole and none under its neighbours, with the analysis button (eight
// mansions, its most tools) and without it (burial siting), at the
// narrowest window and wider.
TEST_F(HouseFrameTest, TheModeButtonsShareTheTopBarWhole)
{
    QStringList cut;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        for (const int width : {360, 420, 800}) {
            for (const int module : {8, 20}) {
                form->resize(width, 640);
                frame = std::make_unique<THouseFrame>();
                Open(module, 1);
                QTest::qWait(30);
                const QString where = QStringLiteral("%1 %2 wide, module %3: ").arg(Tag).arg(width).arg(module);
                for (QWidget *bar : {static_cast<QWidget *>(frame->TopToolBar), frame->HouseToolBar})
                    for (const QString &line : textfit::CutTexts(bar) + textfit::ClippedTexts(bar))
                        cut << where + line;
                EXPECT_EQ(frame->DocButton->isVisible(), module != 20) << where.toStdString();
                if (width == 360 && module == 8)
                    testpics::Save(frame.get(), QStringLiteral("house-bar-") + Tag);
                frame->CancelButtonClick();
                WaitForRelease();
            }
        }
    });
    EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);
}

TEST_F(HouseFrameTest, ARefreshKeepsTheLuopanFillingTheChartArea)
{
    form->resize(800, 1000);
    Open(8, 1);
    QApplication::processEvents();
    const QRect placed = frame->NowMp->geometry();
    ASSERT_EQ(placed.width(), frame->MpLayout->width());
    // The application coming back to the front refreshes the chart.
    frame->ForegroundUpdate();
    EXPECT_EQ(frame->NowMp->geometry(), placed);
}

TEST_F(HouseFrameTest, APaperSettingShapesTheChartPicture)
{
    form->resize(900, 500);
    Open(21, 0);
    QApplication::processEvents();
    const QSize shown = frame->NowMp->size();
    ASSERT_GT(shown.width(), shown.height());
    soft->SysOp->PaperScale = 1; // A4
    const QImage picture = frame->ChartPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_NEAR(double(picture.width()) / picture.height(), 297.0 / 210.0, 0.03);
    EXPECT_EQ(frame->NowMp->size(), shown); // the chart goes back to its place
}

TEST_F(HouseFrameTest, LeavingTheScriptListWithoutAScriptLeavesTheScriptView)
{
    soft->SysOp->UserMp[9].clear();
    Open(9, 10);
    // No script to show: the list opens to choose one.
    TProgListFrame *list = frame->ProgListFrame.Frame();
    ASSERT_TRUE(list && list->IsAttached());
    EXPECT_TRUE(list->SelectionMode);
    list->CancelButtonClick();
    EXPECT_EQ(soft->SysOp->LastMp[9], 0);
    WaitForRelease();
    frame->CancelButtonClick();
    WaitForRelease();
    Open(9, soft->SysOp->LastMp[9]);
    EXPECT_NE(qobject_cast<TVojMpHouse *>(frame->NowMp), nullptr);
}

TEST_F(HouseFrameTest, AViewBeyondTheListShowsNoChart)
{
    Open(21, 7);
    EXPECT_EQ(frame->NowMp, nullptr);
    EXPECT_TRUE(Shown(frame->HtPanel1));
}

TEST_F(HouseFrameTest, TheSeatTurnsByStepsTypedAnglesAndMountains)
{
    Open(8, 1);
    EXPECT_EQ(frame->TowardText->text(), QStringLiteral("▲午向：180.00°▲"));
    EXPECT_EQ(frame->SeatText->text(), QStringLiteral("▼子山：0.00°▼"));
    // A typed facing of 90 degrees seats the house at 270.
    QTest::mouseClick(frame->TowardText, Qt::LeftButton);
    QInputDialog *query = Query("AngleQuery");
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->textValue(), QStringLiteral("180.00"));
    query->setTextValue(QStringLiteral("90"));
    query->accept();
    EXPECT_DOUBLE_EQ(soft->VojHouse->Angle(), 270);
    EXPECT_TRUE(frame->HouseDataModify);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Text that is no number counts as 0.
    QTest::mouseClick(frame->SeatText, Qt::LeftButton);
    query = Query("AngleQuery");
    ASSERT_NE(query, nullptr);
    query->setTextValue(QStringLiteral("north"));
    query->accept();
    EXPECT_DOUBLE_EQ(soft->VojHouse->Angle(), 0);

    // The square plan steps by one degree through north.
    WaitForRelease();
    Open(8, 0);
    soft->VojHouse->SetAngle(359);
    frame->IncAngleSB->click();
    EXPECT_DOUBLE_EQ(soft->VojHouse->Angle(), 0);
    frame->DecAngleSB->click();
    EXPECT_DOUBLE_EQ(soft->VojHouse->Angle(), 359);
    // The mountain list of the angle menu: item 7 is 卯 at 90 degrees.
    frame->MenuFrameShow(frame->AngleSB);
    ChooseMenu(1);
    EXPECT_EQ(frame->SeatCB->count(), 24);
    frame->SeatCB->activated(7);
    EXPECT_DOUBLE_EQ(soft->VojHouse->Angle(), 90);
    // The 72 lines: the centre line of 子 is north.
    frame->MenuFrameShow(frame->AngleSB);
    ChooseMenu(0);
    EXPECT_EQ(frame->SeatCB->count(), 72);
    frame->SeatCB->activated(4);
    EXPECT_DOUBLE_EQ(soft->VojHouse->Angle(), 0);
    // A tapped border mountain seats the house at its centre.
    auto *plan = qobject_cast<TVojMpHouse *>(frame->NowMp);
    ASSERT_NE(plan, nullptr);
    plan->Seat24Sel = 13; // 午
    frame->HouseChartSelClick();
    EXPECT_DOUBLE_EQ(soft->VojHouse->Angle(), 180);
}

TEST_F(HouseFrameTest, PeriodsSetTheHouseYearAndMarkTheRecord)
{
    Open(9, 0);
    for (const auto &[period, year] : {std::pair{9, 2025}, std::pair{1, 1865}}) {
        frame->HouseDataModify = false;
        frame->MenuFrameShow(frame->YunSB);
        ChooseMenu(period);
        EXPECT_EQ(soft->VojHouse->MyHouse().HouseDate().Year(), year);
        EXPECT_EQ(soft->VojHouse->MyHouse().HouseDate().Month(), 5); // month and day stay
        EXPECT_TRUE(frame->HouseDataModify);
        WaitForRelease();
    }
    EXPECT_EQ(soft->VojHouse->SKYun, 1);
}

TEST_F(HouseFrameTest, TheFlowBarStepsTheFlowDateAndItsEntryTypesOne)
{
    TVojDate &flow = soft->VojHouse->MyHouse().FlowDate();
    flow.SetVojDate(1, 2020, 3, 10, 12, 0, 0, 0);
    Open(21, 0);
    ASSERT_TRUE(Shown(frame->FlowSB));
    frame->FlowSB->click();
    TDateAdjFrame *bar = frame->DateAdjFrame;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Shown(bar));
    // The house keeps no moment of its own to store or go back to.
    EXPECT_FALSE(Shown(bar->SaveSB));
    EXPECT_FALSE(Shown(bar->SrcBirSB));
    const QImage before = frame->NowMp->grab().toImage();
    struct TStep
    {
        QToolButton *Button;
        int Year, Month, Day, Hour;
    };
    for (const TStep &step : {TStep{bar->IncYearSB, 2021, 3, 10, 12}, TStep{bar->DecMonthSB, 2021, 2, 10, 12},
                              TStep{bar->IncDaySB, 2021, 2, 11, 12}, TStep{bar->IncHourSB, 2021, 2, 11, 14},
                              TStep{bar->DecHourSB, 2021, 2, 11, 12}}) {
        SCOPED_TRACE(step.Button->objectName().toStdString());
        step.Button->click();
        EXPECT_EQ(flow.Year(), step.Year);
        EXPECT_EQ(flow.Month(), step.Month);
        EXPECT_EQ(flow.Day(), step.Day);
        EXPECT_EQ(flow.Hour(), step.Hour);
    }
    EXPECT_TRUE(Shown(bar)); // stays for the next step
    // Opening a menu puts the bar away.
    frame->MenuFrameShow(frame->AngleSB);
    EXPECT_FALSE(Shown(bar));
    ChooseMenu(-1);
    WaitForRelease();
    frame->FlowSB->click();
    ASSERT_TRUE(Shown(bar));
    // The flow year's stars moved: the chart was drawn again.
    EXPECT_NE(frame->NowMp->grab().toImage(), before);
    testpics::Save(form.get(), QStringLiteral("house-flow-bar"));
    bar->InputDateSB->click();
    ASSERT_TRUE(frame->InputDateFrame && frame->InputDateFrame->IsAttached());
    TInputDateFrame &input = *frame->InputDateFrame.Frame();
    input.InputVojDate->SetVojDate(1, 1999, 9, 9, 9, 0, 0, 0);
    input.DatesFrame->OpToForm(); // as if typed on the keypad
    input.OkButtonClick();
    EXPECT_EQ(flow.Year(), 1999);
    WaitForRelease();
    frame->FlowSB->click();
    EXPECT_FALSE(Shown(bar));
}

// The flow bar's date dialog takes its calendar type, its year rows and its
// hour list from the settings and the module, and a lunar date typed there
// becomes the flow date.
TEST_F(HouseFrameTest, TheFlowDateDialogTakesALunarDate)
{
    QStringList messages;
    SetPlatformDialogs({[&messages](const QString &Text) { messages << Text; }, {}, {}});
    soft->VojHouse->MyHouse().FlowDate().SetVojDate(1, 2020, 3, 10, 12, 0, 0, 0);
    Open(21, 0);
    datedialog::PrepareSettings(soft->VojHouse->MyHouse().HouseDate());
    soft->IsStyleLight = true; // the light style the test world's form shows, as the main form finds it
    frame->FlowSB->click();
    ASSERT_NE(frame->DateAdjFrame, nullptr);
    frame->DateAdjFrame->InputDateSB->click();
    ASSERT_TRUE(frame->InputDateFrame && frame->InputDateFrame->IsAttached());
    TInputDateFrame &input = *frame->InputDateFrame.Frame();
    datedialog::TypeLunarDate(input, form.get(), QStringLiteral("date-dialog-house-flow"), messages);
    input.OkButton->click();
    datedialog::ExpectTypedDate(soft->VojHouse->MyHouse().FlowDate());
    SetPlatformDialogs({});
}

TEST_F(HouseFrameTest, SystemButtonsSwitchAtOnceAndTheCurrentOneOpensItsMenu)
{
    Open(8, 0);
    // A chart without a script page beside it drops a pending address.
    frame->VojProg1->OpenURLStr = QStringLiteral("https://example.org/");
    frame->HouseSKSB->click();
    EXPECT_EQ(soft->NowVojSoft, 9);
    EXPECT_TRUE(frame->VojProg1->OpenURLStr.isEmpty());
    EXPECT_FALSE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    frame->HouseSKSB->click();
    ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
    EXPECT_EQ(frame->UserMenuID, 10); // the script view follows the chart kinds
    // The chart kind chosen is kept for the module and rebuilt.
    ChooseMenu(3);
    EXPECT_EQ(soft->SysOp->LastMp[9], 3);
    EXPECT_EQ(qobject_cast<TVojMpHouseO *>(frame->NowMp)->HouseOViewType(), THouseOViewType::SK);
    WaitForRelease();
    // The burial system has no script view in its menu; a header line
    // rebuilds the chart unchanged.
    frame->HouseInter60SB->click();
    frame->HouseInter60SB->click();
    EXPECT_EQ(frame->UserMenuID, -999);
    TVojCustomPaint *before = frame->NowMp;
    ChooseMenu(-1);
    EXPECT_NE(frame->NowMp, before);
    EXPECT_EQ(qobject_cast<TVojMpHouseO *>(frame->NowMp)->HouseOViewType(), THouseOViewType::Inter60D);
}

TEST_F(HouseFrameTest, TheScriptPanelTakesItsPlaceBesideTheChart)
{
    form->resize(900, 500);
    Open(8, 0);
    frame->MenuFrameShow(frame->UserMpPosSB);
    ChooseMenu(1); // the item itself: stored and rebuilt at once
    EXPECT_EQ(soft->SysOp->UserMpPos[8], 1);
    EXPECT_TRUE(Shown(frame->HtPanel1));
    EXPECT_EQ(frame->MainLayout->orientation(), Qt::Horizontal);
    EXPECT_EQ(frame->MainLayout->indexOf(frame->HtPanel1), 0); // left of the chart
    WaitForRelease();
    frame->MenuFrameShow(frame->UserMpPosSB);
    ChooseMenu(2, true); // the item's button: stored, then the script list
    EXPECT_EQ(soft->SysOp->UserMpPos[8], 2);
    EXPECT_TRUE(frame->ProgListFrame && frame->ProgListFrame->IsAttached());
    EXPECT_TRUE(frame->ProgListFrame->SelectionMode);
}

TEST_F(HouseFrameTest, OccupantsAndTheHouseTrigramDriveTheEightMansions)
{
    TMyHouse &house = soft->VojHouse->MyHouse();
    const std::pair<int, const char *> people[] = {{1984, "甲"}, {1990, "乙"}};
    for (const auto &[year, name] : people) {
        TMyData &person = house.AddOccupant();
        person.NameSrc = QString::fromUtf8(name);
        person.Sex = 1;
        person.FateDate().SetVojDate(1, year, 8, 1, 12, 0, 0, 0);
    }
    house.AccHouseBirDivin();
    // The chart of the house trigram, and an occupant's left over from an
    // earlier showing: the screen shows the house's again.
    soft->VojHouse->AccBJ();
    const int houseTrigram = soft->VojHouse->BJDivin;
    const int seatStar = soft->VojHouse->BJData[0].Star;
    soft->VojHouse->UserBJ_Bir = 1;
    soft->VojHouse->UserBJ = 6;
    soft->VojHouse->AccBJ();
    ASSERT_NE(soft->VojHouse->BJData[0].Star, seatStar);
    Open(8, 0);
    EXPECT_EQ(soft->VojHouse->BJDivin, houseTrigram);
    EXPECT_EQ(soft->VojHouse->BJData[0].Star, seatStar);
    const float fontScale = soft->SysOp->FontScale;
    soft->SysOp->FontScale = 1.5f;
    frame->UserBJSB->click();
    ASSERT_EQ(frame->UserBJCB->count(), 3);
    // The list drops from the button's corner, its rows wide enough for a
    // whole occupant line.
    EXPECT_EQ(frame->UserBJCB->pos(), frame->UserBJSB->mapTo(frame->UserBJCB->parentWidget(), QPoint(0, 0)));
    EXPECT_EQ(frame->UserBJCB->view()->minimumWidth(), 480);
    frame->UserBJCB->hidePopup();
    soft->SysOp->FontScale = fontScale;
    EXPECT_EQ(frame->UserBJCB->itemText(0), QStringLiteral("1984甲子年7西兌命 (甲)"));
    EXPECT_EQ(frame->UserBJCB->itemText(2), Translate("ShowBJDivin"));
    frame->UserBJCB->activated(1);
    EXPECT_EQ(soft->VojHouse->UserBJ_Bir, 1);
    EXPECT_EQ(soft->VojHouse->UserBJ, Divin8ToSeat8(house.MyDataList[1]->Tag));
    EXPECT_FALSE(frame->HouseDataModify); // the occupant choice is not stored
    frame->UserBJCB->activated(2);
    EXPECT_EQ(soft->VojHouse->UserBJ, -1);
    // The house trigram: item 1 is 坎, the first the automatic one.
    frame->MyBJDivinSB->click();
    frame->MyBJDivinCB->activated(1);
    EXPECT_EQ(house.MyBJDivin, 0);
    EXPECT_EQ(soft->VojHouse->BJDivin, 0);
    EXPECT_TRUE(frame->HouseDataModify);
    frame->MyBJDivinCB->activated(0);
    EXPECT_EQ(house.MyBJDivin, -1);
}

// In English an occupant reads in English wherever the screens list it: the
// occupant pick list and the record form's rows as the chart's centre names
// the life trigram ("7 West group Dui Fate"), and the year list of the
// person form beside its "F" and "M" buttons.
TEST_F(HouseFrameTest, InEnglishTheOccupantsAndTheYearListReadInEnglish)
{
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    soft->SysOp->LangID = LangEN;
    TMyHouse &house = soft->VojHouse->MyHouse();
    TMyData &person = house.AddOccupant();
    person.NameSrc = QStringLiteral("Chen");
    person.Sex = 1;
    person.FateDate().SetVojDate(1, 1984, 8, 1, 12, 0, 0, 0);
    house.AccHouseBirDivin();
    Open(8, 0);
    QStringList chinese;
    const auto read = [&](const QString &Where, const QString &Text) {
        if (englishforms::HasHan(Text))
            chinese << Where + QStringLiteral(": ") + Text;
    };
    frame->UserBJSB->click();
    frame->UserBJCB->hidePopup();
    ASSERT_EQ(frame->UserBJCB->count(), 2);
    read(QStringLiteral("occupant list"), frame->UserBJCB->itemText(0));
    EXPECT_TRUE(frame->UserBJCB->itemText(0).contains(QStringLiteral("7 West group Dui Fate")))
        << frame->UserBJCB->itemText(0).toStdString();
    frame->HouseDataSB->click();
    THouseDataFrame *data = frame->HouseDataFrame.Frame();
    ASSERT_TRUE(data && data->IsAttached());
    ASSERT_EQ(data->BirListView->count(), 1);
    read(QStringLiteral("record form row"), data->BirListView->item(0)->text());
    data->BirListView->setCurrentRow(0);
    data->BirEditSB->click();
    THouseBirFrame *bir = data->HouseBirFrame.Frame();
    ASSERT_TRUE(bir && bir->IsAttached());
    read(QStringLiteral("year list"), bir->YearListView->item(184)->text());
    EXPECT_EQ(bir->YearListView->item(184)->text(), QStringLiteral("1984 Jia-Zi Year\nFemale Gen / Male Dui"));
    bir->CancelButtonClick();
    data->CancelButtonClick();
    WaitForRelease();
    soft->SysOp->LangID = LangTW;
    EXPECT_TRUE(chinese.isEmpty()) << englishforms::Lines(chinese);
}

TEST_F(HouseFrameTest, WithoutOccupantsTheTrigramButtonOpensTheRecordForm)
{
    Open(8, 0);
    frame->UserBJSB->click();
    ASSERT_TRUE(frame->HouseDataFrame && frame->HouseDataFrame->IsAttached());
    EXPECT_FALSE(Shown(frame->DialogPanel));
}

TEST_F(HouseFrameTest, PalaceTapsHandTheScriptTheTrigramNumber)
{
    struct TTap
    {
        int Module, View, Palace, Expected; // -1: nothing runs
    };
    // The flying stars' palace script, shown under the module's short name.
    const QString script = ProgFolder() + QStringLiteral("tw/a22.mp/Gon.prg");
    QDir().mkpath(QFileInfo(script).path());
    {
        TVojProg program(soft.get());
        program.LoadFromText(QStringLiteral("設定:p=1\npalace #{Prog[0]}#\n"));
        ASSERT_TRUE(program.SaveToFile(script, false));
    }
    struct TRemoved
    {
        QString Path;
        ~TRemoved() { QFile::remove(Path); }
    } removed{script};
    const TTap taps[] = {{9, 0, 8, 8}, {9, 0, 0, 6}, {21, 0, 4, 3}, {8, 0, 0, 6}, {8, 0, 8, -1}};
    for (const TTap &t : taps) {
        SCOPED_TRACE(testing::Message() << t.Module << " palace " << t.Palace);
        Open(t.Module, t.View);
        frame->VojProg1->Vars().clear();
        auto *plan = qobject_cast<TVojMpHouse *>(frame->NowMp);
        ASSERT_NE(plan, nullptr);
        plan->Seat24Sel = -1;
        plan->Gon9Sel = t.Palace;
        frame->HouseChartSelClick();
        if (t.Expected < 0)
            EXPECT_FALSE(frame->VojProg1->Vars().contains(QStringLiteral("Prog[0]")));
        else
            EXPECT_EQ(frame->VojProg1->Vars().value(QStringLiteral("Prog[0]")).toInt(), t.Expected);
        if (t.Module == 9) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return frame->HtmlViewFrame && frame->HtmlViewFrame->IsAttached(); }))
                << frame->VojProg1->ProgError.Report().toStdString();
            EXPECT_EQ(frame->ProgCaption, QStringLiteral("玄空"));
            ASSERT_TRUE(frame->HtmlViewFrame && frame->HtmlViewFrame->IsAttached());
            EXPECT_TRUE(frame->HtmlViewFrame->HtmlText.contains(QStringLiteral("palace %1").arg(t.Expected)));
            frame->HtmlViewFrame->CancelButtonClick();
            WaitForRelease();
        }
        EXPECT_DOUBLE_EQ(soft->VojHouse->Angle(), 0); // a palace tap never turns the house
        frame->CancelButtonClick();
        WaitForRelease();
    }
}

TEST_F(HouseFrameTest, TheStarPairStoresAutomaticAsMinusOne)
{
    soft->VojHouse->VojHouseOp().SeatNumSymbol = QStringLiteral("➀➁➂➃➄➅➆➇➈");
    Open(9, 0);
    frame->SKSeatTowardSB->click();
    TList2Frame *pair = frame->List2Frame.Frame();
    ASSERT_TRUE(pair && pair->IsAttached());
    ASSERT_EQ(pair->ListView1->count(), 10);
    EXPECT_EQ(pair->ListView1->item(0)->text(), QStringLiteral("山星：自動"));
    EXPECT_EQ(pair->ListView1->item(1)->text(), QStringLiteral("山星：➀"));
    EXPECT_EQ(pair->ListView1->currentRow(), 0);
    // The lists stand in for the whole screen until they close.
    EXPECT_TRUE(frame->isHidden());
    pair->ListView1->setCurrentRow(1);
    pair->ListView2->setCurrentRow(0);
    pair->OkButton->click();
    EXPECT_FALSE(frame->isHidden());
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    EXPECT_EQ(soft->VojHouse->MyHouse().MySKSeat, 1);
    EXPECT_EQ(soft->VojHouse->MyHouse().MySKToward, -1);
    EXPECT_TRUE(frame->HouseDataModify);
}

TEST_F(HouseFrameTest, ANewHouseAsksForAPersonAtEverySave)
{
    soft->UseBirDB = false;
    const int key = StorePerson(QStringLiteral("陳大文"));
    std::vector<QString> captions;
    SetCastPersonPicker([&](const QString &Caption, TPickedPersonDone Done) {
        captions.push_back(Caption);
        Done({true, key, QStringLiteral("陳大文")});
    });
    Open(9, 0);
    EXPECT_EQ(frame->SaveSB->text(), Translate("BirSave"));
    for (int round = 0; round < 2; ++round) {
        frame->SaveSB->click();
        QInputDialog *query = Query("ItemTextQuery");
        ASSERT_NE(query, nullptr);
        // The question in the caption, in words; no prompt by the field.
        EXPECT_EQ(query->windowTitle(), QStringLiteral("請輸入事由"));
        EXPECT_TRUE(query->labelText().isEmpty()) << query->labelText().toStdString();
        // An empty title keeps the old one and still goes to the picker.
        query->setTextValue(round == 0 ? QStringLiteral("新宅") : QString());
        query->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(captions.size(), 2u);
    EXPECT_EQ(CountRows(QStringLiteral("SELECT COUNT(*) FROM BirHouse WHERE iBirKey=:k"), key), 2);
    EXPECT_EQ(Column(QStringLiteral("tItem"), LastHouseKey()), QStringLiteral("新宅"));
    EXPECT_EQ(CountRows(QStringLiteral("SELECT iHouseCount FROM Bir WHERE iKey=:k"), key), 2);
    EXPECT_TRUE(soft->SysOp->LastBirModify);
}

TEST_F(HouseFrameTest, PickingThePersonLeavesTheCurrentPersonAlone)
{
    soft->UseBirDB = false;
    TMyData &current = soft->MyData();
    current.FateDate().SetVojDate(1, 1970, 3, 3, 3, 3, 0, 0);
    const double moment = current.FateDate().DateTime();
    const QString name = current.NameSrc;
    TMyData other;
    other.NameSrc = QStringLiteral("王小明");
    other.FateDate().SetVojDate(1, 2001, 9, 9, 9, 9, 0, 0);
    const int key = soft->VojDB->MyDataToDB(other, true, soft->SysOp->LastBirGroup);
    RegisterScreens(); // the record browser as the picker
    Open(8, 0);
    frame->SaveSB->click();
    Query("ItemTextQuery")->accept();
    TBirDBFrame *picker = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *f = qobject_cast<TBirDBFrame *>(w); f && f->OnlySelBir)
            picker = f;
    ASSERT_NE(picker, nullptr);
    picker->resize(480, 800);
    picker->show();
    QApplication::processEvents();
    int row = -1;
    for (int i = 0; i < picker->BirListModel->Count(); ++i)
        if (picker->BirListModel->Item(i).Key == key)
            row = i;
    ASSERT_GE(row, 0);
    const QRect rect = picker->BirListView->visualRect(picker->BirListModel->index(row));
    QTest::mouseClick(picker->BirListView->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(CountRows(QStringLiteral("SELECT COUNT(*) FROM BirHouse WHERE iBirKey=:k"), key), 1);
    EXPECT_DOUBLE_EQ(current.FateDate().DateTime(), moment);
    EXPECT_EQ(current.NameSrc, name);
    ClearModuleScreens();
}

TEST_F(HouseFrameTest, AStoredHouseIsSavedInPlace)
{
    const int person = StorePerson(QStringLiteral("陳大文"));
    soft->MyData().Key = person;
    TMyHouse &house = soft->VojHouse->MyHouse();
    house.Key = soft->MyHouseToDB(house, person, true);
    ASSERT_GT(house.Key, 0);
    Open(8, 0);
    frame->IncAngleSB->click();
    frame->SaveSB->click();
    EXPECT_FALSE(frame->HouseDataModify);
    EXPECT_EQ(CountRows(QStringLiteral("SELECT COUNT(*) FROM BirHouse WHERE iBirKey=:k"), person), 1);
    EXPECT_EQ(Column(QStringLiteral("rAngle"), house.Key).toDouble(), 1.0);
    EXPECT_TRUE(Toasts().contains(Translate("SaveHouse")));
}

TEST_F(HouseFrameTest, LeavingATurnedStoredHouseAsksAboutTheHouse)
{
    const int person = StorePerson(QStringLiteral("陳大文"));
    soft->MyData().Key = person;
    TMyHouse &house = soft->VojHouse->MyHouse();
    house.Key = soft->MyHouseToDB(house, person, true);
    Open(8, 0);
    frame->IncAngleSB->click();
    frame->CancelButtonClick();
    ASSERT_TRUE(frame->MessageDlgFrame && frame->MessageDlgFrame->IsAttached());
    QStringList shown;
    for (const QLabel *label : frame->MessageDlgFrame->findChildren<QLabel *>())
        shown << label->text();
    // The drawing laid over a house has its own question; this one is the
    // house's.
    EXPECT_TRUE(shown.contains(Translate("SaveHouseChgDlg"))) << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.contains(Translate("SaveHouseDlg")));
    frame->MessageDlgFrame->CancelButtonClick();
}

TEST_F(HouseFrameTest, TheFirstUseTourLightsEachStepThroughAHoleThenEnds)
{
    soft->SysOp->Remind[8] = true;
    form->resize(720, 640);
    Open(8, 0);
    TRemindOverlay &remind = *frame->RemindRectangle;
    ASSERT_TRUE(Shown(&remind));
    const double h = frame->TopToolBar->height();
    const auto in = [this](const QWidget *W) { return QRectF(W->mapTo(frame.get(), QPoint(0, 0)), QSizeF(W->size())); };
    const struct
    {
        QWidget *Target;
        const char *Word;
    } steps[] = {
        {frame->MpButtonScrollBox, "RemindMpMenu"},
        {frame->HouseToolLayout, "RemindHouse"},
        {frame->MpLayout, "RemindMp"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.Word);
        // The chart's hole stands a tenth of its height inside it.
        const QRectF target = in(step.Target);
        const double d = step.Target == frame->MpLayout ? target.height() / 10 : 0;
        EXPECT_EQ(remind.Hole(), target.adjusted(d, d, -d, -d));
        EXPECT_FALSE(remind.HoleIsCircle());
        EXPECT_EQ(remind.Caption(), Translate(step.Word));
        EXPECT_TRUE(remind.Blinking());
        // The target shows through; the rest of the screen is dimmed.
        EXPECT_FALSE(remind.DimPath().contains(remind.Hole().center()));
        const QPointF beside(remind.Hole().center().x(),
                             remind.Hole().top() > 8 ? remind.Hole().top() - 4 : remind.Hole().bottom() + 4);
        EXPECT_TRUE(remind.DimPath().contains(beside));
        // The caption in a font 0.6 of the top bar high, both lines on the screen.
        EXPECT_GE(remind.LabelRect().height(), 2 * 0.6 * h);
        EXPECT_TRUE(QRectF(frame->rect()).contains(remind.LabelRect()));
        EXPECT_FALSE(remind.LabelRect().intersects(remind.Hole()));
        remind.SetBlinking(false); // the caption at full strength for the picture
        testpics::Save(form.get(), QStringLiteral("house-tour-") + step.Word);
        frame->RemindRectangleClick();
    }
    // Three steps for the house modules: then the tour is over for good.
    EXPECT_FALSE(Shown(&remind));
    EXPECT_FALSE(remind.Blinking());
    EXPECT_FALSE(soft->SysOp->Remind[8]);
}

// The chart's notes take the text scale in either editor.
TEST_F(HouseFrameTest, TheNotesEditorFollowsTheTextScale)
{
    Open(8, 0);
    soft->SysOp->HtmlViewScale = 1.5f;
    for (const int memoEdit : {1, 0}) {
        soft->SysOp->MemoEdit = memoEdit;
        frame->MemoCB->activated(0);
        TMemoFrame *memo = frame->MemoFrame.Frame();
        ASSERT_TRUE(memo && memo->IsAttached());
        const QFont font = memo->UseHtmlEdit ? memo->HtmlEditor1->document()->defaultFont() : memo->TextMemo->font();
        EXPECT_EQ(memo->UseHtmlEdit, memoEdit == 0);
        EXPECT_EQ(font.pixelSize(), 30);
        memo->CancelButtonClick();
        WaitForRelease();
    }
}

TEST_F(HouseFrameTest, MemoTextsGoStraightIntoTheirColumnsAsBoundValues)
{
    const int person = StorePerson(QStringLiteral("陳大文"));
    TMyHouse &house = soft->VojHouse->MyHouse();
    house.Key = soft->MyHouseToDB(house, person, true);
    Open(8, 0);
    const QString text = QStringLiteral("O'Brien's \"house\"; DROP TABLE BirHouse; --");
    const char *columns[] = {"tMemo", "tUndergo", "tNote"};
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(columns[type]);
        frame->MemoCB->activated(type);
        TMemoFrame *memo = frame->MemoFrame.Frame();
        ASSERT_TRUE(memo && memo->IsAttached());
        memo->findChild<QPlainTextEdit *>()->setPlainText(text + QString::number(type));
        memo->OkButtonClick();
        // Stored as the record mapping keeps text lists: one line each.
        EXPECT_EQ(Column(QString::fromLatin1(columns[type]), house.Key), text + QString::number(type) + '\n');
        WaitForRelease();
    }
    EXPECT_EQ(house.Undergo, QStringList{text + QStringLiteral("1")});
    EXPECT_FALSE(frame->HouseDataModify); // a memo is no change of the chart
    // A house never stored keeps its text and writes no row.
    house.Key = 0;
    frame->MemoFrameShow(0);
    frame->MemoFrame.Frame()->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("later"));
    frame->MemoFrame.Frame()->OkButtonClick();
    EXPECT_EQ(house.Memo, QStringList{QStringLiteral("later")});
    EXPECT_EQ(CountRows(QStringLiteral("SELECT COUNT(*) FROM BirHouse WHERE tMemo='later' AND :k=:k"), 0), 0);
}

struct TCloseCase
{
    bool Stored;
    bool Modified;
    int Answer; // 0: no question expected
    bool Closes;
    bool Saves;
    bool ReadOnly = false; // the record database refuses every write
};

TEST_F(HouseFrameTest, OnlyAChangedStoredHouseAsksBeforeClosing)
{
    const int person = StorePerson(QStringLiteral("陳大文"));
    soft->MyData().Key = person;
    const TCloseCase cases[] = {
        {false, true, 0, true, false},
        {true, false, 0, true, false},
        {true, true, mrYes, true, true},
        {true, true, mrNo, true, false},
        {true, true, mrCancel, false, false},
        // Yes with a save that fails: the screen stays and says why.
        {true, true, mrYes, false, false, true},
    };
    for (const TCloseCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Stored << c.Modified << c.Answer);
        TMyHouse &house = soft->VojHouse->MyHouse();
        house.Angle = 0;
        house.Key = soft->MyHouseToDB(house, person, true);
        soft->UseBirDB = c.Stored;
        const int before = closes;
        Open(8, 0);
        if (c.Modified)
            frame->IncAngleSB->click();
        if (c.ReadOnly)
            soft->VojDB->VojBirDB()->Exec(QStringLiteral("PRAGMA query_only = ON"));
        frame->CancelButtonClick();
        TMessageDlgFrame *question = frame->MessageDlgFrame.Frame();
        const bool asked = question && question->IsAttached();
        EXPECT_EQ(asked, c.Answer != 0);
        if (asked) {
            (c.Answer == mrYes  ? question->YesButton
             : c.Answer == mrNo ? question->NoButton
                                : question->CancelButton)
                ->click();
        }
        EXPECT_EQ(closes - before, c.Closes ? 1 : 0);
        if (c.ReadOnly) {
            soft->VojDB->VojBirDB()->Exec(QStringLiteral("PRAGMA query_only = OFF"));
            ASSERT_TRUE(frame->MessageBoxFrame && frame->MessageBoxFrame->IsAttached());
            EXPECT_TRUE(frame->MessageBoxFrame->CaptionLabel->text().startsWith(QStringLiteral("儲存檔案錯誤！")));
            EXPECT_TRUE(frame->HouseDataModify); // the change is still there to save
        }
        EXPECT_EQ(Column(QStringLiteral("rAngle"), house.Key).toDouble(), c.Saves ? 1.0 : 0.0);
        if (!c.Closes) {
            WaitForRelease();
            frame->HouseDataModify = false;
            frame->CancelButtonClick();
        }
        WaitForRelease();
    }
}

} // namespace

namespace {

// A point on the luopan's rings, At degrees round from straight up.
QPoint RingPoint(const QWidget &Luopan, double At)
{
    const double r = 0.36 * std::min(Luopan.width(), Luopan.height());
    const double a = qDegreesToRadians(At);
    return Luopan.rect().center() + QPoint(int(std::lround(r * std::sin(a))), int(-std::lround(r * std::cos(a))));
}

} // namespace

// A tap on a luopan, or on the first-use guide over it, turns nothing: the
// house keeps its facing (which the other house charts and later quick
// charts share) and nothing is marked changed. A drag along the rings turns
// the dwelling.
TEST_F(HouseFrameTest, OnlyADragTurnsTheLuopanNeverATap)
{
    const std::pair<int, int> screens[] = {{10, 0}, {20, 0}, {8, 1}, {9, 1}, {21, 1}};
    form->resize(800, 600);
    for (const auto &[module, view] : screens) {
        SCOPED_TRACE(testing::Message() << "module " << module << " view " << view);
        soft->VojHouse->MyHouse().Angle = 10;
        soft->VojHouse->AccHouse();
        soft->SysOp->Remind[std::size_t(module)] = true;
        frame = std::make_unique<THouseFrame>();
        Open(module, view);
        QApplication::processEvents();
        auto *luopan = qobject_cast<TVojMpHouseO *>(frame->NowMp);
        ASSERT_NE(luopan, nullptr);
        const double before = frame->SeatAngle();
        // The guide's taps land on the guide, whatever lies under it.
        ASSERT_FALSE(frame->RemindRectangle->isHidden());
        for (int step = 0; step < 8 && !frame->RemindRectangle->isHidden(); ++step) {
            const QPoint at = luopan->mapTo(frame.get(), RingPoint(*luopan, 90));
            QWidget *under = frame->childAt(at);
            ASSERT_EQ(under, frame->RemindRectangle);
            QTest::mouseClick(under, Qt::LeftButton, {}, at);
        }
        EXPECT_TRUE(frame->RemindRectangle->isHidden());
        EXPECT_DOUBLE_EQ(frame->SeatAngle(), before);
        // Taps on the rings themselves.
        for (const double at : {0.0, 90.0, 200.0}) {
            QTest::mouseClick(luopan, Qt::LeftButton, {}, RingPoint(*luopan, at));
            EXPECT_DOUBLE_EQ(frame->SeatAngle(), before) << at;
        }
        EXPECT_FALSE(frame->HouseDataModify);
        EXPECT_FALSE(luopan->NowRotateAnimation);
        testpics::Save(frame.get(), QStringLiteral("luopan-after-taps-%1-%2").arg(module).arg(view));
        // A drag a quarter round turns the dwelling.
        QTest::mousePress(luopan, Qt::LeftButton, {}, RingPoint(*luopan, 0));
        for (const double at : {20.0, 45.0, 70.0, 90.0})
            QTest::mouseMove(luopan, RingPoint(*luopan, at));
        QTest::mouseRelease(luopan, Qt::LeftButton, {}, RingPoint(*luopan, 90));
        EXPECT_NE(frame->SeatAngle(), before);
        EXPECT_TRUE(frame->HouseDataModify);
        luopan->RotateAnimation->setCurrentTime(luopan->RotateAnimation->duration());
        frame.reset();
    }
}

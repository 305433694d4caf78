// The module list, opening a module and the daily statement page.
#include "foundation/platform/VojClock.h"
#include "MainFormFixture.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/main/FrmAgree.h"
#include "controls/toast/VojToastParts.h"
#include "shell/main/VojModuleListView.h"

#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "engines/house/VojHouse.h"
#include "engines/house/VojMyHouse.h"
#include "engines/selday/VojSelday.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojStartup.h"
#include "support/UserWords.h"
#include "support/DeliveredImages.h"

#include <QColor>
#include <QDesktopServices>
#include <QImage>
#include <QTest>
#include <QWebEngineView>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Stands in for the browser: QDesktopServices calls the slot Catch by its name for a scheme it is
// registered for, so an opened address lands in Urls instead of leaving the program. Because the
// class with its Q_OBJECT lives in a source file, the .moc include at the end is needed.
class BookshopCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    void Catch(const QUrl &Url) { Urls << Url; }
};

// Gives an empty string when the file cannot be opened, so a page that was not written fails the
// caller's text checks.
QString ReadText(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The helpers share the fixture's list shown: Tap empties it before it taps, the tests read it,
// and CloseAll walks it to find the screens to leave. CloseAll therefore has to run before the
// next Tap, or the open screen is forgotten and keeps covering the list.
class ModuleListTest : public MainFormTest
{
protected:
    // A started form whose statement was accepted today.
    void StartAgreed()
    {
        // SoftAgree[0] holds the day number on which the statement was accepted. With today's
        // number in it a tap goes straight to the module; with 0 the statement page would come
        // first.
        StartForm([](TMainForm &Form) { CoreSoft->SysOp->SoftAgree[0] = Form.TodayDayNumber(); });
    }
    // Taps Module (its quick button with Quick) and reports what opened.
    void Tap(int Module, bool Quick)
    {
        shown.clear();
        const int row = RowOf(Module);
        // A fatal assertion leaves only this helper, not the test that called it. Since shown is
        // already empty by then, a caller that expects one screen fails as well.
        ASSERT_GE(row, 0) << Module;
        form->SoftListView->TapRow(row, Quick);
    }
    bool NoOpenShown() const
    {
        // The label is read only once the box is known to be attached. The text is compared too,
        // because the same box also carries other messages, such as the one about the missing
        // site.
        return Attached(form->MessageBoxFrame.Frame()) &&
               form->MessageBoxFrame->CaptionLabel->text() == "本功能開發中...尚未開放！";
    }
    void CloseAll()
    {
        // The kinds in shown are looked up again as frames, and those missing, already detached or
        // hidden are skipped. The static_cast checks nothing, so a test whose taps open screens
        // must have registered the probe screens first.
        for (const TShownScreen &s : shown)
            if (auto *probe = static_cast<TProbeScreen *>(form->ModuleScreenFrame(s.Kind)))
                if (probe->IsAttached() && probe->isVisible())
                    probe->Leave();
        if (Attached(form->MessageBoxFrame.Frame()))
            form->MessageBoxFrame->OkButton->click();
        // A frame that still covers the list would keep the next tap from opening anything, so the
        // release is waited for here.
        WaitForRelease();
    }
};

TEST_F(ModuleListTest, EightGroupsOfTheOpenModulesWithTheirQuickButtons)
{
    StartAgreed();
    TModuleListView *list = form->SoftListView;
    EXPECT_EQ(list->HeaderCount(), 8); // the fortune group has no open module
    EXPECT_EQ(list->item(list->count() - 1)->text(), " ");
    // The expected order is that of the rows, group by group, which is why 6 stands before 4 and 2
    // after 16. Headers and the blank last row are not part of Modules().
    EXPECT_EQ(list->Modules(), (QList<int>{1,  3,  6,  4,  5,  15, 16, 2,  12, 11, 8,  9,  10, 21,
                                           20, 31, 32, 33, 34, 35, 36, 37, 38, 30, 23, 39, 40}));
    // Group 0: its header, then modules 1, 3 and 6.
    EXPECT_TRUE(list->IsHeader(0));
    EXPECT_EQ(list->item(0)->text(), Term::ModuleGroupNameList.value(0));
    EXPECT_EQ((QList<int>{list->Tag(1), list->Tag(2), list->Tag(3)}), (QList<int>{1, 3, 6}));
    EXPECT_TRUE(list->IsHeader(4));
    QList<int> quick;
    for (const int m : list->Modules()) {
        TModuleListRow *row = list->ModuleRow(m);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Text->text(), Term::ModuleNameList.value(m));
        EXPECT_FALSE(row->Image->pixmap().isNull()) << m;
        if (!row->Button->isHidden()) {
            quick << m;
            EXPECT_EQ(row->Button->text(), "快速");
        }
    }
    // The buttons were gathered in row order; sorting lets the expected numbers be written in
    // ascending order.
    std::sort(quick.begin(), quick.end());
    EXPECT_EQ(quick, (QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 15, 16, 20, 21}));
}

TEST_F(ModuleListTest, OpenModuleByNumberAndWay)
{
    RegisterProbeScreens();
    StartAgreed();
    using K = TModuleScreenKind;
    const QString birDB = ":資料管理";
    const struct
    {
        int Module;
        bool Quick;
        K Kind;
        // Three outcomes for the caption: module 2 without quick opens the browser with its name
        // and the suffix, module 4 with quick gives the bare name, and module 2 with quick gives
        // an empty caption.
        bool WithName; // caption: the module's name (+ ":資料管理" for the browser)
    } rows[] = {
        {2, false, K::BirDB, true},    {2, true, K::MpDivin, false},   {5, true, K::MpDivin, false},
        {11, true, K::MpDivin, false}, {12, true, K::MpDivin, false},  {15, true, K::MpDivin, false},
        {16, true, K::MpDivin, false}, {4, false, K::MenuA08, true},   {4, true, K::SeldayFind, true},
        {8, false, K::BirDB, true},    {8, true, K::House, true},      {21, true, K::House, true},
        {1, false, K::BirDB, true},    {1, true, K::MpFate, false},    {3, true, K::MpFate, false},
        {6, true, K::MpFate, false},   {33, false, K::BirDB, true},    {23, false, K::WordList, true},
        {30, false, K::Month, true},   {40, false, K::ProgList, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "module " << row.Module << (row.Quick ? " quick" : ""));
        Tap(row.Module, row.Quick);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Kind, row.Kind);
        EXPECT_EQ(shown[0].Args.Module, row.Module);
        QString caption;
        if (row.WithName)
            caption = Term::ModuleNameList.value(row.Module) + (row.Kind == K::BirDB ? birDB : QString());
        EXPECT_EQ(shown[0].Args.Caption, caption);
        // The flag follows the way of opening, not the screen: module 30 opens the month calendar,
        // yet leaves UseBirDB true because it was not a quick tap.
        EXPECT_EQ(CoreSoft->UseBirDB, !row.Quick);
        // The screen covers the main screen until it is left.
        EXPECT_TRUE(form->SoftLayout->isHidden());
        CloseAll();
        EXPECT_FALSE(form->SoftLayout->isHidden());
    }
    // The first quick cast of the run starts from the present moment once.
    EXPECT_FALSE(form->FirstAccFate);
    // Modules whose screens cannot open yet, and script modules.
    for (const int m : {31, 32}) {
        // No script start is registered in this test, so the script modules answer with the
        // message. With one registered that returns false they open their script list instead, as
        // a later test shows.
        Tap(m, false);
        EXPECT_TRUE(shown.empty()) << m;
        EXPECT_TRUE(NoOpenShown()) << m;
        CloseAll();
    }
    // Numbers that open nothing at all.
    for (const int m : {0, 18, 19, 29, 41, -1}) {
        // Numbers without a row cannot go through Tap, whose row check would fail, so the module
        // is set and opened directly. Nothing clears shown in this loop; it is still empty from
        // the tap on module 32.
        CoreSoft->NowVojSoft = m;
        form->OpenModule();
        EXPECT_TRUE(shown.empty()) << m;
        EXPECT_FALSE(Attached(form->MessageBoxFrame.Frame())) << m;
        // The wait image must not stay up when the opening ends early.
        EXPECT_TRUE(form->WaitImage->isHidden()) << m;
    }
    for (const int m : {7, 24, 25}) {
        // These have no row in the list either, but unlike the numbers above they answer with the
        // message.
        CoreSoft->NowVojSoft = m;
        form->OpenModule();
        EXPECT_TRUE(NoOpenShown()) << m;
        CloseAll();
    }
}

TEST_F(ModuleListTest, FirstOpeningsStartTheSeldayAndAnUnsavedHouseFromNow)
{
    RegisterProbeScreens();
    StartAgreed();
    // Dates as the engines made them when the program started, hours ago.
    const double minute = 1.0 / 1440;
    TVojDate &selday = *CoreSoft->VojSelday->SeldayDate;
    TMyHouse &house = CoreSoft->VojHouse->MyHouse();
    // Day numbers count in days, so hours are divided by 24: setHours(9) puts all four moments
    // 0.375 of a day before now. The lambda hoursAgo turns such a moment back into hours.
    const auto setHours = [&](double HoursAgo) {
        selday.SetInputDateTime(GetNowDayNumber() - HoursAgo / 24);
        house.HouseDate().SetInputDateTime(GetNowDayNumber() - HoursAgo / 24);
        house.FlowDate().SetInputDateTime(GetNowDayNumber() - HoursAgo / 24);
        house.CreateDate = GetNowDayNumber() - HoursAgo / 24;
    };
    const auto hoursAgo = [](double Moment) { return (GetNowDayNumber() - Moment) * 24; };
    setHours(9);
    // Key 0 marks a house that is not stored; only such a house has its dates moved to the present
    // at the first opening.
    house.Key = 0;
    Tap(4, false);
    CloseAll();
    // The clock runs on during the test, so five minutes of slack are allowed, 5/1440 of a day.
    // The 0.1 used with hoursAgo is in hours, thus six minutes.
    EXPECT_NEAR(selday.InputDateTime(), GetNowDayNumber(), 5 * minute);
    EXPECT_NEAR(hoursAgo(house.HouseDate().InputDateTime()), 9, 0.1); // not a house module
    Tap(8, true);
    CloseAll();
    for (const double moment : {house.HouseDate().InputDateTime(), house.FlowDate().InputDateTime(), house.CreateDate})
        EXPECT_NEAR(moment, GetNowDayNumber(), 5 * minute);
    // Later openings keep what the user chose meanwhile.
    setHours(5);
    Tap(4, false);
    CloseAll();
    // Module 21 is another house module than 8 and still counts as a later opening: the first
    // opening is noted once for the house modules together.
    Tap(21, true);
    CloseAll();
    EXPECT_NEAR(hoursAgo(selday.InputDateTime()), 5, 0.1);
    EXPECT_NEAR(hoursAgo(house.HouseDate().InputDateTime()), 5, 0.1);
    // A stored house keeps its own dates even at the first opening.
    form->FirstHouseOpen = true;
    // With the first-opening flag raised again by hand, the key is what keeps the dates. They
    // still stand five hours back from the last setHours.
    house.Key = 7;
    Tap(8, true);
    CloseAll();
    EXPECT_NEAR(hoursAgo(house.HouseDate().InputDateTime()), 5, 0.1);
    EXPECT_NEAR(hoursAgo(house.CreateDate), 5, 0.1);
}

TEST_F(ModuleListTest, AScreenNobodyRegisteredAnswersNotOpenYet)
{
    StartAgreed();
    Tap(1, true);
    EXPECT_TRUE(NoOpenShown());
    // The refused opening must not leave the main screen hidden behind a screen that never came.
    EXPECT_FALSE(form->SoftLayout->isHidden());
    CloseAll();
    Tap(30, false);
    EXPECT_TRUE(NoOpenShown());
}

TEST_F(ModuleListTest, StatementPageOnceADay)
{
    RegisterProbeScreens();
    const TDeliveredImages images;
    QDateTime now(QDate(2026, 3, 14), QTime(9, 30));
    const VojClock::TFixedNow clock(now);
    StartForm([](TMainForm &) { CoreSoft->SysOp->SoftAgree[0] = 0; });
    const int today = form->TodayDayNumber();
    // The month calendar never asks.
    Tap(30, false);
    ASSERT_EQ(shown.size(), 1u);
    CloseAll();
    // The first natal tap of the day shows the page first.
    Tap(1, true);
    EXPECT_TRUE(shown.empty());
    ASSERT_TRUE(Attached(form->AgreeFrame.Frame()));
    EXPECT_TRUE(form->SoftLayout->isHidden());
    const QString page = ReadText(form->AgreeFrame->PageFile());
    EXPECT_EQ(form->AgreeFrame->PageFile(), TempFolder() + "agree.htm");
    EXPECT_TRUE(page.contains("VOJ-L01 " + Term::ModuleNameList.value(1))) << page.toStdString();
    EXPECT_TRUE(page.contains("聲明及注意事項"));
    // The page lies on the delivered rose paper.
    QWebEngineView *web = form->AgreeFrame->WebBrowser1;
    ASSERT_NE(web, nullptr);
    QColor paper;
    // The page is painted some time after it is loaded, so a pixel near the lower right corner is
    // sampled until it has the paper's tint. A blank white page does not pass: its red is 255, but
    // red minus blue is 0, not above 8.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shown = web->grab().toImage();
            paper = shown.pixelColor(shown.width() - 6, shown.height() - 6);
            return paper.red() > 240 && paper.red() - paper.blue() > 8;
        },
        20000))
        << paper.name().toStdString();
    // Disagreeing opens nothing and leaves the main screen as it was.
    form->AgreeFrame->CancelButton->click();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(form->SoftLayout->isHidden());
    // The day stays unrecorded after disagreeing, which is why the next tap, on module 3, meets
    // the page again.
    EXPECT_EQ(CoreSoft->SysOp->SoftAgree[0], 0);
    WaitForRelease();
    // Agreeing records the day, saves it and opens the module.
    Tap(3, true);
    ASSERT_TRUE(Attached(form->AgreeFrame.Frame()));
    // The page is written anew for the tapped module: its code is now VOJ-L07, where module 1 had
    // VOJ-L01.
    EXPECT_TRUE(ReadText(form->AgreeFrame->PageFile()).contains("VOJ-L07"));
    form->AgreeFrame->OkButton->click();
    EXPECT_EQ(CoreSoft->SysOp->SoftAgree[0], today);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Kind, TModuleScreenKind::MpFate);
    CloseAll();
    // Later that day a tap opens at once.
    now = now.addSecs(8 * 3600);
    // 9:30 plus eight hours is 17:30 on the same day, so the recorded day number still matches.
    VojClock::SetNow(now);
    Tap(1, true);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(Attached(form->AgreeFrame.Frame()));
    CloseAll();
    // The next day asks again.
    now = now.addSecs(12 * 3600);
    // Twelve more hours from 17:30 lead to 5:30 on 15 March. Less than a full day has passed since
    // the agreement, but the day number has changed, and that alone decides.
    VojClock::SetNow(now);
    Tap(1, true);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(Attached(form->AgreeFrame.Frame()));
}

// An agreement whose day cannot be written still opens the module, and the
// user learns, in the screen's language and naming the file, that the
// statement will be asked again.
TEST_F(ModuleListTest, AnAgreementThatCannotBeSavedIsTold)
{
    RegisterProbeScreens();
    const VojClock::TFixedNow clock(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
    StartForm([](TMainForm &) { CoreSoft->SysOp->SoftAgree[0] = 0; });
    const QString settings = TSysOp::SysOpSectPathFile(CoreSoft->SysOp->MpOpSectSrn);
    QFile::remove(settings);
    // A folder under the settings file's name makes the write fail, since a folder cannot be
    // opened as a file for writing. The file has to be removed first, or mkpath could not create
    // the folder.
    ASSERT_TRUE(QDir().mkpath(settings));
    Tap(1, true);
    ASSERT_TRUE(Attached(form->AgreeFrame.Frame()));
    form->AgreeFrame->OkButton->click();
    ASSERT_EQ(shown.size(), 1u);
    // The day is kept in memory although the save failed.
    EXPECT_EQ(CoreSoft->SysOp->SoftAgree[0], form->TodayDayNumber());
    QStringList toasts; // each without the breaks that fit it to the toast
    for (const TVojToastText *toast : form->findChildren<TVojToastText *>())
        toasts << QString(toast->Text()).remove(u'\n');
    EXPECT_TRUE(toasts.contains(QStringLiteral("儲存檔案錯誤！") + QDir::toNativeSeparators(settings)))
        << toasts.join(u'|').toStdString();
    CloseAll();
    ASSERT_TRUE(QDir(settings).removeRecursively());
}

TEST_F(ModuleListTest, NothingOpensWhileAFrameCoversTheList)
{
    RegisterProbeScreens();
    StartAgreed();
    Tap(30, false);
    ASSERT_EQ(shown.size(), 1u);
    // The calendar from the first tap is left open on purpose. Tap has emptied shown, so a count
    // of 0 speaks for this second tap alone.
    Tap(23, false);
    EXPECT_EQ(shown.size(), 0u);
}

TEST_F(ModuleListTest, AScriptModuleWithoutItsProgramOpensItsScriptList)
{
    RegisterProbeScreens();
    QStringList started;
    RegisterModuleScriptStart([&started](const QString &, const QString &Name, TModuleScriptShow) {
        started << Name;
        // False tells the form that no program was started, which sends it on to the script list;
        // true, as registered further down, ends the opening there.
        return false; // nothing installed
    });
    StartAgreed();
    for (const int m : {31, 32}) {
        SCOPED_TRACE(m);
        Tap(m, false);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Kind, TModuleScreenKind::ProgList);
        EXPECT_EQ(shown[0].Args.Module, m);
        EXPECT_EQ(shown[0].Args.Param, ProgListNoScript);
        EXPECT_EQ(shown[0].Args.Caption, Term::ModuleNameList.value(m));
        // The program is asked for under the module's folder name, not under its caption.
        EXPECT_EQ(started.last(), GetModuleFolder(m));
        CloseAll();
    }
    // An installed program runs and nothing else opens.
    RegisterModuleScriptStart([](const QString &, const QString &, TModuleScriptShow) { return true; });
    Tap(31, false);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Attached(form->MessageBoxFrame.Frame()));
    RegisterModuleScriptStart(nullptr);
}

TEST_F(ModuleListTest, AScriptModuleThatWritesNothingLeavesNoModuleSelected)
{
    RegisterProbeScreens();
    QString page;
    struct Forget
    {
        // The destructor clears the registration even when an assertion leaves the test early. As
        // forget is declared after page, it is destroyed first, so the handler is gone before the
        // string it refers to.
        ~Forget() { RegisterModuleScriptStart(nullptr); }
    } forget;
    RegisterModuleScriptStart([&page](const QString &Caption, const QString &Name, TModuleScriptShow Show) {
        // The handler reports success but hands over whatever page holds at that moment: first an
        // empty text, which opens no viewer, and later the paragraph assigned below, seen through
        // the reference.
        Show(Caption, QDir::tempPath() + "/" + Name + ".htm", page);
        return true;
    });
    StartAgreed();
    Tap(31, false);
    EXPECT_TRUE(form->SoftListView->selectedItems().isEmpty());
    EXPECT_FALSE(Attached(form->HtmlViewFrame.Frame()));
    EXPECT_TRUE(shown.empty());

    page = "<p>result</p>"; // a page shows over the list
    Tap(32, false);
    ASSERT_TRUE(Attached(form->HtmlViewFrame.Frame()));
    form->HtmlViewFrame->CancelButtonClick();
    WaitForRelease();
}

TEST_F(ModuleListTest, BookshopOpensItsConfiguredAddressOrSaysWhatToConfigure)
{
    StartAgreed();
    Tap(39, false);
    ASSERT_TRUE(Attached(form->MessageBoxFrame.Frame()));
    const QString text = form->MessageBoxFrame->CaptionLabel->text();
    EXPECT_EQ(text, Translate("NoSite"));
    EXPECT_FALSE(userwords::NamesASetting(text)) << text.toStdString();
    CloseAll();
    {
        // The inner block closes the file, and so writes it out, before InitConsts reads the
        // configuration again.
        QFile ini(UserFolder() + "Deploy.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Web]\nBookshopUrl=https://shop.example/books\n");
    }
    InitConsts();
    QDir().mkpath(UserFolder());
    BookshopCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "Catch");
    Tap(39, false);
    // The handler is taken off while catcher still exists, so no later https address is sent to a
    // destroyed object.
    QDesktopServices::unsetUrlHandler("https");
    QFile::remove(UserFolder() + "Deploy.ini");
    InitConsts();
    QDir().mkpath(UserFolder());
    EXPECT_FALSE(Attached(form->MessageBoxFrame.Frame()));
    // Comparing the whole list also proves that the address was opened once only.
    EXPECT_EQ(catcher.Urls, (QList<QUrl>{QUrl("https://shop.example/books")}));
}

TEST_F(ModuleListTest, ModulesOutsideEveryGroupAreNeverListed)
{
    // 18 and 19 are open rows of the module table but no group holds them,
    // and opening them does nothing: the list must not offer them.
    StartAgreed();
    const QList<int> listed = form->SoftListView->Modules();
    for (const int m : {18, 19})
        EXPECT_FALSE(listed.contains(m)) << m;
    for (int m = 1; m < ModuleCount; ++m) {
        bool grouped = false;
        for (const auto &group : ModuleGroupTable)
            grouped = grouped || std::find(group.begin(), group.end(), m) != group.end();
        // Checks both directions for each number from 1: a module is listed exactly when some
        // group holds it and its table row is open. For 18 the row is open but grouped stays
        // false, so it must be absent.
        EXPECT_EQ(listed.contains(m), grouped && ModuleTable[size_t(m)].Open) << m;
    }
}

} // namespace

#include "ModuleListTest.moc"

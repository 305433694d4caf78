// The main form in English: its delivered translation file is generated from
// its source table (support/EnglishForms.h), and the screen a new user
// meets first shows no Chinese outside the module pictures and the almanac.
#include "MainFormFixture.h"

#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/TextFit.h"

#include "core/soft/VojSoft.h"
#include "shell/main/VojModuleListView.h"
#include "shell/main/FrmMenuA08.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmPassword.h"
#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpPages.h"
#include "shell/settings/VojSettingsScreen.h"
#include "shell/main/VojModuleNames.h"
#include "core/settings/VojSysOp.h"
#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojClock.h"
#include "foundation/platform/VojFolders.h"
#include "shell/html/FrmHtmlView.h"
#include "foundation/widgets/VojLangWidgetTexts.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class MainFormEnglishTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        InstallLangWidgetTexts();
        savedPath = GlobalLang->FormPath();
    }
    void TearDown() override
    {
        GlobalLang->SetFormPath(savedPath);
        MainFormTest::TearDown();
        GlobalLang->SetLangID(LangTW);
    }
    TMainForm *StartEnglish() { return StartIn(LangEN); }
    TMainForm *StartIn(int Lang)
    {
        return StartForm([Lang](TMainForm &) { CoreSoft->SysOp->LangID = Lang; }, {1024, 768});
    }
    // The settings screen opened from the main menu's settings entry.
    TSysOpFrame *OpenSettings()
    {
        OpenMainMenu();
        Choose(0);
        return qobject_cast<TSysOpFrame *>(form->ModuleScreenFrame(TModuleScreenKind::SysOp));
    }
    // The section list of the settings entry's button (saved as Picture
    // when named), closed again.
    QStringList SectionList(const QString &Picture = QString())
    {
        OpenMainMenu();
        Choose(0, true);
        TListViewFrame *list = form->ListViewFrame.Frame();
        QStringList items;
        for (int i = 0; list && i < list->ListView1->count(); ++i)
            items << list->ListView1->item(i)->text();
        if (list && !Picture.isEmpty())
            testpics::Save(form.get(), Picture);
        if (list)
            list->CancelButton->click();
        WaitForRelease();
        return items;
    }

    QString savedPath;
};

// What stays Chinese: the almanac of the date panel, the module list's
// names of the domain's arts and the daily saying.
const QStringList Exempt{QStringLiteral("DateLayout"), QStringLiteral("SoftListView"), QStringLiteral("FoLabel1")};

TEST_F(MainFormEnglishTest, DeliveredFileIsGeneratedFromTheSourceTable)
{
    GlobalLang->SetFormPath(QString());
    TMainForm *main = StartEnglish();
    // The daily saying is chosen at random after the translation: the file
    // holds no saying.
    main->FoLabel1->clear();
    QTemporaryDir root;
    const QStringList problems = englishforms::ApplyTable(main, root.path() + QLatin1Char('/'));
    EXPECT_TRUE(problems.isEmpty()) << englishforms::Lines(problems);
    const QByteArray generated = englishforms::WrittenFile(main, root.path() + QStringLiteral("/out/"));
    QFile delivered(englishforms::DeliveredPath(QStringLiteral("MainForm")));
    if (englishforms::WriteMode()) {
        ASSERT_TRUE(delivered.open(QIODevice::WriteOnly | QIODevice::Truncate));
        delivered.write(generated);
        return;
    }
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly)) << "run with VOJ_WRITE_LANG_FILES=1 to generate it";
    EXPECT_EQ(delivered.readAll(), generated) << "out of step: run with VOJ_WRITE_LANG_FILES=1";
}

TEST_F(MainFormEnglishTest, MainScreenInEnglishShowsNoChineseOutsideTheAlmanac)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    TMainForm *main = StartEnglish();
    {
        const QStringList found = englishforms::HanTexts(main, Exempt);
        EXPECT_TRUE(found.isEmpty()) << englishforms::Lines(found);
    }
    // The window's title names the program in English as well.
    EXPECT_FALSE(englishforms::HasHan(main->windowTitle())) << main->windowTitle().toStdString();
}

// The frames the first run lays over the main screen (the screen lock, a
// note from the start) keep their own texts when the form takes its
// English texts after them: "CaptionLabel" of the form's file is the
// title, and the lock's or the note's label of the same name is not.
TEST_F(MainFormEnglishTest, FramesShownAtStartKeepTheirOwnTexts)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    TMainForm *main = StartForm([](TMainForm &) {
        CoreSoft->SysOp->LangID = LangEN;
        CoreSoft->SysOp->SetPassword("2468");
    });
    ASSERT_TRUE(main->PasswordFrame && Attached(main->PasswordFrame.Frame()));
    const QString lock = main->PasswordFrame->CaptionLabel->text();
    EXPECT_NE(lock, main->CaptionLabel->text());
    EXPECT_TRUE(lock.contains(QLatin1Char('3'))) << lock.toStdString();
    EXPECT_FALSE(englishforms::HasHan(lock)) << lock.toStdString();
    testpics::Save(main, QStringLiteral("main-form-lock-en"));
    form.reset();

    main = StartForm([](TMainForm &) {
        CoreSoft->SysOp->LangID = LangEN;
        CoreSoft->StartNote = QStringLiteral("The restore was not applied.");
    });
    ASSERT_TRUE(main->MessageBoxFrame && Attached(main->MessageBoxFrame.Frame()));
    EXPECT_EQ(main->MessageBoxFrame->CaptionLabel->text(), QStringLiteral("The restore was not applied."));
    EXPECT_EQ(main->MessageBoxFrame->OkButton->text(), QStringLiteral("OK"));
}

// The note under the tip says its whole English line on a narrow window
// too: it takes a smaller size rather than losing its ends at the edges.
TEST_F(MainFormEnglishTest, TheNoteLineFitsANarrowWindow)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    for (const QSize size : {QSize(360, 640), QSize(400, 700), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        TMainForm *main = StartForm([](TMainForm &) { CoreSoft->SysOp->LangID = LangEN; }, size);
        const QLabel *note = main->FoLabel2;
        ASSERT_FALSE(englishforms::HasHan(note->text())) << note->text().toStdString();
        EXPECT_LE(QFontMetrics(note->font()).horizontalAdvance(note->text()), note->width());
        EXPECT_GE(note->font().pixelSize(), 8) << "still readable";
        if (size.width() == 400)
            testpics::Save(main, QStringLiteral("main-form-note-en-400"));
        form.reset();
    }
}

// The main screen at four window sizes in both languages: every text
// whole.
TEST_F(MainFormEnglishTest, MainScreenShowsEveryTextWholeAtEachSize)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    for (const int lang : {LangTW, LangEN}) {
        for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1400, 900)}) {
            const QString tag =
                QStringLiteral("%1-%2x%3").arg(lang == LangEN ? "en" : "tw").arg(size.width()).arg(size.height());
            SCOPED_TRACE(tag.toStdString());
            TMainForm *main = StartForm([lang](TMainForm &) { CoreSoft->SysOp->LangID = lang; }, size);
            QTest::qWait(200);
            {
                const QStringList found = textfit::CutTexts(main, Exempt);
                EXPECT_TRUE(found.isEmpty()) << englishforms::Lines(found);
            }
            // Each module's name stands clear of its quick button.
            for (const int m : main->SoftListView->Modules()) {
                const TModuleListRow *row = main->SoftListView->ModuleRow(m);
                if (row && row->isVisible() && !row->Button->isHidden()) {
                    EXPECT_LT(row->Text->geometry().right(), row->Button->geometry().left()) << m;
                }
            }
            testpics::Save(main, QStringLiteral("main-%1").arg(tag));
            form.reset();
            WaitForRelease();
        }
    }
}

// In English the list names each art as practitioners do in English, with
// its Chinese name beside it; group headers likewise.
TEST_F(MainFormEnglishTest, ModuleListNamesTheArtsInEnglishWithTheChineseBeside)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    for (const QString &style : contrastwalk::DeliveredStyles) {
        // The style first, as the program starts: the form takes its colours.
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded);
        TMainForm *main = StartForm([](TMainForm &) { CoreSoft->SysOp->LangID = LangEN; }, {1400, 900});
        main->BuildModuleList();
        QTest::qWait(100);
        TModuleListView *list = main->SoftListView;
        const struct
        {
            int Module;
            const char *Text;
        } rows[] = {
            {1, "BaZi (Four Pillars) 八字命盤"}, {3, "Zi Wei Dou Shu 紫微斗數"}, {2, "Qi Men Dun Jia 奇門遁甲"},
            {5, "Six Lines 六爻卜卦"},           {15, "Plum Blossom 梅花易數"},  {23, "Character Dictionary 文字字典"},
        };
        for (const auto &row : rows)
            EXPECT_EQ(list->ModuleRow(row.Module)->Text->text(), QString::fromUtf8(row.Text)) << row.Module;
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Fate Arts 命理"));
        const QStringList cut = textfit::CutTexts(
            main, {QStringLiteral("DateLayout"), QStringLiteral("FoLabel1"), QStringLiteral("FoLabel2")});
        EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);
        // Readable too, apart from the calendar head (a chart of its own),
        // with a module chosen: its row shows the selection's colours.
        for (int i = 0; i < list->count(); ++i)
            if (list->Tag(i) == 1)
                list->setCurrentRow(i);
        ASSERT_TRUE(list->currentItem() && list->currentItem()->isSelected());
        const QStringList faint = contrastwalk::Faint(main, {QStringLiteral("DateLayout")});
        EXPECT_TRUE(faint.isEmpty()) << style.toStdString() << ":\n" << englishforms::Lines(faint);
        testpics::Save(main, QStringLiteral("main-en-%1").arg(style));
        form.reset();
        WaitForRelease();
    }
}

// The record browser's caption, as the module list opens it and as the
// chart screens' store-under-a-person asks for it: the English name and the
// English word, apart; in Chinese the two as they always ran.
TEST_F(MainFormEnglishTest, RecordBrowserCaptionNamesTheArtInEnglish)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    RegisterProbeScreens();
    StartForm([](TMainForm &Form) {
        CoreSoft->SysOp->LangID = LangEN;
        CoreSoft->SysOp->SoftAgree[0] = Form.TodayDayNumber();
    });
    const struct
    {
        int Module;
        const char *Caption;
    } rows[] = {{1, "BaZi (Four Pillars): Records"}, {2, "Qi Men Dun Jia: Records"}, {8, "Eight Mansions: Records"}};
    for (const auto &row : rows) {
        shown.clear();
        form->SoftListView->TapRow(RowOf(row.Module), false);
        ASSERT_EQ(shown.size(), 1u) << row.Module;
        EXPECT_EQ(shown[0].Kind, TModuleScreenKind::BirDB);
        EXPECT_EQ(shown[0].Args.Caption, QLatin1String(row.Caption));
        EXPECT_EQ(ModuleRecordsCaption(row.Module), QLatin1String(row.Caption));
        EXPECT_FALSE(englishforms::HasHan(shown[0].Args.Caption));
        if (auto *probe = static_cast<TProbeScreen *>(form->ModuleScreenFrame(shown[0].Kind)))
            probe->Leave();
        WaitForRelease();
    }
    GlobalLang->SetLangID(LangTW);
    EXPECT_EQ(ModuleRecordsCaption(1), QStringLiteral("八字命盤:資料管理"));
    EXPECT_EQ(ModuleRecordsCaption(8), Term::ModuleNameList.value(8) + QStringLiteral(":資料管理"));
}

// Every caption that puts a module's name before or after other words
// names the module in the interface's language: the calendar menu's
// heading, the script lists' captions, the record lines and the captions
// of a person's casts (ModuleTitle), never the Chinese name beside an
// English word.
// The About page of the main menu names the program as the window's title
// does and heads the system information in the interface's language.
TEST_F(MainFormEnglishTest, AboutPageSpeaksTheInterfacesLanguage)
{
    struct Row
    {
        int Lang;
        QString Title, Heading;
    };
    for (const Row &r :
         {Row{LangTW, QStringLiteral("VOJ 命理大全"), QStringLiteral("系統資訊：")},
          Row{LangEN, QStringLiteral("VOJ Chinese Metaphysics"), QStringLiteral("System information:")}}) {
        SCOPED_TRACE(r.Lang);
        StartIn(r.Lang);
        OpenMainMenu();
        Choose(2);
        ASSERT_TRUE(form->HtmlViewFrame.Frame());
        QFile about(TempFolder() + QStringLiteral("about.htm"));
        ASSERT_TRUE(about.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(about.readAll());
        EXPECT_TRUE(page.contains(QStringLiteral("<h2 align=\"center\">%1</h2>").arg(r.Title))) << page.toStdString();
        EXPECT_TRUE(page.contains(r.Heading + QStringLiteral("<br>"))) << page.toStdString();
        EXPECT_TRUE(form->windowTitle().startsWith(r.Title));
        if (r.Lang == LangEN) {
            EXPECT_FALSE(englishforms::HasHan(page)) << page.toStdString();
        }
        form->HtmlViewFrame->CancelButton->click();
        WaitForRelease();
        form.reset();
    }
}

TEST_F(MainFormEnglishTest, CaptionsBuiltFromAModuleNameReadInOneLanguage)
{
    const VojClock::TFixedNow fixed(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    StartEnglish();
    const struct
    {
        int Module;
        const char *English;
    } rows[] = {
        {4, "Date Selection"}, {5, "Six Lines"}, {15, "Plum Blossom"}, {33, "Fate Reading 1"}, {38, "Fate Reading 6"}};
    for (const auto &row : rows) {
        EXPECT_EQ(ModuleTitle(row.Module), QLatin1String(row.English)) << row.Module;
        EXPECT_FALSE(englishforms::HasHan(ModuleTitle(row.Module))) << row.Module;
    }
    auto *menu = new TMenuA08Frame(form.get());
    menu->Module = 4;
    menu->ShowFrame(QString(), [](QObject *) {});
    QCoreApplication::processEvents();
    EXPECT_EQ(menu->MenuListView->item(0)->text(), QStringLiteral("Date Selection"));
    testpics::Save(form.get(), QStringLiteral("calendar-menu-english"));
    menu->CancelButtonClick();
    WaitForRelease();
    GlobalLang->SetLangID(LangTW);
    EXPECT_EQ(ModuleTitle(4), Term::ModuleNameList.value(4));
    EXPECT_EQ(ModuleTitle(0), Term::ModuleNameList.value(0));
}

// The settings screen's caption and the section list name the current
// section alike: a section without a settings file is named in the language
// of the start, a name the user typed or a start stored stays as it is.
TEST_F(MainFormEnglishTest, SettingsCaptionAndSectionListNameTheSectionAlike)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    RegisterSettingsScreen();
    const struct
    {
        const char *What;
        int Lang;
        bool EarlierStart;   // a start in traditional Chinese came before, and closed
        const char *Typed;   // the name typed on that start's settings screen
        bool English;        // English chosen there after the name
        const char *Listed;  // the section list's name of section 1
        const char *Caption; // the end of the settings screen's caption
        const char *Picture;
    } rows[] = {
        {"first start, tw", LangTW, false, "", false, "參數 1", "（#1:參數）", "settings-first-start-tw"},
        {"first start, cn", LangCN, false, "", false, "参数 1", "（#1:参数）", nullptr},
        {"first start, jp", LangJP, false, "", false, "パラメータ 1", "（#1:パラ）", nullptr},
        {"first start, en", LangEN, false, "", false, "Settings 1", "Settings (#1)", "settings-first-start-en"},
        {"named on an earlier start", LangEN, true, "家人", false, "家人", " (#1: 家人)", nullptr},
        {"stored by an earlier start", LangEN, true, "", false, "參數 1", " (#1: 參數)", nullptr},
        {"English chosen on the first start", LangEN, true, "", true, "Settings 1", "Settings (#1)", nullptr},
        {"named, then English chosen", LangEN, true, "家人", true, "家人", " (#1: 家人)", nullptr},
    };
    const auto tap = [](TSysOpFrame *Page, const QString &Key) {
        const int at = Page->RowOf(Key);
        ASSERT_GE(at, 0) << Key.toStdString();
        Page->OpListView->setCurrentRow(at);
        Page->OpListViewItemClickEx(at);
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.What);
        ResetUserFolder();
        GlobalLang->SetLangID(LangTW);
        if (row.EarlierStart) {
            StartIn(LangTW);
            if (*row.Typed || row.English) {
                TSysOpFrame *page = OpenSettings();
                ASSERT_TRUE(page);
                if (*row.Typed) {
                    tap(page, QStringLiteral("MpOpSectName"));
                    ASSERT_TRUE(page->InputDialog);
                    page->InputDialog->setTextValue(QString::fromUtf8(row.Typed));
                    page->InputDialog->accept();
                }
                if (row.English) {
                    tap(page, QStringLiteral("LangID"));
                    page->OpCBChange(LangEN);
                }
                page->OkButton->click();
                WaitForRelease();
            }
            form->close();
            form.reset();
        }
        StartIn(row.Lang);
        // The list first: the settings screen stores the section when it closes.
        const QString picture = row.Picture ? QString::fromLatin1(row.Picture) : QString();
        const QStringList listed = SectionList(picture.isEmpty() ? picture : picture + QStringLiteral("-list"));
        ASSERT_EQ(listed.size(), 6);
        const QString name = QString::fromUtf8(row.Listed);
        EXPECT_TRUE(listed[0].startsWith(QStringLiteral("#1:") + name + QLatin1Char(' '))) << listed[0].toStdString();
        TSysOpFrame *page = OpenSettings();
        ASSERT_TRUE(page && Attached(page));
        const QString caption = page->CaptionLabel->text();
        EXPECT_TRUE(caption.endsWith(QString::fromUtf8(row.Caption))) << caption.toStdString();
        EXPECT_EQ(CoreSoft->SysOp->MpOpSectName, name);
        if (!picture.isEmpty())
            testpics::Save(form.get(), picture);
        page->CancelButton->click();
        WaitForRelease();
        // Stored by the screen's close, the name reads the same in the list.
        EXPECT_TRUE(SectionList().value(0).startsWith(QStringLiteral("#1:") + name + QLatin1Char(' ')));
        form->close();
        form.reset();
    }
}

// Every row of the settings screen that opens a module's page names the
// module as the module list does. In English: the list's English name and
// the word the chart screens give their own option pages ("Zi Wei Dou Shu
// Settings"), under the list's group heading, and the page it opens
// captioned and restoring its defaults by that name. In Chinese the rows
// keep their words, and the page a row opens is captioned by the row.
TEST_F(MainFormEnglishTest, SettingsNameEveryModuleAsTheModuleListDoes)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    RegisterSettingsScreen();
    for (const int lang : {LangEN, LangTW}) {
        const bool english = lang == LangEN;
        SCOPED_TRACE(english ? "en" : "tw");
        ResetUserFolder();
        GlobalLang->SetLangID(lang);
        StartIn(lang);
        form->BuildModuleList();
        QTest::qWait(50);
        TModuleListView *list = form->SoftListView;
        // The group heading above each module of the list.
        QHash<int, QString> groupOf;
        QString group;
        for (int i = 0; i < list->count(); ++i) {
            if (list->IsHeader(i))
                group = list->item(i)->text();
            else if (list->Tag(i) > 0)
                groupOf.insert(list->Tag(i), group);
        }
        const QImage mainPicture = testpics::Grab(form.get());
        TSysOpFrame *top = OpenSettings();
        ASSERT_TRUE(top && Attached(top));
        if (english) {
            EXPECT_EQ(top->CaptionLabel->text(), QStringLiteral("Settings (#1)"));
        }
        testpics::SaveSideBySide({mainPicture, testpics::Grab(form.get())},
                                 QStringLiteral("settings-beside-main-form-") + (english ? "en" : "tw"));
        int modules = 0;
        QString heading;
        for (int r = 0; r < top->OpListView->count(); ++r) {
            const TOpItem item = top->Item(r);
            if (item.KeyID == QLatin1String("-")) {
                heading = item.Text;
                continue;
            }
            const std::optional<TOpSubPage> sub = OpSubPage(item.KeyID);
            if (!sub || sub->Module == 0)
                continue;
            const int m = sub->Module;
            ++modules;
            const QString name = ModuleTitle(m);
            if (english) {
                EXPECT_EQ(item.Text, name + QStringLiteral(" Settings")) << m;
                EXPECT_EQ(item.Text, ModuleCaption(m, Translate(QStringLiteral("Option")), LangEN)) << m;
                if (TModuleListRow *row = list->ModuleRow(m)) {
                    // The row's name, whichever line its Chinese takes: a long
                    // name wraps before its Chinese when the row is narrow
                    // for the style's font.
                    EXPECT_TRUE(QString(row->Text->text())
                                    .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                    .startsWith(name + QLatin1Char(' ')))
                        << m;
                    EXPECT_TRUE(groupOf.value(m).startsWith(heading + QLatin1Char(' ')))
                        << m << " " << heading.toStdString() << " / " << groupOf.value(m).toStdString();
                }
            }
            top->OpListView->setCurrentRow(r);
            top->OpListViewItemClickEx(r);
            TSysOpFrame *page = top->SysOpFrame.Frame();
            ASSERT_TRUE(page && page->IsAttached()) << m;
            EXPECT_TRUE(page->CaptionLabel->text().startsWith(item.Text)) << page->CaptionLabel->text().toStdString();
            if (english && m == 3)
                testpics::Save(form.get(), QStringLiteral("settings-zi-wei-page-en"));
            // The page's first row restores its module's defaults.
            for (int d = 0; english && d < page->OpListView->count(); ++d)
                if (page->Item(d).KeyID.startsWith(QLatin1String("Def."))) {
                    EXPECT_EQ(page->Item(d).Text, QStringLiteral("Restore the %1 defaults").arg(name))
                        << page->Item(d).KeyID.toStdString();
                    break;
                }
            page->CancelButtonClick();
            WaitForRelease();
        }
        EXPECT_EQ(modules, 16);
        if (english) {
            EXPECT_EQ(top->Item(top->RowOf(QStringLiteral("Def.All"))).Text,
                      QStringLiteral("Restore all default settings"));
        }
        top->CancelButton->click();
        WaitForRelease();
        form->close();
        form.reset();
    }
}

} // namespace

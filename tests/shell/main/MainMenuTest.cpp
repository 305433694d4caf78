// The main menu and the tool menu.
#include "MainFormFixture.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/VojSettingsScreen.h"

#include "controls/toast/VojToastParts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojWorkPools.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojStartup.h"
#include "support/DamagedSection.h"
#include "support/Pictures.h"
#include "support/UserWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMarginsF>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>
#include <QToolButton>

namespace {

class MainMenuTest : public MainFormTest
{};

TEST_F(MainMenuTest, MainMenuListsTenEntriesTwoOfThemHeaders)
{
    StartForm();
    TMenuFrame *menu = OpenMainMenu();
    ASSERT_TRUE(Attached(menu));
    EXPECT_EQ(menu->Tag, 0);
    EXPECT_EQ(menu->MenuAry,
              (QStringList{"設定（" + CoreSoft->SysOp->MpOpSectShow() + "）", "說明", "關於", "-維護", "資料備份",
                           "資料回存", "-下載", "下載命理套件", "下載介面樣式", "遠端協助"}));
    EXPECT_EQ(menu->MenuButtonAry.value(0), "選組");
    EXPECT_EQ(menu->HeaderCount, 2);
    // A header closes the menu and does nothing.
    Choose(3);
    WaitForRelease();
    EXPECT_FALSE(Attached(form->MenuFrame.Frame()));
    EXPECT_FALSE(Attached(form->MessageBoxFrame.Frame()));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(form->SoftLayout->isHidden());
}

TEST_F(MainMenuTest, ToolMenuAndTheMenuKey)
{
    RegisterProbeScreens();
    StartForm();
    form->ToolMenuButton->click();
    ASSERT_TRUE(Attached(form->MenuFrame.Frame()));
    EXPECT_EQ(form->MenuFrame->Tag, 100);
    EXPECT_EQ(form->MenuFrame->MenuAry, (QStringList{"-工具", "文字資料修改", "文字綜合搜尋"}));
    Choose(2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Kind, TModuleScreenKind::WordFind);
    static_cast<TProbeScreen *>(form->ModuleScreenFrame(TModuleScreenKind::WordFind))->Leave();
    WaitForRelease();
    // The menu key opens the main menu on the main screen only.
    PressKey(18);
    ASSERT_TRUE(Attached(form->MenuFrame.Frame()));
    EXPECT_EQ(form->MenuFrame->Tag, 0);
}

// Leaving the dictionary editor makes the natal engine look its person's
// name characters up again: the editor may have changed them.
TEST_F(MainMenuTest, LeavingTheDictionaryEditorReloadsTheNameCharacters)
{
    RegisterProbeScreens();
    StartForm();
    form->ToolMenuButton->click();
    Choose(1);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].Kind, TModuleScreenKind::WordList);
    CoreSoft->VojFate->_NameLast = QStringLiteral("陳大文");
    CoreSoft->VojFate->NameWord[0].Unicode = QStringLiteral("陳");
    static_cast<TProbeScreen *>(form->ModuleScreenFrame(TModuleScreenKind::WordList))->Leave();
    EXPECT_TRUE(CoreSoft->VojFate->_NameLast.isEmpty());
    EXPECT_EQ(CoreSoft->VojFate->NameWord[0].Unicode, u"?");
}

TEST_F(MainMenuTest, EntriesOpenTheirScreensOrSayTheSiteIsUnreachable)
{
    RegisterProbeScreens();
    StartForm();
    using K = TModuleScreenKind;
    // A fresh install has no site: help, downloads and remote assistance
    // say so in the user's words, naming no file nor key.
    for (const int entry : {1, 7, 9}) {
        SetSiteHost(QString());
        OpenMainMenu();
        Choose(entry);
        EXPECT_TRUE(shown.empty()) << entry;
        ASSERT_TRUE(Attached(form->MessageBoxFrame.Frame())) << entry;
        const QString text = form->MessageBoxFrame->CaptionLabel->text();
        EXPECT_EQ(text, Translate("NoSite")) << entry;
        EXPECT_FALSE(userwords::NamesASetting(text)) << text.toStdString();
        form->MessageBoxFrame->OkButton->click();
        WaitForRelease();
    }
    // The style screen lists the installed styles without a site.
    SetSiteHost(QString());
    OpenMainMenu();
    Choose(8);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Kind, K::StyleDownload);
    EXPECT_FALSE(Attached(form->MessageBoxFrame.Frame()));
    static_cast<TProbeScreen *>(form->ModuleScreenFrame(K::StyleDownload))->Leave();
    WaitForRelease();
    shown.clear();
    // A configured host that does not answer: the network is to blame.
    {
        QFile ini(UserFolder() + "Deploy.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Site]\nHosts=127.0.0.1:1\n");
    }
    InitConsts();
    QDir().mkpath(UserFolder());
    SetSiteHost(QString());
    OpenMainMenu();
    Choose(7);
    ASSERT_TRUE(Attached(form->MessageBoxFrame.Frame()));
    EXPECT_EQ(form->MessageBoxFrame->CaptionLabel->text(), "無法連線到網站，請檢查網路或更換網路！");
    form->MessageBoxFrame->OkButton->click();
    WaitForRelease();
    QFile::remove(UserFolder() + "Deploy.ini");
    InitConsts();
    QDir().mkpath(UserFolder());
    const struct
    {
        int Entry;
        bool Button;
        K Kind;
        int Param;
    } rows[] = {{0, false, K::SysOp, 0},
                {4, false, K::Backup, 0},
                // Restoring a local backup or a picked file needs no site.
                {5, false, K::Backup, 1}};
    for (const auto &row : rows) {
        OpenMainMenu();
        Choose(row.Entry, row.Button);
        ASSERT_EQ(shown.size(), 1u) << row.Entry;
        EXPECT_EQ(shown[0].Kind, row.Kind);
        EXPECT_EQ(shown[0].Args.Param, row.Param);
        static_cast<TProbeScreen *>(form->ModuleScreenFrame(row.Kind))->Leave();
        WaitForRelease();
    }
}

TEST_F(MainMenuTest, AboutPageIsWrittenToThePrivateFolder)
{
    StartForm();
    CoreSoft->SysOp->PrintMargin = {12, 8, 10, 6};
    CoreSoft->SysOp->FontScale = 1.2f;
    OpenMainMenu();
    Choose(2);
    ASSERT_TRUE(Attached(form->HtmlViewFrame.Frame()));
    EXPECT_EQ(form->HtmlViewFrame->CaptionLabel->text(), "關於本軟件");
    // The main form's viewer prints and writes PDF under the settings.
    EXPECT_EQ(form->HtmlViewFrame->PrintMarginMM, QMarginsF(12, 8, 10, 6));
    EXPECT_FLOAT_EQ(form->HtmlViewFrame->FontScale, 1.2f);
    EXPECT_EQ(form->HtmlViewFrame->PdfProposedName, CoreSoft->MyData().NameSrc);
    QFile about(TempFolder() + "about.htm");
    ASSERT_TRUE(about.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(about.readAll()).contains("VOJ-L00"));
    EXPECT_TRUE(form->SoftLayout->isHidden());
}

// The About page of the main menu carries the system information of the
// screen the main form stands on, its heading in the interface's script.
TEST_F(MainMenuTest, AboutPageShowsTheSystemInformation)
{
    StartForm();
    // The start asks the network on a worker; its answer must not land
    // after the one this test sets.
    NetworkPool()->waitForDone();
    const bool online = InternetAvailable();
    for (const bool answer : {true, false}) {
        SetInternetAvailable(answer);
        OpenMainMenu();
        Choose(2);
        ASSERT_TRUE(Attached(form->HtmlViewFrame.Frame()));
        QFile about(TempFolder() + "about.htm");
        ASSERT_TRUE(about.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(about.readAll());
        EXPECT_TRUE(page.contains("系統資訊：<br>\n<table align=\"center\">")) << page.toStdString();
        EXPECT_TRUE(page.contains("voj.css"));
        const QSize logical = form->screen()->geometry().size();
        EXPECT_TRUE(page.contains(QStringLiteral("<td align=\"right\">Logical：</td><td class=\"Blue\">%1 x %2</td>")
                                      .arg(logical.width())
                                      .arg(logical.height())));
        EXPECT_TRUE(page.contains(QStringLiteral("<td align=\"right\">Have Google：</td><td class=\"Green\">%1</td>")
                                      .arg(answer ? "Yes" : "No")));
        form->HtmlViewFrame->CancelButton->click();
        WaitForRelease();
    }
    SetInternetAvailable(online);
}

TEST_F(MainMenuTest, SectionChooserSetsTheSectionAndSaysSo)
{
    StartForm();
    OpenMainMenu();
    Choose(0, true);
    TListViewFrame *list = form->ListViewFrame.Frame();
    ASSERT_TRUE(Attached(list));
    ASSERT_EQ(list->ListView1->count(), 6);
    ASSERT_NE(CoreSoft->SysOp->MpOpSectSrn, 2);
    const QString listed = list->ListView1->item(2)->text();
    list->ListView1->setCurrentRow(2);
    list->ListView1ItemClickEx(2, false);
    EXPECT_EQ(CoreSoft->SysOp->MpOpSectSrn, 2);
    // The toast names the section as the list showed it, as the chart
    // screens' section lists do.
    QStringList toasts;
    for (const TVojToastText *toast : form->findChildren<TVojToastText *>())
        toasts << toast->Text();
    EXPECT_TRUE(toasts.contains(Translate(QStringLiteral("MpOpSectMsg")).replace(QStringLiteral("%s"), listed)))
        << toasts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(listed.contains(Translate(QStringLiteral("NowOp"))));
    // Cancelling the chooser changes nothing.
    WaitForRelease();
    OpenMainMenu();
    Choose(0, true);
    form->ListViewFrame->CancelButton->click();
    EXPECT_EQ(CoreSoft->SysOp->MpOpSectSrn, 2);
}

// A section whose settings or options file is damaged is not switched to:
// the message names the file, the current section and its values stay, and
// the save on leaving leaves the damaged file as it was.
TEST_F(MainMenuTest, ADamagedSectionIsNotSwitchedToAndItsFileStays)
{
    StartForm();
    for (const bool settingsDamaged : {true, false}) {
        SCOPED_TRACE(settingsDamaged ? "settings file" : "options file");
        const TDamagedSection damaged = DamageSectionThree(*CoreSoft, settingsDamaged);
        TSysOp &op = *CoreSoft->SysOp;

        OpenMainMenu();
        Choose(0, true);
        TListViewFrame *list = form->ListViewFrame.Frame();
        ASSERT_TRUE(Attached(list));
        list->ListView1->setCurrentRow(2);
        list->ListView1ItemClickEx(2, false);
        WaitForRelease();

        ASSERT_TRUE(form->MessageBoxFrame && Attached(form->MessageBoxFrame.Frame()));
        EXPECT_TRUE(form->MessageBoxFrame->CaptionLabel->text().contains(QFileInfo(damaged.Path).fileName()));
        testpics::Save(form.get(), settingsDamaged ? QStringLiteral("section-switch-damaged-settings")
                                                   : QStringLiteral("section-switch-damaged-options"));
        form->MessageBoxFrame->OkButton->click();
        WaitForRelease();
        EXPECT_EQ(op.MpOpSectSrn, 0);
        EXPECT_EQ(op.MpTitle, QStringLiteral("Section one"));
        ASSERT_TRUE(CoreSoft->OpSave());
        EXPECT_TRUE(DamagedFileStays(damaged));
        QFile::remove(damaged.Path);
    }
}

} // namespace

TEST_F(MainMenuTest, SettingsEntryOpensTheSettingsScreen)
{
    RegisterSettingsScreen();
    StartForm();
    OpenMainMenu();
    Choose(0);
    auto *page = qobject_cast<TSysOpFrame *>(form->ModuleScreenFrame(TModuleScreenKind::SysOp));
    ASSERT_TRUE(page);
    EXPECT_TRUE(Attached(page));
    EXPECT_TRUE(page->CaptionLabel->text().startsWith("參數設定"));
    EXPECT_GE(page->RowOf("Def.All"), 0);
    EXPECT_TRUE(form->SoftLayout->isHidden());
    testpics::Save(form.get(), QStringLiteral("main-form-settings"));
    // A chart text scale chosen on the page reaches the chart routines when it closes.
    const double ratio = TextFontRatio;
    CoreSoft->SysOp->MpFontScale = 1.05f;
    page->CancelButton->click();
    WaitForRelease();
    EXPECT_FALSE(Attached(page));
    EXPECT_FALSE(form->SoftLayout->isHidden());
    EXPECT_FLOAT_EQ(float(TextFontRatio), 1.05f);
    TextFontRatio = ratio;
}

// The five option pages of the cast modules: their texts against the
// committed expected files, every row understood by the settings screen's
// page parser, and the page as the settings screen shows it on a
// simplified-Chinese language (captions converted, keys unchanged).
#include "screens/personal/PersonalFixture.h"

#include "screens/divination/FrmMpDivin.h"
#include "screens/divination/VojDivinOpPages.h"

#include "shell/main/VojModuleScreens.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/FrmSysOpRow.h"
#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojSettingsScreen.h"

#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStringList>

#include <functional>
#include <tuple>

namespace {

QString Expected(int Module)
{
    QFile file(QStringLiteral(VOJ_DIVIN_EXPECTED_DIR "/op-page-%1.txt").arg(Module));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(missing %1)").arg(file.fileName());
    return QString::fromUtf8(file.readAll()).trimmed();
}

class DivinOpPagesTest : public PersonalTest
{
protected:
    // A cast module's page on the settings screen as the main form opens it
    // (the top page, then the module's row) and on the chart screen (its
    // option item), both shown.
    struct TBothPages
    {
        std::unique_ptr<TVojFrame> Top;
        std::unique_ptr<TMpDivinFrame> Chart;
        TSysOpFrame *SettingsPage = nullptr, *ChartPage = nullptr;
    };
    void OpenBothPages(int Module, const char *PageKey, TBothPages &Pages)
    {
        const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::SysOp);
        ASSERT_TRUE(entry);
        Pages.Top.reset(entry->Create(form.get()));
        entry->Show(Pages.Top.get(), {Translate(QStringLiteral("Option")), 0, 0}, [](QObject *) {});
        auto *settings = static_cast<TSysOpFrame *>(Pages.Top.get());
        const int moduleRow = settings->RowOf(PageKey);
        ASSERT_GE(moduleRow, 0);
        settings->OpListView->setCurrentRow(moduleRow);
        settings->OpListViewItemClickEx(moduleRow);
        ASSERT_TRUE(settings->SysOpFrame && settings->SysOpFrame->IsAttached());
        Pages.SettingsPage = settings->SysOpFrame.Frame();
        soft->NowVojSoft = Module;
        Pages.Chart = std::make_unique<TMpDivinFrame>();
        Pages.Chart->ShowFrame(QString(), [](QObject *) {});
        Pages.Chart->SysOpFrameShow();
        ASSERT_TRUE(Pages.Chart->SysOpFrame && Pages.Chart->SysOpFrame->IsAttached());
        Pages.ChartPage = Pages.Chart->SysOpFrame.Frame();
    }
    void CloseBothPages(TBothPages &Pages)
    {
        Pages.ChartPage->CancelButtonClick();
        Pages.SettingsPage->CancelButtonClick();
        static_cast<TSysOpFrame *>(Pages.Top.get())->CancelButtonClick();
        WaitForRelease();
    }
    // Runs Each in Chinese and then in English (the delivered English forms),
    // with the settings screen registered as the program registers it.
    void InBothLanguages(const std::function<void(bool English)> &Each)
    {
        soft->UseBirDB = true;
        soft->SysOp->Remind.fill(false);
        RegisterSettingsScreen();
        for (const bool english : {false, true}) {
            std::unique_ptr<englishforms::TEnglishScope> scope;
            if (english) {
                scope = std::make_unique<englishforms::TEnglishScope>();
                GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
            }
            soft->SysOp->LangID = english ? LangEN : LangTW;
            // The section's default name follows the language, as on a fresh start.
            soft->SysOp->MpOpSectName = english ? QStringLiteral("Settings 1") : QStringLiteral("參數 1");
            Each(english);
        }
        soft->SysOp->LangID = LangTW;
    }
};

TEST_F(DivinOpPagesTest, PagesMatchTheExpectedFilesAndParse)
{
    for (int module : {5, 15, 11, 12, 16}) {
        SCOPED_TRACE(module);
        const QString page = DivinOpPage(module);
        EXPECT_EQ(page, Expected(module));
        const TOpPage parsed = ParseOpPage(page);
        EXPECT_EQ(int(parsed.Items.size()), int(page.split(QLatin1Char('\n')).size()));
    }
    EXPECT_TRUE(DivinOpPage(2).isEmpty());
    EXPECT_TRUE(DivinOpPage(1).isEmpty());
    EXPECT_TRUE(DivinOpPage(12).contains("\nSizeShowItemText,TG,顯示事由,不顯示,顯示\n"));
}

TEST_F(DivinOpPagesTest, TheOptionItemOpensTheModulesPageConvertedInSimplifiedMode)
{
    soft->UseBirDB = true;
    soft->SysOp->Remind.fill(false);
    soft->NowVojSoft = 5;
    auto frame = std::make_unique<TMpDivinFrame>();
    frame->ShowFrame(QString(), [](QObject *) {});
    soft->UpdateLangID(LangCN);
    frame->SysOpFrameShow();
    ASSERT_TRUE(frame->SysOpFrame && frame->SysOpFrame->IsAttached());
    EXPECT_TRUE(frame->DialogPanel->isHidden());
    TSysOpFrame &page = *frame->SysOpFrame.Frame();
    for (const char *key : {"Divin3Mode", "GetDivin6Type", "Def.Divin"})
        EXPECT_GE(page.RowOf(key), 0) << key;
    const int row = page.RowOf("Divin3Mode");
    ASSERT_GE(row, 0);
    EXPECT_EQ(page.Item(row).Text, "三数排法(米卦)");
    testpics::Save(form.get(), QStringLiteral("divin-option-page-5"));
    frame->SysOpFrame->CancelButtonClick();
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    soft->UpdateLangID(LangTW);
}

// The four display rows name each value by what the chart draws for it
// (ShowBitMode 1 the line figures, ShowTG 2 the body mark 身, the relation
// and beast options 0 the full names), the same on the settings screen and
// on the chart screen's own page, in Chinese and in English; the casting
// rules are named alike there too.
TEST_F(DivinOpPagesTest, DisplayRowsNameWhatTheyDrawOnBothPages)
{
    struct Row
    {
        const char *Key;
        QStringList Chinese, English;
    };
    const QList<Row> rows{
        {"ShowBitMode", {"符號", "線段"}, {"Symbols", "Strokes"}},
        {"ShowTG", {"不顯示", "顯示天干", "顯示卦身"}, {"Hidden", "Stems", "Hexagram body"}},
        {"ShowIntimateMode", {"全名", "簡名"}, {"Full", "Short"}},
        {"ShowAnimailMode", {"全名", "簡名"}, {"Full", "Short"}},
        {"GetDivin6Type", {"選單", "按鈕"}, {"Menu", "Buttons"}},
    };
    soft->UseBirDB = true;
    soft->SysOp->Remind.fill(false);
    RegisterSettingsScreen();
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        const bool english = Tag.endsWith(QLatin1String("-en"));
        // The section's default name follows the language, as on a fresh start.
        soft->SysOp->MpOpSectName = english ? QStringLiteral("Settings 1") : QStringLiteral("參數 1");
        for (const auto &[module, pageKey] : {std::pair{5, "DivinOp"}, std::pair{15, "PlumOp"}}) {
            SCOPED_TRACE(QStringLiteral("module %1 %2").arg(module).arg(Tag).toStdString());
            TBothPages pages;
            ASSERT_NO_FATAL_FAILURE(OpenBothPages(module, pageKey, pages));
            TSysOpFrame &settingsPage = *pages.SettingsPage, &chartPage = *pages.ChartPage;
            for (const Row &row : rows) {
                if (module == 15 && QLatin1String(row.Key) == QLatin1String("GetDivin6Type"))
                    continue; // the plum pages have no coin input
                const QStringList &want = english ? row.English : row.Chinese;
                for (TSysOpFrame *page : {&settingsPage, &chartPage}) {
                    const int r = page->RowOf(row.Key);
                    ASSERT_GE(r, 0) << row.Key;
                    EXPECT_EQ(page->Item(r).Items, want) << row.Key;
                }
            }
            // The casting rules read alike on both pages, by their names.
            for (const char *key : {"FstMode", "TgDgMode"}) {
                const int onSettings = settingsPage.RowOf(key), onChart = chartPage.RowOf(key);
                ASSERT_GE(onChart, 0) << key;
                ASSERT_GE(onSettings, 0) << key;
                EXPECT_EQ(settingsPage.Item(onSettings).Items, chartPage.Item(onChart).Items) << key;
                EXPECT_FALSE(settingsPage.Item(onSettings).Items.join(u'|').contains(english ? "Method" : "方法"))
                    << key;
            }
            if (module == 5) {
                for (TSysOpFrame *page : {&settingsPage, &chartPage})
                    page->OpListView->scrollToItem(page->OpListView->item(page->RowOf("ShowAnimailMode")));
                testpics::Save(&settingsPage, QStringLiteral("divin-display-rows-settings-") + Tag);
                testpics::Save(&chartPage, QStringLiteral("divin-display-rows-chart-") + Tag);
            }
            CloseBothPages(pages);
        }
    });
    soft->UpdateLangID(LangTW);
    ClearModuleScreens();
}

// Every option the settings screen's module page and the chart screen's own
// page both list offers the same choices in the same words, in Chinese and
// in English: the casting rules by the numbers they take (no bare "方法n"),
// the pillar order by the three pillars the cast's chart draws.
TEST_F(DivinOpPagesTest, BothPagesOfferEveryOptionTheyShareInTheSameWords)
{
    QStringList differ;
    InBothLanguages([&](bool english) {
        for (const auto &[module, pageKey] : {std::pair{5, "DivinOp"}, std::pair{15, "PlumOp"}}) {
            const QString tag = QStringLiteral("%1 %2 ").arg(english ? "en" : "tw").arg(module);
            TBothPages pages;
            ASSERT_NO_FATAL_FAILURE(OpenBothPages(module, pageKey, pages));
            TSysOpFrame &settingsPage = *pages.SettingsPage, &chartPage = *pages.ChartPage;
            int shared = 0;
            for (int r = 0; r < chartPage.OpListView->count(); ++r) {
                const TOpItem &onChart = chartPage.Item(r);
                const int s = settingsPage.RowOf(onChart.KeyID);
                if (s < 0 || onChart.KeyID == QLatin1String("-") || onChart.Items.size() < 2)
                    continue;
                ++shared;
                if (settingsPage.Item(s).Items != onChart.Items)
                    differ << tag + onChart.KeyID + QStringLiteral(": ") + settingsPage.Item(s).Items.join(u'|') +
                                  QStringLiteral(" / ") + onChart.Items.join(u'|');
            }
            EXPECT_GE(shared, module == 5 ? 15 : 20) << tag.toStdString();
            for (const char *key : {"Divin2Mode", "Divin3Mode"}) {
                const int r = settingsPage.RowOf(key);
                if (r < 0)
                    continue;
                for (const QString &choice : settingsPage.Item(r).Items)
                    if (choice.contains(english ? QStringLiteral("Method") : QStringLiteral("方法")))
                        differ << tag + QLatin1String(key) + QStringLiteral(" numbered: ") + choice;
            }
            const int order = settingsPage.RowOf("ShowDivinFGOrder");
            ASSERT_GE(order, 0);
            const QStringList order3 = english ? QStringList{"Day, month, year", "Year, month, day"}
                                               : QStringList{"日.月.年", "年.月.日"};
            EXPECT_EQ(settingsPage.Item(order).Items, order3) << tag.toStdString();
            if (module == 5) {
                const auto showRow = [](TSysOpFrame &Page, const char *Key) {
                    Page.OpListView->scrollToItem(Page.OpListView->item(Page.RowOf(Key)),
                                                  QAbstractItemView::PositionAtTop);
                };
                showRow(settingsPage, "Divin3Mode");
                showRow(chartPage, "Divin3Mode");
                testpics::SaveSideBySide({testpics::Grab(&settingsPage), testpics::Grab(&chartPage)},
                                         QStringLiteral("six-line-settings-beside-chart-page-") +
                                             (english ? QStringLiteral("en") : QStringLiteral("tw")));
            }
            CloseBothPages(pages);
        }
    });
    EXPECT_TRUE(differ.isEmpty()) << differ.join(u'\n').toStdString();
    ClearModuleScreens();
}

// The gold-formula and six-ren pages of the settings screen offer every rule
// and display option in the chart page's words (依月建五行, 依涉害深淺 and
// 依孟仲季, 日旬遁干, the earth-king display by the day or its whole period),
// in Chinese and in English; no page names the earth king 地王.
TEST_F(DivinOpPagesTest, GoldAndSixRenSettingsPagesOfferTheChartPagesChoices)
{
    QStringList differ;
    InBothLanguages([&](bool english) {
        for (const auto &[module, pageKey, keys] :
             {std::tuple{11, "GoldOp", QStringList{"GuiMode", "WonMode", "GoldShowItemText"}},
              std::tuple{12, "SixzOp",
                         QStringList{"GuiMode", "GuiTGMode", "ClassSHMode", "HideTGMode", "SizeShowItemText",
                                     "ShowClass4THide", "ShowGod12DG", "ShowTW"}}}) {
            const QString tag = QStringLiteral("%1 %2 ").arg(english ? "en" : "tw").arg(module);
            TBothPages pages;
            ASSERT_NO_FATAL_FAILURE(OpenBothPages(module, pageKey, pages));
            TSysOpFrame &settingsPage = *pages.SettingsPage, &chartPage = *pages.ChartPage;
            for (const QString &key : keys) {
                const int s = settingsPage.RowOf(key), c = chartPage.RowOf(key);
                ASSERT_GE(s, 0) << key.toStdString();
                ASSERT_GE(c, 0) << key.toStdString();
                if (settingsPage.Item(s).Items != chartPage.Item(c).Items)
                    differ << tag + key + QStringLiteral(": ") + settingsPage.Item(s).Items.join(u'|') +
                                  QStringLiteral(" / ") + chartPage.Item(c).Items.join(u'|');
                if (settingsPage.Item(s).Text.contains(QStringLiteral("地王")))
                    differ << tag + key + QStringLiteral(" caption: ") + settingsPage.Item(s).Text;
            }
            if (module == 12) {
                for (TSysOpFrame *page : {&settingsPage, &chartPage})
                    page->OpListView->scrollToItem(page->OpListView->item(page->RowOf("ShowTW")));
                testpics::SaveSideBySide({testpics::Grab(&settingsPage), testpics::Grab(&chartPage)},
                                         QStringLiteral("six-ren-settings-beside-chart-page-") +
                                             (english ? QStringLiteral("en") : QStringLiteral("tw")));
            }
            CloseBothPages(pages);
        }
    });
    EXPECT_TRUE(differ.isEmpty()) << differ.join(u'\n').toStdString();
    ClearModuleScreens();
}

} // namespace

// The charts' own settings pages with the keyboard only, in English, on a
// small window and a laptop's, in each delivered style: a module's chart is
// opened from its quick button with Space, its menu from the chart's button
// with Return, the options entry with the arrows and Return. The page
// keeps Tab on itself, reads in one language and cuts no word; Return on a
// row opens its choices, the arrows and Return take one, the settings file
// keeps it after the page closes with Escape and its question's Return;
// Escape on an open list closes only the list.
#include "KeyboardScreens.h"

#include "screens/personal/FrmBir.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/main/FrmMenuA08.h"
#include "shell/main/VojModuleListView.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/VojOpMapping.h"

#include "support/ContrastWalk.h"
#include "support/TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QListWidget>

namespace {

using keyscreens::Named;
using keyscreens::TopFrame;

class KeyboardSettingsPagesTest : public KeyboardScreensTest
{
protected:
    // Tab until Target has the focus; false when a round of the screen
    // does not reach it.
    bool TabTo(QWidget *Target)
    {
        for (int i = 0; i < 60 && !Target->hasFocus(); ++i)
            Key(Qt::Key_Tab);
        return Target->hasFocus();
    }
    // Escape, screen by screen, back to the main form.
    void BackToMainForm(const QString &Where, QStringList &Faults)
    {
        for (int i = 0; i < 4 && TopFrame(); ++i) {
            QWidget *front = TopFrame();
            Key(Qt::Key_Escape);
            WaitUntil([front] { return TopFrame() != front; }, 1000);
        }
        if (TopFrame())
            Faults << Where + QStringLiteral(": Escape did not bring the main form back: ") + Named(TopFrame());
        CloseStrayWindows(Where, Faults);
    }
    // Module's chart from its quick button; a natal chart asks for the
    // birth first, taken with Tab to OK and Return.
    QWidget *OpenChart(int Module)
    {
        TModuleListRow *row = form->SoftListView->ModuleRow(Module);
        if (!row || row->Button->isHidden())
            return nullptr;
        row->Button->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Space);
        WaitUntil([] { return TopFrame() != nullptr; }, 1500);
        if (auto *entry = qobject_cast<TBirFrame *>(TopFrame())) {
            if (!TabTo(entry->OkButton))
                return nullptr;
            Key(Qt::Key_Return);
            WaitUntil([entry] { return TopFrame() != entry; }, 1500);
        }
        // A cast chart offers its ways of casting first: Escape keeps the
        // chart as it stands.
        if (auto *cast = qobject_cast<TMenuFrame *>(TopFrame())) {
            Key(Qt::Key_Escape);
            WaitUntil([cast] { return TopFrame() != cast; }, 1500);
        }
        return TopFrame();
    }
    // The button that opens the chart's own menu: the current view's
    // button, named by its module.
    static QAbstractButton *MenuButton(QWidget *Chart, int Module)
    {
        for (QAbstractButton *b : Chart->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(Chart) &&
                (b->property("Module").toInt() == Module || b->property("Tag").toInt() == Module))
                return b;
        auto *mp = Chart->findChild<QAbstractButton *>(QStringLiteral("MpButton"));
        return mp && mp->isVisibleTo(Chart) ? mp : nullptr;
    }
    // The chart's options page, reached with the keys only; null with the
    // reason in Faults.
    TSysOpFrame *OpenOptionPage(QWidget *Chart, int Module, const QString &Where, QStringList &Faults)
    {
        testpics::Save(form.get(), QStringLiteral("settings-pages/") + Where + QStringLiteral("-chart"));
        QAbstractButton *button = MenuButton(Chart, Module);
        if (!button || !TabTo(button)) {
            Faults << Where + QStringLiteral(": Tab does not reach the chart's menu button ") + Named(button) +
                          QStringLiteral(" in ") + Named(Chart);
            return nullptr;
        }
        Key(Qt::Key_Return);
        WaitUntil([] { return qobject_cast<TMenuFrame *>(TopFrame()) != nullptr; }, 1500);
        auto *menu = qobject_cast<TMenuFrame *>(TopFrame());
        if (!menu) {
            Faults << Where + QStringLiteral(": Return on ") + Named(button) + QStringLiteral(" opened no menu");
            return nullptr;
        }
        const QString options = Translate(QStringLiteral("MenuOp"));
        int row = -1;
        for (int i = 0; i < menu->MenuAry.size() && row < 0; ++i)
            if (menu->MenuAry[i].startsWith(options))
                row = i;
        for (int i = 0; i < menu->MenuAry.size() && menu->MenuListView->currentRow() != row; ++i)
            Key(Qt::Key_Down);
        if (row < 0 || menu->MenuListView->currentRow() != row) {
            Faults << Where + QStringLiteral(": the arrows do not reach the options entry: ") +
                          menu->MenuAry.join(QLatin1Char('|'));
            return nullptr;
        }
        Key(Qt::Key_Return);
        WaitUntil([] { return qobject_cast<TSysOpFrame *>(TopFrame()) != nullptr; }, 1500);
        auto *page = qobject_cast<TSysOpFrame *>(TopFrame());
        if (!page)
            Faults << Where + QStringLiteral(": the options entry opened ") + Named(TopFrame());
        return page;
    }
    // The first row of Page with a choice of values.
    static int ChoiceRow(TSysOpFrame *Page)
    {
        for (int row = 0; row < Page->OpListView->count(); ++row) {
            const TOpItem &item = Page->Item(row);
            if (!item.IsHeading() && item.Kind != QLatin1String("v") && item.Items.size() > 1 &&
                !Page->OpListView->item(row)->isHidden())
                return row;
        }
        return -1;
    }
    // What the words of the page in front got wrong.
    static void CheckWords(QWidget *Page, const QString &Where, QStringList &Faults)
    {
        const QStringList terms = englishforms::OpPageTerms();
        for (const QString &line : englishforms::HanTexts(Page))
            if (englishforms::HasHanBesideTerms(line, terms))
                Faults << Where + QStringLiteral(": Chinese: ") + line;
        for (const QString &line : textfit::NotWhole(Page))
            Faults << Where + QStringLiteral(": cut: ") + line;
    }
    // A row's value changed with the keys: Return opens its list, Escape
    // closes only the list, Down and Return take the next value; Escape
    // then asks to save and Return on the question's OK saves and closes.
    void ChangeWithKeys(TSysOpFrame *Page, int Module, const QString &Where, QStringList &Faults)
    {
        const int row = ChoiceRow(Page);
        if (row < 0) {
            Faults << Where + QStringLiteral(": no row with choices");
            return;
        }
        const QString key = Page->Item(row).KeyID;
        const int count = int(Page->Item(row).Items.size());
        const TOpScope scope{*CoreSoft, Module};
        const int before = ReadOpValue(scope, key).toInt();
        Page->OpListView->setFocus(Qt::TabFocusReason);
        Page->OpListView->setCurrentRow(0);
        for (int i = 0; i < Page->OpListView->count() && Page->OpListView->currentRow() != row; ++i)
            Key(Qt::Key_Down);
        Key(Qt::Key_Return);
        QWidget *list = Page->OpCB->view()->window();
        if (!list->isVisible()) {
            Faults << Where + QStringLiteral(": Return on row ") + key + QStringLiteral(" opened no list");
            return;
        }
        testpics::Save(form.get(), QStringLiteral("settings-pages/") + Where + QStringLiteral("-list"));
        Key(Qt::Key_Escape);
        if (list->isVisible() || TopFrame() != Page) {
            Faults << Where + QStringLiteral(": Escape on the open list did not close only the list");
            return;
        }
        Key(Qt::Key_Return);
        if (!list->isVisible()) {
            Faults << Where + QStringLiteral(": Return on the list's row does not open it again");
            return;
        }
        Key(before + 1 < count ? Qt::Key_Down : Qt::Key_Up);
        Key(Qt::Key_Return);
        // The page keeps the value until it is saved.
        const int chosen = Page->Item(row).Value.toInt();
        if (list->isVisible() || chosen == before) {
            Faults << Where + QStringLiteral(": the arrows and Return did not take a value of ") + key;
            return;
        }
        Key(Qt::Key_Escape);
        auto *question = qobject_cast<TMessageDlgFrame *>(TopFrame());
        if (!question) {
            Faults << Where + QStringLiteral(": Escape with a changed value asked nothing: ") + Named(TopFrame());
            return;
        }
        CheckWords(question, Where + QStringLiteral(" question"), Faults);
        testpics::Save(form.get(), QStringLiteral("settings-pages/") + Where + QStringLiteral("-question"));
        if (!TabTo(question->OkButton)) {
            Faults << Where + QStringLiteral(": Tab does not reach the question's OK");
            return;
        }
        Key(Qt::Key_Return);
        WaitUntil([Page] { return TopFrame() != Page && !qobject_cast<TMessageDlgFrame *>(TopFrame()); }, 4000);
        if (TopFrame() == Page || qobject_cast<TMessageDlgFrame *>(TopFrame()))
            Faults << Where + QStringLiteral(": the page stayed after OK on its question");
        // What the file holds is read back over the value in memory.
        WriteOpValue(scope, key, before);
        CoreSoft->OpLoad(true);
        if (ReadOpValue(scope, key).toInt() != chosen)
            Faults << Where + QStringLiteral(": the settings file did not keep ") + key;
    }
};

TEST_F(KeyboardSettingsPagesTest, ChartOptionPagesWalkWithTheKeysAndKeepTheirChanges)
{
    // The natal (four-pillar, Zi Wei, name), cast and house charts.
    const QList<int> modules{1, 3, 6, 2, 5, 11, 12, 15, 16, 8, 9, 10, 20, 21};
    QStringList faults;
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        for (const QSize size : {QSize(800, 600), QSize(1366, 768)}) {
            ShowForm(size);
            for (const int module : modules) {
                const QString where =
                    QStringLiteral("%1-%2x%3-module%4").arg(style).arg(size.width()).arg(size.height()).arg(module);
                QWidget *chart = OpenChart(module);
                if (!chart) {
                    faults << where + QStringLiteral(": no chart opened");
                    CloseStrayWindows(where, faults);
                    continue;
                }
                if (TSysOpFrame *page = OpenOptionPage(chart, module, where, faults)) {
                    CheckWords(page, where, faults);
                    ChangeWithKeys(page, module, where, faults);
                }
                // Opened again: Tab goes round the page, Escape closes it,
                // then the chart.
                if (TopFrame() == chart && OpenOptionPage(chart, module, where, faults))
                    CheckKeysOnScreenInFront(where, QStringLiteral("settings-pages/") + where, faults);
                BackToMainForm(where, faults);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

// Date selection has no chart of its own to start from: its module row
// (the arrows and Return) opens the module's menu, whose options entry is
// taken with the arrows and Return.
TEST_F(KeyboardSettingsPagesTest, DateSelectionOptionPageOpensFromItsMenuWithTheKeys)
{
    QStringList faults;
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        for (const QSize size : {QSize(800, 600), QSize(1366, 768)}) {
            ShowForm(size);
            const QString where = QStringLiteral("%1-%2x%3-module4").arg(style).arg(size.width()).arg(size.height());
            TModuleListView *modules = form->SoftListView;
            modules->setFocus();
            modules->setCurrentRow(0);
            for (int i = 0; i < modules->count() && modules->Tag(modules->currentRow()) != 4; ++i)
                Key(Qt::Key_Down);
            Key(Qt::Key_Return);
            WaitUntil([] { return qobject_cast<TMenuA08Frame *>(TopFrame()) != nullptr; }, 1500);
            auto *menu = qobject_cast<TMenuA08Frame *>(TopFrame());
            if (!menu) {
                faults << where + QStringLiteral(": Return on the module row opened ") + Named(TopFrame());
                CloseStrayWindows(where, faults);
                continue;
            }
            QListWidget *entries = menu->MenuListView;
            const QString options = Translate(QStringLiteral("MenuSysOp"));
            if (!TabTo(entries))
                faults << where + QStringLiteral(": Tab does not reach the menu's entries");
            for (int i = 0;
                 i < entries->count() && !(entries->currentItem() && entries->currentItem()->text() == options); ++i)
                Key(Qt::Key_Down);
            if (!entries->currentItem() || entries->currentItem()->text() != options)
                faults << where + QStringLiteral(": the arrows do not reach ") + options;
            Key(Qt::Key_Return);
            WaitUntil([] { return qobject_cast<TSysOpFrame *>(TopFrame()) != nullptr; }, 1500);
            if (auto *page = qobject_cast<TSysOpFrame *>(TopFrame())) {
                CheckWords(page, where, faults);
                ChangeWithKeys(page, 4, where, faults);
            } else {
                faults << where + QStringLiteral(": Return on the options entry opened ") + Named(TopFrame());
            }
            BackToMainForm(where, faults);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

} // namespace

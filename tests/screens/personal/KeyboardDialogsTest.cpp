// One level below the main form with the keyboard only, in English: the
// main menu opens from its button or the menu key, the arrows move along
// its entries and Return takes the highlighted one; each screen or message
// it leads to keeps Tab on itself, reads in one language, cuts no word and
// closes with Escape.
#include "KeyboardScreens.h"

#include "shell/dialogs/FrmMenu.h"

#include "foundation/lang/TermTable.h"
#include "support/ContrastWalk.h"
#include "support/TextFit.h"

#include <QListWidget>
#include <QToolButton>

namespace {

using keyscreens::TopFrame;

class KeyboardDialogsTest : public KeyboardScreensTest
{
protected:
    TMenuFrame *OpenMenu()
    {
        Key(Qt::Key_Menu);
        WaitUntil([] { return qobject_cast<TMenuFrame *>(TopFrame()) != nullptr; }, 1000);
        return qobject_cast<TMenuFrame *>(TopFrame());
    }
    // The entries of the main menu a user can choose (headers excluded).
    QList<int> MenuEntries()
    {
        QList<int> rows;
        TMenuFrame *menu = OpenMenu();
        if (!menu)
            return rows;
        for (int i = 0; i < menu->MenuAry.size(); ++i)
            if (!menu->MenuAry[i].startsWith(QLatin1Char('-')))
                rows << i;
        Key(Qt::Key_Escape);
        WaitUntil([] { return TopFrame() == nullptr; }, 1000);
        return rows;
    }
    // What the keys and the words got wrong on the screen in front, Where
    // naming it; afterwards Escape has brought the main form back.
    void CheckScreenInFront(const QString &Where, QStringList &Faults)
    {
        if (QWidget *top = TopFrame()) {
            // The chart title line is chart text the user sets (the settings
            // list shows its value), not a word of the interface.
            for (const QString &line : englishforms::HanTexts(top))
                if (!line.endsWith(QStringLiteral(": ") + Term::MpTitle))
                    Faults << Where + QStringLiteral(": Chinese: ") + line;
            for (const QString &line : textfit::CutTexts(top))
                Faults << Where + QStringLiteral(": cut: ") + line;
        }
        CheckKeysOnScreenInFront(Where, QStringLiteral("keys/") + Where, Faults);
    }
};

TEST_F(KeyboardDialogsTest, MainMenuEntriesOpenWithArrowsAndReturn)
{
    QStringList faults;
    const QStringList styles = testpics::Folder().isEmpty() ? QStringList{QStringLiteral("Android")}
                                                            : contrastwalk::DeliveredStyles;
    const QList<QSize> sizes{QSize(800, 600), QSize(1366, 768)};
    for (const QString &style : styles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        for (const QSize size : sizes) {
            ShowForm(size);
            const QList<int> entries = MenuEntries();
            ASSERT_FALSE(entries.isEmpty()) << "the menu key opened no menu";
            for (const int entry : entries) {
                const QString where =
                    QStringLiteral("%1-%2x%3-menu%4").arg(style).arg(size.width()).arg(size.height()).arg(entry);
                TMenuFrame *menu = OpenMenu();
                ASSERT_TRUE(menu) << where.toStdString();
                // The highlight starts on the first entry the keys reach.
                for (int i = 0; i < menu->MenuAry.size() && menu->MenuListView->currentRow() != entry; ++i)
                    Key(Qt::Key_Down);
                if (menu->MenuListView->currentRow() != entry) {
                    faults << where + QStringLiteral(": the arrows do not reach the entry");
                    Key(Qt::Key_Escape);
                    continue;
                }
                Key(Qt::Key_Return);
                WaitUntil([menu] { return TopFrame() != menu; }, 1500);
                if (TopFrame() == menu) {
                    faults << where + QStringLiteral(": Return did not take the entry");
                    Key(Qt::Key_Escape);
                    WaitUntil([] { return TopFrame() == nullptr; }, 1000);
                    continue;
                }
                // Entries that open a web page leave nothing in front.
                if (TopFrame())
                    CheckScreenInFront(where, faults);
                CloseStrayWindows(where, faults);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

TEST_F(KeyboardDialogsTest, SettingsRowOpensWithReturn)
{
    ShowForm(QSize(800, 600));
    TMenuFrame *menu = OpenMenu();
    ASSERT_TRUE(menu);
    Key(Qt::Key_Down); // the settings entry comes first
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([menu] { return TopFrame() && TopFrame() != menu; }, 1500));
    QWidget *settings = TopFrame();
    auto *rows = settings->findChild<QListWidget *>(QStringLiteral("OpListView"));
    ASSERT_TRUE(rows);
    rows->setFocus(Qt::TabFocusReason);
    // "Restore all default settings" under its header asks before it acts.
    for (int i = 0; i < 3 && rows->currentRow() != 1; ++i)
        Key(Qt::Key_Down);
    ASSERT_EQ(rows->currentRow(), 1);
    Key(Qt::Key_Return);
    EXPECT_TRUE(WaitUntil([settings] { return TopFrame() != settings; }, 1500))
        << "Return on a settings row did nothing";
}

TEST_F(KeyboardDialogsTest, AnEntryThatAnswersWithAMessageClosesTheMenuFirst)
{
    // Without a site the manual's entry answers with a message at once, by
    // key as by tap.
    for (const bool byKey : {true, false}) {
        ShowForm(QSize(800, 600));
        TMenuFrame *menu = OpenMenu();
        ASSERT_TRUE(menu);
        const int manual = 1;
        if (byKey) {
            for (int i = 0; i < 3 && menu->MenuListView->currentRow() != manual; ++i)
                Key(Qt::Key_Down);
            ASSERT_EQ(menu->MenuListView->currentRow(), manual);
            Key(Qt::Key_Return);
        } else {
            QListWidgetItem *item = menu->MenuListView->item(manual);
            const QRect row = menu->MenuListView->visualItemRect(item);
            QTest::mouseClick(menu->MenuListView->viewport(), Qt::LeftButton, {}, row.center());
        }
        ASSERT_TRUE(TopFrame() && TopFrame() != menu) << "no message came (by key: " << byKey << ")";
        EXPECT_FALSE(menu->isVisible()) << "the menu is still drawn behind the message (by key: " << byKey << ")";
        Key(Qt::Key_Escape);
        WaitUntil([] { return TopFrame() == nullptr; }, 1000);
    }
}

} // namespace

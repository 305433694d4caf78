// One level below the main form with the keyboard only, in English: the
// main menu opens from its button or the menu key, the arrows move along
// its entries and Return takes the highlighted one; each screen or message
// it leads to keeps Tab on itself, reads in one language, cuts no word and
// closes with Escape.
#include "ProgramScreens.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/frames/VojFrameHost.h"
#include "shell/main/VojMainForm.h"
#include "shell/main/VojShellScreens.h"
#include "shell/settings/VojSettingsScreen.h"

#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/MainFormStart.h"
#include "support/Pictures.h"
#include "support/TextFit.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QListWidget>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

QWidget *TopFrame()
{
    const QList<QWidget *> frames = MainFrameHost() ? MainFrameHost()->Objects() : QList<QWidget *>();
    return frames.isEmpty() ? nullptr : frames.last();
}

bool Within(const QWidget *W, const QWidget *Root)
{
    for (; W; W = W->parentWidget())
        if (W == Root)
            return true;
    return false;
}

QString Named(const QWidget *W)
{
    return W ? QString::fromLatin1(W->metaObject()->className()) + QLatin1Char(' ') + W->objectName()
             : QStringLiteral("nothing");
}

class KeyboardDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        programscreens::Start();
        RegisterShellScreens();
        RegisterSettingsScreen();
        english = std::make_unique<englishforms::TEnglishScope>();
        GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    }
    void TearDown() override
    {
        form.reset();
        english.reset();
        programscreens::Stop();
    }
    void ShowForm(QSize Size)
    {
        form.reset();
        QTest::qWait(20);
        ResetUserFolder();
        form = programscreens::ShowAgreedForm(Size, LangEN);
        ASSERT_TRUE(form);
        CoreSoft->SysOp->Remind.fill(false);
        form->activateWindow();
    }
    void Key(Qt::Key K) { testkeys::Click(form.get(), K); }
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
        // The about page is a web page: its keys go through the web engine,
        // which the offscreen test platform does not drive the same way.
        for (int i = 0; i < menu->MenuAry.size(); ++i)
            if (!menu->MenuAry[i].startsWith(QLatin1Char('-')) &&
                menu->MenuAry[i] != Translate(QStringLiteral("MenuAbout")))
                rows << i;
        Key(Qt::Key_Escape);
        WaitUntil([] { return TopFrame() == nullptr; }, 1000);
        return rows;
    }
    // What the keys and the words got wrong on the screen in front, Where
    // naming it; afterwards Escape has brought the main form back.
    void CheckScreenInFront(const QString &Where, QStringList &Faults)
    {
        QWidget *top = TopFrame();
        if (!top) {
            Faults << Where + QStringLiteral(": nothing opened");
            return;
        }
        testpics::Save(form.get(), QStringLiteral("keys/") + Where);
        // The chart title line is chart text the user sets (the settings
        // list shows its value), not a word of the interface.
        for (const QString &line : englishforms::HanTexts(top))
            if (!line.endsWith(QStringLiteral(": ") + Term::MpTitle))
                Faults << Where + QStringLiteral(": Chinese: ") + line;
        for (const QString &line : textfit::CutTexts(top))
            Faults << Where + QStringLiteral(": cut: ") + line;
        QSet<QWidget *> seen;
        for (const Qt::Key k : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int i = 0; i < 40; ++i) {
                Key(k);
                QWidget *focus = QApplication::focusWidget();
                if (!Within(focus, top)) {
                    Faults << Where + QStringLiteral(": Tab went to ") + Named(focus);
                    break;
                }
                if (seen.contains(focus) && k == Qt::Key_Tab)
                    break;
                seen.insert(focus);
            }
        }
        for (int i = 0; i < 5 && TopFrame(); ++i) {
            QWidget *front = TopFrame();
            Key(Qt::Key_Escape);
            WaitUntil([front] { return TopFrame() != front; }, 1000);
            if (TopFrame() == front) {
                Faults << Where + QStringLiteral(": Escape left ") + Named(front) + QStringLiteral(" open");
                return;
            }
        }
    }

    std::unique_ptr<englishforms::TEnglishScope> english;
    std::unique_ptr<TMainForm> form;
};

TEST_F(KeyboardDialogsTest, MainMenuEntriesOpenWithArrowsAndReturn)
{
    QStringList faults;
    const QStringList styles = testpics::Folder().isEmpty() ? QStringList{QStringLiteral("Android")}
                                                            : contrastwalk::DeliveredStyles;
    const QList<QSize> sizes{QSize(800, 600)};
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
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w != form.get()) {
                        faults << where + QStringLiteral(": a window stayed: ") + Named(w);
                        w->close();
                    }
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

} // namespace

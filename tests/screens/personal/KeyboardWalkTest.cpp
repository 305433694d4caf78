// A new user with the keyboard only, on the real main form in English with
// the program's own screens: the arrows move along the module list, Return
// opens the highlighted module (its records, its screen or its message),
// Space on a module's quick button opens its quick screen, Tab and
// Shift+Tab go round the controls of the screen in front and never reach
// the screens it covers, and each Escape closes one screen until the main
// form is back.
#include "ProgramScreens.h"

#include "shell/frames/VojFrameHost.h"
#include "shell/main/VojMainForm.h"
#include "shell/main/VojModuleListView.h"
#include "shell/main/VojShellScreens.h"
#include "shell/settings/VojSettingsScreen.h"

#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/AppLangStr.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/MainFormStart.h"
#include "support/Pictures.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>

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

class KeyboardWalkTest : public ::testing::Test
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
    void Key(Qt::Key K, int WaitMs = 0)
    {
        testkeys::Click(form.get(), K);
        if (WaitMs > 0)
            QTest::qWait(WaitMs);
    }
    // Moves the list's highlight onto Module's row with the arrow keys.
    void HighlightWithArrows(int Module)
    {
        TModuleListView *list = form->SoftListView;
        list->setFocus();
        list->setCurrentRow(0);
        for (int i = 0; i < list->count() && list->Tag(list->currentRow()) != Module; ++i)
            Key(Qt::Key_Down);
    }
    // What the keys did wrong on the screen in front, Where naming it: Tab
    // and Shift+Tab leave it, or an Escape does not close it; afterwards
    // the main form is in front again.
    void CheckScreenInFront(const QString &Where, QStringList &Faults)
    {
        QWidget *top = TopFrame();
        if (!top) {
            Faults << Where + QStringLiteral(": nothing opened");
            return;
        }
        testpics::Save(form.get(), QStringLiteral("keyboard-walk/") + Where);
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
                    break; // round once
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
        if (TopFrame())
            Faults << Where + QStringLiteral(": still open after five Escapes: ") + Named(TopFrame());
    }

    std::unique_ptr<englishforms::TEnglishScope> english;
    std::unique_ptr<TMainForm> form;
};

TEST_F(KeyboardWalkTest, EveryModuleOpensWithTheKeysKeepsTabOnItsScreenAndClosesWithEscape)
{
    QStringList faults;
    // The keys do not depend on the style; the pictures show both.
    const QStringList styles = testpics::Folder().isEmpty() ? QStringList{QStringLiteral("Android")}
                                                             : contrastwalk::DeliveredStyles;
    for (const QString &style : styles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        ShowForm(QSize(800, 600));
        const QList<int> modules = form->SoftListView->Modules();
        ASSERT_GE(modules.size(), 27);
        for (const int module : modules) {
            const QString where = QStringLiteral("%1-module%2").arg(style).arg(module);
            HighlightWithArrows(module);
            Key(Qt::Key_Return);
            WaitUntil([] { return TopFrame() != nullptr; }, 1500);
            // The message of a module that cannot open (no site set up) is
            // read and closed like any screen.
            CheckScreenInFront(where, faults);
            TModuleListRow *row = form->SoftListView->ModuleRow(module);
            if (row && !row->Button->isHidden()) {
                row->Button->setFocus(Qt::TabFocusReason);
                Key(Qt::Key_Space);
                WaitUntil([] { return TopFrame() != nullptr; }, 1500);
                CheckScreenInFront(where + QStringLiteral("-quick"), faults);
            }
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != form.get()) {
                    faults << where + QStringLiteral(": a window stayed: ") + Named(w);
                    w->close();
                }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

} // namespace

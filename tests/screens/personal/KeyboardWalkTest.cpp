// A new user with the keyboard only, on the real main form in English with
// the program's own screens: the arrows move along the module list, Return
// opens the highlighted module (its records, its screen or its message),
// Space on a module's quick button opens its quick screen, Tab and
// Shift+Tab go round the controls of the screen in front and never reach
// the screens it covers, and each Escape closes one screen until the main
// form is back.
#include "KeyboardScreens.h"

#include "shell/main/FrmAgree.h"
#include "shell/main/VojModuleListView.h"

#include "support/ContrastWalk.h"

#include <QPushButton>

namespace {

using keyscreens::Named;
using keyscreens::TopFrame;

class KeyboardWalkTest : public KeyboardScreensTest
{
protected:
    void CheckScreenInFront(const QString &Where, QStringList &Faults)
    {
        CheckKeysOnScreenInFront(Where, QStringLiteral("keyboard-walk/") + Where, Faults);
    }
};

TEST_F(KeyboardWalkTest, EveryModuleOpensWithTheKeysKeepsTabOnItsScreenAndClosesWithEscape)
{
    QStringList faults;
    for (const QString &style : keyscreens::WalkedStyles()) {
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
            CloseStrayWindows(where, faults);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

// The day's statement before a module: Escape refuses it and opens
// nothing; Tab goes from Disagree to Agree with a visible focus, and Return
// there agrees and opens the module.
TEST_F(KeyboardWalkTest, TheStatementIsRefusedWithEscapeAndAgreedWithTabAndReturn)
{
    const contrastwalk::TDeliveredStyle delivered(QStringLiteral("Android"));
    ShowForm(QSize(800, 600));
    CoreSoft->SysOp->SoftAgree.fill(0);
    HighlightWithArrows(3);
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([this] { return TopFrame() == form->AgreeFrame.Frame(); }, 1500));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([] { return TopFrame() == nullptr; }, 1000));
    EXPECT_EQ(CoreSoft->SysOp->SoftAgree[0], 0);

    form->SoftListView->setFocus();
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([this] { return TopFrame() == form->AgreeFrame.Frame(); }, 1500));
    TAgreeFrame *agree = form->AgreeFrame.Frame();
    for (int i = 0; i < 5 && !agree->OkButton->hasFocus(); ++i)
        Key(Qt::Key_Tab);
    ASSERT_TRUE(agree->OkButton->hasFocus());
    testpics::Save(form.get(), QStringLiteral("keyboard-walk/statement-agree-focused"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(WaitUntil(
        [] { return TopFrame() != nullptr && TopFrame()->objectName() == QLatin1String("BirDBFrame"); }, 1500))
        << Named(TopFrame()).toStdString();
    EXPECT_EQ(CoreSoft->SysOp->SoftAgree[0], form->TodayDayNumber());
}

} // namespace

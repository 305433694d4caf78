#pragma once
// The real main form in English with the program's screens, for tests that
// walk it with the keyboard only: keys go as the window system delivers
// them (press, then release, to the window with the keyboard), and each
// screen in front is checked the same way: Tab and Shift+Tab go round its
// controls and never reach the screens it covers, and each Escape closes
// one screen until the main form is back.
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
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace keyscreens {

// The frame in front of the main form, or null.
inline QWidget *TopFrame()
{
    return MainFrameHost() ? MainFrameHost()->Front() : nullptr;
}

inline bool Within(const QWidget *W, const QWidget *Root)
{
    for (; W; W = W->parentWidget())
        if (W == Root)
            return true;
    return false;
}

inline QString Named(const QWidget *W)
{
    return W ? QString::fromLatin1(W->metaObject()->className()) + QLatin1Char(' ') + W->objectName()
             : QStringLiteral("nothing");
}

// The styles a walk goes through: the keys do not depend on the style, so
// one is enough unless pictures are kept, which show both.
inline QStringList WalkedStyles()
{
    return testpics::Folder().isEmpty() ? QStringList{QStringLiteral("Android")} : contrastwalk::DeliveredStyles;
}

} // namespace keyscreens

class KeyboardScreensTest : public ::testing::Test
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
    // Moves the list's highlight onto Module's row with the arrow keys.
    void HighlightWithArrows(int Module)
    {
        TModuleListView *list = form->SoftListView;
        list->setFocus();
        list->setCurrentRow(0);
        for (int i = 0; i < list->count() && list->Tag(list->currentRow()) != Module; ++i)
            Key(Qt::Key_Down);
    }
    // The keys on the screen in front, Where naming it, its picture saved
    // as Picture: what they did wrong goes to Faults.
    void CheckKeysOnScreenInFront(const QString &Where, const QString &Picture, QStringList &Faults)
    {
        using namespace keyscreens;
        QWidget *top = TopFrame();
        if (!top) {
            Faults << Where + QStringLiteral(": nothing opened");
            return;
        }
        testpics::Save(form.get(), Picture);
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
    // Windows other than the main form left open: each a fault, then closed.
    void CloseStrayWindows(const QString &Where, QStringList &Faults)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != form.get()) {
                Faults << Where + QStringLiteral(": a window stayed: ") + keyscreens::Named(w);
                w->close();
            }
    }

    std::unique_ptr<englishforms::TEnglishScope> english;
    std::unique_ptr<TMainForm> form;
};

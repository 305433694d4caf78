#pragma once
// A plain host window carrying the frames: a shown 320 x 480 form with its
// frame host and frame timer published as the main form's, the languages
// in traditional Chinese and the on-screen keyboard handler.
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/frames/FrameReleaseWait.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/widgets/VojKeyboard.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

class FrameHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalLang();
        GlobalLang->SetLangID(LangTW);
        InitKeyboard();
        form = std::make_unique<QWidget>();
        form->resize(320, 480);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        host = new TFrameHost(form.get());
        SetMainFrameHost(host);
        timer = std::make_unique<TFrameTimer>();
        SetFrameTimer(timer.get());
        // The form's own key handler: counts the keys it gets.
        host->SetOnKeyUp([this](QObject *, int &Key, QChar &, Qt::KeyboardModifiers) { formKeys.push_back(Key); });
    }
    void TearDown() override
    {
        timer.reset();
        form.reset();
        DoneKeyboard();
        DoneGlobalLang();
    }

    // Presses and releases Key as the window system would: on the focus
    // widget, else on the form.
    void ReleaseKey(Qt::Key Key)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyPress(focus ? focus : form.get(), Key);
        focus = QApplication::focusWidget();
        QTest::keyRelease(focus ? focus : form.get(), Key);
    }
    void WaitForRelease() { WaitForFrameRelease(); }

    TempHome home;
    std::unique_ptr<QWidget> form;
    TFrameHost *host = nullptr;
    std::unique_ptr<TFrameTimer> timer;
    std::vector<int> formKeys;
};

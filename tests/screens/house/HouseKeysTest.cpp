// The house screen as the main form opens it from its module list: the keys
// its pick lists take are not seen again by the screen under them.
#include "screens/personal/ProgramScreens.h"

#include "screens/house/FrmHouse.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/main/VojMainForm.h"
#include "support/MainFormStart.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class HouseKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        programscreens::Start();
        form = programscreens::ShowAgreedForm(QSize(900, 760));
        ASSERT_TRUE(form);
    }
    void TearDown() override
    {
        form.reset();
        programscreens::Stop();
    }
    THouseFrame *OpenHouse(int Module)
    {
        CoreSoft->SysOp->Remind.fill(false);
        if (!programscreens::TapModule(*form, Module, true))
            return nullptr;
        THouseFrame *house = nullptr;
        WaitUntil([&] {
            for (THouseFrame *f : form->findChildren<THouseFrame *>())
                if (FrameShowing(f))
                    house = f;
            return house != nullptr;
        });
        return house;
    }
    // A key as the window system gives it: pressed on Target, released on
    // the focus widget of the window then active (the form once a pop-up
    // that took the press has closed).
    void PressThenRelease(QWidget *Target, Qt::Key Key)
    {
        QTest::keyPress(Target, Key);
        QWidget *focus = QApplication::focusWidget();
        QWidget *to = focus && focus->window() == form->window() ? focus : form.get();
        QTest::keyRelease(to, Key);
        QCoreApplication::processEvents();
    }
    std::unique_ptr<TMainForm> form;
};

struct TListCase
{
    const char *Name;
    std::function<QComboBox *(THouseFrame &)> Open;
};

// Esc closes an open pick list on its press; its release on the screen
// below must not go on to leave the house screen. A plain Esc still does.
TEST_F(HouseKeysTest, EscThatClosesAPickListLeavesTheScreenOpen)
{
    const TListCase cases[] = {
        {"house trigram",
         [](THouseFrame &H) {
             H.MyBJDivinSB->click();
             return H.MyBJDivinCB;
         }},
        {"mountains",
         [](THouseFrame &H) {
             H.AngleSB->click();
             if (H.MenuFrame && H.MenuFrame->IsAttached())
                 H.MenuFrame->MenuListViewItemClickEx(1, false);
             return H.SeatCB;
         }},
    };
    for (const TListCase &c : cases) {
        SCOPED_TRACE(c.Name);
        THouseFrame *house = OpenHouse(8);
        ASSERT_NE(house, nullptr);
        QComboBox *list = c.Open(*house);
        ASSERT_TRUE(WaitUntil([list] { return list->view()->isVisible(); }));
        PressThenRelease(list->view(), Qt::Key_Escape);
        ASSERT_TRUE(WaitUntil([list] { return !list->view()->isVisible(); }));
        WaitUntil([] { return false; }, 50);
        EXPECT_TRUE(FrameShowing(house));
        PressThenRelease(form.get(), Qt::Key_Escape);
        EXPECT_TRUE(WaitUntil([house] { return !FrameShowing(house); }));
    }
}

} // namespace

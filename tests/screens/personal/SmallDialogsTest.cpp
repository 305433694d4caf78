// The company-name dialog and the favourable-element dialog.
#include "PersonalFixture.h"

#include "screens/personal/FrmInputComp.h"
#include "screens/personal/FrmMyBg.h"

#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <set>

namespace {

// Drives two dialogs through their widgets and reads the outcome from those widgets, from
// ModalResult and from the chart's MyData. The suffix test builds its own frame. The others share
// MyBgTest, which computes a TVojFate and points a frame at it before the test shows the frame,
// edits it, presses a button and compares MyData with what was entered.
class SmallDialogsTest : public PersonalTest
{};

TEST_F(SmallDialogsTest, CompanySuffixReplacesTheTypedOneAndAnEmptyChoiceKeepsIt)
{
    TInputCompFrame frame;
    EXPECT_EQ(frame.CompanySubCB->count(), 27);
    EXPECT_EQ(frame.CompanySubCB->itemText(12), "有限公司");
    EXPECT_EQ(frame.CompanySubCB->itemText(26), "餐廳");
    int closes = 0;
    frame.CompanyEdit->setText("大同");
    frame.CompanySubEdit->setText("打字的");
    frame.ShowFrame([&](QObject *) { ++closes; });
    frame.CompanySubSB->click();
    EXPECT_EQ(frame.CompanySubCB->currentIndex(), -1);
    frame.CompanySubCB->hidePopup();
    EXPECT_EQ(frame.CompanySubEdit->text(), "打字的");
    // Emitting the signal by hand does not move the current index, still -1, so the suffix must
    // come from the row number the signal carries.
    emit frame.CompanySubCB->activated(12);
    EXPECT_EQ(frame.CompanySubEdit->text(), "有限公司");
    frame.OkButton->click();
    EXPECT_EQ(frame.ModalResult, mrOk);
    EXPECT_EQ(closes, 1);
    frame.Detach();
    frame.ShowFrame([&](QObject *) { ++closes; });
    emit frame.BackRectangle->Clicked();
    EXPECT_EQ(frame.ModalResult, mrCancel);
}

class MyBgTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        fate = std::make_unique<TVojFate>(nullptr, nullptr);
        fate->MyData->FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        // -1 in a role means no choice of the user's own; it is set before AccFate so that the
        // roles are the computed ones.
        fate->MyData->MyBgSUS.fill(-1);
        fate->AccFate();
        frame = std::make_unique<TMyBgFrame>();
        frame->VojFate_ = fate.get();
    }
    void TearDown() override
    {
        // The frame holds a plain pointer to fate, so it goes first; fate itself lives until the
        // fixture is destroyed.
        frame.reset();
        PersonalTest::TearDown();
    }
    std::unique_ptr<TVojFate> fate;
    std::unique_ptr<TMyBgFrame> frame;
};

TEST_F(MyBgTest, StartsFromTheComputedRolesAndASwapKeepsEveryElementOnce)
{
    frame->ShowFrame("", [](QObject *) {});
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(frame->MyBgSUSCB[r]->currentIndex(), fate->SUS[r]) << r;
    EXPECT_EQ(frame->MyBgLayoutCB->currentIndex(), fate->BgLayout);
    EXPECT_EQ(frame->MyBgSUSCB[0]->count(), 5);
    EXPECT_EQ(frame->MyBgLayoutCB->count(), Term::BgLayout.size());
    const int useful = fate->SUS[0];
    const int taboo = fate->SUS[4];
    // Taking another role's element hands that role the old one: 2,3,4,0,1 with role 0 set to 1
    // becomes 1,3,4,0,2. setCurrentIndex emits currentIndexChanged but not activated, so the swap
    // must not depend on the latter.
    frame->MyBgSUSCB[0]->setCurrentIndex(taboo);
    EXPECT_EQ(frame->MyBgSUSCB[4]->currentIndex(), useful);
    std::set<int> elements;
    for (int r = 0; r < 5; ++r)
        elements.insert(frame->MyBgSUSCB[r]->currentIndex());
    EXPECT_EQ(elements.size(), 5u);
    frame->OkButton->click();
    EXPECT_EQ(fate->MyData->MyBgSUS[0], taboo);
    EXPECT_EQ(fate->MyData->MyBgSUS[4], useful);
}

TEST_F(MyBgTest, StemTabStoresEveryStemStrengthTruncatedAndDefaultsClearOnlyTheRoles)
{
    frame->ShowFrame("", [](QObject *) {});
    frame->WonTypeTabControl->setCurrentWidget(frame->TGWonTab);
    // Stem 0 gets 100.7 and stem 9 gets 190.7; 100 and 190 are expected back, where rounding would
    // give 101 and 191.
    for (int stem = 0; stem < 10; ++stem)
        frame->TGWonSpinBox[stem]->setValue(100 + stem * 10 + 0.7);
    frame->DayWonSpinBox->setValue(125.7);
    frame->OkButton->click();
    EXPECT_EQ(fate->MyData->MyBgWonType, 1);
    EXPECT_EQ(fate->MyData->MyBgDayWon, 125);
    for (int stem = 0; stem < 10; ++stem)
        EXPECT_EQ(fate->MyData->MyBgTGWon[stem], 100 + stem * 10) << stem;
    EXPECT_EQ(fate->MyData->MyBgLayout, frame->MyBgLayoutCB->currentText());

    frame->Detach();
    frame->ShowFrame("", [](QObject *) {});
    EXPECT_EQ(frame->WonTypeTabControl->currentWidget(), frame->TGWonTab);
    // No OK follows: the button itself writes the cleared roles and layout to MyData, while the
    // strengths stored earlier stay.
    frame->DefButton->click();
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(fate->MyData->MyBgSUS[r], -1);
    EXPECT_TRUE(fate->MyData->MyBgLayout.isEmpty());
    EXPECT_EQ(fate->MyData->MyBgWonType, 1);
    EXPECT_EQ(fate->MyData->MyBgDayWon, 125);
}

} // namespace

// The record browser registers itself as the person picker of the cast
// screens: the picker shows the browser in picking mode, a tap hands back the
// person, and the picker frees itself.
#include "RecordsFixture.h"

#include "screens/chart/VojCastPicker.h"
#include "screens/records/VojBirListModel.h"
#include "screens/records/VojRecordsRegistry.h"

#include "shell/dialogs/FrmMenu.h"
#include "support/ContrastWalk.h"
#include "support/Pictures.h"

#include <QApplication>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

class CastPickerTest : public RecordsTest
{
protected:
    static TBirDBFrame *OpenPicker()
    {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *frame = qobject_cast<TBirDBFrame *>(w); frame && frame->OnlySelBir)
                return frame;
        return nullptr;
    }
    // Asks for a person as a cast screen does; the picker shown, or null.
    QPointer<TBirDBFrame> ShowPicker(const QString &Caption)
    {
        RegisterRecordScreens();
        if (!CastPersonPicker())
            return nullptr;
        CastPersonPicker()(Caption, [this](const TPickedPerson &P) { done.push_back(P); });
        QPointer<TBirDBFrame> picker = OpenPicker();
        if (picker) {
            picker->resize(480, 800);
            picker->show();
            QApplication::processEvents();
        }
        return picker;
    }
    std::vector<TPickedPerson> done;
};

TEST_F(CastPickerTest, TheBrowserPicksThePersonOfANewCast)
{
    const int key = AddPerson("王小明", 3);
    soft->SysOp->LastBirGroup = 3;
    QPointer<TBirDBFrame> picker = ShowPicker(QStringLiteral("六壬:生日資料"));
    ASSERT_TRUE(picker);
    const QRect rect = picker->BirListView->visualRect(picker->BirListModel->index(0));
    QTest::mouseClick(picker->BirListView->viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].Ok);
    EXPECT_EQ(done[0].Key, key);
    EXPECT_EQ(done[0].Name, "王小明");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(picker); // freed after its close
    SetCastPersonPicker({});
}

// The item menu shows in the picker too; its module entries hand the
// person back and leave the asking screen's module as it was, since that
// screen stores its cast under that module.
TEST_F(CastPickerTest, ThePickersItemMenuHandsThePersonBackUnderTheAskingModule)
{
    const int key = AddPerson("王小明", 3);
    soft->SysOp->LastBirGroup = 3;
    soft->NowVojSoft = 5;
    const contrastwalk::TDeliveredStyle light(QStringLiteral("Light"));
    QPointer<TBirDBFrame> picker = ShowPicker(QStringLiteral("六爻:生日資料"));
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->BirMenuButton->isVisible()); // "+" stays for a person not yet stored
    testpics::Save(picker.data(), "records-picker-with-plus");
    const QRect rect = picker->BirListView->visualRect(picker->BirListModel->index(0));
    QTest::mouseClick(picker->BirListView->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 4, rect.center().y()));
    ASSERT_TRUE(picker->MenuFrame && picker->MenuFrame->IsAttached());
    EXPECT_EQ(picker->MenuFrame->Tag, 3);
    ASSERT_FALSE(picker->LongTapSoft.empty());
    const int module = picker->LongTapSoft.front();
    ASSERT_NE(module, 5);
    EXPECT_TRUE(done.empty()); // the image opens the menu, it does not pick
    picker->MenuFrame->MenuListViewItemClickEx(0, false);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].Ok);
    EXPECT_EQ(done[0].Key, key);
    EXPECT_EQ(soft->NowVojSoft, 5);
    SetCastPersonPicker({});
}

} // namespace

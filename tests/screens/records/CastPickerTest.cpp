// The record browser registers itself as the person picker of the cast
// screens: the picker shows the browser in picking mode, a tap hands back the
// person, and the picker frees itself.
#include "RecordsFixture.h"

#include "screens/divination/VojCastPicker.h"
#include "screens/records/VojBirListModel.h"
#include "screens/records/VojRecordsRegistry.h"

#include <QApplication>
#include <QListView>
#include <QPointer>
#include <QTest>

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
};

TEST_F(CastPickerTest, TheBrowserPicksThePersonOfANewCast)
{
    const int key = AddPerson("王小明", 3);
    soft->SysOp->LastBirGroup = 3;
    RegisterRecordScreens();
    ASSERT_TRUE(CastPersonPicker());
    std::vector<TPickedPerson> done;
    CastPersonPicker()(QStringLiteral("六壬:生日資料"), [&done](const TPickedPerson &P) { done.push_back(P); });
    QPointer<TBirDBFrame> picker = OpenPicker();
    ASSERT_TRUE(picker);
    picker->resize(480, 800);
    picker->show();
    QApplication::processEvents();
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

} // namespace

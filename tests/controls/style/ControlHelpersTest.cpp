// Placement, combo, list and picture helpers, and the image data module.
#include "controls/style/VojCalloutRectangle.h"
#include "controls/style/VojControlHelpers.h"
#include "controls/style/VojImageDM.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ControlHelpers, SetCenterPointKeepsTheSize)
{
    // The corners follow from half the size on each side of the point: 50 - 5 and 50 - 10 give
    // (45, 40), 50 + 5 and 50 + 10 give (55, 60).
    QRectF r(0, 0, 10, 20);
    SetCenterPoint(r, QPointF(50, 50));
    EXPECT_EQ(r, QRectF(QPointF(45, 40), QPointF(55, 60)));
}

// One row of the placement table: a target in the form's coordinates, then what FollowRect must
// leave on a 120 x 150 callout inside a 320 x 480 form.
struct FollowCase
{
    QRectF Target;
    QPoint Position;
    TCalloutPosition Pointer;
    // 0 stands for a centred pointer. Otherwise the rows write it as the target's centre minus
    // 11.5 minus the callout's left edge, so it is measured from the callout and not from the
    // form.
    double PointerOffset;
    // In QMargins order: left, top, right, bottom. The side carrying the pointer has 16 instead of
    // 5.
    QMargins Padding;
};

class FollowRectTable : public ::testing::TestWithParam<FollowCase>
{};

TEST_P(FollowRectTable, PlacesTheBubbleAndItsPointer)
{
    const FollowCase c = GetParam();
    QWidget form;
    form.resize(320, 480);
    // Created before form.show(), so it becomes visible together with its parent. A child added
    // afterwards would stay hidden, and FollowRect leaves hidden callouts alone. The form owns and
    // deletes it.
    auto *callout = new TCalloutRectangle(&form);
    callout->resize(120, 150);
    form.show();
    // The last argument is the gap kept to the form's edges. For a target centred at x = 20 the
    // bubble would start at 20 - 60 = -40 and is held at 4; for one centred at 305 it would end at
    // 365 and is moved back to 320 - 4 - 120 = 196.
    FollowRect(callout, c.Target, 0, 0, 4);
    EXPECT_EQ(callout->pos(), c.Position);
    EXPECT_EQ(callout->CalloutPosition(), c.Pointer);
    EXPECT_DOUBLE_EQ(callout->CalloutOffset(), c.PointerOffset);
    EXPECT_EQ(callout->Padding(), c.Padding);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FollowRectTable,
    ::testing::Values(
        // Upper half, room on both sides: below, centred, pointer centred.
        FollowCase{{140, 40, 40, 30}, {100, 70}, TCalloutPosition::Top, 0, {5, 16, 5, 5}},
        // Lower half: above it, the bottom padding takes the pointer.
        FollowCase{{140, 400, 40, 30}, {100, 250}, TCalloutPosition::Bottom, 0, {5, 5, 5, 16}},
        // Near the left edge: starts at 4, the pointer over the target's centre (20).
        FollowCase{{0, 40, 40, 30}, {4, 70}, TCalloutPosition::Top, 20 - 11.5 - 4, {5, 16, 5, 5}},
        // Near the right edge: ends 4 before it.
        FollowCase{{290, 40, 30, 30}, {196, 70}, TCalloutPosition::Top, 305 - 11.5 - 196, {5, 16, 5, 5}}));

TEST(ControlHelpers, FollowRectIgnoresAHiddenCallout)
{
    QWidget form;
    form.resize(320, 480);
    auto *callout = new TCalloutRectangle(&form);
    callout->move(7, 7);
    // An explicit hide survives the parent's show(), so the callout is still hidden when
    // FollowRect runs. A visible one would have gone to (100, 70).
    callout->hide();
    form.show();
    FollowRect(callout, QRectF(140, 40, 40, 30), 0, 0, 4);
    EXPECT_EQ(callout->pos(), QPoint(7, 7));
}

TEST(ControlHelpers, FollowRectOffsetsMoveOnlyACalloutPlacedByHand)
{
    QWidget form;
    form.resize(320, 480);
    auto *callout = new TCalloutRectangle(&form);
    callout->resize(120, 150);
    form.show();
    FollowRect(callout, QRectF(140, 40, 40, 30), 10, 6, 4);
    // Without offsets this target gives (100, 70); the 10 and 6 are added to x and y.
    EXPECT_EQ(callout->pos(), QPoint(110, 76));
    EXPECT_DOUBLE_EQ(callout->CalloutOffset(), 10);

    // An aligned callout stays where its alignment put it; only the pointer
    // follows the target, without the offsets.
    callout->SetAlign(TCalloutAlign::Other);
    callout->move(7, 7);
    FollowRect(callout, QRectF(0, 40, 40, 30), 10, 6, 4);
    EXPECT_EQ(callout->pos(), QPoint(7, 7));
    // The 4 is the left edge a freely placed bubble would get for this target, not the 7 where the
    // callout stands: the result is 4.5, not 1.5.
    EXPECT_DOUBLE_EQ(callout->CalloutOffset(), 20 - 11.5 - 4);
}

TEST(ControlHelpers, DropDownScalesOnlyThatOpening)
{
    QWidget form;
    auto *combo = new QComboBox(&form);
    combo->addItems({QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")});
    combo->setProperty(ComboItemHeightProperty, 44);
    form.show();
    DropDown(combo, 1.5f);
    EXPECT_NE(NowPopupForm(combo), nullptr);
    // 44 designed, times the scale 1.5.
    EXPECT_EQ(DropDownItemHeight(combo), 66);
    combo->hidePopup();
    EXPECT_EQ(NowPopupForm(combo), nullptr);
    EXPECT_NE(DropDownItemHeight(combo), 66); // the designed rows again
    DropDown(combo, 1.0f);
    // Back at 44 with scale 1: the earlier opening did not write its 66 into the designed height.
    EXPECT_EQ(DropDownItemHeight(combo), 44);
    combo->hidePopup();
}

// A combo without a designed height opens with the program's list row, not
// its own row (which already follows the scaled interface font) grown once
// more.
TEST(ControlHelpers, DropDownWithoutADesignedHeightUsesTheProgramsRow)
{
    QWidget form;
    auto *combo = new QComboBox(&form);
    combo->addItems({QStringLiteral("子時"), QStringLiteral("丑時")});
    form.show();
    // The heights are 44 times the scale, rounded to the nearest whole: 52.8 becomes 53 and 57.2
    // becomes 57. One combo serves all rows, so a scale left over from the previous opening would
    // show as a larger height.
    const struct
    {
        float Scale;
        int Height;
    } rows[] = {{1.0f, 44}, {1.2f, 53}, {1.3f, 57}};
    for (const auto &row : rows) {
        DropDown(combo, row.Scale);
        EXPECT_EQ(DropDownItemHeight(combo), row.Height) << row.Scale;
        combo->hidePopup();
    }
}

// A screen closed with a list still open takes the combo with it.
TEST(ControlHelpers, AComboDestroyedWithItsListOpenGoesCleanly)
{
    QWidget form;
    auto *combo = new QComboBox(&form);
    combo->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
    form.show();
    DropDown(combo, 1.2f);
    ASSERT_NE(NowPopupForm(combo), nullptr);
    // Deleting a child also takes it off the form's list of children, so the form does not delete
    // it a second time.
    delete combo;
    // Runs whatever the opening left in the event queue while the combo is already gone; a late
    // handler still using it would show up here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.findChildren<QComboBox *>().isEmpty());
}

TEST(ControlHelpers, SelectedTextByName)
{
    QListWidget list;
    auto *item = new QListWidgetItem(QStringLiteral("庚子"), &list);
    // Texts other than the row's own are kept as a map from name to text. SelectedText answers
    // "Text" from the item itself and other names from this map, with an empty string for a name
    // it lacks.
    item->setData(NamedTextsRole, QVariantMap{{QStringLiteral("Detail"), QStringLiteral("1960")}});
    new QListWidgetItem(QStringLiteral("辛丑"), &list);
    // Adding items selects none of them, so there is no current row yet.
    EXPECT_TRUE(SelectedText(&list, QStringLiteral("Text")).isEmpty());
    list.setCurrentRow(0);
    EXPECT_EQ(SelectedText(&list, QStringLiteral("Text")), QStringLiteral("庚子"));
    EXPECT_EQ(SelectedText(&list, QStringLiteral("Detail")), QStringLiteral("1960"));
    EXPECT_TRUE(SelectedText(&list, QStringLiteral("Other")).isEmpty());
}

TEST(ControlHelpers, ScrollToCenterPutsTheRowInTheMiddle)
{
    QListWidget list;
    list.resize(200, 300);
    for (int i = 0; i < 50; ++i) {
        auto *item = new QListWidgetItem(QString::number(i), &list);
        item->setSizeHint(QSize(180, 40));
    }
    list.show();
    // Running totals with a leading entry: 50 rows give 51 values, entry i being the top of row i
    // and the last one the full height, 50 * 40 = 2000.
    const QList<int> sums = HeightSums(&list);
    ASSERT_EQ(sums.size(), 51);
    EXPECT_EQ(sums[1] - sums[0], 40);
    EXPECT_EQ(sums.last(), 2000);
    ScrollToCenter(&list, 20, false);
    const QRect row = list.visualItemRect(list.item(20));
    // Row 20 covers 800 to 840 of the content. The tolerance of 1 absorbs whole-pixel rounding of
    // the two centres.
    EXPECT_NEAR(row.center().y(), list.viewport()->height() / 2, 1);
    const int before = list.verticalScrollBar()->value();
    ScrollToCenter(&list, 50, false); // outside the rows: nothing
    ScrollToCenter(&list, -1, false);
    EXPECT_EQ(list.verticalScrollBar()->value(), before);
    ScrollToCenter(&list, 30, true);
    // With true the scrolling takes time and needs a running event loop, so the position is
    // checked only after this wait.
    QTest::qWait(300);
    EXPECT_NEAR(list.visualItemRect(list.item(30)).center().y(), list.viewport()->height() / 2, 1);
}

TEST(ControlHelpers, FitRectOfAPicture)
{
    QLabel image;
    image.resize(200, 100);
    EXPECT_EQ(FitRect(&image), QRectF(0, 0, 0, 0));
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::red);
    image.setPixmap(pixmap);
    // The smaller of the ratios 200 / 40 and 100 / 40 decides: 2.5 makes the picture 100 square,
    // leaving (200 - 100) / 2 = 50 at the left.
    EXPECT_EQ(FitRect(&image), QRectF(50, 0, 100, 100)); // enlarged, centred
}

TEST(ControlHelpers, GlyphButtonsAndTrackBars)
{
    QPushButton button;
    button.show(); // a hidden button gets its resizes when shown
    button.resize(60, 40);
    ApplyStyle_GlyphCenter(&button); // 5 on every side: the icon 30 square
    // The shorter side counts: 40 - 2 * 5 = 30.
    EXPECT_EQ(button.iconSize(), QSize(30, 30));
    button.resize(100, 80); // follows the button's size
    EXPECT_EQ(button.iconSize(), QSize(70, 70));
    ApplyStyle_GlyphCenter0(&button);
    EXPECT_EQ(button.iconSize(), QSize(80, 80));
    ApplyStyle_GlyphLeft(&button); // 8 at the left only
    // The left padding leaves 92 of the width, still more than the height of 80, so the height
    // sets the icon.
    EXPECT_EQ(button.iconSize(), QSize(80, 80));
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("padding-left: 8px")));

    QSlider horizontal(Qt::Horizontal);
    QSlider vertical(Qt::Vertical);
    const QColor before = vertical.palette().color(QPalette::Highlight);
    ApplyStyle_hHighLight(&horizontal);
    ApplyStyle_hHighLight(&vertical); // not a horizontal bar: unchanged
    EXPECT_EQ(horizontal.palette().color(QPalette::Highlight).alpha(), 0);
    EXPECT_EQ(vertical.palette().color(QPalette::Highlight), before);
    ApplyStyle_vHighLight(&vertical);
    EXPECT_EQ(vertical.palette().color(QPalette::Highlight).alpha(), 0);
}

TEST(ImageDM, ListsHaveTheirCountsSizesAndNames)
{
    InitImageDM();
    ASSERT_NE(ImageDM, nullptr);
    struct Row
    {
        const char *Name;
        int Count, Size;
    };
    // Rows stand in the order of ImageDM->Lists(). The loop below runs over the lists and indexes
    // this table, so a list added to the module needs its row here at the same place.
    const Row rows[] = {{"ButtonImageList", 22, 48},  {"A08MenuImageList", 8, 48},        {"SoftImageList", 41, 144},
                        {"MenuImageList", 1, 48},     {"DivinImageList", 12, 48},         {"GvDivinImageList", 11, 300},
                        {"StorageImageList", 7, 128}, {"PowerLuckButtonImageList", 4, 50}};
    const auto lists = ImageDM->Lists();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i]->Name(), QLatin1String(rows[i].Name));
        EXPECT_EQ(lists[i]->Count(), rows[i].Count);
        for (int k = 0; k < lists[i]->Count(); ++k) {
            const QImage img = lists[i]->Bitmap(k);
            EXPECT_EQ(img.size(), QSize(rows[i].Size, rows[i].Size)) << rows[i].Name << " " << k;
            EXPECT_FALSE(img.isNull());
        }
    }
    // Module pictures are named by module ID: row 2 is the Qi Men board ("06").
    EXPECT_EQ(ImageDM->SoftImageList.IndexOf(QStringLiteral("a6")), 2);
    EXPECT_EQ(ImageDM->SoftImageList.ImageName(0), QStringLiteral("a0"));
    // Names follow module IDs, not positions: the last of the 41 pictures, index 40, is "a99", and
    // "a40" is not found at all.
    EXPECT_EQ(ImageDM->SoftImageList.ImageName(40), QStringLiteral("a99"));
    EXPECT_EQ(ImageDM->SoftImageList.IndexOf(QStringLiteral("a40")), -1);
    EXPECT_EQ(ImageDM->ListByName(QStringLiteral("MenuImageList")), &ImageDM->MenuImageList);
    // 22 is one past the last index of this list; the result is a null image.
    EXPECT_TRUE(ImageDM->ButtonImageList.Bitmap(22).isNull());
    // Ends the life of the module, so the list pointers fetched above must not be used after this.
    DoneImageDM();
    EXPECT_EQ(ImageDM, nullptr);
}

} // namespace

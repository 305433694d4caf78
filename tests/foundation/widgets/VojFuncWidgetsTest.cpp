/*
 * Pins down the geometry AlignToControl gives its first argument: the anchor's bounds, moved down
 * by the anchor's height minus the target's.
 */
#include "foundation/widgets/VojFuncWidgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(VojFuncWidgets, AlignToControlLinesUpBottomEdges)
{
    QWidget form;
    form.resize(400, 300);
    QLineEdit edit(&form);
    edit.setGeometry(20, 100, 150, 60);
    QComboBox list(&form);
    list.setFixedHeight(24); // a drop-down keeps its own height
    list.setGeometry(0, 0, 80, 24);

    AlignToControl(&list, &edit);

    // Anchor's left and width, moved down by 60 - 24 = 36: bottoms line up.
    EXPECT_EQ(list.geometry(), QRect(20, 136, 150, 24));
    EXPECT_EQ(list.geometry().bottom(), edit.geometry().bottom());
}

TEST(VojFuncWidgets, AlignToControlTakesAnchorBoundsShiftedByHeightDifference)
{
    QWidget form;
    QWidget anchor(&form);
    anchor.setGeometry(5, 50, 100, 20);
    QWidget target(&form);
    target.setGeometry(0, 0, 10, 70);

    AlignToControl(&target, &anchor);

    // The top becomes 50 + (20 - 70) = 0. With no fixed height, the target also takes the anchor's
    // height of 20.
    EXPECT_EQ(target.geometry(), QRect(5, 0, 100, 20));
}

} // namespace

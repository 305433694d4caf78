#pragma once
// What the place and zone dialog must look like from whichever screen opens
// it: the panel ends where its content does (a wide window widens it, but
// leaves no empty half below), and the time-correction box stands below the
// coordinates.
#include "screens/chart/FrmLL.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

namespace placechecks {

// The lowest edge of the panel's visible children.
inline int ContentBottom(const TLLFrame &Frame)
{
    int bottom = 0;
    for (const QWidget *child : Frame.DialogPanel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(Frame.DialogPanel))
            bottom = std::max(bottom, child->geometry().bottom() + 1);
    return bottom;
}

// The margins the dialog keeps below the rectangle and the box, with the
// layout's spacing.
constexpr int Slack = 48;

inline void ExpectFitsItsContent(const TLLFrame &Frame)
{
    QCoreApplication::processEvents();
    ASSERT_TRUE(Frame.IsAttached());
    const int bottom = ContentBottom(Frame);
    EXPECT_GE(Frame.DialogPanel->height(), bottom) << "the content runs past the panel";
    EXPECT_LE(Frame.DialogPanel->height() - bottom, Slack)
        << "panel " << Frame.DialogPanel->width() << "x" << Frame.DialogPanel->height() << ", content ends at "
        << bottom;
    if (Frame.UseTimeZoneChk->isVisible() && Frame.LLRectangle->isVisible()) {
        EXPECT_GE(Frame.UseTimeZoneChk->geometry().top(), Frame.LLRectangle->geometry().bottom())
            << "the time-correction box stands above the coordinates";
    }
}

// Both states of the time-correction box, where the opener offers it.
inline void ExpectFitsWithAndWithoutTheBox(TLLFrame &Frame)
{
    ExpectFitsItsContent(Frame);
    if (!Frame.UseTimeZoneChk->isVisible())
        return;
    const bool was = Frame.UseTimeZoneChk->isChecked();
    Frame.UseTimeZoneChk->setChecked(!was);
    ExpectFitsItsContent(Frame);
    Frame.UseTimeZoneChk->setChecked(was);
    ExpectFitsItsContent(Frame);
}

} // namespace placechecks

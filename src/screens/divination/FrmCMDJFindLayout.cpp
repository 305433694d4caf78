// The Qi Men search's areas: the drawer of conditions and results beside
// the board, and the condition buttons fitted to the drawer's width.
#include "screens/divination/FrmCMDJFind.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int ButtonGap = 1; // the grids' spacing

// The widest word of Buttons, as its button needs it.
int WidestButton(const std::vector<QToolButton *> &Buttons)
{
    int widest = 0;
    for (const QToolButton *b : Buttons)
        if (b && !b->isHidden())
            widest = std::max(widest, b->sizeHint().width());
    return widest;
}
} // namespace

int TCMDJFindFrame::DockedDrawerWidth() const
{
    int content = 0;
    for (int g = 0; g < CMDJFindGroupCount; ++g) {
        const int columns = CMDJFindGroupInfo(TCMDJFindGroup(g)).Columns;
        content = std::max(content, columns * (WidestButton(GroupButtons[std::size_t(g)]) + ButtonGap));
    }
    // The content column's margins, the scroll bar and the area's frame.
    const int chrome = 4 + VertScrollBox1->verticalScrollBar()->sizeHint().width() + 2 * VertScrollBox1->frameWidth();
    return std::clamp(content + chrome, DrawerWidth, std::max(DrawerWidth, DialogPanel->width() / 2));
}

void TCMDJFindFrame::PlaceAreas()
{
    const int w = DialogPanel->width(), h = DialogPanel->height();
    if (FDrawerMode) {
        MainLayout->setGeometry(0, 0, w, h);
        MultiView1->setGeometry(0, 0, std::min(w, DrawerWidth + 60), h);
        MultiView1->raise();
    } else {
        const int drawer = DockedDrawerWidth();
        MultiView1->setGeometry(0, 0, drawer, h);
        MultiView1->show();
        MainLayout->setGeometry(drawer, 0, w - drawer, h);
    }
}

void TCMDJFindFrame::PlaceGroupButtons(int G, int Columns)
{
    QGridLayout *grid = GroupGrids[std::size_t(G)];
    if (!grid || GroupColumns[std::size_t(G)] == Columns)
        return;
    GroupColumns[std::size_t(G)] = Columns;
    const std::vector<QToolButton *> &buttons = GroupButtons[std::size_t(G)];
    int slot = 0;
    for (const int index : CMDJFindGroupInfo(TCMDJFindGroup(G)).Placement) {
        QToolButton *b = buttons[std::size_t(index)];
        if (!b || grid->indexOf(b) < 0)
            continue; // a void that cannot be chosen stays out of the grid
        grid->removeWidget(b);
        grid->addWidget(b, slot / Columns, slot % Columns);
        ++slot;
    }
}

void TCMDJFindFrame::VertScrollBox1Resize()
{
    ResizeTimer->stop();
    const int width = VertScrollBox1->viewport()->width();
    for (int g = 0; g < CMDJFindGroupCount; ++g) {
        // As many of the designed columns as keep every word whole.
        const int designed = CMDJFindGroupInfo(TCMDJFindGroup(g)).Columns;
        const int widest = WidestButton(GroupButtons[std::size_t(g)]);
        const int columns = std::clamp((width - 4) / std::max(1, widest + ButtonGap), 1, designed);
        PlaceGroupButtons(g, columns);
        for (QToolButton *b : GroupButtons[std::size_t(g)])
            if (b)
                b->setMinimumWidth(std::max(24, width / columns - 4));
    }
    ShareResultArea();
}

#pragma once
// The natal fixture person charted with the star palaces, and look-ups of
// what a palace routine put into its text box.
#include "charts/bazi/NatalFixture.h"
#include "charts/star/VojMpShowGvPalace.h"
#include "core/settings/VojSysOp.h"
#include "foundation/graphics/VojTextBox.h"
#include "foundation/lang/TermTable.h"

#include <QCoreApplication>

#include <algorithm>

struct StarFixture : NatalFixture
{
    TVojFateOp *op = nullptr;

    void SetUp() override
    {
        NatalFixture::SetUp();
        op = fate->VojFateOp.get();
    }

    // Where one text of a tag stands in a box, and how it looks.
    struct TItem
    {
        QString Text;
        TShowPosition Pos = TShowPosition::None;
        int Line = -1; // logical line within its position
        TTextBase First;
    };
    // Every text of Tag in the box, one per logical line (characters joined).
    static QList<TItem> ItemsOf(const TTextBox &Box, int Tag)
    {
        QList<TItem> items;
        for (int p = 0; p < 10; ++p)
            for (int l = 0; l < Box.TextAry[p].size(); ++l) {
                TItem item;
                for (const TTextBase &b : Box.TextAry[p][l])
                    if (b.Tag == Tag) {
                        if (item.Text.isEmpty())
                            item.First = b;
                        item.Text += b.Text;
                    }
                // Vertical bottom columns are stored last character first.
                const bool upward = Box.PosShowVH[p] == TShowVH::Vert &&
                                    (p == int(TShowPosition::LeftBottom) || p == int(TShowPosition::Bottom) ||
                                     p == int(TShowPosition::RightBottom));
                if (upward)
                    std::reverse(item.Text.begin(), item.Text.end());
                if (!item.Text.isEmpty()) {
                    item.Pos = TShowPosition(p);
                    item.Line = l;
                    items << item;
                }
            }
        return items;
    }
    static QString TagText(const TTextBox &Box, int Tag)
    {
        QString text;
        for (const TItem &item : ItemsOf(Box, Tag))
            text += item.Text;
        return text;
    }
    // The whole logical line that holds the first text of Tag.
    static QString LineOf(const TTextBox &Box, int Tag)
    {
        const QList<TItem> items = ItemsOf(Box, Tag);
        if (items.isEmpty())
            return QString();
        QString text;
        for (const TTextBase &b : Box.TextAry[int(items[0].Pos)][items[0].Line])
            text += b.Text;
        return text;
    }
    // The tags of every character in the box.
    static QList<int> TagsIn(const TTextBox &Box)
    {
        QList<int> tags;
        for (int p = 0; p < 10; ++p)
            for (const QList<TTextBase> &line : Box.TextAry[p])
                for (const TTextBase &b : line)
                    tags << b.Tag;
        return tags;
    }

    // Palace p drawn into a portrait cell (narrow: not Wide) with unit 1.
    TTextBox Palace(int p, const TGvPalaceShow &Show, const QRectF &Rect = QRectF(0, 0, 160, 220))
    {
        TRecordingCanvas canvas;
        TTextBox box;
        DrawGvPalace(*soft, canvas, p, Rect, box, Show);
        return box;
    }
    static TGvPalaceShow Natal(bool Full)
    {
        TGvPalaceShow show;
        show.C4Show[0] = show.C4SectShow[0] = show.FlowStarShow[0] = true;
        show.Full = Full;
        return show;
    }
    // The palace a star stands in.
    int PalaceOf(int Star) const { return fate->Star[Star].Gon; }
};

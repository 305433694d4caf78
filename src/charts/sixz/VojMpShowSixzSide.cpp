// The six-ren spirits table and side panel.
#include "charts/sixz/VojMpShowSixz.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/sixz/VojMpShowRen.h"
#include "core/settings/VojSettingsText.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncHtml.h"

#include <algorithm>
#include <array>

namespace {

// Short name that keeps the rows below readable. The marker is positive, so it does not end a row:
// it is returned as an entry and takes up a line of the table.
constexpr int H = SixzSSHeading;
// One row per question kind of "SixzSSItem": the spirits that matter for
// it, in display order, ending at the first negative value.
constexpr std::array<std::array<int, 23>, SixzSSItemCount> SpiritRows = {{
    {243, 244, 280, 166, 167, 84, 85, 86, 281, 124, 287, 126, 248, 88, 247, 6, 7, 45, 46, 282, 283, 9, -1},
    {H, 127, 128, 138, 137, 143, 141, 122, 145, 165, 84, 109, 58, 140, 8, 286, 282, 283, -1},
    {H, 77, 30, 239, 240, 238, 35, 84, 87, 82, 124, 287, 45, 46, 123, 153, 98, 282, 283, -1},
    {H, 35, 84, 30, 31, 81, 85, 88, 89, 57, 106, 158, 174, 60, 44, 133, 260, -1},
    {H, 75, 77, 30, 32, 240, 239, 35, 6, 7, 9, 58, 84, 276, 88, 89, 92, 260, 110, 159, 160, 161, -1},
    {H, 9, 6, 7, 17, 166, 167, 84, 85, 86, 88, 89, 90, 91, 92, 106, 110, 59, 111, 217, -1},
    {H, 75, 77, 87, 32, 239, 240, 238, 95, 275, 103, 102, 85, 276, 99, 98, -1},
    {H, 77, 39, 35, 162, 280, 126, 87, 238, 32, 239, 240, 23, 109, 282, 283, 218, 85, 92, 106, 171, 103, -1},
    {H, 75, 77, 126, 280, 162, 39, 35, 150, 87, 239, 240, 238, 32, 248, 177, -1},
    {H, 239, 240, 126, 149, 102, 155, 276, 160, 161, 107, 218, 145, 49, 37, 282, -1},
    {H, 280, 1, 100, 126, 32, 238, 82, 83, 42, 43, 87, 48, 107, 277, 282, -1},
    {H, 82, 30, 276, 88, 89, 279, 183, 6, 7, -1},
    {H, 52, 37, 38, 183, 218, 49, 279, 34, 30, 8, 126, 280, 153, 79, 81, 88, 89, -1},
    {H, 240, 239, 35, 75, 77, 95, 276, 85, 102, 155, 6, 7, 14, 16, -1},
    {H, 77, 239, 240, 30, 145, 276, 85, -1},
    {H, 240, 239, 75, 32, 86, 85, 103, -1},
    {H, 280, 30, 106, 171, 218, 49, 107, 99, -1},
    {H, 32, 102, 98, 99, 88, 89, 103, -1},
    {H, 75, 77, 238, 239, 240, 126, 280, 32, 35, 23, 109, 282, 283, 260, 171, 6, 7, 14, 16, 98, 99, -1},
    {H, 75, 77, 126, 280, 30, 98, 99, 276, 85, 95, 177, 107, 102, 155, -1},
    {H, 75, 77, 126, 280, 32, 107, 218, 145, 95, 99, 177, -1},
    {H, 75, 77, 30, 32, 239, 240, 238, 102, 99, 95, 276, 85, -1},
    {H, 75, 77, 276, 85, 99, 95, -1},
    {H, 75, 77, 126, 280, 81, 177, 218, 99, 103, -1},
}};

} // namespace

std::span<const int> SixzSSItemEntries(int Item)
{
    // An unknown kind yields an empty span, which makes the drawing routine return without
    // painting.
    if (Item < 0 || Item >= SixzSSItemCount)
        return {};
    const auto &row = SpiritRows[Item];
    // Rows shorter than 23 values are padded with zeros, and zero is not negative, so each row
    // needs its own -1; without it the padding would be listed as spirit 0. The first row is full,
    // with 22 entries and the end mark.
    const auto end = std::find_if(row.begin(), row.end(), [](int v) { return v < 0; });
    // The span points into the constant table, so it stays valid after the return and nothing is
    // copied.
    return std::span<const int>(row.data(), std::size_t(end - row.begin()));
}

void DrawSixzSpirits(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Item)
{
    const TVojSixz &s = *Soft.VojSixz;
    const std::span<const int> entries = SixzSSItemEntries(Item);
    const int n = int(entries.size());
    // Leaves before a grid with zero rows would be built.
    if (n == 0)
        return;
    const TTextGrid grid(Rect, 3, n);
    bool heading = false;
    for (int i = 0; i < n; ++i) {
        const int e = entries[i];
        // The marker has to be caught before the value is used as an index, because 9999 stands
        // for no spirit.
        if (e == SixzSSHeading) {
            grid.FillRect(Canvas, 0, i, 3, 1, RenColor::Yellow, 0);
            DrawGridText(grid, Canvas, MpColor::Red, TermAt(Term::SixzSSItem, Item), 0, i, 3, 1, 0.9);
            heading = true;
            continue;
        }
        DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::SixzSS, e), 0, i, 2, 1, -0.9);
        // An index beyond the engine's list becomes -1 instead of reading past its end; the
        // spirit's name is still drawn.
        const int branch = e < int(s.SixzSS.size()) ? s.SixzSS[e] : -1;
        DrawGridText(grid, Canvas, MpColor::Red, TermAt(Term::Bran, branch), 2, i, 1, 1, 0.9);
    }
    // The divider between name and branch starts below the heading, which spans all three columns.
    // This relies on the heading being the first entry, as it is in each row that has one. Kind 11
    // has ten entries, so its divider runs from row 1 to row 10.
    QList<QLineF> lines = {QLineF(2, heading ? 1 : 0, 2, n)};
    for (int y = 1; y < n; ++y)
        lines << QLineF(0, y, 3, y);
    DrawRenLines(grid, Canvas, lines);
    DrawGridFrame(grid, Canvas);
}

namespace {

// Column 0 from row 4: the month general with how it was found, or, for a
// plate set by hand, the general and the heaven branch set over the day stem.
void DrawSixzMonthGen(const TVojSixz &Engine, const TTextGrid &Grid, TCanvas &Canvas)
{
    const TMySixz &cast = Engine.MySixz();
    // A hand-set plate replaces the whole entry: the general moves up to rows 4 and 5, where the
    // caption would otherwise stand, and the heaven branch text fills rows 6 to 10.
    if (cast.UserTGGod >= 0) {
        const QString general = TermCycled(Term::Bran, Engine.SixzMonthGen, 12) + TermAt(Term::MpSixzMisc, 5);
        DrawGridTextV(Grid, Canvas, MpColor::Blue, general, 0, 4, 1, 2, 0.9);
        const QString set = TermAt(Term::MpSixzMisc, 11) + TermCycled(Term::Bran, cast.UserTGGod, 12);
        DrawGridTextV(Grid, Canvas, RenColor::DarkGreen, set, 0, 6, 1, 5, 0.9);
        return;
    }
    DrawGridTextV(Grid, Canvas, MpColor::Black, TermAt(Term::MpSixzMisc, 3), 0, 4, 1, 2, 0.9);
    // One cell per character from row 6 leaves five cells before the next captions at row 11, just
    // enough for a five-character text such as 雨水後亥將.
    DrawRenColumnText(Grid, Canvas, MpColor::Blue, RenMonthGenText(Engine.SixzMonthGenJH, Engine.SixzMonthGen), 0, 6);
}

// 第…局, or 訂…局 for a layout number the user set.
void DrawSixzLayoutNum(const TVojSixz &Engine, const TTextGrid &Grid, TCanvas &Canvas)
{
    const TMySixz &cast = Engine.MySixz();
    // A hand-set plate outranks an entered layout number, so the number is marked as the user's
    // only when no such plate is set. The number shown comes from the engine in both cases.
    const bool user = cast.UserTGGod < 0 && cast.UserLayoutNum >= 0;
    const QString text = FormatWord(TermAt(Term::MpSixzMisc, user ? 10 : 9), IntToChineseNum(Engine.LayoutNum, false));
    DrawGridTextV(Grid, Canvas, user ? MpColor::Red : MpColor::Brown, text, 1, 8, 1, 3, 0.9);
}

} // namespace

void DrawSixzInfo(const TVojSoft &Soft, bool HideBirth, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojSixz &s = *Soft.VojSixz;
    const TTextGrid grid(Rect, 2, 17);
    // Each triple is entry, column, row. Rows 0 and 1 caption the voids, row 4 of column 1 the
    // cast kind, and rows 11 and 12 the year data; the caption for column 0 at row 4 is left to
    // the month general routine, which may omit it.
    DrawRenCaptions(grid, Canvas, {{1, 0, 0}, {0, 1, 0}, {2, 1, 4}, {13, 0, 11}, {12, 1, 11}});
    DrawRenVoids(grid, Canvas, s, 2);
    DrawRenCastKind(grid, Canvas, s.MySixz(), 1, 6);
    DrawSixzLayoutNum(s, grid, Canvas);
    DrawSixzMonthGen(s, grid, Canvas);
    // The year data takes four rows, 13 to 16, which are the last of the 17.
    DrawRenYearData(Soft, s, s.MySixz(), HideBirth, grid, Canvas, 13);

    // The line at row 8 crosses column 1 only, because the month general text in column 0 runs on
    // from row 6 to row 11.
    DrawRenLines(grid, Canvas,
                 {QLineF(1, 0, 1, 17), QLineF(0, 2, 2, 2), QLineF(0, 4, 2, 4), QLineF(0, 6, 2, 6), QLineF(1, 8, 2, 8),
                  QLineF(0, 11, 2, 11), QLineF(0, 13, 2, 13)});
    DrawGridFrame(grid, Canvas);
}

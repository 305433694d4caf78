// Pictures of Qi Men boards: hour boards of a yang and a yin dun with their
// panels, a board with its patterns named, the panel's views, a day board
// and the whole control. Each shows the eight doors on its board, its panel
// filled, and no text past its block.
#include "QimenFixture.h"

#include "charts/qimen/VojMpCMDJ.h"
#include "charts/qimen/VojMpShowCMDJBoard.h"
#include "charts/qimen/VojMpShowCMDJInfo.h"
#include "support/ChartPicture.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <functional>

namespace {

struct QimenPictures : QimenFixture
{
    // Renders Draw into "<Name>-x1.png" (and "-x2.png" when asked).
    picturecheck::TMeasuredCanvas Render(const QString &Name, QSize Size,
                                         const std::function<void(TCanvas &, double)> &Draw, bool Double = false)
    {
        return RenderChartPicture(Name, Size, Double ? std::initializer_list<int>{1, 2} : std::initializer_list<int>{1},
                                  Draw);
    }
    // The board with its panel on the right, as the control lays them out.
    static constexpr QRectF Board{0, 0, 620, 620}, Panel{630, 0, 110, 620};
    void BoardAndPanel(TCanvas &C, double s)
    {
        const QRectF board(Board.topLeft() * s, Board.size() * s), panel(Panel.topLeft() * s, Panel.size() * s);
        DrawCMDJInfo(*soft, C, panel);
        DrawCMDJBoard(*soft, C, board, std::min(board.width(), board.height()) / 14);
    }
    // The eight doors stand on the board, the panel is filled, and every
    // text stands inside its block.
    static void ExpectBoardAndPanel(picturecheck::TMeasuredCanvas &Drawn, const QList<QRectF> &Boards,
                                    const QList<QRectF> &Panels)
    {
        for (const QRectF &board : Boards)
            for (int door = 0; door < 8; ++door)
                EXPECT_TRUE(picturecheck::TextIn(Drawn, board).contains(Term::CMDJDoor.value(door)))
                    << Term::CMDJDoor.value(door).toStdString() << " in "
                    << picturecheck::TextIn(Drawn, board).toStdString();
        for (const QRectF &panel : Panels)
            EXPECT_FALSE(picturecheck::TextIn(Drawn, panel).isEmpty());
        EXPECT_TRUE(picturecheck::TextsOutside(Drawn, Boards + Panels).isEmpty())
            << picturecheck::Lines(picturecheck::TextsOutside(Drawn, Boards + Panels));
    }
    void Plain()
    {
        TVojCMDJOp &o = Op();
        o.StyleMode = 0;
        o.ShowATG = 1;
        o.ShowFTG = 1;
        o.YiMaMode = 0;
        o.God8Mode = 0;
        o.DoorMode = 0;
        o.ShowLayout = 1;
        o.ShowSixzGod = 1;
    }
};

TEST_F(QimenPictures, HourBoardYangDun)
{
    Plain();
    Cast(2026, 3, 10, 10, 30);
    ASSERT_LT(e->Inning[3], 10);
    picturecheck::TMeasuredCanvas drawn = Render(
        QStringLiteral("charts-qimen-hour-yang"), QSize(750, 630), [&](TCanvas &C, double s) { BoardAndPanel(C, s); },
        true);
    ExpectBoardAndPanel(drawn, {Board}, {Panel});
}

TEST_F(QimenPictures, HourBoardYinDunInStyleOne)
{
    Plain();
    Op().StyleMode = 1;
    Op().ShowSixzGod = 2;
    Op().ShowFPGeFu = 1;
    Cast(2026, 9, 10, 10, 30);
    ASSERT_GE(e->Inning[3], 10);
    picturecheck::TMeasuredCanvas drawn = Render(QStringLiteral("charts-qimen-hour-yin"), QSize(750, 630),
                                                 [&](TCanvas &C, double s) { BoardAndPanel(C, s); });
    ExpectBoardAndPanel(drawn, {Board}, {Panel});
}

TEST_F(QimenPictures, BoardWithPatternsNamed)
{
    Plain();
    Op().StyleMode = 2;
    Op().ShowLayout = 2;
    Op().ShowSixzGod = 0;
    Op().God8Mode = 2; // flying spirits inside the palaces
    Op().DoorMode = 1;
    Op().Gon5TDMode = 1;
    Cast(2026, 6, 21, 14, 0);
    picturecheck::TMeasuredCanvas drawn = Render(QStringLiteral("charts-qimen-patterns"), QSize(750, 630),
                                                 [&](TCanvas &C, double s) { BoardAndPanel(C, s); });
    ExpectBoardAndPanel(drawn, {Board}, {Panel});
}

TEST_F(QimenPictures, InformationPanelViewsAndDayBoard)
{
    Plain();
    Op().InnMode = 6; // minute charts: the minute pillar above the xun
    Op().StyleMode = 3;
    Cast(2026, 12, 17, 10, 30);
    picturecheck::TMeasuredCanvas drawn =
        Render(QStringLiteral("charts-qimen-info"), QSize(1000, 630), [&](TCanvas &C, double s) {
            const auto R = [s](double x, double y, double w, double h) { return QRectF(x * s, y * s, w * s, h * s); };
            e->SwitchMisc = 0;
            DrawCMDJInfo(*soft, C, R(0, 0, 110, 620));
            e->SwitchMisc = 1;
            DrawCMDJInfo(*soft, C, R(120, 0, 110, 620));
            e->SwitchMisc = 0;
            e->VojMpCMDJType = TVojMpCMDJType::Day;
            DrawCMDJInfo(*soft, C, R(240, 0, 110, 620));
            DrawCMDJBoard(*soft, C, R(370, 0, 620, 620), 620.0 / 14 * s);
            e->VojMpCMDJType = TVojMpCMDJType::Hour;
        });
    ExpectBoardAndPanel(drawn, {{370, 0, 620, 620}}, {{0, 0, 110, 620}, {120, 0, 110, 620}, {240, 0, 110, 620}});
    // The two views of the hour panel differ.
    EXPECT_NE(picturecheck::TextIn(drawn, {0, 0, 110, 620}), picturecheck::TextIn(drawn, {120, 0, 110, 620}));
}

TEST_F(QimenPictures, WholeControl)
{
    Plain();
    Op().ShowSixzGod = 1;
    e->MyCMDJ().ItemText = QStringLiteral("問出行");
    Cast(2026, 12, 17, 10, 30);
    TVojMpCMDJ board(nullptr, soft.get());
    board.resize(900, 1000);
    board.SetShowBg(true);
    board.ShowUpdate();
    testpics::Save(board.ShowBitmap, QStringLiteral("charts-qimen-control"));
    const QList<picturecheck::TDrawnText> control = picturecheck::ExpectWhole(board, QStringLiteral("control"));
    EXPECT_TRUE(picturecheck::Shows(control, QStringLiteral("問出行")))
        << picturecheck::Lines(picturecheck::Texts(control));
    // A life chart of the person, cast for the birth moment.
    e->CMDJMpMode = true;
    e->MyCMDJ().ItemText.clear();
    Cast(1984, 2, 4, 23, 30);
    board.SetShowBg(false);
    board.ShowUpdate();
    testpics::Save(board.ShowBitmap, QStringLiteral("charts-qimen-life"));
    const QList<picturecheck::TDrawnText> life = picturecheck::ExpectWhole(board, QStringLiteral("life"));
    EXPECT_FALSE(picturecheck::Shows(life, QStringLiteral("問出行"))) << "the question is gone";
    EXPECT_TRUE(picturecheck::Shows(life, QStringLiteral("王小明"))) << picturecheck::Lines(picturecheck::Texts(life));
}

} // namespace

// Pictures of the gold-formula and six-ren charts as their controls paint
// them (charts-gold-*.png and charts-sixren-*.png): every text inside its
// block, the question shown while there is one.
#include "RenFixture.h"

#include "charts/sixz/VojMpGold.h"
#include "charts/sixz/VojMpShowRen.h"
#include "charts/sixz/VojMpSixz.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/VojLangWords.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

namespace {

struct RenPictures : RenFixture
{
    // Saves the board at scales 1 and 2; returns what it draws at scale 1.
    QList<picturecheck::TDrawnText> Save(TVojCustomPaint &Board, const QString &Name, QSize Size)
    {
        for (int scale : {1, 2}) {
            SetScreenScale(float(scale));
            Board.resize(Size);
            Board.ShowUpdate();
            SetScreenScale(1);
            EXPECT_FALSE(Board.ShowBitmap.isNull());
            EXPECT_EQ(Board.ShowBitmap.width(), Size.width() * scale);
            testpics::Save(Board.ShowBitmap, QStringLiteral("%1-x%2").arg(Name).arg(scale));
        }
        return picturecheck::ExpectWhole(Board, Name);
    }
};

TEST_F(RenPictures, GoldFormulaCharts)
{
    TVojMpGold board(nullptr, soft.get());
    gold->MyGold().ItemText = QStringLiteral("問工作變動");
    EXPECT_TRUE(picturecheck::Shows(Save(board, QStringLiteral("charts-gold-landscape"), QSize(900, 620)),
                                    QStringLiteral("問工作變動")));
    gold->MyGold().ItemText.clear();
    EXPECT_FALSE(picturecheck::Shows(Save(board, QStringLiteral("charts-gold-portrait"), QSize(560, 1100)),
                                     QStringLiteral("問工作變動")));
    // Entered values, a night cast, the querent's data hidden.
    TMyGold &cast = gold->MyGold();
    cast.UserGold = true;
    cast.UserYearFG = 43;
    cast.UserMonthDG = 1;
    cast.UserDayFG = 17;
    cast.UserHourDG = 9;
    cast.UserMonthGen = 2;
    cast.UserFlowYearDG = 5;
    cast.HourType = 1;
    gold->AccGold();
    soft->SysOp->BirHide = 1;
    const QList<picturecheck::TDrawnText> entered = Save(board, QStringLiteral("charts-gold-entered"), QSize(900, 620));
    // The custom word stands where the date header was.
    EXPECT_TRUE(picturecheck::Shows(picturecheck::Coloured(entered, MpColor::Purple), Term::MpSixzMisc[15]));
    EXPECT_FALSE(picturecheck::Shows(entered, Term::WeekLabel[0]));
    EXPECT_TRUE(picturecheck::Shows(picturecheck::Coloured(entered, RenColor::DarkRed), QStringLiteral("夜占")));
    // Both year columns give way to the caption, the entered moving year too.
    const QString hidden = Translate(QStringLiteral("BirHide1"));
    const QList<picturecheck::TDrawnText> grey = picturecheck::Coloured(entered, MpColor::HiddenGrey);
    EXPECT_EQ(picturecheck::Texts(grey).join(QString()), hidden + hidden);
    EXPECT_FALSE(picturecheck::Shows(entered, QStringLiteral("辰年")));
    soft->SysOp->BirHide = 0;
    const QList<picturecheck::TDrawnText> shown = picturecheck::DrawnTexts(board);
    EXPECT_TRUE(picturecheck::Coloured(shown, MpColor::HiddenGrey).isEmpty());
    EXPECT_TRUE(picturecheck::Shows(picturecheck::Coloured(shown, RenColor::DarkOrange), QStringLiteral("辰年")));
    EXPECT_TRUE(picturecheck::Shows(picturecheck::Coloured(shown, MpColor::DarkBlue), QStringLiteral("甲子")));
}

TEST_F(RenPictures, SixrenCharts)
{
    TVojMpSixz board(nullptr, soft.get());
    sixz->MySixz().ItemText = QStringLiteral("問婚姻");
    board.SetSixzSSItem(2);
    EXPECT_TRUE(picturecheck::Shows(Save(board, QStringLiteral("charts-sixren-plate8"), QSize(900, 1000)),
                                    QStringLiteral("問婚姻")));
    sixz->MySixz().ItemText.clear();
    sixz->VojSixzOp().ShowGod12DG = 1;
    sixz->VojSixzOp().ShowClass4THide = 1;
    board.SetSixzSSItem(0);
    EXPECT_FALSE(picturecheck::Shows(Save(board, QStringLiteral("charts-sixren-plate4"), QSize(900, 1000)),
                                     QStringLiteral("問婚姻")));
    // A day inside the earth king of summer, shown with ShowTW 2.
    sixz->VojSixzOp().ShowTW = 2;
    sixz->VojSixzOp().ShowGod12DG = 0;
    CastAt(2026, 4, 25, 15, 10);
    Save(board, QStringLiteral("charts-sixren-earthking"), QSize(1100, 800));
}

} // namespace

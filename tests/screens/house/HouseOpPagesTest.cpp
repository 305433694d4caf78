// The option pages the house screen hands to the settings screen: their
// size and the rows whose captions and choices users read, every row
// understood by the page parser, and the page of the module in force opened
// from the chart menu.
#include "screens/personal/PersonalFixture.h"

#include "screens/house/FrmHouse.h"
#include "screens/house/VojHouseOpPages.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/VojOpItem.h"
#include "support/Pictures.h"

#include <QToolButton>

namespace {

// Adds nothing to PersonalTest: the main form, the soft object and WaitForRelease used below come
// from there, and the separate name only gives these tests a suite of their own.
class HouseOpPagesTest : public PersonalTest
{};

struct TPageCase
{
    int Module;
    // Checked twice, against the raw text lines and against the items ParseOpPage returns. A row
    // that the parser dropped or split in two would match the first count and miss the second.
    int Rows;
    std::vector<const char *> Lines; // lines the page holds as they stand
};

TEST_F(HouseOpPagesTest, EachSystemHasItsPageInTheParsersFormat)
{
    const TPageCase cases[] = {
        {8,
         12,
         {"Def.House21,Refresh,恢復「八宅風水」預設（默認）參數", "ShowBJODeg,TG,八宅圓盤刻度,不顯示,顯示",
          "ShowBJBoxAngleType,TG,八宅方盤山度,山:度數 向:度數,山:度數,向:度數", "MpOpSectName,TG,參數名稱,"}},
        {9,
         33,
         {"AccLoHiType,TG,衰旺計算,依建檔日期之元運,依行運日期之元運", "SKStartStarDeg,TG,起星度數,",
          "SeatNumSymbol,TG,山星數字,１２３４５６７８９,➀➁➂➃➄➅➆➇➈,❶❷❸❹❺❻❼❽❾,一二三四五六七八九,壹貳參肆伍陸柒捌玖",
          "Yun[Color],TG,運星顏色,", "_Star99Doc,Doc,自訂九星解說"}},
        {10, 11, {"CKFKMode,TG,輔卦排法,坤卦在離，兌卦在乾,坤卦在兌，兌卦在坤", "-,,乾坤國寶 (龍門八局)"}},
        {20,
         16,
         {"Die2HSeat,TG,仙命：三合喪山,不使用,使用", "DieGFSeat,TG,仙命：官符山,不使用,使用 (藍色)",
          "ShowInter60Deg,TG,造葬點地刻度,不顯示,顯示"}},
        {21,
         14,
         {"ShowGBBoxAngleType,TG,紫白方盤山度,山:度數 向:度數,山:度數 向:24山,山:24山 向:度數",
          "ShowFollowSeat,TG,方盤隨坐山轉,不隨坐山轉,隨坐山轉"}},
    };
    for (const TPageCase &c : cases) {
        SCOPED_TRACE(c.Module);
        const QString page = HouseOpPage(c.Module);
        // The split keeps empty parts, so a page text ending in a line break would give one line
        // too many and an empty last line, failing both the count and the check of the closing
        // row.
        const QStringList lines = page.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), c.Rows);
        EXPECT_EQ(lines.first(), QStringLiteral("-,,預設（默認）"));
        EXPECT_EQ(lines.last(), QStringLiteral("HouseHourMode,Time,風水子時排法,分早晚子,晚子算隔天"));
        for (const char *line : c.Lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
        EXPECT_EQ(int(ParseOpPage(page).Items.size()), c.Rows);
    }
    // A module without options gives an empty string, not a page holding just the heading and the
    // shared last row.
    EXPECT_TRUE(HouseOpPage(5).isEmpty());
}

TEST_F(HouseOpPagesTest, TheChartMenuOpensTheSystemsPage)
{
    soft->SysOp->Remind.fill(false);
    // Has to be set before the frame is made: the click on HouseSKSB opens the chart menu because
    // module 9 is already the one in force.
    soft->NowVojSoft = 9;
    soft->SysOp->LastMp[9] = 0;
    THouseFrame frame;
    frame.ShowFrame(QString(), [](QObject *) {});
    frame.HouseSKSB->click(); // the current system: its chart menu
    ASSERT_TRUE(frame.MenuFrame && frame.MenuFrame->IsAttached());
    frame.MenuFrame->MenuListViewItemClickEx(frame.OpMenuID, false);
    ASSERT_TRUE(frame.SysOpFrame && frame.SysOpFrame->IsAttached());
    TSysOpFrame &page = *frame.SysOpFrame.Frame();
    // RowOf answers with a row index, so 0 is a hit and a negative value means that the key is not
    // on the page.
    for (const char *key : {"Def.House22", "AccLoHiType", "SeatNumSymbol", "HouseHourMode"})
        EXPECT_GE(page.RowOf(key), 0) << key;
    EXPECT_EQ(page.Item(page.RowOf("AccLoHiType")).Text, "衰旺計算");
    testpics::Save(form.get(), QStringLiteral("house-option-page-9"));
    page.CancelButtonClick();
    WaitForRelease();
    // isHidden asks about the panel's own state, while isVisible would also depend on whether its
    // parents are on screen.
    EXPECT_FALSE(frame.DialogPanel->isHidden());
}

} // namespace

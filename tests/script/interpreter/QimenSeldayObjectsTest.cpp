// The Qi Men record object and the qualities of the selected day, on a day
// the date-selection engine computed; the spirit and activity lists are set
// where a case needs a known list.
#include "ProgTestEnv.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProgValue.h"

#include <algorithm>

namespace {

class QimenSeldayObjectsTest : public ProgTest
{
protected:
    void SetUp() override
    {
        ProgTest::SetUp();
        TVojSelday &d = Day();
        const TVojSeldayOp &op = *d.VojSeldayOp;
        saved = {op.SelGodGoodShow, op.SelUseShow, op.SelGodGoodOrder, op.SelUseOrder};
        d.SeldayDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
        d.AccSelday();
    }
    void TearDown() override
    {
        TVojSeldayOp &op = *Day().VojSeldayOp;
        op.SelGodGoodShow = saved.GoodShow;
        op.SelUseShow = saved.UseShow;
        op.SelGodGoodOrder = saved.GoodOrder;
        op.SelUseOrder = saved.UseOrder;
        ProgTest::TearDown();
    }
    static TVojSelday &Day() { return *Soft().VojSelday; }
    QString Text(const QString &Expr) { return ProgValue::ToText(Eval(Expr)); }
    // Only the given good spirits are present, all shown, in the order given.
    void GoodSpirits(std::initializer_list<int> Codes, const std::vector<int> &Order)
    {
        TVojSelday &d = Day();
        d.SelGodGood.fill(false);
        for (const int c : Codes)
            d.SelGodGood[size_t(c)] = true;
        d.VojSeldayOp->SelGodGoodShow.fill(true);
        // A permutation: the given codes first, then the others in code order.
        std::vector<int> order = Order;
        for (int c = 0; c < int(d.VojSeldayOp->SelGodGoodOrder.size()); ++c)
            if (std::find(Order.begin(), Order.end(), c) == Order.end())
                order.push_back(c);
        std::copy(order.begin(), order.end(), d.VojSeldayOp->SelGodGoodOrder.begin());
    }
    struct
    {
        decltype(TVojSeldayOp::SelGodGoodShow) GoodShow;
        decltype(TVojSeldayOp::SelUseShow) UseShow;
        decltype(TVojSeldayOp::SelGodGoodOrder) GoodOrder;
        decltype(TVojSeldayOp::SelUseOrder) UseOrder;
    } saved;
};

TEST_F(QimenSeldayObjectsTest, DayWordsAndTheirTextForms)
{
    const TVojSelday &d = Day();
    const struct
    {
        const char *Expr;
        QString Expected;
    } cases[] = {
        {"擇日.建除$", Term::CeDay.value(d.CeDay)},
        {"擇日.建除", QString::number(d.CeDay)},
        {"擇日.寶義$", Term::BoDay.value(d.BoDay)},
        {"擇日.陽貴方$", Term::Seat8Pos.value(d.YangGuiSeat8Pos)},
        {"擇日.財神方2$", Term::Seat8Pos.value(d.CaiShenSeat8Pos2)},
        {"擇日.煞方$", Term::Pos4.value(d.KillPos)},
        {"擇日.沖肖$", Term::Bir12.value(d.DashP4[2].DG())},
        {"擇日.沖歲", QString::number(d.DashP4[2].Age())},
        {"擇日.的呼1$", d.DFPP[0].FG() < 0
                            ? Term::Space
                            : Term::Stem.value(d.DFPP[0].FG() % 10) + Term::Bran.value(d.DFPP[0].FG() % 12)},
        {"擇日.登貴2$", d.DTHour[1] < 0 ? Term::Space : Term::Bran.value(d.DTHour[1])},
        {"擇日.移柩周堂", QString::number(d.YiJiuZT)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Expr);
        EXPECT_EQ(Text(QString::fromUtf8(c.Expr)), c.Expected);
        EXPECT_EQ(prog->ProgError.ID, 0);
    }
    // 2024-02-10, a 甲辰 day in the 寅 month, is a 滿 day (建 falls on 寅).
    EXPECT_EQ(Text(QStringLiteral("擇日.建除$")), QStringLiteral("滿"));
}

TEST_F(QimenSeldayObjectsTest, SpiritListsFollowTheDisplayOrderAndShowFlags)
{
    GoodSpirits({2, 5}, {5, 2});
    const QString a = Term::SelGodGood.value(5), b = Term::SelGodGood.value(2);
    EXPECT_EQ(Text(QStringLiteral("擇日.吉神")), a + u'.' + b + u'.');
    EXPECT_EQ(Text(QStringLiteral("擇日.吉神$")), u'\'' + a + QStringLiteral("','") + b + u'\'');
    Day().VojSeldayOp->SelGodGoodShow[5] = false; // hidden in the options
    EXPECT_EQ(Text(QStringLiteral("擇日.吉神")), b + u'.');
    GoodSpirits({}, {});
    EXPECT_EQ(Text(QStringLiteral("擇日.吉神")), QString());
    EXPECT_EQ(Text(QStringLiteral("擇日.吉神$")), QString());
}

TEST_F(QimenSeldayObjectsTest, ActivityListsNameTheBooks)
{
    TVojSelday &d = Day();
    for (auto &row : d.SelUse)
        row.fill(false);
    d.BadSelUse.fill(false);
    d.VojSeldayOp->SelUseShow.fill(true);
    for (size_t i = 0; i < d.VojSeldayOp->SelUseOrder.size(); ++i)
        d.VojSeldayOp->SelUseOrder[i] = int(d.VojSeldayOp->SelUseOrder.size() - 1 - i); // reversed
    d.SelUse[2][3] = true; // only the third book marks these two
    d.SelUse[2][7] = true;
    const QString early = Term::SelUse.value(3), late = Term::SelUse.value(7);
    EXPECT_EQ(Text(QStringLiteral("擇日.憲宜")), QStringLiteral("不取."));
    EXPECT_EQ(Text(QStringLiteral("擇日.憲宜$")), QStringLiteral("'不取'"));
    EXPECT_EQ(Text(QStringLiteral("擇日.通宜")), late + u'.' + early + u'.');
    EXPECT_EQ(Text(QStringLiteral("擇日.農宜")), late + u'.' + early + u'.');
    EXPECT_EQ(Text(QStringLiteral("擇日.農忌")), QStringLiteral("忌諸吉事."));
    d.SelUse[2].fill(false);
    EXPECT_EQ(Text(QStringLiteral("擇日.農宜")), QStringLiteral("宜事不取."));
}

TEST_F(QimenSeldayObjectsTest, QimenRecordWords)
{
    TVojCMDJ &c = *Soft().VojCMDJ;
    c.MyCMDJ().ItemText = QStringLiteral("問事");
    c.MyCMDJ().UseFG = true;
    EXPECT_EQ(Text(QStringLiteral("奇門.事由")), QStringLiteral("問事"));
    c.MyCMDJ().UseTimeZone = false;
    // The record's flags stay Booleans, as on the other cast objects.
    for (const auto &[atom, flag] : {std::pair{"奇門.自訂", true}, {"奇門.時區調整", false}}) {
        const QVariant v = Eval(QString::fromUtf8(atom));
        EXPECT_EQ(v.typeId(), QMetaType::Bool) << atom;
        EXPECT_EQ(v.toBool(), flag) << atom;
    }
    EXPECT_EQ(Eval(QStringLiteral("奇門.用盤")).toInt(), int(c.VojMpCMDJType));
    EXPECT_EQ(Text(QStringLiteral("奇門.節氣宮位$")), Term::GB.value(c.JHGon).left(2));
    EXPECT_EQ(Text(QStringLiteral("奇門.節氣宮位$")).size(), 2);
    EXPECT_EQ(Eval(QStringLiteral("奇門.12神$")), QVariant(c.God12[0])); // a number without a list
    Run(QStringLiteral("設定:奇門.用盤=2\n"));
    EXPECT_EQ(Eval(QStringLiteral("奇門.用盤")).toInt(), 2);
    c.VojMpCMDJType = TVojMpCMDJType::Hour;
    c.MyCMDJ().UseFG = false;
    c.AccCMDJ();
}

TEST_F(QimenSeldayObjectsTest, KindObjectsTakeTheirOneWordAndHoldNothing)
{
    EXPECT_EQ(Eval(QStringLiteral("一般擇日.變數")), QVariant(0));
    Run(QStringLiteral("設定:一般擇日.變數=1\n設定:斗首擇日.變數='x'\n"));
    EXPECT_EQ(prog->ProgError.ID, 0);
    EXPECT_FALSE(HasVar(QStringLiteral("一般擇日.變數")));
    EXPECT_FALSE(HasVar(QStringLiteral("斗首擇日.變數")));
    EXPECT_EQ(Eval(QStringLiteral("一般擇日.變數")), QVariant(0));
    QVariant v;
    EXPECT_FALSE(prog->ResolveAtom(QStringLiteral("一般擇日.名稱"), v));
    EXPECT_FALSE(prog->ResolveAtom(QStringLiteral("擇日.不是"), v));
    EXPECT_FALSE(prog->ResolveAtom(QStringLiteral("奇門.不是"), v));
}

} // namespace

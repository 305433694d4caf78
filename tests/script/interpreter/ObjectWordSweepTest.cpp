// Every word of the tables of the chart, record, dictionary and house
// objects answers, as number and as text, on two charts and two houses,
// without an error; under the sanitizer build a read past an engine table
// fails the run. The atoms are generated from the term lists themselves, so
// a word added to a list without a reader shows up here.
#include "ProgTestEnv.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/TermTable.h"

namespace {

class ObjectWordSweepTest : public ProgTest
{
protected:
    // "<head><word>" and "<head><word>$" for each non-empty word.
    static void Words(QStringList &Out, const QString &Head, const QStringList &Words, const QString &Tail = {})
    {
        for (const QString &w : Words)
            if (!w.isEmpty())
                Out << Head + w + Tail << Head + w + Tail + u'$';
    }
    static QStringList HouseAtoms()
    {
        QStringList out;
        const QString house = QStringLiteral("風水.");
        Words(out, house, Term::HouseDataProp);
        out << QStringLiteral("風水.八宅.宅卦") << QStringLiteral("風水.八宅.宅卦$");
        Words(out, QStringLiteral("風水.玄空."), Term::HouseSKProp);
        Words(out, QStringLiteral("風水.乾坤."), Term::HouseCKProp);
        QStringList palaces = Term::Seat8;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                palaces << QStringLiteral("%1%2宮").arg(c).arg(r);
        for (const QString &palace : palaces) {
            Words(out, QStringLiteral("風水.八宅.") + palace + u'的', Term::HouseBJDivinProp);
            Words(out, QStringLiteral("風水.玄空.") + palace + u'的', Term::HouseSKGonProp);
            Words(out, QStringLiteral("風水.紫白.") + palace + u'的', Term::HouseGBGonProp);
        }
        for (const QString &layout : Term::HouseCKProp) {
            Words(out, QStringLiteral("風水.乾坤.") + layout + u'的', Term::HouseCKSeat8Prop);
            Words(out, QStringLiteral("風水.乾坤.") + layout + u'的', Term::HouseCKSeat24Prop);
        }
        Words(out, QStringLiteral("羅盤."), Term::CompassProp);
        return out;
    }
    static QStringList DayAtoms()
    {
        QStringList out;
        Words(out, QStringLiteral("奇門."), Term::CMDJProp);
        Words(out, QStringLiteral("擇日."), Term::SeldayProp);
        const QStringList *kinds[] = {&Term::SelMiscProp, &Term::SelMarryProp, &Term::SelInterProp,
                                      &Term::SelMixProp,  &Term::SelSKProp,    &Term::SelDSProp};
        for (int k = 0; k < 6; ++k)
            Words(out, Term::ProgObject.value(22 + k) + u'.', *kinds[k]);
        return out;
    }
    static QStringList StarAtoms()
    {
        QStringList out;
        QStringList stars;
        for (const QString &s : Term::Star)
            stars << QStringLiteral("＊") + s;
        for (int k = 1; k < Term::Flow.size(); ++k)
            for (const QString &s : {QStringLiteral("祿存"), QStringLiteral("斗君"), QStringLiteral("旬空")})
                stars << QStringLiteral("＊") + Term::Flow[k] + s;
        for (const QString &f : Term::Flow) {
            for (const QString &c : Term::Change4)
                stars << QStringLiteral("＊") + f + c;
            for (const QString &j : Term::JC + Term::SC)
                stars << QStringLiteral("＊") + f + j;
            for (const QString &b : Term::Bran)
                for (const QString &c : Term::GvC4Self0 + Term::GvC4Self1)
                    stars << QStringLiteral("＊") + f + b + QStringLiteral("宮") + c;
        }
        for (const QString &s : stars) {
            out << s;
            Words(out, s + u'的', Term::GvStarProp);
        }
        for (const QString &f : Term::Flow)
            for (const QString &g : Term::Gon + Term::Bran)
                Words(out, f + g + QStringLiteral("宮的"), Term::GvGonProp);
        return out;
    }
    static QStringList NameAtoms()
    {
        QStringList out;
        for (const QString &fix : {QString(), QStringLiteral("修正")}) {
            for (const QString &g : Term::ProgName)
                Words(out, fix + g + u'的', Term::NameLayoutProp);
            for (const QString &g : Term::ProgComp + Term::ProgComp1)
                Words(out, fix + g + u'的', Term::CompLayoutProp);
        }
        for (const QString &head : {QStringLiteral("姓名1的"), QStringLiteral("公司80的"), QStringLiteral("文字好的")})
            Words(out, head, Term::WordProp);
        return out;
    }
    static QStringList HaveAtoms()
    {
        QStringList out;
        for (const QString &relation : Term::ProgGvGon)
            for (const QString &item : Term::ProgGvMutil + Term::ProgGvClip)
                out << QStringLiteral("命宮") + relation + QStringLiteral("有:") + item
                    << QStringLiteral("流年子宮") + relation + QStringLiteral("無:") + item + QStringLiteral("會");
        out << QStringLiteral("甲干,命宮有:化忌入命宮三方&不化科") << QStringLiteral("身宮主星只有:紫微");
        return out;
    }
    void ExpectAllAnswer(const QStringList &Atoms)
    {
        for (const QString &atom : Atoms) {
            prog->ProgError.Clear();
            QVariant v;
            EXPECT_TRUE(prog->ResolveAtom(atom, v)) << atom.toStdString();
            EXPECT_EQ(prog->ProgError.ID, 0) << atom.toStdString();
        }
    }
};

TEST_F(ObjectWordSweepTest, EveryWordAnswersOnTwoChartsAndTwoHouses)
{
    const QStringList atoms = HouseAtoms() + DayAtoms() + StarAtoms() + NameAtoms() + HaveAtoms();
    ASSERT_GT(atoms.size(), 3000);
    const struct
    {
        int Y, M, D, H, Mi, Sex;
        double Angle;
    } charts[] = {{1990, 6, 15, 10, 30, 1, 0}, {2001, 12, 31, 0, 5, 0, 187.5}};
    for (const auto &c : charts) {
        SCOPED_TRACE(c.Y);
        TMyData &d = Soft().MyData();
        d.Sex = c.Sex;
        d.FateDate().SetVojDate(1, c.Y, c.M, c.D, c.H, c.Mi, 0, 0);
        d.NameSrc = QStringLiteral("王大明");
        d.CompanySrc = QStringLiteral("天地");
        Soft().AccFate();
        Soft().AccNameComp();
        Soft().VojHouse->SetAngle(c.Angle);
        Soft().VojHouse->AccHouse();
        Soft().VojSelday->SeldayDate->SetVojDate(1, c.Y, c.M, c.D, 12, 0, 0, 0);
        Soft().VojSelday->AccSelday();
        ExpectAllAnswer(atoms);
    }
}

} // namespace

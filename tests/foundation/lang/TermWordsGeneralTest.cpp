// The general, calendar and feng-shui word lists of the built-in term text:
// entries at the codes the engines compute, lists that run in step, and the
// symbol sets and compass rings whose shape the painters rely on.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/TermTableTestSupport.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSet>

namespace {

class TermWordsGeneral : public TermTableBuiltInTest
{};

// Entries read at a code that a reader computes or names.
const TermCodeRow kCodes[] = {
    // Flying-star pattern codes of the house engine; 0 is no pattern.
    {"SKLayout", 0, u""},
    {"SKLayout", 1, u"雙星到山"},
    {"SKLayout", 4, u"旺山旺向"},
    {"SKLayout", 5, u"旺星到山"},
    {"SKLayout", 6, u"旺星到向"},
    {"SKLayout", 7, u"上山下水"},
    {"SKLayout", 8, u"向星上山"},
    {"SKLayout", 9, u"山星下水"},
    {"SKLayout", 10, u"雙星到向"},
    // Qian Kun roles by the column of the layout tables.
    {"CK8", 0, u"先天"},
    {"CK8", 1, u"後天"},
    {"CK8", 2, u"賓位"},
    {"CK8", 3, u"客位"},
    {"CK8", 4, u"天劫"},
    {"CK8", 5, u"地刑"},
    {"CK8", 6, u"案劫"},
    {"CK8", 7, u"輔卦"},
    {"CK24", 0, u"庫池"},
    {"CK24", 1, u"正曜"},
    {"CK24", 2, u"天曜"},
    {"CK24", 3, u"地曜"},
    {"CK24", 4, u"水口"},
    {"CK24", 7, u"水口"},
    {"CK24", 8, u"正竅"},
    // Chart painters: the age label and the age unit.
    {"Age", 0, u"年齡"},
    {"Age", 1, u"歲"},
    // The tip line's fixed prefix.
    {"FO4", 0, u"阿彌陀佛．"},
    // Default symbol sets of the name and plum options (entry 2 of each).
    {"GoodBadSymbol", 0, u""},
    {"GoodBadSymbol", 2, u"○╳△"},
    {"GoodBadSymbol1", 0, u""},
    {"GoodBadSymbol1", 2, u"◎○△╳※"},
    // Year generals by sixty-cycle number: 1 is 甲子, 0 is 癸亥, 43 is 丙午.
    {"TS", 1, u"金辨"},
    {"TS", 0, u"虞程"},
    {"TS", 43, u"文折"},
    // Burial divisions: the first mountain, 壬, carries 丁亥 and 辛亥.
    {"Inter60", 0, u""},
    {"Inter60", 1, u"丁亥"},
    {"Inter60", 3, u"辛亥"},
    {"Inter60", 6, u"丙子"},
    {"Inter60", 118, u"辛亥"},
    {"Inter60Five", 1, u"土"},
    {"Inter60Five", 3, u"金"},
};

TEST_F(TermWordsGeneral, EntriesSitAtTheCodesReadersUse)
{
    ExpectEntriesAtCodes(kCodes);
}

// Lists read with the same code have the same length, and the first list
// decides the second: an entry that repeats in the first repeats at the same
// places in the second (both ways for lists of one meaning in two languages).
TEST_F(TermWordsGeneral, ParallelListsRunInStep)
{
    const struct
    {
        const char *a;
        const char *b;
    } pairs[] = {
        {"Sex", "Sex1"},
        {"Sex1", "Sex"},
        {"Sex", "Sex2"},
        {"Sex", "Sex3"},
        {"GoodBad", "GoodBad1"},
        {"GoodBad1", "GoodBad"},
        {"CK8", "eCK8"},
        {"eCK8", "CK8"},
        {"CK24", "eCK24"},
        {"eCK24", "CK24"},
        {"ST", "STs"},
        {"STs", "ST"},
        {"Inter60", "Inter60Five"},
    };
    for (const auto &pair : pairs) {
        const QStringList &a = List(pair.a);
        const QStringList &b = List(pair.b);
        ASSERT_EQ(a.size(), b.size()) << pair.a << " " << pair.b;
        ASSERT_FALSE(a.isEmpty()) << pair.a;
        for (qsizetype i = 0; i < a.size(); ++i)
            for (qsizetype j = i + 1; j < a.size(); ++j)
                if (a.at(i) == a.at(j)) {
                    EXPECT_EQ(b.at(i), b.at(j)) << pair.a << "/" << pair.b << " at " << i << ", " << j;
                }
    }
}

// Every position that a screen shows by itself must hold a word.
TEST_F(TermWordsGeneral, ShownEntriesAreNotEmpty)
{
    for (const char *key : {"FO4", "Sex1", "Sex2", "Sex3", "Age", "TDZ", "GoodBad1", "DateLabelSK", "Gon9Date", "Sun",
                            "TS", "ST", "CK8", "CK24", "eCK8", "eCK24"}) {
        const QStringList &list = List(key);
        ASSERT_FALSE(list.isEmpty()) << key;
        for (qsizetype i = 0; i < list.size(); ++i)
            EXPECT_FALSE(list.at(i).trimmed().isEmpty()) << key << "[" << i << "]";
    }
    const QStringList &layouts = List("SKLayout");
    for (qsizetype i = 1; i < layouts.size(); ++i)
        EXPECT_FALSE(layouts.at(i).isEmpty()) << "SKLayout[" << i << "]";
}

// A random tip, a year general and a pattern name each name one thing: a
// repeated entry would be a slip in the list.
TEST_F(TermWordsGeneral, NamesOfDistinctThingsDoNotRepeat)
{
    for (const char *key : {"FO4", "TS", "ST", "SKLayout", "CK8", "Sun", "DateLabelSK", "TDZ", "Age", "GoodBad1"}) {
        const QStringList &list = List(key);
        EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), list.size()) << key;
    }
}

// Position 0 hides the marks; every further set holds one distinct symbol per
// grade: three grades (good, bad, neutral) or five.
TEST_F(TermWordsGeneral, SymbolSetsHoldOneSymbolPerGrade)
{
    const struct
    {
        const char *key;
        int grades;
    } sets[] = {{"GoodBadSymbol", 3}, {"GoodBadSymbol1", 5}};
    for (const auto &set : sets) {
        const QStringList &list = List(set.key);
        ASSERT_GE(list.size(), 2) << set.key;
        EXPECT_TRUE(list.at(0).isEmpty()) << set.key;
        for (qsizetype i = 1; i < list.size(); ++i) {
            const QString &symbols = list.at(i);
            EXPECT_EQ(symbols.size(), set.grades) << set.key << "[" << i << "]";
            EXPECT_EQ(QSet<QChar>(symbols.begin(), symbols.end()).size(), symbols.size()) << set.key << "[" << i << "]";
        }
    }
}

// Three lines per mountain in compass order: leaning to the previous
// mountain, plain, leaning to the next; the short form is the long one
// without 山 and 向.
TEST_F(TermWordsGeneral, SeatFacingLinesFollowTheMountains)
{
    const QStringList &seat = Term::Seat24;
    const QStringList &st = Term::ST;
    const QStringList &sts = Term::STs;
    ASSERT_EQ(st.size(), 72);
    ASSERT_GE(seat.size(), 24);
    for (int m = 0; m < 24; ++m) {
        const QString pair = seat.at(m) + seat.at((m + 12) % 24);
        const QString prev = seat.at((m + 23) % 24) + seat.at((m + 11) % 24);
        const QString next = seat.at((m + 1) % 24) + seat.at((m + 13) % 24);
        EXPECT_EQ(st.at(3 * m), pair + u'兼' + prev) << m;
        EXPECT_EQ(st.at(3 * m + 1), pair) << m;
        EXPECT_EQ(st.at(3 * m + 2), pair + u'兼' + next) << m;
    }
    for (qsizetype i = 0; i < st.size(); ++i) {
        QString shortForm = sts.at(i);
        shortForm.remove(u'山').remove(u'向');
        EXPECT_EQ(st.at(i), shortForm) << i;
    }
}

// The sixty-cycle number of a pillar written as stem and branch, -1 when the
// two do not form a pillar (stem 1 = 甲, branch 1 = 子, 0 = 癸亥).
int PillarNumber(const QString &pillar)
{
    const qsizetype s = Term::Stem.indexOf(pillar.left(1));
    const qsizetype b = Term::Bran.indexOf(pillar.mid(1, 1));
    for (int n = 0; n < 60; ++n)
        if (n % 10 == s && n % 12 == b)
            return n;
    return -1;
}

// Five divisions per mountain from 壬; the second and fourth carry a pillar of
// the mountain's branch pair (壬 and 亥 take 亥, 子 and 癸 take 子 ...) with a
// 丙丁 and a 庚辛 stem, and the element beside it is that pillar's nayin
// element.
TEST_F(TermWordsGeneral, BurialDivisionsCarryPillarsAndTheirNayin)
{
    const QStringList &div = Term::Inter60;
    const QStringList &five = Term::Inter60Five;
    ASSERT_EQ(div.size(), 120);
    ASSERT_EQ(five.size(), 120);
    ASSERT_EQ(Term::FiveSound.size(), 30);
    for (int v = 0; v < 120; ++v) {
        const int place = v % 5;
        if (place != 1 && place != 3) {
            EXPECT_TRUE(div.at(v).isEmpty()) << v;
            EXPECT_TRUE(five.at(v).isEmpty()) << v;
            continue;
        }
        const QString &pillar = div.at(v);
        ASSERT_EQ(pillar.size(), 2) << v;
        const int mountain = v / 5;
        EXPECT_EQ(pillar.mid(1, 1), Term::Bran.at(((mountain + 1) / 2) % 12)) << v;
        const QStringView stems = place == 1 ? QStringView(u"丙丁") : QStringView(u"庚辛");
        EXPECT_TRUE(stems.contains(pillar.at(0))) << v;
        const int n = PillarNumber(pillar);
        ASSERT_GE(n, 0) << v << " " << qPrintable(pillar);
        const QString nayin = Term::FiveSound.at(((n + 59) % 60) / 2);
        EXPECT_EQ(five.at(v), nayin.right(1)) << v << " " << qPrintable(pillar);
    }
}

// After two headings, caption and date pairs; the name options read them from
// the third item on, and a date in 1949 finds the third caption.
TEST_F(TermWordsGeneral, NinePalaceDatesComeInCaptionDatePairs)
{
    const QStringList &items = Term::Gon9Date;
    ASSERT_EQ(items.size(), 20);
    for (qsizetype i = 2; i < items.size(); i += 2) {
        const QStringList ymd = items.at(i + 1).split(u'/');
        ASSERT_EQ(ymd.size(), 3) << qPrintable(items.at(i + 1));
        EXPECT_TRUE(QDate(ymd.at(0).toInt(), ymd.at(1).toInt(), ymd.at(2).toInt()).isValid())
            << qPrintable(items.at(i + 1));
        bool numeric = false;
        items.at(i).toInt(&numeric);
        EXPECT_FALSE(numeric) << qPrintable(items.at(i));
    }
    EXPECT_EQ(items.at(4), u"民國");
    EXPECT_EQ(items.at(5), u"1912/10/10");
    EXPECT_EQ(items.at(6), u"中國");
    EXPECT_TRUE(items.at(7).startsWith(u"1949/"));
}

} // namespace

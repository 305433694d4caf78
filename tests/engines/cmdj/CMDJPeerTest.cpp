// Hour boards of the rotating school with the split-and-join ju, against 156
// boards laid by an independent public implementation stored in
// data/QimenPeer.tsv (its header names the source and how the moments were
// chosen): the pillars, the dun and ju, the duty star and door with their
// palaces, and every palace's earth and heaven stems, star, door and spirit.
#include "CMDJTestEngine.h"

#include "engines/cmdj/VojCMDJMath.h"
#include "support/TestEnv.h"

#include <QSet>

namespace {

using CMDJMath::CycleIndex;

const QString kStems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
const QString kBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
// Lo Shu order 1..9, the order of the fixture's board columns.
const QString kPalaces = QStringLiteral("坎坤震巽中乾兌艮離");
const QString kStars = QStringLiteral("蓬芮沖輔禽心柱任英"); // by home palace 1..9
const QString kDoors = QStringLiteral("休生傷杜景死驚開");   // by home ring place
const QString kNumbers = QStringLiteral("一二三四五六七八九");
// The peer names the two spirits after 合 by the dun: 勾陳 朱雀 in yang,
// 白虎 玄武 in yin. The engine keeps one numbering for both (the names are a
// display choice), so each dun reads its own list.
const QString kYangSpirits = QStringLiteral("符蛇陰合勾雀地天");
const QString kYinSpirits = QStringLiteral("符蛇陰合虎玄地天");

struct TPeerBoard
{
    testenv::TClock At;
    QString Pillars, Term, Ju, DutyStar, DutyDoor;
    QString Earth, Heaven, Stars, Doors, Spirits; // palaces 1..9
};

QList<TPeerBoard> ReadPeer()
{
    QList<TPeerBoard> rows;
    for (const QStringList &f : testenv::DataRows(QStringLiteral("tests/engines/cmdj/data/QimenPeer.tsv"), 11)) {
        TPeerBoard r{testenv::ParseClock(f[0]), f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]};
        // The peer keeps 天禽 with 天芮 and calls that ring place 禽; the
        // engine names the place by 天芮's home, with 天禽 riding along.
        r.Stars.replace(QStringLiteral("禽"), QStringLiteral("芮"));
        rows.append(r);
    }
    return rows;
}

// Engine palace index (0 for palace 9) of the fixture's column i.
int PalaceOfColumn(int i)
{
    return (i + 1) % 9;
}

QChar PalaceName(int p)
{
    return kPalaces.at((p + 8) % 9);
}

QChar StemName(int stem)
{
    return kStems.at((stem + 9) % 10);
}

std::string Utf8(const QString &s)
{
    return s.toStdString();
}

QString PillarName(const TPillar &p)
{
    const int z = CycleIndex(p);
    return QString(kStems.at(z % 10)) + kBranches.at(z % 12);
}

// The nine palaces as the fixture writes them; the centre has no ring place,
// so doors and spirits leave it empty, and so does the star, the peer keeping
// 天禽 with 天芮.
template <class F>
QString Columns(F cell)
{
    QString s;
    for (int i = 0; i < 9; ++i)
        s += PalaceOfColumn(i) == 5 ? QChar(u'-') : cell(PalaceOfColumn(i));
    return s;
}

// Where the peer leaves a palace's heaven stem empty (it lays no centre stem
// when the hour stem or the xun head's stem lies in the centre), the engine's
// stem there is not compared.
QString MaskedLike(QString engine, const QString &peer)
{
    for (int i = 0; i < peer.size() && i < engine.size(); ++i)
        if (peer.at(i) == u'-')
            engine[i] = u'-';
    return engine;
}

// The heaven plate the peer's board stands for. With the xun head's stem in
// 坤 and the hour stem in the centre (the duty star 天芮 goes to the centre
// and lodges back in 坤) the peer keeps its stars at home but still turns its
// heaven stems one place round the ring. A heaven stem rides with the star of
// its palace, and so by the textbook and by the peer's own star plate that
// board stands still: its heaven plate is the earth plate.
QString PeerHeaven(const TPeerBoard &r)
{
    if (r.DutyStar != QStringLiteral("芮中"))
        return r.Heaven;
    QString still = r.Earth;
    still[4] = u'-';
    return still;
}

class CMDJPeerTest : public CMDJEngineTest
{
protected:
    QString Ju() const
    {
        const int inning = Engine->Inning[3];
        return QString(QChar(inning < 10 ? u'陽' : u'陰')) + u'遁' + kNumbers.at((inning % 10 + 8) % 9) + u'局';
    }
    QString Stems(const TVojCMDJ::TBoard9 &plate) const
    {
        QString s;
        for (int i = 0; i < 9; ++i)
            s += StemName(plate[3][PalaceOfColumn(i)]);
        return s;
    }
    QString Stars() const
    {
        return Columns([&](int p) { return kStars.at((Engine->CMDJStar9[3][p] + 8) % 9); });
    }
    QString Doors() const
    {
        return Columns([&](int p) { return kDoors.at(Engine->Door[3][Engine->PalaceToRing[p]]); });
    }
    QString Spirits() const
    {
        const QString &names = Engine->Inning[3] < 10 ? kYangSpirits : kYinSpirits;
        return Columns([&](int p) { return names.at(Engine->God8[3][Engine->PalaceToRing[p]]); });
    }
};

TEST_F(CMDJPeerTest, HourBoardsAgreeWithAnIndependentImplementation)
{
    const QList<TPeerBoard> rows = ReadPeer();
    ASSERT_GE(rows.size(), 100) << "the fixture is missing or short";
    Op().InnMode = 2; // split-and-join, one ju per yuan; every other option at its default
    QSet<QString> juSeen;
    for (const TPeerBoard &r : rows) {
        const testenv::TClock &t = r.At;
        ChartDate(t.Year, t.Month, t.Day, t.Hour, t.Minute);
        const TVojDate &date = Record().CMDJDate();
        const std::string at = QStringLiteral("%1-%2-%3 %4:%5 %6 %7")
                                   .arg(t.Year)
                                   .arg(t.Month)
                                   .arg(t.Day)
                                   .arg(t.Hour)
                                   .arg(t.Minute)
                                   .arg(r.Term, r.Ju)
                                   .toStdString();
        ASSERT_EQ(Utf8(PillarName(date.P4[2]) + PillarName(date.P4[3])), Utf8(r.Pillars)) << at;
        ASSERT_EQ(Utf8(Ju()), Utf8(r.Ju.left(4))) << at;
        juSeen.insert(r.Ju.left(4));
        EXPECT_EQ(Utf8(kStars.at((Engine->GeFu[3] + 8) % 9) + QString(PalaceName(Engine->GeFuGon[3]))),
                  Utf8(r.DutyStar))
            << at;
        EXPECT_EQ(Utf8(kDoors.at(Engine->Ges[3]) + QString(PalaceName(Engine->GesGon[3]))), Utf8(r.DutyDoor)) << at;
        EXPECT_EQ(Utf8(Stems(Engine->DP)), Utf8(r.Earth)) << at;
        if (r.DutyStar == QStringLiteral("芮中")) {
            ASSERT_EQ(Utf8(r.Stars), "蓬芮沖輔-心柱任英") << at << " the peer's stars stay at home";
        }
        EXPECT_EQ(Utf8(MaskedLike(Stems(Engine->TP), r.Heaven)), Utf8(PeerHeaven(r))) << at;
        EXPECT_EQ(Utf8(Stars()), Utf8(r.Stars)) << at;
        EXPECT_EQ(Utf8(Doors()), Utf8(r.Doors)) << at;
        EXPECT_EQ(Utf8(Spirits()), Utf8(r.Spirits)) << at;
    }
    EXPECT_EQ(juSeen.size(), 18) << "every ju of both dun";
}

} // namespace

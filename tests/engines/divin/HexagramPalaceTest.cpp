// Every hexagram charted against the classical eight-palace table in
// data/HexagramPalace.tsv (its header names the source): number and name,
// palace, world and response line, and the na jia of its six lines.
#include "DivinTestEnv.h"

#include "support/TestEnv.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace divintest;

namespace {

// Charts all 64 hexagrams and compares the results with a tab-separated table. ReadRows turns the
// file into rows, and the test turns each row's two trigram names into line codes, casts them on
// one reused chart and reads slot 1 of the engine's arrays. The table counts lines from the bottom
// starting at 1, the engine from the top starting at 0, so the test converts between them.
struct TRow
{
    int Number = 0;
    QString Name, Palace, Upper, Lower;
    int World = 0, Response = 0; // 1 = bottom line
    QStringList Najia;           // bottom first
};

QList<TRow> ReadRows()
{
    QFile file(testenv::SourceDir() + QStringLiteral("/tests/engines/divin/data/HexagramPalace.tsv"));
    QList<TRow> rows;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        // Seven leading fields plus six na jia. Rows of another length are dropped, and the test's
        // count of 64 then exposes the loss, as it does an unopened file.
        if (f.size() != 13)
            continue;
        TRow r;
        r.Number = f[0].toInt();
        r.Name = f[1];
        r.Palace = f[2];
        r.Upper = f[3];
        r.Lower = f[4];
        r.World = f[5].toInt();
        r.Response = f[6].toInt();
        r.Najia = f.mid(7);
        rows << r;
    }
    return rows;
}

// Lines of a trigram by name, top first.
std::array<int, 3> TrigramLines(const QString &Name)
{
    // The position in this string picks the row below, so Name must be one of the eight: 兌 is at
    // 2, giving {0, 1, 1}.
    const int n = QStringLiteral("坤乾兌離震巽坎艮").indexOf(Name);
    static const std::array<std::array<int, 3>, 8> lines = {{
        {0, 0, 0},
        {1, 1, 1},
        {0, 1, 1},
        {1, 0, 1},
        {0, 0, 1},
        {1, 1, 0},
        {0, 1, 0},
        {1, 0, 0},
    }};
    return lines[n];
}

TEST(HexagramPalaceTest, EveryHexagramMatchesTheEightPalaceTable)
{
    const QList<TRow> rows = ReadRows();
    ASSERT_EQ(rows.size(), 64);
    const QString palaces = QStringLiteral("乾坎艮震巽離坤兌");
    TChart chart;
    for (const TRow &r : rows) {
        std::array<int, 6> lines{};
        const auto upper = TrigramLines(r.Upper), lower = TrigramLines(r.Lower);
        for (int c = 0; c < 3; ++c) {
            lines[c] = upper[c];
            lines[c + 3] = lower[c];
        }
        ASSERT_EQ(chart.Cast(lines), TDivinCast::Done);
        const std::string name = r.Name.toStdString();
        EXPECT_EQ(chart->Div64[1], r.Number) << name;
        EXPECT_EQ(HexagramName(chart->Div64[1]), r.Name) << name;
        EXPECT_EQ(palaces.mid(chart->Gon[1], 1), r.Palace) << name;
        EXPECT_EQ(6 - chart->Sei[1], r.World) << name;
        EXPECT_EQ(6 - chart->Ing[1], r.Response) << name;
        // Palaces take eight places each in this order: 離 is at 5, so its first is 40.
        EXPECT_EQ(chart->FirstDivin[1], palaces.indexOf(r.Palace) * 8) << name;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(PillarText(chart->DivinPP[1][5 - i]), r.Najia[i]) << name << " line " << i + 1;
    }
}

} // namespace

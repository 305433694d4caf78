#include "screens/divination/VojDivinInput.h"

#include "controls/objects/VojDivinGrid.h"
#include "engines/base/VojWord.h"
#include "engines/divin/VojDivinTables.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFunc.h"

#include <QRandomGenerator>

#include <cmath>
#include <optional>

namespace {

std::optional<QRandomGenerator> &SeededDivinGenerator()
{
    static std::optional<QRandomGenerator> generator;
    return generator;
}

QString TermOf(const QStringList &List, int Index)
{
    return Index >= 0 && Index < List.size() ? List.at(Index) : QString();
}

constexpr int TextCastUnits = 20;

} // namespace

quint32 DivinRandomBelow(quint32 Bound)
{
    if (Bound == 0)
        return 0;
    std::optional<QRandomGenerator> &seeded = SeededDivinGenerator();
    return seeded ? seeded->bounded(Bound) : QRandomGenerator::global()->bounded(Bound);
}

void SeedDivinRandom(quint32 Seed)
{
    SeededDivinGenerator().emplace(Seed);
}

void SeedDivinRandom()
{
    SeededDivinGenerator().reset();
}

int TossLineKind()
{
    return TossKinds[DivinRandomBelow(TossKinds.size())];
}

int DrawCastNumber()
{
    return int(DivinRandomBelow(999)) + 1;
}

bool TShakeTest::Tick(float X, float Y, float Z, float Threshold)
{
    const float moved = std::fabs(X + Y + Z - LastX - LastY - LastZ);
    const bool shaken = LastX != 0 && LastY != 0 && LastZ != 0 && moved > Threshold;
    LastX = X;
    LastY = Y;
    LastZ = Z;
    return shaken;
}

float ShakeThreshold(int SharkThreshold)
{
    static constexpr std::array<float, 3> values = {1.0f, 0.5f, 0.1f};
    return SharkThreshold >= 0 && SharkThreshold < int(values.size()) ? values[size_t(SharkThreshold)] : values[0];
}

QStringList DivinLineEntries()
{
    QStringList entries;
    for (int kind = 0; kind < 4; ++kind)
        entries << TermOf(Term::DivinSymbol, kind) + TermOf(Term::DivinHint, kind);
    return entries;
}

QStringList TrigramEntries()
{
    QStringList entries;
    for (int t = 0; t < 8; ++t)
        entries << TermOf(Term::Divin8Symbol, t) + QLatin1Char(' ') + TermOf(Term::Divin8, t);
    return entries;
}

QString HexagramName(int Up, int Down)
{
    if (Up < 0 || Up > 7 || Down < 0 || Down > 7)
        return {};
    const int hexagram = DivinTable::HexagramOf[size_t(DivinTable::Divin8ToPalace[size_t(Up)])]
                                               [size_t(DivinTable::Divin8ToPalace[size_t(Down)])];
    return TermOf(Term::Divin64, hexagram);
}

void TableCellTrigrams(int Cell, int &Up, int &Down)
{
    const int cell = Cell >= 0 && Cell < 64 ? Cell : 0;
    Up = TVojDivinGrid::TrigramAt(cell % 8);
    Down = TVojDivinGrid::TrigramAt(cell / 8);
}

QString PillarsText(const TPillar4 &P4)
{
    QStringList parts;
    for (int i = PillarYear; i <= PillarHour; ++i)
        parts << TermOf(Term::Stem, P4[size_t(i)].TG()) + TermOf(Term::Bran, P4[size_t(i)].DG());
    return parts.join(QLatin1Char('.'));
}

QString TextCastCharacters(const QString &Text, TVojWordDict *Dict, int UseWordStroke, int UseWordTS, int UseWordFive,
                           int UseWordFiveSound)
{
    QString kept;
    if (Text.isEmpty() || !Dict)
        return kept;
    TVojWord word;
    for (const TCharCode code : StrToCharCodes(Text.left(TextCastUnits))) {
        Dict->LoadVojWord(code, word, UseWordStroke, UseWordTS, UseWordFive, UseWordFiveSound, 0);
        if (word.Stroke > 0)
            kept += CharCodesToStr({code});
    }
    return kept;
}

#include "engines/base/VojWord.h"

#include "calendar/stems/VojFateFunc.h"
#include "foundation/text/VojFuncHtml.h"

#include <cstring>

namespace {

constexpr int KeyBlock = 50;

// The key's permutation of the positions in a block of 50 and its inverse.
// The dictionary files are keyed with the same pair (tools/gen_word_db.py
// computes P the same way): any change here needs regenerated files.
struct TKeyTables
{
    std::array<quint16, KeyBlock> P{}, Q{};
    constexpr TKeyTables()
    {
        for (int i = 0; i < KeyBlock; ++i) {
            P[i] = quint16((i * 17 + 29) % KeyBlock);
            Q[P[i]] = quint16(i);
        }
    }
};
constexpr TKeyTables KeyTables;

// Keys of the phonetic keyboard per element (wood, fire, earth, metal,
// water), one row per sound rule.
const std::array<std::array<const char *, 5>, 4> SoundFiveKeys{{
    {"ED", "2WSXR5", "UJM8IK,9OL.0P;/-", "VTGBYHNF", "1QAZC"},
    {"EDC", "YHN2WXRF", "8IK9OL.0P;/-", "V5TGBU", "1QAZJM"},
    {"EDC", "2WSX", "8UJ,IMK.9OL0P;/-", "RFV5TGBYHN", "1QAZ"},
    {"ED", "2WSX", "UJM8IK,9OL.0P;/-", "NV5G", "1QAZC"},
}};

int FiveBySound(int Stored, const QString &Phonetic, int UseWordFiveSound)
{
    if (UseWordFiveSound < 0 || UseWordFiveSound >= int(SoundFiveKeys.size()))
        return Stored;
    const auto &row = SoundFiveKeys[UseWordFiveSound];
    for (const QChar key : PhoneticToKeys(Phonetic)) {
        if (key.unicode() > 0x7F)
            continue;
        for (int five = 0; five < 5; ++five)
            if (std::strchr(row[five], char(key.unicode())) && key.unicode() != 0)
                return five;
    }
    return Stored;
}

} // namespace

void InitWord(TVojWord &Word, int DefStroke)
{
    Word = TVojWord{};
    Word.iStroke = DefStroke;
    Word.iStrokeKX = DefStroke;
    Word.Stroke = DefStroke;
}

QString GetWordCT(const TVojWord &Word)
{
    return Word.tCT.isEmpty() ? Word.Unicode : Word.tCT;
}

QString GetWordCS(const TVojWord &Word)
{
    return Word.tCS.isEmpty() ? Word.Unicode : Word.tCS;
}

quint32 EncodeWordKey(TCharCode Code)
{
    return Code / KeyBlock * KeyBlock + KeyTables.P[Code % KeyBlock];
}

TCharCode DecodeWordKey(quint32 Key)
{
    return Key / KeyBlock * KeyBlock + KeyTables.Q[Key % KeyBlock];
}

int GetWordFive(int Mode, int Stroke, int Stored, const QString &Phonetic, int UseWordFiveSound)
{
    switch (Mode) {
    case 0: return FiveBySound(Stored, Phonetic, UseWordFiveSound);
    case 2: return GetNumberFive(Stroke, 1);
    default: return Stored;
    }
}

#pragma once
// The character dictionary's record of one character and the pure routines
// around it: clearing, the traditional and simplified forms, the key under
// which the dictionary files store a character, and the element chosen by
// the dictionary settings. The lookup itself reads the dictionary files and
// belongs to the database object of the core (TVojDB); the engines reach it
// through TVojWordDict, so that they never link the core.
#include "foundation/text/VojFunc.h"

#include <QString>

#include <array>

struct TVojWord
{
    TCharCode iUnicode = 0; // the character code (not the key)
    int iRadical = 0;
    int iStroke = 0;
    int iStrokeKX = 0;
    int iPageKX = 0;
    int iFive = 0;
    int iNameUse = -1;
    int iBIG5 = 0;
    int iGB2312 = 0;
    QString tCT, tCS, tIWord, tYWord, tPinyin, tPinyinShow, tPhonetic, tNote;
    // From the documentation database; bKXGlyphs holds the path text.
    QString tOrder, tCangjie, tSplit, tKXChapter, tKXDoc, bKXGlyphs, tSWDoc1, tSWDoc2, tSWFQ, tDNADoc;
    QString Unicode = QStringLiteral("?"); // the character itself
    int Page = 0;
    int PagePos = 0;
    bool InKangXi = false;
    int Stroke = 0; // by the stroke option
    int Five = 0;   // 0 wood .. 4 water, by the element options
};

// The records of a name's characters.
inline constexpr int VojWordAryCount = 81;
using TVojWordAry = std::array<TVojWord, VojWordAryCount>;

// Clears Word for an unknown character ("?") with DefStroke strokes.
void InitWord(TVojWord &Word, int DefStroke);

// tCT, or the character itself when it has no traditional form; likewise
// tCS for the simplified form.
QString GetWordCT(const TVojWord &Word);
QString GetWordCS(const TVojWord &Word);

// The dictionary key of a character code and back. A key stays in the
// code's block of 50 (key / 50 == code / 50), so a bound on keys at a
// multiple of 50 is the same bound on codes.
quint32 EncodeWordKey(TCharCode Code);
TCharCode DecodeWordKey(quint32 Key);

// The element 0..4: Mode 0 by the first key of the zhuyin spelling found in
// the sound table UseWordFiveSound (0..3), else Stored; Mode 1 Stored; Mode
// 2 by the River Map rule of Stroke. Any other mode gives Stored.
int GetWordFive(int Mode, int Stroke, int Stored, const QString &Phonetic, int UseWordFiveSound);

// The lookup the engines need of the dictionary: fills Word for code U under
// the dictionary settings and returns true when the character was found.
class TVojWordDict
{
public:
    virtual ~TVojWordDict() = default;
    virtual bool LoadVojWord(TCharCode U, TVojWord &Word, int UseWordStroke, int UseWordTS, int UseWordFive,
                             int UseWordFiveSound, int DefStroke) = 0;
};

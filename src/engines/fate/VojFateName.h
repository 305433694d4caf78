#pragma once
// Result records of the name and company-name analysis by stroke numbers,
// and the parse of a name text. TVojFate (VojFateName.cpp) fills them.
#include "engines/base/VojWord.h"

#include <QString>

#include <array>
#include <cstdint>

// One grid of a name.
struct TVojLayout
{
    int NumSrc = 0;    // stroke sum of the grid
    int NumCyc = 0;    // folded into 1..80 or 1..81
    int Five = 0;      // element of the number
    int GoodBad = 0;   // rating of NumCyc from GoodBad81; 0 below 1
    int GoodBadTU = 0; // to the year pillar's nayin: 0 produce or same, 1 overcome
    int TenStar = 0;   // last digit against the person grid's last digit
    int FG = 0;        // NumSrc mod 60
    int ML = 0;        // nine-palace qi, index into "ML"
    int LL = 0;        // nine-palace fortune, index into "LL"
    bool War = false;  // triggered by the person's age
    QString IWord, YWord;
};

// Grids of a personal name: heaven, person, earth, total, outer.
enum TNameGrid { NameHeaven, NamePerson, NameEarth, NameTotal, NameOuter, NameGridCount };
// Grids of a company name: main, base, total.
enum TCompGrid { CompMain, CompBase, CompTotal, CompGridCount };

struct TNameLayout
{
    int NameAll = 0;
    // The characters that have no stroke count (the dictionary lacks them
    // and no count was typed in their place), each once; while there are
    // any the grids and the hexagram are not computed.
    QString Unknown;
    QString Gon9DateCaption;
    int Gon9DateYear = 0, Gon9DateMonth = 0, Gon9DateDay = 0, Gon9DateAdj = 0;
    int Gon9Layout = 0;
    std::array<TVojLayout, NameGridCount> Layout{};
    int Divin = 0;   // index into "Divin64"
    int DivinUp = 0; // trigram numbers 0..7
    int DivinDown = 0;
    int DivinChg = 0; // moving line 0..5
};

struct TCompLayout
{
    int CompMasAll = 0; // characters of the main name
    int CompAll = 0;    // characters of main and sub name
    QString Unknown;    // as in TNameLayout: then no grid is computed
    std::array<TVojLayout, CompGridCount> Layout{};
};

enum class TNameLayoutType : std::uint8_t { Normal, TenStar };
enum class TNameMpType : std::uint8_t { Name, TenStar, Bir12, Comp };

// A name text with its blanks removed: each character shown as itself with
// no given stroke count, each digit (one or two in a row) shown as "?" with
// that stroke count, for a character the dictionary lacks.
struct TNameParse
{
    QString Show;
    TCharCodes Codes;
    QList<int> Strokes;
};
TNameParse ParseNameText(const QString &Text);

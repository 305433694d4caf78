#pragma once
// The six-line and the plum-blossom engines: each turns its stored cast into
// the six line codes of row 0 and then charts them with AccBaseDivin.
//
// Trigram numbers of a cast count in "Divin8" order modulo 8 (0 or 8 坤,
// 1 乾, 2 兌, 3 離, 4 震, 5 巽, 6 坎, 7 艮); a moving-line number M marks the
// M-th line from the bottom, M mod 6 = 0 the top line. A cast whose numbers
// would give a negative trigram, or whose line codes or custom trigrams are
// out of range, is refused: the chart keeps what it held.
#include "engines/divin/VojCustomDivin.h"
#include "engines/divin/VojDivinOp.h"
#include "engines/divin/VojMyDivin.h"

#include <memory>

enum class TDivinCast : std::uint8_t {
    Done,
    BadLines,       // a line code outside 0..3
    NegativeNumber, // a number or stroke count that would give a negative trigram
    BadTrigram,     // a custom trigram outside 0..7
    UnknownType,    // no cast of that kind: row 0 stays as it was
};

// The words a screen shows for a refused cast.
QString DivinCastMessage(TDivinCast Result);

class TVojHexagramCast : public TCustomVojDivin
{
public:
    using TCustomVojDivin::TCustomVojDivin;

protected:
    // Lower trigram L, upper U, moving line M (none when negative).
    TDivinCast SetCastLines(int L, int U, int M);
    // The further moving lines of the minute since the double hour began.
    void AccMinuteLines(const TVojDate &Date, int M);
    TDivinCast AccTimeCast(const TCustomMyDivin &Record, const TVojHexagramOp &Op);
    TDivinCast AccCustomCast(const TCustomMyDivin &Record);
    // The record's pillars in place of its date's, when it asks for that.
    static void ApplyEnteredPillars(const TCustomMyDivin &Record);
    TDivinCast Finish(TDivinCast Result, const TCustomMyDivin &Record, const TVojHexagramOp &Op);
};

class TVojDivin : public TVojHexagramCast
{
public:
    explicit TVojDivin(TMyData *MyData1);
    ~TVojDivin() override;

    TMyDivin &MyDivin() const { return *FMyDivin; }
    TVojDivinOp &VojDivinOp() const { return *FVojDivinOp; }

    TDivinCast AccDivin();

private:
    TDivinCast AccCoinCast();
    TDivinCast AccNumberCast();

    std::unique_ptr<TMyDivin> FMyDivin;
    std::unique_ptr<TVojDivinOp> FVojDivinOp;
};

class TVojPlum : public TVojHexagramCast
{
public:
    explicit TVojPlum(TMyData *MyData1);
    ~TVojPlum() override;

    TMyPlum &MyPlum() const { return *FMyPlum; }
    TVojPlumOp &VojPlumOp() const { return *FVojPlumOp; }

    TDivinCast AccPlum();

private:
    TDivinCast AccNumberCast(int T);
    TDivinCast AccTextCast(int T);

    std::unique_ptr<TMyPlum> FMyPlum;
    std::unique_ptr<TVojPlumOp> FVojPlumOp;
};

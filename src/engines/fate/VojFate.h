#pragma once
// The natal chart engine. One call, AccFate, computes the whole four-pillar
// chart of the engine's own person record (MyData) under its options
// (VojFateOp) and overwrites the public result fields, which the chart
// routines, screens and scripts read directly: the four pillars
// (TVojFateBg) and the star chart's palaces and periods (TVojFateGv). The
// stars and the name analysis join AccFate with their own parts.
//
// Threads: AccFate writes only into this engine, its person record and that
// record's birth date; its scratch dates are the engine's own. A date search
// may run it on a worker thread while nothing else uses the engine.
#include "engines/base/VojFateBase.h"
#include "engines/fate/VojFateBg.h"
#include "engines/fate/VojFateName.h"
#include "engines/fate/VojFateOp.h"
#include "engines/gv/VojFateGv.h"

#include <array>
#include <memory>
#include <QString>

class TVojWordDict;
struct TBgStrengthInput;

// The scopes of a four-pillar reading: luck pillar, flow year, month, day, hour.
enum class TBgMpType : std::uint8_t { Big, Year, Month, Day, Hour };

class TVojFate : public TVojFateBase, public TVojFateBg, public TVojFateGv
{
public:
    // MyData1 is the person record of the core (not owned); without one the
    // engine charts its own record. VojDB1 is the character dictionary of the
    // name analysis (not owned, may be null).
    TVojFate(TMyData *MyData1, TVojWordDict *VojDB1);
    ~TVojFate() override;

    // The whole chart. The four settings of the character dictionary are
    // handed to the name analysis only.
    void AccFate(int UseWordStroke = 0, int UseWordTS = 0, int UseWordFive = 0, int UseWordFiveSound = 0);
    // The luck pillar (Type1 0) or star-palace big period (Type1 1) holding
    // the current age, with NowFlowBigTG and NowFlowBigDG (its first five
    // years or the rest); 1 and the flags unchanged when none holds it.
    int AccNowFlowBig(int Type1);
    // The relations among the stems and branches of the four pillars (and,
    // with AccFlow1, of a luck pillar and a flow-year pillar: BigPP1 and
    // YearPP1, or the current luck pillar and the chart's year pillar when
    // null) into TGMemo, DGMemo1 and DGMemo2, in the term table's words.
    void AccFG6TS(bool AccFlow1, const TPillar *BigPP1, const TPillar *YearPP1);
    // How the star chart of a level was cast, as one framed line.
    QString GvMpHint(TGvMpType GvMpType1) const;

    // The name analyses (VojFateName.cpp) under the dictionary settings:
    // the personal name (MyData->NameSrc, surname length SurName), the
    // company name (CompanySrc and CompanySubSrc), or both. A source text is
    // looked up in the dictionary again only when it changed.
    void AccName(int UseWordStroke, int UseWordTS, int UseWordFive, int UseWordFiveSound);
    void AccComp(int UseWordStroke, int UseWordTS, int UseWordFive, int UseWordFiveSound);
    void AccNameComp(int UseWordStroke, int UseWordTS, int UseWordFive, int UseWordFiveSound);
    // Forgets the loaded characters, so that the next analysis looks them up
    // again (after the dictionary or its settings change).
    void ReloadWord();
    // The grids of the loaded characters; Adj1 changes nothing.
    void AccNameBase(TNameLayout &NameLayout1, bool Adj1);
    void AccCompBase(TCompLayout &CompLayout1, bool Adj1);

    TVojWordDict *VojDB_ = nullptr;
    // The engine's own person record; every step of AccFate reads it. (It
    // hides TVojFateBase::MyData(), the record the age routines read.)
    std::unique_ptr<TMyData> MyData;
    std::unique_ptr<TVojFateOp> VojFateOp;
    QString TGMemo, DGMemo1, DGMemo2;
    bool ShowBgGod = false;
    std::array<QString, BgGodRows> BgGodStr;
    std::array<std::array<QString, 12>, 2> ShowTaisaDoc;
    // The dictionary records of the name's and the company name's
    // characters, and the analyses.
    TVojWordAry NameWord, CompWord;
    TNameLayout NameLayout, AdjNameLayout;
    TCompLayout CompLayout, AdjCompLayout;
    QString _NameLast, _CompanyLast, _CompanySubLast;
    // A date with planets for the screens; the engine only owns it.
    std::unique_ptr<TVojDate> AstroDate;

private:
    void AccBgDates(TVojDate &B);
    void AccBgLuck(TVojDate &B);
    void AccBgAnalysis(const TVojDate &B);
    void AccUserOverrides(const TBgStrengthInput &In);
    void AccGon9Date();
    void LoadNameWords(TVojWordAry &Words, const TNameParse &Parse, int UseWordStroke, int UseWordTS, int UseWordFive,
                       int UseWordFiveSound);
    void AccLayoutNumber(TVojLayout &L, int PersonNum, int HalfYears, int Gon9Adj) const;

    // Scratch dates: the working copy of the birth, the luck start date and
    // the star chart's copy of the birth.
    std::unique_ptr<TVojDate> FWorkDate;
    std::unique_ptr<TVojDate> FLuckDate;
    std::unique_ptr<TVojDate> FGvDate;
};

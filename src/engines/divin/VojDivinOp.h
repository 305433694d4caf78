#pragma once
// Options of the six-line and the plum-blossom methods. Both govern their
// record's cast date (子-hour rule 1) and share the chart options of the
// hexagram engine; the plum method adds its number, text and symbol rules.
#include "engines/base/VojOpBase.h"

#include <array>
#include <cstdint>

// What the two methods' options have in common, in their file order from
// "TimeMode" on.
class TVojHexagramOp : public TVojOpBase
{
public:
    using TVojOpBase::TVojOpBase;

    TVojDate *DivinDate_() const { return OpDate(); }

    std::uint8_t AgeMode = 9;
    int Divin3Mode = 0;      // rule of the three-number cast
    int TimeMode = 0;        // 0 six-line time cast, 1 plum-blossom time cast
    int TimeChgMode = 0;     // 1 more moving lines by the minute (TimeMode 0)
    int Live12Mode = 0;      // twelve stages: 0 fire with earth, 1 water with earth
    int FstMode = 0;         // hidden-spirit rule
    int TgDgMode = 0;        // na jia rule 0..3
    int IntimateChgMode = 0; // relations of the changed hexagram: 0 main palace, 1 its own
    int PlumGoodBadMode = 0; // grades of the plum trigrams
    int ShowFiveColor = 0;
    int ShowBitMode = 0;
    int ShowTG = 1;
    int ShowIntimateMode = 0;
    int ShowAnimailMode = 0;

protected:
    void InitCommon(int TimeMode1);
    void SaveCommon(TVojXMLItem &Element) const;
    void LoadCommon(const TVojXMLItem &Element);
};

class TVojDivinOp : public TVojHexagramOp
{
public:
    explicit TVojDivinOp(TVojDate *VojDate1);
    QString ClassName() const override { return QStringLiteral("TVojDivinOp"); }

protected:
    void InitOptions() override;
    void SaveOptions(TVojXMLItem &Element) const override;
    void LoadOptions(const TVojXMLItem &Element) override;
};

class TVojPlumOp : public TVojHexagramOp
{
public:
    explicit TVojPlumOp(TVojDate *VojDate1);
    QString ClassName() const override { return QStringLiteral("TVojPlumOp"); }

    int Divin2Mode = 0;    // rule of the two-number cast
    int DivinWordMode = 0; // text cast: 0 upper trigram from the first half
    int ShowFKSwap = 0;    // 1 upper nuclear trigram on the left
    // Grade symbols of the two good/bad rules; empty hides them.
    std::array<QString, 2> GoodBadSymbol;

protected:
    void InitOptions() override;
    void SaveOptions(TVojXMLItem &Element) const override;
    void LoadOptions(const TVojXMLItem &Element) override;
};

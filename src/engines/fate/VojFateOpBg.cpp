// The four-pillar section of the natal options ("TVojFateOpBg").
#include "engines/fate/VojFateOp.h"

#include "engines/fate/VojFateOpInternal.h"

#include "calendar/stems/VojFateConsts.h"
#include "foundation/lang/TermTable.h"

using namespace OpXML;
using namespace FateOpInternal;

namespace {

// The colours of the useful-role, strength and element-strength grades.
constexpr std::array<TOpColor, 5> GradeColors = {0xFFFF0000, 0xFF800080, 0xFF0000FF, 0xFF008000, 0xFF808080};

} // namespace

void TVojFateOp::InitBg()
{
    BgHourMode = 0;
    BgWeightMode = 0;
    BgLive12Mode = 0;
    AgeMode = 9;
    BgLayoutWonSUSMode = 1;
    TaiSacMode = 0;
    YangRenMode = 0;
    DgGodMode = 0;
    Dg2DgGodMode = 0;
    IYMode = 0;
    BgBigMode = 1;
    BgBigYearMode = 0;
    BgBodyMode = 0;
    ShowGuGuaMode = 0;
    DgHidePos = 0;
    DgHideData = VojFateConsts::ClassicHiddenStemTable();
    FillFromList(TenStarShowStr, Term::TenStar);
    FillFromList(CSShowStr, Term::CS);
    FillFromList(TaisaGonShowStr[0], Term::TaisaGon0);
    FillFromList(TaisaGonShowStr[1], Term::TaisaGon1);
    FillFromList(TaisaShowStr[0], Term::Taisa0);
    FillFromList(TaisaShowStr[1], Term::Taisa1);
    FillFromList(GodShowStr, Term::God);
    GodShow.fill(1);
    BgDayWonColor = {0xFF0000FF, 0xFFFF0000};
    BgSUSColor = GradeColors;
    BgWonColor = GradeColors;
    FiveColor = {0xFF008000, 0xFFFF0000, 0xFF800000, 0xFFFF8C00, 0xFF0000FF};
    FiveWonColor = GradeColors;
    ShowFGFontMode = 0;
    SyncSUSFiveColor = 0;
    SyncWonFiveColor = 0;
    SyncFGColor = 0;
    ShowSpaceDieBg = 0;
    SyncDgHideData();
}

namespace {

// The keys of the section in file order, for the writer and the reader.
template <class IO, class Op>
void VisitBg(IO &io, Op &op)
{
    io.Data(QStringLiteral("BgHourMode"), op.BgHourMode);
    io.Data(QStringLiteral("BgWeightMode"), op.BgWeightMode);
    io.Data(QStringLiteral("BgLive12Mode"), op.BgLive12Mode);
    io.Data(QStringLiteral("AgeMode"), op.AgeMode);
    io.Data(QStringLiteral("BgLayoutWonSUSMode"), op.BgLayoutWonSUSMode);
    io.Data(QStringLiteral("TaiSacMode"), op.TaiSacMode);
    io.Data(QStringLiteral("YangRenMode"), op.YangRenMode);
    io.Data(QStringLiteral("DgGodMode"), op.DgGodMode);
    io.Data(QStringLiteral("Dg2DgGodMode"), op.Dg2DgGodMode);
    io.Data(QStringLiteral("IYMode"), op.IYMode);
    io.Data(QStringLiteral("BgBigMode"), op.BgBigMode);
    io.Data(QStringLiteral("BgBigYearMode"), op.BgBigYearMode);
    io.Data(QStringLiteral("BgBodyMode"), op.BgBodyMode);
    io.Data(QStringLiteral("ShowGuGuaMode"), op.ShowGuGuaMode);
    io.Data(QStringLiteral("DgHidePos"), op.DgHidePos);
    io.Array(QStringLiteral("DgHideData"), op.DgHideData);
    io.Array(QStringLiteral("TenStarShow"), op.TenStarShowStr);
    io.Array(QStringLiteral("CSShow"), op.CSShowStr);
    io.Rows(QStringLiteral("TaisaGonShow"), op.TaisaGonShowStr);
    io.Rows(QStringLiteral("TaisaShow"), op.TaisaShowStr);
    io.ShowList(QStringLiteral("GodShowV3"), op.GodShowStr, op.GodShow);
    io.Array(QStringLiteral("BgDayWonColor"), op.BgDayWonColor);
    io.Array(QStringLiteral("BgSUSColor"), op.BgSUSColor);
    io.Array(QStringLiteral("BgWonColor"), op.BgWonColor);
    io.Array(QStringLiteral("FiveColor1"), op.FiveColor);
    io.Array(QStringLiteral("FiveWonColor"), op.FiveWonColor);
    io.Data(QStringLiteral("ShowFGFontMode"), op.ShowFGFontMode);
    io.Data(QStringLiteral("SyncSUSFiveColor"), op.SyncSUSFiveColor);
    io.Data(QStringLiteral("SyncWonFiveColor"), op.SyncWonFiveColor);
    io.Data(QStringLiteral("SyncFGColor"), op.SyncFGColor);
    io.Data(QStringLiteral("ShowSpaceDieBg"), op.ShowSpaceDieBg);
}

} // namespace

void TVojFateOp::SaveBg(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    VisitBg(writer, *this);
}

void TVojFateOp::LoadBg(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitBg(reader, *this);
    if (FindChild(Element, QStringLiteral("DgHideData")))
        SyncDgHideData();
}

// The star-palace section of the natal options ("TVojFateOpGv"): defaults
// and the file form.
#include "engines/fate/VojFateOp.h"

#include "engines/fate/VojFateOpInternal.h"

#include "foundation/lang/TermTable.h"

using namespace OpXML;
using namespace FateOpInternal;

namespace {

// The order in which a palace lists its stars.
constexpr std::array<TFateByte, GvStarCount> DefaultStarShowOrder = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 52, 53, 40, 41, 17, 18, 15, 16, 54, 55,
    24, 56, 57, 14, 23, 42, 43, 27, 28, 29, 30, 31, 32, 33, 34, 44, 45, 46, 47, 48, 49, 50, 51, 58,
    59, 38, 39, 19, 20, 21, 22, 25, 26, 35, 36, 37, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71,
    72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 88, 89, 90, 91, 86, 87, 92, 93, 94, 95};

// Level colours: palace names, flow stars, stems and transformations.
constexpr TGvLevelColors DefaultGonColor = {0xFF808080, 0xFF8B0000, 0xFF808080, 0xFF00008B,
                                            0xFF006400, 0xFFFF8C00, 0xFF9370DB, 0xFF808000};
constexpr TGvLevelColors DefaultFlowStarColor = {0xFF808080, 0xFF8B0000, 0xFF800000, 0xFF00008B,
                                                 0xFF006400, 0xFFFF8C00, 0xFF800080, 0xFF808000};
constexpr TGvLevelColors DefaultC4Color = {0xFFFF0000, 0xFF8B0000, 0xFF808080, 0xFF00008B,
                                           0xFF006400, 0xFFFF8C00, 0xFF9370DB, 0xFF808000};

// Shown on the natal level only.
constexpr TGvLevelFlags MainLevelOnly = {true, false, false, false, false, false, false, false};

// The rule options in file order; the keys are the field names.
template <class IO, class Op>
void VisitGvRules(IO &io, Op &op)
{
    io.Data(QStringLiteral("GvHourMode"), op.GvHourMode);
    io.Data(QStringLiteral("EMMode"), op.EMMode);
    io.Data(QStringLiteral("EMGon"), op.EMGon);
    io.Data(QStringLiteral("EMMonthStar"), op.EMMonthStar);
    io.Data(QStringLiteral("GvEMSum"), op.GvEMSum);
    io.Data(QStringLiteral("MPJHMode"), op.MPJHMode);
    io.Data(QStringLiteral("MPJHGonDG"), op.MPJHGonDG);
    io.Data(QStringLiteral("MainMasMode"), op.MainMasMode);
    io.Data(QStringLiteral("BodyMasMode"), op.BodyMasMode);
    io.Data(QStringLiteral("FiveBoardMode"), op.FiveBoardMode);
    io.Data(QStringLiteral("GvAltRules"), op.GvAltRules);
    io.Data(QStringLiteral("GvBigMode"), op.GvBigMode);
    io.Data(QStringLiteral("GvBigTGMode"), op.GvBigTGMode);
    io.Data(QStringLiteral("BigStep"), op.BigStep);
    io.Data(QStringLiteral("SmallMode"), op.SmallMode);
    io.Data(QStringLiteral("SmallNextMode"), op.SmallNextMode);
    io.Data(QStringLiteral("BabyMode"), op.BabyMode);
    io.Data(QStringLiteral("MainChange4Mode"), op.MainChange4Mode);
    io.Data(QStringLiteral("Change4Mode"), op.Change4Mode);
    io.Data(QStringLiteral("YangTwoMode"), op.YangTwoMode);
    io.Data(QStringLiteral("MarsStarMode"), op.MarsStarMode);
    io.Data(QStringLiteral("TMStarMode"), op.TMStarMode);
    io.Data(QStringLiteral("SkyStarMode"), op.SkyStarMode);
    io.Data(QStringLiteral("ShienShernMode"), op.ShienShernMode);
    io.Data(QStringLiteral("SueyPohMode"), op.SueyPohMode);
    io.Data(QStringLiteral("BorshyhMode"), op.BorshyhMode);
    io.Data(QStringLiteral("SSMode"), op.SSMode);
    io.Data(QStringLiteral("NKStarMode"), op.NKStarMode);
    io.Data(QStringLiteral("JKStarMode"), op.JKStarMode);
    io.Data(QStringLiteral("SKStarMode"), op.SKStarMode);
    io.Data(QStringLiteral("LongLifeMode"), op.LongLifeMode);
    io.Data(QStringLiteral("LongLifeFlowMode"), op.LongLifeFlowMode);
    io.Data(QStringLiteral("SCStarMode"), op.SCStarMode);
    io.Data(QStringLiteral("Bg5Mode"), op.Bg5Mode);
    io.Data(QStringLiteral("TKData"), op.TKData);
    io.Data(QStringLiteral("TUData"), op.TUData);
    io.Data(QStringLiteral("FlowYearMode"), op.FlowYearMode);
    io.Data(QStringLiteral("FlowMonthMode"), op.FlowMonthMode);
    io.Data(QStringLiteral("FlowMPJHMode"), op.FlowMPJHMode);
    io.Data(QStringLiteral("UseGvSK"), op.UseGvSK);
}

template <class IO, class Op>
void VisitGvTables(IO &io, Op &op)
{
    io.Array(QStringLiteral("Change4Data"), op.Change4Data);
    io.Data(QStringLiteral("Change4Symbol"), op.Change4Symbol);
    io.Data(QStringLiteral("ProDataSect"), op.ProDataSect);
    io.Rows(QStringLiteral("ProData"), op.ProData);
    io.Data(QStringLiteral("ProSymbol"), op.ProSymbol);
    io.Array(QStringLiteral("StarShowOrder"), op.StarShowOrder);
    io.Array(QStringLiteral("ShowStar"), op.ShowStar);
    for (int k = 0; k < GvMpTypeCount; ++k) {
        const QString level = QString::number(k);
        io.Array(QStringLiteral("ShowBorshyh") + level, op.ShowBorshyh[k]);
        io.Array(QStringLiteral("ShowJC") + level, op.ShowJC[k]);
        io.Array(QStringLiteral("ShowSC") + level, op.ShowSC[k]);
        io.Array(QStringLiteral("ShowMiscStar") + level, op.ShowMiscStar[k]);
        io.Array(QStringLiteral("ShowFlowStar") + level, op.ShowFlowStar[k]);
    }
    io.Array(QStringLiteral("ShowStarStr"), op.ShowStarStr);
    io.Array(QStringLiteral("ShowBorshyhStr"), op.ShowBorshyhStr);
    io.Array(QStringLiteral("ShowJCStr"), op.ShowJCStr);
    io.Array(QStringLiteral("ShowSCStr"), op.ShowSCStr);
    io.Array(QStringLiteral("ShowMiscStarStr"), op.ShowMiscStarStr);
    io.Array(QStringLiteral("ShowFlowStarStr"), op.ShowFlowStarStr);
}

template <class IO, class Op>
void VisitGvDisplay(IO &io, Op &op)
{
    io.Data(QStringLiteral("Show34Mode"), op.Show34Mode);
    io.Data(QStringLiteral("ShowBig"), op.ShowBig);
    io.Data(QStringLiteral("ShowBigYear"), op.ShowBigYear);
    io.Data(QStringLiteral("ShowSmall"), op.ShowSmall);
    io.Data(QStringLiteral("AgeNumMin"), op.AgeNumMin);
    io.Data(QStringLiteral("AgeNumMax"), op.AgeNumMax);
    io.Data(QStringLiteral("ShowGonFix"), op.ShowGonFix);
    io.Data(QStringLiteral("Change4Space"), op.Change4Space);
    io.Data(QStringLiteral("ShowGon12Mode1"), op.ShowGon12Mode);
    io.Data(QStringLiteral("ShowCenterFG"), op.ShowCenterFG);
    io.Data(QStringLiteral("ShowCenterFiveSound"), op.ShowCenterFiveSound);
    io.Data(QStringLiteral("ShowCenterFlowDoouJiun"), op.ShowCenterFlowDoouJiun);
    io.Data(QStringLiteral("ShowGvHint"), op.ShowGvHint);
    io.Data(QStringLiteral("Show3In1Flow"), op.Show3In1Flow);
    io.Data(QStringLiteral("ShowFull"), op.ShowFull);
    io.Data(QStringLiteral("ShowBoxC4Center"), op.ShowBoxC4Center);
    io.Data(QStringLiteral("ShowIn4Out"), op.ShowIn4Out);
    io.Data(QStringLiteral("ShowLaiYin"), op.ShowLaiYin);
    io.Data(QStringLiteral("ShowFiveSound60"), op.ShowFiveSound60);
    io.Data(QStringLiteral("ShowFiveSound5"), op.ShowFiveSound5);
    io.Data(QStringLiteral("ShowGonColorMode"), op.ShowGonColorMode);
    io.Ordinal(QStringLiteral("GvMpTypeSrc"), op.GvMpTypeSrc, GvMpTypeCount);
    io.Ordinal(QStringLiteral("GvMpC4TypeSrc"), op.GvMpC4TypeSrc, 4);
    io.Array(QStringLiteral("C4ShowSrc"), op.C4ShowSrc);
    io.Array(QStringLiteral("C4SectShowSrc"), op.C4SectShowSrc);
    io.Array(QStringLiteral("StemShowSrc"), op.StemShowSrc);
    io.Array(QStringLiteral("GonShowSrc"), op.GonShowSrc);
    io.Array(QStringLiteral("BorshyhStarShowSrc"), op.BorshyhStarShowSrc);
    io.Array(QStringLiteral("JCStarShowSrc"), op.JCStarShowSrc);
    io.Array(QStringLiteral("SCStarShowSrc"), op.SCStarShowSrc);
    io.Array(QStringLiteral("FlowStarShowSrc"), op.FlowStarShowSrc);
    io.Array(QStringLiteral("MiscStarShowSrc"), op.MiscStarShowSrc);
    io.Array(QStringLiteral("GonColor"), op.GonColor);
    io.Array(QStringLiteral("FlowStarColor"), op.FlowStarColor);
    io.Array(QStringLiteral("C4Color"), op.C4Color);
    io.Array(QStringLiteral("C4SectColor"), op.C4SectColor);
    io.Array(QStringLiteral("GvItemShowPos"), op.GvItemShowPos);
}

template <class IO, class Op>
void VisitGv(IO &io, Op &op)
{
    VisitGvRules(io, op);
    VisitGvTables(io, op);
    VisitGvDisplay(io, op);
}

} // namespace

const std::array<TFateByte, 19> &DefaultGvItemShowPos()
{
    static constexpr std::array<TFateByte, 19> positions = {8, 9, 9, 1, 4, 8, 8, 8, 3, 3,
                                                            3, 9, 7, 7, 7, 4, 9, 9, 9};
    return positions;
}

void TVojFateOp::InitGv(bool SetShow)
{
    InitGvRules();
    InitGvTables();
    InitGvDisplay();
    if (SetShow)
        SetGvShowStar();
}

void TVojFateOp::InitGvRules()
{
    GvHourMode = 1;
    EMMode = 1;
    EMGon = 1;
    EMMonthStar = 1;
    GvEMSum = 0;
    MPJHMode = 0;
    MPJHGonDG = 1;
    MainMasMode = 0;
    BodyMasMode = 0;
    FiveBoardMode = 0;
    GvAltRules = 0;
    GvBigMode = 0;
    GvBigTGMode = 0;
    BigStep = 10;
    SmallMode = 0;
    SmallNextMode = 0;
    BabyMode = 0;
    MainChange4Mode = 0;
    Change4Mode = 1;
    YangTwoMode = 0;
    MarsStarMode = 0;
    TMStarMode = 0;
    SkyStarMode = 1;
    ShienShernMode = 0;
    SueyPohMode = 0;
    BorshyhMode = 0;
    SSMode = 0;
    NKStarMode = 0;
    JKStarMode = 0;
    SKStarMode = 0;
    LongLifeMode = 0;
    LongLifeFlowMode = 0;
    SCStarMode = 0;
    Bg5Mode = 0;
    TKData = QStringLiteral("4210021274");
    TUData = QStringLiteral("689::89836");
    FlowYearMode = 0;
    FlowMonthMode = 0;
    FlowMPJHMode = 0;
    UseGvSK = 1;
}

void TVojFateOp::InitGvTables()
{
    Change4Data = {QStringLiteral("=51478329;"), QStringLiteral("9=;1478320"), QStringLiteral("730d1Y;7eX"),
                   QStringLiteral("827591e4d3")};
    Change4Symbol = QStringLiteral("祿權科忌");
    InitProDataDef();
    StarShowOrder = DefaultStarShowOrder;
    ShowStar.fill(1);
    for (int star : {35, 36, 87, 92, 93, 94, 95})
        ShowStar[star] = 0;
    for (int star = 72; star <= 83; ++star)
        ShowStar[star] = 0;
    FillRows(ShowBorshyh, TFateByte(1));
    FillRows(ShowJC, TFateByte(1));
    FillRows(ShowSC, TFateByte(1));
    FillRows(ShowMiscStar, TFateByte(0));
    FillRows(ShowFlowStar, TFateByte(1));
    for (auto &level : ShowFlowStar)
        level[15] = 0; // 流斗
    FillFromList(ShowStarStr, Term::Star);
    for (int i = 0; i < 12; ++i)
        ShowStarStr[72 + i] = i < Term::BSShow.size() ? Term::BSShow.at(i) : QString();
    ShowStarStr[93] = ShowStarStr[93].mid(2, 2);
    FillFromList(ShowBorshyhStr, Term::BSShow);
    FillFromList(ShowJCStr, Term::JC);
    FillFromList(ShowSCStr, Term::SC);
    FillFromList(ShowMiscStarStr, Term::MiscStar);
    FillFromList(ShowFlowStarStr, Term::FlowStar);
}

void TVojFateOp::InitGvDisplay()
{
    Show34Mode = 1;
    ShowBig = 1;
    ShowBigYear = 0;
    ShowSmall = 1;
    AgeNumMin = 1;
    AgeNumMax = 84;
    ShowGonFix = 0;
    Change4Space = 0;
    ShowGon12Mode = 1;
    ShowCenterFG = 1;
    ShowCenterFiveSound = 1;
    ShowCenterFlowDoouJiun = 1;
    ShowGvHint = 1;
    Show3In1Flow = 1;
    ShowFull = 1;
    ShowBoxC4Center = 1;
    ShowIn4Out = 0;
    ShowLaiYin = 0;
    ShowFiveSound60 = 0;
    ShowFiveSound5 = 0;
    ShowGonColorMode = 1;
    GvMpTypeSrc = TGvMpType::Main;
    GvMpC4TypeSrc = TGvMpC4Type::None;
    for (TGvLevelFlags *flags : {&C4ShowSrc, &C4SectShowSrc, &StemShowSrc, &GonShowSrc, &BorshyhStarShowSrc,
                                 &JCStarShowSrc, &SCStarShowSrc, &FlowStarShowSrc, &MiscStarShowSrc})
        *flags = MainLevelOnly;
    GonColor = DefaultGonColor;
    FlowStarColor = DefaultFlowStarColor;
    C4Color = DefaultC4Color;
    C4SectColor = DefaultC4Color;
    GvItemShowPos = DefaultGvItemShowPos();
}

void TVojFateOp::SaveGv(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    VisitGv(writer, *this);
}

void TVojFateOp::LoadGv(const TVojXMLItem &Element)
{
    // A position missing from a stored item takes its default, not the
    // current value.
    if (FindChild(Element, QStringLiteral("GvItemShowPos")))
        GvItemShowPos = DefaultGvItemShowPos();
    TOpReader reader(Element);
    VisitGv(reader, *this);
    // The Boshi spirits are switched per level in ShowBorshyh.
    for (int star = 72; star <= 83; ++star)
        ShowStar[star] = 0;
}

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
// Differs from the palace-name colours at two elements only: 2 is 0xFF800000 where the palace
// names have 0xFF808080, and 6 is 0xFF800080 where they have 0xFF9370DB. The element is the level,
// so the order of the colours must follow the order of the levels.
constexpr TGvLevelColors DefaultFlowStarColor = {0xFF808080, 0xFF8B0000, 0xFF800000, 0xFF00008B,
                                                 0xFF006400, 0xFFFF8C00, 0xFF800080, 0xFF808000};
// Matches the palace-name colours except at element 0, the natal level, which is 0xFFFF0000 here.
// InitGvDisplay uses this one table for both C4Color and C4SectColor, so a change here moves the
// defaults of both.
constexpr TGvLevelColors DefaultC4Color = {0xFFFF0000, 0xFF8B0000, 0xFF808080, 0xFF00008B,
                                           0xFF006400, 0xFFFF8C00, 0xFF9370DB, 0xFF808000};

// Shown on the natal level only.
constexpr TGvLevelFlags MainLevelOnly = {true, false, false, false, false, false, false, false};

using R = TOptionRows<TVojFateOp>;
using F = TVojFateOpFields;

// Every option of the section in the order the options file writes them:
// the casting rules, the tables, the display.
constexpr TOptionField<TVojFateOp> GvFieldRows[] = {
    R::Row<&F::GvHourMode>("GvHourMode").Def(1).Choices(2).Word(u"子時排法").Screen(),
    R::Row<&F::EMMode>("EMMode").Def(1).Choices(3).Word(u"閏月處理").Screen(),
    R::Row<&F::EMGon>("EMGon").Def(1).Choices(2).Word(u"宮位用閏").Screen(),
    R::Row<&F::EMMonthStar>("EMMonthStar").Def(1).Choices(2).Word(u"月系用閏").Screen(),
    R::Row<&F::GvEMSum>("GvEMSum").Def(0).Choices(2).Word(u"加閏起紫").Screen(),
    R::Row<&F::MPJHMode>("MPJHMode").Def(0).Choices(4).Word(u"節氣排盤").Screen(),
    R::Row<&F::MPJHGonDG>("MPJHGonDG").Def(1).Choices(2).Word(u"宮位斗君論節氣").Screen(),
    R::Row<&F::MainMasMode>("MainMasMode").Def(0).Choices(3).Word(u"命主排法").Screen(),
    R::Row<&F::BodyMasMode>("BodyMasMode").Def(0).Choices(5).Word(u"身主排法").Screen(),
    R::Row<&F::FiveBoardMode>("FiveBoardMode").Def(0).Choices(2).Word(u"命局排法").Screen(),
    R::Row<&F::GvAltRules>("GvAltRules").Def(0).Choices(2).Word(u"專案雲岫閣").Screen("GvCasePZL"),
    R::Row<&F::GvBigMode>("GvBigMode").Def(0).Choices(2).Word(u"大限排法").Screen(),
    R::Row<&F::GvBigTGMode>("GvBigTGMode").Def(0).Choices(2).Word(u"大限宮干排法").Screen(),
    R::Row<&F::BigStep>("BigStep").Def(10).Word(u"大限間隔"),
    R::Row<&F::SmallMode>("SmallMode").Def(0).Choices(4).Word(u"小限排法").Screen(),
    R::Row<&F::SmallNextMode>("SmallNextMode").Def(0).Choices(2).Screen(),
    R::Row<&F::BabyMode>("BabyMode").Def(0).Choices(2).Word(u"童限排法").Screen(),
    R::Row<&F::MainChange4Mode>("MainChange4Mode").Def(0).Choices(2).Word(u"本命四化排法").Screen(),
    R::Row<&F::Change4Mode>("Change4Mode").Def(1).Choices(3).Word(u"行運四化排法").Screen(),
    R::Row<&F::YangTwoMode>("YangTwoMode").Def(0).Choices(2).Word(u"羊陀排法").Screen(),
    R::Row<&F::MarsStarMode>("MarsStarMode").Def(0).Choices(4).Word(u"火鈴排法").Screen(),
    R::Row<&F::TMStarMode>("TMStarMode").Def(0).Choices(3).Word(u"天馬排法").Screen(),
    R::Row<&F::SkyStarMode>("SkyStarMode").Def(1).Choices(3).Word(u"天空排法").Screen(),
    R::Row<&F::ShienShernMode>("ShienShernMode").Def(0).Choices(2).Word(u"解神排法").Screen(),
    R::Row<&F::SueyPohMode>("SueyPohMode").Def(0).Choices(2).Word(u"歲破排法").Screen(),
    R::Row<&F::BorshyhMode>("BorshyhMode").Def(0).Choices(2).Word(u"博士排法").Screen(),
    R::Row<&F::SSMode>("SSMode").Def(0).Choices(3).Word(u"傷使排法").Screen(),
    R::Row<&F::NKStarMode>("NKStarMode").Def(0).Choices(2).Word(u"恩光排法").Screen(),
    R::Row<&F::JKStarMode>("JKStarMode").Def(0).Choices(5).Word(u"截空排法").Screen(),
    R::Row<&F::SKStarMode>("SKStarMode").Def(0).Choices(2).Word(u"旬空排法").Screen(),
    R::Row<&F::LongLifeMode>("LongLifeMode").Def(0).Choices(5).Word(u"長生排法").Screen(),
    R::Row<&F::LongLifeFlowMode>("LongLifeFlowMode").Def(0).Choices(2).Word(u"長生順逆").Screen(),
    R::Row<&F::SCStarMode>("SCStarMode").Def(0).Choices(2).Word(u"歲星排法").Screen(),
    R::Row<&F::Bg5Mode>("Bg5Mode").Def(0).Choices(2).Word(u"玄真奇門").Screen(),
    // The screen reaches the two branch tables one stem at a time.
    R::Row<&F::TKData>("TKData").DefText(u"4210021274").Word(u"天魁排法"),
    R::Row<&F::TUData>("TUData").DefText(u"689::89836").Word(u"天鉞排法"),
    R::Row<&F::FlowYearMode>("FlowYearMode").Def(0).Choices(2).Word(u"流年排法").Screen(),
    R::Row<&F::FlowMonthMode>("FlowMonthMode").Def(0).Choices(3).Word(u"流月排法").Screen(),
    R::Row<&F::FlowMPJHMode>("FlowMPJHMode").Def(0).Choices(2).Word(u"行運節氣").Screen(),
    R::Row<&F::UseGvSK>("UseGvSK").Def(1).Choices(2).Word(u"玄空天地人").Screen(),

    R::Row<&F::Change4Data>("Change4Data").Word(u"四化"),
    R::Row<&F::Change4Symbol>("Change4Symbol").DefText(u"祿權科忌").Word(u"四化$"),
    R::Row<&F::ProDataSect>("ProDataSect"),
    R::Row<&F::ProData>("ProData").Word(u"旺度"),
    R::Row<&F::ProSymbol>("ProSymbol").Word(u"旺度$"),
    R::Row<&F::StarShowOrder>("StarShowOrder").Word(u"星曜順序"),
    R::Row<&F::ShowStar>("ShowStar").Screen(),
    // Written level by level; the screen sets them through the natal level.
    R::Row<&F::ShowBorshyh>("ShowBorshyh").In(TOptionForm::Interleaved).Def(1),
    R::Row<&F::ShowJC>("ShowJC").In(TOptionForm::Interleaved).Def(1),
    R::Row<&F::ShowSC>("ShowSC").In(TOptionForm::Interleaved).Def(1),
    R::Row<&F::ShowMiscStar>("ShowMiscStar").In(TOptionForm::Interleaved).Def(0),
    R::Row<&F::ShowFlowStar>("ShowFlowStar").In(TOptionForm::Interleaved),
    R::Row<&F::ShowStarStr>("ShowStarStr"),
    R::Row<&F::ShowBorshyhStr>("ShowBorshyhStr"),
    R::Row<&F::ShowJCStr>("ShowJCStr"),
    R::Row<&F::ShowSCStr>("ShowSCStr"),
    R::Row<&F::ShowMiscStarStr>("ShowMiscStarStr"),
    R::Row<&F::ShowFlowStarStr>("ShowFlowStarStr"),

    R::Row<&F::Show34Mode>("Show34Mode").Def(1).Choices(3).Screen(),
    R::Row<&F::ShowBig>("ShowBig").Def(1).Choices(2).Screen(),
    R::Row<&F::ShowBigYear>("ShowBigYear").Def(0).Choices(2).Screen(),
    R::Row<&F::ShowSmall>("ShowSmall").Def(1).Choices(3).Screen(),
    // Ages; the screen offers them as a list of twelve.
    R::Row<&F::AgeNumMin>("AgeNumMin").Def(1),
    R::Row<&F::AgeNumMax>("AgeNumMax").Def(84),
    R::Row<&F::ShowGonFix>("ShowGonFix").Def(0).Choices(2).Screen(),
    R::Row<&F::Change4Space>("Change4Space").Def(0).Choices(2).Screen(),
    R::Row<&F::ShowGon12Mode>("ShowGon12Mode1").Def(1).Choices(3).Screen("ShowGon12Mode"),
    R::Row<&F::ShowCenterFG>("ShowCenterFG").Def(1).Choices(4).Screen(),
    R::Row<&F::ShowCenterFiveSound>("ShowCenterFiveSound").Def(1).Choices(2).Screen(),
    R::Row<&F::ShowCenterFlowDoouJiun>("ShowCenterFlowDoouJiun").Def(1).Choices(2).Screen(),
    R::Row<&F::ShowGvHint>("ShowGvHint").Def(1).Choices(3).Screen(),
    R::Row<&F::Show3In1Flow>("Show3In1Flow").Def(1).Choices(2).Screen(),
    R::Row<&F::ShowFull>("ShowFull").Def(1).Choices(3).Screen(),
    R::Row<&F::ShowBoxC4Center>("ShowBoxC4Center").Def(1).Choices(2).Screen(),
    R::Row<&F::ShowIn4Out>("ShowIn4Out").Def(0).Choices(2).Screen(),
    R::Row<&F::ShowLaiYin>("ShowLaiYin").Def(0).Choices(2).Screen(),
    R::Row<&F::ShowFiveSound60>("ShowFiveSound60").Def(0).Choices(2).Screen(),
    R::Row<&F::ShowFiveSound5>("ShowFiveSound5").Def(0).Choices(2).Screen(),
    R::Row<&F::ShowGonColorMode>("ShowGonColorMode").Def(1).Choices(2).Screen(),
    R::Row<&F::GvMpTypeSrc>("GvMpTypeSrc").In(TOptionForm::Ordinal).Def(0).Choices(GvMpTypeCount),
    R::Row<&F::GvMpC4TypeSrc>("GvMpC4TypeSrc").In(TOptionForm::Ordinal).Def(0).Choices(4),
    R::Row<&F::C4ShowSrc>("C4ShowSrc"),
    R::Row<&F::C4SectShowSrc>("C4SectShowSrc"),
    R::Row<&F::StemShowSrc>("StemShowSrc"),
    R::Row<&F::GonShowSrc>("GonShowSrc"),
    R::Row<&F::BorshyhStarShowSrc>("BorshyhStarShowSrc"),
    R::Row<&F::JCStarShowSrc>("JCStarShowSrc"),
    R::Row<&F::SCStarShowSrc>("SCStarShowSrc"),
    R::Row<&F::FlowStarShowSrc>("FlowStarShowSrc"),
    R::Row<&F::MiscStarShowSrc>("MiscStarShowSrc"),
    R::Row<&F::GonColor>("GonColor").ScreenEach("Gon[Color]"),
    R::Row<&F::FlowStarColor>("FlowStarColor").ScreenEach("FlowStar[Color]"),
    R::Row<&F::C4Color>("C4Color").ScreenEach("C4[Color]"),
    R::Row<&F::C4SectColor>("C4SectColor").ScreenEach("C4Sect[Color]"),
    R::Row<&F::GvItemShowPos>("GvItemShowPos").Choices(10).Screen(),
};

} // namespace

// The default position of each of the 19 display items. InitGvDisplay and LoadGv both take it from
// here, so a fresh section and a partly stored one fall back to the same values.
const std::array<TFateByte, 19> &DefaultGvItemShowPos()
{
    // Being static, the array outlives the call, so the returned reference stays valid. The
    // entries run from 1 to 9, within the ten choices that the GvItemShowPos row allows.
    static constexpr std::array<TFateByte, 19> positions = {8, 9, 9, 1, 4, 8, 8, 8, 3, 3, 3, 9, 7, 7, 7, 4, 9, 9, 9};
    return positions;
}

// The one list behind InitGv, SaveGv and LoadGv: a row added to it is given its default, written
// and read without further code. Only defaults that a row cannot express need a line in
// InitGvTables or InitGvDisplay as well. The span refers to a constant array of static storage and
// owns nothing.
std::span<const TOptionField<TVojFateOp>> TVojFateOp::GvFields()
{
    return GvFieldRows;
}

// Resets the whole section in three layers: the defaults of the rows, then the tables, then the
// display values. The later layers overwrite what the rows left, so ApplyOptionDefaults has to run
// first. Earlier choices of the user in this section are lost.
void TVojFateOp::InitGv(bool SetShow)
{
    ApplyOptionDefaults(*this, GvFields());
    InitGvTables();
    InitGvDisplay();
    // The school presets pass false, because they still change ShowStar and the level tables after
    // this reset. They call SetGvShowStar themselves as their last step, when all its possible
    // inputs are final.
    if (SetShow)
        SetGvShowStar();
}

// The tables whose defaults differ from element to element or come from
// the term lists.
void TVojFateOp::InitGvTables()
{
    // Four strings of ten characters each. The school presets replace element 2 or 3 as a whole,
    // again with ten characters, and leave elements 0 and 1 as set here.
    Change4Data = {QStringLiteral("=51478329;"), QStringLiteral("9=;1478320"), QStringLiteral("730d1Y;7eX"),
                   QStringLiteral("827591e4d3")};
    // Sets ProSymbol along with ProData. A preset with a strength table of its own calls its
    // sister method later and so replaces both.
    InitProDataDef();
    // The order holds the star numbers 0 to 95 once each and affects the sequence only. ShowStar
    // and ShowStarStr are indexed by star number, not by place: the place 14 holds star 52, whose
    // switch is still ShowStar[52].
    StarShowOrder = DefaultStarShowOrder;
    // All stars are switched on first and the exceptions off afterwards; the other way round the
    // fill would wipe the exceptions. The two loops below switch off 7 and 12 stars, 19 in all.
    // The presets start from this state.
    ShowStar.fill(1);
    for (int star : {35, 36, 87, 92, 93, 94, 95})
        ShowStar[star] = 0;
    // These twelve stars take their names from Term::BSShow below and have their switches in
    // ShowBorshyh, so here they stay off. LoadGv clears the same range again after reading.
    for (int star = 72; star <= 83; ++star)
        ShowStar[star] = 0;
    // The cast matters: FillRows deduces its element type from the array and from the value, and
    // the two must agree for the call to compile.
    FillRows(ShowFlowStar, TFateByte(1));
    // Item 15 is switched off on every level, after the fill that would otherwise turn it on
    // again. The Daoist preset switches it back on.
    for (auto &level : ShowFlowStar)
        level[15] = 0; // 流斗
    // Has to come before the next two steps, which overwrite single names: stars 72 to 83 and star
    // 93.
    FillFromList(ShowStarStr, Term::Star);
    // Stars 72 to 83 share the words of ShowBorshyhStr, so i = 3 gives star 75 the fourth word.
    // The size test keeps at() inside a list that is shorter than twelve; the missing names become
    // empty.
    for (int i = 0; i < 12; ++i)
        ShowStarStr[72 + i] = i < Term::BSShow.size() ? Term::BSShow.at(i) : QString();
    // Keeps the third and fourth characters only, so a name of four characters is cut to its last
    // two and one of two or fewer becomes empty. Repeated resets do no harm, because FillFromList
    // restores the full name before each cut.
    ShowStarStr[93] = ShowStarStr[93].mid(2, 2);
    // These are the general word lists; a school preset that has its own words refills the array
    // after InitGv. One that changes ShowBorshyhStr must also renew the names of stars 72 to 83,
    // which were copied from the same list above.
    FillFromList(ShowBorshyhStr, Term::BSShow);
    FillFromList(ShowJCStr, Term::JC);
    FillFromList(ShowSCStr, Term::SC);
    FillFromList(ShowMiscStarStr, Term::MiscStar);
    FillFromList(ShowFlowStarStr, Term::FlowStar);
}

void TVojFateOp::InitGvDisplay()
{
    // Going through pointers lets one loop assign all nine flag arrays. Another array of this kind
    // needs an entry here to start on the natal level alone.
    for (TGvLevelFlags *flags : {&C4ShowSrc, &C4SectShowSrc, &StemShowSrc, &GonShowSrc, &BorshyhStarShowSrc,
                                 &JCStarShowSrc, &SCStarShowSrc, &FlowStarShowSrc, &MiscStarShowSrc})
        *flags = MainLevelOnly;
    GonColor = DefaultGonColor;
    FlowStarColor = DefaultFlowStarColor;
    C4Color = DefaultC4Color;
    // Starts equal to C4Color but is a copy of its own, so either can be changed later without
    // touching the other.
    C4SectColor = DefaultC4Color;
    GvItemShowPos = DefaultGvItemShowPos();
}

// The rows decide both the order and the names of what is written. The key is separate from the
// member: ShowGon12Mode is stored as "ShowGon12Mode1". A member can therefore be renamed freely,
// while a changed key no longer matches files already written.
void TVojFateOp::SaveGv(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    VisitOptionFields(writer, *this, GvFields());
}

// Reads over the current state; the section is not reset first. Only GvItemShowPos is put back to
// its defaults beforehand, and only if the element has an entry for it. Without that entry the
// current positions stay.
void TVojFateOp::LoadGv(const TVojXMLItem &Element)
{
    // A position missing from a stored item takes its default, not the
    // current value.
    if (FindChild(Element, QStringLiteral("GvItemShowPos")))
        GvItemShowPos = DefaultGvItemShowPos();
    // The reader comes after the reset of the positions, so that stored positions replace the
    // defaults and not the reverse.
    TOpReader reader(Element);
    // Has to run before the loop below: ShowStar is itself one of the rows, and reading it
    // afterwards could switch stars 72 to 83 on again.
    VisitOptionFields(reader, *this, GvFields());
    // The Boshi spirits are switched per level in ShowBorshyh.
    for (int star = 72; star <= 83; ++star)
        ShowStar[star] = 0;
}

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

namespace {

using R = TOptionRows<TVojFateOp>;
using F = TVojFateOpFields;

// Every option of the section in the order the options file writes them.
constexpr TOptionField<TVojFateOp> BgFieldRows[] = {
    // The settings screen sets the hour mode through the birth date too.
    R::Row<&F::BgHourMode>("BgHourMode").Def(0).Choices(2).Word(u"子時排法"),
    R::Row<&F::BgWeightMode>("BgWeightMode").Def(0).Choices(2).Word(u"八字秤骨排法").Screen(),
    R::Row<&F::BgLive12Mode>("BgLive12Mode").Def(0).Choices(3).Word(u"八字長生排法").Screen(),
    R::Row<&F::AgeMode>("AgeMode").Def(9).Choices(10).Word(u"年齡排法").Screen(),
    R::Row<&F::BgLayoutWonSUSMode>("BgLayoutWonSUSMode").Def(1).Choices(5).Word(u"喜用排法").Screen(),
    R::Row<&F::TaiSacMode>("TaiSacMode").Def(0).Choices(2).Word(u"太歲排法").Screen(),
    R::Row<&F::YangRenMode>("YangRenMode").Def(0).Choices(2).Word(u"羊刃排法").Screen(),
    R::Row<&F::DgGodMode>("DgGodMode").Def(0).Choices(3).Word(u"神煞排法").Screen(),
    R::Row<&F::Dg2DgGodMode>("Dg2DgGodMode").Def(0).Choices(2).Word(u"神煞支對支").Screen(),
    R::Row<&F::IYMode>("IYMode").Def(0).Choices(2).Word(u"大運陰陽排法").Screen(),
    R::Row<&F::BgBigMode>("BgBigMode").Def(1).Choices(5).Word(u"大運歲數排法").Screen(),
    R::Row<&F::BgBigYearMode>("BgBigYearMode").Def(0).Choices(2).Word(u"大運排法").Screen(),
    R::Row<&F::BgBodyMode>("BgBodyMode").Def(0).Choices(2).Word(u"先天體檢排法").Screen(),
    R::Row<&F::ShowGuGuaMode>("ShowGuGuaMode").Def(0).Choices(2).Word(u"顯示孤寡").Screen(),
    R::Row<&F::DgHidePos>("DgHidePos").Def(0).Choices(4).Word(u"藏干位置").Screen(),
    R::Row<&F::DgHideData>("DgHideData").Word(u"藏干").Screen(),
    R::Row<&F::TenStarShowStr>("TenStarShow").Word(u"十星$"),
    R::Row<&F::CSShowStr>("CSShow").Word(u"長生$"),
    R::Row<&F::TaisaGonShowStr>("TaisaGonShow").Word(u"歲宮$"),
    R::Row<&F::TaisaShowStr>("TaisaShow").Word(u"太歲$"),
    R::Row<&F::GodShowStr>("GodShowV3").In(TOptionForm::ShowTexts).Word(u"神煞$"),
    R::Row<&F::GodShow>("GodShow").In(TOptionForm::ShowMarks).Def(1).Word(u"神煞顯示").Screen(),
    R::Row<&F::BgDayWonColor>("BgDayWonColor").ScreenEach("BgDayWon[Color]"),
    R::Row<&F::BgSUSColor>("BgSUSColor").ScreenEach("BgSUS[Color]"),
    R::Row<&F::BgWonColor>("BgWonColor").ScreenEach("BgWon[Color]"),
    R::Row<&F::FiveColor>("FiveColor1").ScreenEach("Five[Color]"),
    R::Row<&F::FiveWonColor>("FiveWonColor"),
    R::Row<&F::ShowFGFontMode>("ShowFGFontMode").Def(0).Choices(4).Screen(),
    R::Row<&F::SyncSUSFiveColor>("SyncSUSFiveColor").Def(0).Choices(2).Screen(),
    R::Row<&F::SyncWonFiveColor>("SyncWonFiveColor").Def(0).Choices(2).Screen(),
    R::Row<&F::SyncFGColor>("SyncFGColor").Def(0).Choices(2).Screen(),
    R::Row<&F::ShowSpaceDieBg>("ShowSpaceDieBg").Def(0).Screen(),
};

} // namespace

// The rows are a constant table with static lifetime, so the returned span stays valid. Defaults,
// saving and loading all walk this one table, which means a new row takes part in all three, and
// its place in the table decides its place in the file.
std::span<const TOptionField<TVojFateOp>> TVojFateOp::BgFields()
{
    return BgFieldRows;
}

// Sets the plain options from their rows, then fills by hand the tables, display texts and colours
// whose rows carry no default. A new option without Def in its row needs its starting value here
// as well.
void TVojFateOp::InitBg()
{
    ApplyOptionDefaults(*this, BgFields());
    // The hidden stems start from the classic table, replacing whatever an earlier load or edit
    // had put there.
    DgHideData = VojFateConsts::ClassicHiddenStemTable();
    FillFromList(TenStarShowStr, Term::TenStar);
    FillFromList(CSShowStr, Term::CS);
    // The two year-star text sets are each filled from two separate term lists, one for each first
    // index, 0 and 1.
    FillFromList(TaisaGonShowStr[0], Term::TaisaGon0);
    FillFromList(TaisaGonShowStr[1], Term::TaisaGon1);
    FillFromList(TaisaShowStr[0], Term::Taisa0);
    FillFromList(TaisaShowStr[1], Term::Taisa1);
    FillFromList(GodShowStr, Term::God);
    BgDayWonColor = {0xFF0000FF, 0xFFFF0000};
    // The three grade colour sets start equal but are separate copies, so changing one later
    // leaves the others as they are.
    BgSUSColor = GradeColors;
    BgWonColor = GradeColors;
    FiveColor = {0xFF008000, 0xFFFF0000, 0xFF800000, 0xFFFF8C00, 0xFF0000FF};
    FiveWonColor = GradeColors;
    // Has to come after DgHideData is filled, since it publishes the present content. As the
    // constructor reaches this through Init, creating an options object on the main thread also
    // puts the classic table in force for the whole process.
    SyncDgHideData();
}

void TVojFateOp::SaveBg(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    // Walks the same rows as LoadBg, so names and forms match between writing and reading.
    // Renaming a row's key therefore affects both directions, and files written under the old key
    // no longer match it.
    VisitOptionFields(writer, *this, BgFields());
}

void TVojFateOp::LoadBg(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitOptionFields(reader, *this, BgFields());
    // Publishes only when the element carries its own hidden-stem entry; without one the
    // process-wide table is left alone. On a worker thread the fields are still loaded, but
    // SyncDgHideData declines and the shared table keeps its content.
    if (FindChild(Element, QStringLiteral("DgHideData")))
        SyncDgHideData();
}

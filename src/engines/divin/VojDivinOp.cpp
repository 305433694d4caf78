#include "engines/divin/VojDivinOp.h"

#include "foundation/lang/TermTable.h"
#include "foundation/xml/VojXML.h"

namespace {

using HexOp = TVojHexagramOp;

// The run from "TimeMode" on that both methods write, as rows of C. The
// plum method starts with its own time cast, and its scripts have no words
// for the time-cast rules.
template <class C>
constexpr std::array<TOptionField<C>, 12> HexagramRows(int TimeModeDefault, bool TimeWords)
{
    using R = TOptionRows<C>;
    return {
        R::template Row<&HexOp::TimeMode>("TimeMode")
            .Def(TimeModeDefault)
            .Choices(2)
            .Word(TimeWords ? u"時間卦排法" : nullptr)
            .Screen(),
        R::template Row<&HexOp::TimeChgMode>("TimeChgMode")
            .Def(0)
            .Choices(2)
            .Word(TimeWords ? u"變爻排法" : nullptr)
            .Screen(),
        R::template Row<&HexOp::Live12Mode>("Live12Mode").Def(0).Choices(2).Word(u"長生排法").Screen(),
        R::template Row<&HexOp::FstMode>("FstMode").Def(0).Choices(2).Word(u"伏神排法").Screen(),
        R::template Row<&HexOp::TgDgMode>("TgDgMode").Def(0).Choices(4).Word(u"納甲排法").Screen(),
        R::template Row<&HexOp::IntimateChgMode>("IntimateChgMode").Def(0).Choices(2).Word(u"變卦六親排法").Screen(),
        R::template Row<&HexOp::PlumGoodBadMode>("PlumGoodBadMode").Def(0).Choices(2).Word(u"體用吉凶排法").Screen(),
        R::template Row<&HexOp::ShowFiveColor>("ShowFiveColor").Def(0).Choices(2).Word(u"顯示五行顏色").Screen(),
        R::template Row<&HexOp::ShowBitMode>("ShowBitMode").Def(0).Choices(2).Word(u"顯示爻符").Screen(),
        R::template Row<&HexOp::ShowTG>("ShowTG").Def(1).Choices(3).Word(u"顯示裝卦干").Screen(),
        R::template Row<&HexOp::ShowIntimateMode>("ShowIntimateMode").Def(0).Choices(2).Word(u"顯示六親").Screen(),
        R::template Row<&HexOp::ShowAnimailMode>("ShowAnimailMode").Def(0).Choices(2).Word(u"顯示六獸").Screen(),
    };
}

using DivinRow = TOptionRows<TVojDivinOp>;
constexpr auto DivinFields = JoinOptionRows<TVojDivinOp>(
    std::array{
        DivinRow::Row<&HexOp::AgeMode>("AgeMode").Def(9).Choices(10).Word(u"年齡排法").Screen(),
        DivinRow::Row<&HexOp::Divin3Mode>("Divin3Mode").Def(0).Choices(4).Word(u"三數排法").Screen(),
    },
    HexagramRows<TVojDivinOp>(0, true));

using PlumRow = TOptionRows<TVojPlumOp>;
// The grade symbols have no constant default: Init takes them from the
// term lists. The settings screen picks them from those lists by their own
// keys.
constexpr auto PlumFields = JoinOptionRows<TVojPlumOp>(
    std::array{
        PlumRow::Row<&HexOp::AgeMode>("AgeMode").Def(9).Choices(10).Word(u"年齡排法").Screen(),
        PlumRow::Row<&TVojPlumOp::Divin2Mode>("Divin2Mode").Def(0).Choices(4).Word(u"二數排法").Screen(),
        PlumRow::Row<&HexOp::Divin3Mode>("Divin3Mode").Def(0).Choices(5).Word(u"三數排法").Screen(),
        PlumRow::Row<&TVojPlumOp::DivinWordMode>("DivinWordMode").Def(0).Choices(2).Screen(),
    },
    HexagramRows<TVojPlumOp>(1, false),
    std::array{
        PlumRow::Row<&TVojPlumOp::ShowFKSwap>("ShowFKSwap").Def(0).Choices(2).Word(u"互卦順序").Screen(),
        // A missing symbol attribute keeps the entry; an empty one is the
        // user's choice to hide the symbols and is taken as it is.
        PlumRow::Row<&TVojPlumOp::GoodBadSymbol>("GoodBadSymbol").Word(u"顯示吉凶"),
    });

// The set of symbols a term list gives for grades (its third entry), or
// the built-in set when the list is not loaded.
QString SymbolSet(const QStringList &List, const QString &BuiltIn)
{
    return List.size() > 2 && !List.at(2).isEmpty() ? List.at(2) : BuiltIn;
}

} // namespace

TVojDivinOp::TVojDivinOp(TVojDate *VojDate1) : TVojRowsOp(VojDate1)
{
    Init();
}

std::span<const TOptionField<TVojDivinOp>> TVojDivinOp::Fields()
{
    return DivinFields;
}

void TVojDivinOp::InitOptions()
{
    ApplyOptionDefaults(*this, Fields());
}

TVojPlumOp::TVojPlumOp(TVojDate *VojDate1) : TVojRowsOp(VojDate1)
{
    Init();
}

std::span<const TOptionField<TVojPlumOp>> TVojPlumOp::Fields()
{
    return PlumFields;
}

void TVojPlumOp::InitOptions()
{
    ApplyOptionDefaults(*this, Fields());
    GoodBadSymbol[0] = SymbolSet(Term::GoodBadSymbol, QStringLiteral("○╳△"));
    GoodBadSymbol[1] = SymbolSet(Term::GoodBadSymbol1, QStringLiteral("◎○△╳※"));
}

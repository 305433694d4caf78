#include "engines/divin/VojDivinOp.h"

#include "engines/base/VojOpXML.h"

#include "foundation/lang/TermTable.h"
#include "foundation/xml/VojXML.h"

using namespace OpXML;

namespace {

template <class IO, class Op>
void VisitCommon(IO &io, Op &op)
{
    io.Data(QStringLiteral("TimeMode"), op.TimeMode);
    io.Data(QStringLiteral("TimeChgMode"), op.TimeChgMode);
    io.Data(QStringLiteral("Live12Mode"), op.Live12Mode);
    io.Data(QStringLiteral("FstMode"), op.FstMode);
    io.Data(QStringLiteral("TgDgMode"), op.TgDgMode);
    io.Data(QStringLiteral("IntimateChgMode"), op.IntimateChgMode);
    io.Data(QStringLiteral("PlumGoodBadMode"), op.PlumGoodBadMode);
    io.Data(QStringLiteral("ShowFiveColor"), op.ShowFiveColor);
    io.Data(QStringLiteral("ShowBitMode"), op.ShowBitMode);
    io.Data(QStringLiteral("ShowTG"), op.ShowTG);
    io.Data(QStringLiteral("ShowIntimateMode"), op.ShowIntimateMode);
    io.Data(QStringLiteral("ShowAnimailMode"), op.ShowAnimailMode);
}

template <class IO, class Op>
void VisitDivin(IO &io, Op &op)
{
    io.Data(QStringLiteral("AgeMode"), op.AgeMode);
    io.Data(QStringLiteral("Divin3Mode"), op.Divin3Mode);
    VisitCommon(io, op);
}

template <class IO, class Op>
void VisitPlum(IO &io, Op &op)
{
    io.Data(QStringLiteral("AgeMode"), op.AgeMode);
    io.Data(QStringLiteral("Divin2Mode"), op.Divin2Mode);
    io.Data(QStringLiteral("Divin3Mode"), op.Divin3Mode);
    io.Data(QStringLiteral("DivinWordMode"), op.DivinWordMode);
    VisitCommon(io, op);
    io.Data(QStringLiteral("ShowFKSwap"), op.ShowFKSwap);
}

// The set of symbols a term list gives for grades (its third entry), or
// the built-in set when the list is not loaded.
QString SymbolSet(const QStringList &List, const QString &BuiltIn)
{
    return List.size() > 2 && !List.at(2).isEmpty() ? List.at(2) : BuiltIn;
}

} // namespace

void TVojHexagramOp::InitCommon(int TimeMode1)
{
    AgeMode = 9;
    Divin3Mode = 0;
    TimeMode = TimeMode1;
    TimeChgMode = 0;
    Live12Mode = 0;
    FstMode = 0;
    TgDgMode = 0;
    IntimateChgMode = 0;
    PlumGoodBadMode = 0;
    ShowFiveColor = 0;
    ShowBitMode = 0;
    ShowTG = 1;
    ShowIntimateMode = 0;
    ShowAnimailMode = 0;
}

TVojDivinOp::TVojDivinOp(TVojDate *VojDate1) : TVojHexagramOp(VojDate1)
{
    Init();
}

void TVojDivinOp::InitOptions()
{
    InitCommon(0);
}

void TVojDivinOp::SaveOptions(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    VisitDivin(writer, *this);
}

void TVojDivinOp::LoadOptions(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitDivin(reader, *this);
}

TVojPlumOp::TVojPlumOp(TVojDate *VojDate1) : TVojHexagramOp(VojDate1)
{
    Init();
}

void TVojPlumOp::InitOptions()
{
    InitCommon(1);
    Divin2Mode = 0;
    DivinWordMode = 0;
    ShowFKSwap = 0;
    GoodBadSymbol[0] = SymbolSet(Term::GoodBadSymbol, QStringLiteral("○╳△"));
    GoodBadSymbol[1] = SymbolSet(Term::GoodBadSymbol1, QStringLiteral("◎○△╳※"));
}

void TVojPlumOp::SaveOptions(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    VisitPlum(writer, *this);
    writer.Array(QStringLiteral("GoodBadSymbol"), GoodBadSymbol);
}

// A missing symbol attribute keeps the entry; an empty one is the user's
// choice to hide the symbols and is taken as it is.
void TVojPlumOp::LoadOptions(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitPlum(reader, *this);
    ReadArray(Element, QStringLiteral("GoodBadSymbol"), GoodBadSymbol);
}

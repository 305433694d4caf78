#include "engines/base/VojRenOp.h"

#include "foundation/lang/TermTable.h"

TRenTexts RenTexts(const QStringList &List, const QString &BuiltIn)
{
    const QStringList texts = List.size() == 12 ? List : BuiltIn.split(u',');
    TRenTexts out;
    for (int i = 0; i < 12 && i < texts.size(); ++i)
        out[i] = texts.at(i);
    return out;
}

void TVojRenOp::InitRenTexts()
{
    SixzGodShowStr = RenTexts(Term::SixzGods, QStringLiteral("貴,蛇,朱,合,勾,青,空,白,常,玄,陰,后"));
}

void TVojRenOp::AssignRen(const TVojRenOp &Source)
{
    AgeMode = Source.AgeMode;
    GuiMode = Source.GuiMode;
    ShowItemText = Source.ShowItemText;
    SixzGodShowStr = Source.SixzGodShowStr;
}

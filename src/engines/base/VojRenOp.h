#pragma once
// What the gold-formula and the six-ren options share: the age rule of the
// querent's moving year, the noble-god rule, whether the chart shows the
// matter text and the display texts of the twelve heavenly generals. Each
// class writes them among its own options, in its own order.
#include "engines/base/VojOpBase.h"

#include <array>
#include <cstdint>
#include <QString>
#include <QStringList>

using TRenTexts = std::array<QString, 12>;

class TVojRenOp : public TVojOpBase
{
public:
    using TVojOpBase::TVojOpBase;

    std::uint8_t AgeMode = 9;
    int GuiMode = 0;
    int ShowItemText = 1;
    TRenTexts SixzGodShowStr; // 貴, 蛇, 朱 ...

protected:
    void InitRen(int GuiMode1);
    void AssignRen(const TVojRenOp &Source);
};

// The twelve entries of a term list, or the built-in comma text when the
// list is not loaded with twelve entries.
TRenTexts RenTexts(const QStringList &List, const QString &BuiltIn);

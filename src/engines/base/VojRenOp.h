#pragma once
// What the gold-formula and the six-ren options share: the age rule of the
// querent's moving year, the noble-god rule, whether the chart shows the
// matter text and the display texts of the twelve heavenly generals. Each
// class writes them among its own options, in its own order.
#include "engines/base/VojOpBase.h"
#include "foundation/options/VojOptionFields.h"

#include <array>
#include <cstdint>
#include <QString>
#include <QStringList>

using TRenTexts = std::array<QString, 12>;

class TVojRenOp : public TVojOpBase
{
public:
    using TVojOpBase::TVojOpBase;

    // The defaults are in the option rows of each class.
    std::uint8_t AgeMode{};
    int GuiMode{};
    int ShowItemText{};
    TRenTexts SixzGodShowStr; // 貴, 蛇, 朱 ...

protected:
    // The generals' texts: from their term list, not a constant.
    void InitRenTexts();
    void AssignRen(const TVojRenOp &Source);
};

// The rows of the shared options, for the option tables of class C; the
// noble-god rule's default and the matter text's settings key differ.
template <class C>
struct TRenRows
{
    using R = TOptionRows<C>;
    static constexpr TOptionField<C> AgeMode =
        R::template Row<&TVojRenOp::AgeMode>("AgeMode").Def(9).Choices(10).Word(u"年齡排法").Screen();
    static constexpr TOptionField<C> GuiMode(int Default)
    {
        return R::template Row<&TVojRenOp::GuiMode>("GuiMode").Def(Default).Choices(3).Word(u"貴人排法").Screen();
    }
    static constexpr TOptionField<C> ShowItemText(const char *ScreenKey)
    {
        return R::template Row<&TVojRenOp::ShowItemText>("ShowItemText").Def(1).Choices(2).Screen(ScreenKey);
    }
    static constexpr TOptionField<C> SixzGodShow =
        R::template Row<&TVojRenOp::SixzGodShowStr>("SixzGodShow").Word(u"六壬貴神$");
};

// The twelve entries of a term list, or the built-in comma text when the
// list is not loaded with twelve entries.
TRenTexts RenTexts(const QStringList &List, const QString &BuiltIn);

// Properties of stems, branches and sixty-cycle pillars against the natal
// chart of the core object.
#include "script/interpreter/VojProgValueProps.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "core/soft/VojSoft.h"
#include "engines/gv/VojFateGvStars.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgPropText.h"

namespace {

// A value with the word list of its text form.
struct TStemPropValue
{
    int Value;
    const QStringList *List;
};

QVariant ShownTenStar(const TVojProg &Prog, int Star, bool AsText)
{
    const TVojFateOp *op = ProgProp::FateOp(Prog);
    if (!AsText)
        return Star;
    return op ? ProgProp::Word(Star, op->TenStarShowStr) : ProgProp::Word(Star, Term::TenStar);
}

QVariant ShownStage(const TVojProg &Prog, int Stage, bool AsText)
{
    const TVojFateOp *op = ProgProp::FateOp(Prog);
    if (!AsText)
        return Stage;
    return op ? ProgProp::Word(Stage, op->CSShowStr) : ProgProp::Word(Stage, Term::CS);
}

int TenStarKind(int Star)
{
    return Star < 0 ? -1 : GetTenStarType(Star);
}

int Change4Star(const TVojProg &Prog, int Stem, int Which)
{
    const TVojFateOp *op = ProgProp::FateOp(Prog);
    if (!op)
        return -1;
    TChange4Type c4{};
    Change4Acc(c4, *op, Stem);
    return c4[size_t(Which)];
}

const TVojDate *BirthDate(const TVojProg &Prog)
{
    return Prog.VojSoft_ ? &Prog.VojSoft_->MyData().FateDate() : nullptr;
}

TStemPropValue StemValue(TVojProg &Prog, const TVojDate *Date, int s, int Prop)
{
    const TVojFate *fate = ProgProp::Fate(Prog);
    if (!Date)
        Date = BirthDate(Prog);
    switch (Prop) {
    case 0: return {s % 2, &Term::IY};
    case 1: return {ProgProp::StemFive(s), &Term::Five};
    case 4: return {ProgProp::SeasonStatus(Prog, ProgProp::StemFive(s)), &Term::Won};
    case 5: return {fate ? ProgProp::StemStrength(Prog, s) : -1, &Term::Stem};
    case 6: return {fate ? fate->TGAll[size_t(s)] : -1, &Term::Stem};
    case 7: return {Date ? Date->ToTG(s) : -1, &Term::Stem};
    case 8: return {Date ? Date->ToRoot(s) : -1, &Term::Stem};
    case 9:
    case 10:
    case 11:
    case 12: return {Change4Star(Prog, s, Prop - 9), &Term::Star};
    case 13: return {fate ? fate->UseBadGodTG[size_t(s)] : -1, &Term::UseBadGod};
    default: return {s, &Term::Stem};
    }
}

} // namespace

int GetHiddenStemInOrder(const TVojProg &Prog, int Branch, int Position)
{
    static constexpr int orders[4][3] = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {1, 0, 2}};
    const TVojFateOp *op = ProgProp::FateOp(Prog);
    const int row = op ? op->DgHidePos : 0;
    if (Branch < 0 || row < 0 || row > 3 || Position < 0 || Position > 2)
        return -1;
    return GetHiddenStemShown(Branch % 12, orders[row][Position]);
}

QVariant GetStemPropValue(TVojProg &Prog, const TVojDate *Date, int Stem, int Prop, bool AsText)
{
    if (Stem < 0)
        return AsText ? QVariant(Term::Space) : QVariant(Stem);
    const int s = Stem % 10;
    if (Prop == 2 || Prop == 3) {
        const int star = ProgProp::TenStarOf(Prog, s);
        return Prop == 2 ? ShownTenStar(Prog, star, AsText)
               : AsText  ? ProgProp::Word(TenStarKind(star), Term::TenStarType)
                         : QVariant(TenStarKind(star));
    }
    const TStemPropValue v = StemValue(Prog, Date, s, Prop);
    return AsText ? ProgProp::Word(v.Value, *v.List) : QVariant(v.Value);
}

QVariant GetBranchPropValue(TVojProg &Prog, int Branch, int Prop, bool AsText)
{
    if (Branch < 0)
        return AsText ? QVariant(Term::Space) : QVariant(Branch);
    const int b = Branch % 12;
    const TVojFate *fate = ProgProp::Fate(Prog);
    auto word = [AsText](int v, const QStringList &list) { return AsText ? ProgProp::Word(v, list) : QVariant(v); };
    switch (Prop) {
    case 0: return word(b % 2, Term::IY);
    case 1: return word(GetBranchFive(b), Term::Five);
    case 2: return ShownTenStar(Prog, ProgProp::TenStarOf(Prog, GetHiddenStemInOrder(Prog, b, 0)), AsText);
    case 3: return word(TenStarKind(ProgProp::TenStarOf(Prog, GetHiddenStemInOrder(Prog, b, 0))), Term::TenStarType);
    case 4:
    case 5:
    case 6: return word(GetHiddenStemInOrder(Prog, b, Prop - 4), Term::Stem);
    case 7:
    case 8:
    case 9: return ShownTenStar(Prog, ProgProp::TenStarOf(Prog, GetHiddenStemInOrder(Prog, b, Prop - 7)), AsText);
    case 10:
    case 11:
    case 12:
        return word(TenStarKind(ProgProp::TenStarOf(Prog, GetHiddenStemInOrder(Prog, b, Prop - 10))),
                    Term::TenStarType);
    case 13: return word(fate ? fate->UseBadGodDG[size_t(b)] : -1, Term::UseBadGod);
    default: return word(b, Term::Bran);
    }
}

QString BuildSpiritList(const TVojProg &Prog, int Row, const QString &Separator, TSpiritListMode Mode)
{
    const TVojFate *fate = ProgProp::Fate(Prog);
    const TVojFateOp *op = ProgProp::FateOp(Prog);
    QStringList taken;
    if (fate && op && Row >= 0 && Row < BgGodRows)
        for (int j = 0; j < BgGodCount; ++j)
            if (fate->God[size_t(Row)][size_t(j)] > 0 && op->GodShow[size_t(j)])
                taken << (Mode == TSpiritListMode::Numbers ? QString::number(j) : op->GodShowStr[size_t(j)]);
    switch (Mode) {
    case TSpiritListMode::Terminated: return taken.join(Separator) + Separator;
    case TSpiritListMode::Quoted: return u'\'' + taken.join(Separator) + u'\'';
    default: return taken.join(Separator);
    }
}

namespace {

// The age, in the date's year, of a person born in the most recent year of
// the pillar that clashes with P (1..60).
int ClashAge(const TVojDate &Date, const TPillar &P)
{
    TPillar clash(GetDirectClashPillar(P.FG()));
    clash.AccAge(Date.P4[PillarYear].FG());
    return clash.Age();
}

QVariant PillarSixty(const TVojDate &Date, const TPillar &P, int Prop, bool AsText)
{
    auto word = [AsText](int v, const QStringList &list) { return AsText ? ProgProp::Word(v, list) : QVariant(v); };
    switch (Prop) {
    case 4: return word(P.Five(), Term::Five);
    case 5: return word(P.Five60(), Term::FiveSound);
    case 10: return word(P.HLDivin(), Term::Divin64);
    case 11: return word(P.HLDivinUp(), Term::Divin8);
    case 12: return word(P.HLDivinDown(), Term::Divin8);
    case 13: return word(P.SKDivin(), Term::Divin64);
    case 14: return word(P.SKDivinUp(), Term::Divin8);
    case 15: return word(P.SKDivinDown(), Term::Divin8);
    case 16: {
        const int n = P.SKFive();
        return AsText ? (n < 0 ? QVariant(Term::Space) : ProgProp::Word(GetNumberFive(n, 1), Term::Five)) : QVariant(n);
    }
    case 17: {
        const int n = P.SKYun();
        return AsText ? (n < 0 ? QVariant(Term::Space) : QVariant(Term::GB.value(n).left(1))) : QVariant(n);
    }
    case 20: {
        const int fg = P.FG() < 0 ? -1 : GetDirectClashPillar(P.FG());
        return AsText ? ProgProp::PillarWord(fg) : QVariant(fg);
    }
    case 21: {
        const QVariant age = P.FG() < 0 ? -1 : ClashAge(Date, P);
        return AsText ? ProgProp::Plain(age) : age;
    }
    case 22: {
        // The year of the clashing pillar counts from the solar-term year, so
        // the weeks between the lunar new year and the start of spring (and
        // the reverse) name the same year as the pillar of the date.
        const QVariant year = P.FG() < 0 ? -1 : Date.YearJ - ClashAge(Date, P) + 1;
        return AsText ? ProgProp::Plain(year) : year;
    }
    default: return AsText ? ProgProp::PillarWord(P.FG()) : QVariant(P.FG());
    }
}

} // namespace

QVariant GetPillarPropValue(TVojProg &Prog, const TVojDate &Date, const TPillar &Pillar, int SpiritRow, int Prop,
                            bool AsText)
{
    const TVojFateOp *op = ProgProp::FateOp(Prog);
    const int mode = op ? op->BgLive12Mode : 0;
    auto word = [AsText](int v, const QStringList &list) { return AsText ? ProgProp::Word(v, list) : QVariant(v); };
    switch (Prop) {
    case 0: return word(Pillar.FG() < 0 ? -1 : Pillar.FG() % 2, Term::IY);
    case 2: return word(Pillar.TG(), Term::Stem);
    case 3: return word(Pillar.DG(), Term::Bran);
    case 6: return ShownTenStar(Prog, ProgProp::TenStarOf(Prog, Pillar.TG()), AsText);
    case 7: return word(TenStarKind(ProgProp::TenStarOf(Prog, Pillar.TG())), Term::TenStarType);
    case 8: return ShownStage(Prog, GetLive12Stage(-1, ProgProp::DayMaster(Prog), Pillar.DG(), mode), AsText);
    case 9: return ShownStage(Prog, GetLive12Stage(-1, Pillar.TG(), Pillar.DG(), mode), AsText);
    case 18:
        return AsText ? BuildSpiritList(Prog, SpiritRow, QStringLiteral("','"), TSpiritListMode::Quoted)
                      : BuildSpiritList(Prog, SpiritRow, QStringLiteral("."), TSpiritListMode::Terminated);
    case 19: return BuildSpiritList(Prog, SpiritRow, QStringLiteral(","), TSpiritListMode::Numbers);
    default: return PillarSixty(Date, Pillar, Prop, AsText);
    }
}

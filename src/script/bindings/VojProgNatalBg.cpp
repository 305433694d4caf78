/*
 * Answers script atoms of the Bg object from the fate chart that the run's VojSoft_ holds.
 * ResolveBgProp parses the token into a code and a text flag; GetBgPropValue takes the raw value
 * from BgNumber and, when text is wanted and the value is an int, turns it into a word through
 * PillarText, TenStarText or the list that BgTextList picks. The codes are positions in the
 * property word list, so enum, switches and list have to stay in step. Reading is not wholly
 * passive: the hint codes run AccFG6TS on the chart before they read its memo fields.
 */
#include "script/bindings/VojProgNatal.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateRelations.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"

namespace {

// Property codes of the list `BgProp` that need more than one field.
enum TBgCode : int {
    BgKey = 0,
    // Stands for the five codes 1 to 5; the range ends where BgWonFirst begins.
    BgUseFirst = 1, // 用神 .. 忌神
    // Stands for the five codes 6 to 10, so BgTaiUan has to stay at 11.
    BgWonFirst = 6, // 旺 相 死 囚 休
    BgTaiUan = 11,
    BgTaiSh,
    BgYearSpace1,
    BgDaySpace1,
    BgYearSpace2,
    BgDaySpace2,
    BgLayoutCode,
    BgMyLayout,
    BgHouseDivin,
    BgMainFG,
    BgMainTG,
    BgMainDG,
    BgBodyFG,
    BgBodyTG,
    BgBodyDG,
    BgWeightJH,
    BgWeight,
    BgBone,
    BgGonCode,
    BgPersonTG,
    BgPersonStar,
    BgNature,
    BgDayWon,
    BgDayWon1,
    BgNowBig,
    BgGoBack,
    BgBigFirstAge,
    BgBigStartAge,
    BgBigEndAge,
    BgAnimal,
    BgSeason,
    BgJHDays,
    BgJHDays1,
    BgBigYear,
    BgBigMonth,
    BgBigDay,
    BgBigTG,
    BgBigJH,
    BgBigJHDay,
    BgJHNearDay,
    BgHint4First, // 天干提示, 地支提示1, 地支提示2
    // With BgHint4First at 51, the second hint group takes 54 to 56 and BgIY lands on 57.
    BgHint6First = BgHint4First + 3,
    BgIY = BgHint6First + 3,
};

// First argument of GetTenStar for BgNature, where the day stem moves to second place;
// BgPersonStar passes the day stem first.
constexpr int ReferenceStemGeng = 7;

QString TenStarText(const TVojFate &F, int Star)
{
    // A negative star is padding and is settled before VojFateOp is needed; a missing VojFateOp or
    // a star past its array gives empty text instead.
    if (Star < 0)
        return Term::Space;
    return F.VojFateOp ? ElementOr(F.VojFateOp->TenStarShowStr, Star) : QString();
}

QVariant HintValue(TVojFate &F, int Code)
{
    const bool sixPillars = Code >= BgHint6First;
    // Both hint groups read the same three memo fields, so the call for the wanted group has to
    // come directly before the read.
    F.AccFG6TS(sixPillars, nullptr, nullptr);
    // Works for both groups because they lie exactly three codes apart: code 55 gives (55 - 51) %
    // 3 = 1, hence DGMemo1.
    const int which = (Code - BgHint4First) % 3;
    return which == 0 ? F.TGMemo : which == 1 ? F.DGMemo1 : F.DGMemo2;
}

int BigEndAge(const TVojFate &F)
{
    // The start age of the current period is compared with that of entry 1. A period before entry
    // 1 ends the year before it starts; any other lasts ten years. With entry 1 at age 4, a start
    // of 0 ends at 3 and a start of 24 ends at 33.
    const int a = ElementOr(F.BgBigPP, F.NowFlowBig).Age();
    const int b = F.BgBigPP[1].Age();
    return a < b ? b - 1 : a + 9;
}

// The code's value as a number, or the text of the rows that only have text.
QVariant BgNumber(TVojProg &Prog, TVojFate &F, int Code)
{
    const TVojDate &date = F.MyData->FateDate();
    const int dayStem = date.P4[2].TG();
    switch (Code) {
    case BgKey: return Prog.FormatChartRecordKey(1);
    case BgTaiUan: return F.TaiUan;
    case BgTaiSh: return F.TaiSh;
    case BgYearSpace1: return F.YearSpaceDie;
    case BgDaySpace1: return F.DaySpaceDie;
    // The second branch of the pair is the one after the first, wrapping from 11 to 0.
    case BgYearSpace2: return (F.YearSpaceDie + 1) % 12;
    case BgDaySpace2: return (F.DaySpaceDie + 1) % 12;
    case BgLayoutCode: return F.BgLayout;
    // The chart's own layout text wins over the word for the layout code. Either way the result is
    // text, so the text flag changes nothing here.
    case BgMyLayout: return F.MyData->MyBgLayout.isEmpty() ? Term::BgLayout.value(F.BgLayout) : F.MyData->MyBgLayout;
    case BgHouseDivin: return F.HouseDivin;
    case BgMainFG: return date.MainPP.FG();
    case BgMainTG: return date.MainPP.TG();
    case BgMainDG: return date.MainPP.DG();
    case BgBodyFG: return date.BodyPP.FG();
    case BgBodyTG: return date.BodyPP.TG();
    case BgBodyDG: return date.BodyPP.DG();
    case BgWeightJH: return F.WeightJH;
    case BgWeight: return F.Weight;
    case BgBone: return F.Bone;
    case BgGonCode: return F.BgGon;
    case BgPersonTG: return F.PersonTG;
    case BgPersonStar: return GetTenStar(dayStem, F.PersonTG);
    case BgNature: return GetTenStar(ReferenceStemGeng, dayStem);
    case BgDayWon: return F.DayWon;
    case BgDayWon1: return F.DayWon1;
    case BgNowBig: return F.NowFlowBig;
    case BgGoBack: return F.GoBack;
    case BgBigFirstAge: return F.BgBigPP[1].Age();
    case BgBigStartAge: return ElementOr(F.BgBigPP, F.NowFlowBig).Age();
    case BgBigEndAge: return BigEndAge(F);
    // UseFG decides whether the animal follows the branch of the year pillar or the date's
    // separate Bir12 number.
    case BgAnimal: return F.MyData->UseFG ? date.P4[0].DG() : date.Bir12;
    case BgSeason: return date.Season;
    case BgJHDays: return F.JHDays;
    case BgJHDays1: return F.JHDays1;
    case BgBigYear: return F.BigYear;
    case BgBigMonth: return F.BigMonth;
    case BgBigDay: return F.BigDay;
    case BgBigTG: return F.BigTG;
    case BgBigJH: return F.BigJH;
    case BgBigJHDay: return F.BigJHDay;
    case BgJHNearDay: return F.JHNearDay;
    case BgIY: return F.IY;
    default: break;
    }
    // The codes that share one formula are handled by range after the switch; code 3 reads SUS[2].
    if (Code >= BgUseFirst && Code < BgWonFirst)
        return F.SUS[size_t(Code - BgUseFirst)];
    // Rotates the five elements so that the first code gives Won itself: with Won = 3, code 8
    // gives (2 + 3) % 5 = 0.
    if (Code >= BgWonFirst && Code < BgTaiUan)
        return (Code - BgWonFirst + F.Won) % 5;
    if (Code >= BgHint4First && Code < BgIY)
        return HintValue(F, Code);
    return QVariant();
}

// The list whose word stands for a code's value, or null (no text form).
const QStringList *BgTextList(int Code)
{
    // Both five-code groups, 1 to 10, hold element numbers and so share one list.
    if (Code >= BgUseFirst && Code < BgTaiUan)
        return &Term::Five;
    switch (Code) {
    case BgYearSpace1:
    case BgDaySpace1:
    case BgYearSpace2:
    case BgDaySpace2:
    case BgMainDG:
    case BgBodyDG: return &Term::Bran;
    case BgMainTG:
    case BgBodyTG:
    case BgPersonTG:
    case BgBigTG: return &Term::Stem;
    case BgLayoutCode: return &Term::BgLayout;
    case BgHouseDivin: return &Term::Divin8;
    case BgAnimal: return &Term::Bir12;
    case BgSeason: return &Term::Season;
    case BgBigJH: return &Term::JH;
    case BgIY: return &Term::IY;
    default: return nullptr;
    }
}

} // namespace

QVariant GetBgPropValue(TVojProg &Prog, int Code, bool TextForm)
{
    if (!Prog.VojSoft_ || !Prog.VojSoft_->VojFate)
        return QVariant();
    TVojFate &fate = *Prog.VojSoft_->VojFate;
    const QVariant value = BgNumber(Prog, fate, Code);
    // Null and values that are already text leave here, so the lookups below can rely on an int.
    if (!TextForm || value.typeId() != QMetaType::Int)
        return value;
    const int v = value.toInt();
    // These hold sixty-cycle numbers, whose text joins two words and so cannot come from a single
    // list.
    if (Code == BgTaiUan || Code == BgTaiSh || Code == BgMainFG || Code == BgBodyFG)
        return PillarText(v);
    if (Code == BgPersonStar || Code == BgNature)
        return TenStarText(fate, v);
    // A code without a list, such as an age, falls through and stays a number even in text form.
    if (const QStringList *list = BgTextList(Code))
        return TermOrSpace(*list, v);
    return value;
}

bool ResolveBgProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    TObjectAtom atom;
    // An index in brackets is accepted after the word, but it does not affect the value.
    if (!ParseObjectAtom(Prog, Token, ObjectWord(ProgObjectCode::Bg), Term::BgProp, true, atom))
        return false;
    Value = GetBgPropValue(Prog, atom.Code, atom.TextForm);
    return true;
}

// "玄卦" and "紫卦": the stored Xuan Gua and card-spread casts.
#include "script/bindings/VojProgDivination.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgCastRecord.h"
#include "script/interpreter/VojProg.h"

#include <iterator>

namespace {

constexpr int ObjectBgDivinCast = 12; // "玄卦" in `ProgObject`
constexpr int ObjectGvDivinCast = 13; // "紫卦"
constexpr int ModuleBgDivinCast = 16;
constexpr int ModuleGvDivinCast = 22;

using W = TCastWord;
// `BgDivinProp` by position; "自訂" (6) reads 0: the cast has no custom form.
constexpr TCastWord BgDivinWords[] = {W::BarCode,    W::Count,     W::Class,    W::None,    W::None,     W::Item,
                                      W::None,       W::Longitude, W::Latitude, W::Toponym, W::TimeZone, W::UseTimeZone,
                                      W::CreateDate, W::Memo,      W::Note,     W::VarList};
// `GvDivinProp` 0..17; 5 and 6 are the card and spread kinds, "自訂" (8)
// reads 0 as for the Xuan Gua cast; 18.. are the cards.
constexpr TCastWord GvDivinWords[] = {
    W::BarCode,   W::Count,    W::Class,   W::None,     W::None,        W::None,       W::None, W::Item, W::None,
    W::Longitude, W::Latitude, W::Toponym, W::TimeZone, W::UseTimeZone, W::CreateDate, W::Memo, W::Note, W::VarList};
enum TGvDivinCode : int {
    GvCardType = 5,
    GvSpread = 6,
    GvCardNames = 18,
    GvCaptionFirst,
    GvOneItem = GvCaptionFirst + 3,
    GvOneText
};

// The read word of Rest in List (a trailing "$" asks for the text form), or -1.
int CastWordCode(const QString &Rest, const QStringList &List, bool &Mark)
{
    return Rest.isEmpty() ? -1 : IndexOfVarName(List, Rest, Mark);
}

// The names of the spread's cards, each quoted, a comma after every card
// but the last position; an empty card adds nothing.
QString CardNames(const TMyGvDivin &R)
{
    const int last = GvDivinPositionCount(R.VojMpGvDivinType) - 1;
    QString out;
    for (int i = 0; i <= last && i < GvDivinCardMax; ++i) {
        const QString &name = R.CardData[size_t(i)];
        if (name.isEmpty())
            continue;
        out += u'\'' + name + u'\'';
        if (i < last)
            out += u',';
    }
    return out;
}

QVariant GvDivinValue(TVojProg &Prog, const TMyGvDivin &R, int Code, bool Mark)
{
    if (Code < int(std::size(GvDivinWords)) && GvDivinWords[Code] != W::None)
        return CastRecordValue(Prog, R, GvDivinWords[Code], ModuleGvDivinCast, Prog.VojSoft_->MyData().GvDivinCount,
                               Mark);
    switch (Code) {
    case GvCardType: return int(R.GvDivinCardType);
    case GvSpread: return int(R.VojMpGvDivinType);
    case GvCardNames: return CardNames(R);
    case GvOneItem: return R.OneItem;
    case GvOneText: return R.OneText;
    default: break;
    }
    if (Code >= GvCaptionFirst && Code < GvCaptionFirst + 3)
        return R.FrontCaption[size_t(Code - GvCaptionFirst)];
    return 0;
}

// The text form turns a negative number into the blank; other values stay.
QVariant Shown(const QVariant &V, bool Mark)
{
    return Mark && V.typeId() == QMetaType::Int && V.toInt() < 0 ? QVariant(Term::Space) : V;
}

} // namespace

bool ResolveBgDivinProp(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    bool mark = false;
    const int code = CastWordCode(ObjectRest(Atom, ObjectBgDivinCast), Term::BgDivinProp, mark);
    if (code < 0 || !Prog.VojSoft_)
        return false;
    const TMyBgDivin &r = Prog.VojSoft_->VojBgDivin->MyBgDivin();
    Value = Shown(code < int(std::size(BgDivinWords)) ? CastRecordValue(Prog, r, BgDivinWords[code], ModuleBgDivinCast,
                                                                        Prog.VojSoft_->MyData().BgDivinCount, mark)
                                                      : QVariant(0),
                  mark);
    return true;
}

bool ResolveGvDivinProp(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    bool mark = false;
    const int code = CastWordCode(ObjectRest(Atom, ObjectGvDivinCast), Term::GvDivinProp, mark);
    if (code < 0 || !Prog.VojSoft_)
        return false;
    Value = Shown(GvDivinValue(Prog, Prog.VojSoft_->VojGvDivin->MyGvDivin(), code, mark), mark);
    return true;
}

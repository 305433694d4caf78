/*
 * Gives scripts the values of the CMDJ and day-selection objects. A resolver parses the token into
 * a word code and a text flag, then a value function turns the code into a number, a name or a
 * dotted list. The ListSel functions build those lists from the day's marks, filtered and ordered
 * by the show flags and display order in its options. SeldayValue relies on code ranges that
 * follow the order of SeldayProp, so enum, field arrays and term list must change together.
 * ResolveSelKindProp only recognises words and delivers no value.
 */
#include "script/bindings/VojProgSelday.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgCastRecord.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"

namespace {

constexpr int ObjectCMDJWord = 14;
constexpr int ObjectSelday = 17;
constexpr int DashDay = 2;          // the day entry of the clash pillars
constexpr int SelMiscNoUse = 17;    // 不取 of `MpSelMisc`
constexpr int SelMiscNoUseAny = 18; // 宜事不取
constexpr int SelMiscBadAll = 19;   // 忌諸吉事

// The words of `CMDJProp` up to 變數; 用盤, 節氣宮位 and 12神 read the engine.
constexpr TCastWord CMDJWords[] = {
    TCastWord::BarCode,    TCastWord::Count,   TCastWord::Class,    TCastWord::None,
    TCastWord::None,       TCastWord::Item,    TCastWord::None,     TCastWord::Longitude,
    TCastWord::Latitude,   TCastWord::Toponym, TCastWord::TimeZone, TCastWord::UseTimeZone,
    TCastWord::CreateDate, TCastWord::Memo,    TCastWord::Note,     TCastWord::VarList,
};
// Codes are positions in CMDJProp. Code 6 is a None entry in CMDJWords because CMDJValue answers
// it itself, and 16 to 19 lie behind the table's end.
enum TCMDJCode : int { CmUseFG = 6, CmBoard = 16, CmTermPalace, CmGod12 };

QVariant CMDJValue(TVojProg &Prog, const TVojCMDJ &C, int Code, bool TextForm)
{
    // The engine's own words are answered before the record table is consulted. Only the term
    // palace has a text form here, cut to two characters; the other three give their number either
    // way.
    switch (Code) {
    case CmUseFG: return C.MyCMDJ().UseFG;
    case CmBoard: return int(C.VojMpCMDJType);
    case CmTermPalace: return TextForm ? QVariant(TermOrSpace(Term::GB, C.JHGon).left(2)) : QVariant(C.JHGon);
    case CmGod12: return C.God12[0];
    default: break;
    }
    // Only the upper end is tested, so the code must not be negative. A code behind the table
    // becomes None.
    const TCastWord word = Code < int(std::size(CMDJWords)) ? CMDJWords[Code] : TCastWord::None;
    return CastRecordValue(Prog, C.MyCMDJ(), word, 2, Prog.VojSoft_->MyData().CMDJCount, TextForm);
}

// The words of the list whose show flag is on and that Marked holds, in the
// display order; each followed by ".".
template <size_t N, typename TMarked>
QString ListWords(const QStringList &Words, const std::array<int, N> &Order, const std::array<bool, N> &Show,
                  TMarked &&Marked)
{
    QString out;
    // Order holds word codes, and a code outside 0..N-1 is skipped before it can index Show. With
    // Order {2, 0, 1}, word 2 hidden and all three marked, the result is word 0, a dot, word 1, a
    // dot. The mark is asked for only when the word is shown.
    for (const int code : Order)
        if (code >= 0 && size_t(code) < N && Show[size_t(code)] && Marked(code))
            out += Words.value(code) + u'.';
    return out;
}

QString OrNone(const QString &List, int NoneWord)
{
    // The substitute word also ends in a dot, so QuotedList can treat it like any other list.
    return List.isEmpty() ? Term::MpSelMisc.value(NoneWord) + u'.' : List;
}

// 'A','B' of A.B.
QString QuotedList(QString List)
{
    // An empty list stays empty; without this return it would become a pair of quotes.
    if (List.isEmpty())
        return List;
    // The last dot goes first, or the result would end in an empty quoted item. "A.B." becomes
    // "A.B", then each remaining dot turns into a quote, comma, quote sequence. A dot inside a
    // word would split that word as well.
    List.chop(1);
    return u'\'' + List.replace(u'.', QStringLiteral("','")) + u'\'';
}

// The explicit ends fix the ranges: 13 to 23 are the eleven directions of DirectionFields, 24 to
// 27 the four entries of ZTFields, and the lists run from 28 to the end.
enum TSeldayCode : int {
    SdCeDay = 0,
    SdBoDay,
    SdBaby,
    SdBabySeat,
    SdNoble1,
    SdNoble2,
    SdCall1,
    SdCall2,
    SdCallAge1,
    SdCallAge2,
    SdClash,
    SdClashAge,
    SdKill,
    SdDirFirst,
    SdDirLast = 23,
    SdZTFirst,
    SdZTLast = 27,
    SdGood,
    SdBad,
    SdBook0,
    SdBook1,
    SdBook2,
    SdAny,
    SdBadUse,
};

// 喜神方 .. 貴神方位, in the order of `SeldayProp`.
int TVojSelday::*const DirectionFields[] = {
    &TVojSelday::XiShenSeat8Pos,   &TVojSelday::FuShenSeat8Pos,   &TVojSelday::CaiShenSeat8Pos,
    &TVojSelday::CaiShenSeat8Pos1, &TVojSelday::CaiShenSeat8Pos2, &TVojSelday::CaiKuSeat8Pos,
    &TVojSelday::YangGuiSeat8Pos,  &TVojSelday::YinGuiSeat8Pos,   &TVojSelday::MoneyGodSeat8Pos,
    &TVojSelday::ShiiGodSeat8Pos,  &TVojSelday::GueyGodSeat8Pos,
};
// Indexed by code minus SdZTFirst, so code 25 reads JiaQuZTBH. The order must follow the enum
// range, as no name ties an entry to its word.
int TVojSelday::*const ZTFields[] = {&TVojSelday::JiaQuZT, &TVojSelday::JiaQuZTBH, &TVojSelday::YiJiuZT,
                                     &TVojSelday::ChuLingZT};

QString SeldayList(const TVojSelday &D, int Code)
{
    switch (Code) {
    case SdGood: return ListSelGodGood(D);
    case SdBad: return ListSelGodBad(D);
    case SdAny: return ListSelUseAny(D);
    case SdBadUse: return ListSelUseBad(D);
    // The three book codes are consecutive, so 30, 31 and 32 give books 0, 1 and 2.
    default: return ListSelUseBook(D, Code - SdBook0);
    }
}

QVariant SeldayValue(const TVojSelday &D, int Code, bool TextForm)
{
    // The lists form the top of the code range and are taken out first, so one comparison is
    // enough. The text form quotes the items for use as separate script strings.
    if (Code >= SdGood) {
        const QString list = SeldayList(D, Code);
        return TextForm ? QuotedList(list) : list;
    }
    if (Code >= SdDirFirst && Code <= SdDirLast)
        return ListValue(D.*DirectionFields[Code - SdDirFirst], TextForm, Term::Seat8Pos);
    // These values are returned as numbers, whether or not text was asked for.
    if (Code >= SdZTFirst && Code <= SdZTLast)
        return D.*ZTFields[Code - SdZTFirst];
    // Both clash words read this one pillar, the branch for the first and the age for the second.
    const TPillar &day = D.DashP4[DashDay];
    switch (Code) {
    case SdCeDay: return ListValue(D.CeDay, TextForm, Term::CeDay);
    case SdBoDay: return ListValue(D.BoDay, TextForm, Term::BoDay);
    case SdBaby: return ListValue(D.BabyGod, TextForm, Term::BabyGod);
    case SdBabySeat: return ListValue(D.BabyGodSeat, TextForm, Term::BabyGodSeat);
    // Paired words share a branch, and the distance from the first code selects the array element:
    // SdNoble2 - SdNoble1 = 1. The two codes must therefore stay adjacent, as must the call and
    // call-age pairs below.
    case SdNoble1:
    case SdNoble2: return ListValue(D.DTHour[size_t(Code - SdNoble1)], TextForm, Term::Bran);
    case SdCall1:
    case SdCall2: {
        const int fg = D.DFPP[size_t(Code - SdCall1)].FG();
        return TextForm ? QVariant(PillarText(fg)) : QVariant(fg);
    }
    case SdCallAge1:
    case SdCallAge2: return D.DFPP[size_t(Code - SdCallAge1)].Age();
    case SdClash: return ListValue(day.DG(), TextForm, Term::Bir12);
    case SdClashAge: return day.Age();
    // Only SdKill is left for this branch once the ranges above are taken out.
    default: return ListValue(D.KillPos, TextForm, Term::Pos4);
    }
}

} // namespace

// Gives an empty string when no shown word is marked, unlike the use lists below, which put a
// substitute word there. The day's options pointer must be set.
QString ListSelGodGood(const TVojSelday &Day)
{
    const TVojSeldayOp &op = *Day.VojSeldayOp;
    return ListWords(Term::SelGodGood, op.SelGodGoodOrder, op.SelGodGoodShow,
                     [&Day](int c) { return Day.SelGodGood[size_t(c)]; });
}

QString ListSelGodBad(const TVojSelday &Day)
{
    const TVojSeldayOp &op = *Day.VojSeldayOp;
    return ListWords(Term::SelGodBad, op.SelGodBadOrder, op.SelGodBadShow,
                     [&Day](int c) { return Day.SelGodBad[size_t(c)]; });
}

QString ListSelUseBook(const TVojSelday &Day, int Book)
{
    const TVojSeldayOp &op = *Day.VojSeldayOp;
    // A book number outside 0..2 falls back to book 0, so both -1 and 3 read the first book.
    const size_t book = size_t(Book >= 0 && Book < 3 ? Book : 0);
    return OrNone(ListWords(Term::SelUse, op.SelUseOrder, op.SelUseShow,
                            [&Day, book](int c) { return Day.SelUse[book][size_t(c)]; }),
                  SelMiscNoUse);
}

QString ListSelUseAny(const TVojSelday &Day)
{
    const TVojSeldayOp &op = *Day.VojSeldayOp;
    return OrNone(ListWords(Term::SelUse, op.SelUseOrder, op.SelUseShow,
                            [&Day](int c) {
                                // A mark in one of the three books is enough. The display order
                                // runs over the words, so a word marked in several books is not
                                // repeated for each.
                                return Day.SelUse[0][size_t(c)] || Day.SelUse[1][size_t(c)] || Day.SelUse[2][size_t(c)];
                            }),
                  SelMiscNoUseAny);
}

QString ListSelUseBad(const TVojSelday &Day)
{
    // The unfavourable uses have a mark array of their own but share the order and show flags of
    // the favourable ones. Hiding a use therefore removes it from both lists.
    const TVojSeldayOp &op = *Day.VojSeldayOp;
    return OrNone(
        ListWords(Term::SelUse, op.SelUseOrder, op.SelUseShow, [&Day](int c) { return Day.BadSelUse[size_t(c)]; }),
        SelMiscBadAll);
}

bool ResolveCMDJProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    TObjectAtom atom;
    // The engine is tested only after the token has parsed. A foreign token and an absent engine
    // both give false and leave Value as it was.
    if (!ParseObjectAtom(Prog, Token, ObjectWord(ObjectCMDJWord), Term::CMDJProp, false, atom) || !Prog.VojSoft_ ||
        !Prog.VojSoft_->VojCMDJ)
        return false;
    Value = CMDJValue(Prog, *Prog.VojSoft_->VojCMDJ, atom.Code, atom.TextForm);
    return true;
}

bool ResolveSeldayProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    TObjectAtom atom;
    if (!ParseObjectAtom(Prog, Token, ObjectWord(ObjectSelday), Term::SeldayProp, false, atom) || !Prog.VojSoft_ ||
        !Prog.VojSoft_->VojSelday)
        return false;
    // The day is read as the engine holds it; resolving a word starts no calculation.
    Value = SeldayValue(*Prog.VojSoft_->VojSelday, atom.Code, atom.TextForm);
    return true;
}

// Tells whether Token is a property word of the given kind. The parsed atom is dropped, so a
// caller learns neither the code nor the text flag.
bool ResolveSelKindProp(TVojProg &Prog, int Kind, const QString &Token)
{
    static const QStringList *const Lists[] = {&Term::SelMiscProp, &Term::SelMarryProp, &Term::SelInterProp,
                                               &Term::SelMixProp,  &Term::SelSKProp,    &Term::SelDSProp};
    constexpr int FirstKind = 22;
    // Kinds 22 to 27 map to entries 0 to 5: 22 to SelMiscProp and 27 to SelDSProp. The test must
    // come before the index below, and a new list must follow the order of the object words,
    // because the same number also picks the object's name.
    if (Kind < FirstKind || Kind >= FirstKind + int(std::size(Lists)))
        return false;
    TObjectAtom atom;
    return ParseObjectAtom(Prog, Token, ObjectWord(Kind), *Lists[Kind - FirstKind], false, atom);
}

/*
 * Answers script tokens about the compass and about the house chart. A house token loses its head
 * word and is tried first as a field of the house record; what remains goes to SystemAtom, which
 * chooses one of four systems and passes on to the reader for that system's palaces, layouts or
 * general values. The readers fetch a number and let Listed replace it with a term when the text
 * form is asked for. False means that the token was not recognised and that Value is unchanged.
 */
#include "script/bindings/VojProgHouse.h"

#include "core/soft/VojSoft.h"
#include "core/soft/VojSoftCompass.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgCastRecord.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"

#include <cmath>

namespace {

constexpr int ObjectCompass = 18;
constexpr int ObjectHouseWord = 19;
constexpr int MiscOfHouse = 4; // 的
// The values are positions in Term::HouseProp. SystemAtom compares the looked-up index with them
// and rejects anything above SysGB.
enum THouseSystem : int { SysBJ = 0, SysSK, SysCK, SysGB };

// `Seat8` order (坎 艮 震 巽 離 坤 兌 乾 中) to the board cell (column, row),
// drawn with south at the top and east on the left.
constexpr int SeatCell[9][2] = {{1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 1}};
// `Seat8` order to `Divin8` order.
constexpr int SeatTrigram[9] = {6, 7, 4, 5, 3, 0, 2, 1, 8};

QVariant Listed(const QStringList *List, int V, bool TextForm)
{
    if (!TextForm || !List)
        return V;
    return TermOrSpace(*List, V);
}

// The words of `HouseDataProp` in order; the last ones read the engine.
constexpr TCastWord HouseWords[] = {
    TCastWord::BarCode,  TCastWord::Count,   TCastWord::Class,    TCastWord::None,        TCastWord::None,
    TCastWord::Item,     TCastWord::None,    TCastWord::None,     TCastWord::None,        TCastWord::Longitude,
    TCastWord::Latitude, TCastWord::Toponym, TCastWord::TimeZone, TCastWord::UseTimeZone, TCastWord::CreateDate,
    TCastWord::None,     TCastWord::Memo,    TCastWord::Note,     TCastWord::VarList,
};

// Expects a code of 0 or more and an engine that is present; ResolveHouseProp checks both before
// the call. Codes 6, 7, 8 and 15 are read here and have None in HouseWords, while 19 and 20 lie
// beyond its 19 entries.
QVariant HouseData(TVojProg &Prog, const TVojHouse &H, int Code, bool TextForm)
{
    const TMyHouse &r = H.MyHouse();
    switch (Code) {
    case 6: return r.Address;
    case 7: return r.Tel;
    case 8: return r.Angle;
    case 15: return r.Undergo.join(u'\n');
    case 19: return H.Seat;
    case 20: return H.Toward;
    default: break;
    }
    // 自訂坐度 and the words no chart value stands behind read 0.
    const TCastWord word = Code < int(std::size(HouseWords)) ? HouseWords[Code] : TCastWord::None;
    return CastRecordValue(Prog, r, word, 8, Prog.VojSoft_->MyData().HouseCount, TextForm);
}

// Codes 0 to 2 and 8 to 11 have no word list, so they give the same number in either form.
QVariant SKValue(const TVojHouse &H, int Code, bool TextForm)
{
    switch (Code) {
    case 0: return H.SKYun;
    case 1: return H.SKDUYear;
    case 2: return H.StartStar;
    case 3: return Listed(&Term::Seat24, H.CityGateMas, TextForm);
    case 4: return Listed(&Term::Seat24, H.CityGateSub, TextForm);
    case 5: return Listed(&Term::Divin8, H.NightYear, TextForm);
    case 6: return Listed(&Term::Divin8, H.FlyTS, TextForm);
    case 7: return Listed(&Term::SKLayout, H.SKLayout, TextForm);
    case 8: return H.f1;
    case 9: return H.f2;
    case 10: return H.f3;
    case 11: return H.f4;
    default: return QVariant();
    }
}

// The 31 values of a flying-star palace in the order of `HouseSKGonProp`:
// period, then the chart in force, the ordinary and the replacement chart
// (eight values each), position, and the four purple-white stars.
QVariant SKPalaceValue(const TSKData &D, int Code, bool TextForm)
{
    if (Code == 0)
        return D.Yun;
    if (Code == 1)
        return Listed(&Term::Five, D.YunFive, TextForm);
    if (Code >= 2 && Code < 26) {
        // Codes 2 to 25 are three charts of eight slots. Code 12 gives chart (12 - 2) / 8 = 1 and
        // slot 10 % 8 = 2, which is DownSeatLoHi, worded from Star9LoHi.
        const int chart = (Code - 2) / 8, slot = (Code - 2) % 8;
        // Rows are the chart in force, the ordinary one and the replacement one. The columns must
        // keep the same order in each row, since slot also selects the word list.
        static constexpr int TSKData::*Charts[3][8] = {
            {&TSKData::Seat, &TSKData::SeatFive, &TSKData::SeatLoHi, &TSKData::Toward, &TSKData::TowardFive,
             &TSKData::TowardLoHi, &TSKData::Divin64, &TSKData::GuanSha},
            {&TSKData::DownSeat, &TSKData::DownSeatFive, &TSKData::DownSeatLoHi, &TSKData::DownToward,
             &TSKData::DownTowardFive, &TSKData::DownTowardLoHi, &TSKData::DownDivin64, &TSKData::DownGuanSha},
            {&TSKData::StarSeat, &TSKData::StarSeatFive, &TSKData::StarSeatLoHi, &TSKData::StarToward,
             &TSKData::StarTowardFive, &TSKData::StarTowardLoHi, &TSKData::StarDivin64, &TSKData::StarGuanSha}};
        static const QStringList *const Lists[8] = {&Term::Seat24, &Term::Five,      &Term::Star9LoHi, &Term::Seat24,
                                                    &Term::Five,   &Term::Star9LoHi, &Term::Divin64,   &Term::GuanSha};
        return Listed(Lists[slot], D.*Charts[chart][slot], TextForm);
    }
    if (Code == 26)
        return Listed(&Term::Pos8, D.Pos8, TextForm);
    // Codes 27 to 30 become indices 0 to 3 of GBDate.
    return ElementOr(D.GBDate, Code - 27);
}

QVariant GBPalaceValue(const TGBData &D, int Code, bool TextForm)
{
    switch (Code) {
    case 0: return D.GBStar;
    case 1: return Listed(&Term::Five, D.GBStarFive, TextForm);
    case 2: return Listed(&Term::Pos8, D.Pos8, TextForm);
    case 3: return Listed(&Term::GuanSha, D.GuanSha, TextForm);
    // Codes from 4 upwards address GBDate, so code 4 reads its first entry.
    default: return ElementOr(D.GBDate, Code - 4);
    }
}

QVariant BJPalaceValue(const TBJData &D, int Code, bool TextForm)
{
    switch (Code) {
    case 0: return Listed(&Term::BJBig, D.Star, TextForm);
    case 1: return Listed(&Term::Five, D.Five, TextForm);
    default: return Listed(&Term::Pos8, D.Pos8, TextForm);
    }
}

// A palace designator: a `Seat8` word (the board by direction) or two
// digits and "宮" (a cell of the board turned with the seat).
struct THousePalace
{
    bool Turned = false;
    int Seat8 = -1;          // the direction, when not Turned
    int Column = 0, Row = 0; // the cell, when Turned
    // Must hold before the cell is used as an index, because a typed digit can be as large as 9.
    bool OnBoard() const { return Column >= 0 && Column < 3 && Row >= 0 && Row < 3; }
};

bool ParsePalace(const QString &Text, THousePalace &Out)
{
    // The form with digits is tested first: 21宮 gives column 2 and row 1 on the turned board, and
    // Seat8 stays -1.
    if (Text.size() == 3 && Text.at(2) == u'宮') {
        Out.Turned = true;
        Out.Column = Text.at(0).isDigit() ? Text.at(0).digitValue() : 0;
        Out.Row = Text.at(1).isDigit() ? Text.at(1).digitValue() : 0;
        return true;
    }
    // The index also addresses SeatCell, which has nine rows, hence the upper limit of 8. For
    // example 離 is index 4 and lands in column 1, row 0, the top middle, where south is drawn.
    Out.Seat8 = Term::Seat8.indexOf(Text);
    if (Out.Seat8 < 0 || Out.Seat8 > 8)
        return false;
    Out.Column = SeatCell[Out.Seat8][0];
    Out.Row = SeatCell[Out.Seat8][1];
    return true;
}

template <class T>
const T *BoardCell(const THouseBoard<T> &ByDirection, const THouseBoard<T> &Turned, const THousePalace &P)
{
    if (!P.OnBoard())
        return nullptr; // digits past the three columns and rows read nothing
    // Boards are indexed by column first and then by row.
    return &(P.Turned ? Turned : ByDirection)[size_t(P.Column)][size_t(P.Row)];
}

// "<palace>的<word>" of the eight-mansion, flying-star and purple-white charts.
bool PalaceAtom(const TVojHouse &H, int System, const QString &Designator, const QString &Word, QVariant &Value)
{
    THousePalace palace;
    if (!ParsePalace(Designator, palace))
        return false;
    bool textForm = false;
    if (System == SysBJ) {
        const int code = IndexOfVarName(Term::HouseBJDivinProp, Word, textForm);
        if (code < 0)
            return false;
        // The chart by direction is a flat list here, not a board, so 中 (index 8) has no entry and
        // gives null. The turned board is passed twice only because BoardCell takes two; a turned
        // palace reads the second.
        const TBJData *d = palace.Turned ? BoardCell(H.BJFollowSeat, H.BJFollowSeat, palace)
                                         : (palace.Seat8 < 8 ? &H.BJData[size_t(palace.Seat8)] : nullptr);
        // A known word on a palace without a cell still counts as resolved and gives an empty
        // string. The other two systems do the same.
        Value = d ? BJPalaceValue(*d, code, textForm) : QVariant(QString());
        return true;
    }
    if (System == SysSK) {
        const int code = IndexOfVarName(Term::HouseSKGonProp, Word, textForm);
        if (code < 0)
            return false;
        const TSKData *d = BoardCell(H.SKGon, H.SKFollowSeat, palace);
        Value = d ? SKPalaceValue(*d, code, textForm) : QVariant(QString());
        return true;
    }
    // Only SysGB arrives here, as SystemAtom sends SysCK to CKAtom before calling this method.
    const int code = IndexOfVarName(Term::HouseGBGonProp, Word, textForm);
    if (code < 0)
        return false;
    const TGBData *d = BoardCell(H.GBGon, H.GBFollowSeat, palace);
    Value = d ? GBPalaceValue(*d, code, textForm) : QVariant(QString());
    return true;
}

// Reads either a layout as a whole or, after 的, one entry of its eight or twenty-four seats.
// Layout 0 uses CKLayout, CK8 and CK24; layout 1 uses CKChange, CK8c and CK24c.
bool CKAtom(const TVojHouse &H, const QString &Designator, bool HasWord, const QString &Word, QVariant &Value)
{
    bool textForm = false;
    // The text form is carried by the last word of the token. With a property word present, the
    // layout name is therefore matched plainly and the flag is set by the later lookups.
    const int layout = !HasWord ? IndexOfVarName(Term::HouseCKProp, Designator, textForm)
                                : Term::HouseCKProp.indexOf(Designator);
    if (layout < 0 || layout > 1)
        return false;
    const bool changed = layout == 1;
    if (!HasWord) {
        Value = Listed(&Term::Seat8, changed ? H.CKChange : H.CKLayout, textForm);
        return true;
    }
    // The eight-seat words are tried before the twenty-four-seat words, so a word in both lists
    // would read the eight-seat array.
    if (const int i = IndexOfVarName(Term::HouseCKSeat8Prop, Word, textForm); i >= 0) {
        Value = Listed(&Term::Seat8, ElementOr(changed ? H.CK8c : H.CK8, i, -1), textForm);
        return true;
    }
    if (const int i = IndexOfVarName(Term::HouseCKSeat24Prop, Word, textForm); i >= 0) {
        Value = Listed(&Term::Seat24, ElementOr(changed ? H.CK24c : H.CK24, i, -1), textForm);
        return true;
    }
    return false;
}

// "風水.<system>.<rest>".
bool SystemAtom(const TVojHouse &H, const QString &Rest, QVariant &Value)
{
    const qsizetype dot = Rest.indexOf(u'.');
    if (dot < 0)
        return false;
    const int system = Term::HouseProp.indexOf(Rest.left(dot));
    if (system < 0 || system > SysGB)
        return false;
    QString designator = Rest.mid(dot + 1), word;
    const qsizetype of = designator.indexOf(Term::ProgMisc.value(MiscOfHouse));
    const bool hasWord = of >= 0;
    if (hasWord) {
        word = designator.mid(of + 1);
        designator.truncate(of);
    }
    // This system goes first because its tokens are valid with or without a property word. In the
    // others, a property word means that the designator names a palace.
    if (system == SysCK)
        return CKAtom(H, designator, hasWord, word, Value);
    if (hasWord)
        return PalaceAtom(H, system, designator, word, Value);
    bool textForm = false;
    if (system == SysBJ && IndexOfVarName(Term::HouseBJProp, designator, textForm) == 0) {
        // BJDivin is in Seat8 order and has to be converted before Divin8 can word it: 2 becomes
        // SeatTrigram[2] = 4. A value outside 0 to 8 becomes -1.
        const int trigram = H.BJDivin >= 0 && H.BJDivin < 9 ? SeatTrigram[H.BJDivin] : -1;
        Value = Listed(&Term::Divin8, trigram, textForm);
        return true;
    }
    if (system == SysSK)
        if (const int code = IndexOfVarName(Term::HouseSKProp, designator, textForm); code >= 0) {
            Value = SKValue(H, code, textForm);
            return true;
        }
    // A SysGB token without 的 ends here too, since that system has only palace values.
    return false;
}

} // namespace

bool ResolveCompassProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    TObjectAtom atom;
    if (!ParseObjectAtom(Prog, Token, ObjectWord(ObjectCompass), Term::CompassProp, false, atom))
        return false;
    const TSoftCompass *compass = Prog.VojSoft_ ? Prog.VojSoft_->VojCompass.get() : nullptr;
    // Without a compass the angle counts as 0, so the seat reads 0 and the facing 180.
    const double angle = compass ? compass->Angle() : 0;
    // The words come in pairs: 坐度 and 坐山 the seat, 向度 and 向首 the facing.
    const bool seat = atom.Code % 2 == 0;
    // The facing is the opposite direction, brought back below 360: a seat of 270 gives 450, which
    // wraps to 90.
    Value = seat ? angle : std::fmod(angle + 180, 360);
    return true;
}

bool ResolveHouseProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    const QString head = ObjectWord(ObjectHouseWord) + u'.';
    // A size below 2 means that the object word is empty and only the dot is left, which must not
    // match tokens that merely begin with a dot.
    if (head.size() < 2 || !Token.startsWith(head) || !Prog.VojSoft_ || !Prog.VojSoft_->VojHouse)
        return false;
    const TVojHouse &house = *Prog.VojSoft_->VojHouse;
    const QString rest = Token.mid(head.size());
    bool textForm = false;
    // Record words take precedence over system names. An empty entry in the list is no word, so a
    // match on one is refused and the text goes on to SystemAtom.
    if (const int code = IndexOfVarName(Term::HouseDataProp, rest, textForm);
        code >= 0 && !Term::HouseDataProp[code].isEmpty()) {
        Value = HouseData(Prog, house, code, textForm);
        return true;
    }
    return SystemAtom(house, rest, Value);
}

#include "script/bindings/VojProgCMDJBoard.h"

#include "calendar/stems/VojFateFunc.h"
#include "core/soft/VojSoft.h"
#include "engines/cmdj/VojCMDJMath.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgCastRecord.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValueProps.h"

#include <array>

namespace {

constexpr int ObjectQiMen = 14; // "奇門" in `ProgObject`
constexpr int BoardLayers = 4;  // 年盤 月盤 日盤 時盤; the fifth word names no layer

// Palaces: by trigram (`Divin8` order) their palace number (Lo Shu number
// mod 9) and ring position (clockwise from 坎, 8 the centre); back from a
// ring position or a palace number.
constexpr std::array<int, 9> TrigramRing = {5, 7, 6, 4, 2, 3, 0, 1, 8};
constexpr std::array<int, 9> RingPalace = {1, 8, 3, 4, 0, 2, 7, 6, 5};
constexpr std::array<int, 9> PalaceTrigram = {3, 6, 0, 4, 5, 8, 1, 2, 7};
// Elements (`Five` order) of the stars and palace numbers by palace number,
// of the doors (休 .. 中) and of the gods (直符 .. 九天).
constexpr std::array<int, 9> PalaceFive = {1, 4, 2, 0, 0, 2, 3, 3, 2};
constexpr std::array<int, 9> DoorFive = {4, 2, 0, 0, 1, 2, 3, 3, 1};
constexpr std::array<int, 8> GodFive = {1, 2, 3, 0, 2, 1, 2, 3};
enum TLayerCode : int { LayerDutyStar, LayerDutyDoor, LayerLeadStem, LayerYinYang, LayerJu, LayerXunHead };
enum TCellCode : int {
    CellEarth,
    CellHeaven,
    CellStar,
    CellPalace,
    CellDoor,
    CellGod,
    CellBranchGod,
    CellHeavenHidden,
    CellHeavenFlying,
    CellEarthHidden,
    CellEarthFlying,
    CellManHidden,
    CellManFlying,
    CellYinLead,
    CellGoodCount,
    CellBadCount
};
enum TSubCode : int { SubFive, SubTrigram, SubDirection };

int BoardAt(const std::array<int, 9> &Table, int I)
{
    return I >= 0 && I < 9 ? Table[size_t(I)] : -1;
}
int AtGod(int I)
{
    return I >= 0 && I < 8 ? GodFive[size_t(I)] : -1;
}

// A star, palace number, door or god with its element and the palace it
// stands in: the value alone or one of the three sub-properties.
QVariant PlacedValue(int Value, int Five, int Palace, int Sub, bool Mark)
{
    switch (Sub) {
    case SubFive: return ListValue(Five, Mark, Term::Five);
    case SubTrigram: return ListValue(BoardAt(PalaceTrigram, Palace), Mark, Term::Divin8);
    case SubDirection: return ListValue(Palace, Mark, Term::Pos8);
    default: return Value;
    }
}

// The sub-property code of Word in List; -1 for an empty word or one the
// list does not hold (the cell's own value).
int SubCode(const QStringList &List, const QString &Word, bool &Mark)
{
    Mark = false;
    return Word.isEmpty() ? -1 : IndexOfVarName(List, Word, Mark);
}

struct TBoardView
{
    const TVojCMDJ &E;
    size_t L;
    TVojProg &P;
};

// A stem or branch of the board with a property word of the value types
// ("…的五行"); false when Word is no such word.
bool StemOrBranchProp(const TBoardView &B, int Code, bool Stem, const QString &Word, QVariant &Value)
{
    bool text = false;
    const int prop = SubCode(Stem ? Term::StemProp : Term::BranProp, Word, text);
    if (prop < 0)
        return false;
    Value = Stem ? GetStemPropValue(B.P, &B.E.MyCMDJ().CMDJDate(), Code, prop, text)
                 : GetBranchPropValue(B.P, Code, prop, text);
    return true;
}

int DoorOf(const TBoardView &B, int P, int R)
{
    const auto &doors = B.E.Door[B.L];
    const int mode = B.E.VojCMDJOp().DoorMode;
    // The turning schools store the door itself; the flying ones a code the
    // board's own decoding reads.
    if (mode < 1 || mode > 4)
        return doors[size_t(R)];
    return CMDJMath::DoorOfValue(mode, doors[size_t(CMDJMath::DoorStoredByPalace(mode) ? P : R)]);
}

int PlateStem(const TBoardView &B, int Stem)
{
    return B.E.VojCMDJOp().FuTuMode == 1 && Stem == B.E.FuTu[B.L] ? 1 : Stem;
}

// Table 1; false for a stem property the value-type properties answer.
bool LayerValue(const TBoardView &B, int Code, const QString &Word, QVariant &Value)
{
    const TVojCMDJ &e = B.E;
    bool mark = false;
    const int sub = SubCode(Term::CMDJGonProp, Word, mark);
    switch (Code) {
    case LayerDutyStar: {
        const int palace = BoardAt(RingPalace, e.God8Pos[B.L][0]);
        Value = PlacedValue(e.GeFu[B.L], BoardAt(PalaceFive, e.GeFu[B.L]), palace, sub, mark);
        return true;
    }
    case LayerDutyDoor:
        Value = PlacedValue(e.Ges[B.L], BoardAt(DoorFive, e.Ges[B.L]), e.GesGon[B.L], sub, mark);
        return true;
    case LayerLeadStem:
        if (StemOrBranchProp(B, e.FuTu[B.L], true, Word, Value))
            return true;
        Value = e.FuTu[B.L];
        return true;
    case LayerYinYang: Value = (e.Inning[B.L] / 10 + 1) % 2; return true;
    case LayerJu: Value = e.Inning[B.L] % 10; return true;
    case LayerXunHead: Value = GetXunHeadPillar(e.MyCMDJ().CMDJDate().P4[B.L].FG()); return true;
    default: return false;
    }
}

// A stem or branch cell: its value, or with a property word of its kind
// the value-type property of it.
bool PlainCell(const TBoardView &B, int CellValue, const QStringList &List, const QString &Word, QVariant &Value)
{
    if (StemOrBranchProp(B, CellValue, &List == &Term::StemProp, Word, Value))
        return true;
    Value = CellValue;
    return true;
}

// Table 2 for the palace of trigram T.
bool CellValue(const TBoardView &B, int T, int Cell, const QString &Word, QVariant &Value)
{
    const TVojCMDJ &e = B.E;
    const size_t l = B.L;
    const int p = CMDJTrigramPalace[size_t(T)], r = TrigramRing[size_t(T)];
    const size_t pi = size_t(p);
    bool mark = false;
    const int sub = SubCode(Term::CMDJGonProp, Word, mark);
    switch (Cell) {
    case CellEarth: return PlainCell(B, PlateStem(B, e.DP[l][pi]), Term::StemProp, Word, Value);
    case CellHeaven: return PlainCell(B, PlateStem(B, e.TP[l][pi]), Term::StemProp, Word, Value);
    case CellStar: {
        const int s = e.CMDJStar9[l][pi];
        Value = PlacedValue(s, BoardAt(PalaceFive, s), s >= 0 && s < 9 ? e.CMDJStar9Gon[l][size_t(s)] : -1, sub, mark);
        return true;
    }
    case CellPalace: {
        const int g = e.Gon9[l][pi];
        Value = PlacedValue(g, BoardAt(PalaceFive, g), g >= 0 && g < 9 ? e.Gon9Gon[l][size_t(g)] : -1, sub, mark);
        return true;
    }
    case CellDoor: {
        const int d = DoorOf(B, p, r);
        const int ring = d >= 0 && d < 9 ? e.DoorPos[l][size_t(d)] : -1;
        Value = PlacedValue(d, BoardAt(DoorFive, d), BoardAt(RingPalace, ring), sub, mark);
        return true;
    }
    case CellGod: {
        const int k = e.God8[l][size_t(e.VojCMDJOp().TPMode == 1 ? p : r)];
        const int ring = k >= 0 && k < 8 ? e.God8Pos[l][size_t(k)] : -1;
        Value = PlacedValue(k, AtGod(k), BoardAt(RingPalace, ring), sub, mark);
        return true;
    }
    case CellBranchGod: Value = e.BranGod[l][pi]; return true;
    case CellHeavenHidden: return PlainCell(B, e.TPATG[l][pi], Term::StemProp, Word, Value);
    case CellEarthHidden: return PlainCell(B, e.DPATG[l][pi], Term::StemProp, Word, Value);
    case CellManHidden: return PlainCell(B, e.ZPATG[l][pi], Term::StemProp, Word, Value);
    case CellYinLead: return PlainCell(B, e.TPETG[l][pi], Term::StemProp, Word, Value);
    case CellHeavenFlying: return PlainCell(B, e.TPFDG[l][pi], Term::BranProp, Word, Value);
    case CellEarthFlying: return PlainCell(B, e.DPFDG[l][pi], Term::BranProp, Word, Value);
    case CellManFlying: return PlainCell(B, e.ZPFDG[l][pi], Term::BranProp, Word, Value);
    case CellGoodCount: Value = e.GS[l][pi]; return true;
    case CellBadCount: Value = e.BS[l][pi]; return true;
    default: return false;
    }
}

} // namespace

bool ResolveCMDJChartProp(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    const QString object = ObjectWord(ObjectQiMen);
    const qsizetype dot = Atom.indexOf(u'.');
    if (object.isEmpty() || dot < 0 || !Atom.startsWith(object) || !Prog.VojSoft_)
        return false;
    const int layer = IndexOfStr(Term::ProgCMDJMp, Atom.mid(object.size(), dot - object.size()));
    if (layer < 0 || layer >= BoardLayers)
        return false;
    const TBoardView board{*Prog.VojSoft_->VojCMDJ, size_t(layer), Prog};
    QString designator = Atom.mid(dot + 1), word;
    const QString of = Term::ProgMisc.value(ProgMiscCode::Of);
    if (const qsizetype cut = of.isEmpty() ? -1 : designator.indexOf(of); cut >= 0) {
        word = designator.mid(cut + of.size());
        designator.truncate(cut);
    }
    if (const int code = IndexOfStr(Term::CMDJMpProp, designator); code >= 0)
        return LayerValue(board, code, word, Value);
    if (designator.size() <= 2)
        return false;
    const int trigram = IndexOfStr(Term::Divin8, designator.left(1));
    const int cell = IndexOfStr(Term::CMDJMpGonProp, designator.mid(1));
    if (trigram < 0 || trigram > 8 || cell < 0)
        return false;
    return CellValue(board, trigram, cell, word, Value);
}

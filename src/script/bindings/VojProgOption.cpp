/*
 * Reads and writes program options named by a script reference. ResolveOption finds the group,
 * CutReference splits off the property and evaluates its indices, and the option tables supply a
 * row whose Access yields a typed pointer to the setting. ReadWriteRow then goes through ReadSlot
 * or WriteSlot, while commands such as saving or restoring defaults are settled in GroupWord.
 * Calendar options take a detour through CalendarOption, because they belong to one chart's date
 * and need it computed again. Writes change the live settings in memory; storing them takes the
 * separate save word.
 */
#include "script/interpreter/VojProgStoreWrite.h"
#include "script/bindings/VojProgOption.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/bindings/VojProgOptionTables.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

#include <vector>

namespace {

constexpr int ObjectOption = 3; // "參數" in `ProgObject`

// A reference cut into its parts; the indices are evaluated.
struct TOptionRef
{
    QString Group, Property;
    std::vector<int> Idx;
};

// Every "[...]" of the index part, left to right, each evaluated to a whole
// number; an index that does not evaluate to one is -1, which no range holds.
std::vector<int> EvalIndices(TVojProg &Prog, const QString &IndexPart)
{
    std::vector<int> idx;
    // The caller has already removed the first bracket; putting it back lets one loop treat all
    // indices alike, so "2][3]" gives 2 and 3.
    const QString text = u'[' + IndexPart;
    qsizetype at = text.indexOf(u'[');
    while (at >= 0) {
        const qsizetype close = text.indexOf(u']', at + 1);
        // An index without its closing bracket ends the scan; those found so far are kept.
        if (close < 0)
            break;
        int value = -1;
        if (!EvalIndex(Prog, text.mid(at + 1, close - at - 1), value))
            value = -1;
        // A failed index is still added, so that later ones keep their places and the count stays
        // right.
        idx.push_back(value);
        at = text.indexOf(u'[', close + 1);
    }
    return idx;
}

TOptionRef CutReference(TVojProg &Prog, const QString &Ref)
{
    TOptionRef r;
    // Splits at the first dot only, so a calendar reference keeps its second dot inside Property.
    // "G.P[1][2]" gives group G, property P and indices 1 and 2.
    const qsizetype dot = Ref.indexOf(u'.');
    r.Group = Ref.left(dot);
    const QString rest = Ref.mid(dot + 1);
    const qsizetype open = rest.indexOf(u'[');
    r.Property = rest.left(open);
    if (open >= 0 && open + 1 < rest.size())
        r.Idx = EvalIndices(Prog, rest.mid(open + 1));
    return r;
}

std::uint8_t Low8(const QVariant &V)
{
    // Keeps the low eight bits instead of clamping: 300 is stored as 44 and -1 as 255.
    return std::uint8_t(ProgValue::ToInt(V) & 0xFF);
}

// The value's text, three characters, a digit kept and anything else "-".
QString HiddenStemText(const QVariant &V)
{
    // Padding comes before the cut, so the result has three characters even for empty input: "5a"
    // becomes "5--".
    const QString text = (ProgValue::ToText(V) + QStringLiteral("---")).left(3);
    QString out;
    for (const QChar c : text)
        out += c >= u'0' && c <= u'9' ? c : u'-';
    return out;
}

QVariant ReadSlot(const TOptionSlot &Slot, TOptionKind Kind)
{
    struct
    {
        TOptionKind Kind;
        // A slot without storage reads as 0.
        QVariant operator()(std::monostate) const { return 0; }
        // Widened so that the script receives an int and not a small unsigned type.
        QVariant operator()(std::uint8_t *P) const { return int(*P); }
        QVariant operator()(std::uint16_t *P) const { return int(*P); }
        QVariant operator()(int *P) const
        {
            // Two kinds reduce an int to 0 or 1 with different rules: a stored 5 reads as 0 for
            // DocText, where only 1 counts, but as 1 for MemoEdit, where anything except 0 does.
            if (Kind == TOptionKind::DocText)
                return *P == 1 ? 1 : 0;
            if (Kind == TOptionKind::MemoEdit)
                return *P == 0 ? 0 : 1;
            return *P;
        }
        QVariant operator()(bool *P) const
        {
            // The same storage reaches the script as a truth value or as 1 and 0, depending on the
            // row's kind.
            return Kind == TOptionKind::TruthValue ? QVariant(*P) : QVariant(*P ? 1 : 0);
        }
        QVariant operator()(double *P) const { return *P; }
        QVariant operator()(float *P) const { return double(*P); }
        QVariant operator()(QString *P) const { return *P; }
    } read{Kind};
    return std::visit(read, Slot);
}

// Converts first, so that a value that does not convert leaves the option.
void WriteSlot(const TOptionSlot &Slot, TOptionKind Kind, const QVariant &V)
{
    struct
    {
        TOptionKind Kind;
        const QVariant &V;
        void operator()(std::monostate) const {}
        void operator()(std::uint8_t *P) const { *P = Low8(V); }
        void operator()(std::uint16_t *P) const { *P = std::uint16_t(ProgValue::ToInt(V) & 0xFFFF); }
        // Stored as given; the reduction to 0 or 1 for DocText and MemoEdit happens on reading.
        void operator()(int *P) const { *P = ProgValue::ToInt(V); }
        void operator()(bool *P) const { *P = ProgValue::IsTrue(V); }
        void operator()(double *P) const { *P = ProgValue::ToDouble(V); }
        void operator()(QString *P) const
        {
            *P = Kind == TOptionKind::HiddenStem ? HiddenStemText(V) : ProgValue::ToText(V);
        }
        void operator()(float *P) const { *P = float(ProgValue::ToDouble(V)); }
    } write{Kind, V};
    std::visit(write, Slot);
}

// A failed save is the run's error, not a silent success.
void CheckSaved(bool Saved)
{
    if (!Saved)
        throw EProgEvalError("the settings could not be saved");
}

// The four group words of a group with a module (the chart groups) and the
// program settings' "存檔" and "預設". True when Row was one of them.
bool GroupWord(const TOptionTarget &Target, const TOptionGroup &Group, const TOptionRow &Row, QVariant &Value,
               bool Write)
{
    TVojSoft &Soft = Target.Soft;
    TSysOp &sys = *Soft.SysOp;
    switch (Row.Kind) {
    case TOptionKind::Save:
        // Reading a command gives 0. On a write, the permission to store is checked before
        // anything is saved. A negative module means the program settings, saved as a whole;
        // otherwise Value is the section number under which the module's options go.
        if (!Write)
            Value = 0;
        else if (Target.Prog && !ProgMayWriteStore(*Target.Prog))
            return true; // refused: the options stay changed in memory only
        else if (Group.Module < 0)
            CheckSaved(sys.OpSave());
        else
            CheckSaved(Soft.MpOpSave(Group.Module, ProgValue::ToInt(Value)));
        return true;
    case TOptionKind::Defaults:
        // Changes the options in memory without saving them. A group without a Defaults function
        // does nothing, yet the word counts as handled.
        if (!Write)
            Value = 0;
        else if (Group.Defaults)
            Group.Defaults(Soft);
        return true;
    case TOptionKind::ShowSection:
        if (!Write) {
            Value = sys.MpOpSectSrn;
        } else {
            // Writing this word also loads that section's options, replacing the current ones, and
            // then records the number.
            const int sect = ProgValue::ToInt(Value);
            Soft.MpOpLoad(Group.Module, sect);
            sys.MpOpSectSrn = sect;
        }
        return true;
    case TOptionKind::PrintSection:
        // Unlike the section for the screen, this one is just recorded; no options are loaded.
        if (Write)
            sys.MpOpSectPrn = ProgValue::ToInt(Value);
        else
            Value = sys.MpOpSectPrn;
        return true;
    default: return false;
    }
}

// A row of a group: its value, or the write with its action.
void ReadWriteRow(const TOptionTarget &Target, const TOptionGroup &Group, const TOptionRow &Row,
                  const std::vector<int> &Idx, QVariant &Value, bool Write)
{
    const TOptionRow *row = &Row;
    // A word can have two forms that differ in their indices; the alternative is tried when the
    // given ones do not fit the first.
    if (row->Alt && !row->Index.Accepts(Idx.data(), int(Idx.size())))
        row = row->Alt;
    // Indices that fit neither form end the call without an error, and Value stays as it was.
    if (!row->Index.Accepts(Idx.data(), int(Idx.size())))
        return;
    // Commands come before the slot lookup, since they act on a whole group and not on one
    // setting.
    if (GroupWord(Target, Group, *row, Value, Write))
        return;
    if (row->Kind == TOptionKind::Password) {
        // The lock is the user's: a script neither sees nor changes it.
        if (!Write)
            Value = QString();
        return;
    }
    if (!row->Access)
        return;
    // Access receives a bare pointer without a count, so the index check above has to come first.
    const TOptionSlot slot = row->Access(Target, Idx.data());
    if (!Write) {
        Value = ReadSlot(slot, row->Kind);
        return;
    }
    // A language change goes through UpdateLangID instead of a plain store into the slot.
    if (row->Kind == TOptionKind::Language) {
        Target.Soft.UpdateLangID(ProgValue::ToInt(Value));
        return;
    }
    // The store comes first, because the two follow-up calls below are there to bring dependent
    // data in line with the new value.
    WriteSlot(slot, row->Kind, Value);
    if (row->Kind == TOptionKind::NameComp)
        Target.Soft.AccNameComp();
    else if (row->Kind == TOptionKind::HiddenStem)
        Target.Soft.VojFate->VojFateOp->SyncDgHideData();
}

// "曆法參數.<kind>.<word>": the options of one chart kind's date, which is
// computed again after every write.
bool CalendarOption(TVojProg &Prog, const TOptionRef &Ref, QVariant &Value, bool Write)
{
    // Property still holds kind and word here. Without a second dot the whole of it is taken as
    // the kind, and no row is looked up.
    const qsizetype dot = Ref.Property.indexOf(u'.');
    const int kind = int(Term::DateOp.indexOf(Ref.Property.left(dot)));
    TVojDate *date = kind < 0 ? nullptr : GetKindDate(Prog, kind);
    if (!date)
        return false;
    const TOptionGroup &group = OptionGroup(OptionGroupCode::Calendar);
    const TOptionRow *row = dot < 0 ? nullptr : OptionRow(group, Ref.Property.mid(dot + 1));
    // Handled here and not in GroupWord, because the defaults to restore belong to this one date.
    if (row && row->Kind == TOptionKind::Defaults) {
        if (!Write)
            Value = 0;
        else
            date->DateOp.Init();
    } else if (row) {
        // Passes the date's own options in the target, where the other groups pass null.
        ReadWriteRow({*Prog.VojSoft_, &date->DateOp, &Prog}, group, *row, Ref.Idx, Value, Write);
    }
    // Runs after any write to a known kind, even when the word matched no row.
    if (Write)
        date->AccDate();
    return true;
}

} // namespace

TVojDate *GetKindDate(TVojProg &Prog, int Kind)
{
    // Kind is a position in the list DateOp. The pointer refers to a date owned by the chart
    // object, so the caller must not delete it. An unknown kind gives null, and kind 8 hands on a
    // stored pointer that can itself be null, which is why CalendarOption tests the result.
    TVojSoft *soft = Prog.VojSoft_;
    if (!soft)
        return nullptr;
    switch (Kind) {
    case 0: return &soft->MyData().FateDate();
    case 1: return &soft->VojDivin->MyDivin().DivinDate();
    case 2: return &soft->VojPlum->MyPlum().DivinDate();
    case 3: return &soft->VojBgDivin->MyBgDivin().BgDivinDate();
    case 4: return &soft->VojGvDivin->MyGvDivin().GvDivinDate();
    case 5: return &soft->VojCMDJ->MyCMDJ().CMDJDate();
    case 6: return &soft->VojGold->MyGold().GoldDate();
    case 7: return &soft->VojSixz->MySixz().SixzDate();
    case 8: return soft->VojSelday->SeldayDate.get();
    case 9: return &soft->VojHouse->MyHouse().HouseDate();
    default: return nullptr;
    }
}

bool ResolveOption(TVojProg &Prog, const QString &Ref, QVariant &Value, bool Write)
{
    const QString object = ObjectWord(ObjectOption);
    // Searches anywhere in the text because the object word can be the tail of a group name, as in
    // the calendar group's.
    if (object.isEmpty() || !Ref.contains(object + u'.'))
        return false;
    const TOptionRef ref = CutReference(Prog, Ref);
    const int code = int(Term::SoftOp.indexOf(ref.Group));
    if (code < 0 || !Prog.VojSoft_)
        return false;
    // For this group the answer only tells whether the name is known; Value is neither read nor
    // set.
    if (code == OptionGroupCode::Global)
        return TVojSoft::IndexOf(ref.Property) >= 0;
    if (code == OptionGroupCode::Calendar)
        return CalendarOption(Prog, ref, Value, Write);
    const TOptionGroup &group = OptionGroup(code);
    // A word that the group does not have is passed over: the result is still true and Value keeps
    // what it held.
    if (const TOptionRow *row = OptionRow(group, ref.Property))
        ReadWriteRow({*Prog.VojSoft_, nullptr, &Prog}, group, *row, ref.Idx, Value, Write);
    return true;
}

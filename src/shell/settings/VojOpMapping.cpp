/*
 * Reads and writes option values by key name for the settings pages. The module number picks a key
 * group, the key is looked up there whole or by prefix and index, and the functions found act on
 * the options held by the program object. The groups are built together on first use and then stay
 * unchanged. Text typed into an input box takes a separate path, by a tag number, straight into
 * its field.
 */
#include "shell/settings/VojOpMapping.h"

#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpKeys.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"

#include <QLocale>

#include <array>

// The selection that "ProDataStar" keys work on, shared by the whole program: first and second
// subscript of ProData. At -1 nothing is selected, and those keys read 0 and write nothing.
int NowProDataDG = -1;
int NowProDataID = -1;

namespace {

// The values serve as array subscripts and Count as the array's size, so Count must stay last. A
// new group also needs a case in GroupOf and in BuildGroup, or it stays unreachable or empty.
enum class TGroup { General, Selday, Divin, Plum, BgDivin, GvDivin, CMDJ, Gold, Sixz, House, Count };

TGroup GroupOf(int Module)
{
    switch (Module) {
    case 4: return TGroup::Selday;
    case 5: return TGroup::Divin;
    case 15: return TGroup::Plum;
    case 16: return TGroup::BgDivin;
    case 22: return TGroup::GvDivin;
    case 2: return TGroup::CMDJ;
    case 11: return TGroup::Gold;
    case 12: return TGroup::Sixz;
    case 8:
    case 9:
    case 10:
    case 20:
    case 21: return TGroup::House;
    default: return TGroup::General;
    }
}

TOpKeyGroup BuildGroup(TGroup Group)
{
    TOpKeyGroup g;
    switch (Group) {
    case TGroup::General:
        // The order decides when two sets use the same name: the program settings win over the
        // natal options, and those over the date's.
        AddSysOpKeys(g);
        AddFateOpKeys(g);
        AddFateDateKeys(g);
        break;
    case TGroup::Selday: AddSeldayKeys(g); break;
    case TGroup::Divin: AddDivinKeys(g); break;
    case TGroup::Plum: AddPlumKeys(g); break;
    case TGroup::BgDivin: AddBgDivinKeys(g); break;
    case TGroup::GvDivin: AddGvDivinKeys(g); break;
    case TGroup::CMDJ: AddCMDJKeys(g); break;
    case TGroup::Gold: AddGoldKeys(g); break;
    case TGroup::Sixz: AddSixzKeys(g); break;
    case TGroup::House: AddHouseKeys(g); break;
    case TGroup::Count: break;
    }
    return g;
}

// The key and the index it addresses, or null for an unknown key or an
// index outside its table.
const TOpKey *FindKey(int Module, const QString &Key, int &Index)
{
    const TOpKeyGroup &group = OpKeyGroup(Module);
    Index = 0;
    const TOpKeyParts parts = SplitOpKey(Key);
    // Only a key without a point is plain. "C4." has an empty rest too, but goes on as an indexed
    // key and fails there, its index being -1.
    if (parts.Rest.isEmpty() && !Key.contains(QLatin1Char('.')))
        return group.Plain(Key);
    const TOpKey *key = group.Indexed(parts.Prefix);
    if (!key)
        return nullptr;
    // The star-pair texts take their number leniently (0 when unreadable).
    Index = parts.Prefix == QLatin1String("Star99Doc") ? parts.Rest.toInt() : OpKeyIndex(parts.Rest);
    return Index >= key->MinIndex && Index <= key->MaxIndex ? key : nullptr;
}

// A decimal number typed by the user: "." whatever the locale, "," too.
double TypedNumber(const QString &Text, double Default)
{
    QString t = Text;
    // The comma becomes the decimal point, so "2,5" is 2.5 and "1,234" is 1.234, not a thousand.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    return ok ? value : Default;
}

// Makes a typed text exactly as long as the list's entry 1, provided entry 4 is long enough to
// fill it: blanks go, the end is filled from the start of entry 4 and any excess is cut. If the
// length is 5, two typed characters are followed by the first three of entry 4.
QString CustomProSymbol(const QString &Text)
{
    QString symbols = Text;
    symbols.remove(QLatin1Char(' '));
    symbols.remove(QChar(0x3000));
    const int length = int(Term::ProSymbol.value(1).size());
    return (symbols + Term::ProSymbol.value(4)).left(length);
}

} // namespace

const TOpKeyGroup &OpKeyGroup(int Module)
{
    // Building once and never changing the groups keeps the key pointers handed out by FindKey
    // valid for the rest of the run.
    static const std::array<TOpKeyGroup, size_t(TGroup::Count)> groups = [] {
        std::array<TOpKeyGroup, size_t(TGroup::Count)> all;
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = BuildGroup(TGroup(i));
        return all;
    }();
    return groups[size_t(GroupOf(Module))];
}

QVariant ReadOpValue(const TOpScope &Scope, const QString &Key)
{
    int index = 0;
    const TOpKey *key = FindKey(Scope.Module, Key, index);
    // An unknown key and an index out of range both read as -1, the value a row starts with.
    return key ? key->Read(Scope.Soft, index) : QVariant(-1);
}

bool WriteOpValue(const TOpScope &Scope, const QString &Key, const QVariant &Value)
{
    int index = 0;
    const TOpKey *key = FindKey(Scope.Module, Key, index);
    if (!key || !key->Write)
        return false;
    key->Write(Scope.Soft, index, Value);
    return true;
}

bool InputBoxDone(TVojSoft &Soft, int Tag1, bool Confirmed, const QString &Text)
{
    // Blank text counts as no entry, so the field keeps its value and the caller gets false.
    const QString text = Text.trimmed();
    if (!Confirmed || text.isEmpty())
        return false;
    TSysOp &sys = *Soft.SysOp;
    switch (Tag1) {
    case 10: sys.MpOpSectName = text; break;
    case 11: sys.MpTitle = text; break;
    // For the number fields an unreadable text still counts as done: it stores the default given
    // here and returns true.
    case 12: Soft.VojCMDJ->VojCMDJOp().InnDay = TypedNumber(text, 9); break;
    case 13: Soft.VojHouse->VojHouseOp().SKStartStarDeg = TypedNumber(text, 3); break;
    case 14: Soft.VojFate->VojFateOp->ProSymbol = CustomProSymbol(text); break;
    case 15: sys.PrintMargin.Left = float(TypedNumber(text, 15)); break;
    case 16: sys.PrintMargin.Top = float(TypedNumber(text, 15)); break;
    case 17: sys.PrintMargin.Right = float(TypedNumber(text, 15)); break;
    case 18: sys.PrintMargin.Bottom = float(TypedNumber(text, 15)); break;
    default: return false;
    }
    return true;
}

bool TenStarRenameDone(TVojSoft &Soft, int Index, bool Confirmed, const QString &Text)
{
    // Empty text is accepted here, unlike in InputBoxDone, and stores an empty name.
    if (!Confirmed || Index < 0 || Index >= 10)
        return false;
    Soft.VojFate->VojFateOp->TenStarShowStr[Index] = Text.trimmed();
    return true;
}

int MarginScaleToIndex(float Value)
{
    if (Value < 0)
        return 1;
    // Goes down from the largest step, so a value between two steps takes the lower: 0.05 gives 2,
    // and 0.01 reaches none and gives 0. The small allowance absorbs float rounding, without which
    // a stored step could read back one lower.
    for (int i = 25; i >= 1; --i)
        if (Value >= 0.02f * i - 0.0001f)
            return i;
    return 0;
}

float IndexToMarginScale(int Index)
{
    if (Index == 0)
        return 0;
    // An index outside 0 to 25 gives 0.02, the step MarginScaleToIndex also reports for a negative
    // margin.
    return Index >= 1 && Index <= 25 ? 0.02f * Index : 0.02f;
}

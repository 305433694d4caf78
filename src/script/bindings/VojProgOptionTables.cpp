/*
 * Builds the option tables once and looks words up in them. For each group, hand-written rows and
 * rows made from the class's fields are gathered as candidates, and RowsInListOrder puts them in
 * the order of the group's term list. GroupTable joins the rows with a module number and a
 * function that restores defaults. OptionRow uses a word's position in the term list as its row
 * index, so both orders must agree. The term lists must be filled before the first OptionGroup
 * call, because the rows are built then and kept.
 */
#include "script/bindings/VojProgOptionTables.h"
#include "script/bindings/VojProgOptionFields.h"

#include "calendar/date/VojDateOp.h"
#include "core/soft/VojSoftOptions.h"
#include "foundation/lang/TermTable.h"

#include <vector>

namespace {

using OptKind = TOptionKind;

// Hands on the target's date options as they are, null included; SlotOf answers null with an empty
// slot.
TDateOp *ChosenDate(const TOptionTarget &T)
{
    return T.DateOp;
}

// The four words that open every chart group's list.
const TOptionRow SaveRow{u"存檔", "", OptKind::Save, NoIndex};
const TOptionRow DefaultsRow{u"預設", "", OptKind::Defaults, NoIndex};
const TOptionRow ShowRow{u"顯示參數", "MpOpSectSrn", OptKind::ShowSection, NoIndex};
const TOptionRow PrintRow{u"列印參數", "MpOpSectPrn", OptKind::PrintSection, NoIndex};
#define VOJ_GROUP_WORDS SaveRow, DefaultsRow, ShowRow, PrintRow

const std::vector<TOptionRow> &SystemRows()
{
    static const std::vector<TOptionRow> rows = [] {
        // The password is set and cleared by its own action and never read.
        // The birthday nine-star display, the list's last word, has no
        // setting a script may reach.
        std::vector<TOptionRow> candidates{SaveRow, DefaultsRow, {u"密碼", "Password", OptKind::Password, NoIndex}};
        // The overrides are matched by file key and change only the kind. SlotOf still picks the
        // pointer type from the field itself, so an override must suit the stored type.
        AddFieldRows(candidates, TSysOp::Fields(), SoftOptions::Sys,
                     {{"LangID", OptKind::Language},
                      {"UseWordStroke", OptKind::NameComp},
                      {"UseWordTS", OptKind::NameComp},
                      {"UseWordFive", OptKind::NameComp},
                      {"DocText", OptKind::DocText},
                      {"MemoEdit", OptKind::MemoEdit}});
        return RowsInListOrder(Term::SysOpProp, false, candidates);
    }();
    return rows;
}

// The calendar options of the date the kind word chose.
const std::vector<TOptionRow> &CalendarRows()
{
    static const std::vector<TOptionRow> rows = [] {
        // Of the group words this list has only the defaults word; the save and section words get
        // no row here.
        std::vector<TOptionRow> candidates{DefaultsRow};
        AddFieldRows(candidates, TDateOp::Fields(), &ChosenDate);
        return RowsInListOrder(Term::DateOpProp, false, candidates);
    }();
    return rows;
}

// The rows of a group that holds the group words and the rows of option
// rows with a script word, in the order of its list.
template <class C>
std::vector<TOptionRow> FieldGroupRows(const QStringList &Words, std::span<const TOptionField<C>> Fields,
                                       C &(*Get)(TVojSoft &), bool BracketWords = false,
                                       std::initializer_list<TOptionKindOverride> Kinds = {})
{
    // The group words go in first, and RowsInListOrder takes the first candidate of a word, so a
    // later field row with the same word and no index cannot displace them.
    std::vector<TOptionRow> candidates{VOJ_GROUP_WORDS};
    AddFieldRows(candidates, Fields, Get, Kinds);
    return RowsInListOrder(Words, BracketWords, candidates);
}
// The same for a class with one table, C::Fields().
template <class C>
std::vector<TOptionRow> FieldGroupRows(const QStringList &Words, C &(*Get)(TVojSoft &), bool BracketWords = false,
                                       std::initializer_list<TOptionKindOverride> Kinds = {})
{
    return FieldGroupRows(Words, C::Fields(), Get, BracketWords, Kinds);
}

const std::vector<TOptionRow> &BgRows()
{
    // The Bg, Gv and Name groups use three field tables over one options object, so the table is
    // passed explicitly instead of being taken from C::Fields().
    static const std::vector<TOptionRow> rows = FieldGroupRows(
        Term::BgOpProp, TVojFateOp::BgFields(), SoftOptions::Fate, false, {{"DgHideData", OptKind::HiddenStem}});
    return rows;
}

const std::vector<TOptionRow> &GvRows()
{
    static const std::vector<TOptionRow> rows =
        FieldGroupRows(Term::GvOpProp, TVojFateOp::GvFields(), SoftOptions::Fate);
    return rows;
}

const std::vector<TOptionRow> &NameRows()
{
    static const std::vector<TOptionRow> rows =
        FieldGroupRows(Term::NameOpProp, TVojFateOp::NameFields(), SoftOptions::Fate);
    return rows;
}

const std::vector<TOptionRow> &DivinRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::DivinOpProp, SoftOptions::Divin);
    return rows;
}

const std::vector<TOptionRow> &PlumRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::PlumOpProp, SoftOptions::Plum);
    return rows;
}

const std::vector<TOptionRow> &GvDivinRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::GvDivinOpProp, SoftOptions::GvDivin);
    return rows;
}

const std::vector<TOptionRow> &CMDJRows()
{
    static const std::vector<TOptionRow> rows = [] {
        std::vector<TOptionRow> candidates{VOJ_GROUP_WORDS};
        // The alias gives the field with key TPMode a further word. Its row reaches the same slot
        // as the field's own word, so a write through one is read through the other.
        AddFieldRows(candidates, TVojCMDJOp::Fields(), SoftOptions::CMDJ, {}, {{u"天盤排法", "TPMode"}});
        return RowsInListOrder(Term::CMDJOpProp, false, candidates);
    }();
    return rows;
}

const std::vector<TOptionRow> &GoldRows()
{
    // The flag strips "[]" from the listed words while the rows are built. It must agree with
    // BracketWords of the same group in GroupTable, which does the same stripping at lookup.
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::GoldOpProp, SoftOptions::Gold, true);
    return rows;
}

const std::vector<TOptionRow> &SixzRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::SixzOpProp, SoftOptions::Sixz, true);
    return rows;
}

// The show flags are truth values a script writes and reads as such.
const std::vector<TOptionRow> &SeldayRows()
{
    // Without the overrides these bool fields would get the kind Truth and be read as 0 or 1.
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::SelOpProp, SoftOptions::Selday, false,
                                                               {{"SelGodGoodShow", OptKind::TruthValue},
                                                                {"SelGodBadShow", OptKind::TruthValue},
                                                                {"SelUseShow", OptKind::TruthValue}});
    return rows;
}

const std::vector<TOptionRow> &HouseRows()
{
    static const std::vector<TOptionRow> rows = FieldGroupRows(Term::HouseOpProp, SoftOptions::House);
    return rows;
}
#undef VOJ_GROUP_WORDS

void SysDefaults(TVojSoft &S)
{
    S.SysOp->Init(false);
}
// The three fate groups share VojFateOp, so each calls the initialiser of its own part rather than
// going through OpDefaults. VojFate and its options object must exist, as neither pointer is
// tested.
void BgDefaults(TVojSoft &S)
{
    S.VojFate->VojFateOp->InitBg();
}
void GvDefaults(TVojSoft &S)
{
    S.VojFate->VojFateOp->InitGv(true);
}
void NameDefaults(TVojSoft &S)
{
    S.VojFate->VojFateOp->InitName();
}
// The accessor is a template argument, so each instance is a plain function without captures and
// fits the function pointer in TOptionGroup.
template <auto Get>
void OpDefaults(TVojSoft &S)
{
    Get(S).Init();
}

const TOptionGroup &GroupTable(int Code)
{
    static const TOptionGroup none;
    // Entries stand in the order of OptionGroupCode, and nothing checks that order. An entry left
    // out at the end would compile and become an empty group. The spans point into the static row
    // vectors, which must never be changed after they are built. The calendar entry has no
    // defaults function and keeps module -1, so a user of Defaults must allow for null.
    static const TOptionGroup groups[OptionGroupCode::Count] = {
        none,
        {&Term::SysOpProp, SystemRows(), -1, SysDefaults},
        {&Term::DateOpProp, CalendarRows()},
        {&Term::BgOpProp, BgRows(), 1, BgDefaults},
        {&Term::GvOpProp, GvRows(), 3, GvDefaults},
        {&Term::NameOpProp, NameRows(), 6, NameDefaults},
        {&Term::DivinOpProp, DivinRows(), 5, OpDefaults<SoftOptions::Divin>},
        {&Term::PlumOpProp, PlumRows(), 15, OpDefaults<SoftOptions::Plum>},
        {&Term::GvDivinOpProp, GvDivinRows(), 22, OpDefaults<SoftOptions::GvDivin>},
        {&Term::CMDJOpProp, CMDJRows(), 2, OpDefaults<SoftOptions::CMDJ>},
        {&Term::GoldOpProp, GoldRows(), 11, OpDefaults<SoftOptions::Gold>, true},
        {&Term::SixzOpProp, SixzRows(), 12, OpDefaults<SoftOptions::Sixz>, true},
        {&Term::SelOpProp, SeldayRows(), 4, OpDefaults<SoftOptions::Selday>},
        {&Term::HouseOpProp, HouseRows(), 8, OpDefaults<SoftOptions::House>},
    };
    // A code outside the table gives the same empty group as code 0. Its Words is null, so
    // OptionRow finds nothing in it.
    return Code >= 0 && Code < OptionGroupCode::Count ? groups[Code] : none;
}

} // namespace

const TOptionGroup &OptionGroup(int Code)
{
    return GroupTable(Code);
}

const TOptionRow *OptionRow(const TOptionGroup &Group, const QString &Word)
{
    if (!Group.Words || Word.isEmpty())
        return nullptr;
    // The comparison uses the term list as it stands now, not the Word kept in the row. In a
    // bracket group with "X[]" at position 7, the word "X" yields Rows[7], while "X[]" itself is
    // not found.
    for (qsizetype code = 0; code < Group.Words->size(); ++code) {
        QString listed = Group.Words->at(code);
        if (Group.BracketWords && listed.endsWith(QLatin1String("[]")))
            listed.chop(2);
        // A list longer than the rows gives null for the extra words instead of reading past the
        // span.
        if (listed == Word)
            return size_t(code) < Group.Rows.size() ? &Group.Rows[size_t(code)] : nullptr;
    }
    return nullptr;
}

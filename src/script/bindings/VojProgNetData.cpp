/*
 * Looks up a word of the network data object and returns the matching field of Prog.NetData. The
 * word's position in NetDataProp is also its position in NetWords, where a pointer to member and,
 * for two-person fields, an entry number say what to read. NetValue then copies that field into a
 * QVariant. Adding or moving a word therefore means changing the list and the table together.
 */
#include "script/bindings/VojProgNetData.h"

#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgCastRecord.h"
#include "script/interpreter/VojProg.h"

#include <array>
#include <variant>

namespace {

constexpr int ObjectNetData = 20; // "網路" in `ProgObject`

using D = TNetData;
using TNetField = std::variant<QString D::*, int D::*, std::array<QString, 2> D::*, std::array<int, 2> D::*>;
struct TNetWord
{
    // The alternative held tells NetValue whether the field is a single value or a pair.
    TNetField Field;
    // Code 18, for example, pairs Year with entry 1 and so reads the second person's year. Single
    // fields ignore this number.
    int Person = 0; // the entry of a two-person field
};

// `NetDataProp` by position.
const TNetWord NetWords[] = {
    {&D::ID},          {&D::Doc1},           {&D::Doc2},           {&D::Doc3},
    {&D::ParaType},    {&D::Name, 0},        {&D::Name, 1},        {&D::Sex, 0},
    {&D::Sex, 1},      {&D::BirthParity, 0}, {&D::BirthParity, 1}, {&D::DateType, 0},
    {&D::DateType, 1}, {&D::Year, 0},        {&D::Month, 0},       {&D::Day, 0},
    {&D::Hour, 0},     {&D::Min, 0},         {&D::Year, 1},        {&D::Month, 1},
    {&D::Day, 1},      {&D::Hour, 1},        {&D::Min, 1},         {&D::EM, 0},
    {&D::EM, 1},       {&D::SurName, 0},     {&D::SurName, 1},     {&D::FlowYear},
    {&D::FlowMonth},   {&D::FlowDay},        {&D::FlowHour},       {&D::FlowYear1},
    {&D::FlowMonth1},  {&D::FlowDay1},       {&D::FlowHour1},      {&D::Company},
    {&D::CompanySub},  {&D::DivinYear},      {&D::DivinMonth},     {&D::DivinDay},
    {&D::DivinHour},   {&D::DivinMin},       {&D::DivinGod},       {&D::DivinGet},
    {&D::DivinItem},   {&D::Word},
};

QVariant NetValue(const TNetData &R, const TNetWord &W)
{
    return std::visit(
        [&](auto Member) -> QVariant {
            // Binds the member to the record; its type differs for each alternative, so the lambda
            // is compiled once per field type.
            const auto &field = R.*Member;
            // The choice has to be made at compile time, because the indexing in the other branch
            // does not compile for an int. The decay strips const and the reference before the
            // comparison.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, QString> ||
                          std::is_same_v<std::decay_t<decltype(field)>, int>)
                return field;
            else
                return field[size_t(W.Person)];
        },
        W.Field);
}

} // namespace

bool ResolveNetDataProp(TVojProg &Prog, const QString &Atom, QVariant &Value)
{
    const QString rest = ObjectRest(Atom, ObjectNetData);
    // Empty text, which has no word to look up, is refused before the search.
    const int code = rest.isEmpty() ? -1 : IndexOfStr(Term::NetDataProp, rest);
    // The second test keeps a word list longer than the table from reading past its end.
    if (code < 0 || code >= int(std::size(NetWords)))
        return false;
    Value = NetValue(Prog.NetData, NetWords[code]);
    return true;
}

#pragma once
// The keys of a settings file in file order, each bound to the field it
// stores: the one list that reading and writing both walk. Built from the
// option rows (TSysOp::Fields), with the password and the mark picture,
// which have no row, in their places.
#include "foundation/graphics/VojCanvasTypes.h"
#include "foundation/options/VojOptionFields.h"

#include <QString>

#include <span>
#include <variant>
#include <vector>

class TSysOp;

// A row of "1"/"0" characters in "Data"; Default stands for a missing key.
struct TSysOpFlags
{
    std::span<bool> Entries;
    QString Default;
};
// The screen-lock password (its salted hash).
struct TSysOpPassword
{};
// The chart mark picture (Base64 of its encoded image).
struct TSysOpMark
{};

// Scalars keep their value in "Data"; spans are per-entry attributes "0", "1", ...
using TSysOpValue =
    std::variant<int *, quint8 *, float *, bool *, QString *, TAlphaColor *, std::span<int>, std::span<bool>,
                 std::span<QString>, std::span<TAlphaColor>, TSysOpFlags, TSysOpPassword, TSysOpMark>;

struct TSysOpKey
{
    QString Name;
    TSysOpValue Value;
};

std::vector<TSysOpKey> SysOpKeys(TSysOp &Op);
// The same for a table of rows other than the settings file's own.
std::vector<TSysOpKey> SysOpKeys(TSysOp &Op, std::span<const TOptionField<TSysOp>> Rows);

#include "core/settings/VojSysOpKeys.h"

#include "core/settings/VojSysOp.h"

#include <QLatin1StringView>

#include <type_traits>

namespace {

using TRow = TOptionField<TSysOp>;

// Keys that hold no field of the rows, each written after the row named.
struct TExtraKey
{
    const char *After;
    const char *Name;
    TSysOpValue Value;
};
const TExtraKey ExtraKeys[] = {
    {"LangID", "Password", TSysOpPassword{}},
    {"BirHide", "MpMark", TSysOpMark{}},
};

template <class T>
TSysOpValue ValueOf(T Field)
{
    if constexpr (std::is_constructible_v<TSysOpValue, T>) {
        return Field;
    } else {
        Q_ASSERT_X(false, "SysOpKeys", "no settings-file form for this field type");
        return TSysOpValue{};
    }
}

// Element Index of the row (a plain value: Index 0) as a scalar key's value.
TSysOpValue ElementOf(const TRow &Row, TSysOp &Op, int Index)
{
    return WithOptionElement(Row, Op, Index, [](auto &V) { return ValueOf(&V); });
}

// The row as one key: a scalar in "Data", an array as attributes "0", "1", ...
TSysOpValue WholeOf(const TRow &Row, TSysOp &Op)
{
    if (Row.Count == 0)
        return ElementOf(Row, Op, 0);
    TSysOpValue value;
    WithOptionElements(Row, Op, [&](auto Values) { value = ValueOf(Values); });
    return value;
}

// Takes the keys of a run of interleaved rows in the order the walk of the
// option rows visits them.
struct TRunKeys
{
    std::vector<TSysOpKey> &Keys;

    template <class T>
    void Data(const QString &Name, T &Value)
    {
        Keys.push_back({Name, ValueOf(&Value)});
    }
    template <class T>
    void Array(const QString &Name, std::span<T> Values, int)
    {
        Keys.push_back({Name, ValueOf(Values)});
    }
};

// Adds the keys of row R; returns the rows it used (all of an interleaved run).
std::size_t AddRowKeys(std::vector<TSysOpKey> &Keys, std::span<const TRow> Rows, std::size_t R, TSysOp &Op)
{
    const TRow &row = Rows[R];
    switch (row.Form) {
    case TOptionForm::Flags: {
        const auto flags = std::span(static_cast<bool *>(row.Ref(Op)), std::size_t(row.Elements()));
        const QChar set = row.Number != 0 ? QLatin1Char('1') : QLatin1Char('0');
        Keys.push_back({QLatin1StringView(row.Key), TSysOpFlags{flags, QString(row.Elements(), set)}});
        return 1;
    }
    case TOptionForm::Numbered:
        for (int i = 0; i < row.Elements(); ++i)
            Keys.push_back({OptionElementName(row, i), ElementOf(row, Op, i)});
        return 1;
    case TOptionForm::Interleaved: {
        TRunKeys run{Keys};
        return VisitInterleavedRows(run, Op, Rows.subspan(R));
    }
    default: Keys.push_back({QLatin1StringView(row.Key), WholeOf(row, Op)}); return 1;
    }
}

} // namespace

std::vector<TSysOpKey> SysOpKeys(TSysOp &Op)
{
    return SysOpKeys(Op, TSysOp::Fields());
}

std::vector<TSysOpKey> SysOpKeys(TSysOp &Op, std::span<const TOptionField<TSysOp>> Rows)
{
    const std::span<const TRow> rows = Rows;
    std::vector<TSysOpKey> keys;
    keys.reserve(160);
    for (std::size_t r = 0; r < rows.size();) {
        const std::size_t used = AddRowKeys(keys, rows, r, Op);
        for (const TExtraKey &extra : ExtraKeys)
            if (QLatin1StringView(extra.After) == QLatin1StringView(rows[r + used - 1].Key))
                keys.push_back({QLatin1StringView(extra.Name), extra.Value});
        r += used;
    }
    return keys;
}

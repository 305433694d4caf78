#pragma once
// The key table of the option mapping: for each group of modules, every key
// with how its value is read and written. Plain keys are matched whole,
// indexed keys ("GodShow.12") by their prefix and a bounded index. Built
// once; a plain field's key comes from its options class's option rows
// (AddFieldKeys), the keys with a rule of their own from the builders
// below. Internal to the option mapping.
#include "calendar/date/VojDateOp.h"
#include "foundation/options/VojOptionFields.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <type_traits>

class TVojSoft;

struct TOpKey
{
    std::function<QVariant(TVojSoft &, int Index)> Read;
    std::function<void(TVojSoft &, int Index, const QVariant &)> Write; // null: read only
    int MinIndex = 0, MaxIndex = -1;                                    // indexed keys only
};

class TOpKeyGroup
{
public:
    // The first key of a name wins, as in a chain of comparisons.
    void Add(const QString &Name, TOpKey Key)
    {
        if (!plain_.contains(Name))
            plain_.insert(Name, std::move(Key));
    }
    void AddIndexed(const QString &Prefix, int MinIndex, int MaxIndex, TOpKey Key)
    {
        Key.MinIndex = MinIndex;
        Key.MaxIndex = MaxIndex;
        if (!indexed_.contains(Prefix))
            indexed_.insert(Prefix, std::move(Key));
    }
    const TOpKey *Plain(const QString &Name) const
    {
        auto it = plain_.constFind(Name);
        return it == plain_.cend() ? nullptr : &*it;
    }
    const TOpKey *Indexed(const QString &Prefix) const
    {
        auto it = indexed_.constFind(Prefix);
        return it == indexed_.cend() ? nullptr : &*it;
    }

private:
    QHash<QString, TOpKey> plain_, indexed_;
};

// The group of a module number (general for every number not named).
const TOpKeyGroup &OpKeyGroup(int Module);

// Groups, one per options object (VojOpKeysGeneral.cpp, VojOpKeysModules.cpp).
void AddSysOpKeys(TOpKeyGroup &G);
void AddFateOpKeys(TOpKeyGroup &G);
void AddFateDateKeys(TOpKeyGroup &G);
void AddSeldayKeys(TOpKeyGroup &G);
void AddDivinKeys(TOpKeyGroup &G);
void AddPlumKeys(TOpKeyGroup &G);
void AddBgDivinKeys(TOpKeyGroup &G);
void AddGvDivinKeys(TOpKeyGroup &G);
void AddCMDJKeys(TOpKeyGroup &G);
void AddGoldKeys(TOpKeyGroup &G);
void AddSixzKeys(TOpKeyGroup &G);
void AddHouseKeys(TOpKeyGroup &G);

namespace opkey {

// A value of a field as the screen holds it: integers of every width as int
// (colours as unsigned), Booleans as 0/1, texts as texts.
template <class T>
QVariant ToVariant(const T &Value)
{
    if constexpr (std::is_same_v<T, bool>)
        return int(Value ? 1 : 0);
    else if constexpr (std::is_same_v<T, QString>)
        return Value;
    else if constexpr (std::is_same_v<T, quint32>)
        return Value;
    else
        return int(Value);
}

template <class T>
T FromVariant(const QVariant &Value)
{
    if constexpr (std::is_same_v<T, bool>)
        return Value.toInt() != 0;
    else if constexpr (std::is_same_v<T, QString>)
        return Value.toString();
    else if constexpr (std::is_same_v<T, quint32>)
        return T(Value.toUInt());
    else
        return T(Value.toInt()); // a Byte field keeps the low 8 bits
}

// The key of one element of an option row: Shift is subtracted from the
// key's index (Fixed >= 0: always that element).
template <class C, class Get>
TOpKey FieldElement(Get GetObj, const TOptionField<C> &Row, int Shift, int Fixed = -1)
{
    const auto at = [=](int I) { return Fixed >= 0 ? Fixed : I - Shift; };
    return {[=](TVojSoft &S, int I) {
                return WithOptionElement(Row, static_cast<C &>(GetObj(S)), at(I), [](auto &V) { return ToVariant(V); });
            },
            [=](TVojSoft &S, int I, const QVariant &V) {
                WithOptionElement(Row, static_cast<C &>(GetObj(S)), at(I),
                                  [&](auto &Value) { Value = FromVariant<std::decay_t<decltype(Value)>>(V); });
            }};
}

// The keys of every row the settings screen reaches, as each row says.
template <class C, class Get>
void AddFieldKeys(TOpKeyGroup &G, Get GetObj, std::span<const TOptionField<C>> Rows)
{
    for (const TOptionField<C> &row : Rows) {
        const QString name = QLatin1String(row.ScreenName());
        switch (row.ScreenForm) {
        case TOptionScreen::None: break;
        case TOptionScreen::Plain: G.Add(name, FieldElement(GetObj, row, 0, 0)); break;
        case TOptionScreen::Indexed:
            G.AddIndexed(name, row.First, row.First + row.Elements() - 1, FieldElement(GetObj, row, row.First));
            break;
        case TOptionScreen::Numbered:
            for (int i = 0; i < row.Elements(); ++i)
                G.Add(name + QString::number(i), FieldElement(GetObj, row, 0, i));
            break;
        }
    }
}

// A text field chosen from a term-table list: reads its position (-1 when
// not in the list), writes the entry at the index; an index outside the
// list leaves the text.
TOpKey SymbolSet(std::function<QString &(TVojSoft &)> Text, QString ListKey);

// The hour mode of a date's calendar options.
TOpKey CalendarHourMode(std::function<TDateOp &(TVojSoft &)> DateOp);

} // namespace opkey

#pragma once
// The value forms through which options and record extra data travel in XML
// items:
//   a plain value      one child named after the key, value in "Data";
//   a fixed array      one child whose attributes "0", "1", ... hold the
//                      elements (a first index other than 0 where a table
//                      counts from 1);
//   a list with marks  one child per entry, named after the list with the
//                      entry number appended, attributes "Str" and "Show".
// Integers and Bytes are decimal text, Booleans "1"/"0", floating-point
// numbers in the program's number format, colours (32-bit ARGB) the decimal
// text of the signed 32-bit value. Text that is not a number reads as 0.
//
// Readers find the first child of the key. A missing key leaves the value as
// it was (the default that Init set before loading); a missing attribute of
// an array does the same unless the caller asks for TMissing::Zero.
#include "foundation/text/VojFunc.h"
#include "foundation/xml/VojXMLItem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <QHash>
#include <QString>

using TOpColor = std::uint32_t; // 32-bit ARGB

namespace OpXML {

enum class TMissing { Keep, Zero };

// One attribute in the value's form.
inline void SetValue(TVojXMLItem &Item, const QString &Name, int Value)
{
    Item.SetPropInteger(Name, Value);
}
inline void SetValue(TVojXMLItem &Item, const QString &Name, std::uint8_t Value)
{
    Item.SetPropInteger(Name, Value);
}
inline void SetValue(TVojXMLItem &Item, const QString &Name, std::uint16_t Value)
{
    Item.SetPropInteger(Name, Value);
}
inline void SetValue(TVojXMLItem &Item, const QString &Name, bool Value)
{
    Item.SetPropBoolean(Name, Value);
}
inline void SetValue(TVojXMLItem &Item, const QString &Name, double Value)
{
    Item.SetPropFloat(Name, Value);
}
inline void SetValue(TVojXMLItem &Item, const QString &Name, float Value)
{
    Item.SetPropFloat(Name, Value);
}
inline void SetValue(TVojXMLItem &Item, const QString &Name, const QString &Value)
{
    Item.SetProp(Name, Value);
}
inline void SetValue(TVojXMLItem &Item, const QString &Name, TOpColor Value)
{
    Item.SetPropInteger(Name, static_cast<std::int32_t>(Value));
}

inline void GetValue(const TVojXMLItem &Item, const QString &Name, int &Value)
{
    Value = Item.PropInteger(Name);
}
inline void GetValue(const TVojXMLItem &Item, const QString &Name, std::uint8_t &Value)
{
    Value = static_cast<std::uint8_t>(Item.PropInteger(Name));
}
// A number a 16-bit value cannot hold is none of its values: the value stays.
inline void GetValue(const TVojXMLItem &Item, const QString &Name, std::uint16_t &Value)
{
    const int number = Item.PropInteger(Name);
    if (number >= 0 && number <= 0xFFFF)
        Value = static_cast<std::uint16_t>(number);
}
inline void GetValue(const TVojXMLItem &Item, const QString &Name, bool &Value)
{
    Value = Item.PropBoolean(Name);
}
inline void GetValue(const TVojXMLItem &Item, const QString &Name, double &Value)
{
    Value = Item.PropFloat(Name);
}
inline void GetValue(const TVojXMLItem &Item, const QString &Name, float &Value)
{
    Value = float(Item.PropFloat(Name));
}
inline void GetValue(const TVojXMLItem &Item, const QString &Name, QString &Value)
{
    Value = Item.Prop(Name);
}
inline void GetValue(const TVojXMLItem &Item, const QString &Name, TOpColor &Value)
{
    Value = static_cast<TOpColor>(Item.PropInteger(Name));
}

// A new child named Name.
TVojXMLItem &AddChild(TVojXMLItem &Parent, const QString &Name);
// The first child named Name, or nullptr.
const TVojXMLItem *FindChild(const TVojXMLItem &Parent, const QString &Name);
// Removes and frees the first child named Name; false when there is none.
bool DeleteChild(TVojXMLItem &Parent, const QString &Name);

template <class T>
void WriteData(TVojXMLItem &Parent, const QString &Key, const T &Value)
{
    SetValue(AddChild(Parent, Key), QStringLiteral("Data"), Value);
}

// False (Value unchanged) when the key is missing.
template <class T>
bool ReadData(const TVojXMLItem &Parent, const QString &Key, T &Value)
{
    const TVojXMLItem *item = FindChild(Parent, Key);
    if (!item)
        return false;
    GetValue(*item, QStringLiteral("Data"), Value);
    return true;
}

template <class T>
void WriteAttrs(TVojXMLItem &Item, std::span<const T> Values, int First = 0)
{
    for (std::size_t i = 0; i < Values.size(); ++i)
        SetValue(Item, QString::number(First + int(i)), Values[i]);
}
template <class T, std::size_t N>
void WriteAttrs(TVojXMLItem &Item, const std::array<T, N> &Values, int First = 0)
{
    WriteAttrs(Item, std::span<const T>(Values), First);
}

template <class T>
void ReadAttrs(const TVojXMLItem &Item, std::span<T> Values, TMissing Missing = TMissing::Keep, int First = 0)
{
    for (std::size_t i = 0; i < Values.size(); ++i) {
        const QString name = QString::number(First + int(i));
        if (Item.FindProp(name))
            GetValue(Item, name, Values[i]);
        else if (Missing == TMissing::Zero)
            Values[i] = T{};
    }
}
template <class T, std::size_t N>
void ReadAttrs(const TVojXMLItem &Item, std::array<T, N> &Values, TMissing Missing = TMissing::Keep, int First = 0)
{
    ReadAttrs(Item, std::span<T>(Values), Missing, First);
}

template <class T, std::size_t N>
void WriteArray(TVojXMLItem &Parent, const QString &Key, const std::array<T, N> &Values, int First = 0)
{
    WriteAttrs(AddChild(Parent, Key), Values, First);
}
template <class T>
void WriteArray(TVojXMLItem &Parent, const QString &Key, std::span<const T> Values, int First = 0)
{
    WriteAttrs(AddChild(Parent, Key), Values, First);
}

// False (Values unchanged) when the key is missing.
template <class T, std::size_t N>
bool ReadArray(const TVojXMLItem &Parent, const QString &Key, std::array<T, N> &Values,
               TMissing Missing = TMissing::Keep, int First = 0)
{
    const TVojXMLItem *item = FindChild(Parent, Key);
    if (!item)
        return false;
    ReadAttrs(*item, Values, Missing, First);
    return true;
}
template <class T>
bool ReadArray(const TVojXMLItem &Parent, const QString &Key, std::span<T> Values, TMissing Missing = TMissing::Keep,
               int First = 0)
{
    const TVojXMLItem *item = FindChild(Parent, Key);
    if (!item)
        return false;
    ReadAttrs(*item, Values, Missing, First);
    return true;
}

// Rows of a two-dimensional array: one child per row named Key + row number.
template <class T, std::size_t N, std::size_t M>
void WriteRows(TVojXMLItem &Parent, const QString &Key, const std::array<std::array<T, M>, N> &Rows)
{
    for (std::size_t r = 0; r < N; ++r)
        WriteArray(Parent, Key + QString::number(r), Rows[r]);
}

template <class T, std::size_t N, std::size_t M>
void ReadRows(const TVojXMLItem &Parent, const QString &Key, std::array<std::array<T, M>, N> &Rows)
{
    for (std::size_t r = 0; r < N; ++r)
        ReadArray(Parent, Key + QString::number(r), Rows[r]);
}

// A list of texts with a show switch per entry.
template <class S>
void WriteShowList(TVojXMLItem &Parent, const QString &Key, std::span<const QString> Texts, std::span<const S> Shows)
{
    for (std::size_t i = 0; i < Texts.size() && i < Shows.size(); ++i) {
        TVojXMLItem &item = AddChild(Parent, Key + QString::number(i));
        item.SetProp(QStringLiteral("Str"), Texts[i]);
        SetValue(item, QStringLiteral("Show"), Shows[i]);
    }
}

// An entry whose item is missing keeps its text and switch.
template <class S>
void ReadShowList(const TVojXMLItem &Parent, const QString &Key, std::span<QString> Texts, std::span<S> Shows)
{
    for (std::size_t i = 0; i < Texts.size() && i < Shows.size(); ++i) {
        const TVojXMLItem *item = FindChild(Parent, Key + QString::number(i));
        if (!item)
            continue;
        Texts[i] = item->Prop(QStringLiteral("Str"));
        GetValue(*item, QStringLiteral("Show"), Shows[i]);
    }
}

// One list of keys serves both directions: a class visits its options with
// either of these two, in its writer's order.
//   template <class IO, class Op> static void Visit(IO &io, Op &op)
//   { io.Data("Key", op.Field); io.Array("Table", op.Table); ... }
class TOpWriter
{
public:
    explicit TOpWriter(TVojXMLItem &Parent) : FParent(Parent) {}
    template <class T>
    void Data(const QString &Key, const T &Value)
    {
        WriteData(FParent, Key, Value);
    }
    template <class E>
    void Ordinal(const QString &Key, const E &Value, int /*Count*/)
    {
        WriteData(FParent, Key, static_cast<int>(Value));
    }
    template <class T, std::size_t N>
    void Array(const QString &Key, const std::array<T, N> &Values, int First = 0)
    {
        WriteArray(FParent, Key, Values, First);
    }
    template <class T, std::size_t N, std::size_t M>
    void Rows(const QString &Key, const std::array<std::array<T, M>, N> &Values)
    {
        WriteRows(FParent, Key, Values);
    }
    // The same for elements the options rows give as spans.
    template <class T>
    void Array(const QString &Key, std::span<T> Values, int First = 0)
    {
        WriteArray(FParent, Key, std::span<const std::remove_const_t<T>>(Values), First);
    }
    template <class S, std::size_t N>
    void ShowList(const QString &Key, const std::array<QString, N> &Texts, const std::array<S, N> &Shows)
    {
        WriteShowList(FParent, Key, std::span<const QString>(Texts), std::span<const S>(Shows));
    }
    template <class Q, class S>
    void ShowList(const QString &Key, std::span<Q> Texts, std::span<S> Shows)
    {
        WriteShowList(FParent, Key, std::span<const QString>(Texts), std::span<const std::remove_const_t<S>>(Shows));
    }
    // Switches as one row of "1"/"0" characters in "Data".
    template <class B>
    void Flags(const QString &Key, std::span<B> Values)
    {
        QString text;
        for (const bool on : Values)
            text += on ? QLatin1Char('1') : QLatin1Char('0');
        WriteData(FParent, Key, text);
    }
    // A text list as one comma text in "Data" (blanks as "&nbsp;").
    void List(const QString &Key, const QStringList &Texts) { WriteData(FParent, Key, StringsToNbspText(Texts)); }
    // An array as one child whose children "0", "1", ... hold the elements in "Data".
    template <class T, std::size_t N>
    void DataItems(const QString &Key, const std::array<T, N> &Values)
    {
        DataItems(Key, std::span<const T>(Values));
    }
    template <class T>
    void DataItems(const QString &Key, std::span<T> Values)
    {
        TVojXMLItem &item = AddChild(FParent, Key);
        for (std::size_t i = 0; i < Values.size(); ++i)
            WriteData(item, QString::number(i), Values[i]);
    }

private:
    TVojXMLItem &FParent;
};

// The text the item tree gives for what TOpWriter writes under a root
// element, saved in the indented plain form, written straight into one
// buffer: person records write their settings text with every stored row,
// and building and then printing a tree of some forty items for it was most
// of the cost of a row. Keys must be plain XML names.
class TOpTextWriter
{
public:
    explicit TOpTextWriter(const QString &Root);

    template <class T>
    void Data(const QString &Key, const T &Value)
    {
        Open(Key, 1);
        Attr(u"Data", Value);
        Close();
    }
    template <class T, std::size_t N>
    void Array(const QString &Key, const std::array<T, N> &Values, int First = 0)
    {
        Open(Key, 1);
        for (std::size_t i = 0; i < N; ++i)
            NumberedAttr(First + int(i), Values[i]);
        Close();
    }
    void List(const QString &Key, const QStringList &Texts) { Data(Key, StringsToNbspText(Texts)); }
    template <class T, std::size_t N>
    void DataItems(const QString &Key, const std::array<T, N> &Values)
    {
        if constexpr (N == 0) {
            Open(Key, 1);
            Close();
        } else {
            OpenParent(Key);
            for (std::size_t i = 0; i < N; ++i) {
                Open(QString::number(i), 2);
                Attr(u"Data", Values[i]);
                Close();
            }
            CloseParent(Key);
        }
    }

    // The whole text, header and closed root included.
    QString Text() &&;

private:
    void Open(QStringView Key, int Level);
    void OpenParent(QStringView Key);
    void Close() { Put(u"/>\n"); }
    void CloseParent(QStringView Key);
    void Indent(int Level);
    template <class T>
    void Attr(QStringView Name, const T &Value)
    {
        Put(u' ');
        Put(Name);
        Put(u"=\"");
        AppendValue(Value);
        Put(u'"');
    }
    template <class T>
    void NumberedAttr(int No, const T &Value)
    {
        Put(u' ');
        AppendValue(No);
        Put(u"=\"");
        AppendValue(Value);
        Put(u'"');
    }
    // The value texts of SetValue, escaped as an attribute holds them.
    void AppendValue(int Value);
    void AppendValue(std::uint8_t Value) { AppendValue(int(Value)); }
    void AppendValue(bool Value) { Put(Value ? u'1' : u'0'); }
    void AppendValue(double Value);
    void AppendValue(const QString &Value);
    void AppendValue(TOpColor Value) { AppendValue(static_cast<std::int32_t>(Value)); }

    void Put(QStringView Text) { FText.append(reinterpret_cast<const char16_t *>(Text.utf16()), Text.size()); }
    void Put(char16_t C) { FText.push_back(C); }

    QString FRoot;
    // Appending to a plain buffer costs a fraction of QString's appends.
    std::u16string FText;
    int FChildren = 0;
};

class TOpReader
{
public:
    // Missing says what a missing attribute of a present array gives.
    explicit TOpReader(const TVojXMLItem &Parent, TMissing Missing = TMissing::Keep);
    template <class T>
    bool Data(const QString &Key, T &Value)
    {
        const TVojXMLItem *item = Child(Key);
        if (item)
            GetValue(*item, QStringLiteral("Data"), Value);
        return item;
    }
    // An ordinal outside 0..Count-1 is no value of the enumeration: the
    // current value stays, as for a missing key.
    template <class E>
    bool Ordinal(const QString &Key, E &Value, int Count)
    {
        int ordinal = 0;
        if (!Data(Key, ordinal) || ordinal < 0 || ordinal >= Count)
            return false;
        Value = static_cast<E>(ordinal);
        return true;
    }
    template <class T, std::size_t N>
    bool Array(const QString &Key, std::array<T, N> &Values, int First = 0)
    {
        return Array(Key, std::span<T>(Values), First);
    }
    template <class T>
    bool Array(const QString &Key, std::span<T> Values, int First = 0)
    {
        const TVojXMLItem *item = Child(Key);
        if (item)
            ReadAttrs(*item, Values, FMissing, First);
        return item;
    }
    template <class T, std::size_t N, std::size_t M>
    void Rows(const QString &Key, std::array<std::array<T, M>, N> &Values)
    {
        for (std::size_t r = 0; r < N; ++r)
            if (const TVojXMLItem *item = Child(Key + QString::number(r)))
                ReadAttrs(*item, Values[r]);
    }
    template <class S, std::size_t N>
    void ShowList(const QString &Key, std::array<QString, N> &Texts, std::array<S, N> &Shows)
    {
        ShowList(Key, std::span<QString>(Texts), std::span<S>(Shows));
    }
    // An entry whose item is missing keeps its text and switch.
    template <class S>
    void ShowList(const QString &Key, std::span<QString> Texts, std::span<S> Shows)
    {
        for (std::size_t i = 0; i < Texts.size() && i < Shows.size(); ++i) {
            const TVojXMLItem *item = Child(Key + QString::number(i));
            if (!item)
                continue;
            Texts[i] = item->Prop(QStringLiteral("Str"));
            GetValue(*item, QStringLiteral("Show"), Shows[i]);
        }
    }
    // A switch beyond the stored row keeps its value.
    bool Flags(const QString &Key, std::span<bool> Values)
    {
        QString text;
        if (!Data(Key, text))
            return false;
        for (std::size_t i = 0; i < Values.size() && qsizetype(i) < text.size(); ++i)
            Values[i] = text.at(qsizetype(i)) == QLatin1Char('1');
        return true;
    }
    // Single quotes protect commas; "&nbsp;" and "&#160;" turn back into blanks.
    bool List(const QString &Key, QStringList &Texts)
    {
        QString text;
        if (!Data(Key, text))
            return false;
        NbspTextToStrings(text, Texts);
        return true;
    }
    // A missing element item keeps its value.
    template <class T, std::size_t N>
    bool DataItems(const QString &Key, std::array<T, N> &Values)
    {
        return DataItems(Key, std::span<T>(Values));
    }
    template <class T>
    bool DataItems(const QString &Key, std::span<T> Values)
    {
        const TVojXMLItem *item = Child(Key);
        if (!item)
            return false;
        for (std::size_t i = 0; i < Values.size(); ++i)
            ReadData(*item, QString::number(i), Values[i]);
        return true;
    }

private:
    // The first child named Key (as FindChild compares names), or null.
    const TVojXMLItem *Child(const QString &Key) const;

    const TVojXMLItem &FParent;
    TMissing FMissing;
    // The children by name, for an element of many children (the calendar
    // options have some four hundred), where a search per key would cost
    // the square of their number.
    QHash<QString, const TVojXMLItem *> FIndex;
};

} // namespace OpXML

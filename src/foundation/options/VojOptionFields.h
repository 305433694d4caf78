#pragma once
// One row per option of an options class: its key in the options file, the
// field that holds it, its default, the values it may take, and the names
// the settings screen and the scripts know it by. The file's reader and
// writer, Init's defaults, the settings screen's keys and the scripts'
// option words are all built from these rows, so that an option is written
// once. What one of them does specially (a shifted or scaled value, a value
// with an action of its own) stays a short list beside its user.
//
// A class keeps its rows in one constant table, in the order its file
// writes them:
//   using R = TOptionRows<TVojCMDJOp>;
//   constexpr TOptionField<TVojCMDJOp> Fields[] = {
//       R::Row<&TVojCMDJOp::DoorMode>("DoorMode").Def(0).Choices(7).Word(u"八門排法").Screen(),
//       ...};
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

// The element types an option may have.
enum class TOptionType : std::uint8_t { Byte, Word16, Int, Bool, Real, Single, Text, Color };

// How the options file holds the option.
enum class TOptionForm : std::uint8_t {
    Data,        // one child named after the key, the value (element 0) in "Data"
    Attrs,       // one child whose attributes First, First + 1, ... hold the
                 // elements; a table (Cols > 0) has one such child per row,
                 // named Key + row number
    Items,       // one child whose children "0", "1", ... hold the elements in "Data"
    ShowTexts,   // one child per element (Key + number) holding the text in
                 // "Str" and the next row's element in "Show"
    ShowMarks,   // the "Show" half of the row before: written with it
    None,        // not in the options file
    Ordinal,     // as Data, but a stored number outside 0 .. Hi is no value of
                 // the field (an enumeration): the field keeps its value
    Interleaved, // written element by element (a table: as Attrs rows, row
                 // by row) together with the Interleaved rows that follow
                 // it: Key0 of each, then Key1 of each, ...; a plain
                 // element in "Data"
    Numbered,    // one child per element, named the stem (the key unless
                 // the row names another) followed by the element's index
                 // in each dimension, the value in "Data"
    Flags,       // Booleans as one row of "1"/"0" characters in "Data"
};

// How the settings screen reaches the option.
enum class TOptionScreen : std::uint8_t {
    None,     // not by a key of the option mapping
    Plain,    // one key for the value (element 0)
    Indexed,  // one key with an index First .. First + Count - 1
    Numbered, // keys Key + "0", Key + "1", ... one per element
};

template <class T>
constexpr TOptionType OptionTypeOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return TOptionType::Bool;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return TOptionType::Byte;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return TOptionType::Word16;
    else if constexpr (std::is_same_v<T, int>)
        return TOptionType::Int;
    else if constexpr (std::is_same_v<T, double>)
        return TOptionType::Real;
    else if constexpr (std::is_same_v<T, float>)
        return TOptionType::Single;
    else if constexpr (std::is_same_v<T, QString>)
        return TOptionType::Text;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return TOptionType::Color;
    else if constexpr (std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, std::uint8_t>)
        return TOptionType::Byte; // an enumeration held in a byte
    else
        static_assert(sizeof(T) == 0, "no option type for this field");
}

namespace OptionFieldsDetail {

template <class T>
struct TShapeOf
{
    using Element = T;
    static constexpr int Count = 0, Cols = 0, Depth = 0;
};
template <class T, std::size_t N>
struct TShapeOf<std::array<T, N>>
{
    using Element = T;
    static constexpr int Count = int(N), Cols = 0, Depth = 0;
};
template <class T, std::size_t N, std::size_t M>
struct TShapeOf<std::array<std::array<T, M>, N>>
{
    using Element = T;
    static constexpr int Count = int(N), Cols = int(M), Depth = 0;
};
template <class T, std::size_t N, std::size_t M, std::size_t K>
struct TShapeOf<std::array<std::array<std::array<T, K>, M>, N>>
{
    using Element = T;
    static constexpr int Count = int(N), Cols = int(M), Depth = int(K);
};

template <class M>
struct TMemberOf;
template <class T, class C>
struct TMemberOf<T C::*>
{
    using Type = T;
};

} // namespace OptionFieldsDetail

template <class C>
struct TOptionField
{
    const char *Key = "";
    void *(*Ref)(C &Op) = nullptr;                  // the field's first element
    const void *(*ConstRef)(const C &Op) = nullptr; // the same, to read
    TOptionType Type = TOptionType::Int;
    int Count = 0; // 0: one value; else elements (rows of a table)
    int Cols = 0;  // columns of a table; 0: a plain array
    int Depth = 0; // the third dimension of a table; 0: two dimensions
    TOptionForm Form = TOptionForm::Data;
    bool HasDefault = false;
    double Number = 0;              // numeric default, of every element
    const char16_t *Text = nullptr; // text default, of every element
    int Lo = 0, Hi = -1;            // the values taken; Hi < Lo: not checked
    int First = 0;                  // number of element 0 in the file, the screen and scripts
    const char16_t *ScriptWord = nullptr;
    const char *ScreenKey = nullptr; // null: the file key
    TOptionScreen ScreenForm = TOptionScreen::None;
    const char *Stem = nullptr; // Numbered: the stem of the children's names; null: the file key

    // Elements a value of the option has (1 for a plain value).
    constexpr int Elements() const
    {
        return Count == 0 ? 1 : Cols == 0 ? Count : Depth == 0 ? Count * Cols : Count * Cols * Depth;
    }
    constexpr bool HasRange() const { return Hi >= Lo; }
    // The key the settings screen knows it by.
    constexpr const char *ScreenName() const { return ScreenKey ? ScreenKey : Key; }

    constexpr TOptionField Def(double Value) const
    {
        return With(&TOptionField::HasDefault, true).With(&TOptionField::Number, Value);
    }
    constexpr TOptionField DefText(const char16_t *Value) const
    {
        return With(&TOptionField::HasDefault, true).With(&TOptionField::Text, Value);
    }
    // Values 0 .. N - 1.
    constexpr TOptionField Choices(int N) const { return Range(0, N - 1); }
    constexpr TOptionField Range(int Low, int High) const
    {
        return With(&TOptionField::Lo, Low).With(&TOptionField::Hi, High);
    }
    constexpr TOptionField Word(const char16_t *W) const { return With(&TOptionField::ScriptWord, W); }
    // On the settings screen: a plain value by one key, an array by an
    // indexed key (Name null: the file key).
    constexpr TOptionField Screen(const char *Name = nullptr) const
    {
        return With(&TOptionField::ScreenKey, Name)
            .With(&TOptionField::ScreenForm, Count == 0 ? TOptionScreen::Plain : TOptionScreen::Indexed);
    }
    // On the settings screen as one key per element, Name + element number.
    constexpr TOptionField ScreenEach(const char *Name) const
    {
        return With(&TOptionField::ScreenKey, Name).With(&TOptionField::ScreenForm, TOptionScreen::Numbered);
    }
    constexpr TOptionField FirstNumber(int N) const { return With(&TOptionField::First, N); }
    constexpr TOptionField In(TOptionForm F) const { return With(&TOptionField::Form, F); }
    // Numbered children named Name + indices instead of the file key + indices.
    constexpr TOptionField NumberedAs(const char *Name) const
    {
        return In(TOptionForm::Numbered).With(&TOptionField::Stem, Name);
    }

private:
    // A copy with one member set: the row builders chain these.
    template <class T, class V>
    constexpr TOptionField With(T TOptionField::*Member, V Value) const
    {
        TOptionField f = *this;
        f.*Member = T(Value);
        return f;
    }
};

template <class C, auto Member>
void *OptionFieldRef(C &Op)
{
    return static_cast<void *>(&(Op.*Member));
}
template <class C, auto Member>
const void *OptionFieldConstRef(const C &Op)
{
    return static_cast<const void *>(&(Op.*Member));
}

template <class C, auto Member, auto Part>
void *OptionFieldPartRef(C &Op)
{
    return static_cast<void *>(&((Op.*Member).*Part));
}
template <class C, auto Member, auto Part>
const void *OptionFieldPartConstRef(const C &Op)
{
    return static_cast<const void *>(&((Op.*Member).*Part));
}

// The row builder of class C; a member of a base class of C is a field of C.
template <class C>
struct TOptionRows
{
    template <auto Member>
    static constexpr TOptionField<C> Row(const char *Key)
    {
        using Field = typename OptionFieldsDetail::TMemberOf<decltype(Member)>::Type;
        using Shape = OptionFieldsDetail::TShapeOf<Field>;
        TOptionField<C> f;
        f.Key = Key;
        f.Ref = &OptionFieldRef<C, Member>;
        f.ConstRef = &OptionFieldConstRef<C, Member>;
        f.Type = OptionTypeOf<typename Shape::Element>();
        f.Count = Shape::Count;
        f.Cols = Shape::Cols;
        f.Depth = Shape::Depth;
        f.Form = Shape::Count == 0 ? TOptionForm::Data : TOptionForm::Attrs;
        return f;
    }
    // A plain value that is member Part of the struct field Member (one side
    // of a margins struct), an option of its own.
    template <auto Member, auto Part>
    static constexpr TOptionField<C> PartRow(const char *Key)
    {
        TOptionField<C> f;
        f.Key = Key;
        f.Ref = &OptionFieldPartRef<C, Member, Part>;
        f.ConstRef = &OptionFieldPartConstRef<C, Member, Part>;
        f.Type = OptionTypeOf<typename OptionFieldsDetail::TMemberOf<decltype(Part)>::Type>();
        return f;
    }
};

namespace OptionFieldsDetail {

// The field's first element, writable or read-only as the object is.
template <class C>
void *FirstOf(const TOptionField<C> &Row, C &Op)
{
    return Row.Ref(Op);
}
template <class C>
const void *FirstOf(const TOptionField<C> &Row, const C &Op)
{
    return Row.ConstRef(Op);
}

// Element pointer of type T with the constness of P.
template <class T, class P>
auto *As(P *First)
{
    if constexpr (std::is_const_v<P>)
        return static_cast<const T *>(First);
    else
        return static_cast<T *>(First);
}

// Calls Do(T-typed pointer to the first element) for the row's type.
template <class C, class O, class F>
decltype(auto) WithFirst(const TOptionField<C> &Row, O &Op, F &&Do)
{
    auto *first = FirstOf(Row, static_cast<std::conditional_t<std::is_const_v<O>, const C &, C &>>(Op));
    switch (Row.Type) {
    case TOptionType::Byte: return Do(As<std::uint8_t>(first));
    case TOptionType::Word16: return Do(As<std::uint16_t>(first));
    case TOptionType::Bool: return Do(As<bool>(first));
    case TOptionType::Real: return Do(As<double>(first));
    case TOptionType::Single: return Do(As<float>(first));
    case TOptionType::Text: return Do(As<QString>(first));
    case TOptionType::Color: return Do(As<std::uint32_t>(first));
    case TOptionType::Int: break;
    }
    return Do(As<int>(first));
}

} // namespace OptionFieldsDetail

// Calls Do(element) with element Index of the field as its own type (const
// when Op is).
template <class C, class O, class F>
decltype(auto) WithOptionElement(const TOptionField<C> &Row, O &Op, int Index, F &&Do)
{
    return OptionFieldsDetail::WithFirst(Row, Op, [&](auto *First) -> decltype(auto) { return Do(First[Index]); });
}

// Calls Do(span) with all elements of the field as a span of its own type.
template <class C, class O, class F>
void WithOptionElements(const TOptionField<C> &Row, O &Op, F &&Do)
{
    const auto n = std::size_t(Row.Elements());
    OptionFieldsDetail::WithFirst(Row, Op, [&](auto *First) { Do(std::span(First, n)); });
}

// The name of element Index of a Numbered (or plain Interleaved) row: the
// stem followed by the element's index in each of its dimensions.
template <class C>
QString OptionElementName(const TOptionField<C> &Row, int Index)
{
    QString name = QLatin1StringView(Row.Stem ? Row.Stem : Row.Key);
    if (Row.Count == 0)
        return name;
    if (Row.Cols == 0)
        return name + QString::number(Row.First + Index);
    const int inner = Row.Depth == 0 ? 1 : Row.Depth;
    name += QString::number(Index / (Row.Cols * inner));
    name += QString::number(Index / inner % Row.Cols);
    if (Row.Depth != 0)
        name += QString::number(Index % Row.Depth);
    return name;
}

// A number as the element type holds it (a Byte keeps the low 8 bits).
template <class T>
void SetOptionNumber(T &Element, double Value)
{
    if constexpr (std::is_same_v<T, QString>)
        Element = QString::number(Value);
    else if constexpr (std::is_same_v<T, bool>)
        Element = Value != 0;
    else if constexpr (std::is_floating_point_v<T>)
        Element = T(Value);
    else
        Element = T(static_cast<long long>(Value));
}

// Every element of every row with a default takes it; rows without one are
// left to the class's Init.
template <class C>
void ApplyOptionDefaults(C &Op, std::span<const TOptionField<C>> Rows)
{
    for (const TOptionField<C> &row : Rows) {
        if (!row.HasDefault)
            continue;
        WithOptionElements(row, Op, [&](auto Values) {
            for (auto &v : Values) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
                    v = row.Text ? QString::fromUtf16(row.Text) : QString::number(row.Number);
                else
                    SetOptionNumber(v, row.Number);
            }
        });
    }
}

// The row of file key Key, or null.
template <class C>
const TOptionField<C> *FindOptionField(std::span<const TOptionField<C>> Rows, QStringView Key)
{
    for (const TOptionField<C> &row : Rows)
        if (QLatin1StringView(row.Key) == Key)
            return &row;
    return nullptr;
}

// Sets element 0 of the option with file key Key; false when no row has it.
template <class C>
bool SetOptionByKey(C &Op, std::span<const TOptionField<C>> Rows, QStringView Key, double Value)
{
    const TOptionField<C> *row = FindOptionField(Rows, Key);
    if (!row)
        return false;
    WithOptionElement(*row, Op, 0, [&](auto &v) { SetOptionNumber(v, Value); });
    return true;
}

// The run of Interleaved rows that opens Rows, row by row: Key0 of each,
// then Key1 of each, ... (the rows of a run have the same number of rows).
// Returns the number of rows in the run. The options file and the settings
// file both walk a run this way.
template <class IO, class C, class O>
std::size_t VisitInterleavedRows(IO &io, O &Op, std::span<const TOptionField<C>> Rows)
{
    std::size_t run = 0;
    while (run < Rows.size() && Rows[run].Form == TOptionForm::Interleaved)
        ++run;
    for (int i = 0; i < Rows[0].Count; ++i)
        for (const TOptionField<C> &row : Rows.first(run)) {
            if (row.Cols == 0) {
                WithOptionElement(row, Op, i, [&](auto &v) { io.Data(OptionElementName(row, i), v); });
                continue;
            }
            WithOptionElements(row, Op, [&](auto Values) {
                io.Array(QLatin1StringView(row.Key) + QString::number(i),
                         Values.subspan(std::size_t(i * row.Cols), std::size_t(row.Cols)), row.First);
            });
        }
    return run;
}

namespace OptionFieldsDetail {

// The row as attributes: one child, or one child per row of a table.
template <class IO, class C, class O>
void VisitAttrs(IO &io, O &Op, const TOptionField<C> &Row, const QString &Key)
{
    WithOptionElements(Row, Op, [&](auto Values) {
        if (Row.Cols == 0) {
            io.Array(Key, Values, Row.First);
            return;
        }
        for (int i = 0; i < Row.Count; ++i)
            io.Array(Key + QString::number(i), Values.subspan(std::size_t(i * Row.Cols), std::size_t(Row.Cols)),
                     Row.First);
    });
}

// A text list with its marks, the marks being the next row.
template <class IO, class C, class O>
void VisitShowList(IO &io, O &Op, const TOptionField<C> &Texts, const TOptionField<C> &Marks, const QString &Key)
{
    const auto texts = std::span(As<QString>(FirstOf(Texts, Op)), std::size_t(Texts.Elements()));
    WithOptionElements(Marks, Op, [&](auto Shows) { io.ShowList(Key, texts, Shows); });
}

} // namespace OptionFieldsDetail

// Walks the rows in file order with a reader or writer of the options file
// (OpXML's TOpWriter and TOpReader); a writer may walk a const object.
template <class IO, class C, class O>
void VisitOptionFields(IO &io, O &Op, std::span<const TOptionField<C>> Rows)
{
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        const TOptionField<C> &row = Rows[r];
        const QString key = QLatin1StringView(row.Key);
        switch (row.Form) {
        case TOptionForm::Data: WithOptionElement(row, Op, 0, [&](auto &v) { io.Data(key, v); }); break;
        case TOptionForm::Attrs: OptionFieldsDetail::VisitAttrs(io, Op, row, key); break;
        case TOptionForm::Items: WithOptionElements(row, Op, [&](auto Values) { io.DataItems(key, Values); }); break;
        case TOptionForm::ShowTexts: OptionFieldsDetail::VisitShowList(io, Op, row, Rows[r + 1], key); break;
        case TOptionForm::ShowMarks:
        case TOptionForm::None: break;
        case TOptionForm::Ordinal:
            WithOptionElement(row, Op, 0, [&](auto &v) {
                if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>)
                    io.Ordinal(key, v, row.Hi + 1);
            });
            break;
        case TOptionForm::Interleaved:
            if (r == 0 || Rows[r - 1].Form != TOptionForm::Interleaved)
                VisitInterleavedRows(io, Op, Rows.subspan(r));
            break;
        case TOptionForm::Numbered:
            for (int e = 0; e < row.Elements(); ++e)
                WithOptionElement(row, Op, e, [&](auto &v) { io.Data(OptionElementName(row, e), v); });
            break;
        case TOptionForm::Flags:
            WithOptionElements(row, Op, [&](auto Values) {
                if constexpr (std::is_same_v<std::remove_const_t<typename decltype(Values)::element_type>, bool>)
                    io.Flags(key, Values);
            });
            break;
        }
    }
}

// One table made of several runs of rows, in order: for classes that share
// a run (a base class's options written in the middle of each derived
// class's file).
template <class C, std::size_t... N>
constexpr std::array<TOptionField<C>, (N + ...)> JoinOptionRows(const std::array<TOptionField<C>, N> &...Parts)
{
    std::array<TOptionField<C>, (N + ...)> all{};
    std::size_t at = 0;
    const auto add = [&](const auto &Part) {
        for (const TOptionField<C> &row : Part)
            all[at++] = row;
    };
    (add(Parts), ...);
    return all;
}

// The file forms an option row may name beyond a plain value and an
// attribute array: one child per element of a table of two or three
// dimensions, element-by-element runs of two lists, and a row of switches.
// A const object is written, the file is read back into a fresh one.
#include "foundation/options/VojOpXML.h"
#include "foundation/options/VojOptionFields.h"

#include "foundation/xml/VojXMLItem.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

namespace {

struct TFormOptions
{
    std::uint16_t Word = 0;
    std::array<std::array<int, 3>, 2> Grid{};
    std::array<std::array<std::array<float, 2>, 2>, 2> Cube{};
    std::array<QString, 2> Left, Right;
    std::array<bool, 4> Switches{};

    bool operator==(const TFormOptions &) const = default;
};

using R = TOptionRows<TFormOptions>;
constexpr TOptionField<TFormOptions> FormRows[] = {
    R::Row<&TFormOptions::Word>("Word"),
    R::Row<&TFormOptions::Grid>("Grid").In(TOptionForm::Numbered),
    R::Row<&TFormOptions::Cube>("Cube").NumberedAs("C"),
    R::Row<&TFormOptions::Left>("Left").In(TOptionForm::Interleaved),
    R::Row<&TFormOptions::Right>("Right").In(TOptionForm::Interleaved),
    R::Row<&TFormOptions::Switches>("Switches").In(TOptionForm::Flags),
};

std::span<const TOptionField<TFormOptions>> Rows()
{
    return FormRows;
}

TFormOptions Filled()
{
    TFormOptions op;
    op.Word = 65535;
    op.Grid = {{{1, 2, 3}, {4, 5, 6}}};
    float next = 0.5f; // 0.5, 1.5, ... 7.5 in file order
    for (auto &plane : op.Cube)
        for (auto &line : plane)
            for (float &v : line)
                v = std::exchange(next, next + 1);
    op.Left = {QStringLiteral("a"), QStringLiteral("b")};
    op.Right = {QStringLiteral("c"), QStringLiteral("d")};
    op.Switches = {true, false, true, true};
    return op;
}

QStringList ChildNames(const TVojXMLItem &Root)
{
    QStringList names;
    for (int i = 0; i < Root.Count(); ++i)
        names << Root.Items(i)->Name();
    return names;
}

QString DataOf(const TVojXMLItem &Root, const char *Name)
{
    const TVojXMLItem *item = OpXML::FindChild(Root, QString::fromLatin1(Name));
    return item ? item->Prop(QStringLiteral("Data")) : QStringLiteral("<missing>");
}

} // namespace

TEST(OptionForms, ElementsAreNamedByTheirIndicesInFileOrder)
{
    EXPECT_EQ(FormRows[2].Elements(), 8);
    const TFormOptions saved = Filled();
    TVojXMLItem root(QStringLiteral("Op"));
    OpXML::TOpWriter writer(root);
    VisitOptionFields(writer, saved, Rows());

    const QStringList expected = {
        QStringLiteral("Word"),   QStringLiteral("Grid00"), QStringLiteral("Grid01"), QStringLiteral("Grid02"),
        QStringLiteral("Grid10"), QStringLiteral("Grid11"), QStringLiteral("Grid12"), QStringLiteral("C000"),
        QStringLiteral("C001"),   QStringLiteral("C010"),   QStringLiteral("C011"),   QStringLiteral("C100"),
        QStringLiteral("C101"),   QStringLiteral("C110"),   QStringLiteral("C111"),   QStringLiteral("Left0"),
        QStringLiteral("Right0"), QStringLiteral("Left1"),  QStringLiteral("Right1"), QStringLiteral("Switches")};
    EXPECT_EQ(ChildNames(root), expected);
    const struct
    {
        const char *Name;
        const char *Data;
    } values[] = {{"Word", "65535"}, {"Grid12", "6"}, {"C011", "3.5"},     {"C110", "6.5"},
                  {"Right0", "c"},   {"Left1", "b"},  {"Switches", "1011"}};
    for (const auto &v : values)
        EXPECT_EQ(DataOf(root, v.Name), QString::fromLatin1(v.Data)) << v.Name;

    TFormOptions read;
    OpXML::TOpReader reader(root);
    VisitOptionFields(reader, read, Rows());
    EXPECT_EQ(read, saved);
}

// Missing children, a short switch row and a number a 16-bit option cannot
// hold leave the values as they were; names compare without case and the
// first child of a name counts, in a small element as in one of many
// children (which the reader indexes).
TEST(OptionForms, WhatTheFileDoesNotHoldKeepsItsValue)
{
    for (const int fillers : {0, 100}) {
        SCOPED_TRACE(fillers);
        TVojXMLItem root(QStringLiteral("Op"));
        const auto add = [&root](const QString &Name, const QString &Data) { OpXML::WriteData(root, Name, Data); };
        for (int i = 0; i < fillers; ++i)
            add(QStringLiteral("Filler%1").arg(i), QStringLiteral("1"));
        add(QStringLiteral("Word"), QStringLiteral("70000"));
        add(QStringLiteral("Grid11"), QStringLiteral("9"));
        add(QStringLiteral("GRID11"), QStringLiteral("7"));
        add(QStringLiteral("c101"), QStringLiteral("8.25"));
        add(QStringLiteral("Right1"), QStringLiteral("z"));
        add(QStringLiteral("Switches"), QStringLiteral("01"));

        TFormOptions read = Filled();
        OpXML::TOpReader reader(root);
        VisitOptionFields(reader, read, Rows());
        TFormOptions expected = Filled();
        expected.Grid[1][1] = 9;
        expected.Cube[1][0][1] = 8.25f;
        expected.Right[1] = QStringLiteral("z");
        expected.Switches[0] = false;
        expected.Switches[1] = true;
        EXPECT_EQ(read, expected);
    }

    TFormOptions read = Filled();
    TVojXMLItem negative(QStringLiteral("Op"));
    OpXML::WriteData(negative, QStringLiteral("Word"), -1);
    OpXML::TOpReader again(negative);
    VisitOptionFields(again, read, Rows());
    EXPECT_EQ(read.Word, 65535);
}

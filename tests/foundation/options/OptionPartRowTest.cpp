// Options that are one member of a struct field (a side of a margins
// struct): each row reaches its own member of its own field, in the
// defaults, by key and through the options file.
#include "foundation/options/VojOpXML.h"
#include "foundation/options/VojOptionFields.h"

#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

namespace {

// The members mix float and int so that the value type of a row must come from the member it
// names, not from the struct.
struct TSides
{
    float Left = 0, Top = 0;
    int Count = 0;
};

// Two fields share one struct type, so a row that reached the wrong field would show its value in
// the other half of the Values array.
struct TPartOptions
{
    TSides Outer, Inner;
};

using R = TOptionRows<TPartOptions>;
// Outer.Count and Inner.Left have no row here; the tests below rely on them staying untouched. The
// order of the rows is also the order of the children in the file.
constexpr TOptionField<TPartOptions> PartRows[] = {
    R::PartRow<&TPartOptions::Outer, &TSides::Left>("OuterLeft").Def(0.25),
    R::PartRow<&TPartOptions::Outer, &TSides::Top>("OuterTop").Def(0.5),
    R::PartRow<&TPartOptions::Inner, &TSides::Top>("InnerTop").Def(2),
    R::PartRow<&TPartOptions::Inner, &TSides::Count>("InnerCount").Def(7),
};

std::span<const TOptionField<TPartOptions>> Rows()
{
    return PartRows;
}

// Outer.Left, Outer.Top, Outer.Count, Inner.Left, Inner.Top, Inner.Count.
std::array<double, 6> Values(const TPartOptions &Op)
{
    // Widening float to double is exact, and the fractions used, such as 0.125 and 6.25, are exact
    // in binary, so plain equality works on the result.
    return {Op.Outer.Left, Op.Outer.Top, double(Op.Outer.Count), Op.Inner.Left, Op.Inner.Top, double(Op.Inner.Count)};
}

} // namespace

TEST(OptionPartRow, EachRowIsAPlainValueOfItsMembersType)
{
    for (const auto &row : Rows()) {
        SCOPED_TRACE(row.Key);
        // A Count of 0 marks a single value rather than an array of elements.
        EXPECT_EQ(row.Count, 0);
        EXPECT_EQ(row.Form, TOptionForm::Data);
        EXPECT_EQ(row.Type, QLatin1StringView(row.Key) == "InnerCount" ? TOptionType::Int : TOptionType::Single);
    }
}

TEST(OptionPartRow, DefaultsAndKeysReachOnlyTheirOwnMember)
{
    TPartOptions op;
    ApplyOptionDefaults(op, Rows());
    // The third and fourth values belong to the members without a row: they keep the 0 of their
    // initializers.
    EXPECT_EQ(Values(op), (std::array<double, 6>{0.25, 0.5, 0, 0, 2, 7}));

    const struct
    {
        const char16_t *Key;
        std::array<double, 6> After;
    } cases[] = {
        {u"OuterLeft", {9, 0.5, 0, 0, 2, 7}},
        {u"OuterTop", {0.25, 9, 0, 0, 2, 7}},
        {u"InnerTop", {0.25, 0.5, 0, 0, 9, 7}},
        {u"InnerCount", {0.25, 0.5, 0, 0, 2, 9}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Key).toStdString());
        TPartOptions one;
        ApplyOptionDefaults(one, Rows());
        // 9 differs from each default, so a write to the wrong member shows up as a 9 in the wrong
        // place.
        ASSERT_TRUE(SetOptionByKey(one, Rows(), QStringView(c.Key), 9));
        EXPECT_EQ(Values(one), c.After);
    }
}

TEST(OptionPartRow, TravelsThroughTheOptionsFileAsPlainValues)
{
    TPartOptions saved;
    // The 3 has no row to carry it, so it must come back as 0 below, as must the 4.5 of Inner.
    saved.Outer = {0.125f, 1.5f, 3};
    saved.Inner = {4.5f, 6.25f, 11};
    TVojXMLItem root;
    root.SetName(QStringLiteral("Op"));
    OpXML::TOpWriter writer(root);
    VisitOptionFields(writer, saved, Rows());

    ASSERT_EQ(root.Count(), 4);
    EXPECT_EQ(root.Items(0)->Name(), QStringLiteral("OuterLeft"));
    EXPECT_EQ(OpXML::FindChild(root, QStringLiteral("InnerCount"))->PropInteger(QStringLiteral("Data")), 11);

    TPartOptions read;
    OpXML::TOpReader reader(root);
    VisitOptionFields(reader, read, Rows());
    // Members without a row stay as they were.
    EXPECT_EQ(Values(read), (std::array<double, 6>{0.125, 1.5, 0, 0, 6.25, 11}));
}

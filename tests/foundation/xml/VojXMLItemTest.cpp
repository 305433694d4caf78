/*
 * Exercises the XML item class from two sides: attributes, which an item keeps as one raw text,
 * and the tree of parents and children built from such items. The attribute tests write through
 * SetProp and its typed forms or set a raw text, then compare the exact text or the decoded value,
 * since placement and escaping can go wrong separately. The tree tests follow ownership: a parent
 * frees its children, an item has one parent at a time, and a refused or detached item stays with
 * whoever holds it.
 */
#include "foundation/xml/VojXMLItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

TEST(VojXMLItemProps, SetPropAppendsThenReplacesInPlace)
{
    TVojXMLItem item;
    item.SetText(QStringLiteral("B=\"1\""));
    item.SetProp("A", "x");
    EXPECT_EQ(item.Text(), "B=\"1\" A=\"x\"");
    // Names match without regard to case, but a replace also rewrites the name in the caller's
    // spelling: B="1" becomes b="2" and keeps its place in front of A.
    item.SetProp("b", "2");
    EXPECT_EQ(item.Text(), "b=\"2\" A=\"x\"");
    item.SetProp("a", "y z");
    EXPECT_EQ(item.Text(), "b=\"2\" a=\"y z\"");

    TVojXMLItem empty;
    empty.SetProp("Data", "1");
    EXPECT_EQ(empty.Text(), "Data=\"1\"");

    // A trailing space still gets one more; a leading one stays on replace.
    TVojXMLItem spaced;
    spaced.SetText(QStringLiteral(" A=\"1\" "));
    spaced.SetProp("B", "2");
    EXPECT_EQ(spaced.Text(), " A=\"1\"  B=\"2\"");
    spaced.SetProp("A", "3");
    EXPECT_EQ(spaced.Text(), " A=\"3\"  B=\"2\"");
}

TEST(VojXMLItemProps, SearchMatchesWholeNamesOnly)
{
    TVojXMLItem item;
    // BirID stands first on purpose: a plain search for ID=" would stop inside it and return 5.
    // The Note value holds ID= as well, but its quotes are escaped.
    item.SetText(QStringLiteral("BirID=\"5\" ID=\"7\" Note=\"ID=&quot;9&quot;\""));
    EXPECT_EQ(item.Prop("ID"), "7");
    EXPECT_EQ(item.Prop("id"), "7");
    EXPECT_EQ(item.Prop("BIRID"), "5");
    EXPECT_EQ(item.Prop("D"), "");
    EXPECT_FALSE(item.FindProp("D"));
    EXPECT_TRUE(item.PropExists("birid"));
    EXPECT_EQ(item.Prop("Note"), "ID=\"9\"");

    // Only a space or the start may precede a name; only =" may follow it.
    const struct
    {
        const char *text;
    } foreign[] = {{"X=\"1\"\tA=\"2\""}, {"X=\"1\"\nA=\"2\""}, {"A='2'"}, {"A = \"2\""}, {"A=2"}};
    for (const auto &c : foreign) {
        TVojXMLItem f;
        f.SetText(QString::fromLatin1(c.text));
        EXPECT_FALSE(f.FindProp("A")) << c.text;
        EXPECT_EQ(f.Prop("A"), "") << c.text;
    }
    // A value may end in a blank, a name and "=" (a place called so): the
    // name inside it is no attribute, neither for reading nor for replacing.
    TVojXMLItem place;
    // The raw text becomes Toponym="Town Latitude=" Latitude="25". The closing quote of the first
    // value completes the pattern Latitude=" after a blank, so a reader has to step from attribute
    // to attribute instead of searching the text for the name.
    place.SetProp("Toponym", "Town Latitude=");
    place.SetProp("Latitude", "25");
    EXPECT_EQ(place.Prop("Latitude"), "25");
    place.SetProp("Latitude", "26");
    EXPECT_EQ(place.Text(), "Toponym=\"Town Latitude=\" Latitude=\"26\"");
    EXPECT_EQ(place.Prop("Toponym"), "Town Latitude=");
    // In a damaged text a stretch that is no attribute is passed over.
    const struct
    {
        // In the first text the value of T is closed by the quote after B=, so T holds "a B=", the
        // stretch x" is skipped and the real B is 2. In the second, B} is not followed by =", so B
        // counts as missing although C before it is still found.
        const char *text, *name, *value;
    } damaged[] = {{"T=\"a B=\"x\" B=\"2\"", "B", "2"},
                   {"T=\"a B=\"&quot;b&quot;\" C=\"3\" B}\"4\"", "C", "3"},
                   {"T=\"a B=\"&quot;b&quot;\" C=\"3\" B}\"4\"", "B", ""},
                   {"junk\"q B=\"5\"", "B", "5"}};
    for (const auto &c : damaged) {
        TVojXMLItem d;
        d.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(d.Prop(c.name), QString::fromLatin1(c.value)) << c.text;
    }

    // No closing quote: the value is empty.
    TVojXMLItem open;
    open.SetText(QStringLiteral("A=\"2"));
    // An empty result from Prop therefore does not prove that the attribute is missing; FindProp
    // tells the two apart.
    EXPECT_TRUE(open.FindProp("A"));
    EXPECT_EQ(open.Prop("A"), "");

    // A value written into such an element reads back; the damaged value
    // ends where its quote is closed.
    for (const char *text : {"A=\"xyz", "A=\"1\" X=\"2 q", "A=\"xyz B=\"old"}) {
        TVojXMLItem d;
        d.SetText(QString::fromLatin1(text));
        d.SetProp("B", "new value");
        EXPECT_EQ(d.Prop("B"), "new value") << text;
        // A second write of another name checks that the text left by the first one is sound
        // enough to append to without losing B.
        d.SetPropInteger("C", 7);
        EXPECT_EQ(d.Prop("B"), "new value") << text;
        EXPECT_EQ(d.PropInteger("C"), 7) << text;
    }
}

TEST(VojXMLItemProps, EscapedValuesRoundTrip)
{
    const struct
    {
        // Two values change on the way. CR LF is stored as two numeric entities that decode to a
        // single line feed, and the literal &#60; is stored with its ampersand escaped, which Prop
        // then decodes all the way to <.
        const char *value, *back;
    } cases[] = {
        {"say \"hi\"", "say \"hi\""}, {"a&b", "a&b"},   {"<tag>", "<tag>"}, {"it's", "it's"},
        {"a\r\nb", "a\nb"},           {"a\nb", "a\nb"}, {"&#60;", "<"},
    };
    for (const auto &c : cases) {
        TVojXMLItem item;
        item.SetProp("V", QString::fromLatin1(c.value));
        // Cuts off V=" (three characters) and the closing quote (one), hence size minus 4. For a&b
        // the text V="a&amp;b" has 11 characters and the 7 in the middle are checked: a raw quote
        // there would end the value early.
        EXPECT_FALSE(item.Text().mid(3, item.Text().size() - 4).contains(u'"')) << c.value;
        EXPECT_EQ(item.Prop("V"), QString::fromLatin1(c.back)) << c.value;
    }
    TVojXMLItem lf;
    lf.SetProp("V", "a\nb");
    EXPECT_EQ(lf.Text(), "V=\"a\nb\""); // a lone line feed stays raw
    TVojXMLItem entity;
    entity.SetProp("V", "&#60;");
    EXPECT_EQ(entity.Text(), "V=\"&amp;#60;\"");
    // Prop_ decodes the named entities but leaves numeric ones as they stand, so it returns this
    // value exactly as it was set, where Prop would give <.
    EXPECT_EQ(entity.Prop_("V"), "&#60;");
    TVojXMLItem numeric;
    numeric.SetText(QStringLiteral("V=\"&#60;&lt;\""));
    EXPECT_EQ(numeric.Prop("V"), "<<");
    EXPECT_EQ(numeric.Prop_("V"), "&#60;<");
}

TEST(VojXMLItemProps, TypedReaders)
{
    TVojXMLItem item;
    item.SetText(
        QStringLiteral("A=\"abc\" B=\"12.5\" C=\"$1F\" D=\"0x1F\" E=\" -4\" F=\"2\" G=\"256\" H=\"1\" I=\"1E-6\""));
    const struct
    {
        const char *name;
        int integer;
        // The boolean follows the integer, yet 256 reads as false: the results fit a test of the
        // low byte alone, which is 0 for 256 (hex 100) but not for 31, -4 or 2. Text that is no
        // whole number, such as 12.5, gives 0 rather than a truncated value.
        bool boolean;
    } cases[] = {
        {"Missing", 0, false}, {"A", 0, false}, {"B", 0, false},   {"C", 31, true}, {"D", 31, true},
        {"E", -4, true},       {"F", 2, true},  {"G", 256, false}, {"H", 1, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(item.PropInteger(c.name), c.integer) << c.name;
        EXPECT_EQ(item.PropBoolean(c.name), c.boolean) << c.name;
    }
    EXPECT_EQ(item.PropFloat("B"), 12.5);
    EXPECT_EQ(item.PropFloat("I"), 1e-6);
    EXPECT_EQ(item.PropFloat("A"), 0);
    EXPECT_EQ(item.PropFloat("Missing"), 0);
}

TEST(VojXMLItemProps, TypedWriters)
{
    TVojXMLItem item;
    const struct
    {
        double value;
        // The sum 0.1 + 0.2 is slightly more than 0.3 as a double, so the writer must round to
        // fewer digits than an exact round trip needs. Small values use a capital E with no
        // padding of the exponent.
        const char *text;
    } floats[] = {{120.0, "120"}, {25.5, "25.5"}, {0.000001, "1E-6"}, {0.1 + 0.2, "0.3"}, {-7.25, "-7.25"}};
    for (const auto &c : floats) {
        item.SetPropFloat("F", c.value);
        EXPECT_EQ(item.Text(), "F=\"" + QString::fromLatin1(c.text) + "\"") << c.text;
    }
    // The same item is reused, so the exact comparison also shows that a write of another type
    // replaces F instead of adding a second one.
    item.SetPropInteger("F", -5);
    EXPECT_EQ(item.Text(), "F=\"-5\"");
    item.SetPropBoolean("F", true);
    EXPECT_EQ(item.Text(), "F=\"1\"");
    item.SetPropBoolean("F", false);
    EXPECT_EQ(item.Text(), "F=\"0\"");
}

TEST(VojXMLItemTree, FindAddAndNavigate)
{
    TVojXMLItem root;
    TVojXMLItem *a = root.Add();
    a->SetName("Alpha");
    EXPECT_EQ(a->Name(), "Alpha");
    EXPECT_EQ(a->Text(), "");
    // FindItem adds a child of that name when none exists, so it changes the tree; Find only looks
    // and answers -1. Use Find to test for presence.
    TVojXMLItem *b = root.FindItem("Beta");
    EXPECT_EQ(root.Count(), 2);
    EXPECT_EQ(root.FindItem("beta"), b);
    EXPECT_EQ(root.Count(), 2);
    EXPECT_EQ(root.Find("ALPHA"), 0);
    EXPECT_EQ(root.Find("Gamma"), -1);

    // Only A-Z fold: other letters compare exactly.
    root.Add()->SetName(QString::fromUtf16(u"ä"));
    EXPECT_EQ(root.Find(QString::fromUtf16(u"Ä")), -1);
    EXPECT_EQ(root.Find(QString::fromUtf16(u"ä")), 2);

    TVojXMLItem *c = b->Add();
    // The level counts from the root's children: an item without a parent has -1, its children 0,
    // theirs 1.
    EXPECT_EQ(root.Level(), -1);
    EXPECT_EQ(a->Level(), 0);
    EXPECT_EQ(c->Level(), 1);
    EXPECT_EQ(c->Root(), &root);
    EXPECT_EQ(c->Parent(), b);
    EXPECT_EQ(a->GetNextSibling(), b);
    EXPECT_EQ(root.Items(2)->GetNextSibling(), nullptr);
    EXPECT_EQ(root.GetNextSibling(), nullptr);
    EXPECT_EQ(root.GetFirstChild(), a);
    EXPECT_EQ(c->GetFirstChild(), nullptr);
    EXPECT_TRUE(b->HasChildren());
    EXPECT_EQ(root.IndexOf(b), 1);
    EXPECT_EQ(root.IndexOf(c), -1);
    // The count includes the root itself: root, Alpha, Beta, the third child and the one below
    // Beta.
    EXPECT_EQ(CountXMLItems(root), 5);
    EXPECT_THROW(root.Items(3), std::out_of_range);
    EXPECT_THROW(root.Items(-1), std::out_of_range);
}

TEST(VojXMLItemTree, InsertDeleteAndMove)
{
    TVojXMLItem root;
    TVojXMLItem *first = root.Add();
    first->SetName("First");
    auto inserted = std::make_unique<TVojXMLItem>("Zero");
    // The raw pointer passes ownership to root, so the unique pointer must be released first or
    // the item would be freed twice.
    TVojXMLItem *zero = root.InsertItem(0, inserted.release());
    EXPECT_EQ(root.Items(0), zero);
    EXPECT_EQ(zero->Parent(), &root);

    // Moving an item that belongs to another parent takes it out there first.
    TVojXMLItem other;
    other.AddItem(root.Items(1));
    EXPECT_EQ(root.Count(), 1);
    EXPECT_EQ(other.Items(0)->Name(), "First");
    EXPECT_EQ(other.Items(0)->Parent(), &other);

    // SetParent takes the item out without freeing it.
    TVojXMLItem *detached = other.Items(0);
    detached->SetParent(nullptr);
    EXPECT_EQ(other.Count(), 0);
    // Once detached, the item has no parent to free it, so the test has to take it over.
    std::unique_ptr<TVojXMLItem> owned(detached);
    EXPECT_EQ(owned->Name(), "First");

    root.Add()->Add();
    EXPECT_EQ(root.Count(), 2);
    // Deletes the item together with the child below it; the pointer must not be used afterwards.
    root.DelItem(root.Items(1));
    EXPECT_EQ(root.Count(), 1);
    root.DelItem(owned.get()); // no parent: left alone
    EXPECT_EQ(owned->Name(), "First");

    // An item never holds itself or an ancestor.
    TVojXMLItem *leaf = root.Items(0)->Add();
    // Accepting root here would close a ring of parents, and walks up to the root or down through
    // the children would not end.
    EXPECT_EQ(leaf->AddItem(&root), nullptr);
    EXPECT_EQ(leaf->AddItem(leaf), nullptr);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(leaf->Parent(), root.Items(0));

    // Freeing an item takes it out of its parent.
    delete root.Items(0);
    EXPECT_EQ(root.Count(), 0);

    root.SetName("Root");
    root.SetText("A=\"1\"");
    root.Add()->Add();
    root.Clear();
    EXPECT_EQ(root.Count(), 0);
    EXPECT_EQ(root.Name(), "Root");
    EXPECT_EQ(root.Text(), "A=\"1\"");
}

// An item handed over in a unique pointer and refused stays with that
// pointer, which frees it; nothing is left unowned.
TEST(VojXMLItemTree, RefusedUniquePointerKeepsItsItem)
{
    // A local struct cannot use the automatic variables of its function, so the counter is static;
    // it is reset below because a repeated run in the same process would start from the old count.
    static int freed = 0;
    struct Counted : TVojXMLItem
    {
        // Overriding the destructor counts a deletion made through a TVojXMLItem pointer too,
        // which is how both owners here free the item.
        ~Counted() override { ++freed; }
    };
    freed = 0;
    {
        std::unique_ptr<TVojXMLItem> root = std::make_unique<Counted>();
        TVojXMLItem *leaf = root->Add()->Add();
        TVojXMLItem *const rootItem = root.get();
        // std::move is only a cast: the pointer gives up its item only if AddItem takes it, so a
        // refusal must happen before anything is moved out.
        EXPECT_EQ(leaf->AddItem(std::move(root)), nullptr);
        ASSERT_EQ(root.get(), rootItem); // still the caller's
        EXPECT_EQ(root->Count(), 1);
        EXPECT_EQ(freed, 0);

        TVojXMLItem parent;
        std::unique_ptr<TVojXMLItem> child = std::make_unique<Counted>();
        TVojXMLItem *const childItem = child.get();
        EXPECT_EQ(parent.AddItem(std::move(child)), childItem);
        EXPECT_EQ(child, nullptr);
        EXPECT_EQ(childItem->Parent(), &parent);
    }
    // One count comes from root, freed by its own unique pointer, and one from child, freed by
    // parent. The items made by Add are plain ones and do not count.
    EXPECT_EQ(freed, 2);
}

TEST(VojXMLItemTree, AssignCopiesDeep)
{
    TVojXMLItem source("Src");
    source.SetProp("K", "v");
    TVojXMLItem *child = source.Add();
    child->SetName("Child");
    child->Add()->SetName("Grand");

    TVojXMLItem dest("Old");
    // An old child that must be gone after Assign; the count of 1 below would otherwise be 2.
    dest.Add();
    dest.Assign(source);
    EXPECT_EQ(dest.Name(), "Src");
    EXPECT_EQ(dest.Prop("K"), "v");
    ASSERT_EQ(dest.Count(), 1);
    EXPECT_NE(dest.Items(0), child);
    EXPECT_EQ(dest.Items(0)->Parent(), &dest);
    EXPECT_EQ(dest.Items(0)->Items(0)->Name(), "Grand");
    EXPECT_EQ(source.Count(), 1);

    // From one of its own children: the copy is taken before clearing.
    dest.Assign(*dest.Items(0));
    EXPECT_EQ(dest.Name(), "Child");
    ASSERT_EQ(dest.Count(), 1);
    EXPECT_EQ(dest.Items(0)->Name(), "Grand");
    // Assigning an item to itself must keep its children, although Assign clears the target.
    dest.Assign(dest);
    EXPECT_EQ(dest.Items(0)->Name(), "Grand");
}

} // namespace

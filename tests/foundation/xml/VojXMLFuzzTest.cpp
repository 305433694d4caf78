// Fuzzing of the XML item files in both forms: mutated plain texts, raw file
// bytes and scrambled texts must never crash the reader, must fail only with
// "Invalid file format", and whatever loads must save and load back to the
// same tree (and the same name in the scrambled form).
#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLScrambled.h"
#include "support/FuzzMutator.h"
#include "VojXMLTestUtil.h"

#include <gtest/gtest.h>

using xmltest::FileBytes;
using xmltest::LoadBytes;
using xmltest::SavedBytes;
using xmltest::TreeDump;

namespace {

const QStringList kTokens = {
    "<?xml version=\"1.0\"?>",
    "<A>",
    "</A>",
    "<B/>",
    "<B x=\"1\"/>",
    "<!--",
    "-->",
    "</>",
    "< ",
    "/>",
    " Data=\"&amp;&#26376;\"",
    "\n  ",
    "PK",
    "<C\n y=\"2\">",
    "</C>",
    "<//>",
    "<!DOCTYPE x>",
};

QStringList PlainSeeds()
{
    const QString decl = QStringLiteral("<?xml version=\"1.0\"?>\n");
    return {
        decl + QString::fromUtf16(u"<TSysOp>\n  <TimeZone ID=\"Asia/Taipei\"/>\n"
                                  u"  <Location Toponym=\"中原\" Longitude=\"120\" Latitude=\"25\"/>\n"
                                  u"  <LangID Data=\"1\"/>\n</TSysOp>\n"),
        decl + "<R>\n  <A x=\"1\">\n    <B/>\n    <!-- note -->\n  </A>\n  <C y=\"&lt;&#20013;\"/>\n</R>\n",
        decl + "</>\n",
        decl + "<Prog Name=\"x\"><Line Text=\"a\"/><Line Text=\"b\"/></Prog>",
    };
}

// Loading threw: only the reader's own error is allowed, and the document
// is left as it was.
void ExpectCleanFailure(const TVojXMLDocument &Doc, const QString &Before, const EVojXMLError &Error, int Round)
{
    EXPECT_EQ(Error.Message(), "Invalid file format") << "round " << Round;
    EXPECT_EQ(TreeDump(*Doc.Root()), Before) << "round " << Round;
}

// The document saves in both forms and each loads back to the same tree.
void ExpectRoundTrips(const TVojXMLDocument &Doc, int Round)
{
    const QString tree = TreeDump(*Doc.Root());
    TVojXMLDocument plain;
    ASSERT_NO_THROW(plain.LoadFromString(Doc.SaveToString())) << "round " << Round;
    EXPECT_EQ(TreeDump(*plain.Root()), tree) << "round " << Round;
    TVojXMLDocument bytes;
    ASSERT_NO_THROW(LoadBytes(bytes, SavedBytes(Doc))) << "round " << Round;
    EXPECT_EQ(TreeDump(*bytes.Root()), tree) << "round " << Round;
    TVojXMLDocument scrambled;
    ASSERT_NO_THROW(scrambled.LoadFromString(Doc.SaveToString(true))) << "round " << Round;
    EXPECT_EQ(TreeDump(*scrambled.Root()), tree) << "round " << Round;
    EXPECT_EQ(scrambled.DocName(), Doc.DocName()) << "round " << Round;
}

template <typename Load>
void FuzzOnce(Load &&LoadInto, int Round)
{
    TVojXMLDocument doc;
    doc.Root()->SetName(QStringLiteral("Before"));
    const QString before = TreeDump(*doc.Root());
    try {
        LoadInto(doc);
    } catch (const EVojXMLError &e) {
        ExpectCleanFailure(doc, before, e, Round);
        return;
    }
    ExpectRoundTrips(doc, Round);
}

} // namespace

TEST(VojXMLFuzz, MutatedPlainTextsAndFileBytes)
{
    fuzz::TMutator mutator(20261217, kTokens);
    const QStringList seeds = PlainSeeds();
    for (int round = 0; round < 2000; ++round) {
        const QString text = mutator.Mutate(seeds.at(mutator.Below(int(seeds.size()))));
        FuzzOnce([&](TVojXMLDocument &doc) { doc.LoadFromString(text); }, round);
        const QByteArray bytes = mutator.Mutate(FileBytes(text));
        FuzzOnce([&](TVojXMLDocument &doc) { LoadBytes(doc, bytes); }, round);
        if (::testing::Test::HasFailure())
            FAIL() << "round " << round << ": " << text.toStdString();
    }
}

TEST(VojXMLFuzz, MutatedScrambledTexts)
{
    fuzz::TMutator mutator(4242, kTokens);
    QStringList seeds;
    for (const QString &plain : PlainSeeds()) {
        TVojXMLDocument doc;
        doc.LoadFromString(plain);
        doc.SetDocName(QString::fromUtf16(u"八字分析"));
        seeds << doc.SaveToString(true);
    }
    // The scrambled form is ASCII: edits of single characters and of the
    // name field, and mutated plain texts scrambled afresh.
    for (int round = 0; round < 600; ++round) {
        const QString text = mutator.Mutate(seeds.at(mutator.Below(int(seeds.size()))));
        FuzzOnce([&](TVojXMLDocument &doc) { doc.LoadFromString(text); }, round);
        const QString plain = mutator.Mutate(PlainSeeds().at(mutator.Below(4)));
        // The name scrambler writes U+0000 and the character after the key
        // alike (a format rule of stored files), so no name holds U+0000.
        const QString name = mutator.Mutate(QStringLiteral("name")).remove(QChar(0));
        const QString rescrambled = ScrambleXMLText(plain, name, 1 + mutator.Below(3));
        FuzzOnce(
            [&](TVojXMLDocument &doc) {
                doc.LoadFromString(rescrambled);
                EXPECT_EQ(doc.DocName(), name) << "round " << round;
            },
            round);
        if (::testing::Test::HasFailure())
            FAIL() << "round " << round << ": " << text.toStdString();
    }
}

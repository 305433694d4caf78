#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLReader.h"
#include "foundation/xml/VojXMLScrambled.h"
#include "VojXMLTestUtil.h"
#include "support/FileSizeLimit.h"
#include "support/ScrambledItems.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using xmltest::FileBytes;
using xmltest::LoadBytes;
using xmltest::SavedBytes;
using xmltest::TreeDump;

namespace {

const QString kDecl = QStringLiteral("<?xml version=\"1.0\"?>\n");

TEST(VojXMLDocumentSave, EmptyDocumentByteForByte)
{
    TVojXMLDocument doc;
    EXPECT_TRUE(doc.AutoIndent());
    EXPECT_EQ(doc.DocName(), "");
    const QByteArray expected = FileBytes(kDecl + "</>\n");
    EXPECT_EQ(SavedBytes(doc), expected);
    EXPECT_EQ(expected.left(4), QByteArray("\xFF\xFE<\0", 4));
}

// The settings file of the program: root, place and zone, one child per value.
void FillSettings(TVojXMLDocument &Doc)
{
    TVojXMLItem *root = Doc.Root();
    root->SetName("TSysOp");
    root->FindItem("TimeZone")->SetProp("ID", "Asia/Taipei");
    TVojXMLItem *place = root->FindItem("Location");
    place->SetProp("Toponym", QString::fromUtf16(u"中原"));
    place->SetPropFloat("Longitude", 120);
    place->SetPropFloat("Latitude", 25);
    root->FindItem("LangID")->SetPropInteger("Data", 1);
}

const QString kSettingsText = kDecl +
                              QString::fromUtf16(u"<TSysOp>\n"
                                                 u"  <TimeZone ID=\"Asia/Taipei\"/>\n"
                                                 u"  <Location Toponym=\"中原\" Longitude=\"120\" Latitude=\"25\"/>\n"
                                                 u"  <LangID Data=\"1\"/>\n"
                                                 u"</TSysOp>\n");

TEST(VojXMLDocumentSave, SettingsFileLayout)
{
    TVojXMLDocument doc;
    FillSettings(doc);
    EXPECT_EQ(SavedBytes(doc), FileBytes(kSettingsText));
    EXPECT_EQ(doc.SaveToString(), kSettingsText);
    EXPECT_EQ(doc.XMLString(), kSettingsText);
    QStringList lines;
    doc.SaveToStrings(lines);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\"?>");
    EXPECT_EQ(lines[5], "</TSysOp>");

    // Deeper levels indent two more spaces each; a text with a leading space
    // keeps it behind the one that ends the name, so that it reads back.
    TVojXMLItem *deep = doc.Root()->FindItem("LangID")->Add();
    deep->SetName("Deep");
    deep->SetText(" X=\"1\"");
    EXPECT_TRUE(doc.SaveToString().contains("  <LangID Data=\"1\">\n    <Deep  X=\"1\"/>\n  </LangID>\n"));

    doc.SetAutoIndent(false);
    const QString flat = QStringLiteral("<?xml version=\"1.0\"?><TSysOp><TimeZone ID=\"Asia/Taipei\"/>");
    EXPECT_TRUE(doc.SaveToString().startsWith(flat));
    EXPECT_TRUE(doc.SaveToString().endsWith("</LangID></TSysOp>\n"));
    doc.SaveToStrings(lines);
    EXPECT_EQ(lines.size(), 1);
    EXPECT_FALSE(SavedBytes(doc).contains(QByteArray("\n\0", 2)));
}

TEST(VojXMLDocumentSave, StreamIsRewoundAfterSave)
{
    TVojXMLDocument doc;
    QByteArray data("xx");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadWrite);
    buffer.seek(2);
    EXPECT_TRUE(doc.SaveToStream(buffer));
    EXPECT_EQ(buffer.pos(), 0);
    EXPECT_EQ(data, "xx" + FileBytes(kDecl + "</>\n"));
}

TEST(VojXMLDocumentLoad, RoundTripKeepsTreeAndText)
{
    TVojXMLDocument doc;
    FillSettings(doc);
    TVojXMLItem *rare = doc.Root()->Add();
    rare->SetName("Rare");
    rare->SetProp("Name", QString::fromUtf16(u"\U00020000<&>\"'\r\nx"));
    rare->Add()->SetName("Inner");

    TVojXMLDocument back;
    LoadBytes(back, SavedBytes(doc));
    EXPECT_EQ(back.SaveToString(), doc.SaveToString());
    EXPECT_EQ(back.Root()->Name(), "TSysOp");
    EXPECT_EQ(back.Count(), 5);
    EXPECT_EQ(back.Root()->FindItem("Location")->PropFloat("Longitude"), 120);
    EXPECT_EQ(back.Root()->FindItem("Rare")->Prop("Name"), QString::fromUtf16(u"\U00020000<&>\"'\nx"));

    TVojXMLDocument fromString;
    fromString.LoadFromString(doc.SaveToString());
    EXPECT_EQ(fromString.SaveToString(), doc.SaveToString());
    QStringList lines;
    doc.SaveToStrings(lines);
    TVojXMLDocument fromLines;
    fromLines.LoadFromStrings(lines);
    EXPECT_EQ(fromLines.SaveToString(), doc.SaveToString());
}

// A device that hands over at most Chunk bytes per read, as pipes and
// network devices may: an odd chunk splits a code unit between two reads.
class TrickleBuffer : public QBuffer
{
public:
    TrickleBuffer(QByteArray *Data, qint64 Chunk) : QBuffer(Data), chunk_(Chunk) {}

protected:
    qint64 readData(char *Data, qint64 MaxSize) override { return QBuffer::readData(Data, qMin(MaxSize, chunk_)); }

private:
    qint64 chunk_;
};

TEST(VojXMLDocumentLoad, PartialReadsKeepEveryByte)
{
    TVojXMLDocument source;
    FillSettings(source);
    QByteArray bytes = SavedBytes(source);
    for (qint64 chunk : {1, 3, 5, 4095, 8191}) {
        TrickleBuffer device(&bytes, chunk);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        TVojXMLDocument doc;
        doc.LoadFromStream(device);
        EXPECT_EQ(doc.XMLString(), kSettingsText) << chunk;
    }
}

TEST(VojXMLDocumentLoad, CountsItemsAtEveryDepth)
{
    TVojXMLDocument doc;
    doc.Root()->Add();
    doc.Root()->Add()->Add();
    EXPECT_EQ(doc.Count(), 3);
    EXPECT_EQ(doc.Root()->Level(), -1);
    doc.Root()->SetName("R");
    doc.Clear();
    EXPECT_EQ(doc.Count(), 0);
    EXPECT_EQ(doc.Root()->Name(), "R");
}

TEST(VojXMLDocumentLoad, SelfClosingForms)
{
    TVojXMLDocument doc;
    doc.LoadFromString(kDecl + "<R>\n<Item/>\n<Item />\n<Item a=\"1\"/>\n<Item a=\"1\" />\n</R>\n");
    ASSERT_EQ(doc.Root()->Count(), 4);
    const char *texts[] = {"", "", "a=\"1\"", "a=\"1\" "};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(doc.Root()->Items(i)->Name(), "Item") << i;
        EXPECT_EQ(doc.Root()->Items(i)->Text(), texts[i]) << i;
        EXPECT_EQ(doc.Root()->Items(i)->Count(), 0) << i;
    }
}

TEST(VojXMLDocumentLoad, CommentsAndForeignText)
{
    TVojXMLDocument doc;
    doc.LoadFromString(kDecl + "<R>text<!-- a <note> -->\n<A/><!-- x --->still>-->\n<B/>  tail</R>");
    // The first comment holds "<" and ">" and ends at "-->"; the second does
    // not end at "--->" but at the later "-->".
    ASSERT_EQ(doc.Root()->Count(), 2);
    EXPECT_EQ(doc.Root()->Items(0)->Name(), "A");
    EXPECT_EQ(doc.Root()->Items(1)->Name(), "B");

    // Tabs, line feeds and extra spaces inside a tag: trimmed at both ends,
    // the name ends at the first space, further spaces stay in the text.
    doc.LoadFromString(kDecl + "<R>< \tA  x=\"1\"\n/></R>");
    ASSERT_EQ(doc.Root()->Count(), 1);
    EXPECT_EQ(doc.Root()->Items(0)->Name(), "A");
    EXPECT_EQ(doc.Root()->Items(0)->Text(), " x=\"1\"\n");
}

TEST(VojXMLDocumentLoad, EndTagsMatchWithoutCase)
{
    TVojXMLDocument doc;
    doc.LoadFromString(kDecl + "<A>\n<B/>\n</a>\n");
    EXPECT_EQ(doc.Root()->Name(), "A");
    ASSERT_EQ(doc.Root()->Count(), 1);
    EXPECT_EQ(doc.Root()->Items(0)->Name(), "B");
}

TEST(VojXMLDocumentLoad, LenientCases)
{
    const struct
    {
        QByteArray bytes;
        int count;
    } cases[] = {
        {QByteArray(), 0},                                             // empty file
        {FileBytes(QString()), 0},                                     // byte-order mark only
        {FileBytes(kDecl), 0},                                         // declaration only
        {FileBytes(kDecl + "<A>\n<B/>\n<C>"), 2},                      // open elements end with the data
        {FileBytes(kDecl + "<A/>\n<Second/>"), 0},                     // a second top element is never read
        {FileBytes(kDecl + "<A/>", false), 0},                         // no byte-order mark
        {FileBytes(kDecl + "<A><!-- unfinished"), 0},                  // data ends inside a comment
        {FileBytes(kDecl + "<A><B/></A>") + QByteArray("\x41", 1), 1}, // odd last byte ignored
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TVojXMLDocument doc;
        EXPECT_NO_THROW(LoadBytes(doc, cases[i].bytes)) << i;
        EXPECT_EQ(doc.Count(), cases[i].count) << i;
    }
}

TEST(VojXMLDocumentLoad, NoDeclarationLoadsEmptyAndKeepsRoot)
{
    TVojXMLDocument doc;
    doc.Root()->SetName("Kept");
    doc.Root()->Add();
    doc.LoadFromString("<A><B/></A>");
    EXPECT_EQ(doc.Count(), 0);
    EXPECT_EQ(doc.Root()->Name(), "Kept");
}

TEST(VojXMLDocumentLoad, MalformedInputIsInvalidFileFormat)
{
    const QByteArray cases[] = {
        QByteArray("\xFF\xFE<\0", 4),           // a lone "<"
        FileBytes(kDecl + "<A>\n<B/>\n</C>\n"), // end tag of another element
        FileBytes(kDecl + "<A x=\"a<b\"/>\n"),  // raw "<" in a value
        FileBytes(kDecl + "<A>\n<B x=\"1\""),   // data ends inside a tag
        FileBytes("<?xml version=\"1.0\"<?>"),  // "<" inside the declaration
        FileBytes(kDecl + "<A><B></A></B>"),    // crossed elements
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TVojXMLDocument doc;
        try {
            LoadBytes(doc, cases[i]);
            ADD_FAILURE() << "case " << i << " loaded";
        } catch (const EVojXMLError &e) {
            EXPECT_EQ(e.Message(), "Invalid file format") << i;
            EXPECT_STREQ(e.what(), "Invalid file format") << i;
        }
    }
}

// A load that fails leaves the document as it was: no element read before
// the error replaces the document the user had.
TEST(VojXMLDocumentLoad, FailedLoadLeavesTheDocumentAsItWas)
{
    TVojXMLDocument doc;
    FillSettings(doc);
    const QString before = TreeDump(*doc.Root());
    const TVojXMLItem *root = doc.Root();
    EXPECT_THROW(doc.LoadFromString(kDecl + "<A>\n<B/>\n<C/>\n<D x=\"<\"/>"), EVojXMLError);
    EXPECT_EQ(TreeDump(*doc.Root()), before);
    EXPECT_THROW(LoadBytes(doc, FileBytes(kDecl + "<A><B></A>")), EVojXMLError);
    EXPECT_EQ(TreeDump(*doc.Root()), before);
    // A load that succeeds fills the same root item.
    doc.LoadFromString(kDecl + "<A><B/></A>");
    EXPECT_EQ(doc.Root(), root);
    EXPECT_EQ(TreeDump(*doc.Root()), QString("A\x1F{B\x1F{}}"));
}

// Texts that load must save and load back to the same tree, however they
// spread a tag over lines or start a name.
TEST(VojXMLDocumentLoad, WhatLoadsSavesAndLoadsBackEqual)
{
    const char *texts[] = {
        "<A\n  x=\"1\">\n<B\ty=\"2\"/>\n</A>\n", // attributes after a line feed or a tab
        "<A\r\nx=\"1\"/>",                       // after CR LF
        "<R>< !--x/><B/></R>",                   // a name that begins like a comment
        "<R>< !--x>< !--y/></!--x></R>",
        "</>",                  // the empty document
        "",                     // no element at all
        "<R><A  x=\"1\"/></R>", // a text that begins with a blank
        "<R><A// x/></R>",      // slashes after a name
        "<R><A x//></R>",
        "<R\x01x=\"1\"/>", // a control character ends the name
    };
    for (const char *body : texts) {
        TVojXMLDocument doc;
        ASSERT_NO_THROW(doc.LoadFromString(kDecl + QString::fromLatin1(body))) << body;
        QString saved = doc.SaveToString();
        for (int round = 0; round < 3; ++round) {
            TVojXMLDocument back;
            ASSERT_NO_THROW(back.LoadFromString(saved)) << body << " round " << round;
            EXPECT_EQ(TreeDump(*back.Root()), TreeDump(*doc.Root())) << body << " round " << round;
            EXPECT_EQ(back.SaveToString(), saved) << body;
            saved = back.SaveToString();
        }
    }
    TVojXMLDocument doc;
    doc.LoadFromString(kDecl + "<A\n  x=\"1\">\n<B/>\n</A>\n");
    EXPECT_EQ(doc.Root()->Name(), "A");
    EXPECT_EQ(doc.Root()->Prop("x"), "1");
    EXPECT_EQ(doc.Count(), 1);
    doc.LoadFromString(kDecl + "</>");
    EXPECT_EQ(doc.SaveToString(), kDecl + "</>\n");
}

// Names the reader could not read back are written so that it can: the file
// stays readable and saving it again gives the same text.
TEST(VojXMLDocumentSave, NamesAreWrittenSoThatTheyReadBack)
{
    struct Row
    {
        const char16_t *name;
        const char *written;
    };
    const Row rows[] = {
        {u"a b", "a_b"}, {u"a\tb", "a_b"}, {u"a\n", "a_"},           {u"", "_"},        {u"/x", "_x"},
        {u"x/", "x_"},   {u"<x>", "_x_"},  {u"甲\u3000乙", "甲_乙"}, {u"Data", "Data"},
    };
    for (const Row &row : rows) {
        TVojXMLDocument doc;
        doc.Root()->SetName(QStringLiteral("R"));
        TVojXMLItem *item = doc.Root()->Add();
        item->SetName(QString::fromUtf16(row.name));
        item->SetProp("v", "1");
        item->Add()->SetName("C");
        TVojXMLDocument back;
        ASSERT_NO_THROW(back.LoadFromString(doc.SaveToString())) << row.written;
        ASSERT_EQ(back.Root()->Count(), 1) << row.written;
        EXPECT_EQ(back.Root()->Items(0)->Name(), QString::fromUtf8(row.written));
        EXPECT_EQ(back.Root()->Items(0)->Prop("v"), "1") << row.written;
        EXPECT_EQ(back.Count(), 2) << row.written;
        EXPECT_EQ(back.SaveToString(), doc.SaveToString()) << row.written;
    }
}

// A document of more elements than the program's files ever hold is refused,
// however small its scrambled form: it would take gigabytes to build.
TEST(VojXMLDocumentLoad, ElementCountIsLimited)
{
    const QString fits = kDecl + "<R>" + QStringLiteral("<a/>").repeated(MaxXMLItems) + "</R>";
    const QString beyond = kDecl + "<R>" + QStringLiteral("<a/>").repeated(MaxXMLItems + 1) + "</R>";
    TVojXMLDocument doc;
    doc.LoadFromString(fits);
    EXPECT_EQ(doc.Count(), MaxXMLItems);
    doc.Root()->SetName("Kept");
    doc.Clear();
    try {
        doc.LoadFromString(ScrambleXMLText(beyond, QStringLiteral("n"), 3));
        ADD_FAILURE() << "an oversized document loaded";
    } catch (const EVojXMLError &e) {
        EXPECT_EQ(e.Message(), "Invalid file format");
    }
    EXPECT_EQ(doc.Root()->Name(), "Kept");
    EXPECT_EQ(doc.Count(), 0);
}

QString Nested(int Depth)
{
    return kDecl + QStringLiteral("<N>").repeated(Depth) + QStringLiteral("</N>").repeated(Depth);
}

TEST(VojXMLDocumentLoad, NestingDepthIsLimited)
{
    TVojXMLDocument doc;
    doc.LoadFromString(Nested(MaxXMLDepth));
    EXPECT_EQ(doc.Count(), MaxXMLDepth - 1);
    EXPECT_THROW(doc.LoadFromString(Nested(MaxXMLDepth + 2)), EVojXMLError);
    EXPECT_THROW(doc.LoadFromString(Nested(100000)), EVojXMLError);
}

class VojXMLDocumentFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
    QString Path(const QString &Name) const { return FDir.filePath(Name); }
    static QByteArray Read(const QString &Path)
    {
        QFile f(Path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir FDir;
};

TEST_F(VojXMLDocumentFile, PlainSaveAndLoad)
{
    TVojXMLDocument doc;
    FillSettings(doc);
    ASSERT_TRUE(doc.SaveToFile(Path("SysOp0.set")));
    EXPECT_EQ(Read(Path("SysOp0.set")), FileBytes(kSettingsText));

    TVojXMLDocument back;
    back.LoadFromFile(Path("SysOp0.set"));
    EXPECT_EQ(back.SaveToString(), kSettingsText);
    EXPECT_THROW(back.LoadFromFile(Path("missing.set")), EVojXMLError);
}

TEST_F(VojXMLDocumentFile, ScrambledSaveAndLoadKeepNameAndTree)
{
    TVojXMLDocument doc;
    FillSettings(doc);
    const QString names[] = {QString::fromUtf16(u"八字分析"), QString(300, u'名'), QString()};
    for (const QString &name : names) {
        doc.SetDocName(name);
        const QString file = Path("prog.prg");
        ASSERT_TRUE(doc.SaveToFile(file, true));
        const QByteArray bytes = Read(file);
        EXPECT_TRUE(bytes.startsWith("PK"));
        EXPECT_TRUE(bytes.endsWith("\n"));
        EXPECT_EQ(bytes.count('\n'), 1);
        EXPECT_EQ(bytes, doc.SaveToString(true).toLatin1() + '\n');

        TVojXMLDocument back;
        back.LoadFromFile(file);
        EXPECT_EQ(back.DocName(), name) << name.size();
        EXPECT_EQ(back.SaveToString(), kSettingsText) << name.size();

        TVojXMLDocument fromString;
        fromString.LoadFromString(doc.SaveToString(true));
        EXPECT_EQ(fromString.DocName(), name);
        EXPECT_EQ(fromString.SaveToString(), kSettingsText);
    }
}

TEST_F(VojXMLDocumentFile, ScrambledWithoutSecondMarkerIsEmpty)
{
    TVojXMLDocument doc;
    doc.SetDocName("old");
    doc.Root()->Add();
    doc.LoadFromString("PK0123456789");
    EXPECT_EQ(doc.Count(), 0);
    EXPECT_EQ(doc.DocName(), "");
}

// A scrambled file whose compressed part is damaged throws and changes
// nothing, neither the tree nor the name; the file and the same text given
// to LoadFromString are read the same way, whatever the name field holds.
TEST_F(VojXMLDocumentFile, ScrambledFileAndTextReadAlike)
{
    TVojXMLDocument source;
    FillSettings(source);
    source.SetDocName(QString::fromUtf16(u"新名"));
    const QString good = source.SaveToString(true);
    QString damaged = good;
    damaged.truncate(good.size() - 6);
    // The name field in lower-case hex, which the scrambler never writes.
    const qsizetype second = good.indexOf(QLatin1String("PK"), 2);
    const QString lower = "PK" + good.mid(2, second - 2).toLower() + good.mid(second);
    const QString nonHex = "PKzzPK" + good.mid(second + 2);

    for (const QString &text : {good, damaged, lower, nonHex, QStringLiteral("PK0123ABCD")}) {
        QFile f(Path("prog.prg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toLatin1() + '\n');
        f.close();
        auto outcome = [&](auto load) {
            TVojXMLDocument doc;
            FillSettings(doc);
            doc.Root()->Add()->SetName("Before");
            doc.SetDocName("old");
            QString error;
            try {
                load(doc);
            } catch (const EVojXMLError &e) {
                error = e.Message();
            }
            return QStringList{error, doc.DocName(), TreeDump(*doc.Root())};
        };
        const QStringList fromFile = outcome([&](TVojXMLDocument &d) { d.LoadFromFile(Path("prog.prg")); });
        const QStringList fromText = outcome([&](TVojXMLDocument &d) { d.LoadFromString(text + '\n'); });
        EXPECT_EQ(fromFile, fromText) << text.left(40).toStdString();
        if (text == damaged) {
            EXPECT_EQ(fromFile.at(0), "Invalid file format");
            EXPECT_EQ(fromFile.at(1), "old");
            EXPECT_TRUE(fromFile.at(2).contains("Before"));
        }
        if (text == good || text == lower) {
            EXPECT_EQ(fromFile.at(1), source.DocName());
            EXPECT_EQ(fromFile.at(2), TreeDump(*source.Root()));
        }
    }
}

TEST_F(VojXMLDocumentFile, OversizedScrambledDocumentIsRefused)
{
    // A long run of one character compresses to a few kilobytes but inflates
    // beyond the cap.
    const QString big(MaxInflatedBytes / 2 + 16, u' ');
    QFile f(Path("bomb.prg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ScrambleXMLText(big, "n", 3).toLatin1() + '\n');
    f.close();
    TVojXMLDocument doc;
    try {
        doc.LoadFromFile(Path("bomb.prg"));
        FAIL() << "oversized document loaded";
    } catch (const EVojXMLError &e) {
        EXPECT_EQ(e.Message(), "Invalid file format");
    }
}

// A scrambled file of eight million elements (a few hundred kilobytes) is
// refused after its first megabytes are inflated, not after all 64 MB are
// expanded and read.
TEST_F(VojXMLDocumentFile, ScrambledFileOfMillionsOfItemsIsRefusedEarly)
{
    const QByteArray stream = xmltest::DeflatedItems(8 * 1000 * 1000);
    EXPECT_LT(stream.size(), 450 * 1000);
    qsizetype inflated = -1;
    EXPECT_THROW(InflateDocumentText(stream, inflated), EVojXMLError);
    // Refused within a megabyte (one step of inflating) of the text that
    // holds as many tags as a document of the most elements, each opened and
    // closed ("<a/>" is eight bytes of UTF-16 and one tag).
    const qsizetype limitText = 8 * (2 * qsizetype(MaxXMLItems) + 3);
    EXPECT_GT(inflated, limitText);
    EXPECT_LE(inflated, limitText + (1 << 20));

    const QString bomb = xmltest::ScrambledItems(8 * 1000 * 1000);
    TVojXMLDocument doc;
    doc.Root()->SetName("Before");
    try {
        doc.LoadFromString(bomb);
        FAIL() << "eight million items loaded";
    } catch (const EVojXMLError &e) {
        EXPECT_EQ(e.Message(), "Invalid file format");
    }
    EXPECT_EQ(doc.Root()->Name(), "Before");

    // A document at the element limit still loads.
    const QByteArray text = InflateDocumentText(xmltest::DeflatedItems(MaxXMLItems), inflated);
    EXPECT_EQ(text.size(), inflated);
    EXPECT_LT(inflated, limitText);
    doc.LoadFromString(xmltest::ScrambledItems(MaxXMLItems));
    EXPECT_EQ(doc.Count(), MaxXMLItems);
}

TEST_F(VojXMLDocumentFile, FailedSaveReportsAndKeepsPreviousFile)
{
    const QString file = Path("MpOp0.set");
    TVojXMLDocument small;
    FillSettings(small);
    ASSERT_TRUE(small.SaveToFile(file));
    const QByteArray before = Read(file);

    TVojXMLDocument big;
    for (int i = 0; i < 5000; ++i)
        big.Root()->Add()->SetProp("Data", QString(20, u'x'));

    // Let the file system refuse writes beyond 64 KiB for this save only.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString error;
    const bool saved = big.SaveToFile(file, false, &error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Read(file), before);
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{"MpOp0.set"});

    // A folder that does not exist: reported, nothing created.
    EXPECT_FALSE(small.SaveToFile(Path("no/such/folder/x.set")));
}

// A settings file smaller than the write buffer reaches the disk only in
// the final flush: on a full disk (no byte left), on a nearly full one
// (12 KiB of about 14 left) and in a folder nobody can write, the save
// says so and the previous file stays byte for byte.
TEST_F(VojXMLDocumentFile, SmallFileSaveOnFullDiskKeepsPreviousFile)
{
    const QString file = Path("SysOp0.set");
    TVojXMLDocument old;
    FillSettings(old);
    ASSERT_TRUE(old.SaveToFile(file));
    const QByteArray before = Read(file);

    TVojXMLDocument next;
    next.Root()->SetName("TSysOp");
    for (int i = 0; i < 200; ++i) {
        TVojXMLItem *line = next.Root()->Add();
        line->SetName("Line");
        line->SetProp("Data", QString(20, u'y'));
    }
    ASSERT_GT(SavedBytes(next).size(), 12 * 1024 + 1024);
    ASSERT_LT(SavedBytes(next).size(), 16 * 1024);

    for (const rlim_t left : {rlim_t(0), rlim_t(12 * 1024)}) {
        QString error;
        bool saved = true;
        {
            fsizetest::TFileSizeLimit disk(left);
            ASSERT_TRUE(disk.Ok());
            saved = next.SaveToFile(file, false, &error);
        }
        EXPECT_FALSE(saved) << left;
        EXPECT_TRUE(error.contains("SysOp0.set")) << error.toStdString();
        EXPECT_EQ(Read(file), before) << left;
        EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{"SysOp0.set"}) << left;
    }

    // A folder nobody can create files in, whoever runs the test.
    QString error;
    EXPECT_FALSE(next.SaveToFile("/proc/SysOp0.set", false, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A folder or file the user may not write: the save says so and the old
// file stays. Root is not bound by permissions, so the case needs a user.
TEST_F(VojXMLDocumentFile, SaveIntoReadOnlyFolderOrFileKeepsPreviousFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the read-only cases need a user the permissions bind";
    const QString file = Path("SysOp0.set");
    TVojXMLDocument old, next;
    FillSettings(old);
    ASSERT_TRUE(old.SaveToFile(file));
    const QByteArray before = Read(file);
    next.Root()->SetName("TSysOp");
    QString error;
    for (const bool folder : {false, true}) {
        const QString target = folder ? FDir.path() : file;
        const auto keep = QFile::permissions(target);
        QFile::setPermissions(target, folder ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
        error.clear();
        const bool saved = next.SaveToFile(file, false, &error);
        QFile::setPermissions(target, keep);
        EXPECT_FALSE(saved) << folder;
        EXPECT_FALSE(error.isEmpty()) << folder;
        EXPECT_EQ(Read(file), before) << folder;
    }
}

// A device that accepts only a few bytes, like a full disk.
class TShortDevice : public QIODevice
{
public:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 Len) override
    {
        const qint64 n = std::min(Len, FRoom);
        FRoom -= n;
        return n == 0 ? -1 : n;
    }
    qint64 FRoom = 100;
};

TEST(VojXMLDocumentSave, WriteErrorIsReported)
{
    TVojXMLDocument doc;
    for (int i = 0; i < 500; ++i)
        doc.Root()->Add()->SetName("Item");
    TShortDevice device;
    device.open(QIODevice::WriteOnly);
    EXPECT_FALSE(doc.SaveToStream(device));
}

} // namespace

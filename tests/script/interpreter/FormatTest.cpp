// The two program forms and the command-line test.
#include "ProgTestEnv.h"

#include "foundation/xml/VojXMLItem.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Checks how program text becomes the item tree in ProgXML and how that tree is written back, in
// the indented command-line form and in the XML form. A test loads through LoadFromText or
// LoadFromFile, then reads the items' properties or compares the output of SaveToText. A load
// replaces the tree, so items are fetched through Root() again after it. Where a result must not
// lean on what prog already holds, a second TVojProg reads the saved form.
class FormatTest : public ProgTest
{
protected:
    TVojXMLItem *Root() { return prog->ProgXML->Root(); }
    QString ProgOf(TVojXMLItem *Item) { return Item->Prop(QStringLiteral("Prog")); }
};

TEST_F(FormatTest, CommandLinesAreRecognisedExactly)
{
    // The word before an ASCII colon must match whole: a leading space, a full-width colon, a
    // missing colon or an extra letter gives -1, while nothing need follow the colon.
    const std::pair<const char *, int> cases[] = {
        {"設定:x=1", 3}, {" 設定:x", -1}, {"設定：x", -1}, {"設定", -1},
        {"標題:", 0},    {"ＡＩ:x", 38},  {"設x:y", -1},   {"", -1},
    };
    for (const auto &[line, code] : cases)
        EXPECT_EQ(TVojProg::GetProgCmd(QString::fromUtf8(line)), code) << line;
}

TEST_F(FormatTest, IndentationBuildsTheTree)
{
    // A tab, a space and a no-break space each count as one level. Thus c, behind a space and a
    // no-break space, sits at level 2 under b, and d with one space returns to level 1 under A.
    prog->LoadFromText(QStringLiteral("標題:A\n\t設定:b=1\n \u00A0設定:c=2\n 設定:d=3\n如果:1\n"));
    ASSERT_EQ(Root()->Count(), 2);
    TVojXMLItem *a = Root()->Items(0);
    ASSERT_EQ(a->Count(), 2);
    EXPECT_EQ(ProgOf(a->Items(0)), QStringLiteral("設定:b=1"));
    ASSERT_EQ(a->Items(0)->Count(), 1);
    EXPECT_EQ(ProgOf(a->Items(0)->Items(0)), QStringLiteral("設定:c=2"));
    EXPECT_EQ(ProgOf(a->Items(1)), QStringLiteral("設定:d=3"));
    EXPECT_EQ(ProgOf(Root()->Items(1)), QStringLiteral("如果:1"));
    // Type is 1 for the heading and 0 for the other command.
    EXPECT_EQ(a->PropInteger(QStringLiteral("Type")), 1);
    EXPECT_EQ(Root()->Items(1)->PropInteger(QStringLiteral("Type")), 0);
    EXPECT_EQ(Root()->Items(1)->PropInteger(QStringLiteral("Check")), 2);
}

TEST_F(FormatTest, AJumpOfTwoLevelsEndsTheLoading)
{
    // Line b goes from level 0 straight to level 2, so it is not added, and c is lost too although
    // its own level is valid.
    prog->LoadFromText(QStringLiteral("設定:a=1\n  設定:b=2\n設定:c=3\n"));
    ASSERT_EQ(Root()->Count(), 1);
    EXPECT_EQ(Root()->Items(0)->Count(), 0);
}

TEST_F(FormatTest, TextLinesBecomeTheDocOfTheItemBefore)
{
    // The first text line loses its indent and the later one keeps it; the blank line between them
    // stays, and the final line break is dropped.
    prog->LoadFromText(QStringLiteral("標題:A\n  first &amp; line\n\n  second\n設定:x=1\n"));
    EXPECT_EQ(Root()->Items(0)->Prop(QStringLiteral("Doc")), QStringLiteral("first & line\n\n  second"));
    // An item without text has no Doc property at all, rather than an empty one.
    EXPECT_FALSE(Root()->Items(1)->FindProp(QStringLiteral("Doc")));
}

TEST_F(FormatTest, ATextThatDoesNotStartWithACommandIsXml)
{
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Prog>\n"
                                       "<Item Prog=\"設定:x=1\" Type=\"0\" Check=\"2\"/>\n</Prog>\n");
    prog->LoadFromText(xml);
    ASSERT_EQ(Root()->Count(), 1);
    prog->LoadFromText(QStringLiteral(" 設定:x=1\n設定:y=2\n")); // indented first line: taken as XML
    EXPECT_EQ(Root()->Count(), 0);
}

// A program file written by hand loads from its first command line, also
// after blank lines; a first line that is indented keeps the file XML, as
// for a text handed over directly.
TEST_F(FormatTest, HandWrittenFilesStartAtTheirFirstCommandLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Blank lines may hold spaces, a tab or CR LF, and a UTF-8 byte-order mark may come first.
    // Items is 0 for the file whose first command is indented.
    const struct
    {
        const char *Text;
        int Items;
    } files[] = {
        {"設定:x=1\n設定:y=2\n", 2},
        {"\r\n  \r\n\t\n設定:x=1\r\n設定:y=2\r\n", 2},
        {"\xEF\xBB\xBF\n設定:x=1\n", 1},
        {"\n 設定:x=1\n設定:y=2\n", 0},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.Text);
        const QString path = dir.filePath(QStringLiteral("p.prg"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(f.Text);
        file.close();
        // No case expects three items, so a tree left over from this load cannot pass for the
        // file's own.
        prog->LoadFromText(QStringLiteral("設定:old=1\n設定:old=2\n設定:old=3\n"));
        try {
            EXPECT_TRUE(prog->LoadFromFile(path, false));
            EXPECT_EQ(Root()->Count(), f.Items);
        } catch (const std::exception &) {
            // A throw skips the expectations above, so this one fails any case that should have
            // loaded items.
            EXPECT_EQ(f.Items, 0); // not XML either: the reader's failure
        }
        if (f.Items > 0) {
            EXPECT_EQ(ProgOf(Root()->Items(0)), QStringLiteral("設定:x=1"));
        }
    }
}

TEST_F(FormatTest, TextAndXmlFormsRoundTrip)
{
    // Command lines are written with their entities, which loading decodes.
    const QString text =
        QStringLiteral("標題:分析\n<p>#{x}#</p>\n設定:x=&apos;a&amp;b&apos;\n 如果:x&lt;&gt;&apos;&apos;\n"
                       "  設定:y=1\n迴圈:i=1到2\n 設定:z=i\n");
    prog->LoadFromText(text);
    const QString saved = prog->SaveToText();
    EXPECT_EQ(saved, text);
    const QString xml = prog->ProgXML->SaveToString();
    TVojProg other(&Soft());
    other.LoadFromText(xml);
    EXPECT_EQ(other.SaveToText(), text);
    // Equal texts alone would not show that the property holds the decoded characters.
    EXPECT_EQ(other.ProgXML->Root()->Items(1)->Prop(QStringLiteral("Prog")), QStringLiteral("設定:x='a&b'"));
}

// Writers of other systems break lines with a lone "&#10;"; it reads as a
// line feed in both forms, like the pair, while an escaped entity stays text.
TEST_F(FormatTest, ALoneLineFeedEntityIsALineBreak)
{
    // In Doc the lone entity and the CR LF pair each give one line feed, the escaped one stays as
    // the characters of an entity, and the feed at the end is kept.
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Prog>\n"
                       "<Item Prog=\"設定:x=1\" Type=\"0\" Check=\"2\" Doc=\"a&#10;b&#13;&#10;c&amp;#10;d&#10;\"/>\n"
                       "</Prog>\n");
    prog->LoadFromText(xml);
    ASSERT_EQ(Root()->Count(), 1);
    EXPECT_EQ(Root()->Items(0)->Prop(QStringLiteral("Doc")), QStringLiteral("a\nb\nc&#10;d\n"));
    const QString file = TempDir() + QStringLiteral("lf.prg");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // As the program's files are written: UTF-16 with a byte-order mark.
    const QString utf16 = QChar(0xFEFF) + QString(xml).replace(QStringLiteral("utf-8"), QStringLiteral("utf-16"));
    // utf16() yields 16-bit units, hence two bytes for each counted character; the mark in front
    // tells the reader their byte order.
    out.write(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
    out.close();
    TVojProg other(&Soft());
    ASSERT_TRUE(other.LoadFromFile(file, false));
    EXPECT_EQ(other.ProgXML->Root()->Items(0)->Prop(QStringLiteral("Doc")), QStringLiteral("a\nb\nc&#10;d\n"));

    prog->LoadFromText(QStringLiteral("設定:x='1&#10;2'\n  one&#10;two\n"));
    // The decoded line feed stays inside the command and does not start a new program line.
    EXPECT_EQ(ProgOf(Root()->Items(0)), QStringLiteral("設定:x='1\n2'"));
    EXPECT_EQ(Root()->Items(0)->Prop(QStringLiteral("Doc")), QStringLiteral("one\ntwo"));
}

TEST_F(FormatTest, HeadingsWithoutTheCommandWordGetIt)
{
    prog->LoadFromText(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Prog>\n"
                                      "<Item Prog=\"命盤分析\" Type=\"1\" Check=\"2\" Doc=\"x\"/>\n</Prog>\n"));
    EXPECT_EQ(prog->SaveToText(), QStringLiteral("標題:命盤分析\nx\n"));
}

TEST_F(FormatTest, SavingOverAFileAsksFirst)
{
    const QString path = TempDir() + QStringLiteral("p.prg");
    prog->LoadFromText(QStringLiteral("設定:x=1\n"));
    EXPECT_TRUE(prog->SaveToFile(path, false));
    EXPECT_TRUE(platform.Confirms.isEmpty());
    prog->LoadFromText(QStringLiteral("設定:x=2\n"));
    EXPECT_FALSE(prog->SaveToFile(path, false)); // the platform says Cancel
    // Stops the test here if nothing was asked, since the next line indexes the list.
    ASSERT_EQ(platform.Confirms.size(), 1);
    EXPECT_TRUE(platform.Confirms[0].contains(path));
    // Reading the file into another object shows what is on disk, while prog still holds x=2.
    TVojProg reread(&Soft());
    ASSERT_TRUE(reread.LoadFromFile(path, true));
    EXPECT_EQ(reread.SaveToText(), QStringLiteral("設定:x=1\n"));
    // The refused save left prog unchanged, so the same call can now write x=2 without loading
    // again.
    platform.ConfirmAnswer = true;
    EXPECT_TRUE(prog->SaveToFile(path, false));
    ASSERT_TRUE(reread.LoadFromFile(path, true));
    EXPECT_EQ(reread.SaveToText(), QStringLiteral("設定:x=2\n"));
}

} // namespace

// The language manager given a language folder: "Const.lng", "Str.lng" and
// per-form translation files of the current language.
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/widgets/VojLangWidgetTexts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void WriteUtf8(const QString &fileName, const QString &text)
{
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// A frame named "SetFrame" with a label, a group box and a tab page.
struct SetFrame
{
    QWidget root;
    QLabel *label = new QLabel(U("設定"), &root);
    QGroupBox *group = new QGroupBox(U("參數"), &root);
    QTabWidget *tabs = new QTabWidget(&root);
    QWidget *page = new QWidget;
    SetFrame()
    {
        InstallLangWidgetTexts();
        tabs->addTab(page, U("基本"));
        page->setObjectName("BasicPage");
        root.setObjectName("SetFrame");
        root.setWindowTitle(U("設定畫面"));
        label->setObjectName("SetLabel");
        label->setToolTip(U("說明"));
        group->setObjectName("OpGroup");
    }
};

class LangFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + "/";
    }
    void TearDown() override
    {
        // Leave the term table as the built-in text has it for later tests.
        TVojLang builtIn{QString()};
        builtIn.SetLangID(LangTW);
    }
    QTemporaryDir dir;
    QString root;
};

} // namespace

TEST_F(LangFolder, WordListsAndPartialTermTableFromFiles)
{
    TVojLang builtIn{QString()};
    builtIn.SetLangID(LangTW);
    const QString stemBefore = Term::Stem.value(1);

    WriteUtf8(root + "en_/Str.lng", "Warning=Careful\nGreeting=Hello\\nthere\n");
    WriteUtf8(root + "en_/Const.lng", "; a partial table\nJH=Minor Cold,Major Cold\n");
    TVojLang lang(root);
    lang.SetLangID(LangEN);
    EXPECT_EQ(Translate("Warning"), "Careful");
    EXPECT_EQ(Translate("Greeting"), "Hello\nthere");
    EXPECT_EQ(Term::JH, QStringList({"Minor Cold", "Major Cold"}));
    EXPECT_EQ(Term::Stem.value(1), stemBefore); // not named: kept

    // A language without files: keys come back, the term lists stay.
    lang.SetLangID(LangJP);
    EXPECT_EQ(Translate("Warning"), "Warning");
    EXPECT_EQ(Term::JH.size(), 2);
}

TEST_F(LangFolder, FormTextsFromTranslationFile)
{
    TVojLang lang(root);
    lang.SetLangID(LangEN);

    // Written by the manager itself, then edited as a translator would.
    {
        SetFrame frame;
        ASSERT_TRUE(lang.SaveToFile(&frame.root));
    }
    const QString fileName = root + "en_/SetFrame.lng";
    ASSERT_TRUE(QFile::exists(fileName));
    {
        TVojLang reader(root);
        reader.SetLangID(LangEN);
        SetFrame frame;
        frame.label->setText("x");
        frame.label->setToolTip("y");
        frame.tabs->setTabText(0, "z");
        reader.Translate(&frame.root);
        // The saved texts come back as they were.
        EXPECT_EQ(frame.label->text(), U("設定"));
        EXPECT_EQ(frame.label->toolTip(), U("說明"));
        EXPECT_EQ(frame.group->title(), U("參數"));
        EXPECT_EQ(frame.tabs->tabText(0), U("基本"));
        EXPECT_EQ(frame.root.windowTitle(), U("設定畫面"));
    }

    // A file naming only the label's text: its hint becomes empty, the group
    // without element keeps its texts, an unknown element is ignored.
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The XML item format: UTF-16LE with a byte-order mark.
        const QString xml = U("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
                              "<SetFrame Caption=\"Settings\">\n"
                              "  <SetLabel Text=\"Setting\"/>\n"
                              "  <BasicPage Text=\"Basic\"/>\n"
                              "  <Nobody Text=\"?\"/>\n"
                              "</SetFrame>\n");
        file.write("\xFF\xFE");
        file.write(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
    }
    SetFrame frame;
    lang.Translate(&frame.root);
    EXPECT_EQ(frame.label->text(), "Setting");
    EXPECT_EQ(frame.label->toolTip(), "");
    EXPECT_EQ(frame.tabs->tabText(0), "Basic");
    EXPECT_EQ(frame.group->title(), U("參數"));
    EXPECT_EQ(frame.root.windowTitle(), "Settings");
}

TEST_F(LangFolder, MissingEmptyOrDamagedFileChangesNothing)
{
    TVojLang lang(root);
    lang.SetLangID(LangTW);
    SetFrame frame;
    lang.Translate(&frame.root); // no file
    EXPECT_EQ(frame.label->text(), U("設定"));

    WriteUtf8(root + "tw/SetFrame.lng",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SetFrame Caption=\"New\">\n</SetFrame>\n");
    lang.Translate(&frame.root); // a root without children: not even the caption
    EXPECT_EQ(frame.root.windowTitle(), U("設定畫面"));

    WriteUtf8(root + "tw/SetFrame.lng", "<SetFrame <<< not xml");
    lang.Translate(&frame.root);
    EXPECT_EQ(frame.label->text(), U("設定"));

    // Built-in mode never reads or writes files.
    TVojLang builtIn{QString()};
    builtIn.SetLangID(LangTW);
    EXPECT_FALSE(builtIn.SaveToFile(&frame.root));
}

// Built-in mode in English with a form-text folder: the delivered file of
// the form replaces its texts, a fixed combo box's items included (its
// "Lines"), and keeps each item's data; Japanese keeps the designed texts.
TEST_F(LangFolder, BuiltInEnglishTakesTheDeliveredFormFile)
{
    const auto sideBox = [](SetFrame &frame) {
        auto *side = new QComboBox(&frame.root);
        side->setObjectName("SideBox");
        side->addItem(U("西經"), 1);
        side->addItem(U("東經"), 2);
        return side;
    };
    {
        // The delivered file, as the manager writes it.
        SetFrame english;
        QComboBox *side = sideBox(english);
        english.label->setText("Settings");
        english.label->setToolTip("Help");
        side->setItemText(0, "West");
        side->setItemText(1, "East");
        TVojLang writer(root);
        writer.SetLangID(LangEN);
        ASSERT_TRUE(writer.SaveToFile(&english.root));
    }
    for (const int id : {LangEN, LangJP}) {
        SetFrame frame;
        QComboBox *side = sideBox(frame);
        TVojLang lang{QString()};
        lang.SetFormPath(root);
        lang.SetLangID(id);
        lang.Translate(&frame.root);
        if (id == LangEN) {
            EXPECT_EQ(frame.label->text(), "Settings");
            EXPECT_EQ(frame.label->toolTip(), "Help");
            EXPECT_EQ(side->itemText(1), "East");
            EXPECT_EQ(side->itemData(1).toInt(), 2);
        } else {
            EXPECT_EQ(frame.label->text(), U("設定"));
            EXPECT_EQ(side->itemText(1), U("東經"));
        }
    }
}

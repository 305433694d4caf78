// The character page with the keyboard only, in English, on a small window
// and a laptop's, in each delivered style: the dictionary opens from its
// module row with Return, a character is typed into the search and its row
// opened with the arrows and Return. The page reads in one language beside
// the dictionary's own characters and values and cuts no word; Return on a
// row opens its choices, Escape closes only the list, then the page; Tab
// goes round the page only.
#include "screens/personal/KeyboardScreens.h"

#include "screens/dictionary/FrmWord.h"
#include "screens/dictionary/FrmWordList.h"
#include "screens/dictionary/VojWordOpItems.h"

#include "core/db/VojDBSoft.h"
#include "foundation/platform/VojFolders.h"

#include "support/ContrastWalk.h"
#include "support/TextFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using keyscreens::Named;
using keyscreens::TopFrame;

class KeyboardWordPageTest : public KeyboardScreensTest
{
protected:
    // The generated dictionary and its Kangxi book in the data folder
    // before the core object starts, as the program is delivered; without
    // the book when a case asks (an install that left it out).
    bool WithBook = true;
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        for (const char *name : {"VojWord.sqlite", "VojWordDoc.sqlite"}) {
            const QString target = DataFolder() + QLatin1String(name);
            if (!WithBook && QLatin1String(name) == QLatin1String("VojWordDoc.sqlite")) {
                QFile::remove(target);
            } else if (!QFile::exists(target)) {
                ASSERT_TRUE(QFile::link(QStringLiteral(VOJ_WORD_DATA_DIR "/") + QLatin1String(name), target));
            }
        }
        KeyboardScreensTest::SetUp();
    }
    void ShowFormWithDictionary(QSize Size)
    {
        ShowForm(Size);
        ASSERT_TRUE(CoreSoft->VojWordDBDef());
        ASSERT_TRUE(CoreSoft->VojDB->VojWordDB() && CoreSoft->VojDB->VojWordDB()->Connected());
        const auto *book = CoreSoft->VojDB->VojWordDocDB();
        ASSERT_EQ(WithBook, book && book->Connected());
    }
    // The dictionary from its module row: the arrows, then Return.
    TWordListFrame *OpenDictionary()
    {
        TModuleListView *list = form->SoftListView;
        list->setFocus();
        list->setCurrentRow(0);
        for (int i = 0; i < list->count() && list->Tag(list->currentRow()) != 23; ++i)
            Key(Qt::Key_Down);
        Key(Qt::Key_Return);
        WaitUntil([] { return qobject_cast<TWordListFrame *>(TopFrame()) != nullptr; }, 1500);
        return qobject_cast<TWordListFrame *>(TopFrame());
    }
    // Chen typed into the search, its row reached with Tab and the arrows,
    // opened with Return.
    TWordFrame *OpenCharacter(TWordListFrame *Dictionary, const QString &Where, QStringList &Faults)
    {
        for (int i = 0; i < 40 && !Dictionary->SearchEdit->hasFocus(); ++i)
            Key(Qt::Key_Tab);
        if (!Dictionary->SearchEdit->hasFocus()) {
            Faults << Where + QStringLiteral(": Tab does not reach the search");
            return nullptr;
        }
        // The character as a keyboard's input method hands it over.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("陳"));
        QApplication::sendEvent(Dictionary->SearchEdit, &typed);
        QListWidget *rows = Dictionary->WordListView;
        for (int i = 0; i < 40 && !rows->hasFocus(); ++i)
            Key(Qt::Key_Tab);
        if (!rows->hasFocus()) {
            Faults << Where + QStringLiteral(": Tab does not reach the characters");
            return nullptr;
        }
        for (int i = 0; i < rows->count() &&
                        !(rows->currentItem() && rows->currentItem()->text().startsWith(QStringLiteral("陳")));
             ++i)
            Key(Qt::Key_Down);
        if (!rows->currentItem() || !rows->currentItem()->text().startsWith(QStringLiteral("陳"))) {
            Faults << Where + QStringLiteral(": the arrows do not reach the typed character");
            return nullptr;
        }
        Key(Qt::Key_Return);
        WaitUntil([] { return qobject_cast<TWordFrame *>(TopFrame()) != nullptr; }, 1500);
        auto *page = qobject_cast<TWordFrame *>(TopFrame());
        if (!page)
            Faults << Where + QStringLiteral(": Return on the character opened ") + Named(TopFrame());
        return page;
    }
    static void CheckWords(TWordFrame *Page, const QString &Where, QStringList &Faults)
    {
        // The character and its values are the dictionary's own.
        QStringList terms = englishforms::OpPageTerms();
        terms << QStringLiteral("陳");
        for (const auto &item : Page->OpList)
            terms += item->Items;
        for (const QString &line : englishforms::HanTexts(Page, {QStringLiteral("HtPanel1"), QStringLiteral("OpCB")}))
            if (englishforms::HasHanBesideTerms(line, terms))
                Faults << Where + QStringLiteral(": Chinese: ") + line;
        for (const QString &line : textfit::NotWhole(Page))
            Faults << Where + QStringLiteral(": cut: ") + line;
    }
    // The first row with choices: Return opens them, Escape closes only
    // the list.
    void ListWithKeys(TWordFrame *Page, const QString &Where, QStringList &Faults)
    {
        int row = -1;
        for (int i = 0; i < int(Page->OpList.size()) && row < 0; ++i)
            if (Page->OpList[i]->Items.size() > 1 && !Page->OpListView->item(i)->isHidden())
                row = i;
        if (row < 0) {
            Faults << Where + QStringLiteral(": no row with choices");
            return;
        }
        for (int i = 0; i < 40 && !Page->OpListView->hasFocus(); ++i)
            Key(Qt::Key_Tab);
        if (!Page->OpListView->hasFocus()) {
            Faults << Where + QStringLiteral(": Tab does not reach the rows");
            return;
        }
        for (int i = 0; i < Page->OpListView->count() && Page->OpListView->currentRow() != row; ++i)
            Key(Qt::Key_Down);
        if (Page->OpListView->currentRow() != row) {
            Faults << Where + QStringLiteral(": the arrows do not reach row ") + Page->OpList[row]->KeyID;
            return;
        }
        Key(Qt::Key_Return);
        QWidget *list = Page->OpCB->view()->window();
        if (!list->isVisible()) {
            Faults << Where + QStringLiteral(": Return on row ") + Page->OpList[row]->KeyID +
                          QStringLiteral(" opened no list");
            return;
        }
        testpics::Save(form.get(), QStringLiteral("word-page/") + Where + QStringLiteral("-list"));
        Key(Qt::Key_Escape);
        if (list->isVisible() || TopFrame() != Page)
            Faults << Where + QStringLiteral(": Escape on the open list did not close only the list");
    }
    void WalkEveryStyleAndSize();
};

void KeyboardWordPageTest::WalkEveryStyleAndSize()
{
    QStringList faults;
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        for (const QSize size : {QSize(800, 600), QSize(1366, 768)}) {
            ShowFormWithDictionary(size);
            const QString where = QStringLiteral("%1%2-%3x%4")
                                      .arg(WithBook ? QString() : QStringLiteral("NoBook-"), style)
                                      .arg(size.width())
                                      .arg(size.height());
            TWordListFrame *dictionary = OpenDictionary();
            if (!dictionary) {
                faults << where + QStringLiteral(": Return on the module row opened ") + Named(TopFrame());
                continue;
            }
            if (TWordFrame *page = OpenCharacter(dictionary, where, faults)) {
                testpics::Save(form.get(), QStringLiteral("word-page/") + where);
                CheckWords(page, where, faults);
                ListWithKeys(page, where, faults);
                if (TopFrame() == page)
                    CheckKeysOnScreenInFront(where, QStringLiteral("word-page/") + where + QStringLiteral("-round"),
                                             faults);
            }
            for (int i = 0; i < 4 && TopFrame(); ++i) {
                QWidget *front = TopFrame();
                Key(Qt::Key_Escape);
                WaitUntil([front] { return TopFrame() != front; }, 1000);
            }
            if (TopFrame())
                faults << where + QStringLiteral(": Escape did not bring the main form back: ") + Named(TopFrame());
            CloseStrayWindows(where, faults);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

TEST_F(KeyboardWordPageTest, CharacterPageWalksWithTheKeysInOneLanguageAndWhole)
{
    WalkEveryStyleAndSize();
}

// Without the book the page hides its tabs; the rows must still take the
// keys.
class KeyboardWordPageWithoutBookTest : public KeyboardWordPageTest
{
protected:
    KeyboardWordPageWithoutBookTest() { WithBook = false; }
};

TEST_F(KeyboardWordPageWithoutBookTest, CharacterPageWalksWithTheKeysWithoutTheKangxiBook)
{
    WalkEveryStyleAndSize();
}

} // namespace

// The window-position store: what a saved file holds, restoring a place,
// places that fit no screen, fixed-size windows, damaged and unwritable files.
#include "controls/formsave/VojFormSave.h"
#include "foundation/xml/VojXML.h"
#include "support/TempHome.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct FormSave : ::testing::Test
{
    TempHome home;
    TVojFormSave store;
    QRect screen = QGuiApplication::primaryScreen()->geometry();

    // The stored item of a window, as a map of its attributes.
    QMap<QString, int> Stored(const QString &Name) const
    {
        TVojXMLDocument document;
        document.LoadFromFile(store.FileName);
        QMap<QString, int> result;
        const int index = document.Root()->Find(Name);
        if (index < 0)
            return result;
        for (const char *key : {"Left", "Top", "Width", "Height", "WindowState"})
            result[QLatin1String(key)] = document.Root()->Items(index)->PropInteger(QLatin1String(key));
        return result;
    }
    QStringList StoredNames() const
    {
        TVojXMLDocument document;
        document.LoadFromFile(store.FileName);
        QStringList names;
        for (int i = 0; i < document.Root()->Count(); ++i)
            names.append(document.Root()->Items(i)->Name());
        return names;
    }
    void WriteFile(const QString &Xml) const
    {
        TVojXMLDocument document;
        document.LoadFromString(Xml);
        ASSERT_TRUE(document.SaveToFile(store.FileName));
    }
};

TEST_F(FormSave, FileLivesInTheUserFolderAndHoldsOneItemPerWindow)
{
    ASSERT_TRUE(home.IsValid());
    EXPECT_EQ(store.FileName, UserFolder() + "VojSoft.pos");
    EXPECT_FALSE(store.FileExists());

    QWidget main, other;
    main.setObjectName("MainForm");
    other.setObjectName("PhotoForm");
    main.setGeometry(40, 30, 500, 400);
    other.setGeometry(10, 20, 300, 200);
    ASSERT_TRUE(store.Save(&main));
    EXPECT_TRUE(store.FileExists());
    ASSERT_TRUE(store.Save(&other));
    main.move(60, 50);
    ASSERT_TRUE(store.Save(&main));

    TVojXMLDocument document;
    document.LoadFromFile(store.FileName);
    EXPECT_EQ(document.Root()->Name(), "Pos");
    EXPECT_EQ(StoredNames(), (QStringList{"PhotoForm", "MainForm"})) << "the newest save moves to the end";
    const QMap<QString, int> expected{{"Left", 60}, {"Top", 50}, {"Width", 500}, {"Height", 400}, {"WindowState", 0}};
    EXPECT_EQ(Stored("MainForm"), expected);
}

TEST_F(FormSave, RestoresPlaceSizeAndState)
{
    QWidget saved;
    saved.setObjectName("MainForm");
    saved.setGeometry(50, 60, 400, 300);
    ASSERT_TRUE(store.Save(&saved));

    QWidget restored;
    restored.setObjectName("MainForm");
    restored.setGeometry(0, 0, 200, 100);
    store.Load(&restored);
    EXPECT_EQ(restored.pos(), QPoint(50, 60));
    EXPECT_EQ(restored.size(), QSize(400, 300));
    EXPECT_EQ(restored.windowState(), Qt::WindowNoState);

    WriteFile(
        "<?xml version=\"1.0\"?><Pos><MainForm Left=\"5\" Top=\"6\" Width=\"300\" Height=\"200\" WindowState=\"2\"/></Pos>");
    store.Load(&restored);
    EXPECT_TRUE(restored.windowState().testFlag(Qt::WindowMaximized));
    restored.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(restored.normalGeometry().size(), QSize(300, 200)) << "the place it returns to";
}

TEST_F(FormSave, PlacesOffEveryScreenAreCentredWithTheStoredSizeCutToTheScreen)
{
    struct Case
    {
        const char *Item;
        QRect Before;
        QRect After;
    };
    const int sw = screen.width(), sh = screen.height();
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), screen);
    const Case cases[] = {
        // Left -10: centred with the stored size, not the size it has now.
        {"<MainForm Left=\"-10\" Top=\"20\" Width=\"300\" Height=\"200\"/>", QRect(0, 0, 100, 80),
         QRect((sw - 300) / 2, (sh - 200) / 2, 300, 200)},
        // Reaching beyond the right edge: as wide as the screen.
        {"<MainForm Left=\"10\" Top=\"20\" Width=\"5000\" Height=\"200\"/>", QRect(0, 0, 120, 60),
         QRect(0, (sh - 200) / 2, sw, 200)},
        // The last run's window on a screen twice as large: the whole of
        // this one, never the designed 320 x 456.
        {"<MainForm Left=\"200\" Top=\"100\" Width=\"1500\" Height=\"1100\"/>", QRect(0, 0, 320, 456),
         QRect(0, 0, sw, sh)},
        // No item for this window: only the window's own place is checked.
        {"<Other Left=\"1\" Top=\"1\" Width=\"10\" Height=\"10\"/>", QRect(sw - 10, 10, 100, 50),
         QRect((sw - 100) / 2, (sh - 50) / 2, 100, 50)},
        {"<Other Left=\"1\" Top=\"1\" Width=\"10\" Height=\"10\"/>", QRect(30, 40, 100, 50), QRect(30, 40, 100, 50)},
        // Exactly filling the screen still fits.
        {"<MainForm Left=\"0\" Top=\"0\" Width=\"1\" Height=\"1\"/>", QRect(0, 0, 50, 50), QRect(0, 0, 1, 1)},
    };
    for (const Case &c : cases) {
        WriteFile(QStringLiteral("<?xml version=\"1.0\"?><Pos>%1</Pos>").arg(QLatin1String(c.Item)));
        QWidget form;
        form.setObjectName("MainForm");
        form.setGeometry(c.Before);
        store.Load(&form);
        EXPECT_EQ(QRect(form.pos(), form.size()), c.After) << c.Item;
    }
    WriteFile(
        QStringLiteral("<?xml version=\"1.0\"?><Pos><MainForm Left=\"0\" Top=\"0\" Width=\"%1\" Height=\"%2\"/></Pos>")
            .arg(sw)
            .arg(sh));
    QWidget full;
    full.setObjectName("MainForm");
    store.Load(&full);
    EXPECT_EQ(QRect(full.pos(), full.size()), QRect(0, 0, sw, sh));
}

TEST_F(FormSave, FixedSizeWindowsTakeOnlyThePosition)
{
    WriteFile(
        "<?xml version=\"1.0\"?><Pos><Dialog Left=\"30\" Top=\"40\" Width=\"300\" Height=\"200\" WindowState=\"2\"/></Pos>");
    QWidget dialog;
    dialog.setObjectName("Dialog");
    dialog.setFixedSize(120, 90);
    store.Load(&dialog);
    EXPECT_EQ(dialog.pos(), QPoint(30, 40));
    EXPECT_EQ(dialog.size(), QSize(120, 90));
    EXPECT_EQ(dialog.windowState(), Qt::WindowNoState);
    // Off every screen it is centred with its own size, whatever was stored.
    WriteFile("<?xml version=\"1.0\"?><Pos><Dialog Left=\"-50\" Top=\"40\" Width=\"3000\" Height=\"2000\"/></Pos>");
    store.Load(&dialog);
    EXPECT_EQ(QRect(dialog.pos(), dialog.size()),
              QRect((screen.width() - 120) / 2, (screen.height() - 90) / 2, 120, 90));
}

TEST_F(FormSave, WithoutAFileNothingChanges)
{
    QWidget form;
    form.setObjectName("MainForm");
    form.setGeometry(-500, -500, 100, 100);
    store.Load(&form);
    EXPECT_EQ(form.pos(), QPoint(-500, -500));
}

TEST_F(FormSave, DamagedFileIsReplacedAndUnwritableOnesReportFailure)
{
    {
        QFile file(store.FileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><Pos><MainForm Left=\"1\"");
    }
    QWidget form;
    form.setObjectName("MainForm");
    form.setGeometry(20, 30, 200, 100);
    store.Load(&form); // reads as no item
    EXPECT_EQ(form.pos(), QPoint(20, 30));
    ASSERT_TRUE(store.Save(&form));
    EXPECT_EQ(StoredNames(), QStringList{"MainForm"});

    TVojFormSave nowhere;
    nowhere.FileName = home.Path() + "/missing-folder/VojSoft.pos";
    EXPECT_FALSE(nowhere.Save(&form));
    EXPECT_FALSE(nowhere.FileExists());

    QWidget unnamed;
    EXPECT_FALSE(store.Save(&unnamed)) << "no item can be named after a window without a name";
    EXPECT_EQ(StoredNames(), QStringList{"MainForm"});
}

// What a small screen did to a window does not follow it to the next start:
// a window cut to this screen saves the size it had, one as large as the
// free area opens maximised (its frame then fits too), and a window the
// user resized saves that size. Load and save in turn leave the place as it
// was, start after start.
TEST_F(FormSave, ASmallScreenLeavesTheStoredSizeAndTheWindowFits)
{
    const int sw = screen.width(), sh = screen.height();
    struct Case
    {
        QSize Stored;
        QSize Shown;
        bool Maximised;
        QSize Saved; // after the user resized it to Resized (when valid)
        QSize Resized;
    };
    const Case cases[] = {
        {{1500, 1100}, {sw, sh}, true, {1500, 1100}, {}},      {{sw, sh}, {sw, sh}, true, {sw, sh}, {}},
        {{sw + 10, 300}, {sw, 300}, true, {sw + 10, 300}, {}}, {{1500, 1100}, {sw, sh}, true, {400, 300}, {400, 300}},
        {{400, 300}, {400, 300}, false, {400, 300}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Stored.width() << "x" << c.Stored.height());
        WriteFile(QStringLiteral("<?xml version=\"1.0\"?><Pos><MainForm Left=\"0\" Top=\"0\" Width=\"%1\" "
                                 "Height=\"%2\"/></Pos>")
                      .arg(c.Stored.width())
                      .arg(c.Stored.height()));
        QWidget form;
        form.setObjectName("MainForm");
        store.Load(&form);
        EXPECT_EQ(form.size(), c.Shown);
        EXPECT_EQ(form.windowState().testFlag(Qt::WindowMaximized), c.Maximised);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(QRect(form.pos(), form.size())));
        if (c.Resized.isValid()) {
            form.setWindowState(Qt::WindowNoState);
            form.resize(c.Resized);
        }
        ASSERT_TRUE(store.Save(&form));
        EXPECT_EQ(QSize(Stored("MainForm")["Width"], Stored("MainForm")["Height"]), c.Saved);
    }

    WriteFile("<?xml version=\"1.0\"?><Pos><MainForm Left=\"37\" Top=\"41\" Width=\"300\" Height=\"200\"/></Pos>");
    const QMap<QString, int> first = Stored("MainForm");
    for (int start = 0; start < 3; ++start) {
        QWidget form;
        form.setObjectName("MainForm");
        store.Load(&form);
        ASSERT_TRUE(store.Save(&form));
    }
    EXPECT_EQ(Stored("MainForm"), first);
}

} // namespace

// One level below the main form's screens, with the keyboard only, in
// English in a small window and in each delivered style: the place dialog
// the birth entry opens. Tab goes round its controls and stays on it, every
// text shows whole and in English, and Escape closes only the dialog: the
// birth entry under it stays open, in front again.
#include "KeyboardScreens.h"

#include "screens/divination/FrmDivin6.h"
#include "screens/divination/FrmEditDivin.h"
#include "screens/divination/FrmMpDivin.h"
#include "screens/divination/VojDivinModules.h"
#include "screens/divination/VojPageColors.h"
#include "screens/personal/FrmBir.h"
#include "screens/chart/FrmLL.h"
#include "screens/scripts/FrmProgList.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMenu.h"
#include "calendar/zone/VojPlaceIndex.h"
#include "calendar/zone/VojTimeZone.h"
#include "shell/main/VojModuleListView.h"

#include "support/ContrastWalk.h"
#include "support/TestEnv.h"
#include "support/TextFit.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

namespace {

using keyscreens::Named;
using keyscreens::TopFrame;
using keyscreens::Within;

class KeyboardSecondLevelTest : public KeyboardScreensTest
{
protected:
    void TossSixLinesWithKeys(QWidget *Edit, const QString &Where, QStringList &Faults);
    // The birth entry a module's quick screen opens by itself, reached with
    // Space on the module's quick button, or null.
    TBirFrame *OpenBirthEntryWithKeys()
    {
        for (const int module : form->SoftListView->Modules()) {
            TModuleListRow *row = form->SoftListView->ModuleRow(module);
            if (!row || row->Button->isHidden())
                continue;
            row->Button->setFocus(Qt::TabFocusReason);
            Key(Qt::Key_Space);
            WaitUntil([] { return qobject_cast<TBirFrame *>(TopFrame()) != nullptr; }, 1500);
            if (auto *entry = qobject_cast<TBirFrame *>(TopFrame()))
                return entry;
            for (int i = 0; i < 5 && TopFrame(); ++i) {
                QWidget *front = TopFrame();
                Key(Qt::Key_Escape);
                WaitUntil([front] { return TopFrame() != front; }, 1000);
            }
        }
        return nullptr;
    }
    // Space on Module's quick button: a new cast, where the module's row
    // opens the stored casts first.
    void OpenCastWithKeys(int Module)
    {
        TModuleListRow *row = form->SoftListView->ModuleRow(Module);
        ASSERT_TRUE(row && !row->Button->isHidden()) << Module;
        row->Button->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Space);
    }
    // What does not show whole or reads Chinese below Root.
    // Exempt names the pickers of the charts' own terms.
    static QStringList TextFaults(QWidget *Root, const QString &Where, const QStringList &Exempt = {})
    {
        QStringList lines;
        for (const QString &line : textfit::NotWhole(Root))
            lines << Where + QStringLiteral(" cut: ") + line;
        for (const QString &line : englishforms::HanTexts(Root, Exempt))
            lines << Where + QStringLiteral(" Chinese: ") + line;
        return lines;
    }
    // Tab from the control with the focus until Target has it.
    bool TabTo(QWidget *Target)
    {
        for (int i = 0; i < 40 && !Target->hasFocus(); ++i)
            Key(Qt::Key_Tab);
        return Target->hasFocus();
    }
    // Tab round the screen in front once: each stop within it.
    void TabRound(const QString &Where, QStringList &Faults)
    {
        QWidget *top = TopFrame();
        QSet<QWidget *> seen;
        for (int i = 0; i < 40; ++i) {
            Key(Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            if (!Within(focus, top)) {
                Faults << Where + QStringLiteral(": Tab went to ") + Named(focus);
                return;
            }
            if (seen.contains(focus))
                return;
            seen.insert(focus);
        }
    }
};

TEST_F(KeyboardSecondLevelTest, ThePlaceDialogFromTheBirthEntryKeepsTabAndClosesAloneWithEscape)
{
    QStringList faults;
    for (const QString &style : keyscreens::WalkedStyles()) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        ShowForm(QSize(800, 600));
        TBirFrame *entry = OpenBirthEntryWithKeys();
        ASSERT_TRUE(entry) << "no quick screen opened a birth entry";
        ASSERT_TRUE(TabTo(entry->TimeZoneButton)) << Named(QApplication::focusWidget()).toStdString();
        Key(Qt::Key_Return);
        WaitUntil([entry] { return TopFrame() == entry->LLFrame.Frame(); }, 1500);
        TLLFrame *place = entry->LLFrame.Frame();
        ASSERT_TRUE(place && TopFrame() == place)
            << style.toStdString() << ": Return on the zone button: " << Named(TopFrame()).toStdString();
        testpics::Save(form.get(), QStringLiteral("second/%1-800x600-place").arg(style));
        faults << TextFaults(place, style + QStringLiteral(" place dialog"));
        TabRound(style + QStringLiteral(" place dialog"), faults);
        Key(Qt::Key_Escape);
        WaitUntil([place] { return TopFrame() != place; }, 1000);
        if (TopFrame() != entry)
            faults << style + QStringLiteral(": Escape on the place dialog left ") + Named(TopFrame());
        else if (!Within(QApplication::focusWidget(), entry))
            faults << style + QStringLiteral(": after the place dialog the focus is on ") +
                          Named(QApplication::focusWidget());
        testpics::Save(form.get(), QStringLiteral("second/%1-800x600-place-closed").arg(style));
    }
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

// A name several places share, looked up with the keyboard only: the
// arrows move along the places offered and take the highlighted one into
// the dialog, the dialog stays open for OK or Cancel, and Escape then
// closes only the dialog.
TEST_F(KeyboardSecondLevelTest, ThePlaceListIsWalkedWithTheArrows)
{
    const contrastwalk::TDeliveredStyle delivered(QStringLiteral("Android"));
    ShowForm(QSize(800, 600));
    TBirFrame *entry = OpenBirthEntryWithKeys();
    ASSERT_TRUE(entry);
    ASSERT_TRUE(TabTo(entry->TimeZoneButton));
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([entry] { return TopFrame() && TopFrame() == entry->LLFrame.Frame(); }, 1500));
    TLLFrame *place = entry->LLFrame.Frame();
    // The delivered index, which the test's own user folder does not hold.
    const TPlaceIndex places{testenv::SourceDir() + QStringLiteral("/data/data/Place.db")};
    place->Places = &places;
    ASSERT_TRUE(TabTo(place->UseTimeZoneChk));
    Key(Qt::Key_Space);
    ASSERT_TRUE(place->UseTimeZoneChk->isChecked());
    ASSERT_TRUE(TabTo(place->ToponymEdit));
    // Chinese comes from the input method, as it does to a user.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("哥倫布"));
    QCoreApplication::sendEvent(place->ToponymEdit, &typed);
    ASSERT_TRUE(TabTo(place->NetTimeZoneButton));
    Key(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_FALSE(place->PlaceList->isHidden()) << "no places offered: " << place->LookupMessage->text().toStdString();
    ASSERT_GE(place->PlaceList->count(), 2);
    ASSERT_GE(place->PlaceList->count(), 3);
    ASSERT_TRUE(TabTo(place->PlaceList));
    place->PlaceList->setCurrentRow(0);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    ASSERT_EQ(place->PlaceList->currentRow(), 2);
    // The highlighted place is the one taken.
    const TPlaceMatch &taken = place->PlaceMatches[2];
    EXPECT_NEAR(place->VojTimeZone_->Location().Latitude().Value(), taken.Latitude, 0.01);
    testpics::Save(form.get(), QStringLiteral("second/Android-800x600-place-list"));
    EXPECT_EQ(TopFrame(), place) << Named(TopFrame()).toStdString();
    Key(Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([entry] { return TopFrame() == entry; }, 1000)) << Named(TopFrame()).toStdString();
}

// A new cast of the six-line and the plum module, with the keyboard only:
// the module opened from its row, the casting menu the screen offers by
// itself, its first way taken with Return. The editor comes in front whole
// and in English, Tab goes round it and stays on it, Escape closes only the
// editor, and Return on OK takes the cast back to the chart screen.
// The six lines of a new cast, tossed with the keys: Tab to "Toss all six
// lines", Space: every line is then chosen (its coin, or its list marked).
void KeyboardSecondLevelTest::TossSixLinesWithKeys(QWidget *Edit, const QString &Where, QStringList &Faults)
{
    auto *page = Edit->findChild<TDivin6Frame *>();
    ASSERT_TRUE(page) << Where.toStdString() << ": no six-line page";
    ASSERT_TRUE(TabTo(page->GetDivin6Button[0])) << Where.toStdString() << ": Tab never reaches the first toss";
    ASSERT_TRUE(TabTo(page->GetDivin6AutoButton)) << Where.toStdString() << ": Tab never reaches the toss of all";
    Key(Qt::Key_Space);
    testpics::Save(form.get(), QStringLiteral("second/") + Where + QStringLiteral("-tossed"));
    const QColor changed = QColor::fromRgba(ChangedValueColor);
    for (int row = 0; row < 6; ++row) {
        bool chosen = !page->UseButtons() &&
                      page->GetDivin6CB[size_t(row)]->itemData(0, Qt::ForegroundRole).value<QColor>() == changed;
        for (const QToolButton *coin : page->GetDivin6SB[size_t(row)])
            chosen = chosen || (page->UseButtons() && TDivin6Frame::ButtonImage(coin) >= 8);
        if (!chosen)
            Faults << Where + QStringLiteral(": line %1 not tossed by Space").arg(row + 1);
    }
}

TEST_F(KeyboardSecondLevelTest, TheNewCastEditorIsWalkedConfirmedAndClosedWithTheKeys)
{
    QStringList faults;
    for (const QString &style : keyscreens::WalkedStyles()) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        for (const int module : {int(ModDivin), int(ModPlum)}) {
            const QString where = QStringLiteral("%1-800x600-cast%2").arg(style).arg(module);
            ShowForm(QSize(800, 600));
            OpenCastWithKeys(module);
            WaitUntil([] { return qobject_cast<TMenuFrame *>(TopFrame()) != nullptr; }, 1500);
            auto *menu = qobject_cast<TMenuFrame *>(TopFrame());
            ASSERT_TRUE(menu) << where.toStdString() << ": no casting menu: " << Named(TopFrame()).toStdString();
            TMpDivinFrame *chart = nullptr;
            for (TMpDivinFrame *f : form->findChildren<TMpDivinFrame *>())
                if (f->isVisible())
                    chart = f;
            // The menu's first way, reached with the arrows, taken with Return.
            const auto openEditor = [&] {
                auto *ways = qobject_cast<TMenuFrame *>(TopFrame());
                for (int i = 0; ways && i < ways->MenuAry.size() && ways->MenuListView->currentRow() != 0; ++i)
                    Key(Qt::Key_Down);
                Key(Qt::Key_Return);
                WaitUntil([] { return qobject_cast<TEditDivinFrame *>(TopFrame()) != nullptr; }, 1500);
                return qobject_cast<TEditDivinFrame *>(TopFrame());
            };
            TEditDivinFrame *edit = openEditor();
            ASSERT_TRUE(edit) << where.toStdString() << ": Return on the menu: " << Named(TopFrame()).toStdString();
            testpics::Save(form.get(), QStringLiteral("second/") + where);
            // The use god's relations and the line kinds are the chart's own terms.
            faults << TextFaults(edit, where, {QStringLiteral("UseGodCB"), QStringLiteral("GetDivin6CBLayout")});
            TabRound(where, faults);
            if (!QApplication::focusWidget() || !QApplication::focusWidget()->isVisible())
                faults << where + QStringLiteral(": the focus is not shown: ") + Named(QApplication::focusWidget());
            Key(Qt::Key_Escape);
            WaitUntil([edit] { return TopFrame() != edit; }, 1000);
            QWidget *under = TopFrame();
            if (!chart || under != chart)
                faults << where + QStringLiteral(": Escape on the editor left ") + Named(under);
            // Again from the casting button, then OK with Return.
            ASSERT_TRUE(chart) << where.toStdString();
            ASSERT_TRUE(TabTo(chart->GetButton)) << where.toStdString();
            Key(Qt::Key_Return);
            WaitUntil([] { return qobject_cast<TMenuFrame *>(TopFrame()) != nullptr; }, 1500);
            ASSERT_TRUE(qobject_cast<TMenuFrame *>(TopFrame()))
                << where.toStdString() << ": Return on the casting button";
            edit = openEditor();
            ASSERT_TRUE(edit) << where.toStdString() << ": the editor did not open again";
            if (module == ModDivin)
                TossSixLinesWithKeys(edit, where, faults);
            ASSERT_TRUE(TabTo(edit->OkButton)) << where.toStdString();
            Key(Qt::Key_Return);
            WaitUntil([edit] { return TopFrame() != edit; }, 1000);
            if (TopFrame() == edit)
                faults << where + QStringLiteral(": Return on OK left the editor open");
            else if (TopFrame() != chart)
                faults << where + QStringLiteral(": after OK in front: ") + Named(TopFrame());
            testpics::Save(form.get(), QStringLiteral("second/") + where + QStringLiteral("-done"));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

// The six-line chart's reading programs, with the keyboard only: Return on
// the chart's button opens the list in front, whole and in English; Tab
// stays on it; Return on the download button answers with a message (no
// site is set up here), which Return closes alone; Escape then closes only
// the list.
TEST_F(KeyboardSecondLevelTest, TheReadingProgramListAndItsMessageAreWalkedWithTheKeys)
{
    QStringList faults;
    for (const QString &style : keyscreens::WalkedStyles()) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        const QString where = style + QStringLiteral("-800x600-scripts");
        ShowForm(QSize(800, 600));
        OpenCastWithKeys(ModDivin);
        WaitUntil([] { return qobject_cast<TMenuFrame *>(TopFrame()) != nullptr; }, 1500);
        if (qobject_cast<TMenuFrame *>(TopFrame()))
            Key(Qt::Key_Escape); // the casting menu the screen offers by itself
        WaitUntil([] { return qobject_cast<TMpDivinFrame *>(TopFrame()) != nullptr; }, 1000);
        auto *chart = qobject_cast<TMpDivinFrame *>(TopFrame());
        ASSERT_TRUE(chart) << Named(TopFrame()).toStdString();
        auto *doc = chart->findChild<QPushButton *>(QStringLiteral("DocButton"));
        ASSERT_TRUE(doc && TabTo(doc)) << Named(QApplication::focusWidget()).toStdString();
        Key(Qt::Key_Return);
        WaitUntil([] { return qobject_cast<TProgListFrame *>(TopFrame()) != nullptr; }, 1500);
        auto *list = qobject_cast<TProgListFrame *>(TopFrame());
        ASSERT_TRUE(list) << where.toStdString() << ": " << Named(TopFrame()).toStdString();
        testpics::Save(form.get(), QStringLiteral("second/") + where);
        faults << TextFaults(list, where);
        TabRound(where, faults);
        if (list->ProgDownloadButton->isVisible() && TabTo(list->ProgDownloadButton)) {
            Key(Qt::Key_Return);
            WaitUntil([] { return qobject_cast<TMessageBoxFrame *>(TopFrame()) != nullptr; }, 1500);
            auto *message = qobject_cast<TMessageBoxFrame *>(TopFrame());
            if (!message) {
                faults << where + QStringLiteral(": Return on download showed ") + Named(TopFrame());
            } else {
                testpics::Save(form.get(), QStringLiteral("second/") + where + QStringLiteral("-message"));
                faults << TextFaults(message, where + QStringLiteral(" message"));
                Key(Qt::Key_Return);
                WaitUntil([message] { return TopFrame() != message; }, 1000);
                if (TopFrame() != list)
                    faults << where + QStringLiteral(": Return on the message left ") + Named(TopFrame());
            }
        } else {
            faults << where + QStringLiteral(": the download button is not reached with Tab");
        }
        Key(Qt::Key_Escape);
        WaitUntil([list] { return TopFrame() != list; }, 1000);
        if (TopFrame() != chart)
            faults << where + QStringLiteral(": Escape on the list left ") + Named(TopFrame());
    }
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

} // namespace

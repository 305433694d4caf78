// One level below the main form's screens, with the keyboard only, in
// English in a small window and in each delivered style: the place dialog
// the birth entry opens. Tab goes round its controls and stays on it, every
// text shows whole and in English, and Escape closes only the dialog: the
// birth entry under it stays open, in front again.
#include "KeyboardScreens.h"

#include "screens/personal/FrmBir.h"
#include "screens/personal/FrmLL.h"
#include "shell/main/VojModuleListView.h"

#include "support/ContrastWalk.h"
#include "support/TextFit.h"

#include <QToolButton>

namespace {

using keyscreens::Named;
using keyscreens::TopFrame;
using keyscreens::Within;

class KeyboardSecondLevelTest : public KeyboardScreensTest
{
protected:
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
    // What does not show whole or reads Chinese below Root.
    static QStringList TextFaults(QWidget *Root, const QString &Where)
    {
        QStringList lines;
        for (const QString &line : textfit::NotWhole(Root))
            lines << Where + QStringLiteral(" cut: ") + line;
        for (const QString &line : englishforms::HanTexts(Root, {}))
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
    const QStringList styles = testpics::Folder().isEmpty() ? QStringList{QStringLiteral("Android")}
                                                            : contrastwalk::DeliveredStyles;
    for (const QString &style : styles) {
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded) << style.toStdString();
        ShowForm(QSize(800, 600));
        TBirFrame *entry = OpenBirthEntryWithKeys();
        ASSERT_TRUE(entry) << "no quick screen opened a birth entry";
        ASSERT_TRUE(TabTo(entry->TimeZoneButton)) << Named(QApplication::focusWidget()).toStdString();
        Key(Qt::Key_Return);
        WaitUntil([entry] { return TopFrame() == entry->LLFrame.Frame(); }, 1500);
        TLLFrame *place = entry->LLFrame.Frame();
        ASSERT_TRUE(place && TopFrame() == place) << style.toStdString() << ": Return on the zone button: "
                                                  << Named(TopFrame()).toStdString();
        testpics::Save(form.get(), QStringLiteral("second/%1-800x600-place").arg(style));
        faults << TextFaults(place, style + QStringLiteral(" place dialog"));
        TabRound(style + QStringLiteral(" place dialog"), faults);
        Key(Qt::Key_Escape);
        WaitUntil([place] { return TopFrame() != place; }, 1000);
        if (TopFrame() != entry)
            faults << style + QStringLiteral(": Escape on the place dialog left ") + Named(TopFrame());
        else if (!Within(QApplication::focusWidget(), entry))
            faults << style + QStringLiteral(": after the place dialog the focus is on ")
                          + Named(QApplication::focusWidget());
        testpics::Save(form.get(), QStringLiteral("second/%1-800x600-place-closed").arg(style));
    }
    EXPECT_TRUE(faults.isEmpty()) << englishforms::Lines(faults);
}

} // namespace

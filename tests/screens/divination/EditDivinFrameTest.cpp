// The hexagram record form and its input pages on the core object's real
// engines and the delivered character dictionary: what each way of casting
// stores, the draws of a seeded generator, the shake rule, the colours of
// loaded and changed values, the text cast's dictionary check, and that
// Cancel (also after a refused text) leaves the engine's record as it was.
#include "screens/personal/PersonalFixture.h"
#include "screens/personal/TestSensorBackend.h"

#include "screens/divination/FrmDivin3.h"
#include "screens/divination/FrmDivin6.h"
#include "screens/divination/FrmDivinGrid.h"
#include "screens/divination/FrmDivinText.h"
#include "screens/divination/FrmDivins.h"
#include "screens/divination/FrmEditDivin.h"
#include "screens/divination/FrmInputFG4.h"
#include "screens/divination/FrmMpDivin.h"
#include "screens/divination/VojCastFormsRegistry.h"
#include "screens/divination/VojDivinInput.h"
#include "screens/divination/VojDivinModules.h"
#include "screens/divination/VojPageColors.h"
#include "screens/divination/VojShakeInput.h"
#include "screens/chart/FrmFG4s.h"
#include "screens/chart/VojCastForms.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmDates.h"

#include "calendar/date/VojDate.h"
#include "controls/objects/VojDivinGrid.h"
#include "controls/style/VojImageDM.h"
#include "core/db/VojDBSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"

#include <algorithm>
#include <tuple>
#include "support/Pictures.h"
#include "support/PlaceDialogChecks.h"
#include "support/TextFit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QXmlStreamWriter>

namespace {

// Every stored field of a hexagram record, as XML text.
QString DivinRecordXML(const TCustomMyDivin &R)
{
    // The result is compared as one string before and after an edit, so a change in one of the
    // written fields fails the test without a separate check for it. The order of the elements is
    // fixed, and repeated names such as Number or Trigram are told apart by position alone.
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("Cast"));
    const auto put = [&xml](const char *Name, const QString &Value) {
        xml.writeTextElement(QLatin1String(Name), Value);
    };
    put("Item", R.ItemText);
    put("UseGod", QString::number(R.UseGod));
    put("UseFG", QString::number(R.UseFG));
    // Seventeen significant digits are enough to tell two different doubles apart, so even a date
    // moved by the smallest step gives different text.
    put("Date", QString::number(R.DivinDate().InputDateTime(), 'g', 17));
    put("GetDate", QString::number(R.GetDivinDate().InputDateTime(), 'g', 17));
    for (int i = 0; i < 4; ++i)
        put("Pillar", QString::number(R.MyDivinP4[size_t(i)].FG()));
    put("GetType", QString::number(R.GetType));
    for (int n : R.GetDivin3)
        put("Number", QString::number(n));
    for (int t : {R.GetSrcUp, R.GetSrcDown, R.GetChgUp, R.GetChgDown})
        put("Trigram", QString::number(t));
    put("Memo", R.Memo.join(QLatin1Char('\n')));
    // The two texts go into one arg call, which fills both markers in a single pass; with separate
    // calls a percent marker inside the place name could be taken for the next one.
    put("Place", QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(R.Longitude)
                     .arg(R.Latitude)
                     .arg(R.Toponym, R.TimeZone)
                     .arg(R.UseTimeZone));
    // The six lines and the plum text are not in the common base class, so the record's real type
    // decides what is added. A plum record writes no Line element and a six-line record no Text
    // element.
    if (const auto *divin = dynamic_cast<const TMyDivin *>(&R))
        for (int line : divin->GetDivin6)
            put("Line", QString::number(line));
    if (const auto *plum = dynamic_cast<const TMyPlum *>(&R))
        put("Text", plum->GetText);
    xml.writeEndElement();
    return text;
}

// One frame serves all openings of a test, as the pages do in the program when a form is shown
// again. The core object, the main form and WaitForRelease come from PersonalTest. The close
// counter is not reset between openings, so a test that reads it counts from its own first Open.
class EditDivinFrameTest : public PersonalTest
{
protected:
    // The dictionary files are put in the data folder before the base SetUp runs, so they are
    // already there for whatever is opened from that point on. The seed and the list setting
    // follow it, and the frame is built last.
    void SetUp() override
    {
        // The delivered dictionary, for the text casts.
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        for (const char *name : {"VojWord.sqlite", "VojWordDoc.sqlite"}) {
            const QString target = DataFolder() + QLatin1String(name);
            // QFile::link fails when the target name already exists, so a folder kept from an
            // earlier test would break the assertion without this check.
            if (!QFile::exists(target)) {
                ASSERT_TRUE(QFile::link(QStringLiteral(VOJ_WORD_DATA_DIR "/") + QLatin1String(name), target));
            }
        }
        PersonalTest::SetUp();
        SeedDivinRandom(20240615);
        soft->SysOp->GetDivin6Type = 0; // lists, unless a test asks for coins
        frame = std::make_unique<TEditDivinFrame>();
    }
    void TearDown() override
    {
        // The frame goes first, while the core object and the main form it was shown on still
        // exist; the base TearDown comes last. The call without a seed in between ends the fixed
        // sequence that SetUp began.
        frame.reset();
        SeedDivinRandom();
        PersonalTest::TearDown();
    }
    void Open(int Module, TEditDivinType Type, bool IsNew = false)
    {
        // ShowFrame is given the cast type but no module, so the module reaches the form only
        // through this field and has to be set before the call.
        soft->NowVojSoft = Module;
        // Captioned as the cast list captions it.
        TCastFormRequest request = TCastFormRequest::Divin(Type);
        request.IsNew = IsNew;
        // The callback runs when the form closes, not when OK is pressed: a refused OK leaves the
        // counter at 0, and the Cancel after it brings it to 1.
        frame->ShowFrame(
            CastFormCaption(request), [this](QObject *) { ++closes; }, Type, IsNew);
    }
    TMyDivin &Divin() const { return soft->VojDivin->MyDivin(); }
    TMyPlum &Plum() const { return soft->VojPlum->MyPlum(); }
    // A six-line and a plum record with a value in every field.
    void FillRecords()
    {
        // Both pointers are cast to the base because a braced list in a range loop needs one
        // element type. The base fields then get the same values in both records, and none of them
        // is left empty, so a lost or overwritten value can be noticed.
        for (TCustomMyDivin *r : {static_cast<TCustomMyDivin *>(&Divin()), static_cast<TCustomMyDivin *>(&Plum())}) {
            r->ItemText = QStringLiteral("問事");
            r->UseGod = 3;
            r->DivinDate().SetVojDate(1, 2024, 6, 15, 10, 20, 0, 0);
            r->GetDivinDate().SetVojDate(1, 2023, 3, 1, 8, 0, 0, 0);
            r->GetDivin3 = {12, 34, 56};
            r->GetSrcUp = 2;
            r->GetSrcDown = 5;
            r->GetChgUp = 7;
            r->GetChgDown = 4;
            r->Memo = QStringList{QStringLiteral("舊備註")};
        }
        // Each line value lies in 0 to 3 and is at the same time the index of its entry in the
        // page's list.
        Divin().GetDivin6 = {1, 0, 3, 2, 1, 1};
        Plum().GetText = QStringLiteral("天地");
    }
    // isHidden looks at the widget's own state, while isVisible would also need every parent to be
    // on screen. A null pointer counts as not shown, so a page that was never made can be asked
    // about too.
    static bool Shown(const QWidget *W) { return W && !W->isHidden(); }
    std::unique_ptr<TEditDivinFrame> frame;
    int closes = 0;
};

TEST_F(EditDivinFrameTest, SeededTossesFollowTheCoinTable)
{
    // Positions 0..7 of the three coins: yin, yang, yin, moving yang, yin,
    // yang, moving yin, yang.
    const int kindAt[8] = {0, 1, 0, 3, 0, 1, 2, 1};
    // This generator has the same seed as the one behind TossLineKind and is asked for one number
    // below 8 per toss. The two stay in step only while a toss takes exactly one such draw; one
    // draw more or fewer would shift all later comparisons.
    QRandomGenerator reference(77);
    SeedDivinRandom(77);
    std::array<int, 4> counts{};
    std::array<bool, 8> seen{};
    for (int i = 0; i < 800; ++i) {
        const quint32 position = reference.bounded(8u);
        seen[position] = true;
        const int kind = TossLineKind();
        ASSERT_EQ(kind, kindAt[position]) << "toss " << i;
        ++counts[size_t(kind)];
    }
    // Were a position never drawn, its entry in the table would have gone unchecked, however well
    // the other tosses matched.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 8);
    // Out of 800 tosses about 300 should be resting yin and 100 moving yin, so 300 against twice
    // 100 leaves wide room. The same holds for yang, with three positions against one. With a
    // fixed seed the outcome is the same on each run.
    EXPECT_GT(counts[0], counts[2] * 2); // yin 3 in 8, moving yin 1 in 8
    EXPECT_GT(counts[1], counts[3] * 2);
    for (int i = 0; i < 200; ++i) {
        const int n = DrawCastNumber();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 999);
    }
}

TEST_F(EditDivinFrameTest, ShakeDrawsOnlyAboveTheThresholdAfterAFirstReading)
{
    // Each setting from 0 to 2 is tried just below and just above its threshold: between 0.0625
    // and 0.125 for 2, between 0.5 and 0.625 for 1, between 1.0 and 1.5 for 0. Setting 7 is
    // outside that range, and a move of 0.75 must not draw there, so it is not treated like 1 or
    // 2. The moves are sums of powers of two, so adding them to 9.0 loses nothing to rounding.
    struct TCase
    {
        int Setting;
        float Move;
        bool Draws;
    } cases[] = {{2, 0.125f, true}, {2, 0.0625f, false}, {1, 0.625f, true}, {1, 0.5f, false},
                 {0, 1.5f, true},   {0, 1.0f, false},    {7, 0.75f, false}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.Setting << " move " << c.Move);
        // A new object for each case, since the first reading is only remembered and an older one
        // would carry the position of the case before.
        TShakeTest test;
        const float threshold = ShakeThreshold(c.Setting);
        EXPECT_FALSE(test.Tick(1.0f, 2.0f, 9.0f, threshold)); // the first reading only records
        EXPECT_EQ(test.Tick(1.0f, 2.0f, 9.0f + c.Move, threshold), c.Draws);
    }
    // No accelerometer on this machine: the pages never start the timer and
    // hide the hint, whatever the setting.
    soft->SysOp->ShakeDivin = 1;
    Open(ModDivin, TEditDivinType::Divin6);
    EXPECT_FALSE(frame->Divin6Frame->Shake->Active());
    EXPECT_FALSE(Shown(frame->Divin6Frame->ShakeRectangle));
}

TEST_F(EditDivinFrameTest, ShakingWithAnAccelerometerDrawsEveryLine)
{
    // It has to exist before Open, because the page decides when it is loaded whether shaking is
    // available; with the same kind of setting and no accelerometer the preceding test finds
    // Active() false.
    TTestAccelerometer accelerometer(QAccelerometer::sensorType, "voj.test.accelerometer");
    soft->SysOp->ShakeDivin = 1;
    soft->SysOp->SharkThreshold = 2;
    // With all lines at 0, the check after the small move can simply look for index 0 in each
    // list.
    Divin().GetDivin6 = {0, 0, 0, 0, 0, 0};
    Open(ModDivin, TEditDivinType::Divin6);
    TDivin6Frame *page = frame->Divin6Frame;
    ASSERT_TRUE(page->Shake->Active());
    EXPECT_TRUE(Shown(page->ShakeRectangle));
    ASSERT_NE(accelerometer.Backend(), nullptr);
    // Seeded after Open, so that a draw made while the page was being shown could not put the page
    // and the reference generator out of step.
    SeedDivinRandom(5);
    QRandomGenerator reference(5);
    double z = 9.8;
    const auto shake = [&] {
        // The reading is fed and the tick called by hand, so the test depends neither on the
        // timer's interval nor on how fast the machine is.
        accelerometer.Backend()->Feed(0.1, 0.2, z);
        page->Shake->Tick();
    };
    shake();     // records the position
    // The height goes from 9.8 to 9.8625, a move of 0.0625, which setting 2 ignores. The next step
    // of 0.25 is above the 0.125 already known to draw at that setting.
    z += 0.0625; // below the threshold
    shake();
    for (QComboBox *list : page->GetDivin6CB)
        EXPECT_EQ(list->currentIndex(), 0);
    z += 0.25;
    shake();
    const int kindAt[8] = {0, 1, 0, 3, 0, 1, 2, 1};
    // A single shake fills all six rows from the first to the last, one draw each, so the
    // reference numbers must be taken in the same order.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(page->GetDivin6CB[size_t(row)]->currentIndex(), kindAt[reference.bounded(8u)]) << row;
    TDivin6Type lines{};
    page->FormToOp(lines);
    EXPECT_FALSE(page->Shake->Active());         // reading the page stops the sensor
    EXPECT_EQ(accelerometer.Backend(), nullptr); // and lets it go

    // The setting off: the sensor is not even started.
    soft->SysOp->ShakeDivin = 0;
    // The setting is read again each time a record is loaded into the page, so calling OpToForm is
    // enough to see the change, without closing and opening the form.
    page->OpToForm(Divin().GetDivin6);
    EXPECT_FALSE(page->Shake->Active());
    EXPECT_FALSE(Shown(page->ShakeRectangle));
    EXPECT_EQ(accelerometer.Backend(), nullptr);
}

TEST_F(EditDivinFrameTest, CoinPageMarksLoadedAndChangedLines)
{
    Divin().GetDivin6 = {1, 0, 3, 2, 1, 1};
    Open(ModDivin, TEditDivinType::Divin6);
    TDivin6Frame *page = frame->Divin6Frame;
    ASSERT_TRUE(Shown(page->GetDivin6CBLayout));
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(page->GetDivin6CB[size_t(row)]->currentIndex(), Divin().GetDivin6[size_t(row)]);
        // The colour is read from entry 0 although most rows have another entry selected: the
        // first row stands at 1, for example. The mark therefore covers more than the selected
        // entry.
        EXPECT_EQ(ListEntryColor(page->GetDivin6CB[size_t(row)], 0).rgba(), LoadedValueColor);
    }
    // Tossing the third line changes only that line, and marks it.
    page->GetDivin6Button[2]->click();
    for (int row = 0; row < 6; ++row) {
        const bool tossed = row == 2;
        EXPECT_EQ(ListEntryColor(page->GetDivin6CB[size_t(row)], 0).rgba(),
                  tossed ? ChangedValueColor : LoadedValueColor);
        if (!tossed) {
            EXPECT_EQ(page->GetDivin6CB[size_t(row)]->currentIndex(), Divin().GetDivin6[size_t(row)]);
        }
    }
    // The toss may land on the kind that was loaded, here 3, so the test does not expect a
    // different value. It remembers what the list shows and compares the stored line with that;
    // the colour changes in either case.
    const int tossedKind = page->GetDivin6CB[2]->currentIndex();
    frame->OkButton->click();
    EXPECT_EQ(Divin().GetDivin6[2], tossedKind);
    EXPECT_EQ(Divin().GetDivin6[0], 1);
    EXPECT_EQ(Divin().GetType, 0);

    // Coin buttons: the loaded kind shows picture k + 4, a chosen one k + 8.
    soft->SysOp->GetDivin6Type = 1;
    // The same frame is shown again, so its closing is allowed to finish before the next Open.
    WaitForRelease();
    Open(ModDivin, TEditDivinType::Divin6);
    ASSERT_TRUE(Shown(page->GetDivin6SBLayout));
    EXPECT_FALSE(Shown(page->GetDivin6CBLayout));
    // The first line is 1, so the button for kind 1 shows picture 5 and the one for kind 0 its
    // plain picture 0. Clicking kind 3 turns that button to 11, and kind 1 falls back to its plain
    // picture 1, so a row never shows a loaded and a chosen mark together here.
    EXPECT_EQ(TDivin6Frame::ButtonImage(page->GetDivin6SB[0][1]), 1 + 4);
    EXPECT_EQ(TDivin6Frame::ButtonImage(page->GetDivin6SB[0][0]), 0);
    page->GetDivin6SB[0][3]->click();
    EXPECT_EQ(TDivin6Frame::ButtonImage(page->GetDivin6SB[0][3]), 3 + 8);
    EXPECT_EQ(TDivin6Frame::ButtonImage(page->GetDivin6SB[0][1]), 1);
    page->GetDivin6AutoButton->click();
    frame->OkButton->click();
    // Each button with a chosen picture must match the stored kind of its row. Two chosen buttons
    // in one row could not both match, so a total of 6 means exactly one per row.
    int chosen = 0;
    for (int row = 0; row < 6; ++row)
        for (int kind = 0; kind < 4; ++kind)
            if (TDivin6Frame::ButtonImage(page->GetDivin6SB[size_t(row)][size_t(kind)]) == kind + 8) {
                ++chosen;
                EXPECT_EQ(Divin().GetDivin6[size_t(row)], kind) << row;
            }
    EXPECT_EQ(chosen, 6);
}

TEST_F(EditDivinFrameTest, ANegativeCastNumberCannotBeTypedAndTheEngineRefusesOneFromARecord)
{
    FillRecords();
    Open(ModDivin, TEditDivinType::Num);
    TDivin3Frame *page = frame->Divin3Frame;
    // The loaded 34 is cleared first so that only typed keys remain. Real key events are needed
    // here, because setText goes past an edit's validator; that is also how the number page test
    // gets letters into the same field.
    page->GetDivin3Edit[1]->clear();
    page->GetDivin3Edit[1]->setFocus();
    QTest::keyClicks(page->GetDivin3Edit[1], QStringLiteral("-4"));
    EXPECT_EQ(page->GetDivin3Edit[1]->text(), QStringLiteral("4"));

    // A record written elsewhere with a negative number is refused, with a
    // message in the interface's language, not drawn as the cast before it.
    WaitForRelease();
    // Type 1 is what the number page stores on OK, so the engine casts from the three numbers. The
    // negative one is put straight into the record, since the edit does not take a minus sign.
    Divin().GetType = 1;
    Divin().GetDivin3 = {5, -4, 3};
    EXPECT_EQ(AccModule(*soft, ModDivin), TDivinCast::NegativeNumber);
    EXPECT_EQ(CastRefusedText(TDivinCast::NegativeNumber), Translate(QStringLiteral("DivinNumberError")));
    EXPECT_FALSE(CastRefusedText(TDivinCast::NegativeNumber).isEmpty());
    // The same record with 4 in place of -4 is accepted, which shows that the sign alone caused
    // the refusal and that a refused cast does not block the next.
    Divin().GetDivin3 = {5, 4, 3};
    EXPECT_EQ(AccModule(*soft, ModDivin), TDivinCast::Done);
}

TEST_F(EditDivinFrameTest, NumberPageReadsEmptyAndForeignTextAsZero)
{
    FillRecords();
    Divin().GetDivin3 = {0, 45, -1};
    Open(ModDivin, TEditDivinType::Num);
    TDivin3Frame *page = frame->Divin3Frame;
    EXPECT_EQ(page->GetDivin3Edit[0]->text(), QString()); // below 1: shown empty
    EXPECT_EQ(page->GetDivin3Edit[1]->text(), QStringLiteral("45"));
    EXPECT_EQ(page->GetDivin3Edit[2]->text(), QString());
    page->GetDivin3Edit[1]->setText(QStringLiteral("abc"));
    page->GetDivin3Edit[2]->setText(QStringLiteral(" 17 "));
    frame->OkButton->click();
    // The first field was left empty and the second holds letters, and both are stored as 0. The
    // third keeps its 17 in spite of the spaces around it. The old 45 does not survive, so text
    // that is no number replaces the earlier value instead of keeping it.
    EXPECT_EQ(Divin().GetDivin3, (TDivin3Type{0, 0, 17}));
    EXPECT_EQ(Divin().GetType, 1);

    // Drawing all numbers marks them red and fills every visible edit.
    WaitForRelease();
    Open(ModDivin, TEditDivinType::Num);
    // The page pointer from the first opening is still used here: the form keeps its number page
    // and loads it again instead of making a new one.
    page->GetDivin3AutoButton->click();
    for (QLineEdit *edit : page->GetDivin3Edit) {
        EXPECT_EQ(EditTextColor(edit).rgba(), ChangedValueColor);
        EXPECT_GE(edit->text().toInt(), 1);
    }
}

TEST_F(EditDivinFrameTest, PlumNumberKindsStoreMinusOneInTheNumbersNotAsked)
{
    // All three edits are filled with 8, 9 and 10, the hidden ones too. For Divin1 only the first
    // is asked for, so the stored numbers must be 8, -1, -1 and not the 9 and 10 waiting in the
    // hidden edits.
    struct TCase
    {
        TEditDivinType Type;
        int Visible;
        TDivin3Type Stored;
    } cases[] = {{TEditDivinType::Divin1, 1, {8, -1, -1}},
                 {TEditDivinType::Divin2, 2, {8, 9, -1}},
                 {TEditDivinType::Divin3, 3, {8, 9, 10}}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(int(c.Type));
        FillRecords();
        Open(ModPlum, c.Type);
        TDivin3Frame *page = frame->Divin3Frame;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(page->GetDivin3Edit[size_t(i)]), i < c.Visible);
            page->GetDivin3Edit[size_t(i)]->setText(QString::number(8 + i));
        }
        frame->OkButton->click();
        EXPECT_EQ(Plum().GetDivin3, c.Stored);
        // The three kinds share type 0 in the record; what tells them apart afterwards is how many
        // numbers are -1.
        EXPECT_EQ(Plum().GetType, 0);
        WaitForRelease();
    }
}

TEST_F(EditDivinFrameTest, TrigramPagesNameTheHexagramAndTakeTablePicks)
{
    // The upper trigram is the first argument. Exchanging 0 and 1 gives a different hexagram, so
    // swapped arguments would show up at once.
    EXPECT_EQ(HexagramName(0, 1), QStringLiteral("地天泰")); // upper 坤 over lower 乾
    EXPECT_EQ(HexagramName(1, 0), QStringLiteral("天地否"));
    FillRecords();
    Divin().GetSrcUp = 0;
    Divin().GetSrcDown = 1;
    Open(ModDivin, TEditDivinType::User);
    EXPECT_EQ(frame->SrcDivinsFrame->DivinLabel->text(), QStringLiteral("本卦 : 地天泰"));
    EXPECT_TRUE(frame->ChgDivinsFrame->DivinLabel->text().startsWith(QStringLiteral("變卦 : ")));
    EXPECT_EQ(frame->SrcDivinsFrame->DivinUpCB->itemText(0), QStringLiteral("☷ 坤"));
    // The table's first cell is 乾 over 乾.
    TDivinsFrame *page = frame->ChgDivinsFrame;
    page->DivinTableButton->click();
    // The grid is asked for only after the click, which is what opens it. DivinIndex counts the
    // cells of the table, while the two lists use trigram numbers, so cell 0 comes back as 1 and
    // 1.
    TDivinGridFrame *grid = page->DivinGridFrame.Frame();
    ASSERT_TRUE(grid);
    grid->VojDivinGrid1->DivinIndex = 0;
    grid->OkButton->click();
    EXPECT_EQ(page->DivinUpCB->currentIndex(), 1);
    EXPECT_EQ(page->DivinDownCB->currentIndex(), 1);
    EXPECT_EQ(ListEntryColor(page->DivinUpCB, 0).rgba(), ChangedValueColor);
    EXPECT_EQ(page->DivinLabel->text(), QStringLiteral("變卦 : 乾為天"));
    frame->OkButton->click();
    // The source trigrams stay 0 and 1 as loaded, and the changed pair becomes 1 and 1 from the
    // table, so a pick on one trigram page leaves the other untouched.
    EXPECT_EQ(Divin().GetType, 3);
    EXPECT_EQ((std::array<int, 4>{Divin().GetSrcUp, Divin().GetSrcDown, Divin().GetChgUp, Divin().GetChgDown}),
              (std::array<int, 4>{0, 1, 1, 1}));
}

TEST_F(EditDivinFrameTest, TextCastKeepsDictionaryCharactersOfTheFirstTwentyUnits)
{
    // Without an open dictionary no character could be confirmed, and the cases below would fail
    // for lack of data and not because of the filter.
    ASSERT_TRUE(soft->VojDB->VojWordDB() && soft->VojDB->VojWordDB()->Connected());
    struct TCase
    {
        const char *Typed;
        const char *Kept;
    } cases[] = {
        {"天地", "天地"},
        {"a天1地!", "天地"},
        // 19 digits, then two characters: only the first one is in the 20 units.
        {"1234567890123456789天地", "天"},
        // A character outside the basic plane is one character of two units.
        {"𠀀天", "𠀀天"},
        {"😀天", "天"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Typed);
        // The page is used on its own, without a form around it or being shown; OpToForm and
        // FormToOp are all the filter needs. Each case gets a new page, so no text is left from
        // the one before.
        TDivinTextFrame page;
        page.OpToForm(QString::fromUtf8(c.Typed));
        QString kept;
        page.FormToOp(kept);
        EXPECT_EQ(kept, QString::fromUtf8(c.Kept));
    }
}

TEST_F(EditDivinFrameTest, RefusedTextLeavesTheEngineRecordAndCancelKeepsIt)
{
    FillRecords();
    // Taken before Open, so a change made merely by showing the form would be noticed as well as
    // one made by OK.
    const QString before = DivinRecordXML(Plum());
    Open(ModPlum, TEditDivinType::Word);
    // The matter is valid input, unlike the text below it. The comparison after OK therefore also
    // proves that a refusal stores nothing at all, not just that it leaves out the refused part.
    frame->ItemEdit->setText(QStringLiteral("新事由"));
    frame->DivinTextFrame->GetDivinTextEdit->setText(QStringLiteral("abc123"));
    frame->OkButton->click();
    EXPECT_EQ(closes, 0); // the form stays open with its input
    ASSERT_TRUE(frame->MessageBoxFrame);
    EXPECT_EQ(frame->MessageBoxFrame->CaptionLabel->text(), Translate(QStringLiteral("InputChinese")));
    EXPECT_EQ(DivinRecordXML(Plum()), before);
    frame->CancelButton->click();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(frame->ModalResult, mrCancel);
    EXPECT_EQ(DivinRecordXML(Plum()), before);

    // A known character then passes and is stored with its strokes.
    WaitForRelease();
    Open(ModPlum, TEditDivinType::Word);
    frame->DivinTextFrame->GetDivinTextEdit->setText(QStringLiteral("x山"));
    frame->OkButton->click();
    EXPECT_EQ(Plum().GetText, QStringLiteral("山"));
    EXPECT_EQ(Plum().GetType, 2);
    // The character 山 has three strokes. The x before it was dropped before the strokes were
    // looked up, so they stand at index 0.
    EXPECT_EQ(Plum().GetTextStrocke[0], 3);
}

TEST_F(EditDivinFrameTest, CancelLeavesTheEngineRecordByteIdentical)
{
    struct TCase
    {
        int Module;
        TEditDivinType Type;
    } cases[] = {{ModDivin, TEditDivinType::Divin6}, {ModDivin, TEditDivinType::Num},
                 {ModDivin, TEditDivinType::Time},   {ModDivin, TEditDivinType::User},
                 {ModPlum, TEditDivinType::Divin1},  {ModPlum, TEditDivinType::Word},
                 {ModPlum, TEditDivinType::Time},    {ModPlum, TEditDivinType::User}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Module << " " << int(c.Type));
        FillRecords();
        // With one side cast to the base, both branches are references of the same type, and the
        // result refers to the engine's own record. A copy would never change, and the comparison
        // below would prove nothing.
        TCustomMyDivin &engine = c.Module == ModDivin ? static_cast<TCustomMyDivin &>(Divin()) : Plum();
        const QString before = DivinRecordXML(engine);
        Open(c.Module, c.Type);
        frame->ItemEdit->setText(QStringLiteral("改了"));
        frame->UseGodCB->setCurrentIndex(0);
        // The frame keeps pages from earlier cases, so a pointer may be set although its page is
        // hidden. Only the page in use is clicked; the null check covers the kinds whose page was
        // never made.
        if (frame->Divin6Frame && Shown(frame->Divin6Frame))
            frame->Divin6Frame->GetDivin6AutoButton->click();
        if (frame->Divin3Frame && Shown(frame->Divin3Frame))
            frame->Divin3Frame->GetDivin3AutoButton->click();
        // These writes go directly to the record behind the form. If that were the engine's record
        // and not a copy of it, the comparison after Cancel would fail.
        frame->CustomMyDivin_->MyDivinP4[0].SetFG(7); // the working copy's own pillars
        frame->CustomMyDivin_->UseFG = true;
        frame->CancelButton->click();
        EXPECT_EQ(DivinRecordXML(engine), before);
        WaitForRelease();
    }
}

// The cast form's place button on a laptop's window: the place frame ends
// where its content does, box on or off, and its Cancel leaves the cast's
// place as it was.
TEST_F(EditDivinFrameTest, ThePlaceFrameOfTheCastFormEndsWithItsContentOnAWideWindow)
{
    form->resize(1366, 768);
    FillRecords();
    Open(ModDivin, TEditDivinType::Divin6);
    ASSERT_TRUE(Shown(frame->TimeZoneButton));
    frame->TimeZoneButton->click();
    TLLFrame *place = frame->LLFrame.Frame();
    ASSERT_TRUE(place && place->IsAttached());
    placechecks::ExpectFitsWithAndWithoutTheBox(*place);
    testpics::Save(form.get(), QStringLiteral("place/place-dialog-1366-cast-form"));
    place->CancelButton->click();
    WaitForRelease();
    frame->CancelButton->click();
    WaitForRelease();
}

TEST_F(EditDivinFrameTest, PillarsGivenByHandReplaceTheDateUntilADateIsEntered)
{
    FillRecords();
    Open(ModDivin, TEditDivinType::Divin6);
    EXPECT_TRUE(Shown(frame->TimeZoneButton));
    EXPECT_EQ(frame->DivinDateText->text(), soft->SysOp->ShowDateYMD1(Divin().DivinDate().DateTime(), true, true));
    // The pillar dialog edits the working copy's pillars in place; the
    // engine's stay until OK.
    const int engineYear = Divin().MyDivinP4[0].FG();
    // Three stages are followed from here. Values set in the dialog leave the engine alone, the
    // dialog's OK changes the text on the form but still not the engine, and only the form's own
    // OK stores the pillars and sets UseFG.
    frame->InputFG4FrameShow();
    TInputFG4Frame *dialog = frame->InputFG4Frame.Frame();
    ASSERT_TRUE(dialog);
    const int pillars[4] = {1, 2, 3, 4}; // 甲子 乙丑 丙寅 丁卯
    for (int i = 0; i < 4; ++i)
        dialog->FG4sFrame->SetPillarValue(i, pillars[i], false);
    EXPECT_EQ(Divin().MyDivinP4[0].FG(), engineYear);
    dialog->OkButton->click();
    EXPECT_EQ(frame->DivinDateText->text(), QStringLiteral("甲子.乙丑.丙寅.丁卯"));
    EXPECT_EQ(Divin().MyDivinP4[0].FG(), engineYear);
    frame->OkButton->click();
    EXPECT_TRUE(Divin().UseFG);
    EXPECT_EQ(Divin().MyDivinP4[3].FG(), 4);

    // The next showing has no place button; entering a date goes back to it.
    WaitForRelease();
    Open(ModDivin, TEditDivinType::Divin6);
    // The stored record now uses pillars, so the form opens in that state by itself: no place
    // button, and the pillars where the date stood.
    EXPECT_FALSE(Shown(frame->TimeZoneButton));
    EXPECT_EQ(frame->DivinDateText->text(), QStringLiteral("甲子.乙丑.丙寅.丁卯"));
    frame->InputDateFrameShow();
    WaitForRelease();
    // The close handler is called without a date having been accepted. UseFG must stay set, as
    // switching back to the date on a mere close would discard the pillars entered by hand.
    frame->InputDateFrameClose(); // closed by Cancel: nothing changes
    EXPECT_TRUE(frame->CustomMyDivin_->UseFG);
}

TEST_F(EditDivinFrameTest, NewFormsAndTheXuanGuaFormShowTheirParts)
{
    FillRecords();
    Open(ModDivin, TEditDivinType::Num, true);
    // The engine's record was filled just before, so the empty matter and numbers show that a new
    // form does not take its values from there. The use god is not the stored 3 either but the
    // last of the seven entries.
    EXPECT_EQ(frame->ItemEdit->text(), QString());
    EXPECT_EQ(frame->UseGodCB->currentText(), QStringLiteral("應爻"));
    EXPECT_EQ(frame->UseGodCB->count(), 7);
    for (QLineEdit *edit : frame->Divin3Frame->GetDivin3Edit)
        EXPECT_EQ(edit->text(), QString());
    // The form's height follows its page.
    const auto heightOf = [this](int Module, TEditDivinType Type) {
        WaitForRelease();
        Open(Module, Type);
        return frame->FrameShowData.Height;
    };
    // The first two terms are the same for each page and only the last belongs to the page: 455 in
    // all for the six lines, 331 for the numbers, 204 for the text and 444 for the trigrams. The
    // date page has no fixed figure here, so its own height is measured.
    EXPECT_FLOAT_EQ(heightOf(ModDivin, TEditDivinType::Divin6), 48 + 96 + 311);
    EXPECT_FLOAT_EQ(heightOf(ModDivin, TEditDivinType::Num), 48 + 96 + 187);
    EXPECT_FLOAT_EQ(heightOf(ModPlum, TEditDivinType::Word), 48 + 96 + 60);
    EXPECT_FLOAT_EQ(heightOf(ModPlum, TEditDivinType::User), 48 + 96 + 300);
    const float dateHeight = heightOf(ModDivin, TEditDivinType::Time);
    EXPECT_FLOAT_EQ(dateHeight, 48 + 96 + frame->DatesFrame->height());

    WaitForRelease();
    soft->VojBgDivin->MyBgDivin().ItemText = QStringLiteral("玄空");
    // The six-line type is asked for, yet the date page is what appears: for this module the form
    // does not follow the type to the coin page.
    Open(ModBgDivin, TEditDivinType::Divin6);
    EXPECT_FALSE(Shown(frame->DivinDateButton));
    EXPECT_FALSE(Shown(frame->UseGodCB));
    EXPECT_TRUE(Shown(frame->DatesFrame));
    EXPECT_TRUE(Shown(frame->TimeZoneButton));
    EXPECT_EQ(frame->ItemEdit->text(), QStringLiteral("玄空"));
    frame->ItemEdit->setText(QStringLiteral("新玄空"));
    frame->OkButton->click();
    EXPECT_EQ(soft->VojBgDivin->MyBgDivin().ItemText, QStringLiteral("新玄空"));

    // The chart-record list edits a card spread by its date the same way.
    WaitForRelease();
    soft->VojGvDivin->MyGvDivin().GvDivinDate().SetVojDate(1, 2020, 1, 2, 3, 4, 0, 0);
    // Read back from the record after the date was set, so the last check compares like with like.
    // An OK that only changes the matter must carry the date through the date page and back
    // without moving it.
    const double kept = soft->VojGvDivin->MyGvDivin().GvDivinDate().InputDateTime();
    Open(22, TEditDivinType::Time);
    EXPECT_TRUE(Shown(frame->DatesFrame));
    EXPECT_FALSE(Shown(frame->UseGodCB));
    frame->ItemEdit->setText(QStringLiteral("牌"));
    frame->CancelButton->click();
    // FillRecords does not touch this record, so its matter is still empty, and the text typed
    // before Cancel must not have reached it.
    EXPECT_EQ(soft->VojGvDivin->MyGvDivin().ItemText, QString());
    WaitForRelease();
    Open(22, TEditDivinType::Time);
    frame->ItemEdit->setText(QStringLiteral("牌"));
    frame->OkButton->click();
    EXPECT_EQ(soft->VojGvDivin->MyGvDivin().ItemText, QStringLiteral("牌"));
    EXPECT_DOUBLE_EQ(soft->VojGvDivin->MyGvDivin().GvDivinDate().InputDateTime(), kept);
}

TEST_F(EditDivinFrameTest, OpenersReachTheFormThroughTheRegistry)
{
    RegisterCastForms();
    const TCastFormShow *show = FindCastForm(TCastFormRequest::TKind::Divin);
    ASSERT_TRUE(show);
    soft->NowVojSoft = ModDivin;
    FillRecords();
    // An OK adds 1 and a Cancel 100, so a final 1 means exactly one OK and nothing else: a second
    // OK would give 2, and a Cancel at least 100.
    int oks = 0;
    TCastFormRequest request = TCastFormRequest::Divin(TEditDivinType::Num);
    request.Caption = QStringLiteral("修改");
    (*show)(form.get(), request, [&oks](bool Ok) { oks += Ok ? 1 : 100; });
    // The opener hands back no pointer, so the frame is looked up by its type among the children
    // of the main form. The fixture's own frame takes no part in this test.
    auto *shown = form->findChild<TEditDivinFrame *>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->CaptionLabel->text(), QStringLiteral("修改"));
    shown->Divin3Frame->GetDivin3Edit[0]->setText(QStringLiteral("321"));
    shown->OkButton->click();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(Divin().GetDivin3[0], 321);

    // The chart screen's cast menu opens the form and shows the computed cast.
    WaitForRelease();
    soft->UseBirDB = false;
    soft->SysOp->Remind.fill(false);
    TMpDivinFrame screen;
    screen.ShowFrame(QString(), {});
    screen.MenuFrameShow(screen.GetButton);
    ASSERT_TRUE(screen.MenuFrame && screen.MenuFrame->Tag == 11);
    screen.MenuFrame->MenuListViewItemClickEx(3, false); // the user-set cast
    // The pointer from the first opening is checked again, so the second request must reuse the
    // same frame and not put another beside it.
    ASSERT_TRUE(Shown(shown));
    EXPECT_EQ(shown->CaptionLabel->text(), Translate(QStringLiteral("MenuGetDivinUser")));
    // Sets the upper trigram to 0 and the lower to 1 as if loaded. OK reads the page as it stands,
    // so the values are stored without a pick in the lists.
    shown->SrcDivinsFrame->OpToForm(0, 1);
    shown->OkButton->click();
    EXPECT_EQ(Divin().GetType, 3);
    EXPECT_EQ(soft->VojDivin->MyDivin().GetSrcUp, 0);
    // Items past the end of the menu open nothing.
    WaitForRelease();
    screen.EditDivinFrameShow(12, 6);
    EXPECT_FALSE(Shown(shown));
    // The registry outlives the test, so the opener is replaced by an empty one; otherwise a later
    // test could find a form registered that it did not ask for.
    RegisterCastForm(TCastFormRequest::TKind::Divin, {});
}

// The six-line and plum time casts in English, opened from the chart's cast
// menu on a laptop's screen: the use god reads in English beside its label,
// and nothing else on the dialog is Chinese but the cast's own terms.
TEST_F(EditDivinFrameTest, TimeCastDialogsInEnglishNameTheUseGodInEnglish)
{
    RegisterCastForms();
    // Language, style and form path are all set before the first screen is made, so the frames
    // built in the loop start out with the English texts and the delivered font.
    englishforms::TEnglishScope english;
    const contrastwalk::TDeliveredStyle style(QStringLiteral("Light"));
    soft->IsStyleLight = true;
    QCoreApplication::processEvents(); // the style's font reaches the widgets, as at the program's start
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    form->resize(1366, 768);
    soft->UseBirDB = false;
    soft->SysOp->Remind.fill(false);
    // The time cast stands at a different place in each menu, 2 for the six lines and 4 for plum,
    // so the tag is checked below before the index is used; with the wrong menu open the index
    // would start another cast.
    for (const auto &[module, tag, index, name] :
         {std::tuple{ModDivin, 11, 2, "divin-time-cast-en"}, std::tuple{ModPlum, 12, 4, "plum-time-cast-en"}}) {
        SCOPED_TRACE(name);
        soft->NowVojSoft = module;
        FillRecords();
        TMpDivinFrame screen;
        screen.ShowFrame(QString(), {});
        screen.MenuFrameShow(screen.GetButton);
        ASSERT_TRUE(screen.MenuFrame && screen.MenuFrame->Tag == tag);
        screen.MenuFrame->MenuListViewItemClickEx(index, false);
        WaitForRelease(); // the menu's close
        auto *shown = form->findChild<TEditDivinFrame *>();
        ASSERT_TRUE(shown && Shown(shown));
        EXPECT_EQ(shown->CaptionLabel->text(), Translate(QStringLiteral("MenuGetDivinTime")));
        ASSERT_EQ(shown->UseGodCB->count(), 7);
        QStringList names;
        for (int i = 0; i < shown->UseGodCB->count(); ++i)
            names << shown->UseGodCB->itemText(i);
        EXPECT_EQ(names.join(u','), QStringLiteral("Parents,Siblings,Offspring,Wealth,Officer,Self,Response"));
        EXPECT_FALSE(englishforms::HasHan(shown->UseGodCB->currentText()));
        EXPECT_GE(shown->UseGodCB->width(), shown->UseGodCB->sizeHint().width()) << "the longest name whole";
        // The date page's hours by their names too.
        auto *dates = shown->findChild<TDatesFrame *>();
        ASSERT_TRUE(dates);
        QStringList hours;
        for (int i = 0; i < dates->HourCB->count(); ++i)
            hours << dates->HourCB->itemText(i);
        // The hour's name is accepted with or without its clock range, so the test does not depend
        // on which of the two forms the list uses.
        EXPECT_TRUE(hours.contains(QStringLiteral("Chen hour")) || hours.contains(QStringLiteral("Chen hour (07~09)")))
            << englishforms::Lines(hours);
        EXPECT_TRUE(std::none_of(hours.cbegin(), hours.cend(), englishforms::HasHan)) << englishforms::Lines(hours);
        testpics::Save(form.get(), QString::fromLatin1(name));
        shown->CancelButton->click();
        WaitForRelease();
    }
    RegisterCastForm(TCastFormRequest::TKind::Divin, {});
}

TEST_F(EditDivinFrameTest, PicturesOfEveryInputPage)
{
    // The coin pictures must be loaded before the first coin page is drawn, and DoneImageDM at the
    // end of the test is the counterpart of this call.
    InitImageDM();             // the coin pictures
    soft->IsStyleLight = true; // the offscreen platform draws the light style
    FillRecords();
    struct TCase
    {
        int Module;
        TEditDivinType Type;
        const char *Name;
    } cases[] = {{ModDivin, TEditDivinType::Divin6, "divin-coins-lists"},
                 {ModDivin, TEditDivinType::Num, "divin-numbers"},
                 {ModDivin, TEditDivinType::Time, "divin-time"},
                 {ModDivin, TEditDivinType::User, "divin-user-trigrams"},
                 {ModPlum, TEditDivinType::Divin1, "plum-one-number"},
                 {ModPlum, TEditDivinType::Word, "plum-text"},
                 {ModBgDivin, TEditDivinType::Time, "xuangua-date"}};
    // Each page shows its texts whole (on this phone-sized window, the date
    // panel's hour list aside: a known exception).
    const auto expectWhole = [&](const char *Name) {
        // The same exception goes into the check and into the message, so a failure lists only the
        // texts that caused it and not the hour list as well.
        EXPECT_TRUE(textfit::NotWhole(form.get(), textfit::PhoneHourList).isEmpty())
            << Name << ":\n"
            << textfit::NotWholeLines(form.get(), textfit::PhoneHourList);
    };
    for (const TCase &c : cases) {
        Open(c.Module, c.Type);
        testpics::Save(form.get(), QString::fromLatin1(c.Name));
        expectWhole(c.Name);
        frame->CancelButton->click();
        WaitForRelease();
    }
    {
        // In English too, with the matter's prompt showing, in the delivered
        // style's font.
        englishforms::TEnglishScope english;
        const contrastwalk::TDeliveredStyle style(QStringLiteral("Light"));
        GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
        // SetUp built the fixture's frame before the language and the style were changed, so a new
        // one is made here to take its texts and font from them.
        frame = std::make_unique<TEditDivinFrame>();
        for (const TCase &c : cases) {
            const std::string name = c.Name + std::string("-en");
            Open(c.Module, c.Type);
            // The matter loaded from the record would cover the prompt, and the prompt appears
            // only in an empty field. The record's text is Chinese as well and would look out of
            // place in an English picture.
            frame->ItemEdit->clear();
            testpics::Save(form.get(), QString::fromStdString(name));
            EXPECT_FALSE(englishforms::HasHan(frame->CaptionLabel->text())) << name;
            expectWhole(name.c_str());
            frame->CancelButton->click();
            WaitForRelease();
        }
        frame = std::make_unique<TEditDivinFrame>();
    }
    // Set before Open, since the page chooses between the lists and the coin buttons when it is
    // loaded.
    soft->SysOp->GetDivin6Type = 1;
    Open(ModDivin, TEditDivinType::Divin6);
    frame->Divin6Frame->GetDivin6AutoButton->click();
    testpics::Save(form.get(), QStringLiteral("divin-coins-buttons"));
    expectWhole("divin-coins-buttons");
    frame->CancelButton->click();
    WaitForRelease();
    Open(ModDivin, TEditDivinType::User);
    frame->SrcDivinsFrame->DivinTableButton->click();
    testpics::Save(form.get(), QStringLiteral("divin-hexagram-table"));
    expectWhole("divin-hexagram-table");
    // Only the table is closed. The cast form under it stays open, and the pillar dialog is then
    // opened from that same showing.
    frame->SrcDivinsFrame->DivinGridFrame->CancelButton->click();
    frame->InputFG4FrameShow();
    testpics::Save(form.get(), QStringLiteral("divin-input-pillars"));
    expectWhole("divin-input-pillars");
    DoneImageDM();
}

} // namespace

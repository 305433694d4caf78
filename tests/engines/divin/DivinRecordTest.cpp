// The six-line, plum-blossom and Xuan Gua records and options: the packed
// line codes, copies between record kinds, defaults and the options file.
#include "DivinTestEnv.h"

#include "engines/card/VojGvDivinOp.h"
#include "engines/divin/VojBgDivin.h"

#include "calendar/date/VojDate.h"
#include "foundation/xml/VojXML.h"

#include <cmath>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

// Exercises the divination records and their options through public fields and calls: packing six
// line codes into one integer, copying between record kinds, random casts, and saving options to
// XML. Tests build their own records, so they share only the environment that SetUp ensures before
// each body. An option object is constructed on the address of a record's date, so the record is
// declared first and outlives it. The option round trips save under a document's root, load into a
// second option object, and compare the fields.
class DivinRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
};

// The elements of an option row as one text.
template <class C>
std::string OptionText(const TOptionField<C> &Row, C &Op)
{
    // The generic lambda handles a row of any element type: strings go in as they are, everything
    // else as a number, so one text comparison serves every row. The separator keeps element
    // boundaries visible: "ab" with "" gives "ab|", while "a" with "b" gives "a|b".
    QStringList out;
    WithOptionElements(Row, Op, [&](auto Values) {
        for (const auto &v : Values) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
                out << v;
            else
                out << QString::number(double(v));
        }
    });
    return out.join(u'|').toStdString();
}

// Each option, moved off its default on its own, comes back from the
// options file in its own field and leaves every other at its default: no
// two rows share a field or a file key.
template <class Op>
void ExpectEachOptionTravelsAlone(TVojDate &Date)
{
    const auto rows = Op::Fields();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r].Key);
        Op fresh(&Date);
        Op moved(&Date);
        // Values is passed by value, yet the edits have to land in moved, so it must refer to the
        // option's own elements. Bools need their own branch, because adding 1 to true leaves it
        // true.
        WithOptionElements(rows[r], moved, [](auto Values) {
            for (auto &v : Values) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
                    v += QStringLiteral("x");
                else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, bool>)
                    v = !v;
                else
                    v += 1;
            }
        });
        // Without this check a row whose text did not change would pass the comparison below even
        // if it were never saved. The assertion leaves only this helper, so the calling test goes
        // on with its next option type.
        ASSERT_NE(OptionText(rows[r], moved), OptionText(rows[r], fresh));
        TVojXMLDocument document;
        moved.SaveToXML(*document.Root());
        Op back(&Date);
        back.LoadFromXML(*document.Root());
        // Only row r may carry the moved value. If two rows shared a file key, one saved value
        // would reach both fields on loading, so either the moved value would be lost or it would
        // turn up in the other row.
        for (std::size_t k = 0; k < rows.size(); ++k)
            EXPECT_EQ(OptionText(rows[k], back), OptionText(rows[k], k == r ? moved : fresh)) << rows[k].Key;
    }
}

TEST_F(DivinRecordTest, EveryCastOptionTravelsThroughTheFileInItsOwnField)
{
    TMyDivin record;
    ExpectEachOptionTravelsAlone<TVojDivinOp>(record.DivinDate());
    ExpectEachOptionTravelsAlone<TVojPlumOp>(record.DivinDate());
    ExpectEachOptionTravelsAlone<TVojBgDivinOp>(record.DivinDate());
    ExpectEachOptionTravelsAlone<TVojGvDivinOp>(record.DivinDate());
}

TEST_F(DivinRecordTest, LinesPackBottomFirstAndBack)
{
    struct Case
    {
        TDivin6Type Lines;
        int Packed;
    };
    // Index 0 is the bottom line and lands in the units digit, so {1, 0, 0, 0, 0, 2} gives 1 + 2 *
    // 100000 = 200001. High zero lines vanish from the number, down to a plain 0 for six of them.
    const Case cases[] = {
        {{0, 1, 2, 3, 0, 1}, 103210},
        {{0, 0, 0, 0, 0, 0}, 0},
        {{3, 3, 3, 3, 3, 3}, 333333},
        {{1, 0, 0, 0, 0, 2}, 200001},
    };
    for (const Case &c : cases) {
        TMyDivin record;
        record.GetDivin6 = c.Lines;
        EXPECT_EQ(record.GetDivin6ToInt(), c.Packed);
        TMyDivin back;
        // Starting from all ones shows whether decoding writes every line: a packed 0 must still
        // store six zeros, although it has no further digits to read.
        back.GetDivin6 = {1, 1, 1, 1, 1, 1};
        ASSERT_TRUE(back.IntToGetDivin6(c.Packed)) << c.Packed;
        EXPECT_EQ(back.GetDivin6, c.Lines) << c.Packed;
    }
}

TEST_F(DivinRecordTest, NumbersThatAreNoLineCodesAreRefused)
{
    // Covers a digit above 3 in different places, negatives including that of a valid code, and
    // seven-digit numbers whose digits are all in range.
    for (int bad : {103410, 9, 333334, -1, -103210, 1000000, 2111111}) {
        TMyDivin record;
        // A refused number must leave the old lines whole. Decoding 2111111 digit by digit, for
        // example, would write ones here before reaching the seventh digit.
        record.GetDivin6 = {0, 1, 2, 3, 0, 1};
        EXPECT_FALSE(record.IntToGetDivin6(bad)) << bad;
        EXPECT_EQ(record.GetDivin6, (TDivin6Type{0, 1, 2, 3, 0, 1})) << bad;
    }
}

TEST_F(DivinRecordTest, InitClearsTheCastAndTakesTheDatesPillars)
{
    // The cast fields are moved off their reset values first, so the checks after Init show a real
    // reset. DataList is set as well because it has to survive.
    TMyPlum plum;
    plum.GetText = QStringLiteral("問");
    plum.GetTextStrocke.fill(7);
    plum.UseGod = 2;
    plum.GetType = 2;
    plum.GetDivin3 = {4, 5, 6};
    plum.GetChgUp = 5;
    plum.DataList = {QStringLiteral("kept")};
    plum.Init();
    EXPECT_TRUE(plum.GetText.isEmpty());
    for (int n : plum.GetTextStrocke)
        EXPECT_EQ(n, 0);
    // The reset value here is 6, not 0 as for the other numbers.
    EXPECT_EQ(plum.UseGod, 6);
    EXPECT_EQ(plum.GetType, 0);
    EXPECT_EQ(plum.GetDivin3, (TDivin3Type{0, 0, 0}));
    EXPECT_EQ(plum.GetChgUp, 0);
    EXPECT_EQ(plum.DataList, QStringList{QStringLiteral("kept")});
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(plum.MyDivinP4[i].FG(), plum.DivinDate().P4[i].FG()) << i;
    // The clock is read once in Init and again here, so the two differ slightly; 1e-2 of a day
    // allows about 14 minutes.
    EXPECT_NEAR(plum.GetDivinDate().InputDateTime(), GetNowDayNumber(), 1e-2);
    // Compares addresses: the date must point at the time zone held by this same record, not
    // merely at an equal one.
    EXPECT_EQ(plum.GetDivinDate().VojTimeZone(), &plum.GetDivinDateTimeZone());
}

TEST_F(DivinRecordTest, AssignCopiesWhatBothKindsHave)
{
    TMyDivin divin;
    divin.Key = 12;
    divin.ItemText = QStringLiteral("行人");
    divin.UseGod = 3;
    divin.UseFG = true;
    divin.MyDivinP4[PillarDay].SetFG(41);
    divin.GetType = 1;
    divin.GetDivin3 = {7, 8, 9};
    divin.GetSrcUp = 3;
    divin.GetChgDown = 6;
    divin.GetDivin6 = {3, 2, 1, 0, 1, 0};
    divin.DataList = {QStringLiteral("a"), QStringLiteral("b")};
    SetSolar(divin.GetDivinDate(), 2001, 5, 6, 7, 8);

    TMyPlum plum;
    // These two fields have no counterpart filled in on the source, so they are set before Assign
    // to show that it leaves them alone.
    plum.GetText = QStringLiteral("梅花");
    plum.GetTextStrocke[0] = 11;
    plum.Assign(divin);
    EXPECT_EQ(plum.Key, 12);
    EXPECT_EQ(plum.ItemText, divin.ItemText);
    EXPECT_EQ(plum.UseGod, 3);
    EXPECT_TRUE(plum.UseFG);
    EXPECT_EQ(plum.MyDivinP4[PillarDay].FG(), 41);
    EXPECT_EQ(plum.GetDivin3, divin.GetDivin3);
    EXPECT_EQ(plum.GetSrcUp, 3);
    EXPECT_EQ(plum.GetChgDown, 6);
    EXPECT_EQ(plum.DataList, divin.DataList);
    EXPECT_DOUBLE_EQ(plum.GetDivinDate().InputDateTime(), divin.GetDivinDate().InputDateTime());
    EXPECT_EQ(plum.GetText, QStringLiteral("梅花"));
    EXPECT_EQ(plum.GetTextStrocke[0], 11);

    TMyDivin copy;
    copy.Assign(divin);
    EXPECT_EQ(copy.GetDivin6, divin.GetDivin6);
    TMyDivin fromPlum;
    // Ones differ both from cleared lines and from the codes set on divin, so either a reset or a
    // stray copy would show when assigning from the other kind.
    fromPlum.GetDivin6 = {1, 1, 1, 1, 1, 1};
    fromPlum.Assign(plum);
    EXPECT_EQ(fromPlum.GetDivin6, (TDivin6Type{1, 1, 1, 1, 1, 1}));
}

TEST_F(DivinRecordTest, RandStaysInTheRanges)
{
    // The results are random, so bounds are sampled over twenty fresh records rather than compared
    // with fixed values.
    for (int round = 0; round < 20; ++round) {
        TMyDivin divin;
        const double before = divin.DivinDate().InputDateTime();
        divin.Rand();
        const double moved = divin.DivinDate().InputDateTime() - before;
        // The shift runs from -500 to 499 days, with .001 of slack for floating-point error. The
        // rounding check below requires whole days, so the time of day stays: a shift of -37
        // passes, 12.5 does not.
        EXPECT_GE(moved, -500.001);
        EXPECT_LE(moved, 499.001);
        EXPECT_NEAR(moved, std::round(moved), 1e-6);
        for (int line : divin.GetDivin6)
            EXPECT_TRUE(line >= 0 && line <= 3);
        for (int n : divin.GetDivin3)
            EXPECT_TRUE(n >= 0 && n <= 999);
        for (int t : {divin.GetSrcUp, divin.GetSrcDown, divin.GetChgUp, divin.GetChgDown})
            EXPECT_TRUE(t >= 0 && t <= 7);
        TMyPlum plum;
        plum.Rand();
        for (int n : plum.GetTextStrocke)
            EXPECT_TRUE(n >= 0 && n <= 79);
    }
}

TEST_F(DivinRecordTest, PlumOptionsDifferFromSixLineOnlyInTheirOwn)
{
    TMyDivin record;
    TVojDivinOp divin(&record.DivinDate());
    TVojPlumOp plum(&record.DivinDate());
    EXPECT_EQ(divin.TimeMode, 0);
    EXPECT_EQ(plum.TimeMode, 1);
    EXPECT_EQ(divin.AgeMode, plum.AgeMode);
    EXPECT_EQ(divin.ShowTG, 1);
    EXPECT_EQ(plum.ShowTG, 1);
    EXPECT_EQ(plum.GoodBadSymbol[0], QStringLiteral("○╳△"));
    EXPECT_EQ(plum.GoodBadSymbol[1], QStringLiteral("◎○△╳※"));
    // Read from the date that both option objects were built on, not from either of them.
    EXPECT_EQ(record.DivinDate().DateOp.HourMode(), 1);
}

TEST_F(DivinRecordTest, OptionsFileKeepsItsOrderAndValues)
{
    TMyPlum record;
    TVojPlumOp op(&record.DivinDate());
    op.Divin2Mode = 3;
    op.DivinWordMode = 1;
    op.TgDgMode = 2;
    op.ShowAnimailMode = 1;
    op.ShowFKSwap = 1;
    op.GoodBadSymbol = {QStringLiteral("甲乙丙"), QStringLiteral("12345")};
    TVojXMLDocument document;
    op.SaveToXML(*document.Root());
    const TVojXMLItem *element = document.Root()->Items(0);
    ASSERT_EQ(element->Name(), "TVojPlumOp");
    QStringList names;
    for (int i = 0; i < element->Count(); ++i)
        names << element->Items(i)->Name();
    // Comparing lists fixes the order as well as the names. The date's own options come first, as
    // a nested element.
    EXPECT_EQ(names, (QStringList{"TVojDateOp", "AgeMode", "Divin2Mode", "Divin3Mode", "DivinWordMode", "TimeMode",
                                  "TimeChgMode", "Live12Mode", "FstMode", "TgDgMode", "IntimateChgMode",
                                  "PlumGoodBadMode", "ShowFiveColor", "ShowBitMode", "ShowTG", "ShowIntimateMode",
                                  "ShowAnimailMode", "ShowFKSwap", "GoodBadSymbol"}));
    TVojPlumOp back(&record.DivinDate());
    back.LoadFromXML(*document.Root());
    EXPECT_EQ(back.Divin2Mode, 3);
    EXPECT_EQ(back.DivinWordMode, 1);
    EXPECT_EQ(back.TgDgMode, 2);
    EXPECT_EQ(back.ShowAnimailMode, 1);
    EXPECT_EQ(back.ShowFKSwap, 1);
    EXPECT_EQ(back.GoodBadSymbol, op.GoodBadSymbol);

    TMyDivin divinRecord;
    TVojDivinOp divin(&divinRecord.DivinDate());
    divin.Divin3Mode = 2;
    divin.FstMode = 1;
    TVojXMLDocument divinDocument;
    divin.SaveToXML(*divinDocument.Root());
    names.clear();
    const TVojXMLItem *divinElement = divinDocument.Root()->Items(0);
    for (int i = 0; i < divinElement->Count(); ++i)
        names << divinElement->Items(i)->Name();
    // Four names from the plum list are absent here: Divin2Mode, DivinWordMode, ShowFKSwap and
    // GoodBadSymbol.
    EXPECT_EQ(names, (QStringList{"TVojDateOp", "AgeMode", "Divin3Mode", "TimeMode", "TimeChgMode", "Live12Mode",
                                  "FstMode", "TgDgMode", "IntimateChgMode", "PlumGoodBadMode", "ShowFiveColor",
                                  "ShowBitMode", "ShowTG", "ShowIntimateMode", "ShowAnimailMode"}));
    TVojDivinOp divinBack(&divinRecord.DivinDate());
    divinBack.LoadFromXML(*divinDocument.Root());
    EXPECT_EQ(divinBack.Divin3Mode, 2);
    EXPECT_EQ(divinBack.FstMode, 1);
}

TEST_F(DivinRecordTest, GoodBadSymbolsMissingKeepTheirEntryEmptyHideThem)
{
    TMyPlum record;
    TVojPlumOp op(&record.DivinDate());
    TVojXMLDocument document;
    // The element is built by hand to hold only attribute "1". Attribute names are the array
    // positions, so entry 0 has nothing to load and keeps its default.
    TVojXMLItem *element = document.Root()->Add();
    element->SetName(QStringLiteral("TVojPlumOp"));
    TVojXMLItem *symbols = element->Add();
    symbols->SetName(QStringLiteral("GoodBadSymbol"));
    symbols->SetProp(QStringLiteral("1"), QStringLiteral("ABCDE"));
    op.LoadFromXML(*document.Root());
    EXPECT_EQ(op.GoodBadSymbol[0], QStringLiteral("○╳△"));
    EXPECT_EQ(op.GoodBadSymbol[1], QStringLiteral("ABCDE"));

    // Now the attribute exists but is empty, which counts as a value and replaces the default. The
    // same op is loaded again.
    symbols->SetProp(QStringLiteral("0"), QString());
    op.LoadFromXML(*document.Root());
    EXPECT_EQ(op.GoodBadSymbol[0], QString()) << "an empty attribute hides the symbols";
    EXPECT_EQ(op.GoodBadSymbol[1], QStringLiteral("ABCDE"));
}

TEST_F(DivinRecordTest, HiddenGoodBadSymbolsSurviveSaveAndReload)
{
    TMyPlum record;
    TVojPlumOp op(&record.DivinDate());
    op.GoodBadSymbol = {QString(), QString()};
    TVojXMLDocument document;
    op.SaveToXML(*document.Root());
    TVojXMLDocument reread;
    // Goes through text rather than reusing the tree, since an empty attribute dropped in writing
    // or parsing would count as missing and bring the default symbols back.
    reread.LoadFromString(document.SaveToString());
    TVojPlumOp back(&record.DivinDate());
    back.LoadFromXML(*reread.Root());
    EXPECT_EQ(back.GoodBadSymbol, op.GoodBadSymbol);
}

TEST_F(DivinRecordTest, XuanGuaRecordHasNoExtraDataAndRandMovesOnlyTheDate)
{
    TMyBgDivin record;
    EXPECT_EQ(record.GetDataXML(), QString());
    // The text is well-formed XML, so the empty result below shows that this record kind keeps no
    // such data, not that parsing failed.
    record.SetDataXML(QStringLiteral("<x><y Data=\"1\"/></x>"));
    EXPECT_EQ(record.GetDataXML(), QString());

    record.Key = 5;
    record.ClassText = QStringLiteral("事業");
    record.Longitude = 121.5;
    record.Memo = QStringList{QStringLiteral("m")};
    const double before = record.BgDivinDate().InputDateTime();
    // Taken before Rand, because the creation date must stay put while the cast date moves.
    const double created = record.CreateDate;
    record.Rand();
    const double moved = record.BgDivinDate().InputDateTime() - before;
    EXPECT_TRUE(moved >= -500.001 && moved <= 499.001);
    EXPECT_EQ(record.Key, 5);
    EXPECT_EQ(record.ClassText, QStringLiteral("事業"));
    EXPECT_DOUBLE_EQ(record.Longitude, 121.5);
    EXPECT_EQ(record.Memo, QStringList{QStringLiteral("m")});
    EXPECT_DOUBLE_EQ(record.CreateDate, created);

    TMyBgDivin copy;
    copy.Assign(record);
    EXPECT_EQ(copy.Key, 5);
    EXPECT_DOUBLE_EQ(copy.BgDivinDate().InputDateTime(), record.BgDivinDate().InputDateTime());
}

TEST_F(DivinRecordTest, XuanGuaOptionsRoundTrip)
{
    TVojBgDivin engine(nullptr);
    TVojBgDivinOp &op = engine.VojBgDivinOp();
    // Checks identity, not equality: the engine's options must work on the date inside the
    // engine's own record.
    EXPECT_EQ(op.BgDivinDate_(), &engine.MyBgDivin().BgDivinDate());
    EXPECT_EQ(op.AgeMode, 9);
    EXPECT_EQ(engine.MyBgDivin().BgDivinDate().DateOp.HourMode(), 1);
    op.AgeMode = 3;
    op.ShowPillar5 = 1;
    TVojXMLDocument document;
    op.SaveToXML(*document.Root());
    EXPECT_EQ(document.Root()->Items(0)->Name(), "TVojBgDivinOp");
    // A separate object starting from defaults, so 3 and 1 can only have come from the document.
    TVojBgDivinOp back(&engine.MyBgDivin().BgDivinDate());
    back.LoadFromXML(*document.Root());
    EXPECT_EQ(back.AgeMode, 3);
    EXPECT_EQ(back.ShowPillar5, 1);
}

} // namespace

// The person headers of the natal and star-palace charts and the header of
// the four-pillar cast, for the fixture person and for a person entered by
// four pillars.
#include "NatalFixture.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowPerson.h"
#include "core/settings/VojSysOp.h"
#include "engines/divin/VojBgDivin.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <QCoreApplication>

namespace {

// The shared area of 640 by 120 makes the 16 columns of the natal header 40 wide and three rows 40
// high. Tests with another grid bring their own rectangle.
struct Person : NatalFixture
{
    const QRectF rect{0, 0, 640, 120};

    // Turns the fixture person into one entered by pillars. The pillars are those already worked
    // out from the date, so the expected texts stay known. AccFate comes last because it has to
    // see both fields. Nothing here switches back within a test.
    void EnterByPillars()
    {
        person->UseFG = true;
        person->MyP4 = person->FateDate().P4;
        soft->AccFate();
    }
    static QList<TCanvasOp> Images(const TRecordingCanvas &Canvas) { return Canvas.OpsOf(TCanvasOpKind::Image); }
};

TEST_F(Person, NatalHeaderNamesThePersonInTheSexColour)
{
    const struct
    {
        int Sex;
        TAlphaColor Color;
    } cases[] = {{1, MpColor::Blue}, {0, MpColor::Red}};
    for (const auto &c : cases) {
        person->Sex = c.Sex;
        // The sex is set before the recalculation and the expected text reads fate->IY after it,
        // so text and drawing belong to the same state.
        soft->AccFate();
        TRecordingCanvas canvas;
        DrawPersonHeader(*soft, false, canvas, rect, false);
        const QString sex = TermAt(Term::IY, fate->IY) + TermAt(Term::Sex, c.Sex);
        const TCanvasOp op = TextOp(canvas, sex);
        EXPECT_EQ(op.Fill.Color, c.Color) << c.Sex;
        // CellOf gives the centre of a text in cells: a block from column 7, two wide, has its
        // centre at 7 + 2 / 2 = 8. The name's block from column 9, seven wide, gives 9 + 7 / 2 =
        // 12.5.
        EXPECT_NEAR(CellOf(op, rect, 16, 3).x(), 8, 0.01) << "block (7, 0, 2, 1)";
        const TCanvasOp name = TextOp(canvas, QStringLiteral("王小明"));
        EXPECT_EQ(name.Fill.Color, MpColor::DarkBlue);
        EXPECT_NEAR(CellOf(name, rect, 16, 3).x(), 12.5, 0.01) << "block (9, 0, 7, 1)";
        EXPECT_TRUE(canvas.Texts().contains(QStringLiteral("23:30")));
    }
}

TEST_F(Person, NatalHeaderRowsAndTheMarkBlock)
{
    for (bool nineStars : {false, true}) {
        const int rows = PersonHeaderRows(nineStars);
        TRecordingCanvas canvas;
        DrawPersonHeader(*soft, false, canvas, rect, nineStars);
        ASSERT_EQ(Images(canvas).size(), 1);
        // The row count depends on nineStars, so the row height is worked out for each pass. The
        // columns stay 40 wide: the mark's block runs from x 560 to 640 and covers the second and
        // third rows.
        const double cw = rect.width() / 16, rh = rect.height() / rows;
        const QRectF block(14 * cw, rh, 2 * cw, 2 * rh);
        EXPECT_TRUE(block.contains(Images(canvas)[0].Rect)) << "mark inside (14, 1, 2, 2) of " << rows << " rows";
        EXPECT_EQ(canvas.Texts().contains(Term::DateType.value(2)), nineStars);
    }
}

TEST_F(Person, DayPillarPrefixWhenTheLuckFollowsTheDay)
{
    // IYMode 1 puts the label of pillar 2, the day, in front. Prefix, yin-yang word and sex form
    // one text, so the lookup needs the whole joined string.
    fate->VojFateOp->IYMode = 1;
    TRecordingCanvas canvas;
    DrawPersonHeader(*soft, false, canvas, rect, false);
    TextOp(canvas, TermAt(Term::DateLabel, 2) + TermAt(Term::IY, fate->IY) + TermAt(Term::Sex, 1));
}

TEST_F(Person, UnknownHourShowsTheMarkInsteadOfTheClock)
{
    person->HourGood = true;
    TRecordingCanvas canvas;
    DrawPersonHeader(*soft, false, canvas, rect, false);
    // HourGood true means that the hour is not known. The mark is counted, not just searched for,
    // because it has to stand in two places.
    EXPECT_EQ(canvas.Texts().count(Term::GoodBad.value(0)), 2);
    EXPECT_FALSE(canvas.Texts().contains(QStringLiteral("23:30")));
}

TEST_F(Person, PillarInputHeaderSitsInItsBlockWithTheWholeOutline)
{
    EnterByPillars();
    TRecordingCanvas canvas;
    DrawPersonHeader(*soft, false, canvas, rect, false);
    // The texts keep to columns 1 to 12 of the 16, x 40 to 520, which leaves the right end free
    // for the mark.
    const double cw = rect.width() / 16;
    for (const TCanvasOp &op : canvas.OpsOf(TCanvasOpKind::Text))
        EXPECT_TRUE(op.Rect.center().x() > cw && op.Rect.center().x() < 13 * cw) << op.Text.toStdString();
    // Pillars in brown over the labels: 甲子 丙寅 戊辰 甲子, columns 0, 3, 6, 9 of the inner 12.
    const QRectF inner(cw, 0, 12 * cw, rect.height());
    const QString pillars[4] = {QStringLiteral("甲子"), QStringLiteral("丙寅"), QStringLiteral("戊辰"),
                                QStringLiteral("甲子")};
    // A pillar takes three inner columns, two for stem and branch and one for its label. For i = 1
    // the pillar is in columns 3 and 4 and the label in column 5. Row 1.66 starts at y 66.4, as a
    // row is 40 high.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextIn(canvas, inner, 12, 3, 3 * i, 1.66, 2, 1), pillars[i]) << i;
        EXPECT_EQ(TextIn(canvas, inner, 12, 3, 3 * i + 2, 1.66, 1, 1), Term::DateLabel[i]) << i;
    }
    EXPECT_EQ(TextOp(canvas, QStringLiteral("丙寅")).Fill.Color, MpColor::Brown);
    EXPECT_EQ(TextIn(canvas, inner, 12, 3, 0, 0.33, 2, 1), Term::MpBgMisc[0] + Term::Bir12[fate->YearPP.DG()]);
    ASSERT_EQ(canvas.OpsOf(TCanvasOpKind::DrawRect).size(), 1);
    EXPECT_NEAR(canvas.OpsOf(TCanvasOpKind::DrawRect)[0].Rect.width(), rect.width(), 1.5) << "around the 16 columns";
    ASSERT_EQ(Images(canvas).size(), 1);
    EXPECT_GT(Images(canvas)[0].Rect.left(), 14 * cw);
}

TEST_F(Person, HiddenRecordsShowOnlyTheCaption)
{
    const QString caption = Translate(QStringLiteral("BirHide1"));
    // The pass with a date comes first because EnterByPillars is not undone. The star-palace
    // headers further down are therefore drawn for the person entered by pillars.
    for (bool byPillars : {false, true}) {
        if (byPillars)
            EnterByPillars();
        TRecordingCanvas canvas;
        DrawPersonHeader(*soft, true, canvas, rect, false);
        EXPECT_EQ(canvas.Texts(), QStringList{caption}) << byPillars;
        EXPECT_EQ(Images(canvas).size(), 1) << "the mark stays";
        EXPECT_TRUE(canvas.OpsOf(TCanvasOpKind::Line).isEmpty());
    }
    for (bool wide : {false, true}) {
        TRecordingCanvas canvas;
        DrawGvDateHeader(*soft, true, true, canvas, rect, person->FateDate(), false, -1, wide);
        EXPECT_EQ(canvas.Texts(), QStringList{caption});
        ASSERT_EQ(Images(canvas).size(), 1);
        // The mark keeps the last column, the eleventh of 11 or the tenth of 10: its left edge
        // must lie beyond about 582 or 576, less one for tolerance.
        EXPECT_GT(Images(canvas)[0].Rect.left(), rect.width() * (wide ? 10 : 9) / (wide ? 11 : 10) - 1);
    }
    TRecordingCanvas gvInput;
    DrawGvFGInputHeader(*soft, true, true, gvInput, rect);
    EXPECT_EQ(gvInput.Texts(), QStringList{caption});
}

TEST_F(Person, StarPalaceBirthFormShowsBothYinYangWhenTheyDiffer)
{
    const QRectF r(0, 0, 500, 90); // 10 columns of 50, rows of 30
    for (bool differ : {false, true}) {
        // The yin-yang value is 0 or 1, so 1 - IY is the other one.
        fate->GvIY = differ ? 1 - fate->IY : fate->IY;
        TRecordingCanvas canvas;
        DrawGvDateHeader(*soft, true, false, canvas, r, person->FateDate(), true, -1, false);
        const QString zodiac = Term::MpBgMisc[0] + Term::Bir12[person->FateDate().Bir12];
        const TCanvasOp z = TextOp(canvas, zodiac);
        // The text with both values is longer and needs room: the zodiac's centre moves left from
        // 5 to 4.55 and that of the sex text from 7 to 6.75.
        EXPECT_NEAR(CellOf(z, r, 10, 3).x(), differ ? 4.55 : 5, 0.01);
        const QString iy = differ ? Term::IY[fate->IY] + "(" + Term::Star[0] + Term::IY[fate->GvIY] + ")"
                                  : Term::IY[fate->GvIY];
        const TCanvasOp sex = TextOp(canvas, iy + Term::Sex[1]);
        EXPECT_EQ(sex.Fill.Color, MpColor::Blue);
        EXPECT_NEAR(CellOf(sex, r, 10, 3).x(), differ ? 6.75 : 7, 0.01);
        EXPECT_EQ(TextOp(canvas, QStringLiteral("王小明")).Fill.Color, MpColor::DarkBlue);
        EXPECT_TRUE(Images(canvas).isEmpty()) << "the name takes the mark's place";
    }
    TRecordingCanvas noName;
    DrawGvDateHeader(*soft, false, false, noName, r, person->FateDate(), false, -1, false);
    ASSERT_EQ(Images(noName).size(), 1);
    EXPECT_TRUE(QRectF(450, 0, 50, 30).contains(Images(noName)[0].Rect));
}

TEST_F(Person, StarPalaceFlowFormTakesTheYearPillarByTheTermMode)
{
    // 1984-02-03: after the lunar new year (甲子) but before the spring term (癸亥).
    TVojDate flow(false);
    flow.AccDate(1, 1984, 2, 3, 12, 0, 0, 0);
    // The two year pillars must differ on this day, or the loop could not tell which one was
    // drawn. P4 changes the year at the spring term, NoJHP4 at the lunar new year.
    ASSERT_NE(flow.P4[0].FG(), flow.NoJHP4[0].FG());
    const QRectF r(0, 0, 550, 90); // Wide: 11 columns of 50
    for (int mode : {0, 1}) {
        fate->VojFateOp->FlowMPJHMode = mode;
        TRecordingCanvas canvas;
        DrawGvDateHeader(*soft, false, false, canvas, r, flow, false, 41, true);
        const TPillar &year = mode == 1 ? flow.P4[0] : flow.NoJHP4[0];
        const TCanvasOp op = TextOp(canvas, StemBranchText(year.TG(), year.DG()));
        EXPECT_EQ(op.Fill.Color, MpColor::Green);
        EXPECT_NEAR(CellOf(op, r, 11, 3).x(), 5.5, 0.01);
        const TCanvasOp age = TextOp(canvas, QStringLiteral("41"));
        EXPECT_EQ(age.Fill.Color, MpColor::Red);
        EXPECT_NEAR(CellOf(age, r, 11, 3).x(), 9, 0.01) << "block (Cols - 3, 0, 2, 1)";
        EXPECT_EQ(TextIn(canvas, r, 11, 3, 10, 0, 1, 1), Term::Age[1]);
        EXPECT_EQ(TextIn(canvas, r, 11, 3, 9, 1, 1, 1), QStringLiteral("午")) << "the hour's branch";
    }
}

TEST_F(Person, StarPalaceLunarMonthInWordsWidensForLeapAndLateMonths)
{
    soft->SysOp->ShowMpDate0 = 1;
    // The block grows to the left with the length of the words: 5 + 0.8 and 4.3 + 1.5 both end at
    // 5.8. The leap month needs still more and moves its right end too, to 3.9 + 2.3 = 6.2.
    const struct
    {
        int Month, Day;
        double X, W;
        const char *Why;
    } cases[] = {{2, 10, 5, 0.8, "first month"},
                 {11, 10, 4.3, 1.5, "tenth month"},
                 {12, 5, 3.9, 2.3, "leap tenth month of 1984"}};
    const QRectF r(0, 0, 500, 90);
    for (const auto &c : cases) {
        TVojDate date(false);
        date.AccDate(1, 1984, c.Month, c.Day, 12, 0, 0, 0);
        TRecordingCanvas canvas;
        DrawGvDateHeader(*soft, false, false, canvas, r, date, false, -1, false);
        const QString month = TermAt(Term::EMonth, date.EMonth()) + TermAt(Term::LunarMonth, date.Month_());
        const TCanvasOp op = TextOp(canvas, month);
        const QRectF block = BlockOf(op, r, 10, 3, 1);
        EXPECT_NEAR(block.x(), c.X, 0.01) << c.Why;
        EXPECT_NEAR(block.width(), c.W, 0.01) << c.Why;
        // The day label's size is the upper limit for the brown words, so a wider block must not
        // make the month larger than the labels. The 1e-9 takes up rounding of doubles.
        const double label = TextOp(canvas, Term::DateLabel[2]).Font.Size;
        for (const TCanvasOp &t : canvas.OpsOf(TCanvasOpKind::Text))
            if (t.Fill.Color == MpColor::Brown) {
                EXPECT_LE(t.Font.Size, label + 1e-9) << t.Text.toStdString() << " grows beyond the labels";
            }
    }
}

TEST_F(Person, StarPalaceClockIsRedAndUnderlinedWhenCorrected)
{
    const QRectF r(0, 0, 550, 90);
    for (bool corrected : {false, true}) {
        // The date type is switched before hour and minute are read, so the expected clock is the
        // time in effect in that pass.
        person->FateDate().SetUseDateType(corrected ? TUseDateType::Zone : TUseDateType::Input);
        const TVojDate &d = person->FateDate();
        TRecordingCanvas canvas;
        DrawGvDateHeader(*soft, true, false, canvas, r, d, false, -1, true);
        const TCanvasOp clock = TextOp(canvas, ClockText(d.Hour(), d.Minute()));
        EXPECT_EQ(clock.Fill.Color, corrected ? MpColor::Red : MpColor::Blue);
        EXPECT_EQ(clock.Font.Style.testFlag(TFontStyle::Underline), corrected);
        // The canvas font must be back without the underline after the drawing, or later texts
        // would inherit it.
        EXPECT_FALSE(canvas.Font().Style.testFlag(TFontStyle::Underline));
    }
}

TEST_F(Person, StarPalacePillarInputHeader)
{
    EnterByPillars();
    // Month and day are shown as plain numbers, the year as stem and branch, the hour as its
    // branch alone. The values stand in columns 0 and 1 for the year, 3 for the month, 5 for the
    // day and 7 for the hour.
    person->MonthGv = 11;
    person->DayGv = 27;
    const QRectF r(0, 0, 450, 90); // 9 columns of 50
    TRecordingCanvas canvas;
    DrawGvFGInputHeader(*soft, false, false, canvas, r);
    EXPECT_EQ(TextIn(canvas, r, 9, 3, 0, 1.66, 2, 1), StemBranchText(fate->YearPP.TG(), fate->YearPP.DG()));
    EXPECT_EQ(TextIn(canvas, r, 9, 3, 3, 1.66, 1, 1), QStringLiteral("11"));
    EXPECT_EQ(TextIn(canvas, r, 9, 3, 5, 1.66, 1, 1), QStringLiteral("27"));
    EXPECT_EQ(TextIn(canvas, r, 9, 3, 7, 1.66, 1, 1), Term::Bran[fate->HourPP.DG()]);
    EXPECT_EQ(TextIn(canvas, r, 9, 3, 8, 1.66, 1, 1), Term::DateLabel[3]);
    EXPECT_EQ(TextOp(canvas, QStringLiteral("27")).Fill.Color, MpColor::Blue);
    EXPECT_EQ(TextIn(canvas, r, 9, 3, 2, 0.33, 2, 1), Term::IY[fate->GvIY] + Term::Sex[1]);
    ASSERT_EQ(Images(canvas).size(), 1);
    EXPECT_TRUE(QRectF(250, 0.33 * 30, 50, 30).contains(Images(canvas)[0].Rect)) << "mark in (5, 0.33, 1, 1)";
}

TEST_F(Person, CastHeaderCarriesTheSubjectAndTheMinutes)
{
    // A reference into soft, so the date and subject set here are what DrawBgDivinHeader finds
    // when it is given soft.
    TMyBgDivin &cast = soft->VojBgDivin->MyBgDivin();
    cast.BgDivinDate().AccDate(1, 2026, 12, 17, 9, 45, 0, 0);
    cast.ItemText = QStringLiteral("問事業");
    const QRectF r(0, 0, 680, 120); // 17 columns of 40
    for (bool corrected : {false, true}) {
        cast.BgDivinDate().SetUseDateType(corrected ? TUseDateType::Zone : TUseDateType::Input);
        // A corrected date adds the zone line as a fourth row. The rows shrink from 120 / 3 = 40
        // to 120 / 4 = 30, and the line under the first row moves from y 40 to y 30.
        const int rows = corrected ? 4 : 3;
        TRecordingCanvas canvas;
        DrawBgDivinHeader(*soft, canvas, r);
        const TCanvasOp caption = TextOp(canvas, Term::MpDivinMisc[27] + ":");
        EXPECT_EQ(caption.HAlign, TTextAlign::Trailing);
        const TCanvasOp subject = TextOp(canvas, QStringLiteral("問事業"));
        EXPECT_EQ(subject.Fill.Color, MpColor::Blue);
        EXPECT_EQ(subject.HAlign, TTextAlign::Leading);
        // The subject starts at 8.2 columns, x 328. A trailing caption and a leading subject stay
        // next to each other whatever the length of the subject.
        EXPECT_NEAR(subject.Rect.left(), 8.2 * 40, 0.01);
        // Minutes beside the hour in both date rows (the inner 17 columns span 15 outer ones).
        EXPECT_EQ(canvas.Texts().count(QStringLiteral("45")), 2);
        EXPECT_EQ(canvas.Texts().count(Term::DateLabel[4]), 2);
        EXPECT_EQ(Shows(canvas, QStringLiteral("　GMT：+8.00")), corrected) << "the zone line";
        ASSERT_EQ(canvas.OpsOf(TCanvasOpKind::Line).size(), 1);
        EXPECT_DOUBLE_EQ(canvas.OpsOf(TCanvasOpKind::Line)[0].From.y(), r.height() / rows);
        ASSERT_EQ(Images(canvas).size(), 1);
        EXPECT_GT(Images(canvas)[0].Rect.left(), 15 * 40);
    }
}

} // namespace

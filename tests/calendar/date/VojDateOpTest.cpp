// Calendar options: defaults, copying, and the "TVojDateOp" item round trip
// through a real item file.
#include "calendar/date/VojDateOp.h"

#include "foundation/xml/VojXML.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Shared source for the copy, file and load tests. Wherever the Defaults test pins a value, the
// one set here differs from it, so a setting that a copy or load skips cannot pass for one carried
// over. The hour mode in particular must stay off its default of 0, or AssignNoHourMode could not
// be told from Assign.
TDateOp ChangedOptions()
{
    TDateOp op;
    op.SetYearChangeMode(2);
    op.SetBir12ChangeMode(0);
    op.SetHourMode(1);
    op.SetMainGonMode(1);
    op.SetBodyGonMode(1);
    op.SetMonthGenMode(3);
    op.SetMonthStar28Mode(1);
    op.SetSHMonth(2);
    op.SetSKDivinJHMode(1);
    op.SetGBDayMode(4);
    op.SetGBHourMode(2);
    op.SetUseTrueSunTime(0);
    op.SetEpsilonDeg(0, 7.25);
    // 1.1 has no exact binary form, unlike 7.25, so the exact comparison after the file round trip
    // also tests that enough digits are written.
    op.SetEpsilonDeg(8, 1.1);
    op.SetEpsilonDeg1(0, 10, 0, 4.5f);
    // Set 1, point 19, aspect 8 is the last entry of the per-point orbs, so a loop that ends too
    // early misses it.
    op.SetEpsilonDeg1(1, 19, 8, 1.1f);
    return op;
}

TEST(DateOp, Defaults)
{
    const TDateOp op;
    EXPECT_EQ(op.YearChangeMode(), 1);
    EXPECT_EQ(op.Bir12ChangeMode(), 1);
    EXPECT_EQ(op.HourMode(), 0);
    EXPECT_EQ(op.SHMonth(), 1);
    EXPECT_EQ(op.UseTrueSunTime(), 1);
    EXPECT_EQ(op.GBDayMode(), 0);
    const double orbs[9] = {8, 2, 2, 4, 8, 8, 2, 2, 8};
    for (int a = 0; a < 9; ++a) {
        EXPECT_EQ(op.EpsilonDeg(a), orbs[a]);
        EXPECT_EQ(op.EpsilonDeg1(0, 0, a), 10.0f); // equal across the aspects
        EXPECT_EQ(op.EpsilonDeg1(1, 14, a), 1.0f);
    }
    EXPECT_EQ(op.EpsilonDeg1(0, 2, 0), 7.0f);
    EXPECT_EQ(op.EpsilonDeg1(1, 2, 0), 2.5f);
    // One past the last aspect, and below one past the last set: reading outside the tables
    // answers 0.
    EXPECT_EQ(op.EpsilonDeg(9), 0.0);
    EXPECT_EQ(op.EpsilonDeg1(2, 0, 0), 0.0f);
    // Init has to bring back the defaults from a changed object, not only fill a new one.
    TDateOp changed = ChangedOptions();
    changed.Init();
    EXPECT_TRUE(changed == op);
}

TEST(DateOp, AssignAndAssignNoHourMode)
{
    const TDateOp source = ChangedOptions();
    TDateOp target;
    EXPECT_TRUE(target.AssignNoHourMode(&source));
    // The target keeps its own 0 although the source holds 1.
    EXPECT_EQ(target.HourMode(), 0);
    EXPECT_EQ(target.GBDayMode(), 4);
    EXPECT_EQ(target.EpsilonDeg1(1, 19, 8), 1.1f);
    target.Assign(&source);
    EXPECT_EQ(target.HourMode(), 1);
    EXPECT_TRUE(target == source);
    TDateOp untouched;
    // A null source is reported as false here and ignored by Assign; both leave the target at its
    // defaults.
    EXPECT_FALSE(untouched.AssignNoHourMode(nullptr));
    untouched.Assign(nullptr);
    EXPECT_TRUE(untouched == TDateOp());
}

TEST(DateOp, SavesItsItemInOrder)
{
    TVojXMLDocument doc;
    TDateOp().SaveToXML(doc.Root());
    ASSERT_EQ(doc.Root()->Count(), 1);
    const TVojXMLItem *item = doc.Root()->Items(0);
    EXPECT_EQ(item->Name(), QStringLiteral("TVojDateOp"));
    // 12 single options, 9 orbs by aspect, then 2 sets x 20 points x 9 aspects = 360 orbs by
    // point.
    ASSERT_EQ(item->Count(), 12 + 9 + 360);
    EXPECT_EQ(item->Items(0)->Name(), QStringLiteral("YearChangeMode"));
    EXPECT_EQ(item->Items(0)->Prop(QStringLiteral("Data")), QStringLiteral("1"));
    EXPECT_EQ(item->Items(11)->Name(), QStringLiteral("UseTrueSunTime"));
    EXPECT_EQ(item->Items(12)->Name(), QStringLiteral("EpsilonDeg0"));
    EXPECT_EQ(item->Items(21)->Name(), QStringLiteral("EpsilonDeg000"));
    // The name joins set, point and aspect without separators, the aspect running fastest: 90
    // entries on is point 10, aspect 0 of set 0, hence 0, 10, 0.
    EXPECT_EQ(item->Items(21 + 90)->Name(), QStringLiteral("EpsilonDeg0100"));
    EXPECT_EQ(item->Items(item->Count() - 1)->Name(), QStringLiteral("EpsilonDeg1198"));
    // Loading finds children by name and takes the first match, so two settings under one name
    // would lose the second.
    QSet<QString> names;
    for (int i = 0; i < item->Count(); ++i)
        names.insert(item->Items(i)->Name());
    EXPECT_EQ(names.size(), item->Count());
    // Saving twice appends a second item; the writer of the options file
    // deletes the old one first.
    TDateOp().SaveToXML(doc.Root());
    EXPECT_EQ(doc.Root()->Count(), 2);
}

TEST(DateOp, RoundTripsThroughAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("MpOp0.set"));
    const TDateOp saved = ChangedOptions();
    {
        TVojXMLDocument doc;
        doc.Root()->SetName(QStringLiteral("MpOp"));
        // An unrelated item ahead of the options makes the load search by name instead of taking
        // the first child.
        doc.Root()->Add()->SetName(QStringLiteral("Other"));
        saved.SaveToXML(doc.Root());
        QString error;
        ASSERT_TRUE(doc.SaveToFile(file, false, &error)) << error.toStdString();
    }
    // A fresh document, so what is loaded can come only from the file.
    TVojXMLDocument doc;
    doc.LoadFromFile(file);
    TDateOp loaded;
    loaded.LoadFromXML(doc.Root());
    EXPECT_TRUE(loaded == saved);
    EXPECT_EQ(loaded.HourMode(), 1);
    EXPECT_EQ(loaded.EpsilonDeg(8), 1.1);
    EXPECT_EQ(loaded.EpsilonDeg1(1, 19, 8), 1.1f);
}

TEST(DateOp, LoadKeepsWhatIsMissingOrOutOfRange)
{
    const TDateOp before = ChangedOptions();
    // Starts from changed options, since with defaults a value that was kept would look the same
    // as one that was reset.
    TDateOp op = before;
    TVojXMLDocument doc;
    op.LoadFromXML(doc.Root()); // no children at all
    EXPECT_TRUE(op == before);
    // Begins with the right name but is longer, so a match on the beginning alone would be caught.
    doc.Root()->Add()->SetName(QStringLiteral("TVojDateOpX"));
    op.LoadFromXML(doc.Root()); // no "TVojDateOp"
    EXPECT_TRUE(op == before);
    TVojXMLItem *item = doc.Root()->Add();
    item->SetName(QStringLiteral("TVojDateOp"));
    op.LoadFromXML(doc.Root()); // an empty item
    EXPECT_TRUE(op == before);

    auto add = [item](const char *name, const QString &data) {
        TVojXMLItem *child = item->Add();
        child->SetName(QString::fromLatin1(name));
        child->SetProp(QStringLiteral("Data"), data);
    };
    add("gbdaymode", QStringLiteral("2")); // names compare without case
    add("GBDayMode", QStringLiteral("3")); // the first child of a name counts
    add("SHMonth", QStringLiteral("-1"));  // outside the choices: kept
    add("MonthGenMode", QStringLiteral("70000"));
    add("HourMode", QStringLiteral("5")); // the engine's own choices
    add("EpsilonDeg3", QStringLiteral("5.5"));
    add("EpsilonDeg1190", QStringLiteral("0.5")); // set 1, point 19, aspect 0
    add("EpsilonDeg1019", QStringLiteral("9"));   // names no orb (aspects are 0..8)
    // A second item of the same name is not read.
    TVojXMLItem *second = doc.Root()->Add();
    second->SetName(QStringLiteral("TVojDateOp"));
    TVojXMLItem *child = second->Add();
    child->SetName(QStringLiteral("YearChangeMode"));
    child->SetProp(QStringLiteral("Data"), QStringLiteral("0"));

    op.LoadFromXML(doc.Root());
    // Only the four accepted values differ from the starting options; comparing whole objects also
    // shows that the rejected entries changed nothing else.
    TDateOp expected = before;
    expected.SetGBDayMode(2);
    expected.SetHourMode(5);
    expected.SetEpsilonDeg(3, 5.5);
    expected.SetEpsilonDeg1(1, 19, 0, 0.5f);
    EXPECT_TRUE(op == expected);
    EXPECT_EQ(op.SHMonth(), before.SHMonth());
    // Still 2, where the second item offered 0.
    EXPECT_EQ(op.YearChangeMode(), before.YearChangeMode());
}

} // namespace

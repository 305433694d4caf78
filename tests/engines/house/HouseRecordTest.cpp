// The house record with its occupants in the extra-data text, and the
// house options with their two dates and the star-pair texts.
#include "engines/base/EngineTestEnv.h"

#include "engines/house/VojHouse.h"

#include "calendar/stems/VojFatePalaces.h"
#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Checks that a TMyHouse keeps its occupants and settings through its XML text, Init and Assign,
// and that TVojHouseOp stores, reloads and resets its options. Text from GetDataXML is both parsed
// as a tree, to pin its layout, and given to a second house, to pin its reading. The options work
// on pointers to a house's two dates, so the house is declared first, and what the options load
// shows up in those dates. The tests share no houses, only the engine environment that is ensured
// before each.
class HouseRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureEngineEnv(); }
};

// The extra data as a stored row holds it: the declaration, then the tree.
QString Xml(const QString &Tree)
{
    // Tree is joined on unchecked, which lets a test pass a tree that breaks off in the middle.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + Tree;
}

// Keeps document order and duplicates, so comparing the list pins the order of the children as
// well as their presence.
QStringList ChildNames(const TVojXMLItem &Item)
{
    QStringList names;
    for (int i = 0; i < Item.Count(); ++i)
        names << Item.Items(i)->Name();
    return names;
}

TEST_F(HouseRecordTest, OccupantsTravelInTheExtraDataWithTheirTrigrams)
{
    TMyHouse house;
    // The reference is still used after the second AddOccupant. That works because MyDataList
    // holds its occupants by pointer, so a growing list does not move the record.
    TMyData &a = house.AddOccupant();
    a.Key = 7;
    a.NameSrc = QStringLiteral("陳大文");
    a.Sex = 1;
    // Both birthdays lie after the solar and the lunar new year (16 February 1980, 20 February
    // 1985), so the birth year is the same number by either reckoning.
    SetSolar(a.FateDate(), 1980, 6, 1);
    TMyData &b = house.AddOccupant();
    b.Key = 8;
    b.NameSrc = QStringLiteral("林小美");
    b.Sex = 0;
    SetSolar(b.FateDate(), 1985, 3, 1);
    house.MarryDie = 2;
    house.MySKSeat = 4;
    house.HouseAngle = 12.5f;
    const QString text = house.GetDataXML();

    TVojXMLDocument document;
    document.LoadFromString(text);
    EXPECT_EQ(document.Root()->Name(), "MyHouse");
    // BirCount must come first, since the next check reads it as item 0. Each occupant adds one
    // BirN element, numbered from 0, before the house's own fields.
    EXPECT_EQ(ChildNames(*document.Root()), (QStringList{"BirCount", "Bir0", "Bir1", "HouseAngle", "Inter60MyData",
                                                         "MarryDie", "MySKSeat", "MySKToward", "MyBJDivin"}));
    EXPECT_EQ(document.Root()->Items(0)->Prop(QStringLiteral("Data")), "2");

    TMyHouse back;
    back.SetDataXML(text);
    ASSERT_EQ(back.MyDataList.size(), 2u);
    EXPECT_EQ(back.MyDataList[0]->NameSrc, a.NameSrc);
    EXPECT_EQ(back.MyDataList[1]->Key, 8);
    EXPECT_DOUBLE_EQ(back.MyDataList[0]->FateDate().InputDateTime(), a.FateDate().InputDateTime());
    // The test never assigns Tag, so the expected trigram is worked out here from the sex and
    // birth year set above.
    EXPECT_EQ(back.MyDataList[0]->Tag, GetLifeTrigram(1, 1980));
    EXPECT_EQ(back.MyDataList[1]->Tag, GetLifeTrigram(0, 1985));
    EXPECT_EQ(back.MarryDie, 2);
    EXPECT_EQ(back.MySKSeat, 4);
    // MySKToward was left alone on the first house, so this shows that the unset value -1 also
    // survives the trip.
    EXPECT_EQ(back.MySKToward, -1);
    EXPECT_FLOAT_EQ(back.HouseAngle, 12.5f);
}

TEST_F(HouseRecordTest, MissingOccupantsAreSkippedAndCountsBounded)
{
    TMyHouse house;
    // The count says 3 but Bir1 is absent. The list closes up over the gap, so Bir2 with key 3
    // ends at index 1.
    house.SetDataXML(Xml(QStringLiteral("<MyHouse><BirCount Data=\"3\"/>"
                                        "<Bir0><MyData_Key Data=\"1\"/></Bir0>"
                                        "<Bir2><MyData_Key Data=\"3\"/><MyData_Sex Data=\"1\"/></Bir2></MyHouse>")));
    ASSERT_EQ(house.MyDataList.size(), 2u);
    EXPECT_EQ(house.MyDataList[0]->Key, 1);
    EXPECT_EQ(house.MyDataList[1]->Key, 3);
    EXPECT_EQ(house.MyDataList[1]->Sex, 1);

    // A damaged count cannot keep the reader busy.
    house.SetDataXML(Xml(QStringLiteral("<MyHouse><BirCount Data=\"2000000000\"/><Bir1/></MyHouse>")));
    // The same house is loaded again, so a size of 1 also shows that the two earlier occupants
    // were replaced, not added to. Bir1 is found although Bir0 is missing.
    EXPECT_EQ(house.MyDataList.size(), 1u);
}

TEST_F(HouseRecordTest, RejectedTextKeepsTheExtraData)
{
    TMyHouse house;
    house.AddOccupant().Key = 5;
    house.MyBJDivin = 3;
    // The text ends inside an attribute value, so the load throws. The occupant and MyBJDivin must
    // then be as they were before the call.
    EXPECT_ANY_THROW(house.SetDataXML(Xml(QStringLiteral("<MyHouse><BirCount Data=\"1"))));
    ASSERT_EQ(house.MyDataList.size(), 1u);
    EXPECT_EQ(house.MyBJDivin, 3);
    // Empty text is not an error like broken text: it clears the occupants and puts MyBJDivin back
    // to -1.
    house.SetDataXML(QString());
    EXPECT_TRUE(house.MyDataList.empty());
    EXPECT_EQ(house.MyBJDivin, -1);
}

TEST_F(HouseRecordTest, InitKeepsTheDatesAndTheDrawingTurn)
{
    TMyHouse house;
    SetSolar(house.HouseDate(), 1999, 9, 9);
    SetSolar(house.FlowDate(), 2030, 1, 2);
    // Both moments are taken before Init, as there would be nothing to compare with afterwards.
    const double houseMoment = house.HouseDate().InputDateTime();
    const double flowMoment = house.FlowDate().InputDateTime();
    house.Angle = 123;
    house.HouseAngle = 30;
    house.Address = QStringLiteral("台北");
    house.AddOccupant();
    house.Init();
    EXPECT_EQ(house.Angle, 0);
    EXPECT_TRUE(house.Address.isEmpty());
    EXPECT_TRUE(house.MyDataList.empty());
    EXPECT_FLOAT_EQ(house.HouseAngle, 30);
    EXPECT_DOUBLE_EQ(house.HouseDate().InputDateTime(), houseMoment);
    EXPECT_DOUBLE_EQ(house.FlowDate().InputDateTime(), flowMoment);
}

TEST_F(HouseRecordTest, AssignCopiesOccupantsButNotTheDrawingTurn)
{
    TMyHouse house;
    house.Angle = 45;
    house.Tel = QStringLiteral("02-1234");
    house.AddOccupant().NameSrc = QStringLiteral("甲");
    house.Inter60MyData().Key = 9;
    house.HouseAngle = 15;
    house.MyBJDivin = 6;
    TMyHouse copy;
    copy.Assign(house);
    EXPECT_EQ(copy.Angle, 45);
    EXPECT_EQ(copy.Tel, house.Tel);
    ASSERT_EQ(copy.MyDataList.size(), 1u);
    // Different pointers prove that the copy owns an occupant of its own, so editing one house
    // leaves the other's alone.
    EXPECT_NE(copy.MyDataList[0].get(), house.MyDataList[0].get());
    EXPECT_EQ(copy.MyDataList[0]->NameSrc, QStringLiteral("甲"));
    EXPECT_EQ(copy.Inter60MyData().Key, 9);
    EXPECT_EQ(copy.MyBJDivin, 6);
    // The source has 15, while the copy stays at its initial 0.
    EXPECT_FLOAT_EQ(copy.HouseAngle, 0);
    copy.Rand();
    EXPECT_GE(copy.Angle, 0);
}

TEST_F(HouseRecordTest, OptionsWriteBothDatesAndDropApostrophes)
{
    TMyHouse house;
    TVojHouseOp op(&house.HouseDate(), &house.FlowDate());
    EXPECT_EQ(house.FlowDate().DateOp.HourMode(), 1);
    EXPECT_EQ(house.HouseDate().DateOp.HourMode(), 1);
    EXPECT_EQ(op.YunNumSymbol, QStringLiteral("一二三四五六七八九"));
    EXPECT_EQ(op.SeatNumSymbol, QStringLiteral("❶❷❸❹❺❻❼❽❾"));
    EXPECT_EQ(op.TowardNumSymbol, QStringLiteral("１２３４５６７８９"));
    op.Star99Doc[7][7] = QStringLiteral("八八 'double' 旺");
    op.Star99Doc[0][8] = QStringLiteral("一九");
    op.SKStartStarDeg = 4.5;
    // The top bit is set (4279383126, above the signed 32-bit maximum), so a reader limited to
    // signed 32-bit numbers would lose the colour.
    op.TowardColor = 0xFF123456;
    op.DieKillPos = 1;
    // Only the house date gets this mode. After loading, the flow date of the other house is
    // expected to show it too.
    house.HouseDate().DateOp.SetYearChangeMode(1);
    TVojXMLDocument document;
    // Saving adds a TVojHouseOp child under the item it is given, and loading looks under the same
    // parent, so both calls take the root.
    op.SaveToXML(*document.Root());
    const TVojXMLItem *element = document.Root()->Items(0);
    ASSERT_EQ(element->Name(), "TVojHouseOp");
    EXPECT_EQ(element->Items(0)->Name(), "TVojDateOp");
    EXPECT_EQ(element->Items(1)->Name(), "TVojDateOp");
    EXPECT_EQ(element->Items(2)->Name(), "ShowFollowSeat");
    // Two date elements and 50 more. An option added to or dropped from the stored form changes
    // this number.
    EXPECT_EQ(element->Count(), 52);

    TMyHouse other;
    TVojHouseOp back(&other.HouseDate(), &other.FlowDate());
    back.LoadFromXML(*document.Root());
    // Saving loses the two apostrophes for good, so the text comes back shorter than it was set;
    // the spaces stay.
    EXPECT_EQ(back.Star99Doc[7][7], QStringLiteral("八八 double 旺"));
    EXPECT_EQ(back.Star99Doc[0][8], QStringLiteral("一九"));
    EXPECT_TRUE(back.Star99Doc[4][4].isEmpty());
    EXPECT_DOUBLE_EQ(back.SKStartStarDeg, 4.5);
    EXPECT_EQ(back.TowardColor, 0xFF123456u);
    EXPECT_EQ(back.DieKillPos, 1);
    EXPECT_EQ(other.FlowDate().DateOp.YearChangeMode(), 1) << "the flow date takes the house date's options";

    // Init alone leaves the star-pair texts standing; a full reset also needs Init22_Star99Doc.
    back.Init();
    EXPECT_EQ(back.DieKillPos, 0);
    EXPECT_EQ(back.Star99Doc[7][7], QStringLiteral("八八 double 旺")) << "the texts have their own reset";
    back.Init22_Star99Doc();
    EXPECT_TRUE(back.Star99Doc[7][7].isEmpty());
}

// Element 0 of an option row as text, for comparing values of any type.
QString RowValue(const TOptionField<TVojHouseOp> &Row, TVojHouseOp &Op)
{
    // Every branch yields a QString, so the call has one result type whatever the row holds.
    // Seventeen significant digits tell any two doubles apart, so equal text means equal value.
    return WithOptionElement(Row, Op, 0, [](auto &V) {
        using T = std::decay_t<decltype(V)>;
        if constexpr (std::is_same_v<T, QString>)
            return V;
        else if constexpr (std::is_floating_point_v<T>)
            return QString::number(V, 'g', 17);
        else
            return QString::number(qlonglong(V));
    });
}

// Each technique's reset on the settings screen restores its own options,
// the shared turning of the square plans included, and leaves every other.
TEST_F(HouseRecordTest, EachTechniqueResetRestoresItsOwnOptionsOnly)
{
    // Keys must list exactly what Reset restores. ShowFollowSeat stands in the first two lists
    // because both Init21 and Init22 restore it.
    const struct
    {
        const char *Name;
        void (TVojHouseOp::*Reset)();
        QStringList Keys;
    } cases[] = {
        {"eight mansions",
         &TVojHouseOp::Init21,
         {"ShowFollowSeat", "ShowBJBoxAngleType", "ShowBJODeg", "ShowBJSmallDeg", "ShowBJSmallType"}},
        {"flying stars",
         &TVojHouseOp::Init22,
         {"ShowFollowSeat", "Star9LoHiType",   "Star9LoHiLevel",  "AccLoHiType",        "SKStartStarDeg",
          "YunNumSymbol",   "SeatNumSymbol",   "TowardNumSymbol", "ShowSKBoxAngleType", "ShowSKODeg",
          "ShowSKDivin64",  "ShowSKGuanSha",   "ShowSKSeatLoHi",  "ShowSKTowardLoHi",   "ShowSKPos8",
          "ShowSKFlowGB",   "ShowCityGateDeg", "ShowPLCDeg",      "ShowInSide9StarDeg", "ShowOutSide9StarDeg",
          "YunColor",       "SeatColor",       "TowardColor",     "UserSKColor"}},
        {"Qian Kun", &TVojHouseOp::Init23, {"CKFKMode", "CKChangeMode", "ShowTDJ", "ShowCKDeg", "ShowCKEng"}},
        {"grave siting",
         &TVojHouseOp::Init60,
         {"DieSeat", "DieDashSeat", "DieKillSeat", "Die2HSeat", "DieKKSeat", "DieCHSeat", "DieCrimeSeat", "DieGFSeat",
          "DieKillPos", "ShowInter60Deg"}},
        {"purple-white",
         &TVojHouseOp::Init61,
         {"GBStarNumSymbol", "ShowGBBoxAngleType", "ShowGBODeg", "ShowGBPos8", "ShowGBGuanSha", "ShowGBFlowGB"}},
    };
    TMyHouse house;
    // Never changed after construction, so it supplies the default value of each row.
    TVojHouseOp fresh(&house.HouseDate(), &house.FlowDate());
    QSet<QString> reached;
    for (const auto &c : cases) {
        // A new object for each case keeps one reset's effect out of the next.
        TVojHouseOp op(&house.HouseDate(), &house.FlowDate());
        for (const auto &row : TVojHouseOp::Fields())
            WithOptionElement(row, op, 0, [](auto &V) {
                // Moves element 0 of the row off its default, so that a reset becomes visible: a
                // text gains a question mark, a number goes up by one.
                if constexpr (std::is_same_v<std::decay_t<decltype(V)>, QString>)
                    V += QStringLiteral("?");
                else
                    V = V + 1;
            });
        (op.*c.Reset)();
        for (const auto &row : TVojHouseOp::Fields()) {
            const QString key = QLatin1StringView(row.Key);
            const bool restored = c.Keys.contains(key);
            // Filled only from keys that match a real row, so a misspelt key in the table above
            // cannot count as covered.
            if (restored)
                reached.insert(key);
            // Tests both directions at once. After Init60, DieSeat must equal the fresh value
            // again while CKFKMode must still differ from it.
            EXPECT_EQ(RowValue(row, op) == RowValue(row, fresh), restored) << c.Name << ": " << row.Key;
        }
    }
    // An option newly added to Fields() fails here until some technique's list names it.
    for (const auto &row : TVojHouseOp::Fields())
        EXPECT_TRUE(reached.contains(QLatin1StringView(row.Key))) << row.Key << " has no reset";
}

} // namespace

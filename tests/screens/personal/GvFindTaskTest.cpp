// The star-palace finder's walk: the program a condition becomes, the steps
// of a range, hits that match what the engine says of each moment, Stop,
// and the source record left as it was; and the phrases of the condition
// builder, which the interpreter must answer as the engine's chart says.
#include "PersonalFixture.h"

#include "screens/personal/FrmProgGv.h"
#include "screens/personal/VojGvFindTask.h"

#include "calendar/date/VojDate.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "engines/gv/VojFateGvStars.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgBindings.h"
#include "script/interpreter/VojProg.h"

#include <QComboBox>

#include <thread>

namespace {

class GvFindTaskTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        RegisterProgBindings(); // as the program does at start
        soft->MyData().FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        soft->AccFate();
    }
    // The moments from Start at which the engine's life master star is Star.
    QList<double> EngineMoments(double Start, int Steps, int Star)
    {
        TVojDate &birth = soft->MyData().FateDate();
        const double saved = birth.DateTime();
        QList<double> moments;
        for (int i = 0; i < Steps; ++i) {
            birth.SetInputDateTime(Start + i * TGvFindTask::StepDays);
            soft->AccFate();
            if (soft->VojFate->MainMas == Star)
                moments << Start + i * TGvFindTask::StepDays;
        }
        birth.SetInputDateTime(saved);
        soft->AccFate();
        return moments;
    }
};

TEST_F(GvFindTaskTest, ConditionBecomesAnIfProgramAndARangeItsSteps)
{
    EXPECT_EQ(TGvFindTask::ProgramText(QStringLiteral("(A)")), QStringLiteral("如果:(A)\n ok"));
    const struct
    {
        double Start, End;
        int Steps;
    } ranges[] = {{46000.0, 46030.0, 361}, {46000.75, 46030.2, 361}, {46000, 46000, 1}, {46001, 46000, 0}};
    for (const auto &r : ranges)
        EXPECT_EQ(TGvFindTask::StepCount(r.Start, r.End), r.Steps) << r.Start << " " << r.End;
}

TEST_F(GvFindTaskTest, BirthSearchFindsExactlyTheMomentsTheEngineGives)
{
    const double start = 45000;
    const int steps = TGvFindTask::StepCount(start, start + 3);
    soft->MyData().FateDate().SetInputDateTime(start);
    soft->AccFate();
    const int star = soft->VojFate->MainMas;
    const QList<double> expected = EngineMoments(start, steps, star);
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_LT(expected.size(), steps) << "the condition must fail somewhere";

    TMyData &person = soft->MyData();
    person.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    person.FateDate().SetUseDateType(TUseDateType::Zone);
    const double birth = person.FateDate().DateTime();
    TGvFindTask task(*soft, TGvFindTask::FindBirth);
    task.Condition = QStringLiteral("紫微.命主=%1").arg(star);
    std::atomic<bool> stop{false};
    QList<double> hits;
    int taken = 0;
    // On a worker, as the finder runs it.
    std::thread worker([&] { taken = task.Run(start, start + 3, stop, [&](double M) { hits << M; }); });
    worker.join();
    EXPECT_EQ(taken, steps);
    EXPECT_EQ(hits, expected);
    // The source record is as it was.
    EXPECT_DOUBLE_EQ(person.FateDate().DateTime(), birth);
    EXPECT_EQ(person.FateDate().UseDateType(), TUseDateType::Zone);

    // Stop after the second hit keeps the two.
    QList<double> some;
    TGvFindTask again(*soft, TGvFindTask::FindBirth);
    again.Condition = task.Condition;
    stop = false;
    const int part = again.Run(start, start + 3, stop, [&](double M) {
        some << M;
        if (some.size() == 2)
            stop = true;
    });
    EXPECT_EQ(some, expected.mid(0, 2));
    EXPECT_LT(part, steps);
}

// The builder's choices by item: palaces are the 13 names (命 is 1, 財帛 5,
// 身 12) and then the 12 branches; relations follow an empty item; stars
// follow the four transformations; flows follow the natal item.
struct TBuilt
{
    int SrcFlow = 0, SrcGon = 1, SrcRel = 0, StarFlow = 0, Star = 0, In = 0, DesFlow = 0, DesGon = 0, DesRel = 0;
};

class GvPhraseTest : public GvFindTaskTest
{
protected:
    static int StarItem(const char *Name) { return 4 + int(Term::Star.indexOf(QString::fromUtf8(Name))); }
    static int BranchItem(int Position) { return 13 + (Position % 12 + 12) % 12; }
    static int Rel(const char *Word) { return 1 + int(Term::ProgGvGon.indexOf(QString::fromUtf8(Word))); }
    TVojFate &F() const { return *soft->VojFate; }
    int At(const char *Name) const { return At(int(Term::Star.indexOf(QString::fromUtf8(Name)))); }
    int At(int Star) const { return Star >= 0 ? F().Star[size_t(Star)].Gon : -1; }
    // The position of the palace named Name at a flow level (12: the body palace).
    int Palace(int Level, int Name) const
    {
        if (Name == 12)
            return F().Gon[size_t(Level)][12];
        for (int p = 0; p < 12; ++p)
            if (F().Gon[size_t(Level)][size_t(p)] == Name)
                return p;
        return -1;
    }
    // The star that the stem of the palace at P (of a level) turns by T.
    int StemTurns(int Level, int P, int T) const
    {
        TChange4Type c4{};
        Change4Acc(c4, *F().VojFateOp, F().Stem[size_t(Level)][size_t(P)]);
        return c4[size_t(T)];
    }
    static bool InTrine(int Star, int P) { return Star == P || Star == (P + 4) % 12 || Star == (P + 8) % 12; }
    QString Build(TProgGvFrame &B, const TBuilt &C)
    {
        B.InCB->setCurrentIndex(C.In);
        B.StarCB->setCurrentIndex(C.Star);
        B.StarFlowCB->setCurrentIndex(C.StarFlow);
        B.SrcFlowCB->setCurrentIndex(C.SrcFlow);
        B.SrcGonCB->setCurrentIndex(C.SrcGon);
        B.SrcGonsCB->setCurrentIndex(C.SrcRel);
        B.DesFlowCB->setCurrentIndex(C.DesFlow);
        B.DesGonCB->setCurrentIndex(C.DesGon);
        B.DesGonsCB->setCurrentIndex(C.DesRel);
        return B.ProgStr;
    }
    // Runs Condition as the finder does; a run must not fail.
    bool Holds(const QString &Condition)
    {
        TVojProg prog(soft.get());
        prog.LoadFromText(TGvFindTask::ProgramText(Condition));
        prog.ProgRun(QString(), false);
        EXPECT_EQ(prog.ProgError.ID, 0) << Condition.toStdString() << "\n" << prog.ProgError.Report().toStdString();
        return !prog.DocResult.trimmed().isEmpty();
    }
};

TEST_F(GvPhraseTest, EveryBuilderPhraseAnswersAsTheChartSays)
{
    soft->MyData().Sex = 1;
    soft->MyData().FateDate().SetVojDate(1, 1990, 6, 15, 10, 30, 0, 0);
    soft->VojFate->FlowDate().SetVojDate(1, 2026, 3, 10, 8, 0, 0, 0);
    soft->AccFate();
    const int life = Palace(0, 1), wealth = Palace(0, 5);
    const int lifeLu = StemTurns(0, life, 0), lifeJi = StemTurns(0, life, 3);
    struct Case
    {
        const char *Text; // the phrase, where it does not name the chart's own branches
        TBuilt Choices;
        bool Holds;
    };
    const Case cases[] = {
        {"命宮有:紫微", {.Star = StarItem("紫微")}, At("紫微") == life},
        {nullptr, {.SrcGon = BranchItem(At("紫微")), .Star = StarItem("紫微")}, true},
        {"命宮三方有:天府", {.SrcRel = Rel("三方"), .Star = StarItem("天府")}, InTrine(At("天府"), life)},
        {"命宮對宮有:七殺",
         {.SrcRel = Rel("對宮"), .Star = StarItem("七殺")},
         At("七殺") == life || At("七殺") == (life + 6) % 12},
        {"身宮有:天府", {.SrcGon = 12, .Star = StarItem("天府")}, At("天府") == F().Gon[0][12]},
        {"命宮借宮有:擎羊",
         {.SrcRel = Rel("借宮"), .Star = StarItem("擎羊")},
         At("擎羊") == life || (F().MainStarAll[size_t(life)] == 0 && At("擎羊") == (life + 6) % 12)},
        {"命宮夾宮有:文昌",
         {.SrcRel = Rel("夾宮"), .Star = StarItem("文昌")},
         At("文昌") == (life + 1) % 12 || At("文昌") == (life + 11) % 12 || At("文昌") == (life + 6) % 12},
        {"命宮四正有:太陽",
         {.SrcRel = Rel("四正"), .Star = StarItem("太陽")},
         InTrine(At("太陽"), life) || At("太陽") == (life + 6) % 12},
        {"流年命宮有:紫微", {.SrcFlow = 4, .Star = StarItem("紫微")}, At("紫微") == Palace(4, 1)},
        {"大限財帛宮有:流年祿存",
         {.SrcFlow = 1, .SrcGon = 5, .StarFlow = 4, .Star = StarItem("祿存")},
         F().FlowStar[4][0] == Palace(1, 5)},
        {nullptr, {.SrcGon = BranchItem(F().FlowStar[4][0]), .StarFlow = 4, .Star = StarItem("祿存")}, true},
        {"命宮有:流年化祿", {.StarFlow = 4, .Star = 0}, At(F().Change4[4][0]) == life},
        {nullptr, {.SrcGon = BranchItem(At(F().Change4[0][0])), .Star = 0}, true},
        {"命宮有:化祿入財帛宮", {.Star = 0, .In = 1, .DesGon = 5}, At(lifeLu) == wealth},
        {nullptr, {.Star = 3, .In = 1, .DesGon = BranchItem(At(lifeJi))}, true},
        {nullptr, {.Star = 3, .In = 2, .DesGon = BranchItem(At(lifeJi) + 6)}, true},
        {nullptr, {.Star = 3, .In = 2, .DesGon = BranchItem(At(lifeJi))}, false},
        {"命宮有:化祿入財帛宮沖宮",
         {.Star = 0, .In = 1, .DesGon = 5, .DesRel = Rel("沖宮")},
         At(lifeLu) == (wealth + 6) % 12},
        {"命宮有:化祿入大限命宮", {.Star = 0, .In = 1, .DesFlow = 1, .DesGon = 1}, At(lifeLu) == Palace(1, 1)},
        {"財帛宮有:化科入命宮三方",
         {.SrcGon = 5, .Star = 2, .In = 1, .DesGon = 1, .DesRel = Rel("三方")},
         InTrine(At(StemTurns(0, wealth, 2)), life)},
        {"流年命宮有:化忌入命宮",
         {.SrcFlow = 4, .Star = 3, .In = 1, .DesGon = 1},
         At(StemTurns(4, Palace(4, 1), 3)) == life},
    };
    TProgGvFrame builder;
    builder.ShowFrame(
        QString(), [](QObject *) {}, 0);
    QStringList phrases;
    int holding = 0, falseCase = -1;
    for (const Case &c : cases) {
        if (!c.Text && !c.Holds && falseCase < 0)
            falseCase = int(phrases.size());
        const QString phrase = Build(builder, c.Choices);
        if (c.Text) {
            EXPECT_EQ(phrase, QString::fromUtf8(c.Text));
        }
        EXPECT_EQ(Holds(QLatin1Char('(') + phrase + QLatin1Char(')')), c.Holds) << phrase.toStdString();
        phrases << phrase;
        holding += c.Holds ? 1 : 0;
    }
    ASSERT_GE(falseCase, 0);
    ASSERT_GT(holding, 0);
    ASSERT_LT(holding, int(std::size(cases)));
    builder.CancelButtonClick();

    // The joins the finder writes around the phrases.
    // Case 2 holds on every chart, the first clash case on none.
    const QString yes = QStringLiteral("(%1)").arg(phrases[1]), no = QStringLiteral("(%1)").arg(phrases[falseCase]);
    EXPECT_TRUE(Holds(yes + QStringLiteral(".或.") + no));
    EXPECT_FALSE(Holds(yes + QStringLiteral(".且.") + no));
    EXPECT_TRUE(Holds(QStringLiteral("不是(%1)").arg(no)));
    EXPECT_FALSE(Holds(QStringLiteral("不是((%1).或.(%2))").arg(yes, no)));
}

} // namespace

// Every chart control, after any sequence of changes, shows exactly the
// picture a new control shows for the same inputs: nothing kept from an
// earlier drawing (a size, a scale, a font, a reusable picture) may leak
// into the next one. Each case is driven through steps of its date (or of
// its own calendar page, or the dwelling's angle), a new size, the other
// screen scale and a new background, each rebuilt once.
//
// With VOJ_CHART_PICTURES_DIR set, every compared picture is also saved
// there as "<case>-<step>-<n>.png" (and a new control's picture that
// differs as "...-expected.png"), for a person to look at or to compare two
// builds with.
#include "charts/bazi/NatalFixture.h"
#include "charts/calendar/VojCalendar.h"
#include "charts/calendar/VojCalendarFG.h"
#include "charts/calendar/VojCalendarMonth.h"
#include "charts/calendar/VojDateLayout.h"
#include "charts/calendar/VojYearCalendar.h"
#include "charts/divin/VojMpBgDivin.h"
#include "charts/divin/VojMpDivin.h"
#include "charts/divin/VojMpPlum.h"
#include "charts/house/VojMpHouse.h"
#include "charts/house/VojMpHouseO.h"
#include "charts/name/VojMpName.h"
#include "charts/qimen/VojMpCMDJ.h"
#include "charts/sixz/VojMpGold.h"
#include "charts/sixz/VojMpSixz.h"
#include "charts/star/VojMpGv.h"
#include "charts/timeline/VojMpBg.h"
#include "charts/timeline/VojMpBgHi.h"
#include "charts/timeline/VojMpBgYear60.h"
#include "controls/objects/VojDivinGrid.h"
#include "engines/cmdj/VojCMDJ.h"
#include "engines/divin/VojBgDivin.h"
#include "engines/divin/VojDivin.h"
#include "engines/gold/VojGold.h"
#include "engines/house/VojHouse.h"
#include "engines/sixz/VojSixz.h"
#include "foundation/graphics/VojScreenScale.h"
#include "support/Pictures.h"

#include <QDir>
#include <QList>
#include <functional>

namespace {

using TMakeChart = std::function<std::unique_ptr<TVojCustomPaint>(TVojSoft &)>;
// Brings what the control shows to step K: an engine of the core object
// (shared by both controls) or the control's own page.
using TStepChart = std::function<void(TVojSoft &, TVojCustomPaint &, int K)>;

template <class T>
TMakeChart SoftChart()
{
    return [](TVojSoft &Soft) { return std::make_unique<T>(nullptr, &Soft); };
}

template <class T>
TMakeChart PlainChart()
{
    return [](TVojSoft &) { return std::make_unique<T>(nullptr); };
}

template <class T>
TMakeChart DatedChart()
{
    return [](TVojSoft &Soft) {
        auto chart = std::make_unique<T>(nullptr, &Soft);
        chart->VojDate_ = &Soft.MyData().FateDate();
        return chart;
    };
}

void BirthStep(TVojSoft &Soft, TVojCustomPaint &, int K)
{
    Soft.MyData().FateDate().AccDate(1, 1984, 2, 4 + K, 23, 30, 0, 0);
    Soft.AccFate();
}

TStepChart CastStep(TVojDate &(*Date)(TVojSoft &), void (*Recompute)(TVojSoft &))
{
    return [=](TVojSoft &Soft, TVojCustomPaint &, int K) {
        Date(Soft).SetVojDate(1, 2026, 3, 1 + K, 10, 30, 0, 0);
        Recompute(Soft);
    };
}

void HouseStep(TVojSoft &Soft, TVojCustomPaint &, int K)
{
    Soft.VojHouse->SetAngle(180 + 45 * K);
    Soft.VojHouse->AccHouse();
}

// The calendars page from one fixed month.
template <class T>
TStepChart PageStep(void (T::*Step)())
{
    return [=](TVojSoft &, TVojCustomPaint &C, int K) {
        auto &calendar = static_cast<T &>(C);
        calendar.VojDate->SetVojDate(1, 2020, 3, 15, 12, 0, 0, 0);
        for (int i = 0; i < K; ++i)
            (calendar.*Step)();
    };
}

// The pictures a user sees of a control: its own and every painted block's,
// or for a compass the ring plate and the composed control.
QList<QImage> PicturesOf(TVojCustomPaint &Control)
{
    if (auto *compass = dynamic_cast<TVojCompass *>(&Control))
        return {compass->CompassImage, compass->grab().toImage()};
    QList<QImage> pictures{Control.ShowBitmap};
    for (const TVojCustomPaint *block : Control.findChildren<TVojCustomPaint *>())
        pictures << block->ShowBitmap;
    return pictures;
}

// How far two pictures differ: the pixels where a colour channel differs
// by more than Slack, and where they lie. Qt's glyph rasteriser keeps state
// between fonts of one face, so the same text can come out with its
// antialiased edges a little lighter or darker after other sizes were drawn
// (never by more than a quarter of full scale); anything stale or moved
// differs by far more in its strokes.
struct TPictureDifference
{
    int Pixels = 0;
    QRect Box;
    std::string Text;
};

TPictureDifference Difference(const QImage &A, const QImage &B, int Slack = 64)
{
    TPictureDifference d;
    if (A.size() != B.size()) {
        d.Pixels = -1;
        d.Text = "sizes " + std::to_string(A.width()) + "x" + std::to_string(A.height()) + " and " +
                 std::to_string(B.width()) + "x" + std::to_string(B.height());
        return d;
    }
    const QImage a = A.convertToFormat(QImage::Format_ARGB32), b = B.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int most = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                       std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
            if (most > Slack) {
                ++d.Pixels;
                d.Box |= QRect(x, y, 1, 1);
            }
        }
    }
    d.Text = std::to_string(d.Pixels) + " pixels within (" + std::to_string(d.Box.x()) + ", " +
             std::to_string(d.Box.y()) + ", " + std::to_string(d.Box.width()) + " x " + std::to_string(d.Box.height()) +
             ") of " + std::to_string(a.width()) + "x" + std::to_string(a.height());
    return d;
}

struct ChartCase
{
    const char *Name;
    TMakeChart Make;
    QSize Size;
    TStepChart Step;
};

QList<ChartCase> AllCharts()
{
    const QSize portrait(760, 900), square(700, 700), divin(681, 801);
    const TStepChart birth = BirthStep;
    // The Xuan Gua charts show their cast moment beside the person.
    const TStepChart xuanGua = [](TVojSoft &S, TVojCustomPaint &C, int K) {
        S.VojBgDivin->MyBgDivin().BgDivinDate().SetVojDate(1, 2026, 3, 1 + K, 10, 30, 0, 0);
        BirthStep(S, C, K);
    };
    return {
        {"four-pillars", SoftChart<TVojMpBg>(), QSize(700, 1100), birth},
        {"four-pillars-vertical", SoftChart<TVojMpBgV>(), QSize(1100, 700), birth},
        {"timeline", SoftChart<TVojMpBgHi>(), portrait, birth},
        {"flow", SoftChart<TVojMpBgFlow>(), portrait, birth},
        {"sixty-years", SoftChart<TVojMpBgYear60>(), portrait, birth},
        {"twelve-stages", SoftChart<TVojMpBgSS12>(), portrait, birth},
        {"star-palaces", SoftChart<TVojMpGv>(), portrait, birth},
        {"star-palaces-landscape", SoftChart<TVojMpGv>(), QSize(1280, 800), birth},
        {"name", SoftChart<TVojMpName>(), portrait, birth},
        {"qimen", SoftChart<TVojMpCMDJ>(), portrait,
         CastStep([](TVojSoft &S) -> TVojDate & { return S.VojCMDJ->MyCMDJ().CMDJDate(); },
                  [](TVojSoft &S) { S.VojCMDJ->AccCMDJ(); })},
        {"six-lines", [](TVojSoft &S) { return std::make_unique<TVojMpDivin>(nullptr, &S, S.VojDivin.get()); }, divin,
         CastStep([](TVojSoft &S) -> TVojDate & { return S.VojDivin->MyDivin().DivinDate(); },
                  [](TVojSoft &S) { S.VojDivin->AccDivin(); })},
        {"plum", SoftChart<TVojMpPlum>(), divin,
         CastStep([](TVojSoft &S) -> TVojDate & { return S.VojPlum->MyPlum().DivinDate(); },
                  [](TVojSoft &S) { S.VojPlum->AccPlum(); })},
        {"xuan-gua", SoftChart<TVojMpBgDivin>(), portrait, xuanGua},
        {"xuan-gua-portrait", SoftChart<TVojMpBgDivinV>(), portrait, xuanGua},
        {"gold", SoftChart<TVojMpGold>(), square,
         CastStep([](TVojSoft &S) -> TVojDate & { return S.VojGold->MyGold().GoldDate(); },
                  [](TVojSoft &S) { S.VojGold->AccGold(); })},
        {"six-ren", SoftChart<TVojMpSixz>(), square,
         CastStep([](TVojSoft &S) -> TVojDate & { return S.VojSixz->MySixz().SixzDate(); },
                  [](TVojSoft &S) { S.VojSixz->AccSixz(); })},
        {"house-plan", SoftChart<TVojMpHouse>(), square, HouseStep},
        {"luopan", SoftChart<TVojMpHouseO>(), square, HouseStep},
        {"month-calendar", PlainChart<TVojCalendar>(), square, PageStep<TVojCalendar>(&TVojCalendar::IncMonth)},
        {"year-calendar", PlainChart<TVojYearCalendar>(), portrait,
         PageStep<TVojYearCalendar>(&TVojYearCalendar::IncYear)},
        {"month-table", PlainChart<TVojCalendarMonth>(), square,
         PageStep<TVojCalendarMonth>(&TVojCalendarMonth::IncMonth)},
        {"pillar-strip", DatedChart<TVojCalendarFG>(), QSize(200, 210), birth},
        {"date-panel", DatedChart<TVojMpDate>(), QSize(700, 210), birth},
        {"hexagram-grid", PlainChart<TVojDivinGrid>(), square,
         [](TVojSoft &, TVojCustomPaint &C, int K) { static_cast<TVojDivinGrid &>(C).SetDivin(-1, -1, K); }},
    };
}

struct ChartPicture : NatalFixture
{
    void SetUp() override
    {
        NatalFixture::SetUp();
        soft->VojCMDJ->AccCMDJ();
        soft->VojDivin->AccDivin();
        soft->VojPlum->AccPlum();
        soft->VojGold->AccGold();
        soft->VojSixz->AccSixz();
        soft->VojHouse->AccHouse();
    }
    void TearDown() override { SetScreenScale(1); }
};

// What the drawn control has been through, to make a new one alike.
struct ChartState
{
    int Step = 0;
    QSize Size;
    float Scale = 1;
    TAlphaColor Background = 0;
};

std::unique_ptr<TVojCustomPaint> NewControlAt(TVojSoft &Soft, const ChartCase &Case, const ChartState &State)
{
    std::unique_ptr<TVojCustomPaint> control = Case.Make(Soft);
    if (State.Background != 0)
        control->SetBackgroundColor(State.Background);
    Case.Step(Soft, *control, State.Step);
    control->resize(State.Size);
    control->ShowUpdate();
    return control;
}

TEST_F(ChartPicture, AfterEveryChangeTheNewControlsPicture)
{
    struct Change
    {
        const char *Name;
        std::function<void(ChartState &)> Apply;
    };
    const Change changes[] = {
        {"first", [](ChartState &) {}},
        {"date-step", [](ChartState &S) { ++S.Step; }},
        {"scale-2", [](ChartState &S) { S.Scale = 2; }},
        {"date-step-resized",
         [](ChartState &S) {
             ++S.Step;
             S.Size = QSize(S.Size.width() - 60, S.Size.height() - 40);
         }},
        {"scale-1-background",
         [](ChartState &S) {
             S.Scale = 1;
             S.Background = 0xFFFFF0D0;
         }},
    };
    for (const ChartCase &c : AllCharts()) {
        SCOPED_TRACE(c.Name);
        ChartState state;
        state.Size = c.Size;
        SetScreenScale(1);
        const std::unique_ptr<TVojCustomPaint> drawn = c.Make(*soft);
        c.Step(*soft, *drawn, 0);
        drawn->resize(c.Size);
        QList<QImage> previous;
        for (const Change &change : changes) {
            SCOPED_TRACE(change.Name);
            const ChartState before = state;
            change.Apply(state);
            SetScreenScale(state.Scale);
            if (state.Step != before.Step)
                c.Step(*soft, *drawn, state.Step);
            if (state.Background != before.Background)
                drawn->SetBackgroundColor(state.Background);
            if (state.Size != drawn->size())
                drawn->resize(state.Size);
            drawn->ShowUpdate();
            const QList<QImage> pictures = PicturesOf(*drawn);
            // A step must show, or the comparison below could not tell a
            // stale picture (the hexagram grid shows the same 64 names on
            // every selection).
            if (state.Step != before.Step && state.Size == before.Size && QLatin1String(c.Name) != "hexagram-grid") {
                int changed = 0;
                for (qsizetype i = 0; i < pictures.size() && i < previous.size(); ++i)
                    changed += Difference(pictures[i], previous[i]).Pixels != 0 ? 1 : 0;
                EXPECT_GT(changed, 0) << "the step shows nowhere";
            }
            previous = pictures;
            const std::unique_ptr<TVojCustomPaint> fresh = NewControlAt(*soft, c, state);
            const QList<QImage> expected = PicturesOf(*fresh);
            ASSERT_EQ(pictures.size(), expected.size());
            for (qsizetype i = 0; i < pictures.size(); ++i) {
                const QString name =
                    QStringLiteral("%1-%2-%3").arg(QLatin1String(c.Name), QLatin1String(change.Name)).arg(i);
                // A block that lies hidden has drawn no picture yet.
                if (!pictures[i].isNull())
                    testpics::Save(pictures[i], name);
                const TPictureDifference d = Difference(pictures[i], expected[i]);
                EXPECT_EQ(d.Pixels, 0) << "picture " << i << " differs from a new control's: " << d.Text;
                if (d.Pixels != 0)
                    testpics::Save(expected[i], name + QStringLiteral("-expected"));
            }
        }
    }
}

// A composite does not rebuild a block while it lies hidden. Hidden through
// a date step and shown again (directly, or by the composite's own layout
// while it rebuilds), the block shows what a new control shows, whether or
// not the control is on screen yet.
TEST_F(ChartPicture, AHiddenBlockShownAgainShowsTheNewControlsPicture)
{
    struct HiddenCase
    {
        const char *Name;
        TMakeChart Make;
        std::function<TVojCustomPaint *(TVojCustomPaint &)> Block;
        std::function<void(TVojCustomPaint &, bool)> Show;
    };
    const HiddenCase cases[] = {
        {"timeline months", SoftChart<TVojMpBgHi>(),
         [](TVojCustomPaint &C) -> TVojCustomPaint * { return static_cast<TVojMpBgHi &>(C).VojMpBgMonthHi1; },
         [](TVojCustomPaint &C, bool On) { static_cast<TVojMpBgHi &>(C).VojMpBgMonthHi1->setVisible(On); }},
        {"six-line person", [](TVojSoft &S) { return std::make_unique<TVojMpDivin>(nullptr, &S, S.VojDivin.get()); },
         [](TVojCustomPaint &C) -> TVojCustomPaint * { return static_cast<TVojMpDivin &>(C).VojMpBgFGs1; },
         [](TVojCustomPaint &C, bool On) { static_cast<TVojMpDivin &>(C).SetShowBg(On); }},
    };
    for (const HiddenCase &c : cases) {
        for (const bool onScreen : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (onScreen ? ", on screen" : ", off screen"));
            const std::unique_ptr<TVojCustomPaint> chart = c.Make(*soft);
            BirthStep(*soft, *chart, 0);
            chart->resize(760, 900);
            if (onScreen)
                chart->show();
            c.Show(*chart, true);
            chart->ShowUpdate();
            const QImage before = c.Block(*chart)->ShowBitmap;
            c.Show(*chart, false);
            BirthStep(*soft, *chart, 1);
            chart->ShowUpdate();
            c.Show(*chart, true);

            const std::unique_ptr<TVojCustomPaint> fresh = c.Make(*soft);
            fresh->resize(760, 900);
            c.Show(*fresh, true);
            fresh->ShowUpdate();
            const QImage &expected = c.Block(*fresh)->ShowBitmap;
            ASSERT_FALSE(expected.isNull());
            EXPECT_TRUE(before != expected) << "the step must show in the block";
            const TPictureDifference d = Difference(c.Block(*chart)->ShowBitmap, expected, 0);
            EXPECT_EQ(d.Pixels, 0) << "the block shows the old date: " << d.Text;
        }
    }
}

} // namespace

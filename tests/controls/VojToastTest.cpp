// Toasts: how long they stay by length and language, the measured box and
// its place, the animations of the two modes, and the end of a toast (its
// events once, its layer removed), also when its parent goes first.
#include "ControlsTestSupport.h"
#include "controls/paint/VojRectangle.h"
#include "controls/toast/VojToast.h"
#include "controls/toast/VojToastParts.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "support/Pictures.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

using namespace controlstest;

namespace {

// Runs the event loop until Done() holds or Ms have passed.
template <typename F>
bool WaitFor(F Done, int Ms)
{
    // Each pass runs a nested event loop for about 10 ms, so timers and animations advance between
    // two looks at Done(). A condition that already holds returns without running any loop.
    QElapsedTimer clock;
    clock.start();
    while (!Done() && clock.elapsed() < Ms) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Done() is asked once more instead of judging by the clock, so a condition that comes true in
    // the last pass still counts. A Done() that stays false turns the call into a plain pause of
    // Ms.
    return Done();
}

// The global language manager in English for one test.
class EnglishLanguage
{
public:
    EnglishLanguage() : old(GlobalLang)
    {
        // GlobalLang points into this object from here on, so the destructor has to put the old
        // pointer back before lang goes.
        GlobalLang = &lang;
        lang.SetLangID(3);
    }
    ~EnglishLanguage() { GlobalLang = old; }

private:
    TVojLang lang;
    TVojLang *old;
};

// The character is a single UTF-16 unit, so the string's length is exactly Count.
QString Chars(int Count)
{
    return QString(Count, QChar(u'好'));
}

std::unique_ptr<QWidget> ShownForm(int Width, int Height)
{
    auto form = std::make_unique<QWidget>();
    form->resize(Width, Height);
    form->show();
    return form;
}

// White text of size 20 on black (or Back) on Parent.
QPointer<TVojToast> ShowOn(QWidget *Parent, const QString &Text, bool Animated = false,
                           TTextAlign Align = TTextAlign::Center, TAlphaColor Back = 0xFF000000)
{
    // The two empty arguments are the callbacks for the end of the toast. The returned QPointer
    // turns null once the toast is freed, which is how the tests notice that it ended.
    return ShowToastEx(Text, Align, {}, {}, Back, 0xFFFFFFFF, 20, Animated, false, Parent);
}

TEST(ToastDisplayTime, DependsOnLengthAndLanguage)
{
    struct Case
    {
        int Length;
        int LangID;
        int Ms;
    };
    // The expected times fit 100 ms a character, a third of that for ID 3, and never less than
    // 1500: 16 characters give 1600, while 90 in English give 90 / 3 * 100 = 3000.
    const Case cases[] = {
        {12, 0, 1500},                // 1.2 s is raised to the minimum
        {40, 0, 4000}, {40, 3, 1500}, // 1.33 s in English
        {90, 3, 3000}, {16, 1, 1600}, {0, 2, 1500},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TVojToast::DisplayTimeMs(Chars(c.Length), c.LangID), c.Ms) << c.Length << " " << c.LangID;
}

TEST(ToastDisplayTime, ShownToastsReadTheCurrentLanguage)
{
    const auto form = ShownForm(400, 300);
    QPointer<TVojToast> chinese = ShowOn(form.get(), Chars(40));
    EXPECT_EQ(chinese->DisplayTime(), 4000);
    // Replaces the manager only after the first toast has read its time; the same 40 characters
    // now get 1500 ms instead of 4000.
    EnglishLanguage english;
    QPointer<TVojToast> inEnglish = ShowOn(form.get(), Chars(40));
    EXPECT_EQ(inEnglish->DisplayTime(), 1500);
    delete chinese.data();
    delete inEnglish.data();
}

TEST(ToastBox, IsTheMeasuredTextWithItsMarginsPlacedByTheAlignment)
{
    const auto form = ShownForm(600, 400);
    const QString text = QStringLiteral("已儲存");
    // The rectangle is far larger than the text, so nothing wraps, and the font size is the 20
    // that ShowOn passes.
    const QRectF measured = QFontMetricsF(TVojToastText::ToastFont(20))
                                .boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text);
    struct Case
    {
        TTextAlign Align;
        // The share of the free height, form less box, that lies above the box. A box 60 high on
        // this form of 400 starts at 34, 170 or 306 for 0.1, 0.5 and 0.9.
        double TopFraction;
    };
    const Case cases[] = {{TTextAlign::Center, 0.5}, {TTextAlign::Leading, 0.1}, {TTextAlign::Trailing, 0.9}};
    for (const Case &c : cases) {
        QPointer<TVojToast> toast = ShowOn(form.get(), text, false, c.Align, 0xFF336699);
        ASSERT_TRUE(toast);
        QWidget *box = toast->ToastLayout();
        // 10 of the 45 and of the 25 are the padding of 5 on each side, so the coloured rectangle
        // is 35 wider and 15 higher than the text.
        EXPECT_NEAR(box->width(), measured.width() + 45, 1);
        EXPECT_NEAR(box->height(), measured.height() + 25, 1);
        EXPECT_EQ(toast->MainLayout()->parentWidget(), form.get());
        EXPECT_EQ(toast->MainLayout()->geometry(), form->rect());
        EXPECT_NEAR(box->x(), (600 - box->width()) / 2.0, 1);
        EXPECT_NEAR(box->y(), c.TopFraction * (400 - box->height()), 1) << int(c.Align);
        EXPECT_EQ(toast->ToastRectangle()->Fill().Color, 0xFF336699u);
        EXPECT_EQ(toast->ToastRectangle()->Stroke().Kind, TBrushKind::None);
        // The radius comes from the height of the box, not of the rectangle, which is 10 less: a
        // box 60 high gives 9, not 7.5.
        EXPECT_DOUBLE_EQ(toast->ToastRectangle()->XRadius(), 0.15 * box->height());
        EXPECT_EQ(toast->ToastRectangle()->geometry(), box->rect().adjusted(5, 5, -5, -5));
        delete toast.data();
    }
    EXPECT_TRUE(form->findChildren<TVojToastBox *>().isEmpty()) << "a freed toast takes its layer along";
}

TEST(ToastBox, FollowsItsParentsSize)
{
    const auto form = ShownForm(600, 400);
    QPointer<TVojToast> toast = ShowOn(form.get(), QStringLiteral("OK"));
    // No event loop runs between the resize and the checks, so the layer and the box have to
    // follow within the resize itself.
    form->resize(800, 400);
    EXPECT_EQ(toast->MainLayout()->geometry(), form->rect());
    EXPECT_NEAR(toast->ToastLayout()->x(), (800 - toast->ToastLayout()->width()) / 2.0, 1);
    delete toast.data();
}

// A toast that must not hide a control takes the first of its three places
// (middle, near the bottom, near the top) clear of every control the user
// sees; a control under a frame laid over it does not count; where each
// place covers one, the place covering fewest.
TEST(ToastBox, AClearToastTakesThePlaceThatCoversNoControl)
{
    struct Case
    {
        const char *What;
        std::vector<double> Controls; // the centres' heights, as fractions of the form's
        bool UnderFrame;
        TTextAlign Place;
    };
    // The last case shows the tie rule: the middle would cover two labels, the bottom and the top
    // one each, and the bottom wins because it is tried before the top.
    const Case cases[] = {
        {"nothing in the way", {}, false, TTextAlign::Center},
        {"a hint in the middle", {0.5}, false, TTextAlign::Trailing},
        {"the middle and the bottom taken", {0.5, 0.9}, false, TTextAlign::Leading},
        {"a hint under a frame", {0.5}, true, TTextAlign::Center},
        {"every place taken, the middle twice", {0.1, 0.45, 0.55, 0.9}, false, TTextAlign::Trailing},
    };
    for (const Case &c : cases) {
        const auto form = ShownForm(600, 400);
        const QString text = QStringLiteral("選取檔案來進行「下一步」");
        // The labels must be in place before the toast looks for room, so the height of its box is
        // worked out beforehand.
        const double boxHeight = TVojToast::BoxSize(text, 20).height();
        for (double at : c.Controls) {
            auto *label = new QLabel(QStringLiteral("Tap the [+] button"), form.get());
            // Centres a label 20 high where the box's centre would be at that fraction. For a box
            // 60 high, 0.5 gives 170 + 30 - 10 = 190, and 0.45 and 0.55 give 173 and 207, both
            // inside the middle place (170 to 230).
            label->setGeometry(200, int(at * (400 - boxHeight) + boxHeight / 2) - 10, 200, 20);
            label->show();
        }
        if (c.UnderFrame) {
            // Created after the labels, the frame lies above them, and its filled background hides
            // them. They still count as shown for Qt, so visibility alone would not settle this
            // case.
            auto *frame = new QWidget(form.get());
            frame->setGeometry(form->rect());
            frame->setAutoFillBackground(true);
            frame->show();
        }
        ShowToastClear(text, 0xD9000000, form.get());
        auto *box = form->findChild<TVojToastBox *>();
        ASSERT_NE(box, nullptr) << c.What;
        const double top = c.Place == TTextAlign::Center ? 0.5 : c.Place == TTextAlign::Leading ? 0.1 : 0.9;
        EXPECT_NEAR(box->y(), top * (400 - box->height()), 1) << c.What;
    }
}

TEST(ToastAnimation, AnimatedToastsSpringStillOnesShowAtOnce)
{
    const auto form = ShownForm(400, 300);
    QPointer<TVojToast> still = ShowOn(form.get(), QStringLiteral("a"));
    auto *stillBox = static_cast<TVojToastBox *>(still->ToastLayout());
    EXPECT_DOUBLE_EQ(stillBox->Opacity(), 1);
    EXPECT_DOUBLE_EQ(stillBox->Padding(), 5);
    EXPECT_DOUBLE_EQ(static_cast<TVojToastText *>(still->ToastText())->Scale(), 1);

    QPointer<TVojToast> lively = ShowOn(form.get(), QStringLiteral("a"), true);
    auto *box = static_cast<TVojToastBox *>(lively->ToastLayout());
    auto *text = static_cast<TVojToastText *>(lively->ToastText());
    // Read before any event loop runs, so these are the values the animation starts from, give or
    // take a small first step.
    EXPECT_NEAR(box->Opacity(), 0.5, 0.05);
    EXPECT_NEAR(text->Scale(), 0.8, 0.05);
    // The comparison is exact: the animations must end on 1 and 5 themselves, not merely close to
    // them. Both are awaited together, as they need not finish at the same moment.
    ASSERT_TRUE(WaitFor([&] { return text->Scale() == 1 && box->Padding() == 5; }, 3000));
    EXPECT_DOUBLE_EQ(box->Opacity(), 1);
    delete still.data();
    delete lively.data();
}

TEST(ToastLifecycle, NotifyFiresOnceAfterTheFadeAndRemovesTheLayer)
{
    const auto form = ShownForm(500, 400);
    int finished = 0;
    QObject *sender = nullptr;
    QElapsedTimer clock;
    clock.start();
    // This call takes no parent, so the form shown above has to be the active one for the toast to
    // land on it.
    ShowToastNotify(
        QStringLiteral("再按一次返回鍵結束"), 0xFF804000,
        [&](QObject *Sender) {
            ++finished;
            sender = Sender;
        },
        TTextAlign::Trailing);
    auto *box = form->findChild<TVojToastBox *>();
    ASSERT_NE(box, nullptr) << "shown on the active form";
    // At 0.9 of the free height a box 60 high starts at 306.
    EXPECT_GT(box->y(), 300) << "near the bottom";
    ASSERT_TRUE(WaitFor([&] { return finished > 0; }, 5000));
    // Nine characters fall under the minimum of 1500 ms; the fade adds 200, and 50 are allowed for
    // timers that fire early.
    EXPECT_GE(clock.elapsed(), 1500 + 200 - 50);
    EXPECT_NE(sender, nullptr);
    WaitFor([&] { return form->findChild<TVojToastBox *>() == nullptr; }, 1000);
    EXPECT_EQ(form->findChild<TVojToastBox *>(), nullptr);
    // Keeps the loop running a little longer, so that a second call of the handler would be
    // counted.
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(finished, 1);
}

TEST(ToastLifecycle, StillToastFadesOutTheSameWay)
{
    const auto form = ShownForm(300, 200);
    QPointer<TVojToast> toast = ShowOn(form.get(), QStringLiteral("OK"));
    auto *box = static_cast<TVojToastBox *>(toast->ToastLayout());
    // Just past the 1500 ms of a two-character text, yet inside the fade, so the toast must still
    // exist.
    WaitFor([] { return false; }, 1600);
    ASSERT_TRUE(toast);
    // The toast is tested first because box is a plain pointer into its layer and must not be read
    // once the toast has freed itself.
    ASSERT_TRUE(WaitFor([&] { return !toast || box->Opacity() < 0.99; }, 1000)) << "fading after 1.5 s";
    EXPECT_TRUE(WaitFor([&] { return !toast; }, 1000)) << "freed itself";
}

TEST(ToastLifecycle, ParentGoingFirstEndsTheToastOnce)
{
    // Declared outside the block because the callbacks write to them while the form is being
    // destroyed at its end.
    int finished = 0, procs = 0;
    QPointer<TVojToast> toast;
    {
        const auto form = ShownForm(300, 200);
        toast = ShowToastEx(
            QStringLiteral("OK"), TTextAlign::Center, [&](QObject *) { ++finished; }, [&](TVojToast *) { ++procs; },
            0xFF000000, 0xFFFFFFFF, 20, true, false, form.get());
    }
    // No event loop has run since the form went, so both callbacks must have been called during
    // its destruction, long before the display time was over.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(procs, 1);
    // The toast object may outlive its parent for a moment; freeing it must not report the end
    // again, hence the second count below.
    EXPECT_TRUE(WaitFor([&] { return !toast; }, 1000));
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(finished, 1);
}

TEST(ToastPicture, ToastOverAForm)
{
    QWidget form;
    form.resize(480, 320);
    form.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xF0, 0xFF, 0xFF));
    form.setPalette(palette);
    form.show();
    // The colour is slightly translucent: over the form it blends to a lightness of about 72,
    // under the limit of 0x60 (96), while the bare form has about 247.
    ShowToastOn(QStringLiteral("時區已切換為 Asia/Taipei"), 0xE0303030, &form);
    ShowToastEx(QStringLiteral("已儲存命例"), TTextAlign::Leading, {}, {}, 0xFF1072C5, 0xFFFFFFFF, 20, false, false,
                &form);
    // The pause must also stay below the 1500 ms minimum, or the toasts would already be fading in
    // the picture.
    WaitFor([] { return false; }, 900); // past the spring
    const QImage shot = form.grab().toImage();
    testpics::Save(shot, QStringLiteral("controls-toast"));
    // The dark box in the middle, left of its text; the light form around it.
    EXPECT_LT(shot.pixelColor(112, 160).lightness(), 0x60);
    EXPECT_GT(shot.pixelColor(60, 160).lightness(), 0xE0);
}

} // namespace

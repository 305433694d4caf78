// The day page of date selection and the month calendar: the two views of
// a day against committed pages, the pieces that vary by day (noble hours
// across a middle term, empty activity lists), the page frame's steps, and
// the month screen's Qi Men menu, date line and what a picked day does.
#include "support/ContrastWalk.h"
#include "support/DeliveredImages.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "screens/personal/PersonalFixture.h"

#include "screens/selday/FrmMonth.h"
#include "screens/selday/FrmSelday.h"
#include "screens/selday/VojSeldayPage.h"
#include "shell/main/VojInvertEffect.h"

#include "shell/dialogs/FrmMenu.h"

#include "calendar/date/VojDate.h"
#include "charts/calendar/VojCalendarCells.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/zone/VojTimeZoneDic.h"
#include "engines/cmdj/VojCMDJ.h"
#include "engines/selday/VojSelday.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "support/Pictures.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {
TSeldayPageStyle FixedStyle()
{
    TSeldayPageStyle style;
    style.HtmlViewScale = 1;
    style.FontFamily = QStringLiteral("Noto Sans CJK TC");
    style.ImagePath = QStringLiteral("/image/");
    return style;
}

QString ExpectedPage(const char *Name, const QString &Actual)
{
    const QString path = QStringLiteral(VOJ_SELDAY_EXPECTED_DIR "/%1").arg(QLatin1String(Name));
    if (qEnvironmentVariableIsSet("VOJ_WRITE_EXPECTED")) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write(Actual.toUtf8());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(missing %1)").arg(path);
    return QString::fromUtf8(file.readAll());
}

class SeldayScreensTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        engine = soft->VojSelday.get();
        engine->SeldayDate->SetVojDate(1, 2024, 2, 10, 12, 0, 0, 0);
    }
    TVojSelday *engine = nullptr;
};

TEST_F(SeldayScreensTest, TheDayOfTheLunarNewYearInBothViews)
{
    engine->AccSelday();
    ASSERT_EQ(engine->SeldayDate->P4[PillarDay].TG(), 1); // a 甲 day
    const QString day = SeldayPage(*engine, TSeldayBookType::Day, FixedStyle());
    const QString hours = SeldayPage(*engine, TSeldayBookType::Hour, FixedStyle());
    EXPECT_EQ(day, ExpectedPage("day-2024-02-10.html", day));
    EXPECT_EQ(hours, ExpectedPage("hours-2024-02-10.html", hours));
    const QStringList rows = SeldayHourRows(*engine).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 12);
    EXPECT_TRUE(rows.first().contains(QStringLiteral("甲子</span><br><span class=\"Purple\">23~01")));
    EXPECT_TRUE(rows.first().contains(QStringLiteral("<td nowrap>戊午</td>")));
    EXPECT_TRUE(rows.last().contains(QStringLiteral("乙亥</span><br><span class=\"Purple\">21~23")));
    EXPECT_TRUE(rows.last().contains(QStringLiteral("<td nowrap>己巳</td>")));
    EXPECT_TRUE(day.startsWith(QStringLiteral("<html><head>\n<meta charset=\"UTF-8\"")));
    // The sun times are those of the page's day, whatever day the test runs:
    // in February true solar time runs about fourteen minutes slow.
    EXPECT_TRUE(day.contains(QStringLiteral("<span class=\"Blue\">慢</span> <span class=\"Red\">14</span> 分")));
    EXPECT_TRUE(day.contains(QStringLiteral("<body background=\"/image/BackRed.png\">")));
    EXPECT_TRUE(hours.contains(QStringLiteral("<body background=\"/image/BackYellow.png\">")));
}

// The solar term of the day with its zone and time: the zone's place said
// once (its display name already holds it), the time in the interface's
// own form; the term stays the art's word.
TEST_F(SeldayScreensTest, TheSolarTermRowNamesItsZoneOnceInTheInterfacesLanguage)
{
    const QString data = testenv::SourceDir() + QStringLiteral("/data/");
    const bool made = !ZoneDictionary;
    if (made)
        ZoneDictionary = std::make_unique<TVojTimeZoneDic>();
    engine->SeldayDate->SetVojDate(1, 2023, 12, 22, 12, 0, 0, 0);
    engine->AccSelday();
    ASSERT_EQ(engine->SeldayDate->JHnToday % 24, 23); // 冬至, 11:27 in Taipei
    const struct
    {
        int Lang;
        const char *Folder, *Row;
    } cases[] = {
        {LangTW, "tw",
         "<span class=\"Blue\">冬至</span> <span class=\"Green\">(台北時間)</span> "
         "<span class=\"Red\">11</span> 時 <span class=\"Red\">27</span> 分"},
        {LangEN, "en_",
         "<span class=\"Blue\">冬至</span> <span class=\"Green\">(Taipei Time)</span> "
         "<span class=\"Red\">11:27</span></td>"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(ZoneDictionary->Init(data + "data/TimeZone.id", data + "lang/" + c.Folder + "/TimeZone.lng"));
        GlobalLang->SetLangID(c.Lang);
        const QString day = SeldayPage(*engine, TSeldayBookType::Day, FixedStyle());
        GlobalLang->SetLangID(LangTW);
        EXPECT_TRUE(day.contains(QString::fromUtf8(c.Row))) << c.Folder << ":\n" << day.toStdString();
        EXPECT_FALSE(day.contains(QStringLiteral("))"))) << c.Folder;
    }
    if (made)
        ZoneDictionary.reset();
    else
        ZoneDictionary->Init(data + "data/TimeZone.id", data + "lang/tw/TimeZone.lng");
}

TEST_F(SeldayScreensTest, EmptyListsReadNotTakenAndHiddenSpiritsStayHidden)
{
    engine->AccSelday();
    engine->VojSeldayOp->SelUseShow.fill(false);
    engine->VojSeldayOp->SelGodBadShow.fill(true);
    engine->SelGodBad[150] = engine->SelGodBad[151] = engine->SelGodBad[152] = true;
    const QString day = SeldayPage(*engine, TSeldayBookType::Day, FixedStyle());
    const QString notTaken = QStringLiteral("不取") + SeldayItemSeparator + QStringLiteral("</td></tr>");
    EXPECT_EQ(day.count(notTaken), 3);
    for (int i : {150, 151, 152})
        EXPECT_FALSE(day.contains(Term::SelGodBad.value(i) + SeldayItemSeparator)) << i;
}

// On a day holding a middle term the second noble pair is the one of the
// other side of the term: 氣前 names the pair before it, 氣後 the one after.
TEST_F(SeldayScreensTest, TheSecondNoblePairIsLabelledBySideOfTheMiddleTerm)
{
    const auto pairAt = [this](double Moment) {
        TVojSelday other;
        other.VojSeldayOp->Assign(*engine->VojSeldayOp);
        other.SeldayDate->Assign(*engine->SeldayDate);
        other.SeldayDate->SetInputDateTime(Moment);
        other.AccSelday();
        QString s;
        for (int b : other.DTHour)
            if (b >= 0)
                s += Term::Bran.value(b);
        return s;
    };
    int checked[2] = {0, 0};
    TVojDate &date = *engine->SeldayDate;
    date.SetVojDate(1, 2024, 1, 1, 0, 0, 0, 0);
    for (int n = 0; n < 366 * 2; ++n) {
        date.SetInputDateTime(std::floor(date.InputDateTime()) + (n % 2 ? 23.9 / 24 : 0.1 / 24) + (n % 2 ? 0 : 1));
        engine->AccSelday();
        if (date.JHnToday < 0 || date.JHnToday % 2 == 0)
            continue;
        int y = 0, mo = 0, dd = 0, hh = 0, mi = 0, se = 0;
        date.AccJHDateTime(date.JHnToday, y, mo, dd, hh, mi, se);
        const double term = EncodeDayNumber(TWord(y), TWord(mo), TWord(dd)) + (hh * 3600 + mi * 60 + se) / 86400.0;
        const QString text = SeldayNobleHoursText(*engine);
        const bool after = date.JHn == date.JHnToday;
        const QString own = pairAt(date.InputDateTime());
        const QString other = pairAt(term + (after ? -30.0 : 30.0) / 86400);
        // A pair with no hour (both dropped) is not shown.
        // Each pair ends in the separator, the first one right after it.
        EXPECT_TRUE(text.endsWith(SeldayItemSeparator)) << text.toStdString();
        if (other == own || other.isEmpty()) {
            EXPECT_FALSE(text.contains(QStringLiteral("氣"))) << text.toStdString();
            EXPECT_EQ(text.count(SeldayItemSeparator), 1) << text.toStdString();
            continue;
        }
        const QString label = after ? QStringLiteral("氣前") : QStringLiteral("氣後");
        const int at = text.indexOf(label);
        ASSERT_GE(at, 1) << text.toStdString();
        EXPECT_EQ(text.mid(at - 1, 1), SeldayItemSeparator) << text.toStdString();
        EXPECT_EQ(text.count(SeldayItemSeparator), 2) << text.toStdString();
        QString shown;
        static const QRegularExpression span(QStringLiteral("<span class=\"RedB\">(.)</span>"));
        for (auto m = span.globalMatch(text.mid(at)); m.hasNext();)
            shown += m.next().captured(1);
        EXPECT_EQ(shown, other) << text.toStdString();
        ++checked[after ? 1 : 0];
    }
    EXPECT_GT(checked[0], 0);
    EXPECT_GT(checked[1], 0);
}

TEST(SeldayTestBlockTest, OneRowPerPersonOneCheckPerLine)
{
    const QString row = QStringLiteral("<tr bgcolor=\"#E6E6FF\" valign=\"top\"><td nowrap width=\"1%\">");
    const QString bad = QStringLiteral("<span class=\"RedB\">(凶)</span>");
    struct Case
    {
        const char *test;
        int rows;
        const char *holds;
    };
    const Case cases[] = {
        {"1980庚申:時沖(凶)日刑(六合解)", 1, "1980庚申：</td><td>時沖%1<br>日刑(六合解)"},
        // Two people, and the first person's supports after the checks.
        {"1980庚申:日沖(凶)1985乙丑:日殺(凶)六合.進貴.", 2, "1985乙丑：</td><td>日殺%1<br>六合<br>進貴"},
        {"年三殺方(不判斷)", 1, "年三殺方(不判斷)<br>"},
    };
    for (const Case &c : cases) {
        const QString block = SeldayTestBlock(QString::fromUtf8(c.test), FixedStyle());
        SCOPED_TRACE(c.test);
        EXPECT_TRUE(block.startsWith(QStringLiteral("驗算：<table cellpadding=\"0\"")));
        EXPECT_TRUE(block.endsWith(QStringLiteral("</table></td></tr></table><p>")));
        EXPECT_EQ(block.count(row), c.rows);
        EXPECT_TRUE(block.contains(row + QString::fromUtf8(c.holds).replace(QStringLiteral("%1"), bad)))
            << block.toStdString();
        EXPECT_FALSE(block.contains(QStringLiteral("100%%")));
    }
    EXPECT_EQ(SeldayTestBlock(QString(), FixedStyle()), QString());
}

TEST_F(SeldayScreensTest, TheSearchsCheckAndNoticeOnThePage)
{
    TSeldayFrame frame;
    frame.ShowFrame(QString(), [](QObject *) {});
    EXPECT_FALSE(frame.PageText().contains(QStringLiteral("驗算：")));
    const QString check = QStringLiteral("1980庚申:時沖(凶)");
    frame.ShowSelday(true, check);
    EXPECT_TRUE(frame.PageText().contains(SeldayTestBlock(check, SeldayCurrentPageStyle())));
    EXPECT_TRUE(frame.PageText().contains(QStringLiteral("吉神")));
    // The label cell keeps its line in the panel.
    const QTextBlock label = frame.HtPanel1->document()->find(QStringLiteral("1980庚申")).block();
    ASSERT_TRUE(label.isValid());
    EXPECT_TRUE(label.blockFormat().nonBreakableLines());
    // Shown above the day's table, in the day view only.
    EXPECT_LT(frame.PageText().indexOf(QStringLiteral("驗算：")), frame.PageText().indexOf(QStringLiteral("吉神")));
    // The page's own steps leave the search's check behind.
    frame.IncDayButton->click();
    EXPECT_FALSE(frame.PageText().contains(QStringLiteral("驗算：")));
    frame.SelHourButton->click();
    frame.ShowSelday(true, check);
    EXPECT_FALSE(frame.PageText().contains(QStringLiteral("驗算：")));
    frame.SeldayButton->click();

    // A notice replaces the day in the page's look.
    frame.ShowNotice(QStringLiteral("請選擇日期下方的時辰！"));
    const QString &page = frame.PageText();
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html><head>")));
    EXPECT_TRUE(page.contains(QStringLiteral("BackRed.png\">\n請選擇日期下方的時辰！\n</body>\n</html>")));
    EXPECT_FALSE(page.contains(QStringLiteral("吉神")));
    EXPECT_TRUE(frame.HtPanel1->toPlainText().contains(QStringLiteral("請選擇日期下方的時辰！")));
    testpics::Save(&frame, QStringLiteral("selday-notice"));
    frame.ShowSelday(true, check);
    testpics::Save(&frame, QStringLiteral("selday-verification"));
}

TEST_F(SeldayScreensTest, TheDayPageReadsInBothStylesAndLanguages)
{
    const TDeliveredImages images;
    ASSERT_FALSE(images.Copied().isEmpty());
    QFile delivered(ImageFolder() + QStringLiteral("voj.css"));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(delivered.readAll());
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        TSeldayFrame frame;
        frame.resize(420, 760);
        frame.show();
        frame.ShowFrame(QString(), [](QObject *) {});
        // The delivered sheet and the page's rose paper, in either style.
        EXPECT_TRUE(frame.HtPanel1->document()->defaultStyleSheet().contains(sheet)) << Tag.toStdString();
        const QImage page = frame.HtPanel1->viewport()->grab().toImage();
        const QColor paper = page.pixelColor(page.width() - 4, page.height() - 4);
        EXPECT_TRUE(paper.red() > 240 && paper.green() < 248 && paper.red() - paper.blue() > 8)
            << Tag.toStdString() << " " << paper.name().toStdString();
        for (const QString &line : contrastwalk::Faint(&frame, {QStringLiteral("DateHost")}))
            faint << Tag + QStringLiteral(": ") + line;
        testpics::Save(&frame, QStringLiteral("dayPage-") + Tag);
    });
    faint.removeDuplicates();
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint.mid(0, 60));
}

TEST_F(SeldayScreensTest, ThePageFrameStepsTheEnginesDateAndSwitchesViews)
{
    TSeldayFrame frame;
    frame.ShowFrame(QString(), [](QObject *) {});
    EXPECT_TRUE(frame.PageText().contains(QStringLiteral("BackRed.png")));
    const double start = std::floor(engine->SeldayDate->InputDateTime());
    frame.IncDayButton->click();
    EXPECT_EQ(std::floor(engine->SeldayDate->InputDateTime()), start + 1);
    frame.DecDayButton->click();
    frame.DecDayButton->click();
    EXPECT_EQ(std::floor(engine->SeldayDate->InputDateTime()), start - 1);
    frame.IncDayButton->click();
    testpics::Save(&frame, QStringLiteral("selday-day-view"));
    frame.SelHourButton->click();
    EXPECT_EQ(frame.SeldayBookType, TSeldayBookType::Hour);
    EXPECT_TRUE(frame.PageText().contains(QStringLiteral("BackYellow.png")));
    testpics::Save(&frame, QStringLiteral("selday-hour-view"));
    // An hour from the list is applied at once, the page rebuilt shortly after.
    frame.HourCB->setCurrentIndex(5);
    EXPECT_EQ(engine->SeldayDate->Hour(), 10);
}

class MonthFrameTest : public SeldayScreensTest
{
protected:
    void SetUp() override
    {
        SeldayScreensTest::SetUp();
        opener = std::make_unique<TVojDate>(false);
        opener->SetVojDate(1, 2024, 6, 15, 10, 0, 0, 0);
        frame = std::make_unique<TMonthFrame>();
    }
    void TearDown() override
    {
        frame.reset();
        SeldayScreensTest::TearDown();
    }
    void Open(int Module)
    {
        soft->NowVojSoft = Module;
        frame->ShowFrame(
            QString(), [this](QObject *) { ++closes; }, opener.get());
    }
    void Pick(int Day)
    {
        TVojDate d(false);
        d.SetVojDate(1, 2024, 6, Day, 0, 0, 0, 0);
        frame->VojCalendar1->SetSelectDateTime(d.InputDateTime());
    }
    std::unique_ptr<TVojDate> opener;
    std::unique_ptr<TMonthFrame> frame;
    int closes = 0;
};

TEST_F(MonthFrameTest, TheMenuPositionsMapToTheTwentyOneLayouts)
{
    Open(30);
    // Position of each layout by its ordinal: none, year, month, day, hour chart.
    const int positions[21] = {0, 20, 21, 22, 23, 24, 14, 15, 16, 17, 18, 8, 9, 10, 11, 12, 2, 3, 4, 5, 6};
    for (int kind = 0; kind < 21; ++kind) {
        SCOPED_TRACE(kind);
        frame->MenuFrameShow(frame->ShowCMDJButton);
        EXPECT_EQ(frame->CMDJMenuID[std::size_t(kind)], positions[kind]);
        frame->MenuFrame->MenuIndex = positions[kind];
        frame->MenuFrameClose();
        EXPECT_EQ(int(frame->VojCalendar1->ShowCMDJType()), kind);
        const bool hourChart = kind >= 16;
        EXPECT_EQ(!frame->IncHourButton->isHidden(), hourChart);
        EXPECT_EQ(frame->DateText->text().endsWith(QStringLiteral("時盤】")), hourChart);
        EXPECT_EQ(frame->DateText->text().contains(QStringLiteral("【")), kind > 0);
        WaitForRelease();
    }
    // A header chooses nothing.
    frame->MenuFrameShow(frame->ShowCMDJButton);
    frame->MenuFrame->MenuIndex = 1;
    frame->MenuFrameClose();
    EXPECT_EQ(int(frame->VojCalendar1->ShowCMDJType()), 20);
    WaitForRelease();
    frame->MenuFrameShow(frame->ShowCMDJButton);
    frame->MenuFrame->MenuIndex = 8;
    frame->MenuFrameClose();
    testpics::Save(frame.get(), QStringLiteral("month-calendar"));
}

// A month of six weeks at a laptop's size, in both styles and languages:
// its sixth week lies whole inside the calendar and the window.
TEST_F(MonthFrameTest, ASixWeekMonthShowsItsLastWeekWhole)
{
    opener->SetVojDate(1, 2024, 6, 15, 10, 0, 0, 0); // 1 June is a Saturday: six weeks
    QStringList cut;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        form->resize(1366, 768);
        form->show();
        frame = std::make_unique<TMonthFrame>(form.get());
        Open(30);
        QCoreApplication::processEvents();
        TVojCalendarMonth *month = frame->VojCalendar1;
        QWidget *window = form.get();
        const QRect shown = QRect(month->mapTo(window, QPoint(0, 0)), month->size()) & window->rect();
        const QRectF last = month->GetDayRect(41, 1).translated(month->mapTo(window, QPoint(0, 0)));
        if (!QRectF(shown).contains(last))
            cut << QStringLiteral("%1: the last week's cell %2,%3 %4x%5 outside %6,%7 %8x%9")
                       .arg(Tag)
                       .arg(last.x())
                       .arg(last.y())
                       .arg(last.width())
                       .arg(last.height())
                       .arg(shown.x())
                       .arg(shown.y())
                       .arg(shown.width())
                       .arg(shown.height());
        testpics::Save(window, QStringLiteral("month-six-weeks-") + Tag);
        frame->CancelButton->click();
        WaitForRelease();
        frame.reset();
    });
    EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);
}

// On a phone's width every word of the bar above the calendar keeps clear
// of its button's edges (the English words are the longer ones).
TEST_F(MonthFrameTest, OnAPhonesWidthTheBarsWordsKeepClearOfTheirEdges)
{
    constexpr int Clearance = 6; // each side, between the word's ink and the edge
    QStringList tight;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        form->resize(360, 640);
        form->show();
        frame = std::make_unique<TMonthFrame>(form.get());
        Open(30);
        const auto check = [&] {
            QCoreApplication::processEvents();
            for (QPushButton *b :
                 {frame->ShowCMDJButton, frame->DecHourButton, frame->IncHourButton, frame->TodayButton,
                  frame->MoonPhaseButton, frame->DecMonthButton, frame->IncMonthButton}) {
                if (!b->isVisible())
                    continue;
                const int ink = QFontMetrics(b->font()).horizontalAdvance(b->text());
                if (b->width() - ink < 2 * Clearance)
                    tight << QStringLiteral("%1 %2 \"%3\": %4 wide for %5")
                                 .arg(Tag, b->objectName(), b->text())
                                 .arg(b->width())
                                 .arg(ink);
            }
        };
        check();
        testpics::Save(form.get(), QStringLiteral("month-phone-") + Tag);
        // The hour chart adds the hour steps to the bar.
        frame->MenuFrameShow(frame->ShowCMDJButton);
        frame->MenuFrame->MenuIndex = frame->CMDJMenuID[16];
        frame->MenuFrameClose();
        WaitForRelease();
        EXPECT_TRUE(frame->IncHourButton->isVisible());
        check();
        testpics::Save(form.get(), QStringLiteral("month-phone-hour-") + Tag);
        frame->CancelButton->click();
        WaitForRelease();
        frame.reset();
    });
    EXPECT_TRUE(tight.isEmpty()) << englishforms::Lines(tight);
}

TEST_F(MonthFrameTest, InEnglishTheBoardsAndWeekdaysAreEnglishWords)
{
    // The boards' names (not the script's Chinese names), the hour's branch
    // and the weekday heads follow the interface.
    struct Row
    {
        int Lang;
        QString Boards, Weekdays, HourSuffix;
    };
    for (const Row &r :
         {Row{LangTW, "時盤|日盤|月盤|年盤", "日一二三四五六", "【巳時盤】"},
          Row{LangEN, "Hour chart|Day chart|Month chart|Year chart", "SunMonTueWedThuFriSat", "【Si Hour chart】"}}) {
        std::unique_ptr<englishforms::TEnglishScope> english;
        if (r.Lang == LangEN) {
            english = std::make_unique<englishforms::TEnglishScope>();
            GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
        }
        frame = std::make_unique<TMonthFrame>();
        Open(30);
        frame->MenuFrameShow(frame->ShowCMDJButton);
        QStringList boards;
        for (int i = 0; i < frame->MenuFrame->MenuAry.size(); ++i)
            if (frame->MenuFrame->MenuAry[i].startsWith(QLatin1Char('-')))
                boards << frame->MenuFrame->MenuAry[i].mid(1);
        EXPECT_EQ(boards.join(u'|'), r.Boards);
        frame->MenuFrame->MenuIndex = frame->CMDJMenuID[16];
        frame->MenuFrameClose();
        EXPECT_TRUE(frame->DateText->text().endsWith(r.HourSuffix)) << frame->DateText->text().toStdString();
        // The year's pillar before the date reads in the same language.
        EXPECT_TRUE(frame->DateText->text().startsWith(r.Lang == LangEN ? QStringLiteral("Jia-Chen 15/06/2024")
                                                                        : QStringLiteral("甲辰")))
            << frame->DateText->text().toStdString();
        QString weekdays;
        for (int day = 1; day <= 7; ++day)
            weekdays += WeekdayHead(day);
        EXPECT_EQ(weekdays, r.Weekdays);
        if (r.Lang == LangEN)
            testpics::Save(frame.get(), QStringLiteral("month-calendar-en"));
        WaitForRelease();
    }
}

TEST_F(MonthFrameTest, APickedDayActsByModule)
{
    // The month module: the opener's date follows the pick, the screen stays.
    Open(30);
    frame->IncMonthButton->click();
    EXPECT_EQ(opener->Month(), 6); // moves alone leave the opener's date
    Pick(20);
    EXPECT_EQ(opener->Day(), 20);
    EXPECT_EQ(opener->Hour(), 10);
    EXPECT_EQ(closes, 0);
    // Date selection: the day page opens over the calendar.
    Open(4);
    Pick(21);
    ASSERT_TRUE(frame->SeldayFrame);
    EXPECT_TRUE(frame->SeldayFrame->IsAttached());
    EXPECT_TRUE(frame->DialogPanel->isHidden());
    frame->SeldayFrame->IncDayButton->click();
    EXPECT_EQ(closes, 0);
    // Any other module closes, and the Qi Men cast takes the calendar's date.
    Open(2);
    Pick(22);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(soft->VojCMDJ->MyCMDJ().CMDJDate().Day(), 22);
}

// The day page is kept between showings: a chart colour mode chosen in the
// meantime reaches its date panel as it reaches the month table under it.
TEST_F(MonthFrameTest, TheKeptDayPageFollowsTheChartColourModeAtEveryShowing)
{
    soft->SysOp->MpColorMode = 0;
    Open(4);
    Pick(21);
    ASSERT_TRUE(frame->SeldayFrame && frame->SeldayFrame->IsAttached());
    EXPECT_FALSE(frame->SeldayFrame->MpInvertEffect->isEnabled());
    frame->SeldayFrame->CancelButtonClick();
    WaitForRelease();
    soft->SysOp->MpColorMode = 1;
    Open(4);
    EXPECT_TRUE(frame->MpInvertEffect->isEnabled());
    Pick(22);
    ASSERT_TRUE(frame->SeldayFrame->IsAttached());
    EXPECT_TRUE(frame->SeldayFrame->MpInvertEffect->isEnabled());
    soft->SysOp->MpColorMode = 0;
}

TEST_F(MonthFrameTest, TheYearEntryKeepsTheYearForTextThatIsNoNumber)
{
    Open(30);
    frame->SetYearText(QStringLiteral("1999"));
    EXPECT_EQ(frame->VojCalendar1->VojDate->Year(), 1999);
    frame->SetYearText(QStringLiteral("abc"));
    EXPECT_EQ(frame->VojCalendar1->VojDate->Year(), 1999);
    EXPECT_EQ(opener->Year(), 2024);
}
} // namespace

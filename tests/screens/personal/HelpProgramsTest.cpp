// The help programs of the birth-date and day-master blocks ("BgInfo",
// "BgTgVal") as delivered in every language folder, and the pages they write
// when the chart screen, opened as the module list opens it, is tapped.
//
// The programs are written once, in the indented text form, as a template
// (tools/help_programs/<name>.txt) with each language's words
// (tools/help_programs/<language>.txt) put in; the simplified Chinese ones
// are the traditional ones converted as the program converts its term table,
// so that their command words are the words the simplified table reads.
// Run with VOJ_WRITE_PROGRAMS=1 to write the delivered files.
#include "PersonalFixture.h"

#include "charts/timeline/VojMpBg.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBSoft.h"
#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/lang/VojTermKeepC2C.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/xml/VojXML.h"
#include "screens/personal/FrmMpFate.h"
#include "app/VojScreensRegistry.h"
#include "screens/scripts/FrmProgList.h"
#include "screens/scripts/VojProgListData.h"
#include "script/interpreter/VojProg.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/main/VojModuleScreens.h"
#include "support/Pictures.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

const QStringList HelpPrograms{QStringLiteral("BgInfo"), QStringLiteral("BgTgVal")};

QString SourceText(const QString &RelativePath)
{
    QFile file(testenv::SourceDir() + QLatin1Char('/') + RelativePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// "[Key]" lines open a word; the lines up to the next one are its text.
QMap<QString, QString> ReadWords(const QString &Text)
{
    static const QRegularExpression head(QStringLiteral("^\\[(\\w+)\\]$"));
    QMap<QString, QStringList> lines;
    QString key;
    for (const QString &line : Text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = head.match(line);
        if (m.hasMatch())
            key = m.captured(1);
        else if (!key.isEmpty())
            lines[key].append(line);
    }
    QMap<QString, QString> words;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        QStringList body = it.value();
        while (!body.isEmpty() && body.last().isEmpty())
            body.removeLast();
        words.insert(it.key(), body.join(QLatin1Char('\n')));
    }
    return words;
}

// "{{each C1:K1|C2:K2}}" ... "{{end}}" repeats its lines for every pair
// with {{C}} and {{K}} put in; every other {{Word}} is the language's word.
QString ComposeProgram(const QString &Template, const QMap<QString, QString> &Words)
{
    static const QRegularExpression each(QStringLiteral("^\\{\\{each (.*)\\}\\}$"));
    static const QRegularExpression word(QStringLiteral("\\{\\{(\\w+)\\}\\}"));
    const QStringList lines = Template.split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = each.match(lines[i]);
        if (!m.hasMatch()) {
            out.append(lines[i]);
            continue;
        }
        const qsizetype end = lines.indexOf(QStringLiteral("{{end}}"), i);
        for (const QString &pair : m.captured(1).split(QLatin1Char('|'))) {
            const QString c = pair.section(QLatin1Char(':'), 0, 0), k = pair.section(QLatin1Char(':'), 1);
            for (qsizetype j = i + 1; j < end; ++j)
                out.append(QString(lines[j]).replace(QStringLiteral("{{C}}"), c).replace(QStringLiteral("{{K}}"), k));
        }
        i = end;
    }
    QString text = out.join(QLatin1Char('\n'));
    QString result;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += text.mid(from, m.capturedStart() - from) + Words.value(m.captured(1), m.captured(0));
        from = m.capturedEnd();
    }
    return result + text.mid(from);
}

QString ProgramText(const QString &Name, int Lang)
{
    const QString words = SourceText(QStringLiteral("tools/help_programs/") +
                                     LangIDNames[Lang == LangCN ? LangTW : Lang] + QStringLiteral(".txt"));
    const QString text = ComposeProgram(
        SourceText(QStringLiteral("tools/help_programs/") + Name + QStringLiteral(".txt")), ReadWords(words));
    return Lang == LangCN ? InterfaceToSimplified(text) : text;
}

QString ProgramCaption(const QString &Name, int Lang)
{
    const QString words = SourceText(QStringLiteral("tools/help_programs/") +
                                     LangIDNames[Lang == LangCN ? LangTW : Lang] + QStringLiteral(".txt"));
    const QString caption = ReadWords(words).value(Name + QStringLiteral("Caption"));
    return Lang == LangCN ? InterfaceToSimplified(caption) : caption;
}

QString DeliveredPath(const QString &Name, int Lang)
{
    return testenv::SourceDir() + QStringLiteral("/data/prog/") + LangIDNames[Lang] + QLatin1Char('/') +
           GetModuleFolder(0) + QLatin1Char('/') + Name + QStringLiteral(".prg");
}

QByteArray ReadBytes(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every language folder holds both programs, each its source as the
// program's own file form writes it.
TEST(HelpProgramsFiles, EveryLanguageFolderHoldsBothProgramsAsTheirSourcesGiveThem)
{
    const bool write = qEnvironmentVariableIsSet("VOJ_WRITE_PROGRAMS");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int lang = 0; lang < LangCount; ++lang)
        for (const QString &name : HelpPrograms) {
            SCOPED_TRACE((LangIDNames[lang] + QLatin1Char('/') + name).toStdString());
            const QString text = ProgramText(name, lang);
            ASSERT_FALSE(text.contains(QStringLiteral("{{"))) << "a word the language does not give";
            // The text form knows its command words by the language's term table.
            GlobalLang->SetLangID(lang);
            TVojProg writer(nullptr);
            writer.LoadFromText(text);
            // The script lists name a program by its root element.
            const QString caption = ProgramCaption(name, lang);
            ASSERT_FALSE(caption.isEmpty() || caption.contains(QLatin1Char(' ')));
            writer.ProgXML->Root()->SetName(caption);
            const QString built = dir.filePath(LangIDNames[lang] + name + QStringLiteral(".prg"));
            ASSERT_TRUE(writer.SaveToFile(built, false));
            const QByteArray bytes = ReadBytes(built);
            if (write) {
                QDir().mkpath(QFileInfo(DeliveredPath(name, lang)).path());
                QFile out(DeliveredPath(name, lang));
                ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(bytes);
            }
            EXPECT_EQ(ReadBytes(DeliveredPath(name, lang)), bytes) << "out of step with its source";
            TProgList listed;
            ReadProgHeader(DeliveredPath(name, lang), listed);
            EXPECT_EQ(listed.ProgName, caption);
        }
    GlobalLang->SetLangID(LangTW);
}

// The chart screen as the module list opens it, in each language, with the
// delivered help programs in the program folder.
class HelpProgramsTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        soft->NowVojSoft = 1;
        soft->UseBirDB = true;
        soft->MyData().NameSrc = QStringLiteral("王小明");
        soft->MyData().Sex = 1;
        soft->MyData().FateDate().SetVojDate(1, 1990, 6, 15, 10, 30, 0, 0);
        soft->SysOp->LastMp[1] = TMpFateFrame::mmBgMp;
        for (int lang = 0; lang < LangCount; ++lang)
            for (const QString &name : HelpPrograms) {
                const QString target = ProgFolder() + LangIDNames[lang] + QLatin1Char('/') + GetModuleFolder(0) +
                                       QLatin1Char('/') + name + QStringLiteral(".prg");
                QDir().mkpath(QFileInfo(target).path());
                QFile::remove(target);
                ASSERT_TRUE(QFile::copy(DeliveredPath(name, lang), target)) << target.toStdString();
                copied.append(target);
            }
    }
    void TearDown() override
    {
        screen.reset();
        ClearModuleScreens();
        for (const QString &file : copied) {
            QFile::remove(file);
            QDir().rmdir(QFileInfo(file).path()); // only a folder left empty
        }
        // The language folders this test made would make the programs of
        // the other tests' folders look for their own language's copies.
        for (int lang = 1; lang < LangCount; ++lang)
            QDir(ProgFolder() + LangIDNames[lang]).removeRecursively();
        GlobalLang->SetLangID(LangTW);
        PersonalTest::TearDown();
    }
    void OpenScreen(int Lang, int Module = 1)
    {
        soft->NowVojSoft = Module;
        soft->SysOp->LangID = Lang;
        GlobalLang->SetLangID(Lang);
        ClearModuleScreens();
        RegisterScreens();
        const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::MpFate);
        ASSERT_NE(entry, nullptr);
        screen.reset(entry->Create(form.get()));
        auto *fate = qobject_cast<TMpFateFrame *>(screen.get());
        ASSERT_NE(fate, nullptr);
        entry->Show(fate, {QString(), Module, 0}, [](QObject *) {});
        if (Module == 1) {
            ASSERT_NE(dynamic_cast<TVojMpBg *>(fate->NowMp), nullptr);
        }
    }
    TMpFateFrame *Screen() const { return qobject_cast<TMpFateFrame *>(screen.get()); }
    // Taps a block of the four-pillar chart and returns the page shown over
    // the screen, under the caption Word.
    QString TapAndRead(QWidget *Block, const char *Word)
    {
        TMpFateFrame *fate = Screen();
        QTest::mouseClick(Block, Qt::LeftButton, {}, Block->rect().center());
        if (!QTest::qWaitFor([fate] {
                return fate->VojProg1->ProgStop && fate->HtmlViewFrame && fate->HtmlViewFrame->IsAttached();
            }))
            return QString();
        // The page is drawn once the view has loaded it.
        if (QWebEngineView *view = fate->HtmlViewFrame->WebBrowser1) {
            QSignalSpy loaded(view, &QWebEngineView::loadFinished);
            loaded.wait(10000);
            QTest::qWait(300);
        }
        EXPECT_EQ(fate->VojProg1->ProgError.ID, 0) << fate->VojProg1->ProgError.Report().toStdString();
        EXPECT_EQ(fate->ProgCaption, Translate(QLatin1String(Word)));
        return fate->HtmlViewFrame->HtmlText;
    }
    void CloseView()
    {
        Screen()->HtmlViewFrame->CancelButtonClick();
        WaitForRelease();
    }
    std::unique_ptr<TVojFrame> screen;
    QStringList copied;
};

// A tap on the birth-date block writes the page of the person's date in
// the shown language: solar and lunar date, the four pillars and the terms
// before and after; a tap on the day master the page of the stems' scores,
// whose totals are the engine's.
TEST_F(HelpProgramsTest, BirthDateAndDayMasterTapsWriteTheirPagesInEveryLanguage)
{
    // 1990-06-15 10:30: lunar 庚午 year, fifth month, day 23; pillars 庚午
    // 壬午 辛亥 癸巳; between 芒種 (June 6) and 夏至 (June 21).
    const struct
    {
        int Lang;
        const char *Solar, *Lunar, *TermBefore, *TermAfter;
        // 丁 to the day master 辛, and 辛's state in a fire month, in the
        // page's language.
        const char *TenGod, *State;
    } rows[] = {
        {LangTW, "1990年6月15日 10時30分", "庚午年（1990）五月廿三", "芒種", "夏至", "七殺", "「死」"},
        {LangCN, "1990年6月15日 10时30分", "庚午年（1990）五月廿三", "芒种", "夏至", "七杀", "「死」"},
        {LangJP, "1990年6月15日 10時30分", "庚午年（1990）5月23日", "芒種", "夏至", "七殺", "「死」"},
        {LangEN, "1990-6-15 10:30", "year 庚午 (1990), month 5, day 23", "Grain in Ear", "Summer Solstice",
         "Seven Killings", "state is dead"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(LangIDNames[row.Lang].toStdString());
        OpenScreen(row.Lang);
        if (HasFatalFailure())
            return;
        auto *chart = dynamic_cast<TVojMpBg *>(Screen()->NowMp);
        const QString info = TapAndRead(chart->VojMpDateBir1, "BgInfo");
        for (const char *text : {row.Solar, row.Lunar, row.TermBefore, row.TermAfter, "王小明", "庚午", "壬午", "辛亥",
                                 "癸巳", "1990/6/6 6:46:18", "1990/6/21 23:32:47"})
            EXPECT_TRUE(info.contains(QString::fromUtf8(text))) << text << '\n' << info.toStdString();
        // The simplified pages are simplified throughout, also where the
        // converter keeps a character that names too can hold.
        if (row.Lang == LangCN) {
            EXPECT_FALSE(info.contains(QStringLiteral("於"))) << info.toStdString();
        }
        testpics::Save(form.get(), QStringLiteral("help-bginfo-") + LangIDNames[row.Lang]);
        CloseView();

        const TVojFate &fate = *soft->VojFate;
        const QString values = TapAndRead(chart->VojMpBgDayWon1, "BgTgVal");
        for (const QString &text : {QStringLiteral("辛"), QString::number(fate.DayWon), QString::number(fate.DayWon1),
                                    QString::fromUtf8(row.TenGod), QString::fromUtf8(row.State)})
            EXPECT_TRUE(values.contains(text)) << text.toStdString() << '\n' << values.toStdString();
        if (row.Lang == LangCN) {
            EXPECT_FALSE(values.contains(QStringLiteral("於"))) << values.toStdString();
        }
        if (row.Lang == LangEN) {
            for (const char *word : {"七殺", "忌神", "用神"})
                EXPECT_FALSE(values.contains(QString::fromUtf8(word))) << word << " on the English page";
        }
        testpics::Save(form.get(), QStringLiteral("help-bgtgval-") + LangIDNames[row.Lang]);
        CloseView();
        Screen()->CancelButtonClick();
        WaitForRelease();
    }
}

// A stored record opened as the record list opens it: with a place its page
// shows the clock time as entered and the place's true solar time; without
// one the chart takes the entered time as it is, and the page says that no
// true solar time was used instead of one for longitude 0.
TEST_F(HelpProgramsTest, TheDatePageShowsTheEnteredTimeAndTheTrueSolarTimeOnlyWithAPlace)
{
    const struct
    {
        int Lang;
        const char *Place; // with its longitude, in zone +8; none: no place
        double Longitude;
        int Hour, Minute;
        const char *Solar, *TrueSun, *DayPillar, *HourPillar;
    } rows[] = {
        // Shanghai, 121.47 E: mean time 5 min 53 s ahead of the zone, the
        // equation of time on March 10 about 10 min 30 s behind.
        {LangEN, "上海", 121.47, 8, 8, "Monday, 1924-3-10 8:08", "1924/3/10 8:03:", "戊子", "丙辰"},
        {LangTW, "上海", 121.47, 8, 8, "1924年3月10日 8時8分　星期一", "1924/3/10 8:03:", "戊子", "丙辰"},
        // Urumqi, 87.6 E: 2 h 10 min behind the zone, so the chart's moment
        // is the evening before; the row of the entered date keeps its day.
        {LangEN, "烏魯木齊", 87.6, 0, 30, "Monday, 1924-3-10 0:30", "1924/3/9 22:09:", "丁亥", "辛亥"},
        {LangEN, nullptr, 0, 8, 8, "Monday, 1924-3-10 8:08", "not used: the chart takes the time as entered", "戊子",
         "丙辰"},
        {LangTW, nullptr, 0, 8, 8, "1924年3月10日 8時8分　星期一", "未使用：以輸入的時間排盤", "戊子", "丙辰"},
        {LangJP, nullptr, 0, 8, 8, "1924年3月10日 8時8分（月曜日）", "使用しない：入力した時刻で作盤", "戊子", "丙辰"},
        {LangCN, nullptr, 0, 8, 8, "1924年3月10日 8时8分　星期一", "未使用：以输入的时间排盘", "戊子", "丙辰"},
    };
    for (const auto &row : rows) {
        const QString place = row.Place ? QString::fromUtf8(row.Place) : QString();
        SCOPED_TRACE((LangIDNames[row.Lang] + u' ' + place).toStdString());
        TMyData d;
        d.NameSrc = QStringLiteral("陳大文");
        d.Sex = 1;
        d.FateDate().SetVojDate(1, 1924, 3, 10, row.Hour, row.Minute, 0, 0);
        d.UseTimeZone = row.Place != nullptr;
        // A record with its correction off keeps the name it was given.
        d.Toponym = row.Place ? place : QStringLiteral("中原");
        if (row.Place) {
            d.Longitude = row.Longitude, d.Latitude = 35;
            d.TimeZone = QStringLiteral("Asia/Shanghai");
        }
        const int key = soft->VojDB->MyDataToDB(d, true, 0);
        ASSERT_GE(key, 0);
        TSQLiteQueryPtr query;
        ASSERT_TRUE(RunSQL(soft->VojDB->VojBirDB(), query, QStringLiteral("SELECT * FROM Bir WHERE iKey=:iKey"),
                           {{QStringLiteral("iKey"), key}}) &&
                    HasQueryRecords(query.get()));
        soft->DBToMyData(*query, soft->MyData(), true);
        OpenScreen(row.Lang);
        if (HasFatalFailure())
            return;
        auto *chart = dynamic_cast<TVojMpBg *>(Screen()->NowMp);
        const QString info = TapAndRead(chart->VojMpDateBir1, "BgInfo");
        // The page as read, without its markup.
        const QString read = QString(info).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        for (const char *text : {row.Solar, row.TrueSun, "陳大文", "甲子", "丁卯", row.DayPillar, row.HourPillar})
            EXPECT_TRUE(read.contains(QString::fromUtf8(text))) << text << '\n' << info.toStdString();
        // Only a place the chart was computed for is named.
        EXPECT_EQ(info.contains(d.Toponym), row.Place != nullptr) << info.toStdString();
        if (row.Minute == 8)
            testpics::Save(form.get(), QStringLiteral("help-bginfo-1924-") +
                                           QString::fromLatin1(row.Place ? "place-" : "noplace-") +
                                           LangIDNames[row.Lang]);
        CloseView();
        Screen()->CancelButtonClick();
        WaitForRelease();
    }
}

// The explanation button's list holds the help programs of the common
// folder under their own names, in the shown language.
TEST_F(HelpProgramsTest, TheExplanationListNamesTheHelpPrograms)
{
    for (const auto &[lang, info, values] : {std::tuple{LangTW, "八字資訊", "十神分數"},
                                             std::tuple{LangEN, "Four-pillar-information", "Ten-god-scores"}}) {
        SCOPED_TRACE(LangIDNames[lang].toStdString());
        OpenScreen(lang);
        if (HasFatalFailure())
            return;
        Screen()->DocButton->click();
        ASSERT_TRUE(Screen()->ProgListFrame && Screen()->ProgListFrame->isVisible());
        QStringList rows;
        const QListWidget *list = Screen()->ProgListFrame->ProgListView;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        for (const char *name : {info, values})
            EXPECT_TRUE(std::any_of(rows.cbegin(), rows.cend(),
                                    [name](const QString &Row) { return Row.endsWith(QString::fromUtf8(name)); }))
                << name << ' ' << rows.join(QLatin1Char('|')).toStdString();
        testpics::Save(form.get(), QStringLiteral("help-programs-list-") + LangIDNames[lang]);
        Screen()->ProgListFrame->CancelButtonClick();
        WaitForRelease();
        Screen()->CancelButtonClick();
        WaitForRelease();
    }
}

// Under simplified Chinese the explanation list offers the simplified copy
// of the four-pillar module's delivered program, and it runs to its page.
TEST_F(HelpProgramsTest, InSimplifiedChineseTheListRunsTheSimplifiedCopy)
{
    const QString rel = GetModuleFolder(1) + QStringLiteral("/八字基礎.prg");
    for (const int lang : {LangTW, LangCN}) {
        const QString name = lang == LangCN ? InterfaceToSimplified(rel) : rel;
        const QString target = ProgFolder() + LangIDNames[lang] + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(testenv::SourceDir() + QStringLiteral("/data/prog/") + LangIDNames[lang] +
                                    QLatin1Char('/') + name,
                                target));
        copied << target;
    }
    OpenScreen(LangCN);
    if (HasFatalFailure())
        return;
    Screen()->DocButton->click();
    TProgListFrame *list = Screen()->ProgListFrame.Frame();
    ASSERT_TRUE(list && list->isVisible());
    int row = -1;
    for (int i = 0; i < list->ProgListView->count(); ++i)
        if (list->ProgListView->item(i)->text().endsWith(QStringLiteral("八字基础")))
            row = i;
    ASSERT_GE(row, 0);
    list->ProgListViewItemClickEx(row);
    ASSERT_TRUE(list->HtmlViewFrame && list->HtmlViewFrame->isVisible());
    EXPECT_TRUE(list->HtmlViewFrame->HtmlText.contains(QStringLiteral("天干地支为八字命理的根本")))
        << list->HtmlViewFrame->HtmlText.toStdString();
    list->HtmlViewFrame->CancelButtonClick();
    list->CancelButtonClick();
    WaitForRelease();
}

// Every delivered program runs to its page from the list the chart screen's
// explanation button opens, in every language: the lists of the natal,
// star-palace and name modules offer the module's own program (the
// language's copy, or the traditional one) and the help programs of the
// common folder.
TEST_F(HelpProgramsTest, TheExplanationListsRunEveryDeliveredProgramInEveryLanguage)
{
    const QString source = testenv::SourceDir() + QStringLiteral("/data/prog/");
    for (QDirIterator it(source, {QStringLiteral("*.prg")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString from = it.next();
        const QString target = ProgFolder() + from.mid(source.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(from, target)) << target.toStdString();
        copied << target;
    }
    QStringList ran;
    for (int lang = 0; lang < LangCount; ++lang)
        for (const int module : {1, 3, 6}) {
            SCOPED_TRACE(LangIDNames[lang].toStdString() + ' ' + std::to_string(module));
            OpenScreen(lang, module);
            if (HasFatalFailure())
                return;
            Screen()->DocButton->click();
            TProgListFrame *list = Screen()->ProgListFrame.Frame();
            ASSERT_TRUE(list && list->isVisible());
            for (int dir = 0; dir < list->DirListView->count(); ++dir) {
                list->DirListView->setCurrentRow(dir);
                list->DirListViewItemClick();
                for (int row = 0; row < list->ProgListView->count(); ++row) {
                    const QString name = list->ProgListView->item(row)->text();
                    SCOPED_TRACE(name.toStdString());
                    list->ProgListViewItemClickEx(row);
                    EXPECT_EQ(list->VojProg1->ProgError.ID, 0) << list->VojProg1->ProgError.Report().toStdString();
                    ASSERT_TRUE(list->HtmlViewFrame && list->HtmlViewFrame->isVisible());
                    const QString page = list->HtmlViewFrame->HtmlText;
                    EXPECT_GT(page.size(), 200);
                    const QString file = list->VojProg1->PathFile.mid(ProgFolder().size());
                    if (lang == LangTW && !ran.contains(LangIDNames[lang] + u':' + file) &&
                        !testpics::Folder().isEmpty()) {
                        if (QWebEngineView *view = list->HtmlViewFrame->WebBrowser1) {
                            QSignalSpy loaded(view, &QWebEngineView::loadFinished);
                            loaded.wait(10000);
                            QTest::qWait(300);
                        }
                        testpics::Save(form.get(), QStringLiteral("delivered-") + QFileInfo(file).completeBaseName());
                    }
                    ran << LangIDNames[lang] + u':' + file;
                    list->HtmlViewFrame->CancelButtonClick();
                    WaitForRelease();
                }
            }
            list->CancelButtonClick();
            WaitForRelease();
            Screen()->CancelButtonClick();
            WaitForRelease();
        }
    // Each language reaches five programs: its two help programs and the
    // programs of the three modules.
    ran.removeDuplicates();
    EXPECT_EQ(ran.size(), 5 * LangCount) << ran.join(u'|').toStdString();
}

} // namespace

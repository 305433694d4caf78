/*
 * Tests switching the interface language and the word lists behind it. SetLangID on a TVojLang
 * manager reloads the term lists under Term, the words Translate reads and the items registered
 * with the manager, and the tests check each of these after a switch. TLang, the key-to-text
 * store, is tested apart from the manager, filled from the built-in lists or from small made-up
 * ones. Terms and words are shared by the whole process and outlast a local manager, so several
 * tests go back to LangTW before they end.
 */
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWordText.h"
#include "foundation/lang/VojTermEnglish.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A registered table that records its reloads.
class RecordingItem : public TVojLangItem
{
public:
    // The base class registers the item with the parent, which then owns it. The log and the flag
    // are only borrowed: the flag is written in the destructor, so it must outlive the manager,
    // while the log is touched only by InitLang.
    RecordingItem(TVojLang *parent, std::vector<int> *log, int id, bool *destroyed = nullptr)
        : TVojLangItem(parent), log_(log), id_(id), destroyed_(destroyed)
    {
    }
    ~RecordingItem() override
    {
        if (destroyed_)
            *destroyed_ = true;
    }
    // Packs item and language into one number: item 2 reloaded in English (3) logs 23. The
    // language read here is already the new one, so the manager must set its ID before it reloads
    // its items.
    void InitLang() override { log_->push_back(id_ * 10 + Parent()->LangID()); }

private:
    std::vector<int> *log_;
    int id_;
    bool *destroyed_;
};

} // namespace

TEST(VojLangStr, SystemLanguageOfLocale)
{
    struct Row
    {
        const char *locale;
        int id;
    };
    // IDs are 0 traditional Chinese, 1 simplified, 2 Japanese and 3 everything else. Script or
    // region decides between the two Chinese forms, so a bare "zh" falls to 3. Both separators are
    // accepted, and "zh-cn" or "JA" match whatever their case, unlike the last row.
    const Row rows[] = {
        {"zh-Hant-TW", 0},
        {"zh_TW", 0},
        {"zh-Hant-HK", 0},
        {"zh_HK", 0},
        {"zh-hk", 0},
        {"zh-TW", 0},
        {"zh-MO", 0},
        {"zh_MO", 0},
        {"zh-Hans-CN", 1},
        {"zh_CN", 1},
        {"zh-cn", 1},
        {"zh-SG", 1},
        {"zh_SG", 1},
        {"zh", 3},
        {"ja", 2},
        {"ja-JP", 2},
        {"ja_JP", 2},
        {"JA", 2},
        {"jpn", 2},
        {"ja-Latn", 2},
        {"ko-KR", 3},
        {"en-GB", 3},
        {"en", 3},
        {"", 3},
        // Starts-with tests keep their case.
        {"zh-hant-TW", 3},
    };
    for (const Row &row : rows)
        EXPECT_EQ(TVojLang::SystemLangIDOf(QString::fromLatin1(row.locale)), row.id) << row.locale;
    // The result depends on the machine that runs the test, so only its range can be checked.
    const int system = TVojLang::SystemLangID();
    EXPECT_TRUE(system >= 0 && system < LangCount);
}

TEST(VojLangStr, NamesAndPaths)
{
    EXPECT_EQ(LangIDNames[0], "tw");
    EXPECT_EQ(LangIDNames[3], "en_");
    EXPECT_EQ(LangIDLocales[1], "zh-CN");
    TVojLang lang(QStringLiteral("/lang/"));
    EXPECT_EQ(lang.LangIDPath(3), "/lang/en_/");
    // 4 is one past the last language, which gives an empty path and not a folder name.
    EXPECT_EQ(lang.LangIDPath(4), QString());
    // No language uses -1, so the first SetLangID counts as a change even when it selects 0.
    EXPECT_EQ(lang.LangID(), -1);
}

TEST(VojLangStr, SwitchingReloadsTermsWordsAndItems)
{
    TVojLang lang{QString()};
    std::vector<int> log;
    // Not deleted here, because the manager frees its items. They reload in the order they were
    // registered, which the log checks below rely on.
    new RecordingItem(&lang, &log, 1);
    new RecordingItem(&lang, &log, 2);

    lang.SetLangID(LangTW);
    EXPECT_EQ(Term::JH.value(4), U("驚蟄"));
    EXPECT_EQ(Translate("Error"), U("錯誤"));
    EXPECT_EQ(log, (std::vector<int>{10, 20}));

    lang.SetLangID(LangCN);
    EXPECT_EQ(Term::JH.value(4), U("惊蛰"));
    EXPECT_EQ(Term::Bir12.value(5), U("龙"));
    EXPECT_EQ(Translate("Error"), U("错误"));

    // The same value again: nothing is reloaded.
    log.clear();
    lang.SetLangID(LangCN);
    EXPECT_TRUE(log.empty());

    // Japanese and English keep the traditional term text.
    lang.SetLangID(LangJP);
    EXPECT_EQ(Term::JH.value(4), U("驚蟄"));
    EXPECT_EQ(Translate("Error"), U("エラー"));
    lang.SetLangID(LangEN);
    EXPECT_EQ(Translate("Error"), "Error");
    EXPECT_EQ(Translate("NotFound"), "Not found (%s)!");
    // The log was cleared before the repeated LangCN, so it holds just the Japanese and English
    // switches, two items each.
    EXPECT_EQ(log, (std::vector<int>{12, 22, 13, 23}));

    // Any other value selects simplified Chinese.
    lang.SetLangID(7);
    EXPECT_EQ(lang.LangID(), LangCN);
    EXPECT_EQ(Term::JH.value(4), U("惊蛰"));
    // Leaves the shared terms and words traditional for whichever test runs next.
    lang.SetLangID(LangTW);
}

TEST(VojLangStr, ConvertC2CByLanguage)
{
    TVojLang lang{QString()};
    struct Row
    {
        int lang;
        const char *text;
        bool keep;
        const char *result;
    };
    // With keep set, simplified text survives under traditional Chinese; without it, the text
    // becomes traditional. Under simplified Chinese the text is converted even with keep set.
    const Row rows[] = {
        {0, "中華民國", true, "中華民國"},
        {0, "中華民國", false, "中華民國"},
        {0, "中华民国", true, "中华民国"},
        {0, "中华民国", false, "中華民國"},
        {1, "中華民國", true, "中华民国"},
        {1, "中华民国", false, "中华民国"},
        {3, "中华民国", false, "中華民國"},
        {2, "", false, ""},
        // The terms keep their own characters: a branch, a general, a star.
        {0, "丑時", false, "丑時"},
        {3, "天后", false, "天后"},
        {2, "斗君", false, "斗君"},
        {1, "丑時", false, "丑时"},
    };
    for (const Row &row : rows) {
        lang.SetLangID(row.lang);
        EXPECT_EQ(lang.ConvertC2C(U(row.text), row.keep), U(row.result)) << row.lang << row.text;
    }
    lang.SetLangID(LangTW);
}

TEST(VojLangStr, IsSwapChinese)
{
    TVojLang lang{QString()};
    lang.SetLangID(0);
    // The answer depends on the active language as well as the argument: 0 is true here but false
    // under English below.
    EXPECT_TRUE(lang.IsSwapChinese(1));
    EXPECT_TRUE(lang.IsSwapChinese(0));
    EXPECT_FALSE(lang.IsSwapChinese(2));
    lang.SetLangID(3);
    EXPECT_FALSE(lang.IsSwapChinese(0));
    lang.SetLangID(0);
}

TEST(VojLangStr, RegisteredItemsFreedWithManager)
{
    // Declared outside the inner block because the manager's destructor, run at its closing brace,
    // frees the second item and sets its flag.
    bool firstGone = false, secondGone = false;
    std::vector<int> log;
    {
        TVojLang lang{QString()};
        auto *first = new RecordingItem(&lang, &log, 1, &firstGone);
        new RecordingItem(&lang, &log, 2, &secondGone);
        delete first; // unregisters itself
        EXPECT_TRUE(firstGone);
        ASSERT_EQ(lang.LangItem().size(), 1u);
        lang.SetLangID(3);
        // Had the deleted item stayed registered, 13 would stand before 23.
        EXPECT_EQ(log, (std::vector<int>{23}));
    }
    EXPECT_TRUE(secondGone);
}

TEST(VojLangStr, BuiltInWordLists)
{
    const QStringList keys = BuiltInWordKeys();
    EXPECT_EQ(keys.size(), 664); // the delivered 527 and the words the interface added since
    EXPECT_EQ(keys.first(), "Warning");
    // Pins a position deep in the list, so a key inserted or removed before it shows up here.
    EXPECT_EQ(keys.indexOf("DocRefMsg"), 565);
    QStringList unique = keys;
    EXPECT_EQ(unique.removeDuplicates(), 0);

    const QStringList tw = BuiltInWordLines(0), cn = BuiltInWordLines(1), jp = BuiltInWordLines(2),
                      en = BuiltInWordLines(3);
    EXPECT_EQ(tw.size(), 664);
    EXPECT_EQ(cn.size(), 664);
    EXPECT_EQ(jp.size(), 663); // without AICopyOk
    EXPECT_EQ(en.size(), 663);

    TLang store;
    store.AddLang("tw", tw);
    store.AddLang("en_", en);
    store.SetLang("tw");
    struct Row
    {
        const char *key, *tw, *en;
    };
    // Custom is listed with an empty text, so Find must return the empty string and not fall back
    // to the key as it does for an unknown one.
    const Row rows[] = {
        {"Warning", "警告", "Warning"},
        {"Error", "錯誤", "Error"},
        {"Information", "提示", "Info"},
        {"Confirmation", "確認", "Confirm"},
        {"Yes", "是", "Yes"},
        {"No", "否", "No"},
        {"OK", "確定", "OK"},
        {"Cancel", "取消", "Cancel"},
        {"NotFound", "找不到 (%s)！", "Not found (%s)!"},
        {"OverWriteFile", "檔案 %s 已存在，是否覆蓋？", "File %s exists. Overwrite?"},
        {"Custom", "", ""},
    };
    for (const Row &row : rows) {
        store.SetLang("tw");
        EXPECT_EQ(store.Find(row.key), U(row.tw)) << row.key;
        store.SetLang("en_");
        EXPECT_EQ(store.Find(row.key), U(row.en)) << row.key;
    }
    // A backslash-n pair becomes a line break; an unknown key comes back.
    EXPECT_EQ(store.Find("Update"), "Version v%s is available.\nPlease update from our web site!");
    EXPECT_EQ(store.Find("NoSuchKey"), "NoSuchKey");
    // The English list was added as "en_", so "en" names no list in this store.
    store.SetLang("en");
    EXPECT_EQ(store.Find("Warning"), "Warning"); // the untranslated state
    store.SetLang("tw");
    EXPECT_EQ(store.Find("AICopyOk"), U("已複製，請貼到 AI App 提問！"));
}

// A list added for later is made once, when it first becomes the active
// one (at once when it is active already); a list given whole or a
// clearing replaces it unmade.
TEST(VojLangStr, ListsAddedForLaterAreMadeWhenFirstActive)
{
    TLang store;
    int made = 0;
    // Each maker counts its calls in made, which shows when a list is really built and not merely
    // registered.
    const auto maker = [&made](const char *Line) {
        return [&made, Line] {
            ++made;
            return QStringList{U(Line)};
        };
    };
    store.AddLangLater("tw", maker("Error=錯誤"));
    store.AddLangLater("jp", maker("Error=エラー"));
    EXPECT_TRUE(store.HasLang("tw"));
    EXPECT_EQ(made, 0);
    store.SetLang("tw");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(store.Find("Error"), U("錯誤"));
    store.SetLang("jp");
    store.SetLang("tw");
    // One call each for tw and jp: returning to tw uses the list already built.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(store.Find("Error"), U("錯誤"));
    // The active list, added anew for later, is read at once.
    store.AddLangLater("tw", maker("Error=误"));
    EXPECT_EQ(made, 3);
    EXPECT_EQ(store.Find("Error"), U("误"));
    store.AddLangLater("cn", maker("Error=错误"));
    // Replaces the waiting maker, which therefore never runs; made is still 3 at the end of the
    // test.
    store.AddLang("cn", {U("Error=錯")});
    store.SetLang("cn");
    EXPECT_EQ(store.Find("Error"), U("錯"));
    store.AddLangLater("en_", maker("Error=Err"));
    // Drops waiting makers along with finished lists, so selecting en_ afterwards builds nothing
    // and Find returns the key.
    store.ClearLangs();
    EXPECT_FALSE(store.HasLang("en_"));
    store.SetLang("en_");
    EXPECT_EQ(made, 3);
    EXPECT_EQ(store.Find("Error"), "Error");
}

// Captions composed around chart terms: in English the words in English
// order and apart from the terms, which stay Chinese.
TEST(VojLangStr, ComposedCaptionsReadInEnglishOrder)
{
    TLang store;
    store.AddLang("tw", BuiltInWordLines(0));
    store.AddLang("en_", BuiltInWordLines(3));
    // Fills the first remaining %s with each argument in turn, so the pattern needs at least as
    // many %s as there are arguments, and an argument must not contain %s itself.
    const auto fill = [](QString Pattern, const QStringList &Args) {
        for (const QString &arg : Args)
            Pattern.replace(Pattern.indexOf(QStringLiteral("%s")), 2, arg);
        return Pattern;
    };
    struct Row
    {
        const char *key;
        QStringList args;
        const char *tw, *en;
    };
    // The arguments are given once and in the same order for both languages; only the words around
    // them may move.
    const Row rows[] = {
        {"BJCenter", {U("東四坎")}, "東四坎宅", "東四坎 Home"},
        {"MyBJDivin", {U("西四乾")}, "自訂西四乾宅", "Custom 西四乾 Home"},
        {"Inter60", {U("丙"), U("午"), U("水")}, "丙午年 水", "Year 丙-午, 水"},
        {"AddWhat", {U("時間卦")}, "新增時間卦", "New 時間卦"},
        {"EditWhat", {U("時間卦")}, "修改時間卦", "Edit 時間卦"},
        {"WordEdit", {U("辰")}, "文字修改「辰」", "Edit character \"辰\""},
    };
    for (const Row &row : rows) {
        store.SetLang("tw");
        EXPECT_EQ(fill(store.Find(row.key), row.args), U(row.tw)) << row.key;
        store.SetLang("en_");
        EXPECT_EQ(fill(store.Find(row.key), row.args), U(row.en)) << row.key;
    }
    store.SetLang("en_");
    // Here the argument is itself a word from the store, so the whole caption comes out in
    // English.
    EXPECT_EQ(fill(store.Find("AddWhat"), {store.Find("MenuGetDivinTime")}), "New Time cast");
}

TEST(VojLangStr, PlaceholdersAgreeAcrossLanguages)
{
    // Callers format the same arguments into every language's text.
    const QRegularExpression placeholder(QStringLiteral("%(\\d*\\.?\\d*)[sdf]"));
    auto placeholders = [&](const QString &text) {
        QStringList found;
        // No step expression is needed, since next() advances the iterator.
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found.append(it.next().captured(0));
        return found;
    };
    TLang store;
    store.AddLang("tw", BuiltInWordLines(0));
    store.AddLang("jp", BuiltInWordLines(2));
    store.AddLang("en_", BuiltInWordLines(3));
    for (const QString &key : BuiltInWordKeys()) {
        // The Japanese list lacks this key, so Find would return the key itself and there is no
        // translation to compare.
        if (key == "AICopyOk")
            continue;
        store.SetLang("tw");
        // Compared as a list, so order matters too: a translation that swaps %s and %d fails even
        // though it holds the same placeholders.
        const QStringList expected = placeholders(store.Find(key));
        for (const char *name : {"jp", "en_"}) {
            store.SetLang(name);
            EXPECT_EQ(placeholders(store.Find(key)), expected) << key.toStdString() << " " << name;
        }
    }
}

TEST(AppLangStr, GlobalLanguageStartsInSystemLanguage)
{
    // Holds only if no earlier test in the process leaves GlobalLang set, which is why a test that
    // replaces it must put the old value back.
    EXPECT_EQ(GlobalLang, nullptr);
    InitGlobalLang();
    ASSERT_NE(GlobalLang, nullptr);
    EXPECT_EQ(GlobalLang->LangID(), TVojLang::SystemLangID());
    EXPECT_TRUE(GlobalLang->Path().isEmpty());
    EXPECT_EQ(Term::Stem.size(), 10);
    DoneGlobalLang();
    EXPECT_EQ(GlobalLang, nullptr);
    EXPECT_TRUE(GlobalFrameTimer.isNull());
}

TEST(VojLangStr, CaptionTermsReadInEnglish)
{
    struct Case
    {
        const char *Chinese, *English;
    };
    // Compound terms are translated by their parts: a stem and a branch are joined by a hyphen,
    // and a house group stands before its trigram.
    const Case cases[] = {
        {"丙午", "Bing-Wu"},
        {"水", "Water"},
        {"子", "Zi"},
        {"壬", "Ren"},
        {"坎", "Kan"},
        {"東四坎", "East group Kan"},
        {"西四乾", "West group Qian"},
        {"丙子", "Bing-Zi"},
        {"男", "Male"},
        {"陳志明", "陳志明"},
        {"", ""}, // a name, and nothing, stay as they are
        {"九", "9"},
        {"一", "1"},
        {"早子", "Early Zi"},
        {"夜子", "Late Zi"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EnglishTerm(U(c.Chinese)), QString::fromUtf8(c.English)) << c.Chinese;
    // Only the English interface changes them.
    TVojLang lang{QString()};
    // GlobalLang points at a local manager until the end of this test. The checks in between use
    // EXPECT, which does not return early; an ASSERT that failed would skip the restore and leave
    // the pointer dangling.
    TVojLang *const kept = GlobalLang;
    GlobalLang = &lang;
    lang.SetLangID(LangTW);
    EXPECT_EQ(TermInLanguage(U("丙午")), U("丙午"));
    // Weekdays count from 1 for Sunday to 7 for Saturday.
    EXPECT_EQ(WeekdayName(7), U("六"));
    EXPECT_EQ(JoinWords(U("九運"), U("城門")), U("九運城門"));
    lang.SetLangID(LangEN);
    // English puts a space between the words, while the Chinese above runs them together. An empty
    // first word adds no leading space.
    EXPECT_EQ(JoinWords("Period 9", "City gate"), "Period 9 City gate");
    EXPECT_EQ(JoinWords(QString(), "City gate"), "City gate");
    EXPECT_EQ(TermInLanguage(U("丙午")), "Bing-Wu");
    EXPECT_EQ(WeekdayName(1), "Sun");
    EXPECT_EQ(WeekdayName(7), "Sat");
    EXPECT_EQ(DateUnitName(3), "Hour");
    lang.SetLangID(LangTW);
    GlobalLang = kept;
}

/*
 * Checks how a TSysOp object is written to an XML settings file and read back: key order, default
 * texts, unusual value forms, absent keys, damaged files and the file chosen for a section. The
 * common path is to fill an object, save it, load a file, then compare fields or a second save.
 * Comparing two saves as lines of text covers the stored keys without naming them one by one.
 * Saving and loading also work on process-wide state, the default time zone and the chart font
 * variables. The last test needs no file and checks the key list built from option rows.
 */
#include "support/CoreTestEnv.h"

#include "calendar/zone/VojTimeZone.h"
#include "core/settings/VojSettingsError.h"
#include "core/settings/VojSysOp.h"
#include "core/settings/VojSysOpKeys.h"
#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/TermTable.h"
#include "foundation/xml/VojXML.h"

#include <QLocale>

#include <span>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

// The keys of a settings file after "TimeZone" and "Location", in file order.
QStringList FileKeys()
{
    // The order counts, since the first test compares this list with the saved element names. The
    // partial-file test also takes the index of a key here and adds 2, for the two zone elements
    // in front, to find its line in a saved file. A new stored key needs its entry at the matching
    // place, and a value in SetEveryField as well.
    QStringList k = {"LangID",
                     "Password",
                     "StyleFile",
                     "PrintColorMode",
                     "PaperScale",
                     "SnapMpMarginScaleLeft",
                     "SnapMpMarginScaleTop",
                     "SnapMpMarginScaleRight",
                     "SnapMpMarginScaleBottom",
                     "PrintMarginLeft",
                     "PrintMarginTop",
                     "PrintMarginRight",
                     "PrintMarginBottom",
                     "MpFontScale",
                     "FontScale",
                     "HtmlViewScale1",
                     "DocBackImage",
                     "DocText",
                     "MemoEdit",
                     "SystemSleep",
                     "FullScreen",
                     "BackupRemind",
                     "Agreement",
                     "Remind",
                     "BackupItem",
                     "SoftAgree",
                     "Font0",
                     "Font1",
                     "Font2",
                     "Font3",
                     "GBColor",
                     "MpColorMode",
                     "BirRecordLoadMode",
                     "ShowBirDateMode",
                     "ShowBirPhoto",
                     "UseBirTag",
                     "FindYearDays",
                     "BirRemind",
                     "BirHide",
                     "MpMark",
                     "MpTitle",
                     "MpTitleColor",
                     "MpAddress0",
                     "MpAddress1",
                     "MpAddress2",
                     "MpAddress3",
                     "MpAddress4",
                     "MpOpSectSrn",
                     "MpOpSectPrn",
                     "MpOpSectName",
                     "ShowFGOrder",
                     "ShowFlowFGOrder",
                     "ShowFlowOrder",
                     "ShowDateGB",
                     "StartOfWeek",
                     "EraMode",
                     "TaiwanYear",
                     "ShowMpDate0",
                     "DateTypeCLShow0",
                     "DateTypeTWShow0",
                     "DateTypeCLShow1",
                     "DateTypeTWShow1",
                     "UseWordStroke",
                     "UseWordTS",
                     "UseWordFive",
                     "UseWordFiveSound",
                     "ShakeDivin",
                     "SharkThreshold",
                     "GetDivin6Type",
                     "ShowDivinFGOrder",
                     "HeadingType",
                     "Sensitivity",
                     "CalibrationAngle",
                     "MagneticAngle",
                     "StyleIndex",
                     "FindYearStart",
                     "FindYearEnd",
                     "DateType",
                     "YearStart",
                     "YearEnd",
                     "MonthYear",
                     "MonthStart",
                     "MonthEnd",
                     "DayYear",
                     "DayMonth",
                     "DayStart",
                     "DayEnd",
                     "HourYear",
                     "HourMonth",
                     "HourDay",
                     "HourStart",
                     "HourEnd",
                     "ShowProg",
                     "ShowProgLabel",
                     "LastUseTimeZone",
                     "LastInputDateType",
                     "LastInputSex",
                     "LastBirGroup",
                     "LastBirOrderBy",
                     "LastBirSplitX",
                     "LastBirModify",
                     "LastFocusShow",
                     "LastBackupDate",
                     "LastBackupRemind",
                     "LastFGLeftShowType",
                     "LastFGRightShowType",
                     "LastTGStarShowType",
                     "LastMultiDocShow",
                     "UserMp",
                     "UserMpPos",
                     "LastMp",
                     "LastProg",
                     "WordFindStroke",
                     "WordFindUseChar",
                     "WordFindFive",
                     "WordIWordFindFive",
                     "WordYWordFindFive",
                     "WordFindRadical"};
    return k;
}

std::unique_ptr<TVojXMLDocument> LoadDoc(const QString &Path)
{
    auto doc = std::make_unique<TVojXMLDocument>();
    doc->LoadFromFile(Path);
    return doc;
}

const TVojXMLItem *Child(const TVojXMLDocument &Doc, const QString &Name)
{
    // Find gives a negative index for an absent name, which becomes a null pointer here. DataOf
    // handles that null; tests that call Text() or Prop() directly on the result need the key to
    // be present.
    const int at = Doc.Root()->Find(Name);
    return at >= 0 ? Doc.Root()->Items(at) : nullptr;
}

QString DataOf(const TVojXMLDocument &Doc, const QString &Name)
{
    const TVojXMLItem *item = Child(Doc, Name);
    // The marker keeps an absent element apart from one whose Data is empty. Password and MpMark
    // are expected as empty texts in a fresh file, and an empty fallback would let them pass even
    // if they were not written.
    return item ? item->Prop("Data") : QStringLiteral("<missing>");
}

// Every element of a saved file as "name text" lines, for whole-file comparisons.
QStringList Elements(const QString &Path)
{
    const auto doc = LoadDoc(Path);
    QStringList lines;
    // Name and attribute text are joined by one space, so the part before the first space is the
    // key. The partial-file test cuts its lines there to learn which key it is looking at.
    for (int i = 0; i < doc->Root()->Count(); ++i)
        lines << doc->Root()->Items(i)->Name() + QLatin1Char(' ') + doc->Root()->Items(i)->Text();
    return lines;
}

// Writes a settings document with the given children (name, attribute text).
void WriteSettings(const QString &Path, const QList<QPair<QString, QString>> &Children)
{
    TVojXMLDocument doc;
    doc.Root()->SetName("TSysOp");
    for (const auto &c : Children) {
        TVojXMLItem *item = doc.Root()->Add();
        item->SetName(c.first);
        // The second string is the whole attribute text, such as Data="3", not a bare value. That
        // lets a test give an element several numbered attributes, as for Remind, or a value in an
        // unusual form.
        item->SetText(c.second);
    }
    // ASSERT_TRUE needs a function returning void. On failure it leaves only this helper: the
    // failure is recorded, but the calling test carries on.
    ASSERT_TRUE(doc.SaveToFile(Path));
}

// Every stored field set away from its default.
void SetEveryField(TSysOp &op)
{
    // Each value has to produce a text other than the one a fresh object writes, or the round-trip
    // test fails on that key. For a row of several elements one differing element is enough. A
    // value that equals its default would hide a key that is never read.
    op.LangID = 2;
    op.SetPassword("lock-1");
    op.StyleFile = "Dark.fsf";
    op.PrintColorMode = 2;
    op.PaperScale = 2;
    op.SnapMpMarginScale = {0.1f, 0.12f, 0.14f, 0.16f};
    op.PrintMargin = {10, 11, 12, 13.5f};
    op.MpFontScale = 1.05f;
    op.FontScale = 1.3f;
    op.HtmlViewScale = 1.75f;
    op.DocBackImage = 0;
    op.DocText = 1;
    op.MemoEdit = 0;
    op.SystemSleep = 1;
    op.FullScreen = 1;
    op.BackupRemind = 3;
    op.Agreement = 1;
    // The numbers vary with the index, so elements read in the wrong order show up. LastMp uses i
    // + 5 because its defaults are 0, and 3 at index 2; the sum starts at 5 and meets neither. The
    // texts carry quotes, commas, angle brackets, semicolons and ampersands, which XML attributes
    // must escape or keep intact.
    for (int i = 0; i < SysOpModuleCount; ++i) {
        op.Remind[i] = i % 2;
        op.SoftAgree[i] = 45000 + i;
        op.UserMp[i] = QStringLiteral("腳本 \"%1\", <x>").arg(i);
        op.UserMpPos[i] = i % 3;
        op.LastMp[i] = i + 5;
        op.LastProg[i] = QStringLiteral("p;%1 & q").arg(i);
    }
    op.BackupItem = {false, false, true};
    op.Font = {"Noto Sans", "標楷體", "Serif", "Mono"};
    // The colours lie on both sides of the signed 32-bit limit. 0x11223344 is written as a
    // positive decimal, while 0xFFFFFFFF becomes -1, so the reader has to accept both signs.
    op.GBColor = {0x11223344, 0x80FF00FF, 0xFFFFFFFF, 0x00000001};
    op.MpColorMode = 2;
    op.BirRecordLoadMode = 6;
    op.ShowBirDateMode = 2;
    op.ShowBirPhoto = 2;
    op.UseBirTag = 1;
    op.FindYearDays = 7;
    op.BirRemind = 1;
    op.BirHide = 1;
    op.MpMark = QImage(20, 10, QImage::Format_ARGB32);
    // A QImage made from a size has undefined pixels until it is filled. Without this call the
    // picture would differ from run to run and the pixel check after loading would mean nothing.
    op.MpMark.fill(0xFF336699);
    op.MpTitle = "我的命盤";
    op.MpTitleColor = 0xFF102030;
    op.MpAddress = {"一", "二", "三 3", "四'", "五\"5\""};
    op.MpOpSectSrn = 3;
    op.MpOpSectPrn = 4;
    op.MpOpSectName = "工作";
    op.ShowFGOrder = 1;
    op.ShowFlowFGOrder = 3;
    op.ShowFlowOrder = 1;
    op.ShowDateGB = 1;
    op.StartOfWeek = 6;
    op.EraMode = 0;
    // The default depends on the language chosen for the system: it is on only when LangID is 0.
    // Flipping the current value differs from the default on any machine, which a fixed value
    // would not.
    op.TaiwanYear = !op.TaiwanYear;
    op.ShowMpDate0 = 1;
    op.DateTypeCLShowStr = {"陰曆", "西元"};
    op.DateTypeTWShowStr = {"陰", "中華民國"};
    op.UseWordStroke = 1;
    op.UseWordTS = 2;
    op.UseWordFive = 2;
    op.UseWordFiveSound = 3;
    op.ShakeDivin = 0;
    op.SharkThreshold = 2;
    op.GetDivin6Type = 0;
    op.ShowDivinFGOrder = 1;
    op.HeadingType = 0;
    op.Sensitivity = 3;
    op.CalibrationAngle = -2.5f;
    op.MagneticAngle = 4.25f;
    op.StyleIndex = 3;
    op.FindYearStart = 1801;
    op.FindYearEnd = 2199;
    op.DateType = 3;
    op.YearStart = 1990;
    op.YearEnd = 1995;
    op.MonthYear = 1991;
    // The flow bounds from here on include values one step outside the calendar ranges: months 0
    // and 13, days 0 and 32, hours -1 and 24. They must come back unchanged, so a loader that
    // clamps them to real dates would fail the round trip.
    op.MonthStart = 0;
    op.MonthEnd = 13;
    op.DayYear = 1992;
    op.DayMonth = 0;
    op.DayStart = 0;
    op.DayEnd = 32;
    op.HourYear = 1993;
    op.HourMonth = 0;
    op.HourDay = 0;
    op.HourStart = -1;
    op.HourEnd = 24;
    op.ShowProg = true;
    op.ShowProgLabel = true;
    op.LastUseTimeZone = 1;
    op.LastInputDateType = 0;
    op.LastInputSex = 1;
    op.LastBirGroup = 9;
    op.LastBirOrderBy = 5;
    op.LastBirSplitX = 120.5f;
    op.LastBirModify = true;
    op.LastFocusShow = false;
    op.LastBackupDate = 40000;
    op.LastBackupRemind = 40001;
    op.LastFGLeftShowType = 1;
    op.LastFGRightShowType = 5;
    op.LastTGStarShowType = 4;
    op.LastMultiDocShow = 0;
    op.WordFindStroke = 23;
    op.WordFindUseChar = 2;
    op.WordFindFive = {true, false, true, false, false};
    op.WordIWordFindFive = {false, true, false, false, true};
    op.WordYWordFindFive = {true, true, true, true, false};
    op.WordFindRadical.fill(false);
    // Only the first and the last of the 214 flags are set. A row that is shifted by one or cut
    // short on reading loses at least one of them.
    op.WordFindRadical[0] = op.WordFindRadical[213] = true;
}

class SysOpFile : public CoreTest
{};

TEST_F(SysOpFile, FreshSettingsAreWrittenInFileOrderWithTheirDefaults)
{
    TSysOp op;
    const QString path = UserFile("SysOp0.set");
    ASSERT_TRUE(op.SaveToFile(path));
    const auto doc = LoadDoc(path);
    EXPECT_EQ(doc->Root()->Name(), "TSysOp");
    QStringList names;
    for (int i = 0; i < doc->Root()->Count(); ++i)
        names << doc->Root()->Items(i)->Name();
    // This compares names, order and number of elements at once, so an extra key fails as well as
    // a missing or misplaced one.
    EXPECT_EQ(names, QStringList({"TimeZone", "Location"}) + FileKeys());
    EXPECT_EQ(Child(*doc, "TimeZone")->Prop("ID"), "Asia/Taipei");

    const struct
    {
        const char *Key, *Data;
    } scalars[] = {
        {"Password", ""},
        {"StyleFile", "Android.fsf"},
        {"PaperScale", "1"},
        {"SnapMpMarginScaleLeft", "0.03"},
        {"PrintMarginBottom", "15"},
        {"MpFontScale", "0.95"},
        {"FontScale", "1"},
        {"HtmlViewScale1", "1"},
        {"MemoEdit", "1"},
        {"MpTitleColor", "-5658199"},
        {"MpTitle", "命理排盤"},
        {"MpMark", ""},
        {"StartOfWeek", "1"},
        {"DateTypeCLShow1", "公元"},
        {"DateTypeTWShow1", "民國"},
        {"DateTypeTWShow0", "農曆"},
        {"UseWordTS", "1"},
        {"StyleIndex", "-1"},
        {"FindYearEnd", "2100"},
        {"LastBirSplitX", "96"},
        {"LastFocusShow", "1"},
        {"ShowProg", "0"},
        {"WordFindStroke", "11"},
        {"WordFindFive", "11111"},
        {"WordIWordFindFive", "00000"},
        {"DateType", "1"},
    };
    for (const auto &s : scalars)
        EXPECT_EQ(DataOf(*doc, s.Key), QString::fromUtf8(s.Data)) << s.Key;
    // A flag row is one attribute with a character per flag, '1' for set and '0' for clear, here
    // 214 set flags. Other arrays, such as BackupItem, use one numbered attribute per element
    // instead.
    EXPECT_EQ(DataOf(*doc, "WordFindRadical"), QString(214, '1'));
    EXPECT_EQ(DataOf(*doc, "TaiwanYear"), op.LangID == 0 ? "1" : "0");

    // Arrays as numbered attributes; colours as signed decimals.
    const TVojXMLItem *gb = Child(*doc, "GBColor");
    // Each number is the ARGB value read as a signed 32-bit integer. 0xFFFF0000 is 4294901760
    // unsigned, and subtracting 4294967296 gives -65536. The others are 0xFF800080, 0xFF008000 and
    // 0xFF0000FF in the same form.
    EXPECT_EQ(gb->Text(), R"(0="-65536" 1="-8388480" 2="-16744448" 3="-16776961")");
    EXPECT_EQ(Child(*doc, "BackupItem")->Text(), R"(0="1" 1="1" 2="0")");
    const TVojXMLItem *lastMp = Child(*doc, "LastMp");
    const TVojXMLItem *remind = Child(*doc, "Remind");
    for (int i = 0; i < 41; ++i) {
        EXPECT_EQ(lastMp->Prop(QString::number(i)), i == 2 ? "3" : "0") << i;
        EXPECT_EQ(remind->Prop(QString::number(i)), "1") << i;
    }
    // The loop above covers indexes 0 to 40, so this shows that the row ends there and has no 42nd
    // attribute.
    EXPECT_FALSE(remind->FindProp("41"));
}

TEST_F(SysOpFile, EveryStoredFieldRoundTrips)
{
    const QString fresh = UserFile("fresh.set"), a = UserFile("a.set"), b = UserFile("b.set");
    TSysOp defaults;
    ASSERT_TRUE(defaults.SaveToFile(fresh));
    TSysOp op;
    SetEveryField(op);
    ASSERT_TRUE(op.SaveToFile(a));

    // Each key of the filled object is written differently from a fresh one,
    // so reading any key wrongly shows in the second file.
    const QStringList freshLines = Elements(fresh), aLines = Elements(a);
    // The loop below indexes both lists with one counter, so unequal sizes must end the test
    // first.
    ASSERT_EQ(freshLines.size(), aLines.size());
    // The count starts at 2 because TimeZone and Location are written from the shared
    // DefaultTimeZone, not from the object. Both files were saved with the same zone, so those two
    // lines are equal by design.
    for (int i = 2; i < aLines.size(); ++i)
        EXPECT_NE(freshLines[i], aLines[i]) << aLines[i].toStdString();

    TSysOp back;
    back.LoadFromFile(a);
    ASSERT_TRUE(back.SaveToFile(b));
    // The object named back started with defaults. A key that loading skips would be written with
    // its default text and differ from the line in the first file.
    EXPECT_EQ(Elements(b), aLines);

    // A few fields read back directly.
    EXPECT_TRUE(back.CheckPassword("lock-1"));
    EXPECT_EQ(back.MpMark.size(), QSize(20, 10));
    EXPECT_EQ(back.MpMark.pixel(5, 5), 0xFF336699u);
    // This colour is above the signed limit and passes through the file as -2130771713. Getting
    // 0x80FF00FF back shows that neither the sign nor the half-transparent alpha is lost.
    EXPECT_EQ(back.GBColor[1], 0x80FF00FFu);
    EXPECT_EQ(back.UserMp[7], QStringLiteral("腳本 \"7\", <x>"));
    EXPECT_FLOAT_EQ(back.PrintMargin.Bottom, 13.5f);
    EXPECT_FLOAT_EQ(back.MpFontScale, 1.05f);
    // Loading points the chart text routines at the chart font settings.
    EXPECT_FLOAT_EQ(float(TextFontRatio), 1.05f);
    // The family comes from element 1 of Font and the ratio from MpFontScale, both set in
    // SetEveryField. They are process-wide variables, so the latest load decides them, whichever
    // object did it.
    EXPECT_EQ(TextFontFamily, "標楷體");

    // Settings without a chart font bring back the charts' default family.
    defaults.LoadFromFile(fresh);
    EXPECT_EQ(TextFontFamily, DefaultTextFontFamily());
    // The comparison before this would also hold if both names were empty, so the family is
    // checked for content too.
    EXPECT_FALSE(TextFontFamily.isEmpty());
}

TEST_F(SysOpFile, TheDefaultZoneTravelsWithTheSettings)
{
    const QString path = UserFile("zone.set");
    TSysOp op;
    ASSERT_TRUE(DefaultTimeZone->SetID("Europe/Berlin"));
    DefaultTimeZone->Location().SetToponym("柏林");
    ASSERT_TRUE(op.SaveToFile(path));
    // The object holds no zone of its own; saving wrote the shared one. Init puts that back to its
    // default, so Berlin can only return from the file. Without this step the checks would pass
    // even if loading ignored the zone.
    DefaultTimeZone->Init();
    op.LoadFromFile(path);
    EXPECT_EQ(DefaultTimeZone->ID(), "Europe/Berlin");
    EXPECT_EQ(DefaultTimeZone->Location().Toponym(), "柏林");
}

// What each shape of file changes, compared with a filled object's own save.
TEST_F(SysOpFile, PartialFilesChangeOnlyWhatTheyHold)
{
    const QString before = UserFile("before.set"), after = UserFile("after.set");
    // Saves the object, loads the given file over it and saves again, leaving the two states in
    // before and after. A failed assertion returns from the lambda only, not from the test around
    // it.
    auto loadAndCompare = [&](TSysOp &op, const QString &file) {
        ASSERT_TRUE(op.SaveToFile(before));
        op.LoadFromFile(file);
        ASSERT_TRUE(op.SaveToFile(after));
    };

    {
        SCOPED_TRACE("missing file: only the section name");
        TSysOp op;
        SetEveryField(op);
        const QString zoneBefore = DefaultTimeZone->ID();
        loadAndCompare(op, UserFile("none.set"));
        // MpOpSectSrn is 3 here and captions count from 1, hence the 4. The name set earlier is
        // replaced because no file exists for it.
        EXPECT_EQ(op.MpOpSectName, "參數 4");
        QStringList b = Elements(before), a = Elements(after);
        const int at = int(FileKeys().indexOf("MpOpSectName")) + 2;
        // The section name is the one line allowed to differ, so it is taken out of both lists and
        // the rest must match exactly. The same index fits both, as they hold the same keys in the
        // same order.
        a.removeAt(at);
        b.removeAt(at);
        EXPECT_EQ(a, b);
        EXPECT_EQ(DefaultTimeZone->ID(), zoneBefore);
    }
    {
        SCOPED_TRACE("empty root: nothing at all");
        WriteSettings(UserFile("empty.set"), {});
        TSysOp op;
        SetEveryField(op);
        // A root without children counts as nothing to read. Even the password stays, although a
        // file that has other keys but no Password removes it, as the next case shows.
        loadAndCompare(op, UserFile("empty.set"));
        EXPECT_EQ(Elements(after), Elements(before));
    }
    {
        SCOPED_TRACE("zone and place only: the default zone, nothing else");
        WriteSettings(UserFile("zone.set"), {{"TimeZone", R"(ID="Asia/Tokyo")"},
                                             {"Location", R"(Toponym="東京" Longitude="139.75" Latitude="35.68")"}});
        TSysOp op;
        SetEveryField(op);
        loadAndCompare(op, UserFile("zone.set"));
        EXPECT_EQ(DefaultTimeZone->ID(), "Asia/Tokyo");
        // Besides the zone, the keys whose absence has a meaning of its own:
        // no password, and the search flags at their defaults.
        EXPECT_FALSE(op.HasPassword());
        EXPECT_EQ(op.WordFindFive, (std::array<bool, 5>{true, true, true, true, true}));
        const QStringList b = Elements(before), a = Elements(after);
        const QStringList changed = {"TimeZone",          "Location",          "Password",       "WordFindFive",
                                     "WordIWordFindFive", "WordYWordFindFive", "WordFindRadical"};
        // Checked in both directions: the listed keys must change and the others must not. The
        // flag rows are sure to change because SetEveryField moved them off their defaults.
        for (int i = 0; i < a.size(); ++i) {
            const QString name = a[i].section(' ', 0, 0);
            if (changed.contains(name))
                EXPECT_NE(a[i], b[i]) << name.toStdString();
            else
                EXPECT_EQ(a[i], b[i]);
        }
    }
}

TEST_F(SysOpFile, MissingKeysKeepValuesExceptThePasswordAndFlagRows)
{
    const QString path = UserFile("some.set");
    WriteSettings(path, {{"LangID", R"(Data="3")"}, {"WordFindFive", R"(Data="101")"}, {"MpMark", R"(Data="")"}});
    TSysOp op;
    op.StyleFile = "Kept.fsf";
    op.SetPassword("secret");
    op.MpMark = QImage(8, 8, QImage::Format_ARGB32);
    // Both rows are set to the opposite of their defaults, which are all clear here and all set
    // for WordFindRadical. If absent rows kept their old values, the checks after loading would
    // fail.
    op.WordIWordFindFive.fill(true);
    op.WordFindRadical.fill(false);
    op.LoadFromFile(path);
    EXPECT_EQ(op.LangID, 3);
    EXPECT_EQ(op.StyleFile, "Kept.fsf");
    EXPECT_FALSE(op.HasPassword()) << "a file without the password removes the lock";
    EXPECT_EQ(op.MpMark.size(), QSize(8, 8)) << "an empty mark text keeps the picture";
    // The text has three characters for five flags: 1, 0, 1 fill the first three, and the
    // remaining two become false rather than keeping their default of true.
    EXPECT_EQ(op.WordFindFive, (std::array<bool, 5>{true, false, true, false, false}));
    // Missing flag rows read as their defaults.
    EXPECT_EQ(op.WordIWordFindFive, (std::array<bool, 5>{}));
    for (const bool r : op.WordFindRadical)
        EXPECT_TRUE(r);
}

TEST_F(SysOpFile, ValuesOfOtherFormsReadAsTheyShould)
{
    const QString path = UserFile("forms.set");
    WriteSettings(path, {{"MpFontScale", R"(Data="0,85")"},
                         {"FontScale", R"(Data="x")"},
                         {"PaperScale", R"(Data="two")"},
                         {"TaiwanYear", R"(Data="-1")"},
                         {"ShowProg", R"(Data="2")"},
                         {"Remind", R"(0="0" 5="7")"},
                         {"MpTitleColor", R"(Data="-5658199")"},
                         {"WordFindRadical", R"(Data="1")"}});
    TSysOp op;
    op.LoadFromFile(path);
    EXPECT_FLOAT_EQ(op.MpFontScale, 0.85f);
    // A value that is present but no number reads as 0, and so does PaperScale with "two". This
    // differs from an absent key, which leaves the field alone; both fields default to 1, so the 0
    // must come from the load.
    EXPECT_EQ(op.FontScale, 0.0f);
    EXPECT_EQ(op.PaperScale, 0);
    EXPECT_TRUE(op.TaiwanYear);
    EXPECT_TRUE(op.ShowProg);
    EXPECT_FALSE(op.Remind[0]);
    EXPECT_TRUE(op.Remind[5]);
    EXPECT_FALSE(op.Remind[6]) << "a missing attribute reads as false";
    // The signed text is taken back to unsigned by wrapping: -5658199 + 4294967296 = 4289309097,
    // which is 0xFFA9A9A9.
    EXPECT_EQ(op.MpTitleColor, 0xFFA9A9A9u);
    EXPECT_TRUE(op.WordFindRadical[0]);
    EXPECT_FALSE(op.WordFindRadical[1]) << "beyond a short text the flags are clear";
}

TEST_F(SysOpFile, FloatsAreWrittenWithADotWhateverTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TSysOp op;
    op.LastBirSplitX = 96.25f;
    const QString path = UserFile("de.set");
    const bool ok = op.SaveToFile(path);
    // The default locale is process-wide and has to be restored before the first assertion.
    // ASSERT_TRUE(ok) returns on failure and would otherwise leave German number forms for later
    // tests.
    QLocale::setDefault(saved);
    ASSERT_TRUE(ok);
    const auto doc = LoadDoc(path);
    EXPECT_EQ(DataOf(*doc, "LastBirSplitX"), "96.25");
    // 0.95 has no exact float form; the nearest one is about 0.949999988. The file must still hold
    // the short text, not those digits.
    EXPECT_EQ(DataOf(*doc, "MpFontScale"), "0.95");
}

TEST_F(SysOpFile, ADamagedFileIsReportedAndChangesNothing)
{
    const QString path = UserFile("SysOp0.set");
    // Cut off inside a tag, as an interrupted copy leaves it.
    const QString text = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<TSysOp>\n<LangID Data=\"3\"/>\n<StyleF";
    // FF FE is the byte order mark of little-endian UTF-16, and each code unit adds two bytes. The
    // LangID element is complete before the cut, so a loader that applied keys while parsing would
    // turn LangID from 2 into 3 and fail the comparison below.
    const QByteArray damaged = QByteArray("\xFF\xFE", 2) +
                               QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    WriteFile(path, damaged);
    TSysOp op;
    SetEveryField(op);
    ASSERT_TRUE(DefaultTimeZone->SetID("Asia/Tokyo"));
    const QString before = UserFile("before.set");
    ASSERT_TRUE(op.SaveToFile(before));
    try {
        op.LoadFromFile(path);
        // Reached only when loading does not throw. An exception of another type is not caught
        // here, and the test framework reports it as a failure.
        FAIL() << "no error";
    } catch (const EVojSettingsError &e) {
        EXPECT_TRUE(e.Message().contains("SysOp0.set")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("設定檔")) << e.Message().toStdString();
    }
    // Loading must not write to the damaged file either, so its bytes are compared with those put
    // there.
    EXPECT_EQ(FileBytes(path), damaged);
    const QString after = UserFile("after.set");
    ASSERT_TRUE(op.SaveToFile(after));
    EXPECT_EQ(Elements(after), Elements(before));
    EXPECT_EQ(DefaultTimeZone->ID(), "Asia/Tokyo");
}

TEST_F(SysOpFile, ASaveThatCannotBeWrittenReportsAndKeepsTheOldFile)
{
    const QString path = UserFile("SysOp1.set");
    TSysOp op;
    ASSERT_TRUE(op.SaveToFile(path));
    const QByteArray old = FileBytes(path);
    // A folder in the way of the file.
    const QString blocked = UserFile("blocked.set");
    // A folder that already has the target name cannot be replaced by opening it as a file, so the
    // save fails without any need to change access rights.
    ASSERT_TRUE(QDir().mkpath(blocked));
    QString error;
    EXPECT_FALSE(op.SaveToFile(blocked, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(FileBytes(path), old);
}

TEST_F(SysOpFile, SectionsMapToSixFiles)
{
    // The file number is the remainder of the section divided by 6: 6 gives 0 and 7 gives 1. The
    // sign is kept, as with the C++ % operator, so -1 stays -1 and does not wrap to 5.
    const struct
    {
        int Sect;
        const char *Name;
    } cases[] = {{0, "SysOp0.set"}, {5, "SysOp5.set"}, {6, "SysOp0.set"}, {7, "SysOp1.set"}, {-1, "SysOp-1.set"}};
    for (const auto &c : cases)
        EXPECT_EQ(TSysOp::SysOpSectPathFile(c.Sect), UserFile(c.Name)) << c.Sect;

    TSysOp op;
    op.MpOpSectSrn = 6;
    op.MpOpSectName = "六";
    ASSERT_TRUE(op.OpSave());
    TSysOp back;
    back.OpLoad(false);
    EXPECT_EQ(back.MpOpSectName, "六") << "section 6 shares the file of section 0";
    EXPECT_EQ(back.MpOpSectSrn, 6);
}

// The settings file walks a run of interleaved rows as the options file
// does: element 0 of every row of the run, then element 1 of each, and so
// on, however many rows the run has, each key bound to its own element.
TEST(SysOpKeys, AnInterleavedRunOfAnyLengthIsReadWhole)
{
    using R = TOptionRows<TSysOp>;
    constexpr auto in = TOptionForm::Interleaved;
    // Here the run stops at a row that is not interleaved. The table after it covers the other
    // ending, a run that lasts until the rows are used up.
    static constexpr TOptionField<TSysOp> threeThenPlain[] = {
        R::Row<&TSysOp::MpAddress>("MpAddress").In(in),
        R::Row<&TSysOp::WordFindFive>("WordFindFive").In(in),
        R::Row<&TSysOp::WordIWordFindFive>("WordIWordFindFive").In(in),
        R::Row<&TSysOp::FindYearDays>("FindYearDays"),
    };
    static constexpr TOptionField<TSysOp> fourToTheEnd[] = {
        R::Row<&TSysOp::MpAddress>("MpAddress").In(in),
        R::Row<&TSysOp::WordFindFive>("WordFindFive").In(in),
        R::Row<&TSysOp::WordIWordFindFive>("WordIWordFindFive").In(in),
        R::Row<&TSysOp::WordYWordFindFive>("WordYWordFindFive").In(in),
    };
    const struct
    {
        std::span<const TOptionField<TSysOp>> Rows;
        // Run is the number of interleaved rows at the start of Rows. When it is smaller than the
        // row count, the case has the plain FindYearDays row behind it.
        std::size_t Run;
    } cases[] = {{threeThenPlain, 3}, {fourToTheEnd, 4}};

    TSysOp op;
    // The return type is spelled out because the branches yield pointers to different types, which
    // only meet as const void *.
    const auto element = [&](int Row, int I) -> const void * {
        switch (Row) {
        case 0: return &op.MpAddress[I];
        case 1: return &op.WordFindFive[I];
        case 2: return &op.WordIWordFindFive[I];
        default: return &op.WordYWordFindFive[I];
        }
    };
    // Turns a key's value into a bare address, so keys of different types compare alike. An
    // alternative that is no pointer gives null, which equals no expected address and fails the
    // check.
    const auto target = [](const TSysOpValue &V) {
        return std::visit(
            [](const auto &Field) -> const void * {
                if constexpr (std::is_pointer_v<std::decay_t<decltype(Field)>>)
                    return Field;
                else
                    return nullptr;
            },
            V);
    };
    for (const auto &c : cases) {
        QStringList expected;
        std::vector<const void *> fields;
        // The element index is the outer loop, giving MpAddress0, WordFindFive0,
        // WordIWordFindFive0, then MpAddress1 and so on. Three rows of five elements plus the
        // plain row make 16 keys, and four rows make 20.
        for (int i = 0; i < 5; ++i)
            for (std::size_t r = 0; r < c.Run; ++r) {
                expected << QLatin1StringView(c.Rows[r].Key) + QString::number(i);
                fields.push_back(element(int(r), i));
            }
        if (c.Rows.size() > c.Run) {
            expected << QStringLiteral("FindYearDays");
            fields.push_back(&op.FindYearDays);
        }

        const std::vector<TSysOpKey> keys = SysOpKeys(op, c.Rows);
        QStringList names;
        for (const TSysOpKey &key : keys)
            names << key.Name;
        EXPECT_EQ(names, expected) << "a run of " << c.Run;
        ASSERT_EQ(keys.size(), fields.size());
        // Matching names alone would not notice a key bound to a neighbouring element. The
        // addresses point into op itself, the same object the keys were made from.
        for (std::size_t k = 0; k < keys.size(); ++k)
            EXPECT_EQ(target(keys[k].Value), fields[k]) << names[int(k)].toStdString();
    }
}

} // namespace

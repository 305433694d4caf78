// The option rows of every options class against the three places that
// read them: the options file, the settings screen and the scripts. A row
// is the one description of an option, so each row must be honest: its
// keys unique, its default among its choices, its value carried through the
// file, and the screen key and script word it names must reach its field.
#include "SettingsFixture.h"

#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpKeys.h"
#include "shell/settings/VojOpPages.h"

#include "calendar/date/VojDateOp.h"
#include "core/soft/VojSoft.h"
#include "core/soft/VojSoftOptions.h"
#include "foundation/options/VojOptionFields.h"
#include "foundation/xml/VojXMLItem.h"
#include "script/bindings/VojProgOptionTables.h"

#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <set>

namespace {

using namespace SoftOptions;

template <class C>
struct SchemaCase
{
    const char *Name;
    std::span<const TOptionField<C>> Rows;
    std::function<C &(TVojSoft &)> Object;
    std::function<void(C &)> Reset;
    std::function<void(C &, TVojXMLItem &)> Save;
    std::function<void(C &, const TVojXMLItem &)> Load;
    int Module = -1;      // settings-screen group
    int ScriptGroup = -1; // group code of the scripts' settings object
    // Elements that loading sets by a rule of its own instead of the file.
    std::function<bool(const TOptionField<C> &, int Element)> SetOnLoad = {};
    // The calendar options a script's kind word chose, for the calendar group.
    std::function<TDateOp *(TVojSoft &)> ScriptDate = {};
};

// How many indices a row's script word takes.
template <class C>
int IndexCount(const TOptionField<C> &Row)
{
    return Row.Count == 0 ? 0 : Row.Cols == 0 ? 1 : Row.Depth == 0 ? 2 : 3;
}

// Choices offered per settings key on the pages of a module.
std::map<QString, std::set<int>> PageChoices(int Module)
{
    QList<std::pair<int, QString>> pages;
    QSet<QString> seen;
    CollectOpPages(SysOpStr(), 0, pages, seen);
    std::map<QString, std::set<int>> choices;
    for (const auto &[module, opStr] : pages) {
        if (module != Module)
            continue;
        for (const TOpItem &item : ParseOpPage(opStr).Items)
            if (!item.IsHeading() && !item.More() && item.Items.size() >= 2)
                choices[item.KeyID].insert(int(item.Items.size()));
    }
    return choices;
}

// A value for element E of row R that differs from its neighbours and, for
// a ranged row, stays within the range.
template <class T, class C>
T Marked(const TOptionField<C> &Row, std::size_t R, int E)
{
    const int n = int(R) * 7 + E + 1;
    if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("T%1.%2").arg(R).arg(E);
    else if constexpr (std::is_same_v<T, bool>)
        return n % 2 == 1;
    else if (Row.HasRange())
        return T(Row.Lo + n % (Row.Hi - Row.Lo + 1));
    else if constexpr (std::is_floating_point_v<T>)
        return T(n + 0.5);
    else
        return T(n % 100 + 1);
}

template <class C>
void SetMarked(const SchemaCase<C> &Case, C &Op)
{
    for (std::size_t r = 0; r < Case.Rows.size(); ++r)
        for (int e = 0; e < Case.Rows[r].Elements(); ++e)
            WithOptionElement(Case.Rows[r], Op, e,
                              [&](auto &V) { V = Marked<std::decay_t<decltype(V)>>(Case.Rows[r], r, e); });
}

template <class C>
void CheckKeysAndRanges(const SchemaCase<C> &Case, C &Op)
{
    QSet<QString> fileKeys, screenKeys, words;
    for (const TOptionField<C> &row : Case.Rows) {
        SCOPED_TRACE(row.Key);
        if (row.Form != TOptionForm::None && row.Form != TOptionForm::ShowMarks) {
            EXPECT_FALSE(fileKeys.contains(QLatin1String(row.Key))) << "file key twice";
            fileKeys.insert(QLatin1String(row.Key));
        }
        if (row.ScreenForm != TOptionScreen::None) {
            EXPECT_FALSE(screenKeys.contains(QLatin1String(row.ScreenName()))) << "screen key twice";
            screenKeys.insert(QLatin1String(row.ScreenName()));
        }
        if (row.ScriptWord) {
            // One word may serve two rows with different index forms.
            const QString word = QString::fromUtf16(row.ScriptWord) + QString::number(IndexCount(row));
            EXPECT_FALSE(words.contains(word)) << "script word twice";
            words.insert(word);
        }
        if (row.Form == TOptionForm::ShowTexts) {
            ASSERT_LT(&row, Case.Rows.data() + Case.Rows.size() - 1);
            EXPECT_EQ((&row)[1].Form, TOptionForm::ShowMarks) << "a list's texts without its marks";
        }
        if (!row.HasRange())
            continue;
        if (row.HasDefault && !row.Text) {
            EXPECT_GE(row.Number, row.Lo);
            EXPECT_LE(row.Number, row.Hi);
        }
        // Defaults that Init computes must lie in the range too.
        for (int e = 0; e < row.Elements(); ++e)
            WithOptionElement(row, Op, e, [&](auto &V) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(V)>, QString>) {
                    EXPECT_GE(double(V), row.Lo) << "element " << e;
                    EXPECT_LE(double(V), row.Hi) << "element " << e;
                }
            });
    }
}

// Every element written with a value of its own comes back from the file.
template <class C>
void CheckFile(const SchemaCase<C> &Case, C &Op)
{
    SetMarked(Case, Op);
    TVojXMLItem root(QStringLiteral("MpOp"));
    Case.Save(Op, root);
    Case.Reset(Op);
    Case.Load(Op, root);
    for (std::size_t r = 0; r < Case.Rows.size(); ++r) {
        const TOptionField<C> &row = Case.Rows[r];
        if (row.Form == TOptionForm::None)
            continue;
        for (int e = 0; e < row.Elements(); ++e)
            if (!Case.SetOnLoad || !Case.SetOnLoad(row, e))
                WithOptionElement(row, Op, e, [&](auto &V) {
                    EXPECT_EQ(V, Marked<std::decay_t<decltype(V)>>(row, r, e)) << row.Key << " element " << e;
                });
    }
}

// The settings screen's key of a row reads its field and writes it, and a
// ranged key is offered with as many choices as the row has.
template <class C>
void CheckScreen(const SchemaCase<C> &Case, TVojSoft &Soft)
{
    const TOpKeyGroup &group = OpKeyGroup(Case.Module);
    const std::map<QString, std::set<int>> choices = PageChoices(Case.Module);
    C &op = Case.Object(Soft);
    for (std::size_t r = 0; r < Case.Rows.size(); ++r) {
        const TOptionField<C> &row = Case.Rows[r];
        if (row.ScreenForm == TOptionScreen::None)
            continue;
        const QString name = QLatin1String(row.ScreenName());
        SCOPED_TRACE(name.toStdString());
        for (int e = 0; e < row.Elements(); ++e) {
            const TOpKey *key = row.ScreenForm == TOptionScreen::Indexed    ? group.Indexed(name)
                                : row.ScreenForm == TOptionScreen::Numbered ? group.Plain(name + QString::number(e))
                                                                            : group.Plain(name);
            ASSERT_TRUE(key) << "no settings key";
            ASSERT_TRUE(key->Write) << "read only";
            const int index = row.ScreenForm == TOptionScreen::Indexed ? row.First + e : 0;
            WithOptionElement(row, op, e, [&](auto &V) {
                using T = std::decay_t<decltype(V)>;
                const T marked = Marked<T>(row, r, e + 1);
                key->Write(Soft, index, opkey::ToVariant(marked));
                EXPECT_EQ(V, marked) << "the key writes another field";
                EXPECT_EQ(key->Read(Soft, index), opkey::ToVariant(V));
            });
            if (row.ScreenForm == TOptionScreen::Plain)
                break;
        }
        if (row.HasRange() && choices.count(name)) {
            EXPECT_EQ(choices.at(name), std::set<int>{row.Hi - row.Lo + 1}) << "choices on the page";
        }
    }
}

// The scripts' word of a row reaches the row's field.
template <class C>
void CheckScripts(const SchemaCase<C> &Case, TVojSoft &Soft)
{
    const TOptionGroup &group = OptionGroup(Case.ScriptGroup);
    C &op = Case.Object(Soft);
    for (const TOptionField<C> &row : Case.Rows) {
        if (!row.ScriptWord)
            continue;
        const QString word = QString::fromUtf16(row.ScriptWord);
        SCOPED_TRACE(word.toStdString());
        const TOptionRow *script = OptionRow(group, word);
        ASSERT_TRUE(script) << "not a word of the group's list";
        // The word's form with the row's indices.
        while (script->Alt && script->Index.Count != IndexCount(row))
            script = script->Alt;
        EXPECT_STREQ(script->Field, row.Key);
        EXPECT_EQ(script->Index.Count, IndexCount(row));
        ASSERT_TRUE(script->Access);
        const int first[3] = {row.Cols ? 0 : row.First, 0, 0};
        const TOptionSlot slot =
            script->Access(TOptionTarget{Soft, Case.ScriptDate ? Case.ScriptDate(Soft) : nullptr}, first);
        const void *reached = std::visit(
            [](auto P) -> const void * {
                if constexpr (std::is_pointer_v<decltype(P)>)
                    return P;
                else
                    return nullptr;
            },
            slot);
        EXPECT_EQ(reached, row.Ref(op)) << "the word reaches another field";
    }
}

template <class C>
std::function<void(TVojSoft &)> Check(SchemaCase<C> Case)
{
    return [Case](TVojSoft &Soft) {
        SCOPED_TRACE(Case.Name);
        C &op = Case.Object(Soft);
        Case.Reset(op);
        CheckKeysAndRanges(Case, op);
        if (Case.Module >= 0)
            CheckScreen(Case, Soft);
        if (Case.ScriptGroup >= 0)
            CheckScripts(Case, Soft);
        CheckFile(Case, op);
        Case.Reset(op);
    };
}

// An options object of the chart modules, saved as its class element.
template <class C>
SchemaCase<C> ChartOptions(const char *Name, std::span<const TOptionField<C>> Rows, C &(*Object)(TVojSoft &),
                           int Module, int ScriptGroup)
{
    return {Name,
            Rows,
            Object,
            [](C &Op) { Op.Init(); },
            [](C &Op, TVojXMLItem &Root) { Op.SaveToXML(Root); },
            [](C &Op, const TVojXMLItem &Root) { Op.LoadFromXML(Root); },
            Module,
            ScriptGroup};
}

// The program settings, saved as their own settings file.
SchemaCase<TSysOp> ProgramSettings(const QString &File)
{
    return {"program settings",
            TSysOp::Fields(),
            Sys,
            [](TSysOp &Op) { Op.Init(false); },
            [File](TSysOp &Op, TVojXMLItem &) { ASSERT_TRUE(Op.SaveToFile(File)); },
            [File](TSysOp &Op, const TVojXMLItem &) { Op.LoadFromFile(File); },
            0,
            OptionGroupCode::System};
}

// A section of the natal options, saved as its own element.
SchemaCase<TVojFateOp> NatalSection(const char *Name, std::span<const TOptionField<TVojFateOp>> Rows,
                                    void (*Reset)(TVojFateOp &), int Module, int ScriptGroup)
{
    return {Name,
            Rows,
            Fate,
            Reset,
            [Module](TVojFateOp &Op, TVojXMLItem &Root) { Op.SaveToXML(Root, Module); },
            [Module](TVojFateOp &Op, const TVojXMLItem &Root) { Op.LoadFromXML(Root, Module); },
            Module,
            ScriptGroup};
}

// The calendar options of the natal person's date, saved as their item.
SchemaCase<TDateOp> CalendarOptions()
{
    const auto date = [](TVojSoft &S) -> TDateOp & { return S.VojFate->MyData->FateDate().DateOp; };
    SchemaCase<TDateOp> c{"calendar",
                          TDateOp::Fields(),
                          date,
                          [](TDateOp &Op) { Op.Init(); },
                          [](TDateOp &Op, TVojXMLItem &Root) { Op.SaveToXML(&Root); },
                          [](TDateOp &Op, const TVojXMLItem &Root) { Op.LoadFromXML(&Root); },
                          0,
                          OptionGroupCode::Calendar};
    c.ScriptDate = [date](TVojSoft &S) { return &date(S); };
    return c;
}

using OptionSchemaTest = SettingsTest;

TEST_F(OptionSchemaTest, EveryRowReachesTheFileTheScreenAndTheScripts)
{
    QTemporaryDir dir;
    SchemaCase<TVojFateOp> star = NatalSection(
        "star palace", TVojFateOp::GvFields(), [](TVojFateOp &Op) { Op.InitGv(true); }, 3, OptionGroupCode::Gv);
    // The twelve scholar stars are shown per chart level, never from the file.
    star.SetOnLoad = [](const TOptionField<TVojFateOp> &Row, int E) {
        return QLatin1String(Row.Key) == QLatin1String("ShowStar") && E >= 72 && E <= 83;
    };
    const std::function<void(TVojSoft &)> cases[] = {
        Check(ProgramSettings(dir.filePath(QStringLiteral("settings.xml")))),
        Check(CalendarOptions()),
        Check(NatalSection(
            "four pillars", TVojFateOp::BgFields(), [](TVojFateOp &Op) { Op.InitBg(); }, 1, OptionGroupCode::Bg)),
        Check(star),
        Check(NatalSection(
            "name", TVojFateOp::NameFields(), [](TVojFateOp &Op) { Op.InitName(); }, 6, OptionGroupCode::Name)),
        Check(ChartOptions("Qi Men", TVojCMDJOp::Fields(), CMDJ, 2, OptionGroupCode::CMDJ)),
        Check(ChartOptions("gold formula", TVojGoldOp::Fields(), Gold, 11, OptionGroupCode::Gold)),
        Check(ChartOptions("six-ren", TVojSixzOp::Fields(), Sixz, 12, OptionGroupCode::Sixz)),
        Check(ChartOptions("date selection", TVojSeldayOp::Fields(), Selday, 4, OptionGroupCode::Selday)),
        Check(ChartOptions("house", TVojHouseOp::Fields(), House, 8, OptionGroupCode::House)),
        Check(ChartOptions("six-line", TVojDivinOp::Fields(), Divin, 5, OptionGroupCode::Divin)),
        Check(ChartOptions("plum", TVojPlumOp::Fields(), Plum, 15, OptionGroupCode::Plum)),
        Check(ChartOptions("Xuan Gua", TVojBgDivinOp::Fields(), BgDivin, 16, -1)),
        Check(ChartOptions("card spread", TVojGvDivinOp::Fields(), GvDivin, 22, OptionGroupCode::GvDivin)),
    };
    for (const auto &check : cases)
        check(*soft);
}

} // namespace

#pragma once
// The English texts of the forms and frames. Each form has one source table,
// "tools/lang/en_/<form name>.tsv" (component name, attribute of the
// translation file, English text; "\n" for a line break; component "." is a
// window's caption), and the delivered translation file generated from it,
// "data/lang/en_/<form name>.lng". The tests build each form in English,
// apply its table through the language manager, write the file as the
// manager writes it and compare it with the delivered one. Run a test with
// VOJ_WRITE_LANG_FILES=1 in the environment to write the delivered files
// instead: that is the generator.
//
// HanTexts lists what a user would read in Chinese on a widget tree.
// CheckTables and CheckNoChinese run both checks over a list of frames, for
// each test program whose library holds them.
#include "support/TestEnv.h"
#include "support/TextFit.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/widgets/VojLangWidgetTexts.h"
#include "foundation/xml/VojXML.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QWidget>

#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace englishforms {

inline QString TablePath(const QString &Form)
{
    return QStringLiteral("tools/lang/en_/") + Form + QStringLiteral(".tsv");
}

inline QString DeliveredPath(const QString &Form)
{
    return testenv::SourceDir() + QStringLiteral("/data/lang/en_/") + Form + QStringLiteral(".lng");
}

inline bool WriteMode()
{
    return qgetenv("VOJ_WRITE_LANG_FILES") == "1";
}

// Runs Work with a folder-mode manager on Root in English; the global
// manager's word list is active again afterwards.
inline void WithFolderLang(const QString &Root, const std::function<void(TVojLang &)> &Work)
{
    {
        TVojLang lang(Root);
        lang.SetLangID(LangEN);
        Work(lang);
    }
    if (GlobalLang && GlobalLang->LangID() >= 0)
        GlobalLang->SetLang(LangIDNames[GlobalLang->LangID()]);
}

// Form's translation file as the language manager writes it (in Root).
inline QByteArray WrittenFile(QObject *Form, const QString &Root)
{
    QString file;
    WithFolderLang(Root, [&](TVojLang &lang) {
        lang.SaveToFile(Form);
        file = lang.LangIDPath(LangEN) + Form->objectName() + QStringLiteral(".lng");
    });
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Sets Form's texts from its source table, through its translation file.
// The rows that name no component or no translatable text of it come back.
inline QStringList ApplyTable(QObject *Form, const QString &Root)
{
    WrittenFile(Form, Root);
    const QString file = Root + LangIDNames[LangEN] + QLatin1Char('/') + Form->objectName() + QStringLiteral(".lng");
    TVojXMLDocument doc;
    doc.LoadFromFile(file);
    // A form holding another form (a date panel in a dialog) writes the
    // inner one's components into its own file: the inner table applies too.
    QList<QStringList> rows = testenv::DataRows(TablePath(Form->objectName()), 3);
    for (const QObject *inner : Form->findChildren<QObject *>()) {
        if (!inner->objectName().isEmpty() && inner->objectName() != Form->objectName())
            rows += testenv::DataRows(TablePath(inner->objectName()), 3);
    }
    QStringList problems;
    for (const QStringList &row : rows) {
        const QString text = QString(row[2]).replace(QLatin1String("\\n"), QLatin1String("\n"));
        if (row[0] == QLatin1String(".")) {
            doc.Root()->SetProp(row[1], text);
            continue;
        }
        bool used = false;
        for (int i = 0; i < doc.Root()->Count(); ++i) {
            TVojXMLItem *item = doc.Root()->Items(i);
            if (item->Name() == row[0] && item->PropExists(row[1])) {
                item->SetProp(row[1], text);
                used = true;
            }
        }
        if (!used)
            problems.append(row.join(QLatin1Char('\t')));
    }
    doc.SaveToFile(file);
    WithFolderLang(Root, [&](TVojLang &lang) { lang.LoadFromFile(Form); });
    return problems;
}

// A list for a failure message, one entry a line.
inline std::string Lines(const QStringList &List)
{
    return List.join(QLatin1Char('\n')).toStdString();
}

inline bool HasHan(const QString &Text)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return Text.contains(han);
}

// Whether a text runs two languages together: Chinese characters and Latin
// letters in one caption ("Mountain 亥", "Period 九City gate").
inline bool MixesLanguages(const QString &Text)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return HasHan(Text) && Text.contains(latin);
}

// The texts of a list that run two languages together.
inline QStringList MixedTexts(const QStringList &Texts)
{
    QStringList mixed;
    for (const QString &text : Texts)
        if (MixesLanguages(text))
            mixed << text;
    mixed.removeDuplicates();
    return mixed;
}

// The domain's terms that the settings' list pages are made of and that
// stay Chinese in English (the term tables have no English): stems,
// branches, stars, spirits, ten gods, transformations, brightness and omen
// words. Longest first, so a long name goes before a word inside it.
inline QStringList OpPageTerms()
{
    QStringList terms;
    for (const QStringList *list : {&Term::Stem, &Term::Bran, &Term::TenStar, &Term::God, &Term::Star, &Term::BSShow,
                                    &Term::JC, &Term::SC, &Term::MiscStar, &Term::GoodBad, &Term::GoodBad1})
        terms += *list;
    for (const QString &word : Term::Change4)
        terms.append(word.mid(1, 1));
    for (const QString &marks : Term::ProSymbol)
        for (const QChar c : marks)
            terms.append(QString(c));
    terms << Term::MpBgMisc.value(30) << Term::MpNameMisc.value(6);
    terms.removeAll(QString());
    std::sort(terms.begin(), terms.end(), [](const QString &A, const QString &B) { return A.size() > B.size(); });
    return terms;
}

// Text with every one of Terms taken out still holds Chinese.
inline bool HasHanBesideTerms(QString Text, const QStringList &Terms)
{
    for (const QString &term : Terms)
        Text.remove(term);
    return HasHan(Text);
}

// The Chinese texts a user reads on Root and its descendants: labels,
// buttons, group titles, placeholders, combo items, tabs, menu items, tool
// tips and window titles. Widgets named in Exempt (chart areas and pickers
// of the domain's terms) are skipped with everything inside them.
inline QStringList HanTexts(QWidget *Root, const QStringList &Exempt = {})
{
    QStringList found;
    std::function<void(QWidget *)> walk = [&](QWidget *w) {
        if (Exempt.contains(w->objectName()))
            return;
        auto check = [&](const char *what, const QString &text) {
            if (HasHan(text))
                found.append(QStringLiteral("%1 (%2) %3: %4")
                                 .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                      QString::fromLatin1(what), text));
        };
        if (auto *label = qobject_cast<QLabel *>(w))
            check("text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            check("text", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            check("title", group->title());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            check("placeholder", edit->placeholderText());
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < box->count(); ++i)
                check("item", box->itemText(i));
        }
        if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check("tab", tabs->tabText(i));
        }
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            for (const QAction *action : menu->actions())
                check("menu item", action->text());
        }
        check("tool tip", w->toolTip());
        if (w->isWindow())
            check("window title", w->windowTitle());
        for (QObject *child : w->children()) {
            if (auto *widget = qobject_cast<QWidget *>(child))
                walk(widget);
        }
    };
    walk(Root);
    return found;
}

// The names of the frames the sources construct (TVojFrame("<name>", ...),
// and the settings sub-dialogs, TOpDialogFrame("<name>", ...)).
inline QStringList FrameNamesInSources()
{
    QStringList names;
    static const QRegularExpression frame(QStringLiteral("\\bT(?:Voj|OpDialog)Frame\\(QStringLiteral\\(\"(\\w+)\"\\)"));
    std::function<void(const QString &)> scan = [&](const QString &folder) {
        const QDir dir(folder);
        for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            scan(dir.filePath(sub));
        for (const QString &name : dir.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = frame.globalMatch(text); it.hasNext();)
                names.append(it.next().captured(1));
        }
    };
    scan(testenv::SourceDir() + QStringLiteral("/src"));
    names.sort();
    return names;
}

// English with the widget texts installed while it lives; the form path
// and traditional Chinese come back after.
class TEnglishScope
{
public:
    TEnglishScope() : savedPath(GlobalLang->FormPath())
    {
        InstallLangWidgetTexts();
        GlobalLang->SetLangID(LangEN);
    }
    ~TEnglishScope()
    {
        GlobalLang->SetFormPath(savedPath);
        GlobalLang->SetLangID(LangTW);
    }

private:
    QString savedPath;
};

// The fixture Base in English from after its SetUp to before its TearDown.
template <class Base>
class EnglishTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        english = std::make_unique<TEnglishScope>();
    }
    void TearDown() override
    {
        english.reset();
        Base::TearDown();
    }

    std::unique_ptr<TEnglishScope> english;
};

struct TFormEntry
{
    QString Name;
    std::function<QWidget *(QWidget *)> Make;
    // Chart areas and pickers of the domain's terms, which stay Chinese.
    QStringList Exempt;
};

template <class T>
std::function<QWidget *(QWidget *)> Maker()
{
    return [](QWidget *Owner) -> QWidget * { return new T(Owner); };
}

// Each frame, built in English without the delivered files (the designed
// texts, and the code's own texts already in English), takes its table
// without a stray row and shows no Chinese; its delivered file equals the
// one generated (written instead in write mode).
inline void CheckTables(const std::vector<TFormEntry> &Frames, QWidget *Owner)
{
    GlobalLang->SetFormPath(QString());
    for (const TFormEntry &entry : Frames) {
        SCOPED_TRACE(entry.Name.toStdString());
        QTemporaryDir root;
        std::unique_ptr<QWidget> frame(entry.Make(Owner));
        ASSERT_EQ(frame->objectName(), entry.Name);
        EXPECT_TRUE(QFile::exists(testenv::SourceDir() + QLatin1Char('/') + TablePath(entry.Name)))
            << "no source table";
        const QStringList problems = ApplyTable(frame.get(), root.path() + QLatin1Char('/'));
        EXPECT_TRUE(problems.isEmpty()) << "rows naming no component or text:\n" << Lines(problems);
        const QStringList left = HanTexts(frame.get(), entry.Exempt);
        EXPECT_TRUE(left.isEmpty()) << "left untranslated (" << entry.Exempt.join(',').toStdString() << "):\n"
                                    << Lines(left);
        const QByteArray generated = WrittenFile(frame.get(), root.path() + QStringLiteral("/out/"));
        ASSERT_FALSE(generated.isEmpty());
        QFile delivered(DeliveredPath(entry.Name));
        if (WriteMode()) {
            ASSERT_TRUE(delivered.open(QIODevice::WriteOnly | QIODevice::Truncate));
            delivered.write(generated);
            continue;
        }
        ASSERT_TRUE(delivered.open(QIODevice::ReadOnly)) << "run with VOJ_WRITE_LANG_FILES=1 to generate it";
        // A sign button shows the designed plus or minus only where the
        // installed fonts have it: both files are read with the plain signs.
        const auto plainSigns = [](const QByteArray &Utf16) {
            QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(Utf16.constData()), Utf16.size() / 2);
            return text.replace(QChar(0x2795), QChar(0xFF0B)).replace(QChar(0x2796), QChar(0xFF0D)).toStdString();
        };
        EXPECT_EQ(plainSigns(delivered.readAll()), plainSigns(generated))
            << "out of step: run with VOJ_WRITE_LANG_FILES=1";
    }
}

// Each frame built in English with the delivered files shows no Chinese
// outside its exempt widgets.
inline void CheckNoChinese(const std::vector<TFormEntry> &Frames, QWidget *Owner)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    for (const TFormEntry &entry : Frames) {
        SCOPED_TRACE(entry.Name.toStdString());
        std::unique_ptr<QWidget> frame(entry.Make(Owner));
        const QStringList left = HanTexts(frame.get(), entry.Exempt);
        EXPECT_TRUE(left.isEmpty()) << Lines(left);
        // English words are longer than the designed Chinese: none is cut.
        // Laid out as a user sees it: resize and layout events reach only
        // widgets of a shown window.
        frame->window()->show();
        frame->resize(1024, 768);
        frame->show();
        QCoreApplication::processEvents();
        const QStringList cut = textfit::CutTexts(frame.get(), entry.Exempt);
        EXPECT_TRUE(cut.isEmpty()) << "cut in English:\n" << Lines(cut);
    }
}

// The texts of a widget tree in a fixed order, as the script conversion
// reaches them: the text properties of every object, the items of lists and
// combo boxes, the labels of tab bars.
inline QStringList TreeTexts(QObject *Root)
{
    QStringList texts;
    std::function<void(QObject *)> walk = [&](QObject *Object) {
        for (const char *name : {"text", "toolTip", "windowTitle", "title", "placeholderText"}) {
            const QVariant value = Object->property(name);
            if (value.metaType().id() == QMetaType::QString)
                texts.append(value.toString());
        }
        if (auto *box = qobject_cast<QComboBox *>(Object))
            for (int i = 0; i < box->count(); ++i)
                texts.append(box->itemText(i));
        if (auto *list = qobject_cast<QListWidget *>(Object))
            for (int i = 0; i < list->count(); ++i)
                texts.append(list->item(i)->text());
        if (auto *tabs = qobject_cast<QTabBar *>(Object))
            for (int i = 0; i < tabs->count(); ++i)
                texts.append(tabs->tabText(i));
        for (QObject *child : Object->children())
            walk(child);
    };
    walk(Root);
    return texts;
}

// The chart terms a user reads on the frames: stems, branches and the sixty
// pillars, stars, spirits, trigrams and hexagrams, palaces, doors and
// mountains, in the language loaded.
inline QStringList ChartTerms()
{
    QStringList terms;
    for (const QStringList *list :
         {&Term::Stem,      &Term::Bran,    &Term::Star,      &Term::MiscStar, &Term::FlowStar, &Term::TenStar,
          &Term::God,       &Term::Star28,  &Term::CMDJStar9, &Term::CMDJGod8, &Term::CMDJGod9, &Term::CMDJDoor,
          &Term::CMDJGon12, &Term::SixzGod, &Term::SixzGods,  &Term::GoldGod,  &Term::Divin8,   &Term::Divin64,
          &Term::Divin64s,  &Term::Gon,     &Term::Seat24,    &Term::GoodBad})
        terms += *list;
    for (int i = 0; i < 60; ++i)
        terms.append(Term::Stem.value(i % 10 + 1) + Term::Bran.value((i + 1) % 12));
    return terms;
}

// Every frame, built with its designed texts and then converted to either
// script as the language manager converts forms, still shows each chart
// term where it stood: in traditional Chinese as the term table writes it,
// in simplified Chinese as the simplified term table does. Runs in
// traditional Chinese.
inline void CheckTermsKeptByConversion(const std::vector<TFormEntry> &Frames, QWidget *Owner)
{
    ASSERT_EQ(GlobalLang->LangID(), LangTW);
    const QStringList traditional = ChartTerms();
    GlobalLang->SetLangID(LangCN);
    const QStringList simplified = ChartTerms();
    GlobalLang->SetLangID(LangTW);
    ASSERT_EQ(traditional.size(), simplified.size());
    // The designed texts: a frame made while no language manager exists
    // keeps them.
    const auto designed = [Owner](const TFormEntry &Entry) {
        TVojLang *lang = std::exchange(GlobalLang, nullptr);
        std::unique_ptr<QWidget> frame(Entry.Make(Owner));
        GlobalLang = lang;
        return frame;
    };
    QStringList changed;
    int checked = 0;
    for (const TFormEntry &entry : Frames) {
        std::unique_ptr<QWidget> tw = designed(entry), cn = designed(entry);
        const QStringList texts = TreeTexts(tw.get());
        GlobalLang->Translate(tw.get());
        GlobalLang->SetLangID(LangCN);
        GlobalLang->Translate(cn.get());
        GlobalLang->SetLangID(LangTW);
        const QStringList twTexts = TreeTexts(tw.get()), cnTexts = TreeTexts(cn.get());
        ASSERT_EQ(twTexts.size(), texts.size()) << entry.Name.toStdString();
        ASSERT_EQ(cnTexts.size(), texts.size()) << entry.Name.toStdString();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (!HasHan(texts[i]))
                continue;
            for (qsizetype t = 0; t < traditional.size(); ++t) {
                const QString &term = traditional[t];
                for (qsizetype at = texts[i].indexOf(term); !term.isEmpty() && at >= 0;
                     at = texts[i].indexOf(term, at + 1)) {
                    ++checked;
                    if (twTexts[i].mid(at, term.size()) != term || cnTexts[i].mid(at, term.size()) != simplified[t])
                        changed.append(entry.Name + QStringLiteral(": ") + term + QStringLiteral(" in ") + texts[i] +
                                       QStringLiteral(" -> ") + twTexts[i] + QStringLiteral(" / ") + cnTexts[i]);
                }
            }
        }
    }
    EXPECT_GT(checked, 0) << "no term on the frames";
    EXPECT_TRUE(changed.isEmpty()) << changed.size() << " terms changed:\n" << Lines(changed.mid(0, 40));
}

} // namespace englishforms

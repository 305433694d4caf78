/*
 * Turns the Chinese texts of a settings page into English, in two passes over the same rows. The
 * first pass replaces captions and choices from a tab-separated table read afresh from disk. The
 * second overwrites the captions of the rows that open or reset a module, using the module list's
 * names. That order matters, since the second pass must win where the table holds the same
 * caption. Keys are never touched, so a translated row still reads and writes its own setting.
 */
#include "shell/settings/VojOpPageWords.h"

#include "shell/html/VojWordFormat.h"
#include "shell/main/VojModuleNames.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"

#include <QFile>
#include <QTextStream>

QHash<QString, QString> ReadOpPageWords(const QString &FileName)
{
    QHash<QString, QString> words;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A line without a tab gives -1 and one starting with a tab gives 0, so both are dropped
        // and no empty key gets in.
        if (line.startsWith(QLatin1Char('#')) || tab <= 0)
            continue;
        // Only the first tab separates, so later tabs stay in the English text. A repeated Chinese
        // text keeps its last row.
        words.insert(line.left(tab), line.mid(tab + 1));
    }
    return words;
}

QString TranslateOpText(const QString &Text, const QHash<QString, QString> &Words)
{
    // The whole text goes first, so a numbered caption with a row of its own is not split.
    if (const auto found = Words.constFind(Text); found != Words.cend())
        return *found;
    // A numbered caption repeats its words with each number: the words are
    // listed once.
    qsizetype head = Text.size();
    // isDigit also accepts digits of other scripts, such as full-width ones; the limit of 128
    // keeps those as part of the words.
    while (head > 0 && Text.at(head - 1).unicode() < 128 && Text.at(head - 1).isDigit())
        --head;
    // Nothing is left to look up when the text is all digits ("12"), and nothing to split off when
    // it ends in none. An empty text stops here too.
    if (head == 0 || head == Text.size())
        return Text;
    const auto words = Words.constFind(Text.left(head));
    return words == Words.cend() ? Text : *words + QLatin1Char(' ') + Text.mid(head);
}

void TranslateOpPage(TOpPage &Page, const QHash<QString, QString> &Words)
{
    if (Words.isEmpty())
        return;
    for (TOpItem &item : Page.Items) {
        item.Text = TranslateOpText(item.Text, Words);
        for (QString &choice : item.Items)
            choice = TranslateOpText(choice, Words);
    }
}

namespace {

// The module of each row that opens a module's page or restores its
// defaults.
int RowModule(const QString &Key)
{
    static const QHash<QString, int> modules{
        {QStringLiteral("BgOp"), 1},         {QStringLiteral("Def.Bg"), 1},       {QStringLiteral("CMDJOp"), 2},
        {QStringLiteral("Def.CMDJ"), 2},     {QStringLiteral("GvOp"), 3},         {QStringLiteral("Def.Gv"), 3},
        {QStringLiteral("SeldayOp"), 4},     {QStringLiteral("Def.Selday"), 4},   {QStringLiteral("DivinOp"), 5},
        {QStringLiteral("Def.Divin"), 5},    {QStringLiteral("NameOp"), 6},       {QStringLiteral("Def.Name"), 6},
        {QStringLiteral("HouseOp21"), 8},    {QStringLiteral("Def.House21"), 8},  {QStringLiteral("HouseOp22"), 9},
        {QStringLiteral("Def.House22"), 9},  {QStringLiteral("HouseOp23"), 10},   {QStringLiteral("Def.House23"), 10},
        {QStringLiteral("GoldOp"), 11},      {QStringLiteral("Def.Gold"), 11},    {QStringLiteral("SixzOp"), 12},
        {QStringLiteral("Def.Sixz"), 12},    {QStringLiteral("PlumOp"), 15},      {QStringLiteral("Def.Plum"), 15},
        {QStringLiteral("BgDivinOp"), 16},   {QStringLiteral("Def.BgDivin"), 16}, {QStringLiteral("HouseOp60"), 20},
        {QStringLiteral("Def.House60"), 20}, {QStringLiteral("HouseOp61"), 21},   {QStringLiteral("Def.House61"), 21},
        {QStringLiteral("GvDivinOp"), 22},   {QStringLiteral("Def.GvDivin"), 22},
    };
    // No module is numbered -1, so it marks the rows to leave alone.
    return modules.value(Key, -1);
}

} // namespace

void NameModulesInEnglish(TOpPage &Page)
{
    for (TOpItem &item : Page.Items) {
        const int module = RowModule(item.KeyID);
        if (module < 0)
            continue;
        // The module's name as the module list gives it, and the word the
        // chart screens give their option pages.
        item.Text = item.KeyID.startsWith(QLatin1String("Def."))
                        ? FormatWord(Translate(QStringLiteral("OpModuleDefaults")), {ModuleTitle(module)})
                        : ModuleCaption(module, Translate(QStringLiteral("Option")), LangEN);
    }
}

void LocalizeOpPage(TOpPage &Page)
{
    if (!GlobalLang || GlobalLang->LangID() != LangEN)
        return;
    // A missing table gives an empty hash and leaves the page's texts as they are, yet the module
    // rows below are still named.
    TranslateOpPage(Page,
                    ReadOpPageWords(GlobalLang->FormPath() + LangIDNames[LangEN] + QStringLiteral("/OpPages.tsv")));
    NameModulesInEnglish(Page);
}

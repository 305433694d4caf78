#include "shell/settings/VojOpPageWords.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"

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
        if (line.startsWith(QLatin1Char('#')) || tab <= 0)
            continue;
        words.insert(line.left(tab), line.mid(tab + 1));
    }
    return words;
}

QString TranslateOpText(const QString &Text, const QHash<QString, QString> &Words)
{
    if (const auto found = Words.constFind(Text); found != Words.cend())
        return *found;
    // A numbered caption repeats its words with each number: the words are
    // listed once.
    qsizetype head = Text.size();
    while (head > 0 && Text.at(head - 1).unicode() < 128 && Text.at(head - 1).isDigit())
        --head;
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

void LocalizeOpPage(TOpPage &Page)
{
    if (!GlobalLang || GlobalLang->LangID() != LangEN)
        return;
    TranslateOpPage(Page,
                    ReadOpPageWords(GlobalLang->FormPath() + LangIDNames[LangEN] + QStringLiteral("/OpPages.tsv")));
}

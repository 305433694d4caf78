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

void TranslateOpPage(TOpPage &Page, const QHash<QString, QString> &Words)
{
    if (Words.isEmpty())
        return;
    for (TOpItem &item : Page.Items) {
        item.Text = Words.value(item.Text, item.Text);
        for (QString &choice : item.Items)
            choice = Words.value(choice, choice);
    }
}

void LocalizeOpPage(TOpPage &Page)
{
    if (!GlobalLang || GlobalLang->LangID() != LangEN)
        return;
    TranslateOpPage(Page, ReadOpPageWords(GlobalLang->FormPath() + LangIDNames[LangEN] + QStringLiteral("/OpPages.tsv")));
}

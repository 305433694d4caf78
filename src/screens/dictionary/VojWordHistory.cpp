/*
 * Keeps the search history as a list in memory and mirrors it to a text file, which is read on
 * first use and rewritten whole after each added entry.
 */
#include "screens/dictionary/VojWordHistory.h"

#include "foundation/platform/VojSaveFile.h"

#include "foundation/platform/VojFolders.h"

#include <QFile>

QString TWordHistory::FileName()
{
    return UserFolder() + QStringLiteral("WordFindHistory.txt");
}

bool TWordHistory::Load()
{
    Items.clear();
    // Set even when the file cannot be opened, so Add does not try to read it again.
    loaded_ = true;
    QFile file(FileName());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (!text.isEmpty())
            Items.append(text);
    }
    return true;
}

bool TWordHistory::Add(const QString &Text)
{
    if (!loaded_)
        Load();
    // This test must follow the load, or an entry that is only in the file would be added twice.
    if (Text.isEmpty() || Items.contains(Text, Qt::CaseInsensitive))
        return false;
    Items.append(Text);
    Save(); // a failing write is not reported; the entry stays in the list
    return true;
}

bool TWordHistory::Save() const
{
    QByteArray bytes;
    for (const QString &item : Items)
        bytes += item.toUtf8() + '\n';
    return SaveWholeFile(FileName(), bytes);
}

void TWordHistory::Clear()
{
    QFile::remove(FileName());
    Items.clear();
    loaded_ = true;
}

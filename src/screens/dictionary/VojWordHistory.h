#pragma once
// The search history of the character list: "WordFindHistory.txt" in the
// user folder, UTF-8, one search text per line, oldest first. The file is
// always written whole from the list (or not at all); entries are never
// moved or removed one by one, only the whole file is deleted.
#include <QString>
#include <QStringList>

class TWordHistory
{
public:
    static QString FileName(); // the path in the user folder

    // Reads the file into Items (every line trimmed, empty lines skipped);
    // false, with Items emptied, when there is no file.
    bool Load();
    // Appends Text unless it is empty or already there (letter case not
    // counted) and then writes the file; true when it was appended. A list
    // never loaded is loaded first, so the file's entries are kept.
    bool Add(const QString &Text);
    // Writes Items to the file whole; false when it could not be written.
    bool Save() const;
    // Deletes the file and empties Items.
    void Clear();

    QStringList Items;

private:
    bool loaded_ = false;
};

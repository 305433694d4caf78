#pragma once
// The word-list store under the language manager: named word lists ("key=text"
// lines, case-sensitive keys) of which one is active for the process-wide
// lookup Translate(key). The name "en" is the untranslated state: activating
// it (or a name without a list) makes every lookup return its key.
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class TLang
{
public:
    TLang() = default;
    virtual ~TLang();
    TLang(const TLang &) = delete;
    TLang &operator=(const TLang &) = delete;

    // Stores the list Name from "key=text" lines (a line without "=" is
    // skipped; the first "=" separates), replacing an older list of that name.
    void AddLang(const QString &Name, const QStringList &Lines);
    // The same for the lines Make gives, made only when the list is first
    // made active (at once when it is the active one): a program reads one
    // language of the several it holds.
    void AddLangLater(const QString &Name, std::function<QStringList()> Make);
    // Removes every list.
    void ClearLangs();
    bool HasLang(const QString &Name) const { return FLists.contains(Name) || FLater.contains(Name); }

    // The active list's name. Setting it makes this store the one that
    // Translate(key) reads.
    const QString &Lang() const { return FLang; }
    void SetLang(const QString &Name);

    // The active list's text of Key with "\n" (backslash, n) turned into line
    // breaks; Key itself when the active list has no such key or no list is
    // active.
    QString Find(const QString &Key) const;

    // The store that Translate(key) reads, or nullptr.
    static TLang *Active();

private:
    // The list Name from FLater, when it waits there.
    void MakeLang(const QString &Name);

    QHash<QString, QHash<QString, QString>> FLists;
    QHash<QString, std::function<QStringList()>> FLater;
    QString FLang;
};

// The process-wide word lookup: TLang::Active()->Find(Key), or Key.
QString Translate(const QString &Key);

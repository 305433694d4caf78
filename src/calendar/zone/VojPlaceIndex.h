#pragma once
// The offline place index: the delivered file "Place.db" of the data folder
// (written by tools/gen_place_index.py), searched by the names a user types
// in English, pinyin, traditional or simplified Chinese. Exact names answer
// first; only when none is exact do names that begin with the text answer.
// Within each, the larger place comes first.
#include <QString>

#include <memory>
#include <vector>

struct sqlite3;
class TVojTimeZone;

struct TPlaceMatch
{
    qint64 Id = 0;
    QString Name;        // English (pinyin for Chinese places)
    QString Hant, Hans;  // Chinese names; empty when the index has none
    QString Region;      // first-level region, English
    QString CountryCode; // ISO 3166 code
    QString Country, CountryHant, CountryHans;
    double Latitude = 0, Longitude = 0; // degrees, north and east positive
    QString Zone;                       // IANA identifier
    qint64 Population = 0;
    bool Exact = false; // the whole name matched, not only its start

    // The name in the script of the language (traditional, simplified,
    // Japanese taking traditional, English); the English name where the
    // index has no Chinese one.
    QString NameIn(int langID) const;
    QString CountryIn(int langID) const;
    // "香山, Guangdong, China" style, in the language.
    QString Label(int langID, bool withRegion) const;
};

class TPlaceIndex
{
public:
    // Opens Path read-only; Valid() says whether it is a place index.
    explicit TPlaceIndex(const QString &path);
    ~TPlaceIndex();
    TPlaceIndex(const TPlaceIndex &) = delete;
    TPlaceIndex &operator=(const TPlaceIndex &) = delete;

    bool Valid() const { return FDb != nullptr; }
    const QString &Path() const { return FPath; }

    // Up to limit places for the text, exact names first (with the
    // administrative suffix 市/縣 taken off when that alone finds nothing),
    // then, when none is exact, names that begin with the text; each group
    // by population, largest first. Empty for an empty text or index.
    std::vector<TPlaceMatch> Find(const QString &text, int limit = 20) const;

    // The form in which names are stored: lower case, accents removed,
    // blanks as one space, surrounding blanks dropped.
    static QString KeyOf(const QString &text);

private:
    std::vector<qint64> PlaceIds(const QString &key, bool prefix, int limit) const;
    std::vector<TPlaceMatch> Query(const QString &key, bool prefix, int limit) const;

    QString FPath;
    sqlite3 *FDb = nullptr;
};

// The delivered index of the data folder, opened on first use; it lives
// until the process ends. Only the GUI thread uses it.
const TPlaceIndex &DefaultPlaceIndex();

// Writes the match into zone: the name, both coordinates and the zone rules
// (the rules only when the zone database knows the identifier). False when
// the identifier is unknown.
bool ApplyPlace(TVojTimeZone &zone, const TPlaceMatch &match, const QString &toponym);

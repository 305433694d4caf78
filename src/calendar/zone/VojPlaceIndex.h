#pragma once
// The offline place index: the delivered file "Place.db" of the data folder
// (written by tools/gen_place_index.py), searched by the names a user types
// in English, pinyin, traditional or simplified Chinese. Exact names answer
// first; only when none is exact do names that begin with the text answer.
// Within each, a Chinese name of a place in a Chinese-speaking country comes
// before its homonyms elsewhere, and the larger place first.
#include <QString>

#include <memory>
#include <vector>

struct sqlite3;
class TVojTimeZone;

struct TPlaceMatch
{
    qint64 Id = 0;
    QString Name;                   // English (pinyin for Chinese places)
    QString Hant, Hans;             // Chinese names; empty when the index has none
    QString Region;                 // first-level region (a Taiwan district's county), English
    QString RegionHant, RegionHans; // its Chinese names; empty when the index has none
    QString CountryCode;            // ISO 3166 code
    QString Country, CountryHant, CountryHans;
    double Latitude = 0, Longitude = 0; // degrees, north and east positive
    QString Zone;                       // IANA identifier
    qint64 Population = 0;              // 0 when unknown
    bool Exact = false;                 // the whole name matched, not only its start
    // The place whose coordinates stand for this one (a county's or
    // district's seat), 0 when it has its own.
    qint64 SeatId = 0;
    QString SeatName, SeatHant, SeatHans;

    // The name in the script of the language (traditional, simplified,
    // Japanese taking traditional, English); the English name where the
    // index has no Chinese one.
    QString NameIn(int langID) const;
    QString CountryIn(int langID) const;
    // "香山, Guangdong, China" style, in the language.
    QString Label(int langID, bool withRegion) const;
    // Whether text is one of the place's own names (in either script, with
    // or without its administrative suffix), not another name the index
    // knows it by (its county's, a former one).
    bool NamedAs(const QString &text) const;
    // The seat's name in the language; empty for own coordinates.
    QString SeatIn(int langID) const;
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
    // administrative suffix 市/縣/區/鄉/鎮 taken off when that alone finds
    // nothing),
    // then, when none is exact, names that begin with the text; each group
    // in the index's order (Chinese names in the Chinese-speaking countries
    // first, then by population). Empty for an empty text or index.
    std::vector<TPlaceMatch> Find(const QString &text, int limit = 20) const;

    // The form in which names are stored: lower case, accents removed,
    // blanks as one space, surrounding blanks dropped.
    static QString KeyOf(const QString &text);

private:
    std::vector<qint64> PrefixTop(const QString &key, int limit) const;
    std::vector<qint64> PlaceIds(const QString &key, bool prefix, int limit) const;
    std::vector<TPlaceMatch> Query(const QString &key, bool prefix, int limit) const;

    QString FPath;
    sqlite3 *FDb = nullptr;
};

// The delivered index of the data folder, opened on first use; it lives
// until the process ends. Only the GUI thread uses it.
const TPlaceIndex &DefaultPlaceIndex();
// Where the delivered index lies (another thread opens its own TPlaceIndex).
QString DefaultPlaceIndexPath();

// Writes the match into zone: the name, both coordinates and the zone rules
// (the rules only when the zone database knows the identifier). False when
// the identifier is unknown.
bool ApplyPlace(TVojTimeZone &zone, const TPlaceMatch &match, const QString &toponym);
// Looks name up in the delivered index (opened for this call, so any
// thread may ask) and applies its first place, keeping name as the place's
// name. False, with zone untouched, when the index has no such name or
// there is no delivered index.
bool ApplyIndexedPlace(TVojTimeZone &zone, const QString &name);

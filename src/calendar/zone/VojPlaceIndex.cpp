#include "calendar/zone/VojPlaceIndex.h"

#include "calendar/zone/VojTimeZone.h"
#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojFolders.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <QtDebug>

#include <sqlite3.h>

namespace {

const char *const PlaceById =
    "SELECT p.Id, p.Name, p.Hant, p.Hans, p.Region, p.Country, c.En, c.Hant, c.Hans,"
    " p.Latitude, p.Longitude, p.Zone, p.Population, p.Seat, s.Name, s.Hant, s.Hans, p.RegionHant, p.RegionHans"
    " FROM Place p LEFT JOIN Country c ON c.Code = p.Country LEFT JOIN Place s ON s.Id = p.Seat"
    " WHERE p.Id = ?1";

// The statement finalised however the query ends.
struct TPlaceStatement
{
    sqlite3_stmt *Handle = nullptr;
    ~TPlaceStatement() { sqlite3_finalize(Handle); }
};

QString ColumnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

TPlaceMatch MatchOfRow(sqlite3_stmt *row, bool exact)
{
    TPlaceMatch m;
    m.Id = sqlite3_column_int64(row, 0);
    m.Name = ColumnText(row, 1);
    m.Hant = ColumnText(row, 2);
    m.Hans = ColumnText(row, 3);
    m.Region = ColumnText(row, 4);
    m.CountryCode = ColumnText(row, 5);
    m.Country = ColumnText(row, 6);
    m.CountryHant = ColumnText(row, 7);
    m.CountryHans = ColumnText(row, 8);
    m.Latitude = sqlite3_column_double(row, 9);
    m.Longitude = sqlite3_column_double(row, 10);
    m.Zone = ColumnText(row, 11);
    m.Population = sqlite3_column_int64(row, 12);
    m.SeatId = sqlite3_column_int64(row, 13);
    m.SeatName = ColumnText(row, 14);
    m.SeatHant = ColumnText(row, 15);
    m.SeatHans = ColumnText(row, 16);
    m.RegionHant = ColumnText(row, 17);
    m.RegionHans = ColumnText(row, 18);
    m.Exact = exact;
    return m;
}

bool BindText(sqlite3_stmt *statement, int index, const QByteArray &text)
{
    return sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// The text without a trailing administrative suffix; empty when it has none
// or nothing would be left of the name.
QString WithoutSuffix(const QString &key)
{
    static const QString suffixes = QStringLiteral("市縣县區区鄉乡鎮镇");
    if (key.size() > 2 && suffixes.contains(key.back()))
        return key.chopped(1);
    return QString();
}

QString Chinese(const QString &chinese, const QString &english)
{
    return chinese.isEmpty() ? english : chinese;
}

} // namespace

namespace {

// A name in the language langID: traditional for TW and JP, simplified for
// CN, each falling back to English; English otherwise.
QString NameInLanguage(int langID, const QString &Hant, const QString &Hans, const QString &English)
{
    switch (langID) {
    case LangTW:
    case LangJP: return Chinese(Hant, English);
    case LangCN: return Chinese(Hans, English);
    default: return English;
    }
}

} // namespace

QString TPlaceMatch::NameIn(int langID) const
{
    return NameInLanguage(langID, Hant, Hans, Name);
}

bool TPlaceMatch::NamedAs(const QString &text) const
{
    // Folded to one script and without the suffix, so that 台北市 is 臺北
    // but 婺源縣 (the county) is not 紫陽 (its seat town).
    const auto fold = [](const QString &name) {
        const QString key = TPlaceIndex::KeyOf(ConvertToSimplified(name));
        const QString shorter = WithoutSuffix(key);
        return shorter.isEmpty() ? key : shorter;
    };
    const QString typed = fold(text);
    for (const QString *own : {&Name, &Hant, &Hans})
        if (!own->isEmpty() && fold(*own) == typed)
            return true;
    return false;
}

QString TPlaceMatch::CountryIn(int langID) const
{
    return NameInLanguage(langID, CountryHant, CountryHans, Country.isEmpty() ? CountryCode : Country);
}

QString TPlaceMatch::Label(int langID, bool withRegion) const
{
    const QString separator = langID == LangEN ? QStringLiteral(", ") : QStringLiteral("，");
    QStringList parts{NameIn(langID)};
    if (withRegion && !Region.isEmpty() && Region != Name)
        parts.append(NameInLanguage(langID, RegionHant, RegionHans, Region));
    const QString country = CountryIn(langID);
    if (country != parts.constLast())
        parts.append(country);
    return parts.join(separator);
}

QString TPlaceMatch::SeatIn(int langID) const
{
    return SeatId == 0 ? QString() : NameInLanguage(langID, SeatHant, SeatHans, SeatName);
}

TPlaceIndex::TPlaceIndex(const QString &path) : FPath(path)
{
    // Immutable: the delivered file is never written, and the program folder
    // may be read-only (no lock or journal files are made beside it).
    const QByteArray uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toUtf8() + "?immutable=1";
    if (sqlite3_open_v2(uri.constData(), &FDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        // Every table and the newest columns: an index of another layout is none.
        static const char *const layout = "SELECT p.Id, p.Seat, p.RegionHant, n.Rank, c.En, x.Place"
                                          " FROM Place p, PlaceName n, Country c, PlacePrefix x LIMIT 0";
        TPlaceStatement check;
        if (sqlite3_prepare_v2(FDb, layout, -1, &check.Handle, nullptr) == SQLITE_OK &&
            sqlite3_step(check.Handle) == SQLITE_DONE)
            return;
    }
    qWarning("Place index unreadable (%s): %s", qUtf8Printable(path), FDb ? sqlite3_errmsg(FDb) : "no memory");
    sqlite3_close(FDb);
    FDb = nullptr;
}

TPlaceIndex::~TPlaceIndex()
{
    sqlite3_close(FDb);
}

QString TPlaceIndex::KeyOf(const QString &text)
{
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    return bare.normalized(QString::NormalizationForm_C).simplified();
}

// The places of the key (or of the keys that begin with it) in rank order.
// The names carry their place's rank, so the key range alone gives the
// order; a place with several names in the range counts once, at its
// first. Rows are read in growing batches until limit
// places are found or the range ends.
// The first places of a short prefix that begins many names, as the index
// keeps them ready; empty when it keeps none for the key or fewer than limit.
std::vector<qint64> TPlaceIndex::PrefixTop(const QString &key, int limit) const
{
    std::vector<qint64> ids;
    TPlaceStatement statement;
    if (sqlite3_prepare_v2(FDb, "SELECT Place FROM PlacePrefix WHERE Prefix = ?1 ORDER BY Position LIMIT ?2", -1,
                           &statement.Handle, nullptr) != SQLITE_OK ||
        !BindText(statement.Handle, 1, key.toUtf8()) || sqlite3_bind_int(statement.Handle, 2, limit) != SQLITE_OK) {
        qWarning("Place index query failed: %s", sqlite3_errmsg(FDb));
        return ids;
    }
    while (sqlite3_step(statement.Handle) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(statement.Handle, 0));
    if (qint64(ids.size()) < limit)
        ids.clear();
    return ids;
}

std::vector<qint64> TPlaceIndex::PlaceIds(const QString &key, bool prefix, int limit) const
{
    if (prefix)
        if (std::vector<qint64> ready = PrefixTop(key, limit); !ready.empty())
            return ready;
    const QByteArray sql = QByteArray("SELECT Place FROM PlaceName") +
                           (prefix ? " WHERE Key >= ?1 AND Key < ?2" : " WHERE Key = ?1") +
                           " ORDER BY Rank DESC, Place LIMIT ?3";
    // Every name that begins with the key sorts below the key followed by
    // the last code point.
    const QByteArray upper = (key + QChar::highSurrogate(0x10FFFF) + QChar::lowSurrogate(0x10FFFF)).toUtf8();
    std::vector<qint64> ids;
    for (qint64 rows = qint64(limit) * 4;; rows *= 4) {
        TPlaceStatement statement;
        if (sqlite3_prepare_v2(FDb, sql.constData(), -1, &statement.Handle, nullptr) != SQLITE_OK ||
            !BindText(statement.Handle, 1, key.toUtf8()) || (prefix && !BindText(statement.Handle, 2, upper)) ||
            sqlite3_bind_int64(statement.Handle, 3, rows) != SQLITE_OK) {
            qWarning("Place index query failed: %s", sqlite3_errmsg(FDb));
            return {};
        }
        ids.clear();
        qint64 read = 0;
        int step;
        while ((step = sqlite3_step(statement.Handle)) == SQLITE_ROW) {
            ++read;
            const qint64 id = sqlite3_column_int64(statement.Handle, 0);
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        }
        if (step != SQLITE_DONE) {
            qWarning("Place index query failed: %s", sqlite3_errmsg(FDb));
            return {};
        }
        if (qint64(ids.size()) >= limit || read < rows) {
            if (qint64(ids.size()) > limit)
                ids.resize(static_cast<size_t>(limit));
            return ids;
        }
    }
}

std::vector<TPlaceMatch> TPlaceIndex::Query(const QString &key, bool prefix, int limit) const
{
    std::vector<TPlaceMatch> found;
    const std::vector<qint64> ids = PlaceIds(key, prefix, limit);
    if (ids.empty())
        return found;
    TPlaceStatement statement;
    if (sqlite3_prepare_v2(FDb, PlaceById, -1, &statement.Handle, nullptr) != SQLITE_OK) {
        qWarning("Place index query failed: %s", sqlite3_errmsg(FDb));
        return found;
    }
    for (const qint64 id : ids) {
        sqlite3_reset(statement.Handle);
        sqlite3_bind_int64(statement.Handle, 1, id);
        if (sqlite3_step(statement.Handle) == SQLITE_ROW)
            found.push_back(MatchOfRow(statement.Handle, !prefix));
    }
    return found;
}

std::vector<TPlaceMatch> TPlaceIndex::Find(const QString &text, int limit) const
{
    const QString key = KeyOf(text);
    if (!FDb || key.isEmpty() || limit <= 0)
        return {};
    // Traditional characters the stored forms do not cover are tried in
    // their simplified form.
    QStringList keys{key};
    if (const QString simplified = ConvertToSimplified(key); simplified != key)
        keys.append(simplified);
    for (const QString &k : keys)
        if (auto exact = Query(k, false, limit); !exact.empty())
            return exact;
    for (const QString &k : keys)
        if (const QString shorter = WithoutSuffix(k); !shorter.isEmpty())
            if (auto exact = Query(shorter, false, limit); !exact.empty())
                return exact;
    for (const QString &k : keys)
        if (auto begun = Query(k, true, limit); !begun.empty())
            return begun;
    return {};
}

QString DefaultPlaceIndexPath()
{
    return DataFolder() + QStringLiteral("Place.db");
}

const TPlaceIndex &DefaultPlaceIndex()
{
    static std::unique_ptr<TPlaceIndex> index;
    const QString path = DefaultPlaceIndexPath();
    if (!index || index->Path() != path)
        index = std::make_unique<TPlaceIndex>(path);
    return *index;
}

bool ApplyPlace(TVojTimeZone &zone, const TPlaceMatch &match, const QString &toponym)
{
    zone.Location().SetToponym(toponym);
    zone.Location().Latitude().SetValue(match.Latitude);
    zone.Location().Longitude().SetValue(match.Longitude);
    return zone.SetID(match.Zone);
}

bool ApplyIndexedPlace(TVojTimeZone &zone, const QString &name)
{
    // Without a delivered index (a bare build) the web answers alone; the
    // place dialog's own index says what is wrong with a damaged file.
    const QString path = DefaultPlaceIndexPath();
    if (!QFileInfo::exists(path))
        return false;
    const std::vector<TPlaceMatch> found = TPlaceIndex(path).Find(name, 1);
    if (found.empty())
        return false;
    ApplyPlace(zone, found.front(), name.trimmed());
    return true;
}

#include "calendar/zone/VojTimeZone.h"
#include "foundation/platform/VojClock.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/zone/VojZoneIds.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <array>
#include <cmath>
#include <limits>

std::unique_ptr<TVojTimeZone> DefaultTimeZone;

namespace {

constexpr qint64 MsPerDay = 86400000;
// Day number of 1 January 1970, 0:00.
constexpr double UnixEpochDayNumber = 719164;

// The wall-clock reading of a day number as milliseconds since 1970 on a
// clock without offset.
qint64 WallMs(double dayNumber)
{
    return std::llround((dayNumber - UnixEpochDayNumber) * MsPerDay);
}

QDateTime AtUtc(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc());
}

QTimeZone::OffsetData DataAtUtc(const QTimeZone &zone, qint64 utcMs)
{
    return zone.offsetData(AtUtc(utcMs));
}

// How many transitions a stretch of one standard offset is followed for on
// each side; zones with daylight time have two a year.
constexpr int MaxSpanTransitions = 400;
constexpr qint64 OpenEnd = std::numeric_limits<qint64>::max();

// Where a stretch of one standard offset ends depends only on the zone, the
// transition the walk starts from and the offset: following the
// transitions is the costly part of a bias span, and the dates of a run ask
// for the same few stretches again and again. Each thread keeps the ends
// it has found, so that parallel searches never wait for one another.
struct TStretchKey
{
    QByteArray Zone;
    qint64 From = 0;
    int Standard = 0;
    bool Forward = false;
    bool operator==(const TStretchKey &Other) const = default;
};

size_t qHash(const TStretchKey &Key, size_t Seed = 0)
{
    return qHashMulti(Seed, Key.Zone, Key.From, Key.Standard, Key.Forward);
}

template <class Walk>
qint64 Remembered(const QTimeZone &zone, bool Forward, qint64 From, int Standard, Walk Follow)
{
    thread_local QHash<TStretchKey, qint64> ends;
    const TStretchKey key{zone.id(), From, Standard, Forward};
    const auto found = ends.constFind(key);
    if (found != ends.constEnd())
        return *found;
    const qint64 end = Follow(From);
    ends.insert(key, end);
    return end;
}

// The last instant (UTC milliseconds) from which the rules keep the standard
// offset `standard` up to `sampleUtcMs`; -OpenEnd when they always did (the
// sample precedes the first transition). The time before the first
// transition is the zone's own first rule, usually local mean time.
qint64 StandardStretchStart(const QTimeZone &zone, int standard, qint64 sampleUtcMs)
{
    const QTimeZone::OffsetData first = zone.previousTransition(AtUtc(sampleUtcMs));
    if (!first.atUtc.isValid())
        return -OpenEnd;
    if (first.standardTimeOffset != standard)
        return sampleUtcMs;
    return Remembered(zone, false, first.atUtc.toMSecsSinceEpoch(), standard, [&](qint64 start) {
        for (int i = 1; i < MaxSpanTransitions; ++i) {
            const QTimeZone::OffsetData t = zone.previousTransition(AtUtc(start));
            if (!t.atUtc.isValid() || t.standardTimeOffset != standard)
                return start;
            start = t.atUtc.toMSecsSinceEpoch();
        }
        return start;
    });
}

// The first instant after `sampleUtcMs` at which the standard offset leaves
// `standard`; OpenEnd when it never does.
qint64 StandardStretchEnd(const QTimeZone &zone, int standard, qint64 sampleUtcMs)
{
    const QTimeZone::OffsetData first = zone.nextTransition(AtUtc(sampleUtcMs));
    if (!first.atUtc.isValid())
        return OpenEnd;
    if (first.standardTimeOffset != standard)
        return first.atUtc.toMSecsSinceEpoch();
    return Remembered(zone, true, first.atUtc.toMSecsSinceEpoch(), standard, [&](qint64 at) {
        for (int i = 1; i < MaxSpanTransitions; ++i) {
            const QTimeZone::OffsetData t = zone.nextTransition(AtUtc(at));
            if (!t.atUtc.isValid())
                return OpenEnd;
            at = t.atUtc.toMSecsSinceEpoch();
            if (t.standardTimeOffset != standard)
                return at;
        }
        return at;
    });
}

} // namespace

TVojTimeZone::TVojTimeZone()
{
    FDateTime = GetNowDayNumber();
    Init();
}

void TVojTimeZone::Init()
{
    FLocation.SetToponym(QStringLiteral("中原"));
    FLocation.Longitude().SetValue(120);
    FLocation.Latitude().SetValue(25);
    // Every zone starts on the same one, looked up once.
    static const QTimeZone first = IsKnownZoneId(QStringLiteral("Asia/Taipei")) ? QTimeZone("Asia/Taipei")
                                                                                : QTimeZone();
    if (first.isValid())
        UseZone(first);
}

void TVojTimeZone::Assign(const TVojTimeZone &source)
{
    if (&source == this)
        return;
    FLocation.Assign(source.FLocation);
    TakeRules(source);
    FUnresolvedID = source.FUnresolvedID;
    SetDateTime(source.FDateTime);
}

void TVojTimeZone::SetLocation(const TVojLocation &value)
{
    if (&value != &FLocation)
        FLocation.Assign(value);
}

void TVojTimeZone::SetDateTime(double dayNumber)
{
    if (dayNumber == FDateTime)
        return;
    FDateTime = dayNumber;
    FPeriodValid = false;
}

QString TVojTimeZone::ID() const
{
    return FZone.isValid() ? QString::fromLatin1(FZone.id()) : QString();
}

bool TVojTimeZone::SetID(const QString &id)
{
    if (!IsKnownZoneId(id))
        return false;
    QTimeZone zone(id.toLatin1());
    if (!zone.isValid())
        return false;
    UseZone(zone);
    return true;
}

void TVojTimeZone::TakeRules(const TVojTimeZone &Source)
{
    if (Source.FZone.isValid())
        UseZone(Source.FZone);
}

void TVojTimeZone::UseZone(const QTimeZone &zone)
{
    FZone = zone;
    FUnresolvedID.clear();
    FPeriodValid = false;
}

// A wall-clock reading names one instant, two (clocks set back) or none
// (clocks set forward). The candidates are the offsets in force a day before,
// at, and a day after the reading; a candidate holds when the rules give that
// same offset at the instant it names. Of two readings, and for a skipped
// reading, standard time wins; when both sides are of one kind, the earlier.
const TVojTimeZone::TPeriod &TVojTimeZone::Period() const
{
    if (FPeriodValid)
        return FPeriod;
    FPeriod = TPeriod();
    FPeriodValid = true;
    if (!FZone.isValid())
        return FPeriod;
    const qint64 wall = WallMs(FDateTime);
    const std::array<QTimeZone::OffsetData, 3> near = {DataAtUtc(FZone, wall - MsPerDay), DataAtUtc(FZone, wall),
                                                       DataAtUtc(FZone, wall + MsPerDay)};

    auto toPeriod = [](const QTimeZone::OffsetData &d, qint64 sample) {
        return TPeriod{d.offsetFromUtc, d.standardTimeOffset, d.daylightTimeOffset, sample};
    };
    bool found = false;
    TPeriod best;
    for (const QTimeZone::OffsetData &candidate : near) {
        const qint64 utc = wall - candidate.offsetFromUtc * 1000LL;
        const QTimeZone::OffsetData actual = DataAtUtc(FZone, utc);
        if (actual.offsetFromUtc != candidate.offsetFromUtc)
            continue;
        const TPeriod p = toPeriod(actual, utc);
        if (!found || (best.daylight != 0 && p.daylight == 0)) {
            best = p;
            found = true;
        }
    }
    if (!found) {
        // Skipped reading: the side before the change unless only the side
        // after it is standard time.
        const QTimeZone::OffsetData &before = near.front();
        const QTimeZone::OffsetData &after = near.back();
        const bool takeAfter = before.daylightTimeOffset != 0 && after.daylightTimeOffset == 0;
        best = takeAfter ? toPeriod(after, wall + MsPerDay) : toPeriod(before, wall - MsPerDay);
    }
    FPeriod = best;
    return FPeriod;
}

double TVojTimeZone::Bias() const
{
    return Period().standard / 60.0;
}

// A reading's period is resolved from the rules within a day of it (see
// Period), so every reading a day or more inside a stretch of one standard
// offset resolves to that offset.
TVojTimeZone::TBiasSpan TVojTimeZone::BiasSpan() const
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const TPeriod &period = Period();
    TBiasSpan span{period.standard / 60.0, FDateTime, FDateTime};
    if (!FZone.isValid() || !FZone.hasTransitions()) {
        span.From = -Inf, span.To = Inf;
        return span;
    }
    const qint64 start = StandardStretchStart(FZone, period.standard, period.sampleUtcMs);
    const qint64 end = StandardStretchEnd(FZone, period.standard, period.sampleUtcMs);
    // A second more than the day, for the rounding of readings to milliseconds.
    constexpr double Margin = 1 + 1 / 86400.0;
    const double from = start == -OpenEnd ? -Inf : UnixEpochDayNumber + double(start) / MsPerDay + Margin;
    const double to = end == OpenEnd ? Inf : UnixEpochDayNumber + double(end) / MsPerDay - Margin;
    if (from <= FDateTime && FDateTime <= to)
        span.From = from, span.To = to;
    return span;
}

int TVojTimeZone::UtcOffset() const
{
    return Period().offset;
}

bool TVojTimeZone::IsDaylightTime() const
{
    return Period().daylight != 0;
}

double TVojTimeZone::AdjDaylightTime() const
{
    return Period().daylight / 86400.0;
}

QString TVojTimeZone::DisplayName() const
{
    if (!FZone.isValid())
        return QString();
    return FZone.abbreviation(QDateTime::fromMSecsSinceEpoch(Period().sampleUtcMs, QTimeZone::utc()));
}

double TVojTimeZone::ToUniversalTime() const
{
    return FDateTime - Bias() / 1440;
}

double TVojTimeZone::ZoneTime() const
{
    return ToUniversalTime() + Bias() / 1440;
}

double TVojTimeZone::LocalTime() const
{
    // Four minutes of time per degree of longitude.
    return ToUniversalTime() + FLocation.Longitude().Value() * 240 / 3600 / 24;
}

double TVojTimeZone::AdjLocalTime() const
{
    return LocalTime() - ZoneTime();
}

double TVojTimeZone::AdjMeanSolarTime() const
{
    return (FLocation.Longitude().Value() * 4 - Bias()) / 1440;
}

double TVojTimeZone::AdjZoneTime() const
{
    const int systemOffsetSeconds = VojClock::Now().offsetFromUtc();
    return Bias() / 1440 - systemOffsetSeconds / 86400.0;
}

QString TVojTimeZone::UtcOffsetStr(bool /*showName*/) const
{
    const int offset = UtcOffset();
    const int minutes = std::abs(offset) / 60;
    const QString sign = offset > 0 ? QStringLiteral("+") : offset < 0 ? QStringLiteral("-") : QString();
    return QStringLiteral("UTC%1%2%3 (%4)")
        .arg(sign)
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(ID());
}

QString TVojTimeZone::SystemID()
{
    return QString::fromLatin1(VojClock::LocalZone().id());
}

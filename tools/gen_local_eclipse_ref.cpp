// Writes tests/calendar/astro/data/LocalSolarEclipses.tsv: local solar
// eclipse circumstances as the Swiss Ephemeris gives them, the reference the
// engine's contacts, durations and daylight test are checked against.
//
// Rows, each one eclipse seen from one place:
// - ten cities, eclipses from 1990 to mid-2031 (where the engine's Delta T
//   and the library's agree to about half a second, so that both turn the
//   Earth alike): every total or annular one, for each city the two deepest
//   partial ones and the shallowest one (grazing);
// - places found on a parallel where first contact falls 40 s before or
//   after sunrise, or last contact 40 s before or after sunset (the daylight
//   cases: within Delta T of the horizon, and well beyond the few seconds
//   between the engine's quick sunrise and the library's).
//
// Columns:
//   name              city and date, or the daylight case
//   lon, lat          degrees east and north, sea level
//   kind              T total, A annular, P partial (swe_sol_eclipse_when_loc)
//   magnitude         fraction of the Sun's diameter covered at greatest eclipse
//   c1, max, c4       first contact, greatest eclipse, last contact, Julian
//                     day TT (the library's UT plus its Delta T); max is 0
//                     where greatest eclipse falls below the horizon (the
//                     library then reports the horizon instant instead)
//   c2, c3            second and third contacts, 0 for a partial eclipse
//   h1, hmax, h4      seconds from the contact to the nearest sunrise or
//                     sunset (swe_rise_trans: upper limb, standard
//                     refraction), positive with the Sun up, negative with it
//                     down; 99999 where the Sun neither rises nor sets
//
// Built with -DVOJ_BUILD_TOOLS=ON; run from the repository root:
//   build/.../gen_local_eclipse_ref > tests/calendar/astro/data/LocalSolarEclipses.tsv
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kFirst = 2447892.5; // 1990-01-01 UT
constexpr double kLast = 2463048.5;  // 2031-07-01 UT
constexpr double kSecond = 1.0 / 86400;
constexpr double kNoHorizon = 99999;

char err[AS_MAXCH];

struct Place
{
    const char *name;
    double lon, lat;
};

const Place kCities[] = {{"Beijing", 116.40, 39.90},  {"Shanghai", 121.47, 31.23}, {"Hong Kong", 114.17, 22.32},
                         {"Singapore", 103.82, 1.35}, {"Tokyo", 139.69, 35.69},    {"Luxor", 32.64, 25.69},
                         {"Madrid", -3.70, 40.42},    {"Dallas", -96.80, 32.78},   {"Sydney", 151.21, -33.87},
                         {"Reykjavik", -21.94, 64.15}};

struct Local
{
    int flags = 0;
    double tret[10] = {}, attr[20] = {};
};

// The eclipse seen from (lon, lat) next after the UT instant from.
Local local(double from, double lon, double lat)
{
    Local e;
    double geo[3] = {lon, lat, 0};
    e.flags = swe_sol_eclipse_when_loc(from, SEFLG_SWIEPH, geo, e.tret, e.attr, 0, err);
    return e;
}

double nextEvent(double ut, double lon, double lat, int which)
{
    double geo[3] = {lon, lat, 0}, t = 0;
    return swe_rise_trans(ut, SE_SUN, nullptr, SEFLG_SWIEPH, which, geo, 0, 0, &t, err) == 0 ? t : 0;
}

// Signed seconds from ut to the nearest sunrise or sunset, positive with
// the Sun up.
double horizon(double ut, double lon, double lat)
{
    const double rise = nextEvent(ut, lon, lat, SE_CALC_RISE), set = nextEvent(ut, lon, lat, SE_CALC_SET);
    if (rise == 0 || set == 0)
        return kNoHorizon;
    const bool up = set < rise;
    const int last = up ? SE_CALC_RISE : SE_CALC_SET; // the event that began the present state
    double before = nextEvent(ut - 1, lon, lat, last);
    for (double next; before != 0 && (next = nextEvent(before + 0.001, lon, lat, last)) != 0 && next < ut;)
        before = next;
    double gap = std::min(rise, set) - ut;
    if (before != 0 && before < ut)
        gap = std::min(gap, ut - before);
    return std::min(gap / kSecond, kNoHorizon) * (up ? 1 : -1);
}

double tt(double ut)
{
    return ut == 0 ? 0 : ut + swe_deltat(ut);
}

char kind(int flags)
{
    return (flags & SE_ECL_TOTAL) ? 'T' : (flags & SE_ECL_ANNULAR) ? 'A' : 'P';
}

void print(const std::string &name, double lon, double lat, const Local &e)
{
    const double *r = e.tret;
    const bool maxUp = (e.flags & SE_ECL_MAX_VISIBLE) != 0;
    const bool central = kind(e.flags) != 'P';
    std::printf("%s\t%.4f\t%.4f\t%c\t%.5f\t%.7f\t%.7f\t%.7f\t%.7f\t%.7f\t%.1f\t%.1f\t%.1f\n", name.c_str(), lon, lat,
                kind(e.flags), e.attr[0], tt(r[1]), maxUp ? tt(r[0]) : 0, tt(r[4]), central ? tt(r[2]) : 0,
                central ? tt(r[3]) : 0, horizon(r[1], lon, lat), maxUp ? horizon(r[0], lon, lat) : 0,
                horizon(r[4], lon, lat));
}

std::string day(double ut)
{
    int y, m, d;
    double h;
    swe_revjul(ut, SE_GREG_CAL, &y, &m, &d, &h);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

void cities()
{
    for (const Place &p : kCities) {
        std::vector<Local> partials;
        for (double t = kFirst;;) {
            const Local e = local(t, p.lon, p.lat);
            if (e.flags <= 0 || e.tret[0] >= kLast)
                break;
            t = e.tret[0] + 20;
            if (kind(e.flags) != 'P')
                print(std::string(p.name) + " " + day(e.tret[0]), p.lon, p.lat, e);
            else
                partials.push_back(e);
        }
        std::sort(partials.begin(), partials.end(),
                  [](const Local &a, const Local &b) { return a.attr[0] > b.attr[0]; });
        std::vector<Local> chosen(partials.begin(), partials.begin() + std::min<size_t>(2, partials.size()));
        if (partials.size() > 2)
            chosen.push_back(partials.back());
        for (const Local &e : chosen)
            print(std::string(p.name) + " " + day(e.tret[0]), p.lon, p.lat, e);
    }
}

// Seconds from the contact (1 first, 4 last) to the same morning's sunrise
// (first) or evening's sunset (last) at (lon, lat) for the eclipse near ut;
// NaN where the place sees no eclipse then.
double offset(double ut, double lon, double lat, int contact)
{
    const Local e = local(ut - 0.5, lon, lat);
    if (e.flags <= 0 || std::fabs(e.tret[0] - ut) > 0.5)
        return NAN;
    const double c = e.tret[contact];
    const double edge = nextEvent(c - 0.5, lon, lat, contact == 1 ? SE_CALC_RISE : SE_CALC_SET);
    return edge == 0 ? NAN : (c - edge) / kSecond;
}

// A daylight case: on the parallel lat, the longitude where the contact
// falls target seconds after sunrise or sunset, by a scan and bisection.
void daylight(double ut, double lat, int contact, double target)
{
    double prevLon = -180, prev = NAN;
    for (double lon = -180; lon <= 180; lon += 0.5) {
        const double f = offset(ut, lon, lat, contact) - target;
        if (!std::isnan(f) && !std::isnan(prev) && (f > 0) != (prev > 0) && std::fabs(f - prev) < 600) {
            double a = prevLon, b = lon, fa = prev;
            for (int i = 0; i < 40; ++i) {
                const double mid = (a + b) / 2, fm = offset(ut, mid, lat, contact) - target;
                ((fm > 0) == (fa > 0) ? a : b) = mid;
                if ((fm > 0) == (fa > 0))
                    fa = fm;
            }
            const double at = (a + b) / 2;
            char name[96];
            std::snprintf(name, sizeof name, "%s %s %+.0f s", day(ut).c_str(),
                          contact == 1 ? "first contact at sunrise" : "last contact at sunset", target);
            print(name, at, lat, local(ut - 0.5, at, lat));
            return;
        }
        prevLon = lon;
        prev = f;
    }
    std::fprintf(stderr, "no place for %s at %.1f\n", day(ut).c_str(), lat);
}

void daylightCases()
{
    struct Case
    {
        double ut, lat; // greatest eclipse (about), parallel
        int contact;
    };
    const Case cases[] = {{2455034.6, 21.17, 1}, {2458843.7, 25.0, 1}, {2459021.8, 30.0, 1},
                          {2460409.3, 45.0, 4},  {2457987.3, 40.0, 4}, {2461265.2, 40.0, 4}};
    for (const Case &c : cases)
        for (double target : {-40.0, 40.0})
            daylight(c.ut, c.lat, c.contact, target);
}

} // namespace

int main()
{
    swe_set_ephe_path(const_cast<char *>("/usr/share/libswe/ephe"));
    std::printf("# Local solar eclipses from the Swiss Ephemeris %s; generated by\n", swe_version(err));
    std::printf("# tools/gen_local_eclipse_ref.cpp (its header defines the columns).\n");
    std::printf("# name\tlon\tlat\tkind\tmagnitude\tc1\tmax\tc4\tc2\tc3\th1\thmax\th4\n");
    cities();
    daylightCases();
    swe_close();
    return 0;
}

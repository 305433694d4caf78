// Solar-term instants straight from the Swiss Ephemeris, for the natal peer
// fixture (gen_natal_peer.py). Independent of the program's own
// astronomical engine: the Sun's apparent geocentric longitude from the
// ephemeris files, crossed at 285 + 15k degrees (k = 0 小寒 .. 23 冬至).
//
// Build and run:
//   g++ -O2 -o /tmp/swe_terms tools/natal_peer/swe_terms.cpp -lswe
//   /tmp/swe_terms 1900 2100 > /tmp/terms.txt
// Output: one line per term, "year k jd_ut" (Julian day, universal time).
#include <swephexp.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const int first = argc > 1 ? std::atoi(argv[1]) : 1900;
    const int last = argc > 2 ? std::atoi(argv[2]) : 2100;
    char path[] = "/usr/share/libswe/ephe";
    swe_set_ephe_path(path);
    char err[256] = {0};
    for (int year = first; year <= last; ++year) {
        // From mid-December of the year before, 小寒 is the first crossing.
        double jd = swe_julday(year - 1, 12, 15, 0.0, SE_GREG_CAL);
        for (int k = 0; k < 24; ++k) {
            const double longitude = 285.0 + 15.0 * k;
            jd = swe_solcross_ut(longitude >= 360 ? longitude - 360 : longitude, jd, SEFLG_SWIEPH, err);
            if (jd < 0) {
                std::fprintf(stderr, "%s\n", err);
                return 1;
            }
            std::printf("%d %d %.8f\n", year, k, jd);
            jd += 1;
        }
    }
    swe_close();
    return 0;
}

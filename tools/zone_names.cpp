// Writes the zone dictionary files: "TimeZone.id" (one identifier per line)
// and, per language folder, "TimeZone.lng" (the name of each zone in that
// language, line by line in the same order).
//
// The identifiers are the zones of the IANA database's zone1970.tab, sorted.
// The names are the exemplar cities of the Unicode CLDR, as the ICU library
// carries them, with the zone's generic (else standard) name in brackets where CLDR has one
// ("台北 (台北時間)").
//
// Build and run (from the repository root):
//   g++ -std=c++20 -O2 tools/zone_names.cpp -o /tmp/zone_names $(pkg-config --cflags --libs icu-i18n icu-uc)
//   /tmp/zone_names /usr/share/zoneinfo/zone1970.tab data
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadZoneIds(const char *tabFile)
{
    std::vector<std::string> ids;
    std::ifstream in(tabFile);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string codes, coordinates, id;
        std::getline(fields, codes, '\t');
        std::getline(fields, coordinates, '\t');
        std::getline(fields, id, '\t');
        if (!id.empty())
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string Utf8(const icu::UnicodeString &s)
{
    std::string out;
    s.toUTF8String(out);
    return out;
}

std::string ZoneName(const icu::TimeZoneNames &names, const std::string &id)
{
    // CLDR keys its names by its own canonical form (Asia/Calcutta for Asia/Kolkata).
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString zone;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(id), zone, status);
    if (U_FAILURE(status))
        zone = icu::UnicodeString::fromUTF8(id);
    icu::UnicodeString city, generic, metaZone;
    names.getExemplarLocationName(zone, city);
    names.getMetaZoneID(zone, 1735689600000.0 /* 2025-01-01 */, metaZone);
    if (!metaZone.isEmpty())
        names.getMetaZoneDisplayName(metaZone, UTZNM_LONG_GENERIC, generic);
    if (!metaZone.isEmpty() && generic.isEmpty())
        names.getMetaZoneDisplayName(metaZone, UTZNM_LONG_STANDARD, generic);
    std::string text = city.isEmpty() ? id.substr(id.rfind('/') + 1) : Utf8(city);
    if (!generic.isEmpty())
        text += " (" + Utf8(generic) + ")";
    return text;
}

bool WriteNames(const std::vector<std::string> &ids, const char *locale, const std::string &file)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZoneNames> names(icu::TimeZoneNames::createInstance(icu::Locale(locale), status));
    if (U_FAILURE(status))
        return false;
    std::ofstream out(file, std::ios::binary);
    for (const std::string &id : ids)
        out << ZoneName(*names, id) << '\n';
    return bool(out);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: zone_names <zone1970.tab> <data folder>\n";
        return 2;
    }
    const std::vector<std::string> ids = ReadZoneIds(argv[1]);
    const std::string data = argv[2];
    std::ofstream idFile(data + "/data/TimeZone.id", std::ios::binary);
    for (const std::string &id : ids)
        idFile << id << '\n';
    // The language folders and their CLDR locales.
    const std::pair<const char *, const char *> languages[] = {
        {"tw", "zh_Hant_TW"}, {"cn", "zh_Hans_CN"}, {"jp", "ja_JP"}, {"en_", "en"}};
    for (const auto &[folder, locale] : languages)
        if (!WriteNames(ids, locale, data + "/lang/" + folder + "/TimeZone.lng"))
            return 1;
    std::cout << ids.size() << " zones\n";
    return idFile ? 0 : 1;
}

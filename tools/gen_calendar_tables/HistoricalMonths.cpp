#include "HistoricalMonths.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kDayNumberJdn = 1721424; // Julian day number of day number 0

[[noreturn]] void Fail(const std::string &what)
{
    std::fprintf(stderr, "historical months: %s\n", what.c_str());
    std::exit(1);
}

[[noreturn]] void Fail(const std::string &path, int line, const std::string &what)
{
    Fail(path + ":" + std::to_string(line) + ": " + what);
}

struct YearLine
{
    int year = 0, firstJdn = 0, leap = 0;
    std::vector<int> lengths;
};

bool ParseLine(const std::string &text, YearLine &out)
{
    std::istringstream in(text);
    std::string year, jdn, date, leap, lengths;
    if (!std::getline(in, year, ',') || !std::getline(in, jdn, ',') || !std::getline(in, date, ',') ||
        !std::getline(in, leap, ',') || !std::getline(in, lengths) || !in.eof())
        return false;
    char *end = nullptr;
    out.year = static_cast<int>(std::strtol(year.c_str(), &end, 10));
    if (*end)
        return false;
    out.firstJdn = static_cast<int>(std::strtol(jdn.c_str(), &end, 10));
    if (*end)
        return false;
    out.leap = static_cast<int>(std::strtol(leap.c_str(), &end, 10));
    if (*end || out.leap < 0 || out.leap > 12)
        return false;
    std::istringstream ls(lengths);
    for (int n; ls >> n;)
        out.lengths.push_back(n);
    return ls.eof() && out.lengths.size() == (out.leap ? 13u : 12u);
}

void AppendMonths(const YearLine &y, std::vector<LunarMonth> &months)
{
    int day = y.firstJdn - kDayNumberJdn;
    int number = 0;
    bool leapPlaced = false;
    for (int length : y.lengths) {
        // The leap month follows the regular month of its number.
        const bool leap = !leapPlaced && y.leap != 0 && number == y.leap;
        if (leap)
            leapPlaced = true;
        else
            ++number;
        months.push_back({day, length, number, leap});
        day += length;
    }
}

} // namespace

std::vector<LunarMonth> ReadHistoricalMonths(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        Fail(path, 0, "cannot open");
    std::vector<LunarMonth> months;
    int lineNo = 0, expectedYear = 0, expectedDay = 0;
    for (std::string text; std::getline(in, text);) {
        ++lineNo;
        if (text.empty() || text[0] == '#' || text.rfind("year,", 0) == 0)
            continue;
        YearLine y;
        if (!ParseLine(text, y))
            Fail(path, lineNo, "not a lunar year line");
        const int first = y.firstJdn - kDayNumberJdn;
        if (expectedYear == 0 && y.year != 1)
            Fail(path, lineNo, "the table must start with the lunar year 1");
        if (expectedYear != 0 && (y.year != expectedYear || first != expectedDay))
            Fail(path, lineNo, "year does not follow the one before");
        AppendMonths(y, months);
        expectedYear = y.year + 1;
        expectedDay = months.back().start + months.back().length;
    }
    if (months.empty())
        Fail(path, lineNo, "no lunar years");
    return months;
}

void LengthenShortMonths(std::vector<LunarMonth> &months)
{
    for (std::size_t i = 1; i < months.size(); ++i) {
        const int missing = 29 - months[i].length;
        if (missing <= 0)
            continue;
        months[i].start -= missing;
        months[i].length += missing;
        months[i - 1].length -= missing;
        if (months[i - 1].length < 29)
            Fail("two short months in a row at day number " + std::to_string(months[i].start));
    }
    for (const auto &m : months)
        if (m.length < 29 || m.length > 30)
            Fail("a month of " + std::to_string(m.length) + " days at day number " + std::to_string(m.start));
}

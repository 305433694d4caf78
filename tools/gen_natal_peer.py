#!/usr/bin/env python3
"""Writes the natal peer fixture: four pillars, hidden stems, ten stars, the
ten-star counts, the luck direction and the minutes to the counting term for
240 birth moments in Asia/Taipei spread over 1901-2099.

Everything here is computed from first principles, apart from the program:
  - solar-term instants come from the Swiss Ephemeris (tools/natal_peer/
    swe_terms.cpp, apparent solar longitude 285 + 15k degrees, UT);
  - clock time to UT through the zone's standard offset from Python's zoneinfo
    (system tzdata): an entered time counts as standard time, daylight time removed;
  - the day pillar from the Julian day number (JDN - 11 mod 60, 0 = 甲子);
  - the year pillar changes at 立春, the month pillar at each 節, month stems
    by 甲己之年丙作首, hour stems by 甲己還加甲 (the late 子 hour 23:00-24:00
    stays on its day and takes the next day's 子-hour stem);
  - hidden stems and ten stars from the classical tables written out below.

Usage:
  g++ -O2 -o /tmp/swe_terms tools/natal_peer/swe_terms.cpp -lswe
  /tmp/swe_terms 1900 2100 > /tmp/terms.txt
  python3 tools/gen_natal_peer.py /tmp/terms.txt > tests/engines/fate/data/NatalPeer.tsv
"""
import datetime as dt
import random
import sys
import zoneinfo

STEMS = "甲乙丙丁戊己庚辛壬癸"
BRANCHES = "子丑寅卯辰巳午未申酉戌亥"
ELEMENT = {"甲": "木", "乙": "木", "丙": "火", "丁": "火", "戊": "土", "己": "土",
           "庚": "金", "辛": "金", "壬": "水", "癸": "水"}
PRODUCES = {"木": "火", "火": "土", "土": "金", "金": "水", "水": "木"}
OVERCOMES = {"木": "土", "火": "金", "土": "水", "金": "木", "水": "火"}
# Hidden stems, main stem first.
HIDDEN = {"子": "癸", "丑": "己癸辛", "寅": "甲丙戊", "卯": "乙", "辰": "戊乙癸", "巳": "丙戊庚",
          "午": "丁己", "未": "己丁乙", "申": "庚壬戊", "酉": "辛", "戌": "戊辛丁", "亥": "壬甲"}
# 五虎遁 (first month stem by year stem) and 五鼠遁 (first hour stem by day stem).
TIGER = {"甲": "丙", "己": "丙", "乙": "戊", "庚": "戊", "丙": "庚", "辛": "庚", "丁": "壬", "壬": "壬",
         "戊": "甲", "癸": "甲"}
RAT = {"甲": "甲", "己": "甲", "乙": "丙", "庚": "丙", "丙": "戊", "辛": "戊", "丁": "庚", "壬": "庚",
       "戊": "壬", "癸": "壬"}
ZONE = zoneinfo.ZoneInfo("Asia/Taipei")
UTC = dt.timezone.utc


def yang(stem):
    return STEMS.index(stem) % 2 == 0


def ten_star(day, other):
    same = yang(day) == yang(other)
    me, it = ELEMENT[day], ELEMENT[other]
    if it == me:
        return "比肩" if same else "劫財"
    if PRODUCES[me] == it:
        return "食神" if same else "傷官"
    if OVERCOMES[me] == it:
        return "偏財" if same else "正財"
    if OVERCOMES[it] == me:
        return "七殺" if same else "正官"
    return "偏印" if same else "正印"


def pillar(index):
    return STEMS[index % 10] + BRANCHES[index % 12]


def julian_day_number(d):
    a = (14 - d.month) // 12
    y = d.year + 4800 - a
    m = d.month + 12 * a - 3
    return d.day + (153 * m + 2) // 5 + 365 * y + y // 4 - y // 100 + y // 400 - 32045


def standard_offset(local):
    """The zone's offset without daylight time: the program reads an entered
    clock time as the zone's standard time."""
    return local.utcoffset() - local.dst()


def jd_of(local):
    moment = local.replace(tzinfo=None) - standard_offset(local)
    delta = moment.replace(tzinfo=UTC) - dt.datetime(2000, 1, 1, 12, tzinfo=UTC)
    return 2451545.0 + delta.total_seconds() / 86400


def moment_of(jd):
    return dt.datetime(2000, 1, 1, 12, tzinfo=UTC) + dt.timedelta(days=jd - 2451545.0)


def read_terms(path):
    terms = []
    with open(path) as f:
        for line in f:
            year, k, jd = line.split()
            terms.append((float(jd), int(year), int(k)))
    terms.sort()
    return terms


def civil_moment(rng):
    """A random civil moment in Taipei that the zone neither skips nor repeats."""
    while True:
        year = rng.randint(1901, 2099)
        month = rng.randint(1, 12)
        day = rng.randint(1, 28 if month == 2 else 30)
        local = dt.datetime(year, month, day, rng.randint(0, 23), rng.randint(0, 59), tzinfo=ZONE)
        other = local.replace(fold=1)
        back = local.astimezone(UTC).astimezone(ZONE)
        if local.utcoffset() == other.utcoffset() and back.replace(tzinfo=None) == local.replace(tzinfo=None):
            return local


def chart(local, sex, terms):
    jd = jd_of(local)
    openings = [t for t in terms if t[2] % 2 == 0]
    previous = max(t for t in openings if t[0] <= jd)
    following = min(t for t in openings if t[0] > jd)
    if min(jd - previous[0], following[0] - jd) < 10 / 1440:
        return None  # too close to a month boundary for two ephemerides to agree
    spring = next(t[0] for t in terms if t[1] == local.year and t[2] == 2)
    pillar_year = local.year if jd >= spring else local.year - 1
    year = pillar(pillar_year - 4)
    # Month branch: 小寒 opens 丑, 立春 寅, ... (k = 2j opens branch 寅 + j - 1).
    month_branch = BRANCHES[(previous[2] // 2 + 1) % 12]
    month_offset = (BRANCHES.index(month_branch) - 2) % 12
    month = STEMS[(STEMS.index(TIGER[year[0]]) + month_offset) % 10] + month_branch
    jdn = julian_day_number(local.date())
    day = pillar(jdn - 11)
    hour_branch = (local.hour + 1) // 2 % 12
    hour_day = pillar(jdn - 10) if local.hour == 23 else day
    hour = STEMS[(STEMS.index(RAT[hour_day[0]]) + hour_branch) % 10] + BRANCHES[hour_branch]
    pillars = [year, month, day, hour]
    d = day[0]
    hidden = [HIDDEN[p[1]] for p in pillars]
    stem_stars = [ten_star(d, p[0]) if i != 2 else "日主" for i, p in enumerate(pillars)]
    hidden_stars = [",".join(ten_star(d, h) for h in hs) for hs in hidden]
    # Counts over the year, month and hour stems and every hidden stem.
    counted = [p[0] for i, p in enumerate(pillars) if i != 2] + [h for hs in hidden for h in hs]
    names = ["正印", "比肩", "劫財", "食神", "傷官", "偏財", "正財", "七殺", "正官", "偏印"]
    counts = [sum(1 for s in counted if ten_star(d, s) == n) for n in names]
    forward = yang(year[0]) == (sex == 1)
    # Minutes to the counting term, both clocks in the birth's offset and
    # cut to the minute.
    term = following if forward else previous
    offset = standard_offset(local)
    term_local = (moment_of(term[0]) + offset).replace(tzinfo=None, second=0, microsecond=0)
    birth_local = local.replace(tzinfo=None)
    minutes = abs(int((term_local - birth_local).total_seconds() // 60))
    return [local.strftime("%Y-%m-%d %H:%M"), str(sex), " ".join(pillars), " ".join(hidden), " ".join(stem_stars),
            " ".join(hidden_stars), ",".join(map(str, counts)), "順" if forward else "逆", str(minutes)]


def main():
    terms = read_terms(sys.argv[1])
    rng = random.Random(20261217)
    rows = []
    while len(rows) < 240:
        row = chart(civil_moment(rng), len(rows) % 2, terms)
        if row:
            rows.append(row)
    rows.sort()
    out = sys.stdout
    out.write("# Natal peer fixture, written by tools/gen_natal_peer.py; do not edit.\n")
    out.write("# Source: independent first-principles computation (Python standard library), solar-term\n")
    out.write("# instants from the Swiss Ephemeris (tools/natal_peer/swe_terms.cpp), civil time through\n")
    out.write("# the zone's standard offset (zoneinfo, Asia/Taipei; clock times are standard time), day pillars from Julian day numbers, classical\n")
    out.write("# hidden-stem and ten-star tables. Moments within 10 minutes of a 節 are left out.\n")
    out.write("# Columns: local time | sex (0 female, 1 male) | year month day hour pillars | hidden stems\n")
    out.write("# (main first) | ten stars of the stems | ten stars of the hidden stems | ten-star counts over the\n")
    out.write("# year, month and hour stems and all hidden stems (正印 比肩 劫財 食神 傷官 偏財 正財 七殺 正官 偏印)\n")
    out.write("# | luck direction | minutes from birth to the counting term (both cut to the minute)\n")
    for row in rows:
        out.write("\t".join(row) + "\n")


if __name__ == "__main__":
    main()

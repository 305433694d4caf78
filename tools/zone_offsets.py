#!/usr/bin/env python3
"""Writes the table of zone offsets that the time-zone tests check.

For each zone and wall-clock reading the table gives the offset from UTC, the
daylight flag and the standard offset, as the Python standard library's
zoneinfo reads them from the same compiled IANA database the program uses.
A reading that names two instants (clocks set back) or none (clocks set
forward) is resolved as the program resolves it: standard time wins, and when
both sides are of one kind, the side before the change.

Usage: python3 tools/zone_offsets.py > tests/calendar/zone/zone_offsets.csv
"""
import datetime as dt
import sys
import zoneinfo

# (zone, wall-clock reading); the notes say why a row is there.
READINGS = [
    ("Asia/Taipei", "2024-01-15T12:00:00"),        # no daylight time today
    ("Asia/Taipei", "1979-07-01T12:00:00"),        # summer time of 1979
    ("Asia/Taipei", "1945-09-01T12:00:00"),        # after the war, UTC+8 again
    ("Asia/Shanghai", "1988-07-01T12:00:00"),      # summer time 1986-1991
    ("Asia/Shanghai", "2020-07-01T12:00:00"),
    ("Asia/Tokyo", "2024-07-01T09:00:00"),
    ("Asia/Kolkata", "2024-03-01T00:00:00"),       # half-hour offset
    ("Asia/Kathmandu", "2024-03-01T00:00:00"),     # quarter-hour offset
    ("Asia/Hong_Kong", "1941-06-15T12:00:00"),     # historical summer time
    ("America/New_York", "2024-01-15T12:00:00"),
    ("America/New_York", "2024-07-04T12:00:00"),
    ("America/New_York", "2024-03-10T02:30:00"),   # skipped hour
    ("America/New_York", "2024-03-10T03:00:00"),   # first minute of summer time
    ("America/New_York", "2024-11-03T01:30:00"),   # repeated hour
    ("America/New_York", "2024-11-03T02:00:00"),
    ("America/Los_Angeles", "2023-11-05T01:59:59"),  # last second of the repeated hour
    ("America/St_Johns", "2024-01-15T12:00:00"),   # 3:30 west of UTC
    ("America/St_Johns", "2024-07-15T12:00:00"),
    ("America/Sao_Paulo", "2018-12-01T12:00:00"),  # southern summer time
    ("America/Sao_Paulo", "2020-12-01T12:00:00"),  # summer time abolished 2019
    ("Europe/Berlin", "2024-03-31T02:30:00"),      # skipped hour
    ("Europe/Berlin", "2024-10-27T02:30:00"),      # repeated hour
    ("Europe/Berlin", "2024-08-01T12:00:00"),
    ("Europe/London", "2024-01-01T00:00:00"),
    ("Europe/London", "2024-06-21T12:00:00"),
    ("Australia/Sydney", "2024-01-15T12:00:00"),   # southern summer
    ("Australia/Sydney", "2024-04-07T02:30:00"),   # repeated hour
    ("Australia/Sydney", "2024-10-06T02:30:00"),   # skipped hour
    ("Australia/Lord_Howe", "2024-01-15T12:00:00"),  # half-hour daylight shift
    ("Pacific/Chatham", "2024-01-15T12:00:00"),    # 13:45 east
    ("Pacific/Apia", "2011-12-30T12:00:00"),       # the day Samoa skipped
    ("Pacific/Apia", "2012-01-15T12:00:00"),
    ("Pacific/Kiritimati", "2024-06-01T00:00:00"), # 14 hours east
    ("Etc/UTC", "2024-06-01T00:00:00"),
    ("America/Anchorage", "2038-07-01T12:00:00"),  # beyond the listed changes
]


def minutes(delta):
    return int(delta.total_seconds()) // 60


def resolve(zone, naive):
    """The (offset, daylight, standard) minutes of a wall-clock reading."""
    sides = []
    for fold in (0, 1):
        t = naive.replace(tzinfo=zone, fold=fold)
        offset, dst = t.utcoffset(), t.dst()
        exists = t.astimezone(dt.timezone.utc).astimezone(zone).replace(tzinfo=None) == naive
        sides.append((offset, dst, exists))
    real = [s for s in sides if s[2]]
    if not real:
        # Skipped: fold 0 is the side before the change, fold 1 the side after.
        real = sides
    chosen = real[0]
    if chosen[1] and len(real) > 1 and not real[1][1]:
        chosen = real[1]
    kind = "normal"
    if sides[0][0] != sides[1][0]:
        kind = "repeated" if all(s[2] for s in sides) else "skipped"
    offset, dst, _ = chosen
    return minutes(offset), int(bool(dst)), minutes(offset - dst), kind


def main():
    out = sys.stdout
    out.write("# Offsets of wall-clock readings, from Python's zoneinfo over the\n")
    out.write("# system IANA database; written by tools/zone_offsets.py. Exact (tolerance 0).\n")
    out.write("zone,reading,offset_minutes,daylight,standard_minutes,kind\n")
    for name, reading in READINGS:
        zone = zoneinfo.ZoneInfo(name)
        offset, daylight, standard, kind = resolve(zone, dt.datetime.fromisoformat(reading))
        out.write(f"{name},{reading},{offset},{daylight},{standard},{kind}\n")


if __name__ == "__main__":
    main()

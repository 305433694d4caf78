#!/usr/bin/env python3
"""Generate the compiled-in series tables of the astronomical engine.

Output: src/calendar/astro/generated/AstroSeriesData.cpp (committed).

Usage:  tools/gen_astro_series.py DATA_DIR [OUTPUT]
DATA_DIR holds the raw public files, unmodified:
  vsop87d/VSOP87D.{ear,mer,ven,mar,jup,sat,ura,nep}
      VSOP87, version D (Bretagnon & Francou 1988), CDS catalogue VI/81.
  elpmpp02/ELP_MAIN.S1..S3, ELP_PERT.S1..S3
      ELP/MPP02 (Chapront & Francou 2003), SYRTE/Paris Observatory,
      ftp cyrano-se.obspm.fr/pub/2_lunar_solutions/2_elpmpp02/.
Each input is checked against its sha256 below before it is read.

Planetary tables (VSOP87D, heliocentric L, B, R, ecliptic and equinox of date)
------------------------------------------------------------------------------
Layout of one table of doubles: [0] divisor of the amplitudes, [1..19] the 19
start positions of the series L0..L5, B0..B5, R0..R5 (an absent series is
empty), then terms A, B, C with value = A/divisor * cos(B + C tau), tau in
Julian millennia TDB from J2000.
* Amplitudes are stored as whole numbers: round(A * divisor).
* Phase B and frequency C are rounded to as many decimals as the stored
  amplitude has digits, so that the rounding of the argument never moves a
  term by more than about half a unit of the stored amplitude.
* Earth: the first terms of each series in file order (the theory's own
  ranking by |S| + |K|), with the fixed counts EARTH_COUNTS.
* Other bodies: the total number of terms is fixed by TABLE_LENGTHS.  Every
  term of every series of the body competes by its size at one millennium
  from J2000 (|A|, for R divided by the body's mean distance, the constant of
  R0, so that L, B and R are compared as angles); the largest terms are kept,
  in file order inside each series.  Terms whose stored amplitude would round
  to 0 never compete.

Lunar tables (ELP/MPP02 fitted to DE405, geocentric, mean ecliptic of date)
----------------------------------------------------------------------------
Each coordinate (longitude V - W1, latitude U, distance r) has one series per
power of t (Julian centuries TDB from J2000): terms (A, C0, C1, C2, C3, C4)
with value = A * cos(C0 + C1 t + C2 t^2/1e4 + C3 t^3/1e8 + C4 t^4/1e8) * t^k.
* Power 0 holds the main problem (ELP_MAIN) and the power-0 perturbations;
  power k > 0 holds the perturbations of that power.  Longitude keeps powers
  0..3, latitude and distance 0..2 (their power-3 blocks are empty or tiny).
* Within a series the terms are sorted by decreasing |A| and the first
  MOON_COUNTS[coordinate][power] are kept, so a caller that takes the first n
  terms always takes the largest ones.
* Main-problem amplitudes carry the DE405 corrections of the constants
  (dnu, dE, dGamma, dn', de'), the distance the ratio a405 / aelp; main terms
  use the full quartic Delaunay arguments.  Perturbation terms use the quartic
  Delaunay arguments plus linear planetary longitudes and zeta.
* A sine term A sin(phi) is written |A| cos(phi - pi/2), plus pi when A < 0; a
  cosine (distance) term |A| cos(phi), plus pi when A < 0; a perturbation
  S sin y + C cos y is sqrt(S^2 + C^2) cos(y - atan2(S, C)).  C0 is reduced to
  [0, 2 pi).
"""

import hashlib
import math
import os
import sys

ARCSEC = 180 * 3600 / math.pi  # arcseconds per radian

SHA256 = {
    'vsop87d/VSOP87D.mer': 'f468481b5a05080a943ad4746ff7ea7e0ff6652b71a46d83c9c636cb69485e34',
    'vsop87d/VSOP87D.ven': 'cb2f3a738289ed45f69fec1845e480baf4b32d481eccc21b8629a2d0d10e8261',
    'vsop87d/VSOP87D.ear': '8b160c859136d467f2be7fc29efa8a9652e95516dfbde00e4c739d7ddc90ca91',
    'vsop87d/VSOP87D.mar': 'b1184df9553d85ffcf904c16bd437ab668804fa98859f27fe2e7bf6cfa6bc07e',
    'vsop87d/VSOP87D.jup': '3f3dfbc7d117ecad2b2dadf2fc626b260a3cd5efa98e7d4c6b26cd682fc48090',
    'vsop87d/VSOP87D.sat': '2e49e19396f24c17298f0b667e7763ee5c28b60d549c89d72a17dfd5f8d46b05',
    'vsop87d/VSOP87D.ura': '80eb3a778d53f450066d9b13f17e15b979e253437d22f33ec5a4604cdb2872a7',
    'vsop87d/VSOP87D.nep': '3ff65a5cabc04c411f975888f77268b89e336ece0b75d198a3935090fdde3ae6',
    'elpmpp02/ELP_MAIN.S1': '3602147c43b77f86394c9034ea0e66807c6a674eeac87ada2a23aecd328706f1',
    'elpmpp02/ELP_MAIN.S2': 'c06fca782f973a5365a4a19dd8b8a2a5ce711063e007ad929be6206686e459b8',
    'elpmpp02/ELP_MAIN.S3': '22f2cebde62d7451bc984ea67716b32091848c6f33ce746a9d1ba5de76074a56',
    'elpmpp02/ELP_PERT.S1': '222b2895f476370e93b05c50bc207d5f637ca3cd7002f848054ff44b9f1742ba',
    'elpmpp02/ELP_PERT.S2': '0fd9af9d5e79fb9315c2ea295c8abe8f1ca385401fa93c8a032d64eb45c7d209',
    'elpmpp02/ELP_PERT.S3': '15123e2eb0683ebffacc2b67339693532060a4db1f9c26eba502e0dad941d216',
}

# Bodies in table order: 0 Earth, 1 Mercury ... 7 Neptune.
BODIES = ['ear', 'mer', 'ven', 'mar', 'jup', 'sat', 'ura', 'nep']
DIVISORS = [1e10, 1e9, 1e9, 1e9, 1e8, 1e8, 1e8, 1e8]
TABLE_LENGTHS = [2666, 1823, 1094, 3287, 3923, 6536, 3122, 746]
EARTH_COUNTS = [186, 114, 60, 8, 4, 4,   # L0..L5
                23, 3, 1, 0, 0, 0,       # B0..B5
                236, 142, 85, 5, 9, 2]   # R0..R5

MOON_COUNTS = [[442, 149, 34, 2], [206, 45, 12], [221, 52, 12]]

# Delaunay arguments of ELP/MPP02 fitted to DE405.  Constant terms (rad) and
# rates (rad/cy) as computed from the constants published with the series,
# including the DE405 corrections of the rates.
DELAUNAY_LINEAR = {
    'D': (5.1984667992, 7771.377144991),
    'F': (1.6279052434, 8433.466157492),
    'l': (2.3555545504, 8328.691424623),
    'lp': (6.2400596193, 628.301955214),
}
# Quadratic to quartic coefficients ("/cy^2 .. "/cy^4) of the mean longitude
# W1, of the perigee W2 and node W3 of the Moon, and of the Earth-Moon
# barycentre T and its perihelion, each with its DE405 correction added.
_W1 = (-6.8084 - 0.03743, 0.006604 - 0.00018865, -0.00003169 - 0.00001024)
_W2 = (-38.2631 + 0.00470602, -0.045047 - 0.00025213, 0.00021301)
_W3 = (6.3590 - 0.00261070, 0.007625 - 0.00010712, -0.00003586)
_T = (-0.020200, 0.000009, 0.00000015)
_PERI = (0.529265, -0.00011814, 0.000011379)


def _higher(a, b):
    return tuple((x - y) / ARCSEC for x, y in zip(a, b))


DELAUNAY = {
    'D': DELAUNAY_LINEAR['D'] + _higher(_W1, _T),  # D = W1 - T + pi
    'F': DELAUNAY_LINEAR['F'] + _higher(_W1, _W3),  # F = W1 - W3
    'l': DELAUNAY_LINEAR['l'] + _higher(_W1, _W2),  # l = W1 - W2
    'lp': DELAUNAY_LINEAR['lp'] + _higher(_T, _PERI),  # l' = T - perihelion
}
# The rounded polynomials as published beside the series: a check that the
# constants above were copied right.
_PUBLISHED = {
    'D': (-3.309159e-5, 3.105886e-8, -2.040096e-10),
    'F': (-6.400617e-5, -5.345216e-9, -2.942819e-11),
    'l': (1.522924e-4, 2.507189e-7, -1.235984e-9),
    'lp': (-2.663881e-6, 6.163921e-10, -5.443973e-11),
}
for _name, _values in _PUBLISHED.items():
    for _mine, _theirs in zip(DELAUNAY[_name][2:], _values):
        if abs(_mine - _theirs) > 0.51e-6 * abs(_theirs):
            sys.exit(f'Delaunay {_name}: {_mine} against the published {_theirs}')

# Mean longitude of the Moon W1 (DE405 fit) and the precession rate that
# turns it into zeta.
W1 = (3.81034409, 8399.684730072, -3.319e-05, 3.11e-08, -2.033e-10)
PRECESSION_RATE = 5029.0966 / ARCSEC


def dms(d, m, s):
    return math.radians(d + m / 60 + s / 3600)


# Mean longitudes of the planets (Mercury ... Neptune, the Earth-Moon
# barycentre in third place), linear: rad, rad/cy.
PLANETS = [
    (dms(252, 15, 3.216919), 538101628.66888 / ARCSEC),
    (dms(181, 58, 44.758419), 210664136.45777 / ARCSEC),
    (dms(100, 27, 59.138850), 129597742.29300 / ARCSEC),
    (dms(355, 26, 3.642778), 68905077.65936 / ARCSEC),
    (dms(34, 21, 5.379392), 10925660.57335 / ARCSEC),
    (dms(50, 4, 38.902495), 4399609.33632 / ARCSEC),
    (dms(314, 3, 4.354234), 1542482.57845 / ARCSEC),
    (dms(304, 20, 56.808371), 786547.89700 / ARCSEC),
]

# Corrections of the constants for the DE405 fit, and the partials' factors.
AM = 0.074801329
ALPHA = 0.002571881
DTASM = 2 * ALPHA / (3 * AM)
W1_RATE_ARCSEC = W1[1] * ARCSEC
DELNU = (0.55604 - 0.35106) / ARCSEC / W1[1]
DELE = (0.01789 - 0.00006) / ARCSEC
DELG = (-0.08066 + 0.00085) / ARCSEC
DELNP = (-0.06424 + 0.00732) / ARCSEC / W1[1]
DELEP = (-0.12879 + 0.00224) / ARCSEC
DISTANCE_RATIO = 384747.9613701725 / 384747.980674318


def read_checked(data_dir, name):
    path = os.path.join(data_dir, name)
    with open(path, 'rb') as f:
        raw = f.read()
    digest = hashlib.sha256(raw).hexdigest()
    if digest != SHA256[name]:
        sys.exit(f'{path}: sha256 {digest} is not the expected {SHA256[name]}')
    return raw.decode('ascii').splitlines()


# ---------------------------------------------------------------- VSOP87D --

def read_vsop(data_dir, body):
    """Return 18 lists (L0..L5, B0..B5, R0..R5) of (A, B, C) in file order."""
    series = [[] for _ in range(18)]
    current = None
    for line in read_checked(data_dir, f'vsop87d/VSOP87D.{body}'):
        if line.startswith(' VSOP87'):
            coord = int(line[41]) - 1
            power = int(line[59])
            current = series[coord * 6 + power]
        elif line.strip():
            current.append((float(line[79:97]), float(line[97:111]), float(line[111:131])))
    return series


def stored_term(a, b, c, divisor):
    amp = round(a * divisor)
    digits = len(str(abs(amp)))
    return amp, round(b, digits), round(c, digits)


def select_earth(series):
    return [s[:n] for s, n in zip(series, EARTH_COUNTS)]


def select_planet(series, divisor, length):
    budget = (length - 20) // 3
    mean_distance = series[12][0][0]
    candidates = []
    for k, s in enumerate(series):
        scale = 1 / mean_distance if k >= 12 else 1.0
        for i, (a, _, _) in enumerate(s):
            if round(a * divisor) != 0:
                candidates.append((abs(a) * scale, k, i))
    candidates.sort(key=lambda x: -x[0])
    if len(candidates) < budget:
        sys.exit(f'only {len(candidates)} terms for a table of {budget}')
    kept = sorted((k, i) for _, k, i in candidates[:budget])
    chosen = [[] for _ in range(18)]
    for k, i in kept:
        chosen[k].append(series[k][i])
    return chosen


def planet_table(series, divisor):
    table = [divisor]
    pos = 20
    for s in series:
        table.append(pos)
        pos += 3 * len(s)
    table.append(pos)
    terms = []
    for s in series:
        for a, b, c in s:
            terms.extend(stored_term(a, b, c, divisor))
    # 1 + 19 starts; the last start is the table length.
    return table[:20] + terms, pos


# ------------------------------------------------------------- ELP/MPP02 --

def poly(mult):
    """Argument polynomial (5 coefficients) of Delaunay multipliers D F l l'."""
    out = [0.0] * 5
    for name, m in zip(('D', 'F', 'l', 'lp'), mult):
        if m:
            for k in range(5):
                out[k] += m * DELAUNAY[name][k]
    return out


def cos_term(amp, phi, shift):
    """amp * cos(phi - shift) as (|amp|, C0..C4) with the sign in C0."""
    c0 = phi[0] - shift + (math.pi if amp < 0 else 0.0)
    return [abs(amp), c0 % (2 * math.pi), phi[1], phi[2] * 1e4, phi[3] * 1e8, phi[4] * 1e8]


def read_main(data_dir, coord):
    terms = []
    lines = read_checked(data_dir, f'elpmpp02/ELP_MAIN.S{coord + 1}')
    for line in lines[1:]:
        if not line.strip():
            continue
        mult = [int(line[i:i + 3]) for i in range(0, 12, 3)]
        a = float(line[14:27])
        b = [float(line[27 + 12 * i:39 + 12 * i]) for i in range(6)]
        tgv = b[0] + DTASM * b[4]
        if coord == 2:
            a -= 2 * a * DELNU / 3
        a = a + tgv * (DELNP - AM * DELNU) + b[1] * DELG + b[2] * DELE + b[3] * DELEP
        if coord == 2:
            terms.append(cos_term(a * DISTANCE_RATIO, poly(mult), 0.0))
        else:
            terms.append(cos_term(a, poly(mult), math.pi / 2))
    return terms


def read_pert(data_dir, coord):
    """Return perturbation terms per power of t."""
    blocks = {}
    current = None
    for line in read_checked(data_dir, f'elpmpp02/ELP_PERT.S{coord + 1}'):
        if line.startswith(' PERT') or line.startswith('PERT'):
            current = blocks.setdefault(int(line[35:45]), [])
            continue
        if not line.strip():
            continue
        s = float(line[5:25].replace('D', 'E'))
        c = float(line[25:45].replace('D', 'E'))
        mult = [int(line[45 + 3 * i:48 + 3 * i]) for i in range(13)]
        phi = poly(mult[:4])
        for m, (p0, p1) in zip(mult[4:12], PLANETS):
            phi[0] += m * p0
            phi[1] += m * p1
        phi[0] += mult[12] * W1[0]
        phi[1] += mult[12] * (W1[1] + PRECESSION_RATE)
        amp = math.hypot(s, c)
        if coord == 2:
            amp *= DISTANCE_RATIO
        current.append(cos_term(amp, phi, math.atan2(s, c)))
    return blocks


def moon_series(data_dir):
    result = []
    for coord in range(3):
        pert = read_pert(data_dir, coord)
        per_power = []
        for power, count in enumerate(MOON_COUNTS[coord]):
            terms = list(pert.get(power, []))
            if power == 0:
                terms += read_main(data_dir, coord)
            terms.sort(key=lambda x: -x[0])
            if len(terms) < count:
                sys.exit(f'lunar series {coord}/{power}: only {len(terms)} terms')
            per_power.append(terms[:count])
        result.append(per_power)
    return result


# ----------------------------------------------------------------- output --

def fmt(x):
    if isinstance(x, int):
        return str(x)
    if x == int(x) and abs(x) < 1e15:
        return repr(float(int(x)))
    return repr(x)


def emit_array(out, name, values, per_line):
    out.append(f'const double {name}[{len(values)}] = {{')
    for i in range(0, len(values), per_line):
        out.append('    ' + ', '.join(fmt(v) for v in values[i:i + per_line]) + ',')
    out.append('};')
    out.append('')


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    data_dir = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        here, '..', 'src', 'calendar', 'astro', 'generated', 'AstroSeriesData.cpp')

    out = ['// Generated by tools/gen_astro_series.py from VSOP87D and ELP/MPP02;',
           '// do not edit. The rules of term selection are in the generator.',
           '',
           '#include "calendar/astro/AstroSeriesData.h"',
           '',
           'namespace {',
           '']
    for body, name in enumerate(BODIES):
        series = read_vsop(data_dir, name)
        if body == 0:
            chosen = select_earth(series)
        else:
            chosen = select_planet(series, DIVISORS[body], TABLE_LENGTHS[body])
        table, length = planet_table(chosen, DIVISORS[body])
        if length != TABLE_LENGTHS[body] or len(table) != length:
            sys.exit(f'{name}: table of {len(table)} doubles, expected {TABLE_LENGTHS[body]}')
        emit_array(out, f'kPlanet{body}', table, 3)

    moon = moon_series(data_dir)
    for coord, per_power in enumerate(moon):
        for power, terms in enumerate(per_power):
            flat = [v for term in terms for v in term]
            emit_array(out, f'kMoon{coord}{power}', flat, 6)

    out.append('}  // namespace')
    out.append('')
    out.append('const SeriesTable PlanetTables[8] = {')
    for body in range(8):
        out.append(f'    {{kPlanet{body}, {TABLE_LENGTHS[body]}}},')
    out.append('};')
    out.append('')
    out.append('const SeriesTable MoonTables[3][4] = {')
    for coord, per_power in enumerate(moon):
        cells = [f'{{kMoon{coord}{p}, {6 * len(t)}}}' for p, t in enumerate(per_power)]
        cells += ['{nullptr, 0}'] * (4 - len(per_power))
        out.append('    {' + ', '.join(cells) + '},')
    out.append('};')
    out.append('')
    out.append('const int MoonSeriesCount[3] = {'
               + ', '.join(str(len(p)) for p in moon) + '};')
    out.append('')

    os.makedirs(os.path.dirname(output), exist_ok=True)
    tmp = output + '.tmp'
    with open(tmp, 'w', encoding='ascii', newline='\n') as f:
        f.write('\n'.join(out))
    os.replace(tmp, output)


if __name__ == '__main__':
    main()

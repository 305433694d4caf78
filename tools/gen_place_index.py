#!/usr/bin/env python3
"""Writes the offline place index "data/data/Place.db" (SQLite).

Sources (Debian 12 packages; nothing is fetched):
  libgeonames0, libgeonames-common
      the 24,361 cities of the GeoNames dump compiled into libgeonames
      (id, English name, first-level region, country, IANA zone, population,
      latitude, longitude), read through the library's own interface, and
      the translated city names of its message catalogues
      /usr/share/locale/{zh,zh_CN,zh_TW,zh_HK,zh_SG}/LC_MESSAGES/geonames.mo
      (keyed by GeoNames id). Data: GeoNames, CC BY 4.0.
  unicode-cldr-core
      /usr/share/unicode/cldr/common/main/{en,zh,zh_Hant}.xml: the zone
      exemplar cities in simplified and traditional Chinese (joined to the
      most populous city of that zone with the exemplar's English name) and
      the country names. Data: Unicode CLDR, Unicode-DFS-2016.
  opencc
      the `opencc` command (s2t, s2tw, t2s) to give every Chinese name its
      traditional and simplified forms. Tables: OpenCC, Apache-2.0.

The English names of Chinese places are their pinyin (Xiangshan, Banqiao).

Tables:
  Place(Id, Name, Hant, Hans, Region, Country, Latitude, Longitude, Zone,
        Population)        one row per city; Hant/Hans empty when unknown
  Country(Code, En, Hant, Hans)
  PlaceName(Key, Place)     every name a user may type, folded by FoldKey
                            (the program folds what the user types the same
                            way); the primary key serves exact and prefix
                            lookups alike.

Run: python3 tools/gen_place_index.py [output]   (default data/data/Place.db)
"""
import ctypes
import gettext
import os
import re
import subprocess
import sqlite3
import sys
import unicodedata
import xml.etree.ElementTree as ET

CLDR = '/usr/share/unicode/cldr/common/main/'
LOCALE = '/usr/share/locale/'
# Catalogues in traditional and in simplified script ("zh" mixes both).
HANT_CATALOGUES = ['zh_TW', 'zh_HK']
HANS_CATALOGUES = ['zh_CN', 'zh_SG']
MIXED_CATALOGUES = ['zh']
# Administrative suffixes a user may leave off (台北 for 台北市).
SUFFIXES = ('市', '縣', '县')


def fold_key(text):
    """Lower case, accents removed, runs of blanks as one space."""
    decomposed = unicodedata.normalize('NFKD', text.strip().lower())
    bare = ''.join(c for c in decomposed if unicodedata.category(c) != 'Mn')
    return re.sub(r'\s+', ' ', unicodedata.normalize('NFC', bare))


def load_cities():
    geo = ctypes.CDLL('libgeonames.so.0')
    glib = ctypes.CDLL('libglib-2.0.so.0')
    geo.geonames_get_city.restype = ctypes.c_void_p
    geo.geonames_get_city.argtypes = [ctypes.c_int]
    geo.geonames_city_free.argtypes = [ctypes.c_void_p]
    glib.g_variant_get_child_value.restype = ctypes.c_void_p
    glib.g_variant_get_child_value.argtypes = [ctypes.c_void_p, ctypes.c_size_t]
    glib.g_variant_get_string.restype = ctypes.c_char_p
    glib.g_variant_get_string.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    glib.g_variant_get_uint32.restype = ctypes.c_uint32
    glib.g_variant_get_uint32.argtypes = [ctypes.c_void_p]
    glib.g_variant_get_double.restype = ctypes.c_double
    glib.g_variant_get_double.argtypes = [ctypes.c_void_p]
    glib.g_variant_unref.argtypes = [ctypes.c_void_p]

    def child(record, index, read):
        value = glib.g_variant_get_child_value(record, index)
        result = read(value)
        glib.g_variant_unref(value)
        return result

    def text(value):
        return glib.g_variant_get_string(value, None).decode('utf-8')

    cities = []
    for index in range(geo.geonames_get_n_cities()):
        record = geo.geonames_get_city(index)
        # (id, name, admin1 code, admin1 name, country code, country name,
        #  zone, population, latitude, longitude)
        cities.append({
            'id': int(child(record, 0, text)),
            'name': child(record, 1, text),
            'region': child(record, 3, text),
            'country': child(record, 4, text),
            'zone': child(record, 6, text),
            'population': child(record, 7, glib.g_variant_get_uint32),
            'lat': round(child(record, 8, glib.g_variant_get_double), 5),
            'lng': round(child(record, 9, glib.g_variant_get_double), 5),
        })
        geo.geonames_city_free(record)
    return cities


def catalogue(locale):
    with open(os.path.join(LOCALE, locale, 'LC_MESSAGES', 'geonames.mo'), 'rb') as f:
        entries = gettext.GNUTranslations(f)._catalog
    return {int(k): v.strip() for k, v in entries.items() if k and k.isdigit() and v.strip()}


def opencc(config, texts):
    """Each text converted with the OpenCC configuration, in order."""
    if not texts:
        return []
    out = subprocess.run(['opencc', '-c', config], input='\n'.join(texts) + '\n',
                         capture_output=True, text=True, check=True).stdout.split('\n')
    if len(out) < len(texts):
        sys.exit('opencc returned fewer lines than it was given')
    return out[:len(texts)]


def cldr(locale):
    return ET.parse(CLDR + locale + '.xml').getroot()


def territories(root):
    """Country names; the two special regions by their short names (Hong
    Kong, not Hong Kong SAR China)."""
    names = {t.get('type'): t.text for t in root.iter('territory') if t.get('alt') is None}
    names.update({t.get('type'): t.text for t in root.iter('territory')
                  if t.get('alt') == 'short' and t.get('type') in ('HK', 'MO')})
    return names


def exemplar_cities(root):
    return {z.get('type'): z.find('exemplarCity').text
            for z in root.iter('zone') if z.find('exemplarCity') is not None}


def chinese_names(cities):
    """Id -> (traditional names, simplified names) from the catalogues and
    the zone exemplar cities."""
    hant, hans = {}, {}
    for locale in HANT_CATALOGUES:
        for pid, name in catalogue(locale).items():
            hant.setdefault(pid, []).append(name)
    for locale in HANS_CATALOGUES:
        for pid, name in catalogue(locale).items():
            hans.setdefault(pid, []).append(name)
    mixed = {}
    for locale in MIXED_CATALOGUES:
        for pid, name in catalogue(locale).items():
            mixed.setdefault(pid, []).append(name)
    # Exemplar cities: the zone's most populous city of the same English name.
    english = exemplar_cities(cldr('en'))
    by_zone = {}
    for c in cities:
        by_zone.setdefault(c['zone'], []).append(c)
    exemplar_hant, exemplar_hans = {}, {}
    for locale, target in (('zh_Hant', exemplar_hant), ('zh', exemplar_hans)):
        for zone, name in exemplar_cities(cldr(locale)).items():
            city_en = fold_key(english.get(zone, zone.split('/')[-1].replace('_', ' ')))
            found = [c for c in by_zone.get(zone, []) if fold_key(c['name']) == city_en]
            if found:
                best = max(found, key=lambda c: c['population'])
                target.setdefault(best['id'], []).append(name)
    # Every name in both scripts; the catalogues' names are shown before the
    # exemplars, which leave off the suffix (台北 for 台北市).
    for pid, names in exemplar_hant.items():
        hant.setdefault(pid, []).extend(names)
    for pid, names in exemplar_hans.items():
        hans.setdefault(pid, []).extend(names)
    ids = sorted(set(hant) | set(hans) | set(mixed))
    flat = [(pid, n) for pid in ids for n in hant.get(pid, []) + hans.get(pid, []) + mixed.get(pid, [])]
    names = [n for _, n in flat]
    tw, t, s = opencc('s2tw.json', names), opencc('s2t.json', names), opencc('t2s.json', names)
    forms = {}
    for i, (pid, name) in enumerate(flat):
        forms.setdefault(pid, set()).update({name, tw[i], t[i], s[i]})
    position = {}
    for i, item in enumerate(flat):
        position.setdefault(item, i)
    display = {}
    for pid in ids:
        # Traditional: a traditional catalogue, else the Taiwan form of the rest.
        catalogued = [n for n in hant.get(pid, []) if n not in exemplar_hant.get(pid, [])]
        first_hant = (catalogued or [None])[0]
        catalogued = [n for n in hans.get(pid, []) if n not in exemplar_hans.get(pid, [])]
        first_hans = (catalogued or [None])[0]
        first_any = (first_hans and [first_hans] or mixed.get(pid) or hant.get(pid) or hans.get(pid))[0]
        shown_hant = first_hant or tw[position[(pid, first_any)]]
        shown_hans = first_hans or s[position[(pid, first_any)]]
        display[pid] = (shown_hant, shown_hans)
    return forms, display


def keys_of(city, forms):
    keys = {fold_key(city['name'])}
    for form in forms.get(city['id'], ()):
        keys.add(fold_key(form))
        if len(form) > 2 and form.endswith(SUFFIXES):
            keys.add(fold_key(form[:-1]))
    keys.discard('')
    return keys


def write(path, cities, forms, display, countries):
    tmp = path + '.tmp'
    if os.path.exists(tmp):
        os.remove(tmp)
    db = sqlite3.connect(tmp)
    db.executescript('''
        PRAGMA page_size = 4096;
        CREATE TABLE Place(Id INTEGER PRIMARY KEY, Name TEXT NOT NULL, Hant TEXT NOT NULL,
            Hans TEXT NOT NULL, Region TEXT NOT NULL, Country TEXT NOT NULL,
            Latitude REAL NOT NULL, Longitude REAL NOT NULL, Zone TEXT NOT NULL,
            Population INTEGER NOT NULL);
        CREATE TABLE Country(Code TEXT PRIMARY KEY, En TEXT NOT NULL, Hant TEXT NOT NULL,
            Hans TEXT NOT NULL) WITHOUT ROWID;
        CREATE TABLE PlaceName(Key TEXT NOT NULL, Place INTEGER NOT NULL,
            PRIMARY KEY(Key, Place)) WITHOUT ROWID;
    ''')
    for c in cities:
        hant, hans = display.get(c['id'], ('', ''))
        db.execute('INSERT INTO Place VALUES(?,?,?,?,?,?,?,?,?,?)',
                   (c['id'], c['name'], hant, hans, c['region'], c['country'], c['lat'], c['lng'],
                    c['zone'], c['population']))
        db.executemany('INSERT INTO PlaceName VALUES(?,?)', [(k, c['id']) for k in sorted(keys_of(c, forms))])
    en, zh_hant, zh_hans = countries
    for code in sorted({c['country'] for c in cities}):
        db.execute('INSERT INTO Country VALUES(?,?,?,?)',
                   (code, en.get(code, code), zh_hant.get(code, en.get(code, code)),
                    zh_hans.get(code, en.get(code, code))))
    db.commit()
    db.execute('VACUUM')
    db.close()
    os.replace(tmp, path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'data', 'data', 'Place.db')
    cities = load_cities()
    forms, display = chinese_names(cities)
    countries = (territories(cldr('en')), territories(cldr('zh_Hant')), territories(cldr('zh')))
    write(path, cities, forms, display, countries)
    print(f'{path}: {len(cities)} places, {len(forms)} with Chinese names, {os.path.getsize(path)} bytes')


if __name__ == '__main__':
    main()

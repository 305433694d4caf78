#!/usr/bin/env python3
"""Builds the character dictionary "VojWord.sqlite" and its documentation
database "VojWordDoc.sqlite" (table Word in both, keyed by iUnicode) for the
70,304 characters of U+4E00..U+9FFF, U+3400..U+4DBF and U+20000..U+2A6DF.

Sources (Debian packages, versions and checksums go into the manifest):
  unicode-data 15.0.0  /usr/share/unicode/Unihan_*.txt(.bz2), CJKRadicals.txt
                       (15.0 still carries kRSKangXi)
  rime-data-stroke     /usr/share/rime-data/stroke.dict.yaml, the Taiwan
                       standard stroke sequences (through gen_stroke_counts.py)
  the program's own pair table src/foundation/lang/ChineseVariantsData.inc
                       (made by gen_chinese_variants.py), so that the
                       dictionary's traditional and simplified forms are the
                       program's for U+4E00..U+9FA5

Fields:
  iUnicode     EncodeWordKey of the character code (the UTF-16 unit, or the
               surrogate pair as hi << 16 | lo); P below is the program's
  iRadical     kRSKangXi radical - 1 (else kRSUnicode's, mark removed)
  iStrokeKX    strokes of the full radical form (CJKRadicals.txt's ideograph
               and its kTotalStrokes: 水 4, 阜 8, 艸 6) + the residual
  iStroke      the Taiwan-standard count of the program's stroke table
  iPageKX      kKangXi without the dot (0613.090 -> 613090), else 1
  tPinyinShow  kMandarin's first value (else kHanyuPinyin's)
  tPinyin      the same with the tone as a digit (5 neutral), ü as v
  tPhonetic    zhuyin from the pinyin; ˊ ˇ ˋ after, ˙ before, tone 1 bare
  iBIG5        kBigFive; iGB2312 from kGB0 "RRCC" as EUC bytes
  tCT, tCS     both filled for a character with a distinct counterpart
  iFive        element by meaning of the radical (RADICAL_FIVE, a
               convention of the name schools, editable per character), else
               by sound (the program's first sound table), else the River Map
               of iStrokeKX
  iNameUse -1; tIWord, tYWord, tNote empty (no public source)
  tOrder       the stroke sequence as digits 1 橫 2 豎 3 撇 4 點 5 折
  tCangjie     kCangjie
  tKXDoc       a facts block from Unihan, marked as not the dictionary's text
  tKXChapter, tSplit, tSWDoc1, tSWDoc2, tSWFQ, tDNADoc, bKXGlyphs: empty
               (no source on this machine that could be checked)

The build runs this generator; it rebuilds the files only when the checksum
of an input or of the generators differs from the manifest beside them.

Usage: tools/gen_word_db.py OUTPUT_DIR
"""

import bz2
import hashlib
import html
import json
import os
import re
import sqlite3
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import gen_stroke_counts  # noqa: E402

UNICODE = "/usr/share/unicode"
UNIHAN_FILES = ["Unihan_DictionaryIndices.txt", "Unihan_DictionaryLikeData.txt", "Unihan_IRGSources.txt",
                "Unihan_OtherMappings.txt", "Unihan_RadicalStrokeCounts.txt", "Unihan_Readings.txt",
                "Unihan_Variants.txt"]
RADICALS = os.path.join(UNICODE, "CJKRadicals.txt")
PAIRS = os.path.join(ROOT, "src", "foundation", "lang", "ChineseVariantsData.inc")
RANGES = [(0x4E00, 0x9FFF), (0x3400, 0x4DBF), (0x20000, 0x2A6DF)]
PAIR_FIRST, PAIR_LAST = 0x4E00, 0x9FA5
WORD_DB, DOC_DB, MANIFEST = "VojWord.sqlite", "VojWordDoc.sqlite", "VojWord.manifest.json"

# The key's permutation of the positions in a block of 50; the program's
# EncodeWordKey (src/engines/base/VojWord.cpp) uses the same.
KEY_P = [(i * 17 + 29) % 50 for i in range(50)]

# Element by the meaning of a radical (0 wood, 1 fire, 2 earth, 3 metal,
# 4 water), by Kangxi radical number; radicals not listed fall back to the
# sound. The convention of the name schools for the radicals whose meaning
# is an element itself.
RADICAL_FIVE = {
    75: 0, 140: 0, 118: 0, 115: 0,   # 木 艸 竹 禾
    86: 1, 72: 1,                    # 火 (灬) 日
    32: 2, 112: 2, 46: 2, 102: 2,    # 土 石 山 田
    167: 3, 96: 3, 18: 3, 62: 3,     # 金 玉 刀 戈
    85: 4, 15: 4, 173: 4,            # 水 (氵) 冫 雨
}

# The phonetic keyboard and the program's first sound table (wood .. water).
PHONETIC = "ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙㄧㄨㄩㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥㄦ˙ˊˇˋ"
KEYS = "1QAZ2WSXEDCRFV5TGBYHNUJM8IK,9OL.0P;/-7634"
SOUND_FIVE = ["ED", "2WSXR5", "UJM8IK,9OL.0P;/-", "VTGBYHNF", "1QAZC"]

STROKE_DIGITS = str.maketrans("hspnz", "12345")

INITIALS = {"b": "ㄅ", "p": "ㄆ", "m": "ㄇ", "f": "ㄈ", "d": "ㄉ", "t": "ㄊ", "n": "ㄋ", "l": "ㄌ",
            "g": "ㄍ", "k": "ㄎ", "h": "ㄏ", "j": "ㄐ", "q": "ㄑ", "x": "ㄒ", "zh": "ㄓ", "ch": "ㄔ",
            "sh": "ㄕ", "r": "ㄖ", "z": "ㄗ", "c": "ㄘ", "s": "ㄙ"}
FINALS = {"a": "ㄚ", "o": "ㄛ", "e": "ㄜ", "ê": "ㄝ", "ai": "ㄞ", "ei": "ㄟ", "ao": "ㄠ", "ou": "ㄡ",
          "an": "ㄢ", "en": "ㄣ", "ang": "ㄤ", "eng": "ㄥ", "ong": "ㄨㄥ", "er": "ㄦ",
          "i": "ㄧ", "ia": "ㄧㄚ", "io": "ㄧㄛ", "ie": "ㄧㄝ", "iai": "ㄧㄞ", "iao": "ㄧㄠ", "iu": "ㄧㄡ",
          "ian": "ㄧㄢ", "in": "ㄧㄣ", "iang": "ㄧㄤ", "ing": "ㄧㄥ", "iong": "ㄩㄥ",
          "u": "ㄨ", "ua": "ㄨㄚ", "uo": "ㄨㄛ", "uai": "ㄨㄞ", "ui": "ㄨㄟ", "uan": "ㄨㄢ", "un": "ㄨㄣ",
          "uang": "ㄨㄤ", "ueng": "ㄨㄥ", "ü": "ㄩ", "üe": "ㄩㄝ", "üan": "ㄩㄢ", "ün": "ㄩㄣ"}
# Syllables spelt without an initial, and the interjections.
SPECIAL = {"zhi": "ㄓ", "chi": "ㄔ", "shi": "ㄕ", "ri": "ㄖ", "zi": "ㄗ", "ci": "ㄘ", "si": "ㄙ",
           "yi": "ㄧ", "ya": "ㄧㄚ", "yo": "ㄧㄛ", "ye": "ㄧㄝ", "yai": "ㄧㄞ", "yao": "ㄧㄠ", "you": "ㄧㄡ",
           "yan": "ㄧㄢ", "yin": "ㄧㄣ", "yang": "ㄧㄤ", "ying": "ㄧㄥ", "yong": "ㄩㄥ",
           "yu": "ㄩ", "yue": "ㄩㄝ", "yuan": "ㄩㄢ", "yun": "ㄩㄣ",
           "wu": "ㄨ", "wa": "ㄨㄚ", "wo": "ㄨㄛ", "wai": "ㄨㄞ", "wei": "ㄨㄟ", "wan": "ㄨㄢ", "wen": "ㄨㄣ",
           "wang": "ㄨㄤ", "weng": "ㄨㄥ", "wong": "ㄨㄥ", "m": "ㄇ", "n": "ㄋ", "ng": "ㄫ", "hm": "ㄏㄇ", "hng": "ㄏㄫ"}
TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030C": 3, "\u0300": 4}
ZHUYIN_TONE = {1: "", 2: "ˊ", 3: "ˇ", 4: "ˋ"}


def open_text(path):
    if os.path.exists(path):
        return open(path, encoding="utf-8")
    return bz2.open(path + ".bz2", "rt", encoding="utf-8")


def existing(path):
    return path if os.path.exists(path) else path + ".bz2"


def in_ranges(cp):
    return any(first <= cp <= last for first, last in RANGES)


def read_unihan():
    """{code point: {field: value}} for the characters of the dictionary."""
    data = {}
    for name in UNIHAN_FILES:
        with open_text(os.path.join(UNICODE, name)) as f:
            for line in f:
                if not line.startswith("U+"):
                    continue
                code, field, value = line.rstrip("\n").split("\t", 2)
                cp = int(code[2:], 16)
                if in_ranges(cp):
                    data.setdefault(cp, {})[field] = value
    return data


def read_radicals():
    """{radical number: the full-form radical ideograph's code point}"""
    radicals = {}
    with open(RADICALS, encoding="utf-8") as f:
        for line in f:
            parts = [p.strip() for p in line.split("#")[0].split(";")]
            if len(parts) == 3 and parts[0].isdigit():
                radicals[int(parts[0])] = int(parts[2], 16)
    return radicals


def read_pairs():
    """{code point: (traditional, simplified)} of the program's pair table."""
    pairs = {}
    row = re.compile(r"\{0x([0-9A-F]+), 0x([0-9A-F]+), 0x([0-9A-F]+)\}")
    with open(PAIRS, encoding="utf-8") as f:
        for line in f:
            m = row.match(line)
            if m:
                pairs[int(m.group(1), 16)] = (int(m.group(2), 16), int(m.group(3), 16))
    return pairs


def char_code(cp):
    if cp < 0x10000:
        return cp
    v = cp - 0x10000
    return ((0xD800 + (v >> 10)) << 16) | (0xDC00 + (v & 0x3FF))


def word_key(code):
    return code // 50 * 50 + KEY_P[code % 50]


def radical_stroke(fields):
    """(0-based radical, residual strokes) by kRSKangXi, else kRSUnicode."""
    value = fields.get("kRSKangXi") or fields["kRSUnicode"]
    radical, residual = value.split()[0].replace("'", "").split(".")
    return int(radical) - 1, int(residual)


def split_tone(syllable):
    """(plain syllable with ü, tone 1..5) of a pinyin syllable with marks."""
    tone = 5
    plain = ""
    for ch in unicodedata.normalize("NFD", syllable.lower()):
        if ch in TONE_MARKS:
            tone = TONE_MARKS[ch]
        else:
            plain += ch
    return unicodedata.normalize("NFC", plain), tone


def to_zhuyin(plain):
    """Zhuyin of a toneless syllable, or None when it is not one."""
    if plain in SPECIAL:
        return SPECIAL[plain]
    for length in (2, 1):
        initial = plain[:length]
        if initial in INITIALS:
            final = plain[length:]
            if initial in ("j", "q", "x") and final.startswith("u"):
                final = "ü" + final[1:]
            if final in FINALS:
                return INITIALS[initial] + FINALS[final]
            return None
    return FINALS.get(plain)


def readings(fields):
    """(shown pinyin, searchable pinyin, zhuyin) of the first reading."""
    show = fields.get("kMandarin", "").split()
    if not show and "kHanyuPinyin" in fields:
        show = fields["kHanyuPinyin"].split()[0].split(":")[1].split(",")
    if not show:
        return "", "", ""
    show = show[0]
    plain, tone = split_tone(show)
    zhuyin = to_zhuyin(plain)
    if zhuyin is None:
        phonetic = ""
    elif tone == 5:
        phonetic = "˙" + zhuyin
    else:
        phonetic = zhuyin + ZHUYIN_TONE[tone]
    return show, plain.replace("ü", "v").replace("ê", "e") + str(tone), phonetic


def sound_five(phonetic):
    for symbol in phonetic:
        index = PHONETIC.find(symbol)
        if index < 0:
            continue
        for five, keys in enumerate(SOUND_FIVE):
            if KEYS[index] in keys:
                return five
    return None


def river_map_five(strokes):
    return [2, 4, 1, 0, 3][strokes % 5]


def gb2312(value):
    if not value:
        return 0
    return ((int(value[:2]) + 0xA0) << 8) + int(value[2:]) + 0xA0


def page_kangxi(fields):
    value = fields.get("kKangXi")
    return int(value.split()[0].replace(".", "")) if value else 1


def ts_forms(cp, fields, pairs):
    """(tCT, tCS): both filled for a character with a distinct counterpart."""
    own = chr(cp)
    if PAIR_FIRST <= cp <= PAIR_LAST:
        trad, simp = pairs.get(cp, (0, 0))
        if trad:
            return chr(trad), own
        if simp:
            return own, chr(simp)
        return "", ""
    def other(field):
        forms = [int(v[2:], 16) for v in fields.get(field, "").split()]
        return None if not forms or cp in forms else chr(forms[0])
    simp = other("kSimplifiedVariant")
    if simp:
        return own, simp
    trad = other("kTraditionalVariant")
    if trad:
        return trad, own
    return "", ""


def kangxi_doc(cp, fields, radical, residual, page):
    lines = ["<p>（以下為 Unicode 資料庫的字形與讀音資料，並非康熙字典原文。）</p>"]
    if page != 1:
        lines.append("<p>康熙字典：第 %d 頁，第 %d 字%s</p>"
                     % (page // 1000, page // 10 % 100, "" if page % 2 == 0 else "（補遺位置）"))
    lines.append("<p>部首：%d，部外 %d 畫</p>" % (radical + 1, residual))
    for field, label in (("kMandarin", "國語"), ("kCantonese", "粵語"), ("kDefinition", "English")):
        if field in fields:
            lines.append("<p>%s：%s</p>" % (label, html.escape(fields[field])))
    return "".join(lines)


def build_rows(unihan, radicals, pairs, sequences):
    radical_strokes = {n: int(unihan_total(unihan, cp)) for n, cp in radicals.items()}
    words, docs = [], []
    for first, last in RANGES:
        for cp in range(first, last + 1):
            fields = unihan.get(cp, {})
            total = int(fields["kTotalStrokes"].split()[0])
            radical, residual = radical_stroke(fields)
            stroke_kx = radical_strokes[radical + 1] + residual
            seq = gen_stroke_counts.standard_sequence(sequences.get(cp), total)
            stroke = len(seq) if seq else total
            page = page_kangxi(fields)
            show, pinyin, phonetic = readings(fields)
            five = RADICAL_FIVE.get(radical + 1)
            if five is None:
                five = sound_five(phonetic)
            if five is None:
                five = river_map_five(stroke_kx)
            big5 = int(fields["kBigFive"], 16) if "kBigFive" in fields else 0
            tct, tcs = ts_forms(cp, fields, pairs)
            key = word_key(char_code(cp))
            words.append((key, radical, stroke, stroke_kx, page, five, -1, big5, gb2312(fields.get("kGB0")),
                          tct, tcs, "", "", pinyin, show, phonetic, ""))
            docs.append((key, seq.translate(STROKE_DIGITS) if seq else "", fields.get("kCangjie", ""), "", "",
                         kangxi_doc(cp, fields, radical, residual, page), b"", "", "", "", ""))
    return words, docs


def unihan_total(unihan, cp):
    if cp in unihan:
        return unihan[cp]["kTotalStrokes"].split()[0]
    # A radical ideograph outside the dictionary's blocks (none in 15.0).
    raise KeyError("radical U+%04X has no stroke count" % cp)


WORD_SCHEMA = """CREATE TABLE Word (iUnicode INTEGER PRIMARY KEY, iRadical INTEGER, iStroke INTEGER,
 iStrokeKX INTEGER, iPageKX INTEGER, iFive INTEGER, iNameUse INTEGER, iBIG5 INTEGER, iGB2312 INTEGER,
 tCT TEXT, tCS TEXT, tIWord TEXT, tYWord TEXT, tPinyin TEXT, tPinyinShow TEXT, tPhonetic TEXT, tNote TEXT)"""
DOC_SCHEMA = """CREATE TABLE Word (iUnicode INTEGER PRIMARY KEY, tOrder TEXT, tCangjie TEXT, tSplit TEXT,
 tKXChapter TEXT, tKXDoc TEXT, bKXGlyphs BLOB, tSWDoc1 TEXT, tSWDoc2 TEXT, tSWFQ TEXT, tDNADoc TEXT)"""


def write_db(path, schema, rows):
    temp = path + ".part"
    if os.path.exists(temp):
        os.remove(temp)
    db = sqlite3.connect(temp)
    db.execute(schema)
    marks = ",".join("?" * len(rows[0]))
    db.executemany("INSERT INTO Word VALUES (%s)" % marks, rows)
    db.commit()
    db.execute("VACUUM")
    db.close()
    os.replace(temp, path)


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def package_version(package):
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True,
                              text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def inputs():
    """[(path, package)] of every input, the generators included."""
    files = [(existing(os.path.join(UNICODE, n)), "unicode-data") for n in UNIHAN_FILES]
    files += [(RADICALS, "unicode-data"), (gen_stroke_counts.RIME, "rime-data-stroke"),
              (PAIRS, "project"), (os.path.abspath(__file__), "project"),
              (os.path.abspath(gen_stroke_counts.__file__), "project")]
    return files


def input_manifest():
    return [{"path": os.path.relpath(p, ROOT) if package == "project" else p, "package": package,
             "version": package_version(package) if package != "project" else "", "sha256": sha256(p)}
            for p, package in inputs()]


def up_to_date(out_dir, manifest_inputs):
    try:
        with open(os.path.join(out_dir, MANIFEST), encoding="utf-8") as f:
            old = json.load(f)
    except (OSError, ValueError):
        return False
    return (old.get("inputs") == manifest_inputs and
            all(os.path.exists(os.path.join(out_dir, n)) for n in (WORD_DB, DOC_DB)))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_word_db.py OUTPUT_DIR")
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    manifest_inputs = input_manifest()
    if up_to_date(out_dir, manifest_inputs):
        for name in (WORD_DB, DOC_DB, MANIFEST):
            os.utime(os.path.join(out_dir, name))
        print("%s: up to date" % out_dir)
        return
    words, docs = build_rows(read_unihan(), read_radicals(), read_pairs(), gen_stroke_counts.read_sequences())
    write_db(os.path.join(out_dir, WORD_DB), WORD_SCHEMA, words)
    write_db(os.path.join(out_dir, DOC_DB), DOC_SCHEMA, docs)
    manifest = {"rows": len(words), "inputs": manifest_inputs,
                "outputs": {n: sha256(os.path.join(out_dir, n)) for n in (WORD_DB, DOC_DB)}}
    with open(os.path.join(out_dir, MANIFEST) + ".part", "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=1)
    os.replace(os.path.join(out_dir, MANIFEST) + ".part", os.path.join(out_dir, MANIFEST))
    print("%s: %d characters, %d without zhuyin" % (out_dir, len(words), sum(1 for w in words if not w[15])))


if __name__ == "__main__":
    main()

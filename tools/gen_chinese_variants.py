#!/usr/bin/env python3
"""Generates the traditional/simplified pair table for U+4E00..U+9FA5.

Sources (Debian packages):
  opencc        the `opencc` command with its Taiwan configuration (s2tw) and
                its generic one (t2s), run on every character on a line of
                its own, so that the conversion is character by character;
                /usr/share/opencc/STCharacters.ocd2 and TSCharacters.ocd2
                (dumped to text with the package's own `opencc_dict`)
  unicode-data  /usr/share/unicode/Unihan_Variants.txt(.bz2)
                kSimplifiedVariant

Every code point gets two columns:
  traditional  the traditional form of a simplified character, else 0
  simplified   the simplified form of a traditional character, else 0

Rules:
  * traditional column: the Taiwan standard form, the one the program's own
    vocabulary is written in (為 眾 啟 群 床 秘, not 爲 衆 啓 羣 牀 祕), of a
    character that STCharacters converts. A character that is itself
    traditional gets none: one that STCharacters does not convert (污, 着:
    only the Taiwan variants change them), one that TSCharacters converts
    (a traditional variant: 緼, 藴), and one of traditional text (Big5)
    whose candidates name the character itself (丑 of 醜 丑, 斗, 凶, 余, 范,
    后, 于, 干, 里).
  * simplified column: Unihan's kSimplifiedVariant (the mainland standard
    form); where Unihan has none, OpenCC's generic simplification when
    OpenCC also lists the character among the traditional forms of that
    simplified character (週 -> 周, 佈 -> 布, 佔 -> 占).
  * A character whose Unihan variant list names the character itself is
    written the same way in both scripts, so that column stays 0.
  * Every form must be one UTF-16 code unit.
  * No character has both columns; when the sources give both, the character
    is taken as a traditional character (its simplified column is kept).
  * A Taiwan form that TSCharacters simplifies, and that has no simplified
    form yet, gets the character it came from (裡 -> 里), so that it converts
    back; one TSCharacters leaves alone is written so in simplified text too
    (著 of 著作).
  * FIXED entries below are applied last; they are the pairs the program's
    behaviour is defined by (头发 -> 頭發, 於/幹 unchanged ...).

Usage: tools/gen_chinese_variants.py [output.inc]
Default output: src/foundation/lang/ChineseVariantsData.inc
"""

import bz2
import os
import subprocess
import sys
import tempfile

FIRST, LAST = 0x4E00, 0x9FA5
UNIHAN = "/usr/share/unicode/Unihan_Variants.txt"
OPENCC = "/usr/share/opencc"

# character: (traditional, simplified); None means 0.
FIXED = {
    "國": (None, "国"),
    "国": ("國", None),
    "體": (None, "体"),
    "学": ("學", None),
    "龍": (None, "龙"),
    "後": (None, "后"),
    "后": (None, None),
    "髮": (None, "发"),
    "發": (None, "发"),
    "发": ("發", None),
    "於": (None, None),
    "于": (None, None),
    "乾": (None, None),
    "干": (None, None),
    "幹": (None, None),
}


def open_text(path):
    if os.path.exists(path):
        return open(path, encoding="utf-8")
    return bz2.open(path + ".bz2", "rt", encoding="utf-8")


def read_unihan():
    """{field: {code point: [variant code points]}}"""
    result = {"kSimplifiedVariant": {}}
    with open_text(UNIHAN) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cp, field, value = line.rstrip("\n").split("\t")
            if field in result:
                result[field][int(cp[2:], 16)] = [
                    int(v[2:].split("<")[0], 16) for v in value.split()]
    return result


def dump_opencc_lines(name, workdir):
    """[(key, [candidates])] of one OpenCC table."""
    out = os.path.join(workdir, name + ".txt")
    subprocess.run(["opencc_dict", "-i", os.path.join(OPENCC, name + ".ocd2"),
                    "-o", out, "-f", "ocd2", "-t", "text"], check=True)
    with open(out, encoding="utf-8") as f:
        return [(key, value.split()) for key, _, value in
                (line.rstrip("\n").partition("\t") for line in f)]


def dump_opencc(name, workdir):
    """{character: [candidates]} of one OpenCC character table."""
    return {key: value for key, value in dump_opencc_lines(name, workdir) if len(key) == 1}


def convert_each(config, chars):
    """{character: its conversion}, every character converted on its own."""
    done = subprocess.run(["opencc", "-c", config], input="\n".join(chars) + "\n",
                          capture_output=True, text=True, check=True)
    return dict(zip(chars, done.stdout.split("\n")))


def one_unit(text):
    """The code point of a single-code-unit text, or 0."""
    return ord(text) if len(text) == 1 and ord(text) <= 0xFFFF else 0


def in_block(cp):
    return FIRST <= cp <= LAST


def unihan_simplified(unihan, cp):
    variants = unihan["kSimplifiedVariant"].get(cp)
    if not variants or cp in variants:
        return 0
    return variants[0] if variants[0] <= 0xFFFF else 0


def names_itself(table, ch):
    """Whether an OpenCC character table lists ch among its own forms."""
    return ch in table.get(ch, [])


def simplified_column(chars, unihan, generic, st):
    simp = {}
    for ch in chars:
        cp = ord(ch)
        s = unihan_simplified(unihan, cp)
        if not s:
            g = one_unit(generic[ch])
            if g and g != cp and ch in st.get(chr(g), []):
                s = g
        if s:
            simp[cp] = s
    return simp


def in_big5(ch):
    try:
        ch.encode("big5")
        return True
    except UnicodeEncodeError:
        return False


def itself_traditional(ch, st):
    """A character that STCharacters does not convert (污, 着: only the
    Taiwan variants change them), or a character of traditional text (Big5)
    that it keeps as it is in some words (丑 of 醜 丑; 叶 of 葉 叶 is not
    one)."""
    return ch not in st or (names_itself(st, ch) and in_big5(ch))


def taiwan_forms(chars, taiwan):
    """{code point: its Taiwan form} where the form differs."""
    forms = {}
    for ch in chars:
        t = one_unit(taiwan[ch])
        if t and t != ord(ch):
            forms[ord(ch)] = t
    return forms


def build():
    unihan = read_unihan()
    chars = [chr(cp) for cp in range(FIRST, LAST + 1)]
    forms = taiwan_forms(chars, convert_each("s2tw", chars))
    generic = convert_each("t2s", chars)
    with tempfile.TemporaryDirectory() as work:
        st = dump_opencc("STCharacters", work)
        ts = dump_opencc("TSCharacters", work)
    simp = simplified_column(chars, unihan, generic, st)
    trad = {s: t for s, t in forms.items()
            if s not in simp and chr(s) not in ts and not itself_traditional(chr(s), st)}
    # A Taiwan form that TSCharacters simplifies converts back to the
    # character it came from, also when that character is itself traditional
    # (裡 -> 里, 汙 -> 污), unless that is a traditional character of its own
    # (喫 -> 吃, 裏 -> 裡). A form TSCharacters leaves alone is written the
    # same way in simplified text (著 of 著作, 抬).
    for s, t in forms.items():
        if chr(s) in ts or chr(t) not in ts:
            continue
        if in_block(t) and t not in simp and t not in trad:
            simp[t] = s
    table = {cp: (trad.get(cp, 0), simp.get(cp, 0)) for cp in range(FIRST, LAST + 1)}
    for ch, (t, s) in FIXED.items():
        table[ord(ch)] = (ord(t) if t else 0, ord(s) if s else 0)
    return table


def write(table, path):
    rows = [(cp, t, s) for cp, (t, s) in sorted(table.items()) if t or s]
    n_trad = sum(1 for _, t, _ in rows if t)
    n_simp = sum(1 for _, _, s in rows if s)
    with open(path, "w", encoding="utf-8") as f:
        f.write("// Generated by tools/gen_chinese_variants.py from Unihan "
                "(unicode-data) and OpenCC;\n// do not edit. Rows: code point, "
                "traditional form, simplified form (0 = none).\n")
        f.write("// %d characters with a traditional form, %d with a "
                "simplified form.\n" % (n_trad, n_simp))
        for cp, t, s in rows:
            f.write("{0x%04X, 0x%04X, 0x%04X}, // %s %s\n"
                    % (cp, t, s, chr(cp), chr(t or s)))
    return n_trad, n_simp


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        root, "src", "foundation", "lang", "ChineseVariantsData.inc")
    n_trad, n_simp = write(build(), path)
    print("%s: %d traditional forms, %d simplified forms" % (path, n_trad, n_simp))


if __name__ == "__main__":
    main()

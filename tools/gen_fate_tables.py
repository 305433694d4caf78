#!/usr/bin/env python3
"""Transcribe the long constant tables of the stem-branch library.

Reads the design text (a Markdown document whose sections hold the tables in
prose) and writes src/calendar/stems/VojFateTables.h: relation tables, hidden
stems, compass and palace tables, hexagram trigrams, the Xuan Kong tables,
the default aspect orbs and the 322 spirit rows of the gold-formula and
six-ren boards. The output is committed; the build never runs this script.

usage: gen_fate_tables.py DESIGN.md [OUTPUT.h]
"""
import re
import sys
from pathlib import Path


# Trigram codes 0..7 of the trigram lists.
TRIGRAMS = "坤乾兌離震巽坎艮"


def section(text, title):
    """The body of the section whose heading ends with `title`."""
    m = re.search(r"^# [^\n]*: " + re.escape(title) + r"$", text, re.M)
    if not m:
        raise SystemExit(f"no section: {title}")
    start = m.start()
    end = text.find("\n# ", start + 1)
    return text[start:end if end >= 0 else len(text)]


def numbers(s):
    return [float(x) if "." in x else int(x) for x in re.findall(r"-?\d+(?:\.\d+)?", s)]


def after(body, label, stop=r"(?:\.\s*$|\s\(|\.\s)"):
    """The text following `label` up to the end of its sentence."""
    m = re.search(re.escape(label) + r"(.*?)" + stop, body, re.S | re.M)
    if not m:
        raise SystemExit(f"not found: {label}")
    return m.group(1)


def quoted(s):
    return re.findall(r'"([^"]*)"', s)


def expect(name, values, count):
    if len(values) != count:
        raise SystemExit(f"{name}: {len(values)} values, expected {count}")
    return values


def relations(text):
    body = section(text, "Stem and branch relations, hidden stems and ten stars")
    t = {}
    t["SixCombineFive"] = expect("six", numbers(after(body, "(from 亥): ")), 12)
    punish = after(body, "Punishment partners, two rows of 12 signed 32-bit values by branch; ", stop=r"\(-1 = none\)")
    first, second = punish.split("second row")
    t["PunishFirst"] = expect("punish1", numbers(first.replace("first row", "")), 12)
    t["PunishSecond"] = expect("punish2", numbers(second), 12)
    t["DestroyPartner"] = expect("destroy", numbers(after(body, "Destruction partners, 12 bytes by branch: ")), 12)
    t["YearKillBranch"] = expect("kill", numbers(after(body, "three-killings group, 4 bytes by branch mod 4: ")), 4)
    t["HiddenStemText"] = expect("hide", quoted(after(body, "in the order main, middle, residual: ", stop=r"\(亥")), 12)
    fixed = after(body, "Hidden stems, numeric form: 12 rows of three signed 16-bit stems (-1 none): ", stop=r"\. It omits")
    t["HiddenStemFixed"] = expect("fixed", numbers(fixed), 36)
    t["HiddenStemTenths"] = expect("tenths", quoted(after(body, "each summing to 10: ", stop=r"\.\n")), 12)
    t["HiddenStemCount"] = expect("count", numbers(after(body, "Hidden-stem counts, 12 bytes by branch: ")), 12)
    growth = after(body, "Growth-stage offsets: ", stop=r"\.\n")
    by_stem, fire, water = growth.split(";")
    t["GrowthStemOffset"] = expect("gstem", numbers(by_stem.split(")")[1]), 10)
    t["GrowthFireEarthOffset"] = expect("gfire", numbers(fire.split(")")[1]), 5)
    t["GrowthWaterEarthOffset"] = expect("gwater", numbers(water.replace("by element with earth beside water", "")), 5)
    digits = after(body, "Digit strings: prosperity branch by stem ", stop=r"\.\n")
    t["ProsperityBranch"], t["FirstNobleBranch"], t["SecondNobleBranch"] = expect("nobles", quoted(digits), 3)
    return t


def palaces(text, star28):
    body = section(text, "Compass sectors, nine palaces, trigrams and hexagrams")
    t = {}
    mansions = after(body, "i covers [start, end). Start, end by mansion: ", stop=r"\. The sectors")
    starts, ends = [], []
    for i, item in enumerate(x.strip() for x in mansions.split(";")):
        name, values = item.split(" ", 1)
        if name != star28[i]:
            raise SystemExit(f"mansion {i}: {name} is not {star28[i]}")
        a, b = numbers(values)
        starts.append(a)
        ends.append(b)
    t["MansionStart"] = expect("mstart", starts, 28)
    t["MansionEnd"] = expect("mend", ends, 28)
    steps = after(body, "in `Seat8` order: ", stop=r"\(the Lo Shu")
    t["FlightSteps"] = expect("steps", numbers(re.sub(r"[^\d,\s]", " ", steps)), 9)
    t["NineStarTrigram"] = expect("star", numbers(after(body, "9 bytes by number (0 standing for 9): ")), 9)
    t["HangingPalaceBack"] = expect("hang", numbers(after(body, "for a negative second argument: ", stop=r"\.\n")), 9)
    t["PalaceTrigram"] = expect("palace", numbers(after(body, "as trigram codes: ", stop=r"\.\n")), 8)
    t["HexagramTrigrams"] = expect("hex", numbers(after(body, "digits in the palace order of table 4): ", stop=r"\.\n")), 64)
    lines = after(body, "Lines of each trigram, top line first: ", stop=r"\.\n")
    t["TrigramLines"] = expect("lines", numbers(lines), 24)
    luo = after(body, "Luo Tian Da Jin tables (directions 0..7; 8 and -1 never match an angle): ", stop=r"\.\n")
    parts = luo.split(";")
    t["LuoTianYearPillar"] = expect("ltyp", numbers(parts[0].split("(")[0]), 9)
    t["LuoTianYearStem"] = expect("ltys", numbers(parts[1].split("(")[0]), 10)
    t["LuoTianBranchDistance"] = expect("ltbd", numbers(parts[2]), 12)
    t["LuoTianDayPillar"] = expect("ltdp", numbers(parts[3].split("(")[0]), 9)
    t["LuoTianHourBranch"] = expect("lth", quoted(parts[4]), 1)[0]
    return t


def xuan_kong(text):
    body = section(text, "Pillars and calendar options")
    t = {}
    t["PillarHexagram"] = expect("xk1", numbers(after(body, "60 bytes by `FG` (index 0 is 癸亥): ", stop=r"\. The four")), 60)
    ring = after(body, "The 64 positions of the hexagram ring: the pillar of each position, ", stop=r"\(a permutation")
    pillars, hexagrams = ring.split("and the hexagram of each position,")
    t["RingPillar"] = expect("ringp", numbers(pillars), 64)
    t["RingHexagram"] = expect("ringh", numbers(hexagrams), 64)
    t["SKUpperTrigram"] = expect("sku", numbers(after(body, "mod 9 by the table ", stop=r"\s\(that is")), 9)
    five = after(body, "the number of the upper trigram of `SKDivin`: ", stop=r"\s\|")
    by_name = dict(re.findall(r"(\S)\s(\d)", five))
    t["SKTrigramNumber"] = [int(by_name[name]) for name in TRIGRAMS]
    t["SKYun"] = expect("yun", numbers(after(body, "the period number of `SKDivin`: ", stop=r" by `SKDivin`")), 8)
    ts = after(body, "the number of the stem, by stem 0..9: ", stop=r"\s\(甲己")
    stem_part, branch_part = ts.split("; of the branch, by branch 0..11:")
    t["StemNumber"] = expect("tgts", numbers(stem_part), 10)
    t["BranchNumber"] = expect("dgts", numbers(branch_part), 12)
    t["EpsilonDeg"] = expect("eps", numbers(after(body, "defaults ", stop=r"; and `EpsilonDeg1`")), 9)
    set0 = after(body, "set 0 by point ", stop=r"; set 1")
    set1 = after(body, "set 1 by point ", stop=r"\. The aspect")
    t["EpsilonDeg1Set0"] = expect("e0", [float(x) for x in numbers(set0)], 20)
    t["EpsilonDeg1Set1"] = expect("e1", [float(x) for x in numbers(set1)], 20)
    return t


def spirits(text):
    body = section(text, "Spirit positions of the gold-formula and six-ren boards")
    gold = re.findall(r'^\| (\d+) \| (\S+) \| ([^|]+?) \| "([^"]*)" \|$', body, re.M)
    expect("gold rows", gold, 34)
    index_names = {
        "birth-year stem": "BirthYearStem", "year branch": "YearBranch", "month branch": "MonthBranch",
        "day branch": "DayBranch", "day stem": "DayStem", "month number": "MonthNumber", "season": "Season",
    }
    gold_rows = []
    for i, (row, name, index, string) in enumerate(gold):
        if int(row) != i:
            raise SystemExit(f"gold row {row} out of order")
        gold_rows.append((index_names[index], string, name))
    six = body[body.index("Six-ren table:"):body.index("**Failure handling**")]
    blocks = re.findall(r"^\d\. Rows (\d+)-(\d+) by ([a-z ]+?) \(|^\d\. Rows (\d+)-(\d+) by ([a-z ]+?):", six, re.M)
    block_texts = re.split(r"^\d\. Rows ", six, flags=re.M)[1:]
    six_index = {"year branch": "YearBranch", "season": "Season", "month number": "MonthNumber",
                 "month pair": "MonthPair", "day stem": "DayStem", "day branch": "DayBranch"}
    six_rows = []
    for block, b in zip(block_texts, blocks):
        first, last, kind = (b[0], b[1], b[2]) if b[0] else (b[3], b[4], b[5])
        strings = quoted(block.split(":", 1)[1]) if "(" not in block.split(":", 1)[0] else quoted(block.split(")", 1)[1])
        # Drop quoted strings that name a digit string in the prose, not a row.
        strings = strings[-(int(last) - int(first) + 1):]
        if int(first) != len(six_rows):
            raise SystemExit(f"six-ren block at {first} after {len(six_rows)} rows")
        expect(f"six-ren rows {first}-{last}", strings, int(last) - int(first) + 1)
        six_rows += [(six_index[kind.strip()], s) for s in strings]
    expect("six-ren rows", six_rows, 288)
    return gold_rows, six_rows


def cpp_list(values, per_line=16, fmt=str):
    items = [fmt(v) for v in values]
    lines = [", ".join(items[i:i + per_line]) for i in range(0, len(items), per_line)]
    return "\n    " + ",\n    ".join(lines) + ",\n"


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write(out, rel, pal, xk, gold, six):
    o = []
    w = o.append
    w("#pragma once\n// Generated by tools/gen_fate_tables.py from the design tables; do not edit.\n")
    w("#include <array>\n#include <cstdint>\n#include <string_view>\n\nnamespace VojFateTables {\n\n")

    def ints(name, values, ctype="int"):
        w(f"inline constexpr std::array<{ctype}, {len(values)}> {name} = {{{cpp_list(values)}}};\n")

    def floats(name, values, ctype="double"):
        w(f"inline constexpr std::array<{ctype}, {len(values)}> {name} = {{{cpp_list(values, 10, lambda v: repr(float(v)))}}};\n")

    def strings(name, values):
        w(f"inline constexpr std::array<std::string_view, {len(values)}> {name} = {{{cpp_list(values, 6, cpp_string)}}};\n")

    w("// Relations, hidden stems, growth stages and nobles, by branch (from 亥) or stem (from 癸).\n")
    for key in ("SixCombineFive", "PunishFirst", "PunishSecond", "DestroyPartner", "YearKillBranch", "HiddenStemFixed",
                "HiddenStemCount", "GrowthStemOffset", "GrowthFireEarthOffset", "GrowthWaterEarthOffset"):
        ints(key, rel[key])
    strings("HiddenStemText", rel["HiddenStemText"])
    strings("HiddenStemTenths", rel["HiddenStemTenths"])
    for key in ("ProsperityBranch", "FirstNobleBranch", "SecondNobleBranch"):
        w(f"inline constexpr std::string_view {key} = {cpp_string(rel[key])};\n")

    w("\n// Compass, nine palaces, trigrams and hexagrams.\n")
    floats("MansionStart", pal["MansionStart"])
    floats("MansionEnd", pal["MansionEnd"])
    for key in ("FlightSteps", "NineStarTrigram", "HangingPalaceBack", "PalaceTrigram", "HexagramTrigrams", "TrigramLines",
                "LuoTianYearPillar", "LuoTianYearStem", "LuoTianBranchDistance", "LuoTianDayPillar"):
        ints(key, pal[key])
    w(f"inline constexpr std::string_view LuoTianHourBranch = {cpp_string(pal['LuoTianHourBranch'])};\n")

    w("\n// Xuan Kong hexagrams, stem and branch numbers, default aspect orbs.\n")
    for key in ("PillarHexagram", "RingPillar", "RingHexagram", "SKUpperTrigram", "SKTrigramNumber", "SKYun", "StemNumber", "BranchNumber"):
        ints(key, xk[key])
    floats("EpsilonDegDefault", xk["EpsilonDeg"])
    floats("EpsilonDeg1Default0", xk["EpsilonDeg1Set0"])
    floats("EpsilonDeg1Default1", xk["EpsilonDeg1Set1"])

    w("\n// Spirit rows: the index quantity of each row and its digit string.\n")
    kinds = ["BirthYearStem", "YearBranch", "MonthBranch", "DayBranch", "DayStem", "MonthNumber", "Season", "MonthPair"]
    w("enum class TSpiritIndex : std::uint8_t { " + ", ".join(kinds) + " };\n")
    w("struct TSpiritRow {\n    TSpiritIndex Index;\n    std::string_view Digits;\n};\n")
    rows = ",\n".join(f"    {{TSpiritIndex::{k}, {cpp_string(s)}}} /* {i} {n} */" for i, (k, s, n) in enumerate(gold))
    w(f"inline constexpr std::array<TSpiritRow, {len(gold)}> GoldRows = {{{{\n{rows},\n}}}};\n")
    rows = ",\n".join(f"    {{TSpiritIndex::{k}, {cpp_string(s)}}} /* {i} */" for i, (k, s) in enumerate(six))
    w(f"inline constexpr std::array<TSpiritRow, {len(six)}> SixzRows = {{{{\n{rows},\n}}}};\n")
    w("\n} // namespace VojFateTables\n")
    Path(out).write_text("".join(o), encoding="utf-8")


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    text = Path(sys.argv[1]).read_text(encoding="utf-8")
    root = Path(__file__).resolve().parent.parent
    out = sys.argv[2] if len(sys.argv) > 2 else root / "src/calendar/stems/VojFateTables.h"
    star28 = re.search(r'u"Star28",\s*u"([^"]*)"\s*u"([^"]*)"', (root / "src/foundation/lang/TermTextCalendar.cpp")
                       .read_text(encoding="utf-8"))
    names = (star28.group(1) + star28.group(2)).replace(",", "")
    rel = relations(text)
    pal = palaces(text, names)
    xk = xuan_kong(text)
    gold, six = spirits(text)
    write(out, rel, pal, xk, gold, six)
    print(f"wrote {out}: {len(gold)} gold rows, {len(six)} six-ren rows")


if __name__ == "__main__":
    main()

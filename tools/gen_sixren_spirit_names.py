#!/usr/bin/env python3
"""Names the 288 six-ren spirit rows (term list "SixzSS") by their rules.

Every row of the six-ren spirit table is a digit string: for each value of
its index (year branch, month number, season, day stem, day branch, month
pair) the branch the spirit stands on. A row is named by the classical
spirit whose rule gives the same branch for every index value.

The catalogue of rules is read, not typed: the placement sentences of the
imperial almanac 欽定協紀辨方書 (shared/data/xieji, 卷四-卷九), in the forms

  X者正月(起|在)B(順|逆)行(十二辰|四孟|四仲|四季|六陽辰|六隂辰)
  X者常居月建(前|後)N辰
  X者正月B二月B...十二月B
  X者孟月B仲月B季月B
  X者春B夏B秋B冬B, 以春B夏B秋B冬B為X日
  一太嵗二太陽...十二病符 (the twelve year spirits of 李淳風's 四利三元)

and a rule shared by several names in one sentence ("X者正月起B Y者正月起B
皆順行六陽辰"). Each rule keeps the file and line it was read from.

The rows the table's own description names outright (太歲 first, 歲破 on
the opposite branch, 歲馬, 天喜 first of the seasons, 天轉 and 地轉 last,
日德 and 日祿 first of the day stems, 支德 first and 日桃花 last of the day
branches) keep those names (STATED); a stated row whose rule the catalogue
knows must agree with it.

Matching: rows with the same index and digit string form a group, and so do
the catalogue names with the same rule. A group of one row and one name is
named. A group of k rows whose rule k distinct names share gets those names
in catalogue order: the rows stand on the same branches, so which of them
carries which name changes nothing on the board. Every other row (no rule,
or more or fewer names than rows) stays without a name and is reported,
never guessed.

Usage: tools/gen_sixren_spirit_names.py [--xieji DIR] [output.inc]
DIR holds the almanac's text files (KR3g0051_004.txt ..); without it, the
shared/data/xieji folder beside the checkout (or one level further up, for a
worktree below the checkout's folder) is used.
Default output: src/foundation/lang/SixzSpiritNames.inc
"""

import argparse
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, "src", "calendar", "stems", "VojFateTables.h")
XIEJI_CANDIDATES = [os.path.join(ROOT, "..", "shared", "data", "xieji"),
                    os.path.join(ROOT, "..", "..", "shared", "data", "xieji")]

# Branch codes of the tables: 1 子 .. 11 戌, 0 亥 (夘 is the text's 卯).
BRANCH = {c: (i + 1) % 12 for i, c in enumerate("子丑寅卯辰巳午未申酉戌亥")}
BRANCH["夘"] = BRANCH["卯"]
B = "子丑寅卯夘辰巳午未申酉戌亥"
NUM = {c: i + 1 for i, c in enumerate("一二三四五六七八九十")}
MONTHS = ["正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"]
STATED = {0: "太歲", 2: "歲破", 20: "歲馬", 35: "天喜", 73: "天轉", 74: "地轉", 243: "日德", 244: "日祿",
          266: "支德", 287: "日桃花"}
NAME = r"([^曰○者，。也　()/]{1,4})"


def number(text):
    """一 .. 十二 as an integer."""
    if text.startswith("十"):
        return 10 + (NUM[text[1]] if len(text) > 1 else 0)
    if len(text) == 2:
        return NUM[text[0]] * 10 if text[1] == "十" else NUM[text[0]]
    return NUM[text]


def xieji_dir(given):
    for d in [given] if given else XIEJI_CANDIDATES:
        if os.path.isdir(d):
            return os.path.normpath(d)
    sys.exit("the almanac's folder (shared/data/xieji) was not found; name it with --xieji DIR")


def load_text(folder):
    """[(file, text, line of each character)] with page marks and line ends removed."""
    files = []
    for path in sorted(glob.glob(os.path.join(folder, "KR3g0051_00[4-9].txt"))):
        text, lines = "", []
        with open(path, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = re.sub(r"<pb:[^>]*>", "", line.rstrip("\n")).replace("¶", "")
                text += line
                lines += [n] * len(line)
        files.append((os.path.basename(path), text, lines))
    return files


def by_month(first, step, cycle):
    """Month-number values (index 0 is the twelfth month) of a rule that starts
    in the first month on branch first and moves step branches a month, within
    a cycle of branches (None: all twelve)."""
    values = [0] * 12
    for k in range(12):  # k = 0 is the first month
        if cycle is None:
            b = (first + step * k) % 12
        else:
            b = cycle[(cycle.index(first) + step * k) % len(cycle)]
        values[(k + 1) % 12] = b
    return tuple(values)


CYCLES = {
    "四孟": [BRANCH[c] for c in "寅巳申亥"],
    "四仲": [BRANCH[c] for c in "子卯午酉"],
    "四季": [BRANCH[c] for c in "丑辰未戌"],
    "六陽辰": [BRANCH[c] for c in "子寅辰午申戌"],
    "六隂辰": [BRANCH[c] for c in "丑卯巳未酉亥"],
    "十二辰": None,
}


def moving_rule(first, way, cycle_name):
    cycle = CYCLES[cycle_name]
    forward = way == "順"
    if cycle is None:
        return by_month(first, 1 if forward else -1, None)
    # Within a cycle "順" is the order of the branches, "逆" the reverse.
    return by_month(first, 1 if forward else -1, cycle)


def catalogue(files):
    """[(name, index, values, source)] in text order."""
    rules = []

    def add(name, index, values, f, lines, at):
        rules.append((name, index, tuple(values), "%s:%d" % (f, lines[at])))

    for f, text, lines in files:
        for m in re.finditer(NAME + r"者正月(?:起|在)([%s])(順|逆)行(十二辰|四孟|四仲|四季|六陽辰|六隂辰)" % B, text):
            add(m.group(1), "MonthNumber", moving_rule(BRANCH[m.group(2)], m.group(3), m.group(4)), f, lines, m.start())
        # Several names, one motion: "X者正月起B Y者正月起B皆順行六陽辰".
        for m in re.finditer(r"((?:%s者正月(?:起|在)[%s])+)皆(順|逆)行(十二辰|四孟|四仲|四季|六陽辰|六隂辰)" % (NAME, B), text):
            for n in re.finditer(NAME + r"者正月(?:起|在)([%s])" % B, m.group(1)):
                add(n.group(1), "MonthNumber", moving_rule(BRANCH[n.group(2)], m.group(m.lastindex - 1),
                                                           m.group(m.lastindex)), f, lines, m.start() + n.start())
        # The rule in the clause after the definition, without the name:
        # "X者...○李鼎祚曰正月起亥逆行四孟".
        for m in re.finditer(r"曰" + NAME + r"者[^○]{0,80}○[^○曰]{0,6}曰正月(?:起|在)([%s])(順|逆)行(十二辰|四孟|四仲|四季|六陽辰|六隂辰)" % B, text):
            add(m.group(1), "MonthNumber", moving_rule(BRANCH[m.group(2)], m.group(3), m.group(4)), f, lines, m.start())
        for m in re.finditer(NAME + r"者正月([%s])二月([%s])三月([%s])四月([%s])順輪" % (B, B, B, B), text):
            add(m.group(1), "MonthNumber", by_month(BRANCH[m.group(2)], 1, None), f, lines, m.start())
        for m in re.finditer(NAME + r"者月建所衝之", text):
            add(m.group(1), "MonthNumber", by_month((BRANCH["寅"] + 6) % 12, 1, None), f, lines, m.start())
        for m in re.finditer(NAME + r"者常居月建(前|後)([一二三四五六七八九十]+)辰", text):
            step = number(m.group(3)) * (1 if m.group(2) == "前" else -1)
            add(m.group(1), "MonthNumber", by_month((BRANCH["寅"] + step) % 12, 1, None), f, lines, m.start())
        months = "".join("%s月([%s])" % (mo, B) for mo in MONTHS)
        for m in re.finditer(NAME + "者" + months, text):
            values = [0] * 12
            for k in range(12):
                values[(k + 1) % 12] = BRANCH[m.group(k + 2)]
            add(m.group(1), "MonthNumber", values, f, lines, m.start())
        for m in re.finditer(NAME + r"者孟月([%s])仲月([%s])季月([%s])" % (B, B, B), text):
            kinds = [BRANCH[m.group(k)] for k in (2, 3, 4)]
            add(m.group(1), "MonthNumber", [kinds[(mn + 2) % 3] for mn in range(12)], f, lines, m.start())
        for m in re.finditer(NAME + r"者春([%s])夏([%s])秋([%s])冬([%s])" % (B, B, B, B), text):
            add(m.group(1), "Season", [BRANCH[m.group(k)] for k in (2, 3, 4, 5)], f, lines, m.start())
        for m in re.finditer(r"以春([%s])夏([%s])秋([%s])冬([%s])為([^日，。]{1,3})日" % (B, B, B, B), text):
            # "為守日" names the day 守日, "為天喜日" the spirit 天喜.
            name = m.group(5) + "日" if len(m.group(5)) == 1 else m.group(5)
            add(name, "Season", [BRANCH[m.group(k)] for k in (1, 2, 3, 4)], f, lines, m.start())
        ordinals = "".join("%s([^一二三四五六七八九十]{2})" % o for o in
                           ["一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"])
        for m in re.finditer(r"四利三元" + ordinals, text):
            for k in range(12):
                add(m.group(k + 1), "YearBranch", [(y + k) % 12 for y in range(12)], f, lines, m.start())
    # "X與Y同位": X stands where Y stands.
    for f, text, lines in files:
        for m in re.finditer(r"曰" + NAME + r"與" + NAME + r"同位", text):
            for name, index, values, _ in list(rules):
                if normalise(name) == normalise(m.group(2)):
                    add(m.group(1), index, values, f, lines, m.start())
    return rules


def normalise(name):
    # The text's variant forms, written as the vocabulary writes them.
    for old, new in (("嵗", "歲"), ("隂", "陰"), ("夘", "卯"), ("徳", "德"), ("䕶", "護"), ("刼", "劫"),
                     ("虚", "虛"), ("元武", "玄武")):
        name = name.replace(old, new)
    return name


def read_rows():
    text = open(TABLES, encoding="utf-8").read()
    six = text[text.index("SixzRows"):]
    rows = re.findall(r'\{TSpiritIndex::(\w+), "([^"]*)"\}', six)
    assert len(rows) == 288, len(rows)

    def value(c):
        return -1 if c == "/" else ord(c) - 48

    return [(kind, tuple(value(c) for c in digits), digits) for kind, digits in rows]


def match(rows, rules):
    """(names, report lines, counts)."""
    names_of = {}
    for name, index, values, source in rules:
        name = normalise(name)
        entry = names_of.setdefault((index, values), {})
        entry.setdefault(name, source)
    groups = {}
    for i, (kind, values, _) in enumerate(rows):
        groups.setdefault((kind, values), []).append(i)
    names = [""] * len(rows)
    report, single, grouped = [], 0, 0
    for row, name in STATED.items():
        names[row] = name
        known = names_of.get((rows[row][0], rows[row][1]), {})
        assert not known or name in known, (row, name, known)
    for key, members in sorted(groups.items(), key=lambda kv: kv[1][0]):
        stated = [STATED[r] for r in members if r in STATED]
        members = [r for r in members if r not in STATED]
        candidates = [c for c in names_of.get(key, {}).items() if c[0] not in stated]
        if not members:
            continue
        if candidates and len(candidates) == len(members):
            for row, (name, source) in zip(members, candidates):
                names[row] = name
            if len(members) == 1:
                single += 1
            else:
                grouped += len(members)
            continue
        digits = rows[members[0]][2]
        what = ", ".join("%s (%s)" % c for c in candidates) if candidates else "no rule"
        report.append("rows %s (%s \"%s\"): %s" % (" ".join(map(str, members)), key[0], digits, what))
    return names, report, single, grouped


def main():
    parser = argparse.ArgumentParser(description="Names the six-ren spirit rows by their rules.")
    parser.add_argument("--xieji", help="the folder of the almanac's text files")
    parser.add_argument("output", nargs="?",
                        default=os.path.join(ROOT, "src", "foundation", "lang", "SixzSpiritNames.inc"))
    args = parser.parse_args()
    out = args.output
    rules = catalogue(load_text(xieji_dir(args.xieji)))
    rows = read_rows()
    names, report, single, grouped = match(rows, rules)
    named = sum(1 for n in names if n)
    print("%d rows named as the table states" % len(STATED))
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated by tools/gen_sixren_spirit_names.py from the six-ren spirit table and\n"
                "// the placement rules of 協紀辨方書; do not edit. %d of 288 rows named;\n"
                "// an empty entry is a row whose rule no classical spirit matches alone.\n" % named)
        for start in range(0, 288, 16):
            f.write('u"%s%s"\n' % (",".join(names[start:start + 16]), "," if start + 16 < 288 else ""))
    print("%d rules read, %d rows named (%d alone, %d in groups of equal rules), %d left" %
          (len(rules), named, single, grouped, 288 - named))
    for line in report:
        print("  " + line)


if __name__ == "__main__":
    main()

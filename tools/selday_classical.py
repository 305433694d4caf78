#!/usr/bin/env python3
"""Lists 0 and 1 of the almanac activity tables, by the imperial almanac's rules.

    selday_classical.py --extract XIEJI_DIR   rewrites the clause file from
                                              the chapter 用事 (卷十一)
    selday_classical.py                       prints the lists' counts

The clause file (selday_classical_clauses.tsv beside this file) holds, one
clause a line, what the generator applies; every line names the file and the
page mark of the printed page it comes from:

    vocab  民用|御用  TERM  ENTRY  CODES      the almanac's activity TERM is set
                                             by the rules of ENTRY and shows
                                             as the activity codes CODES
    宜     ENTRY      SPIRITS                 any one of them makes it suitable
    又     ENTRY      SPIRITS | SPIRITS       one of the first together with
                                             one of the second makes it suitable
    忌     ENTRY      SPIRITS                 any one of them forbids it
    條例   ENTRIES    SPIRITS                 a rule of the almanac's printing:
                                             these spirits also forbid ENTRIES
    止宜   ENTRY      ENTRY2                  when ENTRY is suitable ENTRY2 is
                                             not printed

A cell's spirits are computed from its month (1 寅 .. 12 丑) and day pillar
alone, with the engine's rules for the spirits of those two values (see
SPIRITS below) and the classical extras the clauses name (the day officers,
兵福 兵寶 吉期 天巫 死氣 兵吉, 專日 伐日, single stems and branches). Spirits
that hang on the date (土王用事後, 伏社, lunar days, 上朔) are left to the
run-time corrections and never match here. An activity is suitable when a
宜 or 又 clause holds and no 忌 or 條例 clause does; the six grades by which
the strongest good spirits outweigh some bad ones are not applied (the
grade tables of the almanac are not transcribed), so the lists lean to the
cautious side there. The three activities bound to a term inside a month
follow the month's majority: 伐木 from the 亥 month (立冬 opens it), 畋獵
from the 亥 month (霜降 falls in the middle of the 戌 month) and 取魚 from
the 卯 month (雨水 falls in the middle of the 寅 month), all before 立春 or
立夏.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CLAUSES = os.path.join(HERE, 'selday_classical_clauses.tsv')

# Variant characters of the transcription -> the forms the spirits are named in.
VARIANTS = str.maketrans({'徳': '德', '隂': '陰', '夘': '卯', '虚': '虛', '壊': '壞', '劵': '券',
                          '㑹': '會', '寳': '寶', '牀': '床', '墻': '牆', '産': '產', '啓': '啟',
                          '冊': '冊', '梁': '樑', '宫': '宮', '刼': '劫', '葢': '蓋', '补': '補'})

STEMS = '癸甲乙丙丁戊己庚辛壬'      # stem number = index (1 甲 .. 9 壬, 0 癸)
BRANCHES = '亥子丑寅卯辰巳午未申酉戌'  # branch number = index (1 子 .. 11 戌, 0 亥)
OFFICERS = '建除滿平定執破危成收開閉'


def at(t, i):
    return -1 if i >= len(t) or t[i] == '/' else ord(t[i]) - ord('0')


def pos(t, v):
    for i, c in enumerate(t):
        if ord(c) - ord('0') == v:
            return i + 1
    return 0


def first_month_of(table, v, per_month=1):
    return table.index(v) // per_month + 1 if v in table else 0


TIAN_YUAN = [12, 11, 22, 33, 44, 55, 6, 17, 28, 39, 50, 1]
BU_JIANG = [
    {3, 4, 13, 14, 16, 24, 26, 27, 28, 36, 37, 38, 48}, {2, 3, 12, 13, 14, 23, 24, 26, 27, 36, 37, 47},
    {1, 2, 11, 12, 13, 14, 22, 23, 24, 26, 34, 36, 46}, {1, 11, 12, 13, 21, 22, 23, 24, 25, 33, 34, 35, 45},
    {10, 11, 12, 20, 21, 22, 23, 32, 33, 35, 45, 0}, {9, 59, 10, 11, 19, 20, 21, 22, 31, 32, 35, 45, 55},
    {9, 10, 19, 20, 21, 22, 30, 31, 32, 42, 45, 55}, {5, 8, 9, 55, 18, 19, 20, 21, 29, 30, 31, 41, 45},
    {5, 7, 8, 17, 18, 19, 20, 28, 29, 30, 40, 55}, {6, 7, 16, 17, 18, 19, 27, 28, 29, 30, 39, 40},
    {4, 6, 14, 16, 17, 18, 26, 27, 28, 29, 38, 39, 54}, {3, 4, 13, 14, 16, 17, 26, 27, 28, 37, 38, 53}]
DI_NANG = [37, 7, 32, 50, 1, 19, 16, 46, 41, 59, 53, 23, 54, 24, 3, 33, 38, 8, 15, 45, 28, 58, 52, 10]
# The day pillars of the five-phase day qualities 專 (stem and branch of one
# element) and 伐 (the branch overcomes the stem).
ZHUAN = {5, 26, 35, 43, 49, 51, 52, 54, 56, 57, 58, 0}
FA = {7, 13, 15, 16, 18, 20, 21, 22, 24, 29, 50, 59}


class Cell:
    """The calendar values of a month and day pillar."""

    def __init__(self, mj, p):
        self.mj, self.p = mj, p
        self.s, self.b = p % 10, p % 12
        self.mb = (mj + 2) % 12
        self.sn = (mj + 2) // 3 % 4 if mj < 10 else 0
        self.q = (mj - 1) // 3
        self.officer = (self.b - mj + 22) % 12


def _spirits():
    """The engine's rules for the spirits of a month and day pillar."""
    r = {}
    # good spirits
    r['天德'] = lambda c: at('74/98/10/32/', c.mj % 12) == c.s
    r['月德'] = lambda c: at('7319', c.mj % 4) == c.s
    r['天德合'] = lambda c: at('29/43/65/87/', c.mj % 12) == c.s
    r['月德合'] = lambda c: at('2864', c.mj % 4) == c.s
    r['福德'] = lambda c: at('456789:;0123', c.mj % 12) == c.b
    r['月空'] = lambda c: at('1973', c.mj % 4) == c.s
    r['月恩'] = lambda c: at('834765890721', c.mj % 12) == c.s
    r['六儀'] = lambda c: (18 - c.b) % 12 == c.mj % 12
    r['不將'] = lambda c: c.p in BU_JIANG[c.mj - 1]
    r['天喜'] = lambda c: (c.mj + 10) % 12 == c.b
    r['天醫'] = lambda c: (c.mj + 10) % 12 == c.b
    r['生氣'] = lambda c: c.mj % 12 == c.b
    r['解神'] = lambda c: at('799;;1133557', c.mj % 12) == c.b
    r['天赦'] = lambda c: at('1?O]', c.sn) == c.p
    r['天願'] = lambda c: TIAN_YUAN[c.mj - 1] == c.p
    r['母倉'] = lambda c: at('113223//3003', c.b) == c.sn
    r['四相'] = lambda c: at('3591', c.q) == c.s or at('4602', c.q) == c.s
    r['時德'] = lambda c: pos('3751', c.b) == c.sn + 1
    r['相日'] = lambda c: pos('3690', c.b) - 1 == c.sn
    r['三合'] = lambda c: c.b % 4 == c.mb % 4 and c.b != c.mb
    r['驛馬'] = r['天后'] = lambda c: at('0963', c.mj % 4) == c.b
    r['六合'] = lambda c: (13 - c.b) % 12 == c.mj % 12
    r['五富'] = lambda c: at('9036', c.mj % 4) == c.b
    r['天倉'] = lambda c: (16 - c.b) % 12 == c.mj % 12
    for name, t in zip('普護 福生 聖心 益後'.split(), ['93:4;5061728', ':4;506172839', '061728394:5;', '1728394:5;60']):
        r[name] = lambda c, t=t: pos(t, c.b) == c.mj
    r['續世'] = lambda c: pos('28394:5;6071', c.b) == c.mj
    for name, t in zip('陽德 陰德 天馬'.split(), ['9;1357', '0:8642', '579;13']):
        r[name] = lambda c, t=t: pos(t, c.b) == c.mj % 6 + 1
    r['臨日'] = lambda c: pos('7092;416385:', c.b) == c.mj
    for name, t in zip('王日 官日 守日 民日'.split(), ['0369', '147:', '258;', '47:1']):
        r[name] = lambda c, t=t: pos(t, c.b) == c.sn + 1
    r['天恩'] = lambda c: c.p in {1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 46, 47, 48, 49, 50}
    r['五合'] = lambda c: c.b in (3, 4)
    r['除神'] = r['五離'] = lambda c: c.b in (9, 10)
    r['鳴吠'] = lambda c: c.p in {31, 43, 7, 19, 21, 33, 57, 9, 22, 34, 46, 58, 10}
    r['鳴吠對'] = lambda c: c.p in {13, 37, 49, 51, 3, 27, 39, 52, 4, 28, 40}
    # bad spirits
    r['月建'] = lambda c: c.b == c.mb
    r['月厭'] = r['地火'] = lambda c: (12 - c.b) % 12 == c.mj % 12
    r['厭對'] = r['招搖'] = r['六儀']
    r['四擊'] = lambda c: pos('8;25', c.b) - 1 == c.sn
    r['九空'] = lambda c: at('852;', c.mj % 4) == c.b
    r['五墓'] = lambda c: at('5PP5GG5VV5MM', c.mj % 12) == c.p
    r['四耗'] = lambda c: at('jadg', c.sn) == c.p
    r['四廢'] = lambda c: at('[iac', c.sn) == c.p or at('fj0d', c.sn) == c.p
    r['四忌'] = lambda c: at('a1=U', c.sn) == c.p
    r['四窮'] = lambda c: c.p == [0, 12, 24, 48][c.sn]
    r['九坎'] = r['九焦'] = lambda c: pos('52;841:73096', c.b) == c.mj
    r['五虛'] = lambda c: at('3210', c.sn) == c.b % 4
    r['災煞'] = r['天火'] = lambda c: at('41:7', c.mj % 4) == c.b
    r['月煞'] = r['月虛'] = lambda c: at('52;8', c.mj % 4) == c.b
    r['月刑'] = lambda c: pos('6159723:804;', c.b) == c.mj
    r['月害'] = lambda c: (19 - c.b) % 12 == c.mj % 12
    r['大時'] = r['咸池'] = lambda c: at('741:', c.mj % 4) == c.b
    r['遊禍'] = lambda c: at('9630', c.mj % 4) == c.b
    r['天吏'] = lambda c: at('1:74', c.mj % 4) == c.b
    r['天賊'] = lambda c: (15 - c.mj) % 12 == c.b
    r['血忌'] = r['續世']
    r['兵禁'] = lambda c: pos('531;97', c.b) == c.mj % 6 + 1
    r['土符'] = lambda c: pos('26:37;480591', c.b) == c.mj
    r['大煞'] = lambda c: pos(';6783450129:', c.b) == c.mj
    r['歸忌'] = lambda c: pos('123', c.b) == c.mj % 3 + 1
    r['往亡'] = lambda c: pos('369047:158;2', c.b) == c.mj
    r['劫煞'] = lambda c: at('3096', c.mj % 4) == c.b
    r['八風'] = lambda c: c.p in ([11, 14, 41, 44][c.sn], [51, 54, 21, 24][c.sn])
    r['地囊'] = lambda c: first_month_of(DI_NANG, c.p, 2) == c.mj
    r['復日'] = lambda c: at('612534678590', c.mj % 12) == c.s
    r['月破'] = lambda c: (c.mj + 8) % 12 == c.b
    r['血支'] = lambda c: (c.mj + 1) % 12 == c.b
    r['土府'] = lambda c: (c.mj + 2) % 12 == c.b
    r['死神'] = lambda c: (c.mj + 5) % 12 == c.b
    r['天狗'] = lambda c: (c.mj + 4) % 12 == c.b
    r['重日'] = lambda c: c.b in (6, 0)
    r['八專'] = lambda c: c.p in {51, 44, 56, 57, 50}
    r['觸水龍'] = lambda c: c.p in {13, 20, 50}
    # The classical extras: spirits that sit on a day officer, by the
    # almanac's table of the twelve officers (卷四, page 004-1a), and 兵吉,
    # the four branches behind the sun's station (卷六, page 006-28b).
    for name, officer in [('兵福', 0), ('吉期', 1), ('兵寶', 1), ('天巫', 2), ('死氣', 4), ('小耗', 5),
                          ('大耗', 6)]:
        r[name] = lambda c, o=officer: c.officer == o
    r['兵吉'] = lambda c: (c.b - (2 - c.mj)) % 12 < 4
    r['專日'] = lambda c: c.p in ZHUAN
    r['伐日'] = lambda c: c.p in FA
    for i, o in enumerate(OFFICERS):
        r[o + '日'] = lambda c, i=i: c.officer == i
    for i, s in enumerate(STEMS):
        r[s + '日'] = lambda c, i=i: c.s == i
    for i, b in enumerate(BRANCHES):
        r[b + '日'] = lambda c, i=i: c.b == i
    # Months of the three activities bound to a term inside a month.
    r['立冬後立春前'] = r['霜降後立春前'] = lambda c: c.mj >= 10
    r['雨水後立夏前'] = lambda c: c.mj in (2, 3)
    # (A 宜 clause that names one of these holds only inside it.)
    # Spirits of the date, applied at run time: never matched here.
    for name in ['土王用事後', '伏社日', '朔弦望日', '上朔']:
        r[name] = lambda c: False
    return r


SPIRITS = _spirits()
WINDOWS = {'立冬後立春前', '霜降後立春前', '雨水後立夏前'}


def cell_spirits(mj, p):
    c = Cell(mj, p)
    return {name for name, rule in SPIRITS.items() if rule(c)}


# ---------------------------------------------------------------- clauses

def tokenize(text):
    """Splits a run of spirit names (longest match first)."""
    text = re.sub(r'每月[一二三四五六七八九十日]+', '', text)  # lunar days: run time
    text = re.sub('([%s]{2,})日' % (BRANCHES + STEMS), lambda m: ''.join(c + '日' for c in m.group(1)), text)
    names = sorted(SPIRITS, key=len, reverse=True)
    out = []
    while text:
        for n in names:
            if text.startswith(n):
                out.append(n)
                text = text[len(n):]
                break
        else:
            raise ValueError('unknown spirit at: ' + text)
    return out


def _lines(xieji, name):
    page = ''
    for no, raw in enumerate(open(os.path.join(xieji, name), encoding='utf-8'), 1):
        line = raw.rstrip('\n').rstrip('¶')
        m = re.match(r'<pb:KR3g0051_WYG_(\S+)>', line)
        if m:
            page = m.group(1)
            continue
        yield no, page, line


def extract(xieji):
    """The clauses of 卷十一: the vocabularies and each activity's 宜 and 忌."""
    name = 'KR3g0051_011.txt'
    rows = []
    entry, kind, text, where = None, None, '', None

    def flush():
        nonlocal kind, text
        if kind and entry:
            rows.extend(_clause_rows(entry, kind, text.translate(VARIANTS), where))
        kind, text = None, ''

    started = False
    for no, page, line in _lines(xieji, name):
        if not started:
            started = page == '011-6a'
            if not started:
                continue
        body = line.strip('　 ')
        if not body or body.startswith('右用事'):
            if body.startswith('右用事'):
                flush()
                break
            continue
        if not line.startswith('　'):
            flush()
            entry = re.sub(r'\(.*', '', body).translate(VARIANTS)
            continue
        if line.startswith('　') and not line.startswith('　　') and body[0] in '宜忌':
            flush()
            kind, text, where = body[0], body[1:], '%s %s line %d' % (name, page, no)
        else:
            text += body
    flush()
    return rows


def _clause_rows(entry, kind, text, where):
    text = re.sub(r'\([^)]*\)', '', text)
    if text == '無':
        return []
    rows = []
    parts = text.split('又')
    # "X止忌Y" forbids part Y of the entry only; the printing rules forbid
    # the other part's suitable days too (see the 條例 rows), so for the
    # suitable lists the spirits count for the whole entry.
    head = re.sub(r'止忌(開渠|穿井|補垣)', '', parts[0])
    # "官日守日相日止宜襲爵受封": a title the activity codes lack.
    head = head.replace('官日守日相日止宜襲爵受封', '')
    if head:
        rows.append((kind, entry, ' '.join(tokenize(head)), where))
    for extra in parts[1:]:
        first, second = extra.removesuffix('併者').split('與')
        rows.append(('又', entry, ' '.join(tokenize(first)) + ' | ' + ' '.join(tokenize(second)), where))
    return rows


def write_clauses(rows, path=CLAUSES):
    kept = []
    if os.path.exists(path):
        # Hand-written rows (vocabularies, printing rules) stay as they are.
        for line in open(path, encoding='utf-8'):
            if line.startswith('#') or line.split('\t')[0] in ('vocab', '條例', '止宜'):
                kept.append(line.rstrip('\n'))
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        for line in kept:
            f.write(line + '\n')
        for r in rows:
            f.write('\t'.join(r) + '\n')


def read_clauses(path=CLAUSES):
    rows = []
    for line in open(path, encoding='utf-8'):
        if line.startswith('#') or not line.strip():
            continue
        cols = line.rstrip('\n').split('\t')
        if cols[-1].count(' line ') != 1:
            sys.exit('clause without its source: ' + line)
        rows.append(cols)
    return rows


# ---------------------------------------------------------------- lists

class Rules:
    def __init__(self, rows):
        self.vocab = {'民用': [], '御用': []}
        self.good, self.extra, self.bad = {}, {}, {}
        self.only = []
        for r in rows:
            kind = r[0]
            if kind == 'vocab':
                self.vocab[r[1]].append((r[2], r[3], [int(x) for x in r[4].split()]))
            elif kind == '止宜':
                self.only.append((r[1], r[2]))
            elif kind == '又':
                a, b = r[2].split(' | ')
                self.extra.setdefault(r[1], []).append((set(a.split()), set(b.split())))
            elif kind == '條例':
                for e in r[1].split():
                    self.bad.setdefault(e, set()).update(r[2].split())
            else:
                target = self.good if kind == '宜' else self.bad
                target.setdefault(r[1], set()).update(r[2].split())
        for names in list(self.good.values()) + list(self.bad.values()):
            for n in names:
                assert n in SPIRITS, n

    def suitable(self, entry, spirits):
        good = self.good.get(entry, set())
        window = good & WINDOWS
        if window and not window & spirits:
            return False
        good = bool((good - WINDOWS) & spirits) or any(
            (a & spirits) and (b & spirits) for a, b in self.extra.get(entry, []))
        return good and not (self.bad.get(entry, set()) & spirits)

    def cell(self, book, spirits):
        entries = {e for _, e, _ in self.vocab[book] if self.suitable(e, spirits)}
        for first, second in self.only:
            if first in entries:
                entries.discard(second)
        return sorted({c for _, e, cs in self.vocab[book] if e in entries for c in cs})


def build(path=CLAUSES):
    rules = Rules(read_clauses(path))
    cells = {}
    for mj in range(1, 13):
        for p in range(60):
            spirits = cell_spirits(mj, p)
            cells[(mj, p)] = (rules.cell('民用', spirits), rules.cell('御用', spirits))
    return cells


def main():
    if len(sys.argv) == 3 and sys.argv[1] == '--extract':
        write_clauses(extract(sys.argv[2]))
        return
    cells = build()
    print('empty lists 0, 1: %d, %d' % tuple(sum(1 for v in cells.values() if not v[i]) for i in range(2)))
    print('lists 0 and 1 equal: %d' % sum(1 for v in cells.values() if v[0] == v[1]))


if __name__ == '__main__':
    main()

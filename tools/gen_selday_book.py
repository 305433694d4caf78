#!/usr/bin/env python3
"""Generates the built-in almanac activity tables of the date-selection engine.

    gen_selday_book.py LUNAR_JS [OUTPUT_CPP]

LUNAR_JS is lunar.js of the MIT-licensed npm package lunar-javascript (read
here only, never at run time; `npm install lunar-javascript` into a scratch
folder). Its day table of suitable (宜) and unsuitable (忌) activities is keyed
by month branch and day pillar; the suitable terms become list 2 (the popular
almanac) and the unsuitable ones the unsuitable row. Terms are mapped onto the
activity codes (positions of the term list "SelUse") through SYNONYMS below; a
term that is neither mapped nor named in DROPPED stops the generator.

Lists 0 and 1 (the common people's and the court almanac of the imperial
almanac) have no public cell data: selday_classical.py computes them from the
almanac's clauses (selday_classical_clauses.tsv). The four rows that the
almanac is known to print are pinned over whatever the sources give, and
month 1, pillar 52, list 2 is the one full 87-code list (every list-2 code not
unsuitable there, ascending).

The output is a C++ source with one run of codes per cell: list 0, list 1,
list 2 and the unsuitable row, each ended by 255.
"""

import os
import re
import sys

import selday_classical

HERE = os.path.dirname(os.path.abspath(__file__))
TERMS = os.path.join(HERE, '..', 'src', 'foundation', 'lang', 'TermTextSelection.cpp')
DEFAULT_OUT = os.path.join(HERE, '..', 'src', 'engines', 'selday', 'VojSeldayBookData.cpp')

LIST_LEN = 87
BAD_LEN = 20

# Source term (simplified script, as the package writes it) -> activity names.
SYNONYMS = {
    '上梁': ['上樑'], '乘船': ['乘船'], '习艺': ['習藝'], '交易': ['交易'], '伐木': ['伐木'],
    '会亲友': ['會親友'], '作梁': ['做樑'], '作灶': ['作灶'], '修坟': ['修墳'], '修造': ['修造'],
    '修门': ['修門'], '修饰垣墙': ['修飾垣牆'], '入学': ['入學'], '入宅': ['入宅'], '入殓': ['入殮'],
    '冠笄': ['冠笄'], '出火': ['出火'], '出行': ['出行'], '出货财': ['出貨財'], '分居': ['分居'],
    '割蜜': ['割蜜'], '动土': ['動土'], '取渔': ['取漁'], '合寿木': ['合壽木'], '合帐': ['合帳'],
    '合脊': ['合脊'], '启钻': ['啟攢'], '坏垣': ['壞垣'], '塑绘': ['塑繪'], '塞穴': ['塞穴'],
    '嫁娶': ['嫁娶'], '安床': ['安床'], '安机械': ['安機械'], '安碓磑': ['安碓磑'], '安葬': ['安葬'],
    '安门': ['安門'], '安香': ['安香'], '定磉': ['定磉'], '平治道涂': ['平治道塗'], '开仓': ['開倉'],
    '开光': ['開光'], '开厕': ['開廁'], '开市': ['開市'], '开柱眼': ['開柱眼'], '开池': ['開池'],
    '开渠': ['開渠'], '开生坟': ['開生墳'], '归宁': ['歸寧'], '成服': ['成除服'], '除服': ['成除服'],
    '扫舍': ['掃舍宇'], '拆卸': ['拆卸'], '挂匾': ['掛匾'], '捕捉': ['捕捉'], '掘井': ['開井'],
    '探病': ['探病'], '放水': ['放水'], '教牛马': ['教牛馬'], '整手足甲': ['整手足甲'],
    '斋醮': ['齋醮'], '断蚁': ['斷蟻'], '普渡': ['普渡'], '架马': ['架馬'], '栽种': ['栽種'],
    '求医': ['求醫療病'], '治病': ['求醫療病'], '求嗣': ['求嗣'], '沐浴': ['沐浴'], '牧养': ['牧養'],
    '理发': ['理髮', '剃頭', '整容'], '畋猎': ['畋獵'], '盖屋': ['蓋屋'], '破土': ['破土'], '破屋': ['破屋'],
    '祈福': ['祈福'], '祭祀': ['祭祀'], '移徙': ['移徙'], '移柩': ['移柩'], '立券': ['立券'],
    '立碑': ['立碑'], '竖柱': ['豎柱'], '筑堤': ['築隄防'], '纳婿': ['納婿'], '纳畜': ['納畜'],
    '纳财': ['納財'], '纳采': ['納采'], '经络': ['經絡'], '结网': ['結網'], '置产': ['置產'],
    '行丧': ['行喪'], '补垣': ['補垣'], '裁衣': ['裁衣'], '解除': ['解除'], '订盟': ['訂盟'],
    '词讼': ['詞訟'], '谢土': ['謝土'], '赴任': ['赴任'], '起基': ['起基'], '进人口': ['進人口'],
    '雇佣': ['進人口'], '造仓': ['造倉庫'], '造庙': ['造廟'], '造桥': ['造橋'],
    '造畜稠': ['造畜稠栖棧'], '造船': ['造船'], '造车器': ['造車器'], '酬神': ['酬神'],
    '针灸': ['針灸'], '问名': ['問名'], '雕刻': ['雕刻'], '买车': ['買賣車'], '酝酿': ['醞釀'],
    '鼓铸': ['鑄造'], '作染': ['作染'],
}
# Source words that name no activity ("诸事不宜" empties list 2).
DROPPED = {'无', '馀事勿取', '归岫', '诸事不宜'}

# The rows the almanac is known to print: (month, pillar) -> list 0, 1, 2, unsuitable.
PINNED = {
    (1, 1): ([2, 27, 35], [2, 27, 35],
             [3, 8, 11, 12, 24, 26, 36, 40, 43, 48, 51, 52, 55, 56, 60, 72, 74, 97, 98, 100, 103, 104,
              108, 109, 110, 111, 112],
             [7, 49, 76, 88, 89, 114, 123, 142]),
    (1, 0): ([2, 35], [2, 35], [36, 51, 75, 125, 126, 129], [52, 88, 89, 108, 142, 145]),
    (6, 31): ([139, 142], [106, 107], [139, 140, 141, 143, 151, 152, 153],
              [12, 24, 40, 41, 52, 56, 92, 98, 113, 114]),
    (12, 59): ([2, 126, 127], [2, 126, 127], [76, 129, 151, 152], [50, 52, 95, 97, 108, 114, 123]),
}
FULL_CELL = (1, 52)


def sel_use_names():
    text = open(TERMS, encoding='utf-8').read()
    m = re.search(r'\{u"SelUse",\s*((?:u"[^"]*"\s*)+)\}', text)
    names = ''.join(re.findall(r'u"([^"]*)"', m.group(1))).split(',')
    assert len(names) == 154, len(names)
    return {n: i for i, n in enumerate(names)}


def js_string(source, key):
    m = re.search(key + r":'([^']*)'", source)
    return m.group(1)


def js_array(source, key):
    m = re.search(key + r':\[(.*?)\]', source, re.S)
    return re.findall(r"'([^']*)'", m.group(1))


def zh_words(source):
    # The package's first message table is the Chinese one: keep each key's
    # first word ('yj.jiSi': '祭祀').
    words = {}
    for key, word in re.findall(r"'([a-z0-9]+\.[A-Za-z0-9]+)':\s*'([^']*)'", source):
        words.setdefault(key, word)
    return words


def day_terms(table, words, month_index, day_index):
    """The package's own lookup (getDayYi / getDayJi), step for step."""
    day, month = '%02X' % day_index, '%02X' % month_index
    right = table
    index = right.find(day + '=')
    while index > -1:
        right = right[index + 3:]
        left = right
        if '=' in left:
            left = left[:left.find('=') - 2]
        months = left[:left.find(':')]
        if any(months[i:i + 2] == month for i in range(0, len(months), 2)):
            yi = left[left.find(':') + 1:]
            yi = yi[:yi.find(',')]
            ji = left[left.find(',') + 1:]
            pick = lambda s: [words[int(s[i:i + 2], 16)] for i in range(0, len(s), 2)]
            return pick(yi), pick(ji)
        index = right.find(day + '=')
    return [], []


def to_codes(terms, codes):
    out = set()
    for t in terms:
        if t in DROPPED:
            continue
        if t not in SYNONYMS:
            sys.exit('unmapped source term: ' + t)
        for name in SYNONYMS[t]:
            out.add(codes[name])
    return sorted(out)


def build(lunar_js):
    source = open(lunar_js, encoding='utf-8').read()
    keys = js_array(source, 'YI_JI')
    zh = zh_words(source)
    words = [zh[k.strip('{}')] for k in keys]
    table = js_string(source, 'DAY_YI_JI')
    codes = sel_use_names()
    cells = {}
    for mj in range(1, 13):
        branch = (mj + 1) % 12  # 寅 month first; sixty-cycle index 0 is 甲子
        for p in range(60):
            day_index = (p + 59) % 60
            # Every month pillar of the branch must give the same cell.
            found = {tuple(map(tuple, day_terms(table, words, branch + 12 * k, day_index))) for k in range(5)}
            assert len(found) == 1, (mj, p)
            yi, ji = next(iter(found))
            list2 = [] if '诸事不宜' in yi else to_codes(yi, codes)
            bad = [c for c in to_codes(ji, codes) if c not in list2][:BAD_LEN - 1]
            cells[(mj, p)] = [[], [], list2, bad]
    for key, lists in selday_classical.build().items():
        cells[key][0], cells[key][1] = lists
    report_pinned(cells)
    for key, rows in PINNED.items():
        cells[key] = [list(r) for r in rows]
    vocabulary = sorted({c for v in cells.values() for c in v[2]})
    bad = set(cells[FULL_CELL][3])
    cells[FULL_CELL][2] = [c for c in vocabulary if c not in bad][:LIST_LEN]
    return cells


def report_pinned(cells):
    """How the computed lists 0 and 1 compare with the rows to be pinned."""
    for key, rows in PINNED.items():
        for i in range(2):
            got, want = set(cells[key][i]), set(rows[i])
            verdict = 'exact' if got == want else 'superset' if got > want else 'differs'
            print('row %s list %d: %s (computed %s, printed %s)' % (key, i, verdict, sorted(got), sorted(want)))


def report(cells):
    same = sum(1 for v in cells.values() if v[0] == v[1])
    empty = [sum(1 for v in cells.values() if not v[i]) for i in range(3)]
    full = [k for k, v in cells.items() if len(v[2]) == LIST_LEN]
    longest = max(len(v[3]) for v in cells.values())
    print('lists 0 and 1 equal in %d of 720 cells (delivered data: 352)' % same)
    print('empty lists 0, 1, 2: %s (delivered data: 162, 160, 10)' % empty)
    print('full 87-code lists: %s (delivered data: month 1, pillar 52, list 2)' % full)
    print('longest unsuitable row: %d codes (delivered data: 18)' % longest)


def write(cells, path):
    runs = []
    for mj in range(1, 13):
        for p in range(60):
            for part in cells[(mj, p)]:
                runs.extend(part)
                runs.append(255)
    lines = []
    for i in range(0, len(runs), 24):
        lines.append('    ' + ','.join(str(c) for c in runs[i:i + 24]) + ',')
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write('// Generated by tools/gen_selday_book.py; do not edit. Popular-almanac cells\n')
        f.write('// derived from lunar-javascript (MIT licence, see LICENSE.lunar-javascript.txt);\n')
        f.write('// classical cells from the clauses of tools/selday_classical_clauses.tsv.\n')
        f.write('// One run per month 1..12 and day pillar 0..59: list 0, list 1, list 2 and\n')
        f.write('// the unsuitable row, each ended by 255.\n')
        f.write('#include "engines/selday/VojSeldayBookData.h"\n\n')
        f.write('const unsigned char SeldayBookRuns[] = {\n')
        f.write('\n'.join(lines))
        f.write('\n};\n')
        f.write('const int SeldayBookRunsSize = int(sizeof(SeldayBookRuns));\n')


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    cells = build(sys.argv[1])
    report(cells)
    write(cells, sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT)


if __name__ == '__main__':
    main()

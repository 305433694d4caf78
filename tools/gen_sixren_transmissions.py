#!/usr/bin/env python3
"""Writes the six-ren (大六壬) three-transmission tables.

Source: the classical nine methods of the three transmissions (九宗門:
賊克, 比用, 涉害, 遙剋, 昴星, 別責, 八專, 伏吟, 返吟), applied to every day
pillar and every turn of the heaven plate. Nothing is typed in: each entry
follows from the rules below.

Numbering: stems 1 甲 .. 9 壬, 0 癸; branches 1 子 .. 11 戌, 0 亥; day
pillar p 1 甲子 .. 59 壬戌, 0 癸亥 (stem p % 10, branch p % 12). t is the
heaven branch over the day branch, k = t - day branch the plate's turn,
H(x) = x + k the heaven branch over earth x, D(u) = u - k the earth branch
under heaven u.

Two tables: the first settles 涉害 by depth (涉害深淺), the second by the
order 孟, 仲 (孟仲季) alone. Entry p * 12 + t holds four bytes: first,
middle and last transmission and the class (order of the term list
"SixzClass").

Class bytes no rule settles, chosen here: 比用 when both 賊 and 克 lessons
exist, else 知一; heaven overcoming the stem 嚆矢, the stem overcoming
heaven 彈射; 昴星 on a yang day, 冬蛇 on a yin day; a 涉害 tie settled by
孟 見機, by 仲 察微, else 涉害 (綴瑕). The second table keeps the first
one's class where its transmissions are the same; where they change, 見機
for a choice by 孟 and 涉害 otherwise.

Usage: tools/gen_sixren_transmissions.py > src/engines/sixz/SixzTransTable.inc
"""

import sys

# Classes, in the order of the term list "SixzClass".
YUANSHOU, CHONGSHEN, ZHIYI, BIYONG, SHEHAI, YAOKE, MAOXING, BIEZE, BAZHUAN = range(9)
FUYIN, FANYIN, HAOSHI, CHAWEI, DANSHE, DONGSHE, JIANJI = range(9, 16)

STEM_NAMES = "癸甲乙丙丁戊己庚辛壬"
BRANCH_NAMES = "亥子丑寅卯辰巳午未申酉戌"

# Elements 0 wood, 1 fire, 2 earth, 3 metal, 4 water.
BRANCH_FIVE = [4, 4, 2, 0, 0, 2, 1, 1, 2, 3, 3, 2]  # 亥 子 丑 寅 卯 辰 巳 午 未 申 酉 戌
LODGE = [2, 3, 5, 6, 8, 6, 8, 9, 11, 0]  # 癸丑 甲寅 乙辰 丙巳 丁未 戊巳 己未 庚申 辛戌 壬亥
MENG = {3, 9, 6, 0}  # 寅 申 巳 亥
ZHONG = {1, 7, 4, 10}  # 子 午 卯 酉


def stem_five(s):
    return ((s + 9) % 10) // 2


def overcomes(a, b):
    """Element a overcomes element b."""
    return b == (a + 2) % 5


def is_yang(n):
    return n % 2 == 1


def punishment(b):
    """The branch that b punishes (刑); b itself for the self-punishing ones."""
    table = {1: 4, 4: 1, 3: 6, 6: 9, 9: 3, 2: 11, 11: 8, 8: 2}
    return table.get(b, b)


def clash(b):
    return (b + 6) % 12


def post_horse(b):
    """驛馬 of a branch: 申子辰 寅, 寅午戌 申, 巳酉丑 亥, 亥卯未 巳."""
    return {9: 3, 1: 3, 5: 3, 3: 9, 7: 9, 11: 9, 6: 0, 10: 0, 2: 0, 0: 6, 4: 6, 8: 6}[b]


def combining_stem(s):
    """The stem that combines with s: 甲己 乙庚 丙辛 丁壬 戊癸."""
    return (s + 5) % 10


class Board:
    def __init__(self, p, t):
        self.stem = p % 10
        self.branch = p % 12
        self.k = (t - self.branch) % 12
        lodge = LODGE[self.stem]
        up1 = self.h(lodge)
        up3 = self.h(self.branch)
        # (upper, lower branch, lower element); the first lesson's lower is
        # the stem, by its element for relations and its lodge for identity.
        self.lessons = [
            (up1, lodge, stem_five(self.stem)),
            (self.h(up1), up1, BRANCH_FIVE[up1]),
            (up3, self.branch, BRANCH_FIVE[self.branch]),
            (self.h(up3), up3, BRANCH_FIVE[up3]),
        ]
        self.gan = up1
        self.zhi = up3
        self.zei = self.uppers(lambda u, low: overcomes(low, u))
        self.ke = self.uppers(lambda u, low: overcomes(u, low))

    def h(self, x):
        return (x + self.k) % 12

    def d(self, u):
        return (u - self.k) % 12

    def uppers(self, test):
        out = []
        for u, _, low in self.lessons:
            if test(BRANCH_FIVE[u], low) and u not in out:
                out.append(u)
        return out

    def chain(self, first):
        return first, self.h(first), self.h(self.h(first))

    def day_pick(self):
        return self.gan if is_yang(self.stem) else self.zhi


def depth(board, u, thief):
    """The 涉害 count of candidate u: branches and lodged stems on the way
    from its earth seat to its own place that overcome it (a 賊 candidate)
    or that it overcomes (a 克 candidate)."""
    fu = BRANCH_FIVE[u]
    hit = (lambda e: overcomes(e, fu)) if thief else (lambda e: overcomes(fu, e))
    count = 0
    x = board.d(u)
    while True:
        count += hit(BRANCH_FIVE[x])
        count += sum(1 for s in range(10) if LODGE[s] == x and hit(stem_five(s)))
        if x == u:
            return count
        x = (x + 1) % 12


def tie_break(board, cands):
    """孟, then 仲, then the stem's or branch's upper: (first, how)."""
    meng = [u for u in cands if board.d(u) in MENG]
    if len(meng) == 1:
        return meng[0], "meng"
    if not meng:
        zhong = [u for u in cands if board.d(u) in ZHONG]
        if len(zhong) == 1:
            return zhong[0], "zhong"
    return board.day_pick(), "zhuixia"


def shehai(board, cands, thief, by_depth):
    """(first, how) among several 涉害 candidates."""
    if by_depth:
        counts = [depth(board, u, thief) for u in cands]
        best = max(counts)
        tied = [u for u, c in zip(cands, counts) if c == best]
        if len(tied) == 1:
            return tied[0], "depth"
        cands = tied
    return tie_break(board, cands)


SHEHAI_CLASS = {"depth": SHEHAI, "meng": JIANJI, "zhong": CHAWEI, "zhuixia": SHEHAI}


def zei_ke(board, by_depth):
    """The 賊克 methods: (first, class, how) or None without 賊 and 克."""
    thief = bool(board.zei)
    cands = board.zei or board.ke
    if not cands:
        return None
    if len(cands) == 1:
        return cands[0], CHONGSHEN if thief else YUANSHOU, "one"
    kept = [u for u in cands if is_yang(u) == is_yang(board.stem)]
    if len(kept) == 1:
        return kept[0], BIYONG if board.zei and board.ke else ZHIYI, "match"
    first, how = shehai(board, kept if kept else cands, thief, by_depth)
    return first, SHEHAI_CLASS[how], how


def fuyin(board):
    cands = board.zei or board.ke
    first = cands[0] if cands else board.day_pick()
    middle = punishment(first)
    if middle == first:
        middle = board.zhi if first == board.gan else board.gan
    last = punishment(middle)
    if last == middle or last == first:
        last = clash(middle)
    return first, middle, last


def yaoke(board):
    """遙剋: (first, class) or None."""
    sf = stem_five(board.stem)
    uppers = []
    for u, _, _ in board.lessons[1:]:
        if u not in uppers:
            uppers.append(u)
    for test, cls in ((lambda u: overcomes(BRANCH_FIVE[u], sf), HAOSHI),
                      (lambda u: overcomes(sf, BRANCH_FIVE[u]), DANSHE)):
        hits = [u for u in uppers if test(u)]
        if len(hits) == 1:
            return hits[0], cls
        if hits:
            kept = [u for u in hits if is_yang(u) == is_yang(board.stem)]
            if len(kept) != 1:
                raise SystemExit("遙剋 undecided")
            return kept[0], cls
    return None


def entry(p, t, by_depth):
    """(first, middle, last, class, how)."""
    b = Board(p, t)
    yang = is_yang(b.stem)
    if b.k == 0:
        return (*fuyin(b), FUYIN, "")
    found = zei_ke(b, by_depth)
    if found:
        first, cls, how = found
        if b.k == 6:
            cls = FANYIN
        return (*b.chain(first), cls, how)
    if b.k == 6:
        return post_horse(b.branch), b.zhi, b.gan, FANYIN, ""
    if LODGE[b.stem] == b.branch:
        first = (b.gan + 2) % 12 if yang else (b.lessons[3][0] - 2) % 12
        return first, b.gan, b.gan, BAZHUAN, ""
    found = yaoke(b)
    if found:
        return (*b.chain(found[0]), found[1], "")
    pairs = {(u, low) for u, low, _ in b.lessons}
    if len(pairs) == 4:
        if yang:
            return b.h(10), b.zhi, b.gan, MAOXING, ""
        return b.d(10), b.gan, b.zhi, DONGSHE, ""
    if yang:
        first = b.h(LODGE[combining_stem(b.stem)])
    else:
        first = (b.branch + 4) % 12
    return first, b.gan, b.gan, BIEZE, ""


def tables():
    first, second = [], []
    for p in range(60):
        for t in range(12):
            one = entry(p, t, True)
            two = entry(p, t, False)
            if two[:3] == one[:3]:
                two = one
            else:
                two = (*two[:3], JIANJI if two[4] == "meng" else SHEHAI, two[4])
            first.append(one[:4])
            second.append(two[:4])
    return first, second


def write(out, name, table):
    out.write(f"inline constexpr std::array<std::uint8_t, 2880> {name} = {{\n")
    for p in range(60):
        cells = ", ".join(f"{a}, {b}, {c}, {d}" for a, b, c, d in table[p * 12:(p + 1) * 12])
        pillar = STEM_NAMES[p % 10] + BRANCH_NAMES[p % 12]
        out.write(f"    // {p} {pillar}\n    {cells},\n")
    out.write("};\n")


def main():
    first, second = tables()
    out = sys.stdout
    out.write("// Written by tools/gen_sixren_transmissions.py from the nine methods of the\n")
    out.write("// three transmissions; do not edit. Entry p * 12 + t (day pillar p, heaven\n")
    out.write("// branch t over the day branch): first, middle, last transmission, class.\n")
    out.write("// The first table settles 涉害 by depth, the second by 孟 and 仲.\n")
    write(out, "SixzTransByDepth", first)
    write(out, "SixzTransBySeat", second)


if __name__ == "__main__":
    main()

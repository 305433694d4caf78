#!/usr/bin/env python3
"""Writes the ordinary flying-star charts of the 24 mountains in the nine periods.

Source: the classical Xuan Kong flying-star rule (玄空飛星, 下卦) as the
manuals state it (public domain):
  - the period star enters the centre and flies forward along the Lo Shu
    path 中 乾 兌 艮 離 坎 坤 震 巽;
  - the period star of the seat palace enters the centre as the mountain
    star, that of the facing palace as the facing star;
  - each flies forward (陽順) or backward (陰逆) by the yin or yang of the
    mountain its number stands for: the mountain of the number's home
    trigram (1 坎 2 坤 3 震 4 巽 6 乾 7 兌 8 艮 9 離) in the same dragon
    (地元 first, 天元 second, 人元 third mountain of a trigram) as the seat
    or facing; the number 5 takes the seat's or facing's own mountain;
  - yin and yang of the 24 mountains by the three dragons: 天元 乾坤艮巽
    yang, 子午卯酉 yin; 人元 寅申巳亥 yang, 乙辛丁癸 yin; 地元 甲庚丙壬
    yang, 辰戌丑未 yin.

Output (tab-separated): seat mountain, period, then the mountain and facing
star of the palaces 巽 離 坤 震 中 兌 艮 坎 乾 (two digits each).

Usage: tools/gen_flying_stars.py > tests/engines/house/data/FlyingStars.tsv
"""

MOUNTAINS = "壬子癸丑艮寅甲卯乙辰巽巳丙午丁未坤申庚酉辛戌乾亥"
# trigram of each group of three mountains, in compass order from the north
GROUPS = "坎艮震巽離坤兌乾"
YANG = set("乾坤艮巽寅申巳亥甲庚丙壬")
HOME = {1: "坎", 2: "坤", 3: "震", 4: "巽", 6: "乾", 7: "兌", 8: "艮", 9: "離"}
# Lo Shu path from the centre
PATH = ["中", "乾", "兌", "艮", "離", "坎", "坤", "震", "巽"]
SHOWN = ["巽", "離", "坤", "震", "中", "兌", "艮", "坎", "乾"]


def star(n):
    n %= 9
    return 9 if n == 0 else n


def fly(centre, forward):
    return {p: star(centre + i if forward else centre - i) for i, p in enumerate(PATH)}


def forward(number, mountain):
    if number == 5:
        return mountain in YANG
    place = MOUNTAINS.index(mountain) % 3
    group = GROUPS.index(HOME[number])
    return MOUNTAINS[group * 3 + place] in YANG


def main():
    print("# Ordinary flying-star charts (玄空飛星 下卦) of the 24 mountains in periods 1-9, by the")
    print("# classical rule (public domain); written by tools/gen_flying_stars.py.")
    print("# seat\tperiod\t巽 離 坤 震 中 兌 艮 坎 乾 (mountain star, facing star)")
    for m, seat in enumerate(MOUNTAINS):
        facing = MOUNTAINS[(m + 12) % 24]
        for period in range(1, 10):
            base = fly(period, True)
            s0 = base[GROUPS[m // 3]]
            t0 = base[GROUPS[((m + 12) % 24) // 3]]
            seats = fly(s0, forward(s0, seat))
            facings = fly(t0, forward(t0, facing))
            cells = ["%d%d" % (seats[p], facings[p]) for p in SHOWN]
            print("\t".join([seat, str(period)] + cells))


if __name__ == "__main__":
    main()

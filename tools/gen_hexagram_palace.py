#!/usr/bin/env python3
"""Writes the eight-palace reference table of the 64 hexagrams.

Source: the classical eight-palace arrangement (京房八宮) and the na jia
verses as the six-line manuals recite them (public domain). The data below
are those recitations as they stand: each palace's eight hexagrams in their
recited order, the world line of each of the eight places (八純世在上爻,
一世 .. 五世, 遊魂四世, 歸魂三世), and for each trigram the stem and
branches of its inner (lines 1..3) and outer (lines 4..6) na jia.

Rules applied: a name "X為Y" is the doubled trigram X, any other name reads
its first image as the upper trigram and its second as the lower; the
response line lies three lines from the world line; a line's na jia is that
of the trigram it belongs to, inner or outer.

Output columns (tab-separated): number in palace order, name, palace,
upper trigram, lower trigram, world line and response line (1 = bottom),
then the na jia of lines 1..6 (bottom first).

Usage: tools/gen_hexagram_palace.py > tests/engines/divin/data/HexagramPalace.tsv
"""

PALACES = [
    ("乾", "乾為天 天風姤 天山遯 天地否 風地觀 山地剝 火地晉 火天大有"),
    ("坎", "坎為水 水澤節 水雷屯 水火既濟 澤火革 雷火豐 地火明夷 地水師"),
    ("艮", "艮為山 山火賁 山天大畜 山澤損 火澤睽 天澤履 風澤中孚 風山漸"),
    ("震", "震為雷 雷地豫 雷水解 雷風恆 地風升 水風井 澤風大過 澤雷隨"),
    ("巽", "巽為風 風天小畜 風火家人 風雷益 天雷無妄 火雷噬嗑 山雷頤 山風蠱"),
    ("離", "離為火 火山旅 火風鼎 火水未濟 山水蒙 風水渙 天水訟 天火同人"),
    ("坤", "坤為地 地雷復 地澤臨 地天泰 雷天大壯 澤天夬 水天需 水地比"),
    ("兌", "兌為澤 澤水困 澤地萃 澤山咸 水山蹇 地山謙 雷山小過 雷澤歸妹"),
]

# 八純 一世 二世 三世 四世 五世 遊魂 歸魂
WORLD = [6, 1, 2, 3, 4, 5, 4, 3]

IMAGE = {"天": "乾", "地": "坤", "雷": "震", "風": "巽", "水": "坎", "火": "離", "山": "艮", "澤": "兌"}

# inner lines 1..3, outer lines 4..6
NAJIA = {
    "乾": ("甲子 甲寅 甲辰", "壬午 壬申 壬戌"),
    "坤": ("乙未 乙巳 乙卯", "癸丑 癸亥 癸酉"),
    "震": ("庚子 庚寅 庚辰", "庚午 庚申 庚戌"),
    "巽": ("辛丑 辛亥 辛酉", "辛未 辛巳 辛卯"),
    "坎": ("戊寅 戊辰 戊午", "戊申 戊戌 戊子"),
    "離": ("己卯 己丑 己亥", "己酉 己未 己巳"),
    "艮": ("丙辰 丙午 丙申", "丙戌 丙子 丙寅"),
    "兌": ("丁巳 丁卯 丁丑", "丁亥 丁酉 丁未"),
}


def trigrams(name):
    if name[1] == "為":
        return name[0], name[0]
    return IMAGE[name[0]], IMAGE[name[1]]


def main():
    print("# Eight-palace table of the 64 hexagrams: the classical 京房八宮 arrangement")
    print("# and na jia verses (public domain), written by tools/gen_hexagram_palace.py.")
    print("# number\tname\tpalace\tupper\tlower\tworld\tresponse\tline1..line6 (bottom first)")
    number = 0
    for palace, names in PALACES:
        for place, name in enumerate(names.split()):
            upper, lower = trigrams(name)
            world = WORLD[place]
            response = (world + 2) % 6 + 1
            lines = NAJIA[lower][0].split() + NAJIA[upper][1].split()
            print("\t".join([str(number), name, palace, upper, lower, str(world), str(response)] + lines))
            number += 1


if __name__ == "__main__":
    main()

// The sample records of a new record database: birth moments (local clock
// time) of well-known people, all in group 6. Where the hour of birth is not
// on record the moment is noon.
#include "core/db/VojDBBirSchema.h"

#include "calendar/date/VojDateFunc.h"

namespace {

struct TSampleBirth
{
    int Sex; // 0 female, 1 male
    const char *Name;
    int Year, Month, Day, Hour, Minute;
};

constexpr int SampleGroup = 6;

const TSampleBirth SampleBirths[] = {
    {1, "孫中山", 1866, 11, 12, 4, 0},   {1, "蔣中正", 1887, 10, 31, 12, 0},   {1, "毛澤東", 1893, 12, 26, 8, 0},
    {1, "周恩來", 1898, 3, 5, 12, 0},    {1, "鄧小平", 1904, 8, 22, 12, 0},    {1, "魯迅", 1881, 9, 25, 12, 0},
    {1, "胡適", 1891, 12, 17, 12, 0},    {1, "梁啟超", 1873, 2, 23, 12, 0},    {1, "曾國藩", 1811, 11, 26, 12, 0},
    {1, "李鴻章", 1823, 2, 15, 12, 0},   {1, "張學良", 1901, 6, 3, 12, 0},     {1, "李小龍", 1940, 11, 27, 7, 12},
    {1, "金庸", 1924, 3, 10, 12, 0},     {1, "愛因斯坦", 1879, 3, 14, 11, 30}, {1, "牛頓", 1643, 1, 4, 12, 0},
    {1, "莫札特", 1756, 1, 27, 20, 0},   {1, "拿破崙", 1769, 8, 15, 12, 0},    {1, "林肯", 1809, 2, 12, 12, 0},
    {1, "達爾文", 1809, 2, 12, 12, 0},   {1, "甘地", 1869, 10, 2, 12, 0},      {1, "愛迪生", 1847, 2, 11, 12, 0},
    {1, "畢卡索", 1881, 10, 25, 23, 15}, {1, "梵谷", 1853, 3, 30, 11, 0},      {1, "歌德", 1749, 8, 28, 12, 0},
    {1, "邱吉爾", 1874, 11, 30, 1, 30},  {1, "甘迺迪", 1917, 5, 29, 15, 0},    {1, "賈伯斯", 1955, 2, 24, 19, 15},
    {0, "居禮夫人", 1867, 11, 7, 12, 0}, {0, "海倫凱勒", 1880, 6, 27, 12, 0},  {0, "鄧麗君", 1953, 1, 29, 12, 0},
};

QList<TFreeBir> BuildFreeBirs()
{
    QList<TFreeBir> list;
    for (const TSampleBirth &b : SampleBirths) {
        const double day = EncodeDayNumber(TWord(b.Year), TWord(b.Month), TWord(b.Day)) +
                           (b.Hour * 60 + b.Minute) / 1440.0;
        list.append({SampleGroup, b.Sex, QString::fromUtf8(b.Name), day});
    }
    return list;
}

} // namespace

const QList<TFreeBir> &FreeBirs()
{
    static const QList<TFreeBir> list = BuildFreeBirs();
    return list;
}

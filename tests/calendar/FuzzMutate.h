#pragma once
// Fixed-seed mutations of a file's bytes for the readers' fuzz loops: flip,
// insert, delete and duplicate bytes, splice in bytes that readers treat
// specially, and repeat a slice. The same seed gives the same inputs on every
// run, so a failure can be replayed by its iteration number.
#include <QByteArray>

#include <chrono>
#include <random>

class TFuzzMutator
{
public:
    explicit TFuzzMutator(std::uint32_t seed) : FRandom(seed) {}

    QByteArray Mutate(const QByteArray &seed)
    {
        QByteArray data = seed;
        const int edits = 1 + Pick(8);
        for (int i = 0; i < edits; ++i)
            EditOnce(data);
        return data;
    }

private:
    int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(FRandom() % static_cast<std::uint32_t>(n)); }

    void EditOnce(QByteArray &data)
    {
        static const char *const Specials[] = {"\r", "\n", "\r\n", "\"", "'", ",", "<", ">", "/", "=",
                                               "-2147483648", "2147483647", "70000", "nan", "inf",
                                               "-inf", "1e308", "-0", "\xEF\xBB\xBF", "\xFF\xFE", "\0"};
        const int at = Pick(static_cast<int>(data.size()) + 1);
        switch (Pick(6)) {
        case 0:
            if (!data.isEmpty())
                data[at % data.size()] = static_cast<char>(data[at % data.size()] ^ (1 << Pick(8)));
            break;
        case 1:
            data.insert(at, static_cast<char>(Pick(256)));
            break;
        case 2:
            data.remove(at, 1 + Pick(4));
            break;
        case 3: {
            const char *s = Specials[Pick(sizeof Specials / sizeof *Specials)];
            data.insert(at, QByteArray(s, *s ? static_cast<int>(qstrlen(s)) : 1));
            break;
        }
        case 4: {
            const int from = Pick(static_cast<int>(data.size()));
            data.insert(at, data.mid(from, 1 + Pick(24)));
            break;
        }
        default:
            if (!data.isEmpty())
                data[at % data.size()] = "0123456789-.e"[Pick(13)];
            break;
        }
    }

    std::mt19937 FRandom;
};

// Runs body(i) for i = 0, 1, ... until count iterations or the time budget.
template <typename Body>
int FuzzFor(int count, std::chrono::milliseconds budget, Body body)
{
    const auto end = std::chrono::steady_clock::now() + budget;
    int i = 0;
    for (; i < count && std::chrono::steady_clock::now() < end; ++i)
        body(i);
    return i;
}

#pragma once
// Pictures of parts of the compass's ring plate kept between renderings,
// each found again by a key that spells out everything the part draws, so
// that a rebuild redraws only the rings that changed. The least recently
// used pictures go once their pixels pass the budget.
#include <QImage>
#include <QPoint>
#include <QString>

#include <list>

class TCompassPlateCache
{
public:
    struct TPicture
    {
        // Where the picture's top left lies on the plate, in plate pixels.
        QPoint Origin;
        QImage Image;
    };

    // The picture kept under Key, now the most recently used; null when none.
    const TPicture *Find(const QString &Key);
    // Keeps Picture under Key (replacing one of the same key), then drops
    // the least recently used pictures while the budget is passed; a
    // picture larger than the whole budget is not kept.
    void Keep(const QString &Key, const TPicture &Picture);
    // The most bytes of pixels kept; a smaller budget drops pictures at once.
    void SetBudget(qsizetype Bytes);
    qsizetype Bytes() const { return FBytes; }
    int Count() const { return int(FEntries.size()); }
    void Clear();

private:
    struct TEntry
    {
        QString Key;
        TPicture Picture;
    };
    void Trim();

    // Most recently used first.
    std::list<TEntry> FEntries;
    qsizetype FBytes = 0;
    qsizetype FBudget = 0;
};

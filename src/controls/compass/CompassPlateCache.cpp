/*
 * A linear search finds a picture by its key and moves it to the front of the list, while a
 * running byte total, altered with each insertion and removal, tells when pictures must be dropped
 * from the back.
 */
#include "controls/compass/CompassPlateCache.h"

const TCompassPlateCache::TPicture *TCompassPlateCache::Find(const QString &Key)
{
    for (auto it = FEntries.begin(); it != FEntries.end(); ++it) {
        if (it->Key != Key)
            continue;
        // Splicing relinks the node without copying the picture, so its address stays the same.
        FEntries.splice(FEntries.begin(), FEntries, it);
        return &FEntries.front().Picture;
    }
    return nullptr;
}

void TCompassPlateCache::Keep(const QString &Key, const TPicture &Picture)
{
    for (auto it = FEntries.begin(); it != FEntries.end(); ++it)
        if (it->Key == Key) {
            FBytes -= it->Picture.Image.sizeInBytes();
            FEntries.erase(it);
            break;
        }
    // A picture formerly kept under this key is already gone here, even if the new one is refused.
    if (Picture.Image.sizeInBytes() > FBudget)
        return;
    FEntries.push_front({Key, Picture});
    FBytes += Picture.Image.sizeInBytes();
    Trim();
}

void TCompassPlateCache::SetBudget(qsizetype Bytes)
{
    FBudget = Bytes;
    Trim();
}

void TCompassPlateCache::Clear()
{
    FEntries.clear();
    FBytes = 0;
}

void TCompassPlateCache::Trim()
{
    while (FBytes > FBudget && !FEntries.empty()) {
        FBytes -= FEntries.back().Picture.Image.sizeInBytes();
        FEntries.pop_back();
    }
}

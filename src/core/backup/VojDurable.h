#pragma once
// Making a file's bytes, or a folder's entries (renames, new and removed
// names), reach the disk before the next step relies on them.
#include <QString>

// fsync of the file or folder Path; false when it cannot be opened or
// synced.
bool SyncToDisk(const QString &Path);

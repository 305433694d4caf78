#pragma once
// A settings file from a backup names the style and the last script of each
// module; those names are opened from the style and script folders. Names
// that would lead out of their folder (absolute, or with a ".." step) are
// not taken over from an archive.
#include <QString>

// True when Name stays inside the folder it is joined to.
bool IsConfinedName(const QString &Name);

// Empties the style and script names of the settings file FileName that are
// not confined, rewriting the file whole when one was dropped. False when
// the file is no settings document whose root element is RootName ("TSysOp"
// or "MpOp"), or could not be rewritten.
bool DropUnconfinedSettingsPaths(const QString &FileName, const QString &RootName);

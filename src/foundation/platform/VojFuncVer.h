#pragma once
// The program's version: the text set by the build system (VOJ_VERSION), the
// same version as a number, a component-wise comparison and the version file.
#include <QString>

// The running program's version text, such as "3.2.10".
QString GetBundleVersion();

// The version as a number: without a second "." the whole text is read
// ("3.12" gives 3.12); with one, the first "." is removed and the rest is
// read ("3.12.5" gives 312.5). Not a number gives 0. Kept for stored values
// and scripts; it does not order versions reliably (3.2.10 gives 32.1, below
// 3.2.9's 32.9): decide which version is newer with CompareVersions.
float VersionToFloat(const QString &S);

// Compares dotted versions number by number, a missing or non-numeric part
// counting as 0: negative when A is older than B, 0 when equal, positive when
// A is newer ("3.2.10" is newer than "3.2.9", "3.2" equals "3.2.0").
int CompareVersions(const QString &A, const QString &B);

// Writes GetBundleVersion and a line feed to FileName, whole or not at all;
// false when the file cannot be written.
bool SaveVersionFile(const QString &FileName);

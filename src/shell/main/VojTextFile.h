#pragma once
#include <QString>

// Writes Text as UTF-8 to FileName, whole or not at all; false when it
// could not be written.
bool SaveUtf8File(const QString &FileName, const QString &Text);

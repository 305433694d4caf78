#pragma once
// Base64 grouping with the system's own alphabet, the body of scrambled
// documents.
#include <QByteArray>
#include <QString>
#include <QStringView>

// No padding: ceil(8n/6) chars.
QString EncodeCustomBase64(const QByteArray &Bytes);
// Stops at the first character outside the alphabet; left-over bits dropped.
QByteArray DecodeCustomBase64(QStringView S);

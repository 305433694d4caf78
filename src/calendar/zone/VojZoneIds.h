#pragma once
// The identifiers of the IANA zone database on this computer.
#include <QString>
#include <QStringList>

// Whether id is, character for character, a zone or link name of the zone
// database. Identifiers from outside (records, settings, web replies) are
// accepted only through this test; the platform would also take offset forms
// such as "UTC+08:00" or names that merely exist as files.
bool IsKnownZoneId(const QString &id);

// Every known identifier, sorted.
const QStringList &KnownZoneIds();

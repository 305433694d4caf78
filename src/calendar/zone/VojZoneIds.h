#pragma once
// The identifiers of the IANA zone database on this computer.
#include <QString>
#include <QStringList>

// Whether id is, character for character, a zone or link name of the zone
// database. Identifiers from outside (records, settings, web replies) are
// accepted only through this test; the platform would also take offset forms
// such as "UTC+08:00" or names that merely exist as files.
bool IsKnownZoneId(const QString &id);
// Whether a line of the zone database's source summary gives Id as a zone
// or link name: what IsKnownZoneId answers first, without the whole list.
bool ZoneSummaryNames(const QString &Id);

// Every known identifier, sorted.
const QStringList &KnownZoneIds();

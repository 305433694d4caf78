#pragma once
// The main form's rules that depend only on values: the backup reminder,
// the update notice, the daily statement and the tip line.
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>

// Days between backup reminders by the setting BackupRemind (0 off).
inline constexpr std::array<int, 4> BackupRemindDays{0, 7, 3, 1};

struct TBackupRemindState
{
    int BackupRemind = 0;       // the setting: 0 off, 1..3 an entry of BackupRemindDays
    int Today = 0;              // today's day number
    int LastBackupRemind = 0;   // the day the reminder last showed (0 never)
    int DatabaseDay = 0;        // day of the record file's last change (0 unknown)
    int LastBackupDate = 0;     // the day of the last backup
    bool LastBirModify = false; // records changed since the last backup
    bool Handled = false;       // the reminder was handled in this run
};

// The interval to remind with, or 0 when no reminder is due.
int BackupRemindDue(const TBackupRemindState &State);

// The value under Letter in "name=value" lines; empty when there is none.
QString PublishedVersion(const QStringList &Lines, const QString &Letter);

// Whether the update notice shows: a published version newer than the
// running one (compared number by number) while the statement was not
// accepted today.
bool UpdateNoticeDue(const QString &Published, const QString &Running, bool AgreedToday);

// Whether the statement was accepted on the day of NowDateTime (a date
// value: days since 30 December 1899, the time of day as fraction).
bool AgreedOnDay(int AgreeDay, double NowDateTime);

// The tip line: the prefix (entry 0) and the tip at 1 + Pick mod (n - 1);
// empty when the list holds no tip.
QString TipText(const QStringList &FO4, quint32 Pick);

// Fills the "%d" places of a word in order with Counts.
QString FormatCounts(const QString &Pattern, std::initializer_list<int> Counts);

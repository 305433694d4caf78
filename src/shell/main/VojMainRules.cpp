#include "shell/main/VojMainRules.h"

#include "foundation/platform/VojFuncVer.h"

#include <cmath>
#include <cstdlib>

int BackupRemindDue(const TBackupRemindState &State)
{
    if (State.BackupRemind <= 0 || State.BackupRemind >= int(BackupRemindDays.size()))
        return 0;
    const int n = BackupRemindDays[size_t(State.BackupRemind)];
    const int d1 = std::abs(State.Today - State.LastBackupRemind);
    const int d2 = std::abs(State.DatabaseDay - State.LastBackupDate);
    if (d1 >= n && d2 >= n && State.LastBirModify && !State.Handled)
        return n;
    return 0;
}

QString PublishedVersion(const QStringList &Lines, const QString &Letter)
{
    for (const QString &line : Lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed() == Letter)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

bool UpdateNoticeDue(const QString &Published, const QString &Running, bool AgreedToday)
{
    return !Published.isEmpty() && !AgreedToday && CompareVersions(Published, Running) > 0;
}

bool AgreedOnDay(int AgreeDay, double NowDateTime)
{
    return std::trunc(NowDateTime - AgreeDay) == 0;
}

QString TipText(const QStringList &FO4, quint32 Pick)
{
    if (FO4.size() < 2)
        return {};
    return FO4[0] + FO4[1 + qsizetype(Pick % quint32(FO4.size() - 1))];
}

QString FormatCounts(const QString &Pattern, std::initializer_list<int> Counts)
{
    QString text = Pattern;
    qsizetype from = 0;
    for (const int count : Counts) {
        const qsizetype at = text.indexOf(QLatin1String("%d"), from);
        if (at < 0)
            break;
        const QString number = QString::number(count);
        text.replace(at, 2, number);
        from = at + number.size();
    }
    return text;
}

#pragma once
// The actions on several ticked birth records at once, without widgets:
// deleting them (their attachments and chart records go with them, by the
// database's cascades) and moving them to another group.
#include <QList>

class TSQLiteConnection;

// Deletes the records Keys in one transaction; raises EVojDBError (nothing
// deleted then).
void DeleteBirs(TSQLiteConnection &Connection, const QList<int> &Keys);

struct TBirMoveResult
{
    int Moved = 0;  // records whose group was set
    int Failed = 0; // statements that failed
};
// Sets iGroup of every record of Keys to Group, one record at a time: a
// failing record does not stop the others. Keys that name no record count
// as neither moved nor failed.
TBirMoveResult MoveBirsToGroup(TSQLiteConnection &Connection, const QList<int> &Keys, int Group);

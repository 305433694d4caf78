#pragma once
// The files a program may touch. A path a program gives is read against
// the program's folder, every symbolic link in it resolved, and accepted
// only inside the program's folder, its picture folder or the scripts' own
// folder in the user's folder ("ProgData"; never the databases, settings,
// window store, backups or login files beside it). A refused path reads as
// a missing file and is never written or deleted.
#include <QString>
#include <QStringList>

class TVojProg;

// The scripts' own folder in the user's folder, with a trailing "/".
QString ProgDataFolder();

// The canonical path of Path when it lies inside Prog's permitted folders,
// else empty. A file that does not exist yet is accepted when its folder
// exists inside them.
QString ConfinedProgPath(const TVojProg &Prog, const QString &Path);
// As ConfinedProgPath, but only inside the program's picture folder.
QString ConfinedPicturePath(const TVojProg &Prog, const QString &Path);

// The lines of a text file, decoded by its byte-order mark (UTF-8 or
// UTF-16) and otherwise in the system's encoding; false when it cannot be
// read.
bool ReadTextLines(const QString &Path, QStringList &Lines);
// Writes Text as UTF-16LE with a byte-order mark, each line ended by a line
// feed, through a temporary file renamed over the target: the file is
// whole, or the old one is kept.
bool WriteTextLines(const QString &Path, const QString &Text);

#pragma once
// The names the record groups are shown by. The six groups the program
// fills in for a new user carry their Chinese names in the group file; in
// English each is shown by its English name, while the file keeps the name
// it was stored with, so that records, imports and backups find it as
// before. A name the user gave, or changed, is shown as given.
#include <QString>

class QTreeWidget;

// The name group ID, stored as Name, is shown by in the language LangID.
QString BirGroupShownName(int ID, const QString &Name, int LangID);
// Every group of Tree, at all levels, drawn by its shown name in the
// current interface language.
void ShowBirGroupNames(QTreeWidget *Tree);

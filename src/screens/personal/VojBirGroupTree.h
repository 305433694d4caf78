#pragma once
// The record groups of "VojBirGroup.dat" (the user folder) as a tree: one
// item per group, its tag the group number.
class QTreeWidget;

// Fills Tree with the groups of the file; false (Tree left empty) when the
// file is missing or unreadable.
bool LoadBirGroupTree(QTreeWidget *Tree);
// Fills Tree with the default groups of the term list BirGroup (tag =
// position + 1).
void FillDefaultBirGroups(QTreeWidget *Tree);

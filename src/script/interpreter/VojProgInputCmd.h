#pragma once
// The steps the input and menu commands share.
#include <QString>
#include <QStringList>

#include <array>

class TVojProg;
class TVojXMLItem;
struct TProgInput;

// Asks Input modally, or shows its frame and suspends the run at Item
// (error 9 inside a loop). The outcome: 1 after a modal OK, else 0.
double AskProgDialog(TVojProg &Prog, TVojXMLItem *Item, TProgInput &Input, const std::array<QString, 5> &Names);
// True when the run resumes at Item: the waiting mark is cleared and
// Result is what the frame's OK (1) or Cancel (0) left.
bool TakeResumedOutcome(TVojProg &Prog, TVojXMLItem *Item, double &Result);
// Ends the item as a condition: an error is bound to it, a suspended run
// stops, a non-zero outcome writes the item's text (when asked) and runs
// the children, a zero one runs only a leading "否則" child.
bool EndAsCondition(TVojProg &Prog, TVojXMLItem *Item, double Result, bool WriteText, const QString &Arg);

// The tree menu of lines (input kind "選單").
double RunTreeMenu(TVojProg &Prog, TVojXMLItem *Item, const QStringList &Params);
// The command "選單".
bool RunMenuCommand(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg);

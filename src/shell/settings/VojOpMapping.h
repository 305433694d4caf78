#pragma once
// Where the value of each settings key lives. The screen reads and writes
// every row by its page's module number and the row's key; the key table
// (VojOpKeys*.cpp) binds each key to its field. Module 4 is date selection,
// 5 six-line, 15 plum blossom, 16 four-pillar cast, 22 card spread, 2 Qi
// Men, 11 gold formula, 12 six-ren, 8/9/10/20/21 house; every other number
// is the general group (program settings, natal options and the natal
// person's calendar options). Values change in memory only; saving is the
// screen's close step. Widget-free.
#include <QString>
#include <QVariant>

class TVojSoft;

// The page being read or written: the core object and the page's module.
struct TOpScope
{
    TVojSoft &Soft;
    int Module = 0;
};

// The open pages of the star-brightness table: palace branch 0..11 and
// brightness level 0..13, -1 while that level is closed.
extern int NowProDataDG;
extern int NowProDataID;

// The value of Key; -1 for a key the page's group does not know, or an
// index outside its table.
QVariant ReadOpValue(const TOpScope &Scope, const QString &Key);
// Stores Value under Key; an unknown key changes nothing. Returns whether
// the key was known.
bool WriteOpValue(const TOpScope &Scope, const QString &Key, const QVariant &Value);

// The free-text boxes of the screen (kinds 10 to 18). A box closed without
// OK, or with a blank text, stores nothing (false). Numbers are read with
// "." whatever the locale ("," also accepted); one that does not read
// takes its row's default.
bool InputBoxDone(TVojSoft &Soft, int Tag1, bool Confirmed, const QString &Text);
// Renames ten-star Index when confirmed (an empty name is stored too).
bool TenStarRenameDone(TVojSoft &Soft, int Index, bool Confirmed, const QString &Text);

// Snapshot margins: fraction to choice (steps of 0.02, 0 to 25) and back.
int MarginScaleToIndex(float Value);
float IndexToMarginScale(int Index);
// The position of an age among 1, 12, 24 ... 132, 0 when it is none.
int AgeNumToIndex(int Age);

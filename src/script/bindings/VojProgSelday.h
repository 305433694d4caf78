#pragma once
// The Qi Men cast record ("奇門.事由", "奇門.節氣宮位$") and the qualities of
// the selected day ("擇日.建除$", "擇日.吉神$"); the six kinds of date
// selection ("一般擇日.變數" ...) take their one word and hold nothing.
#include <QString>
#include <QVariant>

class TVojProg;
class TVojSelday;

bool ResolveCMDJProp(TVojProg &Prog, const QString &Token, QVariant &Value);
bool ResolveSeldayProp(TVojProg &Prog, const QString &Token, QVariant &Value);
// Kind is the object's position in `ProgObject` (22 一般擇日 .. 27 斗首擇日).
// Reading leaves Value as it is; writing changes nothing.
bool ResolveSelKindProp(TVojProg &Prog, int Kind, const QString &Token);

// The day's list texts, each taken word followed by ".", in the display
// order of the options; Book 0..2 for one almanac book.
QString ListSelGodGood(const TVojSelday &Day);
QString ListSelGodBad(const TVojSelday &Day);
QString ListSelUseBook(const TVojSelday &Day, int Book);
QString ListSelUseAny(const TVojSelday &Day);
QString ListSelUseBad(const TVojSelday &Day);

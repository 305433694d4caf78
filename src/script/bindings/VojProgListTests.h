#pragma once
// Yes/no questions and list operators of one atom: "<positions>八字神煞有:
// <spirits>" answers 1 or 0; "<value>是:<list>" the position of a value
// (or the count of shared values) and "<index>取:<list>" the item there.
#include <QString>
#include <QVariant>

class TVojProg;

bool EvalProgIs(TVojProg &Prog, const QString &Token, QVariant &Value);
bool TestBgGodHave(TVojProg &Prog, const QString &Token, QVariant &Value);
// "<board><trigram>,...奇門格局有:<patterns>" over the Qi Men boards.
bool TestCMDJLayoutHave(TVojProg &Prog, const QString &Token, QVariant &Value);
// "[<hour branch>]擇日神煞有:<spirits>": the hour's spirits after a branch,
// else the day's; "擇日用事有:<activities>": suitable in any almanac book.
bool TestSeldayGodHave(TVojProg &Prog, const QString &Token, QVariant &Value);
bool TestSeldayUseHave(TVojProg &Prog, const QString &Token, QVariant &Value);

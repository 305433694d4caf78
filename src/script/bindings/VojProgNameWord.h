#pragma once
// The grids of the name and company-name analyses ("天格的筆劃",
// "修正總格的五行$", "成功運的吉凶$") and the dictionary fields of single
// characters: of the n-th character of the name or company name
// ("姓名1的康熙筆劃") and of any character given in the atom ("文字好的部首"),
// which an assignment can change in the dictionary.
#include <QString>
#include <QVariant>

class TVojProg;
struct TVojWord;

bool ResolveNameLayoutProp(TVojProg &Prog, const QString &Token, QVariant &Value);
bool ResolveCompLayoutProp(TVojProg &Prog, const QString &Token, QVariant &Value);
bool ResolveNameCharProp(TVojProg &Prog, const QString &Token, QVariant &Value);
bool ResolveCompCharProp(TVojProg &Prog, const QString &Token, QVariant &Value);
// With Write the value is the field's new content: the dictionary row is
// updated for that field, once the run was allowed to write.
bool ResolveWordCharProp(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write);

// Reads the field of `WordProp` code Code of Word into Value (TextForm: the
// text form), or, with Write, stores Value into it; true when Write changed
// a field that the dictionary keeps, whose column number then is Column.
bool GetWordPropValue(TVojWord &Word, int Code, QVariant &Value, bool TextForm, bool Write, int &Column);

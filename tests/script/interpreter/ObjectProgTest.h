#pragma once
// A program-object fixture with the readers the script-object tests use.
#include "ProgTestEnv.h"

#include "script/interpreter/VojProgValue.h"

class ObjectProgTest : public ProgTest
{
protected:
    static QString U8(const char *Utf8) { return QString::fromUtf8(Utf8); }
    int Int(const char *Expr) { return ProgValue::ToInt(Eval(U8(Expr))); }
    QString Text(const char *Expr) { return ProgValue::ToText(Eval(U8(Expr))); }
    // Whether some object of the resolver chain answers Atom.
    bool Answers(const char *Atom)
    {
        QVariant v;
        return prog->ResolveAtom(U8(Atom), v);
    }
};

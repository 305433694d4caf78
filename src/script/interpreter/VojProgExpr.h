#pragma once
// One expression of the script language, parsed once into a tree and then
// evaluated as often as the program needs it. Parsing follows the
// language's recursive descent over eight levels (logic, comparison,
// relation, sum, product, power, remainder, atom) with its tokenizer; the
// errors that the descent finds while reading (a missing ")", an operator
// left over, an operand missing) become nodes that record their code at the
// point of the evaluation where the descent would have found them, so a
// cached tree behaves exactly like reading the text again.
#include <QString>
#include <QVariant>

#include <memory>

class TVojProg;

class TProgExpr
{
public:
    // Prepared: the trimmed text with word operators replaced and bracket
    // indices already expanded.
    explicit TProgExpr(const QString &Prepared);
    // A tree that gives Value (a literal ProgParse reads without parsing).
    static std::shared_ptr<TProgExpr> Constant(const QVariant &Value);
    ~TProgExpr();
    TProgExpr(const TProgExpr &) = delete;
    TProgExpr &operator=(const TProgExpr &) = delete;

    // Errors go to Prog.SetProgErrorID; arithmetic faults throw
    // EProgEvalError.
    QVariant Evaluate(TVojProg &Prog) const;
    // Evaluate and a store of the value into Place, done in place when the
    // tree is arithmetic on numbers and Place holds a number: false, with
    // nothing done, where Evaluate must run.
    bool EvaluateInto(TVojProg &Prog, QVariant &Place) const;
    // The value of a tree that is one literal, which its evaluation gives
    // without a step of its own; else null.
    const QVariant *Literal() const;

    struct Node;
    // The tree's root, null when its evaluation ends with an operator left
    // over (error 7).
    const Node *PlainRoot() const { return FPending ? nullptr : FRoot.get(); }

private:
    std::unique_ptr<Node> FRoot;
    bool FPending = false; // an operator was left unconsumed (error 7)
};

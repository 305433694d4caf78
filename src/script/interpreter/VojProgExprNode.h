#pragma once
// A node of an expression tree (TProgExpr), read by the general evaluation
// (VojProgExpr.cpp) and by its fast paths (VojProgExprFast.h). A tree is
// shared and evaluated through const; what evaluations learn of a node for
// the next ones is kept in its mutable members.
#include "script/interpreter/VojProgExpr.h"
#include "script/interpreter/VojProgExprFast.h"
#include "script/interpreter/VojProgFunc.h"
#include "script/interpreter/VojProgVars.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace ProgExpr {

// Positions of the operator list Math.
enum MathOp {
    opAdd = 0,
    opSub = 1,
    opDiv = 2,
    opMul = 3,
    opPow = 4,
    opMod = 5,
    opOpen = 6,
    opClose = 7,
    opNe = 8,
    opGe = 9,
    opLe = 10,
    opEq = 11,
    opLt = 12,
    opGt = 13,
    opOr = 14,
    opAnd = 15,
    opRelFirst = 16,
    opRelLast = 32
};

enum class Kind { Const, Error, Neg, Paren, Call, Name, Binary };

// A call's arguments as the general evaluation runs them.
struct TCallPlan
{
    // The trees of the argument pieces, made on the first call; not kept
    // when a piece is read anew each time (index brackets).
    bool ArgsPlanned = false;
    bool ArgsKept = false;
    std::vector<std::shared_ptr<TProgExpr>> Args;
    // Per piece, its literal value (see TProgExpr::Literal) or null.
    std::vector<const QVariant *> ArgLiterals;
    // The value list of the last call, kept for its room; a call whose
    // arguments reach the same node again uses a list of its own.
    TProgArgs CallArgs;
    bool CallArgsBusy = false;
};

} // namespace ProgExpr

struct TProgExpr::Node
{
    ProgExpr::Kind K = ProgExpr::Kind::Const;
    QVariant Value;            // Const
    int Op = -1;               // Binary: the operator's position in Math
    int Code = 0;              // Call: function code; Error: first error code
    QString Text;              // Name: token; Call: argument text; Error: ProgPart
    bool MissingClose = false; // Paren
    int Depth = 1;             // levels of the tree below and with this node
    std::unique_ptr<Node> A, B;
    mutable int Site = -1;                // Name: the resolver that answered here
    mutable TProgVarRef Var;              // Name: the variable that answered here
    mutable ProgExpr::TCallPlan Call;     // Call
    mutable ProgExpr::TProgExprFast Fast; // Binary, Call: the fast paths' plans
};

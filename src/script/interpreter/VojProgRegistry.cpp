#include "script/interpreter/VojProgRegistry.h"

#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgCanvas.h"
#include "script/interpreter/VojProgDocCmd.h"
#include "script/interpreter/VojProgFunc.h"
#include "script/interpreter/VojProgInput.h"
#include "script/interpreter/VojProgValueProps.h"

TProgRegistry::TProgRegistry()
{
    // Variables are the interpreter's own family; their place in the chain
    // puts object properties before them and named constants after them.
    Resolvers.Register(
        ProgResolverOrder::Variable, QStringLiteral("ProgGetVar"),
        [](TVojProg &Prog, const QString &Token, QVariant &Value) { return Prog.ProgGetVar(Token, Value, false); });
    RegisterProgBuiltins(*this);
    RegisterProgInputCommands(*this);
    RegisterProgDocCommands(*this);
    RegisterProgCanvasCommands(*this);
    RegisterProgValueProps(*this);
    RegisterProgDateProps(*this);
}

namespace {

template <typename TFn>
void PutAt(std::vector<TFn> &Table, int Code, TFn Fn)
{
    if (Code < 0)
        return;
    if (size_t(Code) >= Table.size())
        Table.resize(size_t(Code) + 1);
    Table[size_t(Code)] = std::move(Fn);
}

template <typename TFn>
const TFn *At(const std::vector<TFn> &Table, int Code)
{
    if (Code < 0 || size_t(Code) >= Table.size() || !Table[size_t(Code)])
        return nullptr;
    return &Table[size_t(Code)];
}

} // namespace

void TProgRegistry::RegisterFunction(int Code, TProgFunction Fn)
{
    ForgetProgFuncBody(Code);
    PutAt(FFunctions, Code, std::move(Fn));
}

const TProgFunction *TProgRegistry::Function(int Code) const
{
    return At(FFunctions, Code);
}

void TProgRegistry::RegisterCommand(int Code, TProgCommand Fn)
{
    PutAt(FCommands, Code, std::move(Fn));
}

const TProgCommand *TProgRegistry::Command(int Code) const
{
    return At(FCommands, Code);
}

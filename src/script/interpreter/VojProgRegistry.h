#pragma once
// The plug-in points of the interpreter. The evaluator reads a named value
// through the resolver chain and an assignment offers a name to the setter
// chain; both try their entries in a fixed order, the order number each
// entry is registered with, and the first entry that answers true ends the
// search. Built-in functions are registered by their code (their position
// in the term list ProgFunc). Families that later layers own (chart
// objects, value-type properties, the settings object) register themselves
// at start; an order number that nobody registered answers nothing.
//
// Registration is meant for start-up (main thread, before any run).
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class TVojProg;
class TVojXMLItem;

// Reads the atom Token; true with Value filled when the token is its own.
using TProgResolver = std::function<bool(TVojProg &Prog, const QString &Token, QVariant &Value)>;
// Takes the assignment Name := Value; true when Name is one of its forms.
using TProgSetter = std::function<bool(TVojProg &Prog, const QString &Name, const QVariant &Value)>;
// Evaluates the built-in function Code with its unevaluated argument text.
using TProgFunction = std::function<QVariant(TVojProg &Prog, int Code, const QString &Args)>;
// Performs the command of a command item with its prepared argument text;
// answers whether the item's children run afterwards.
using TProgCommand = std::function<bool(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg)>;

// Order numbers of the resolver chain.
namespace ProgResolverOrder {
constexpr int Objects = 1;     // 1..16: the chart and record objects
constexpr int Variable = 17;   // the program's variables (registered by the interpreter)
constexpr int ListTests = 18;  // 18..23: the list operators and presence tests
constexpr int NamedConst = 24; // named constants
constexpr int ValueTypes = 25; // 25..40: pillars, stems, branches, dates
constexpr int Last = 65;
} // namespace ProgResolverOrder

// Order numbers of the setter chain run from 1 (date properties) to 27.
namespace ProgSetterOrder {
constexpr int Last = 27;
} // namespace ProgSetterOrder

template <typename TFn>
class TProgChain
{
public:
    // Puts Fn at Order (a later registration at the same order replaces the
    // earlier one, so a test can swap an entry).
    void Register(int Order, const QString &Name, TFn Fn)
    {
        FGeneration = ++LastGeneration;
        for (Entry &e : FEntries)
            if (e.Order == Order) {
                e.Name = Name;
                e.Fn = std::move(Fn);
                return;
            }
        auto at = FEntries.begin();
        while (at != FEntries.end() && at->Order < Order)
            ++at;
        FEntries.insert(at, Entry{Order, Name, std::move(Fn)});
    }
    void Unregister(int Order)
    {
        FGeneration = ++LastGeneration;
        std::erase_if(FEntries, [Order](const Entry &e) { return e.Order == Order; });
    }
    bool IsRegistered(int Order) const
    {
        for (const Entry &e : FEntries)
            if (e.Order == Order)
                return true;
        return false;
    }
    template <typename... TArgs>
    bool Try(TArgs &&...Args) const
    {
        for (const Entry &e : FEntries)
            if (e.Fn(Args...))
                return true;
        return false;
    }
    // As Try, and Index becomes the position of the entry that answered
    // (-1 for none).
    template <typename... TArgs>
    bool TryIndexed(int &Index, TArgs &&...Args) const
    {
        for (size_t i = 0; i < FEntries.size(); ++i)
            if (FEntries[i].Fn(Args...)) {
                Index = int(i);
                return true;
            }
        Index = -1;
        return false;
    }
    // The entry at position Index alone; false outside the chain.
    template <typename... TArgs>
    bool TryAt(int Index, TArgs &&...Args) const
    {
        return Index >= 0 && size_t(Index) < FEntries.size() && FEntries[size_t(Index)].Fn(Args...);
    }
    // Changes whenever an entry is registered or removed: positions
    // remembered under another generation are stale.
    int Generation() const { return FGeneration; }
    // The position of the entry registered at Order, or -1.
    int PositionOf(int Order) const
    {
        for (size_t i = 0; i < FEntries.size(); ++i)
            if (FEntries[i].Order == Order)
                return int(i);
        return -1;
    }

private:
    struct Entry
    {
        int Order;
        QString Name;
        TFn Fn;
    };
    std::vector<Entry> FEntries;
    int FGeneration = 0;
    static inline int LastGeneration = 0;
};

class TProgRegistry
{
public:
    // Inline: the evaluator asks for the chain's generation at every name.
    static TProgRegistry &Instance()
    {
        static TProgRegistry registry;
        return registry;
    }

    TProgChain<TProgResolver> Resolvers;
    TProgChain<TProgSetter> Setters;
    // Objects (codes in the term list ProgObject) that accept an index
    // after their word and use none: a failure while evaluating it is no
    // error of the expression.
    std::vector<int> LooseIndexObjects;

    void RegisterFunction(int Code, TProgFunction Fn);
    // Null when no implementation is registered for the code.
    const TProgFunction *Function(int Code) const;

    // Commands by their code (position in ProgCmd) that the executor's own
    // table leaves to later layers (input, documents, canvas). A code with
    // neither gives the incompatibility warning and runs the children.
    void RegisterCommand(int Code, TProgCommand Fn);
    const TProgCommand *Command(int Code) const;

private:
    TProgRegistry();
    std::vector<TProgFunction> FFunctions;
    std::vector<TProgCommand> FCommands;
};

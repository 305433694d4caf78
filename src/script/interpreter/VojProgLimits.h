#pragma once
// The bounds every run keeps, whatever the program asks: how deeply
// expressions, templates and calls may nest, how many items a run may
// execute, how long a text may grow and how many rows a query may give.
// A run that reaches one ends with error 12 and a message naming the
// bound; the executor binds the item's line to it.
#include <QString>

#include <cstdint>

namespace ProgLimits {

// Brackets, signs and calls inside one expression text.
constexpr int MaxExprNesting = 200;
// Operators chained in one expression (a+b+c+... evaluates recursively).
constexpr int MaxExprDepth = 1000;
// Expressions evaluated inside one another: function arguments,
// templates, indexes.
constexpr int MaxEvalNesting = 200;
// Levels of items in a program written in the indented text form.
constexpr int MaxItemNesting = 256;
// Items executed by one run unless the owner sets another budget.
constexpr qint64 DefaultStepBudget = 200'000'000;
// Items between two looks at the clock for pending user-interface events.
constexpr int StepsPerYieldCheck = 2048;
// Longest text a value may reach, and the page of a run (characters).
constexpr qsizetype MaxTextLength = 16 * 1024 * 1024;
constexpr qsizetype MaxPageLength = 32 * 1024 * 1024;
// Rows a script's query gives at most, and the database engine's steps
// it may take (variables, so that tests can make them small). Every
// value of a query, and each of its rows as a whole, is held to
// MaxTextLength bytes.
inline int MaxQueryRows = 100'000;
inline qint64 MaxQuerySteps = 500'000'000;
// The engine's steps between two looks at the bounds and the clock: few,
// so that a query whose rows each cost much still gives the user
// interface its turn and sees a stop in time.
constexpr int QueryProgressEvery = 100;

// The lowest address a check point may stand at on this thread (0 until
// read, 1 when the stack is unknown), and its first reading.
extern __thread uintptr_t StackLimit;
uintptr_t ReadStackLimit();

// True when less stack is left on the running thread than the deepest
// unchecked path below a check point needs. Inline: the evaluator checks
// at every level.
inline bool StackLow()
{
    if (StackLimit == 0)
        StackLimit = ReadStackLimit();
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < StackLimit;
}

// The messages of the bounds, in the program's language.
QString TooDeepMessage(int Limit);
QString StepBudgetMessage(qint64 Budget);
QString StoppedMessage();
QString TextTooLongMessage();
QString QueryRowLimitMessage();
QString QueryStoppedMessage();

} // namespace ProgLimits

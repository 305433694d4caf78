#include "script/interpreter/VojProgLimits.h"

#include "core/settings/VojSettingsText.h"
#include "foundation/lang/VojLangWords.h"

#include <pthread.h>

namespace ProgLimits {

namespace {

// Room kept for what runs below a check point (built-ins, the engines,
// Qt), with the sanitizer build's larger frames in mind.
constexpr size_t StackReserve = 1024 * 1024;

} // namespace

// A plain thread variable: read without a call.
__thread uintptr_t StackLimit = 0;

uintptr_t ReadStackLimit()
{
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return 1;
    void *addr = nullptr;
    size_t size = 0;
    uintptr_t limit = 1;
    if (pthread_attr_getstack(&attr, &addr, &size) == 0 && addr)
        limit = reinterpret_cast<uintptr_t>(addr) + (size / 4 < StackReserve ? size / 4 : StackReserve);
    pthread_attr_destroy(&attr);
    return limit;
}

QString TooDeepMessage(int Limit)
{
    return FormatWord(Translate(QStringLiteral("ProgTooDeep")), QString::number(Limit));
}

QString StepBudgetMessage(qint64 Budget)
{
    return FormatWord(Translate(QStringLiteral("ProgStepLimit")), QString::number(Budget));
}

QString StoppedMessage()
{
    return Translate(QStringLiteral("ProgStopped"));
}

QString TextTooLongMessage()
{
    return FormatWord(Translate(QStringLiteral("ProgTextTooLong")), QString::number(MaxTextLength));
}

QString QueryRowLimitMessage()
{
    return FormatWord(Translate(QStringLiteral("ProgQueryRowLimit")), QString::number(MaxQueryRows));
}

QString QueryStoppedMessage()
{
    return Translate(QStringLiteral("ProgQueryStopped"));
}

} // namespace ProgLimits

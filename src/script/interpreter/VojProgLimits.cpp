#include "script/interpreter/VojProgLimits.h"

#include "core/settings/VojSettingsText.h"
#include "foundation/lang/VojLangWords.h"

#include <pthread.h>

namespace ProgLimits {

namespace {

// Room kept for what runs below a check point (built-ins, the engines,
// Qt), with the sanitizer build's larger frames in mind.
constexpr size_t StackReserve = 1024 * 1024;

struct TStackBounds
{
    TStackBounds()
    {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0)
            return;
        void *addr = nullptr;
        size_t size = 0;
        if (pthread_attr_getstack(&attr, &addr, &size) == 0) {
            Low = reinterpret_cast<uintptr_t>(addr);
            Size = size;
        }
        pthread_attr_destroy(&attr);
    }
    uintptr_t Low = 0;
    size_t Size = 0;
};

} // namespace

bool StackLow()
{
    thread_local const TStackBounds bounds;
    if (bounds.Low == 0)
        return false;
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    const size_t reserve = bounds.Size / 4 < StackReserve ? bounds.Size / 4 : StackReserve;
    return here < bounds.Low + reserve;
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

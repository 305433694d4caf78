#include "script/interpreter/VojProgStoreWrite.h"

#include "foundation/lang/VojLangWords.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgPlatform.h"

bool ProgMayWriteStore(TVojProg &Prog)
{
    if (Prog.StoreWriteConsent == 0) {
        // A program confined to a worker shows no dialogs, so it may not write.
        const bool allowed = !Prog.IsThread &&
                             TProgPlatform::Current().Confirm(Translate(QStringLiteral("ProgStoreWrite")));
        Prog.StoreWriteConsent = allowed ? 1 : -1;
    }
    return Prog.StoreWriteConsent > 0;
}

#include "shell/dialogs/VojSaveErrorText.h"

#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojSaveFile.h"

#include <QDir>

QString SaveErrorText(const QString &Error)
{
    if (!Error.isEmpty())
        qWarning("%s", qPrintable(Error));
    const QString file = SaveErrorFile(Error);
    const QString word = Translate(QStringLiteral("DBSaveError"));
    return file.isEmpty() ? word : word + QLatin1Char('\n') + QDir::toNativeSeparators(file);
}

#include "shell/dialogs/VojSaveErrorText.h"

#include "controls/toast/VojToast.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojSaveFile.h"
#include "foundation/text/VojFuncFiles.h"

#include <QDir>
#include <QImage>
#include <QStringList>

QString SaveErrorText(const QString &Error)
{
    if (!Error.isEmpty())
        qWarning("%s", qPrintable(Error));
    const QString file = SaveErrorFile(Error);
    const QString word = Translate(QStringLiteral("DBSaveError"));
    return file.isEmpty() ? word : word + QLatin1Char('\n') + QDir::toNativeSeparators(file);
}

namespace {

// A toast keeps each line whole on one row: a long path is broken after a
// folder separator (or, where none comes in the second half, after Max
// characters) so that no line is longer than Max characters.
QString ToastLines(const QString &Text, int Max)
{
    QStringList lines;
    for (QString line : Text.split(QLatin1Char('\n'))) {
        while (line.size() > Max) {
            int cut = line.lastIndexOf(QDir::separator(), Max - 1) + 1;
            if (cut < Max / 2)
                cut = Max;
            lines << line.left(cut);
            line = line.mid(cut);
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

constexpr int ToastLineMax = 26;

} // namespace

bool SaveScreenChoice(bool ChartOptions)
{
    if (!CoreSoft || !CoreSoft->SysOp)
        return false;
    QString error;
    if (ChartOptions ? CoreSoft->OpSave(&error) : CoreSoft->SysOp->OpSave(&error))
        return true;
    // The screen shows the choice either way; the user learns that it will
    // not be there at the next start.
    ShowToast(ToastLines(SaveErrorText(error), ToastLineMax), 0xFFFF0000);
    return false;
}

QString SavePictureFailure(const QImage &Picture, const QString &Suggested)
{
    QString error;
    if (Picture.isNull() || SaveBitmapPng(Picture, true, Suggested, &error) || error.isEmpty())
        return {};
    return SaveErrorText(error);
}

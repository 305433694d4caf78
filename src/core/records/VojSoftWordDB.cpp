// Putting the delivered character dictionary back in place of the user's copy.
#include "core/soft/VojSoft.h"

#include "core/db/VojDBSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/platform/VojFolders.h"

#include <QFile>
#include <QFileInfo>
#include "foundation/platform/VojSaveFile.h"

#include <QSaveFile>

namespace {

// Source copied over Target whole or not at all.
bool CopyWhole(const QString &Source, const QString &Target, QString *Error)
{
    QFile in(Source);
    QSaveFile out(Target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        if (Error)
            *Error = in.isOpen() ? out.errorString() : in.errorString();
        return false;
    }
    constexpr qint64 Chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(Chunk);
        if (bytes.isEmpty() || out.write(bytes) != bytes.size()) {
            if (Error)
                *Error = bytes.isEmpty() ? in.errorString() : out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    return CommitSaveFile(out, Error);
}

} // namespace

bool TVojSoft::VojWordDBDef(QString *Error)
{
    const QString source = DataFolder() + QLatin1String(WordDBFileName);
    if (!VojDB || !QFileInfo::exists(source))
        return true;
    VojDB->CloseWordDB();
    // The user's copy is replaced only by a complete one; either way the
    // dictionary is opened again on what is there.
    const bool copied = CopyWhole(source, UserFolder() + QLatin1String(WordDBFileName), Error);
    VojDB->OpenWordDB();
    return copied;
}

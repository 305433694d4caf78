/*
 * Supplies the version text fixed at build time, reads version texts as one number or part by
 * part, and writes the running version to a file.
 */
#include "foundation/platform/VojFuncVer.h"
#include "foundation/platform/VojSaveFile.h"

#include <QLocale>
#include <QStringList>

#ifndef VOJ_VERSION
#error "VOJ_VERSION must be defined by the build system"
#endif

QString GetBundleVersion()
{
    return QStringLiteral(VOJ_VERSION);
}

float VersionToFloat(const QString &S)
{
    QString text = S;
    const qsizetype a = text.indexOf(u'.');
    if (a >= 0 && text.indexOf(u'.', a + 1) >= 0)
        text.remove(a, 1);
    bool ok = false;
    QLocale c = QLocale::c(); // version numbers are written with "." everywhere
    // Without this option "1,234" would be read as 1234; with it the conversion fails and gives 0.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    const float value = c.toFloat(text, &ok);
    return ok ? value : 0.0f;
}

int CompareVersions(const QString &A, const QString &B)
{
    const QStringList a = A.split(u'.');
    const QStringList b = B.split(u'.');
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        // Past the end, value gives an empty string, which converts to 0. "3.2" against "3.2.1"
        // therefore compares 0 with 1 in the third round and gives -1.
        const qlonglong x = a.value(i).trimmed().toLongLong();
        const qlonglong y = b.value(i).trimmed().toLongLong();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool SaveVersionFile(const QString &FileName)
{
    return SaveWholeFile(FileName, (GetBundleVersion() + u'\n').toUtf8());
}

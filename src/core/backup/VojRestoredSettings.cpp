/*
 * Loads a settings file as XML, blanks in memory each style or script name that fails the
 * confinement check, and saves the file once at the end if anything changed.
 */
#include "core/backup/VojRestoredSettings.h"

#include "core/settings/VojSysOp.h"
#include "foundation/xml/VojXML.h"

#include <QRegularExpression>

namespace {

// Empties the attribute Prop of Item when it is not confined.
bool DropProp(TVojXMLItem &Item, const QString &Prop)
{
    // A missing attribute and a confined one are both left as they are, so true means the document
    // was changed.
    if (!Item.FindProp(Prop) || IsConfinedName(Item.Prop(Prop)))
        return false;
    Item.SetProp(Prop, QString());
    return true;
}

} // namespace

bool IsConfinedName(const QString &Name)
{
    if (Name.contains(QChar(0)) || Name.startsWith(QLatin1Char('/')) || Name.startsWith(QLatin1Char('\\')))
        return false;
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(Name).hasMatch())
        return false;
    // Both slashes separate steps, and only a whole step of two dots counts: a\..\b is refused
    // while a..b passes.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return !Name.split(separators).contains(QStringLiteral(".."));
}

bool DropUnconfinedSettingsPaths(const QString &FileName, const QString &RootName)
{
    TVojXMLDocument doc;
    try {
        doc.LoadFromFile(FileName);
    } catch (const EVojXMLError &) {
        return false;
    }
    // A text that is no XML at all reads as an empty document.
    TVojXMLItem *root = doc.Root();
    if (root->Name() != RootName)
        return false;
    bool dropped = false;
    if (const int at = root->Find(QStringLiteral("StyleFile")); at >= 0)
        dropped |= DropProp(*root->Items(at), QStringLiteral("Data"));
    if (const int at = root->Find(QStringLiteral("LastProg")); at >= 0)
        for (int i = 0; i < SysOpModuleCount; ++i)
            dropped |= DropProp(*root->Items(at), QString::number(i));
    // When nothing was dropped the file is not written at all, and that counts as success.
    return !dropped || doc.SaveToFile(FileName);
}

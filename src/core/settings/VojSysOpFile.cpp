// Reading and writing a settings file: the key list of VojSysOpKeys walked
// in file order, one element per key under the root "TSysOp", after the
// default zone's "TimeZone" and "Location".
#include "core/settings/VojSysOp.h"

#include "calendar/zone/VojTimeZone.h"
#include "core/settings/VojPasswordHash.h"
#include "core/settings/VojSettingsText.h"
#include "core/settings/VojSysOpKeys.h"
#include "foundation/encoding/VojHexScramble.h"
#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/xml/VojXML.h"

#include <QFileInfo>

namespace {

const QString Data = QStringLiteral("Data");

// Installation setting with which older files scrambled the password.
QString LegacyPasswordKey()
{
    return DeploySetting(QStringLiteral("Settings/LegacyPasswordKey"));
}

template <class... F>
struct Overloaded : F...
{
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

} // namespace

// The parts of reading and writing that reach the private password hash.
struct TSysOpFile
{
    TSysOp &Op;
    bool PasswordUpgraded = false;

    void Read(const TVojXMLItem &Root);
    void ReadKey(const TSysOpKey &Key, const TVojXMLItem *Item);
    void ReadPassword(const TVojXMLItem *Item);
    void ReadMark(const TVojXMLItem *Item);
    void Write(TVojXMLItem &Root);
    void WriteKey(const TSysOpKey &Key, TVojXMLItem &Item);
};

void TSysOpFile::Read(const TVojXMLItem &Root)
{
    if (DefaultTimeZone)
        DefaultTimeZone->LoadFromXML(Root);
    for (const TSysOpKey &key : SysOpKeys(Op)) {
        const int at = Root.Find(key.Name);
        ReadKey(key, at >= 0 ? Root.Items(at) : nullptr);
    }
    // The chart text routines follow the chart font scale and family; no
    // family named means the charts' own default, not an empty family name
    // (which would pick an arbitrary font).
    TextFontRatio = Op.MpFontScale;
    TextFontFamily = Op.Font[1].isEmpty() ? DefaultTextFontFamily() : Op.Font[1];
}

void TSysOpFile::ReadKey(const TSysOpKey &Key, const TVojXMLItem *Item)
{
    std::visit(Overloaded{
                   [&](TSysOpPassword) { ReadPassword(Item); },
                   [&](TSysOpMark) { ReadMark(Item); },
                   [&](const TSysOpFlags &f) { ReadSettingFlags(f.Entries, Item ? Item->Prop(Data) : f.Default); },
                   [&](auto Field) {
                       if (Item)
                           ReadSettingValue(*Item, Field);
                   },
               },
               Key.Value);
}

void TSysOpFile::ReadPassword(const TVojXMLItem *Item)
{
    const QString stored = Item ? Item->Prop(Data) : QString();
    Op.FPasswordUnreadable = false;
    if (stored.isEmpty() || IsPasswordHash(stored)) {
        Op.FPasswordHash = stored;
        return;
    }
    // The older reversible form: read once, kept from now on as a hash.
    const QString plain = UnscrambleHexStr(stored, LegacyPasswordKey(), 4);
    if (plain.isEmpty()) {
        // Without the installation's key it cannot be read. Dropping it would
        // open the lock and erase it at the next save: keep it as stored.
        Op.FPasswordHash = stored;
        Op.FPasswordUnreadable = true;
        return;
    }
    Op.FPasswordHash = MakePasswordHash(plain);
    PasswordUpgraded = true;
}

void TSysOpFile::ReadMark(const TVojXMLItem *Item)
{
    if (!Item)
        return;
    TBitmapHelper::FromString(Op.MpMark, Item->Prop(Data));
    Op.MpMarkResize();
}

void TSysOpFile::Write(TVojXMLItem &Root)
{
    if (DefaultTimeZone) {
        DefaultTimeZone->SaveToXML(Root);
    } else {
        TVojTimeZone zone;
        zone.SaveToXML(Root);
    }
    Op.MpMarkResize();
    for (const TSysOpKey &key : SysOpKeys(Op))
        WriteKey(key, *Root.Add());
}

void TSysOpFile::WriteKey(const TSysOpKey &Key, TVojXMLItem &Item)
{
    Item.SetName(Key.Name);
    std::visit(Overloaded{
                   [&](TSysOpPassword) { Item.SetProp(Data, Op.FPasswordHash); },
                   [&](TSysOpMark) { Item.SetProp(Data, TBitmapHelper::ToString(Op.MpMark)); },
                   [&](const TSysOpFlags &f) { Item.SetProp(Data, SettingFlagsText(f.Entries)); },
                   [&](auto Field) { WriteSettingValue(Item, Field); },
               },
               Key.Value);
}

void TSysOp::LoadFromFile(const QString &FileName)
{
    if (!QFileInfo::exists(FileName)) {
        MpOpSectName = FMadeSectName = DefaultSectName(MpOpSectSrn);
        return;
    }
    TVojXMLDocument doc;
    LoadSettingsDocument(doc, FileName);
    FMadeSectName.clear();
    if (!doc.Root()->HasChildren())
        return;
    TSysOpFile file{*this};
    file.Read(*doc.Root());
    if (file.PasswordUpgraded) {
        // Only the password changes in the stored file; when it cannot be
        // rewritten now, the next save writes the hash.
        TVojXMLItem *item = doc.Root()->Items(doc.Root()->Find(QStringLiteral("Password")));
        item->SetProp(Data, FPasswordHash);
        doc.SaveToFile(FileName);
    }
}

bool TSysOp::SaveToFile(const QString &FileName, QString *Error)
{
    TVojXMLDocument doc;
    doc.Root()->SetName(QStringLiteral("TSysOp"));
    TSysOpFile file{*this};
    file.Write(*doc.Root());
    if (!doc.SaveToFile(FileName, false, Error))
        return false;
    // The name is the user's now: a later language change keeps it.
    FMadeSectName.clear();
    return true;
}

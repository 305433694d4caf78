/*
 * Applies named resets to the option objects that TVojSoft holds, and lists and removes the cloud
 * sign-ins. ApplyOpReset is the way in: "All" goes to ResetAll, which resets, saves and reloads
 * the style in one go, while any other tag is looked up in a table of small functions. Those
 * change one module or one preset, and the Modified flag tells the caller that the page now counts
 * as changed. The sign-in functions stand apart from this and work on the backup folder.
 */
#include "shell/settings/VojOpResets.h"

#include "core/cloud/VojSecretStore.h"

#include "controls/style/VojStyleAdjust.h"
#include "controls/style/VojStyleManager.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <functional>

namespace {

TVojFateOp &Fate(TVojSoft &S)
{
    return *S.VojFate->VojFateOp;
}
TVojHouseOp &House(TVojSoft &S)
{
    return S.VojHouse->VojHouseOp();
}

// The 八字, 紫微 and 命名 pages share the one Fate object, so a single Init stands for them here, while
// the table below resets them separately through InitBg, InitGv and InitName. A new module needs a
// line here as well as a tag in the table.
void InitEveryOption(TVojSoft &S)
{
    Fate(S).Init();
    S.VojDivin->VojDivinOp().Init();
    S.VojPlum->VojPlumOp().Init();
    S.VojBgDivin->VojBgDivinOp().Init();
    S.VojGvDivin->VojGvDivinOp().Init();
    S.VojCMDJ->VojCMDJOp().Init();
    S.VojGold->VojGoldOp().Init();
    S.VojSixz->VojSixzOp().Init();
    S.VojSelday->VojSeldayOp->Init();
    House(S).Init();
}

// Puts the interface style the settings now name on screen at once: that
// file when the style folder has it, else the delivered default, as the
// program does at start.
void ReloadStyle(TVojSoft &S)
{
    const QString chosen = S.SysOp->StyleFile;
    // The test for an empty name is needed: the path would then be the style folder itself, which
    // exists, and the folder would be loaded as a style.
    const QString file = !chosen.isEmpty() && QFileInfo::exists(StyleFolder() + chosen)
                             ? StyleFolder() + chosen
                             : StyleFolder() + QStringLiteral("Android.fsf");
    // The light or dark flag is read from the list background of the style just loaded, so it can
    // only follow a successful load; after a failed one the old flag stays.
    if (TStyleManager::LoadActiveStyle(file))
        S.IsStyleLight = IsLightColor(TAlphaColor(GetListViewBackgroundColor()));
}

// The order matters. The settings are reset first, because ReloadStyle and UpdateLangID read the
// new StyleFile and LangID, and SyncDateOp runs before OpSave so that its result is saved too. At
// the end both font scales are equal, so a comparison of the two finds no change.
void ResetAll(TVojSoft &S)
{
    TSysOp &op = *S.SysOp;
    op.Init(true);
    InitEveryOption(S);
    S.SyncDateOp();
    S.OpSave();
    S.UpdateLangID(op.LangID);
    ReloadStyle(S);
    op.FontScaleLast = op.FontScale;
}

using TReset = std::function<void(TVojSoft &, const TOpResetArgs &)>;

// Built once, on the first lookup. The tags are case-sensitive and stand without "Def.": "House21"
// is found, "Def.House21" is not.
const QHash<QString, TReset> &Resets()
{
    static const QHash<QString, TReset> resets{
        {QStringLiteral("Bg"), [](TVojSoft &S, const TOpResetArgs &) { Fate(S).InitBg(); }},
        {QStringLiteral("Gv"), [](TVojSoft &S, const TOpResetArgs &) { Fate(S).InitGv(true); }},
        {QStringLiteral("Name"), [](TVojSoft &S, const TOpResetArgs &) { Fate(S).InitName(); }},
        {QStringLiteral("ZZGV"), [](TVojSoft &S, const TOpResetArgs &) { Fate(S).InitOp_ZZGV(); }},
        {QStringLiteral("ZYGV"), [](TVojSoft &S, const TOpResetArgs &) { Fate(S).InitOp_ZYGV(); }},
        {QStringLiteral("SHGV"), [](TVojSoft &S, const TOpResetArgs &) { Fate(S).InitOp_SHGV(); }},
        {QStringLiteral("DJGV"), [](TVojSoft &S, const TOpResetArgs &) { Fate(S).InitOp_DJGV(); }},
        {QStringLiteral("Selday"), [](TVojSoft &S, const TOpResetArgs &) { S.VojSelday->VojSeldayOp->Init(); }},
        {QStringLiteral("Divin"), [](TVojSoft &S, const TOpResetArgs &) { S.VojDivin->VojDivinOp().Init(); }},
        {QStringLiteral("Plum"), [](TVojSoft &S, const TOpResetArgs &) { S.VojPlum->VojPlumOp().Init(); }},
        {QStringLiteral("BgDivin"), [](TVojSoft &S, const TOpResetArgs &) { S.VojBgDivin->VojBgDivinOp().Init(); }},
        {QStringLiteral("GvDivin"), [](TVojSoft &S, const TOpResetArgs &) { S.VojGvDivin->VojGvDivinOp().Init(); }},
        {QStringLiteral("CMDJ"), [](TVojSoft &S, const TOpResetArgs &) { S.VojCMDJ->VojCMDJOp().Init(); }},
        {QStringLiteral("Gold"), [](TVojSoft &S, const TOpResetArgs &) { S.VojGold->VojGoldOp().Init(); }},
        {QStringLiteral("Sixz"), [](TVojSoft &S, const TOpResetArgs &) { S.VojSixz->VojSixzOp().Init(); }},
        {QStringLiteral("CMDJSect"),
         [](TVojSoft &S, const TOpResetArgs &A) { S.VojCMDJ->VojCMDJOp().InitOp(A.CMDJSect, A.FromMp); }},
        {QStringLiteral("NowCMDJOp"),
         [](TVojSoft &S, const TOpResetArgs &) {
             // Without a NowCMDJOp the options stay as they are, but the tag still counts as a
             // known reset.
             if (S.NowCMDJOp)
                 S.VojCMDJ->VojCMDJOp().Assign(*S.NowCMDJOp);
         }},
        {QStringLiteral("House21"), [](TVojSoft &S, const TOpResetArgs &) { House(S).Init21(); }},
        {QStringLiteral("House61"), [](TVojSoft &S, const TOpResetArgs &) { House(S).Init61(); }},
        {QStringLiteral("House22"), [](TVojSoft &S, const TOpResetArgs &) { House(S).Init22(); }},
        {QStringLiteral("House23"), [](TVojSoft &S, const TOpResetArgs &) { House(S).Init23(); }},
        {QStringLiteral("House60"), [](TVojSoft &S, const TOpResetArgs &) { House(S).Init60(); }},
        {QStringLiteral("Star99Doc"), [](TVojSoft &S, const TOpResetArgs &) { House(S).Init22_Star99Doc(); }},
    };
    return resets;
}

} // namespace

bool ApplyOpReset(TVojSoft &Soft, const QString &Tag, const TOpResetArgs &Args, bool &Modified)
{
    if (Tag == QLatin1String("All")) {
        ResetAll(Soft);
        Modified = false;
        return true;
    }
    // An unknown tag returns false and leaves Modified untouched, so the caller has to give it a
    // value beforehand.
    const auto found = Resets().constFind(Tag);
    if (found == Resets().cend())
        return false;
    (*found)(Soft, Args);
    Modified = true;
    return true;
}

// One path for each login key, whether or not the file exists.
QStringList CloudLoginFiles()
{
    const QDir folder(BackupFolder());
    QStringList files;
    for (const QString &key : LoginKeys())
        files << folder.filePath(key + QStringLiteral(".ini"));
    return files;
}

int DeleteCloudLogins()
{
    return RemoveLogins(BackupFolder());
}

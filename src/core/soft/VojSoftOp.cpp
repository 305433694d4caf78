// Settings and chart options of a section: "SysOp<n>.set" through the
// settings object and "MpOp<n>.set" with one element per options class.
#include "core/soft/VojSoft.h"

#include "core/settings/VojSettingsError.h"
#include "core/settings/VojSettingsText.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojOpBase.h"
#include "engines/card/VojGvDivin.h"
#include "engines/cmdj/VojCMDJ.h"
#include "engines/divin/VojBgDivin.h"
#include "engines/divin/VojDivin.h"
#include "engines/house/VojHouse.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/xml/VojXML.h"
#include "foundation/platform/VojFolders.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// An options class: the modules it serves and its three file operations
// (each given the module number, negative for all).
struct TOpClass
{
    std::vector<int> Modules;
    std::function<void(const TVojXMLItem &Root, int No)> Load;
    std::function<void(TVojXMLItem &Root, int No)> Delete;
    std::function<void(TVojXMLItem &Root, int No)> Save;

    bool Serves(int VojSoftNo1) const
    {
        return VojSoftNo1 < 0 || std::find(Modules.begin(), Modules.end(), VojSoftNo1) != Modules.end();
    }
};

TOpClass BaseClass(TVojOpBase &Op, std::vector<int> Modules)
{
    return {std::move(Modules), [&Op](const TVojXMLItem &Root, int) { Op.LoadFromXML(Root); },
            [&Op](TVojXMLItem &Root, int) { Op.DeleteFromXML(Root); },
            [&Op](TVojXMLItem &Root, int) { Op.SaveToXML(Root); }};
}

// The natal options write their calendar options directly under the root
// and one element per section.
TOpClass NatalClass(TVojFateOp &Op)
{
    return {{1, 3, 6, 13, 14},
            [&Op](const TVojXMLItem &Root, int No) { Op.LoadFromXML(Root, No); },
            [&Op](TVojXMLItem &Root, int No) {
                Op.DeleteFromXML(Root, No);
                const int at = Root.Find(QStringLiteral("TVojDateOp"));
                if (at >= 0)
                    Root.DelItem(Root.Items(at));
            },
            [&Op](TVojXMLItem &Root, int No) { Op.SaveToXML(Root, No); }};
}

// The options classes in the order of loading, deleting and saving.
std::vector<TOpClass> OpClasses(const TVojSoft &Soft)
{
    return {
        NatalClass(*Soft.VojFate->VojFateOp),
        BaseClass(Soft.VojDivin->VojDivinOp(), {5}),
        BaseClass(Soft.VojPlum->VojPlumOp(), {15}),
        BaseClass(Soft.VojBgDivin->VojBgDivinOp(), {16}),
        BaseClass(Soft.VojGvDivin->VojGvDivinOp(), {22}),
        BaseClass(Soft.VojCMDJ->VojCMDJOp(), {2}),
        BaseClass(Soft.VojGold->VojGoldOp(), {11}),
        BaseClass(Soft.VojSixz->VojSixzOp(), {12}),
        BaseClass(*Soft.VojSelday->VojSeldayOp, {4}),
        BaseClass(Soft.VojHouse->VojHouseOp(), {8, 9, 10, 20, 21}),
    };
}

// Only a plain file of the folder is taken over: a link there would read
// a file outside it.
bool CopyLegacySettings(const QString &Legacy, const QString &Sect0)
{
    const QFileInfo info(Legacy);
    return info.isFile() && !info.isSymLink() && QFile::copy(Legacy, Sect0);
}

} // namespace

QString TVojSoft::MpOpSectPathFile(int SectNo1)
{
    return UserFolder() + QStringLiteral("MpOp%1.set").arg(SectNo1 % SysOpSectCount);
}

void TVojSoft::OpLoad(bool SetSleep)
{
    // The single settings file of older versions becomes section 0 once.
    const QString legacy = UserFolder() + QStringLiteral("SysOp.set");
    const QString sect0 = TSysOp::SysOpSectPathFile(0);
    if (QFileInfo::exists(legacy) && !QFileInfo::exists(sect0) && !CopyLegacySettings(legacy, sect0)) {
        // The defaults stand in this time; the user hears why.
        const QString note = Translate(QStringLiteral("LegacySettingsNotCopied"));
        if (!StartNote.contains(note))
            StartNote += (StartNote.isEmpty() ? QString() : QStringLiteral("\n")) + note;
    }
    SysOp->OpLoad(SetSleep);
    MpOpLoad(-1, SysOp->MpOpSectSrn);
    NowCMDJOp->Assign(VojCMDJ->VojCMDJOp());
}

bool TVojSoft::OpSectSwitch(int Chosen, QString *Error)
{
    // Both files are read through before anything changes: once the number
    // moved, the next save would put the section that was current over the
    // damaged file, and its values under the chosen section's number.
    for (const QString &path : {TSysOp::SysOpSectPathFile(Chosen), MpOpSectPathFile(Chosen)}) {
        if (!QFileInfo::exists(path))
            continue;
        TVojXMLDocument doc;
        try {
            LoadSettingsDocument(doc, path);
        } catch (const EVojSettingsError &e) {
            if (Error)
                *Error = e.Message();
            return false;
        }
    }
    SysOp->MpOpSectSrn = Chosen;
    OpLoad(true);
    return true;
}

bool TVojSoft::OpSave(QString *Error)
{
    // Each file is written whole or kept as it was; a failure names the
    // file (both when both fail).
    QString settingsError, optionsError;
    const bool settings = SysOp->OpSave(&settingsError);
    const bool options = MpOpSave(-1, SysOp->MpOpSectSrn, &optionsError);
    if (Error) {
        QStringList errors;
        if (!settings)
            errors << settingsError;
        if (!options)
            errors << optionsError;
        *Error = errors.join(QLatin1Char('\n'));
    }
    // The dictionary settings may have changed: the name's characters are
    // looked up again at the next analysis.
    VojFate->ReloadWord();
    return settings && options;
}

void TVojSoft::MpOpLoad(int VojSoftNo1, int SectNo1)
{
    const QString path = MpOpSectPathFile(SectNo1);
    if (!QFileInfo::exists(path))
        return;
    TVojXMLDocument doc;
    LoadSettingsDocument(doc, path);
    for (const TOpClass &c : OpClasses(*this))
        if (c.Serves(VojSoftNo1))
            c.Load(*doc.Root(), VojSoftNo1);
}

bool TVojSoft::MpOpSave(int VojSoftNo1, int SectNo1, QString *Error)
{
    const QString path = MpOpSectPathFile(SectNo1);
    TVojXMLDocument doc;
    doc.Root()->SetName(QStringLiteral("MpOp"));
    if (VojSoftNo1 >= 0 && QFileInfo::exists(path)) {
        // The other modules' options stay; a damaged file is not replaced
        // by one that would hold only this module's.
        try {
            LoadSettingsDocument(doc, path);
        } catch (const EVojSettingsError &e) {
            if (Error)
                *Error = e.Message();
            return false;
        }
        for (const TOpClass &c : OpClasses(*this))
            if (c.Serves(VojSoftNo1))
                c.Delete(*doc.Root(), VojSoftNo1);
    }
    for (const TOpClass &c : OpClasses(*this))
        if (c.Serves(VojSoftNo1))
            c.Save(*doc.Root(), VojSoftNo1);
    return doc.SaveToFile(path, false, Error);
}

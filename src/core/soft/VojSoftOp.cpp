// Settings and chart options of a section: "SysOp<n>.set" through the
// settings object and "MpOp<n>.set" with one element per options class.
#include "core/soft/VojSoft.h"

#include "core/settings/VojSettingsError.h"
#include "core/settings/VojSettingsText.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojOpBase.h"
#include "engines/card/VojGvDivin.h"
#include "foundation/lang/VojConsts.h"
#include "foundation/xml/VojXML.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

// An options class with the modules it serves.
struct TOpClass
{
    TVojOpBase *Op;
    std::vector<int> Modules;

    bool Serves(int VojSoftNo1) const
    {
        return VojSoftNo1 < 0 || std::find(Modules.begin(), Modules.end(), VojSoftNo1) != Modules.end();
    }
};

// The options classes in the order of loading, deleting and saving.
std::vector<TOpClass> OpClasses(const TVojSoft &Soft)
{
    return {
        {&Soft.VojGvDivin->VojGvDivinOp(), {22}},
    };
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
    if (QFileInfo::exists(legacy) && !QFileInfo::exists(sect0))
        QFile::copy(legacy, sect0);
    SysOp->OpLoad(SetSleep);
    MpOpLoad(-1, SysOp->MpOpSectSrn);
}

bool TVojSoft::OpSave(QString *Error)
{
    const bool settings = SysOp->OpSave(Error);
    QString optionsError;
    const bool options = MpOpSave(-1, SysOp->MpOpSectSrn, &optionsError);
    if (!options && settings && Error)
        *Error = optionsError;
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
            c.Op->LoadFromXML(*doc.Root());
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
                c.Op->DeleteFromXML(*doc.Root());
    }
    for (const TOpClass &c : OpClasses(*this))
        if (c.Serves(VojSoftNo1))
            c.Op->SaveToXML(*doc.Root());
    return doc.SaveToFile(path, false, Error);
}

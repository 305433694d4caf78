#include "screens/divination/VojCastFormsRegistry.h"

#include "screens/divination/FrmEditDivin.h"
#include "screens/divination/FrmEditSSS.h"
#include "screens/records/VojCastForms.h"

#include "shell/frames/VojFrameField.h"

#include <QObject>
#include <QWidget>

namespace {

// The forms of one opener's window, freed with it.
class TCastFormHost : public QObject
{
public:
    explicit TCastFormHost(QWidget *Owner) : QObject(Owner), owner(Owner)
    {
        setObjectName(QStringLiteral("CastFormHost"));
    }

    static TCastFormHost *Of(QWidget *Owner)
    {
        if (auto *host = Owner->findChild<TCastFormHost *>(QStringLiteral("CastFormHost"), Qt::FindDirectChildrenOnly))
            return host;
        return new TCastFormHost(Owner);
    }

    QWidget *owner;
    TFrameField<TEditDivinFrame> EditDivinFrame;
    TFrameField<TEditSSSFrame> EditSSSFrame;
};

void ShowEditDivin(QWidget *Owner, const TCastFormRequest &Request, std::function<void(bool)> Done)
{
    if (!Owner)
        return;
    TCastFormHost *host = TCastFormHost::Of(Owner);
    TEditDivinFrame *frame = host->EditDivinFrame.Ensure(host->owner);
    frame->ShowFrame(Request.Caption,
                     [host, frame, Done](QObject *) {
                         host->EditDivinFrame.DeferRelease(host);
                         if (Done)
                             Done(frame->ModalResult == mrOk);
                     },
                     TEditDivinType(Request.Type), Request.IsNew);
}

void ShowEditSSS(QWidget *Owner, const TCastFormRequest &Request, std::function<void(bool)> Done)
{
    if (!Owner)
        return;
    TCastFormHost *host = TCastFormHost::Of(Owner);
    TEditSSSFrame *frame = host->EditSSSFrame.Ensure(host->owner);
    frame->ShowFrame(Request.Caption,
                     [host, frame, Done](QObject *) {
                         host->EditSSSFrame.DeferRelease(host);
                         if (Done)
                             Done(frame->ModalResult == mrOk);
                     },
                     TEditSSSType(Request.Type), Request.IsNew);
}

} // namespace

void RegisterCastForms()
{
    RegisterCastForm(TCastFormRequest::TKind::Divin, ShowEditDivin);
    RegisterCastForm(TCastFormRequest::TKind::SSS, ShowEditSSS);
}

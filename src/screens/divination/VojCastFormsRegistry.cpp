#include "screens/divination/VojCastFormsRegistry.h"

#include "screens/divination/FrmEditDivin.h"
#include "screens/divination/FrmEditSSS.h"
#include "screens/chart/VojCastForms.h"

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

// Shows the host's form of kind F (created at the first use) for Request;
// Done learns on close whether the user confirmed.
template <class F, class T>
void ShowCastForm(TFrameField<F> TCastFormHost::*Field, QWidget *Owner, const TCastFormRequest &Request,
                  std::function<void(bool)> Done)
{
    if (!Owner)
        return;
    TCastFormHost *host = TCastFormHost::Of(Owner);
    F *frame = (host->*Field).Ensure(host->owner);
    frame->ShowFrame(
        Request.Caption,
        [host, Field, frame, Done](QObject *) {
            (host->*Field).DeferRelease(host);
            if (Done)
                Done(frame->ModalResult == mrOk);
        },
        T(Request.Type), Request.IsNew);
}

} // namespace

void RegisterCastForms()
{
    RegisterCastForm(TCastFormRequest::TKind::Divin, [](QWidget *Owner, const TCastFormRequest &Request,
                                                        std::function<void(bool)> Done) {
        ShowCastForm<TEditDivinFrame, TEditDivinType>(&TCastFormHost::EditDivinFrame, Owner, Request, std::move(Done));
    });
    RegisterCastForm(TCastFormRequest::TKind::SSS, [](QWidget *Owner, const TCastFormRequest &Request,
                                                      std::function<void(bool)> Done) {
        ShowCastForm<TEditSSSFrame, TEditSSSType>(&TCastFormHost::EditSSSFrame, Owner, Request, std::move(Done));
    });
}

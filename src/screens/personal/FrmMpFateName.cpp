// The naming module of the personal chart screen: the name chart in the
// module's stored kind, its taps and the entry buttons over an empty chart.
#include "screens/personal/FrmMpFate.h"

#include "screens/personal/FrmInputComp.h"

#include "charts/name/VojMpName.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/VojLangWords.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

TVojCustomPaint *TMpFateFrame::CreateNameChart(int View)
{
    auto *chart = new TVojMpName(nullptr, CoreSoft);
    chart->NameMpType = TNameMpType(std::clamp(View, int(mmNameMp), int(mmCompMp)));
    chart->OnSelClick = [this](QObject *) { OnMpNameSelClick(); };
    return chart;
}

void TMpFateFrame::OnMpNameSelClick()
{
    auto *chart = dynamic_cast<TVojMpName *>(NowMp);
    if (!chart)
        return;
    if (chart->SelTag == 0) {
        OnMpDateBirClick();
        return;
    }
    if (chart->SelTag == 1) {
        SetModuleView(6, int(chart->NameMpType));
        ShowInputButtons();
    }
}

void TMpFateFrame::ShowInputButtons()
{
    auto *chart = dynamic_cast<TVojMpName *>(NowMp);
    if (!chart || !CoreSoft)
        return;
    const bool naming = CoreSoft->NowVojSoft == 6;
    const bool comp = chart->NameMpType == TNameMpType::Comp;
    const TVojFate &fate = *CoreSoft->VojFate;
    const auto place = [this](QPushButton *Button, bool Visible) {
        Button->setVisible(Visible);
        if (!Visible)
            return;
        // 120 x 60 as designed, or wider for a longer word ("Enter the
        // company"), so that it is never cut.
        Button->setFixedSize(std::max(120, Button->sizeHint().width() + 16), 60);
        Button->move((MpLayout->width() - Button->width()) / 2, (MpLayout->height() - Button->height()) / 2);
        Button->raise();
    };
    place(InputNameButton, naming && !comp && fate.NameLayout.NameAll == 0);
    place(InputCompButton, naming && comp && fate.CompLayout.CompAll == 0);
}

bool TMpFateFrame::AskText(const std::function<bool(const QString &, QString &)> &Hook, const QString &Caption,
                           QString &Value)
{
    if (Hook)
        return Hook(Caption, Value);
    bool ok = false;
    Value = QInputDialog::getText(this, Caption, QString(), QLineEdit::Normal, Value, &ok);
    return ok;
}

void TMpFateFrame::InputNameButtonClick()
{
    if (!CoreSoft)
        return;
    QString name;
    if (!AskText(NameQuery, Translate(QStringLiteral("InputName")), name) || name.trimmed().isEmpty())
        return;
    TMyData &data = CoreSoft->MyData();
    data.NameSrc = name.trimmed();
    // A record with a row keeps the name there; one not stored yet keeps it
    // until it is saved.
    if (data.Key > 0) {
        if (CoreSoft->MyDataToDB_Name(data) < 0)
            MessageBoxFrameShow(Translate(QStringLiteral("DBSaveError")), 140);
        else
            BirChanged = true;
    }
    CoreSoft->AccName();
    SetModuleView(6, mmNameMp);
    ShowMp();
}

void TMpFateFrame::InputCompFrameShow()
{
    if (!CoreSoft)
        return;
    TInputCompFrame *frame = InputCompFrame.Ensure();
    frame->CompanyEdit->setText(CoreSoft->MyData().CompanySrc);
    frame->CompanySubEdit->setText(CoreSoft->MyData().CompanySubSrc);
    frame->ShowFrame([this](QObject *) { InputCompFrameClose(); });
}

void TMpFateFrame::InputCompFrameClose()
{
    TInputCompFrame *frame = InputCompFrame.Frame();
    InputCompFrame.DeferRelease(this);
    if (!frame || frame->ModalResult != mrOk || !CoreSoft)
        return;
    TMyData &data = CoreSoft->MyData();
    const QString comp = frame->CompanyEdit->text(), sub = frame->CompanySubEdit->text();
    if (comp != data.CompanySrc || sub != data.CompanySubSrc) {
        data.CompanySrc = comp;
        data.CompanySubSrc = sub;
        if (data.Key > 0) {
            if (CoreSoft->MyDataToDB_Company(data) < 0)
                MessageBoxFrameShow(Translate(QStringLiteral("DBSaveError")), 140);
            else
                BirChanged = true;
        }
        CoreSoft->AccComp();
    }
    SetModuleView(6, mmCompMp);
    ShowMp();
}

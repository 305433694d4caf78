// The naming module of the personal chart screen: the name chart in the
// module's stored kind, its taps and the entry buttons over an empty chart.
#include "screens/personal/FrmMpFate.h"

#include "charts/name/VojMpName.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/VojLangWords.h"

#include <QPushButton>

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
        RunHelpProg(Translate(QStringLiteral("BgInfo")), QStringLiteral("BgInfo"));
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
        Button->setFixedSize(120, 60);
        Button->move((MpLayout->width() - Button->width()) / 2, (MpLayout->height() - Button->height()) / 2);
        Button->raise();
    };
    place(InputNameButton, naming && !comp && fate.NameLayout.NameAll == 0);
    place(InputCompButton, naming && comp && fate.CompLayout.CompAll == 0);
}

#include "shell/settings/FrmDgHide.h"

#include "shell/settings/VojOpItem.h"

#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <QHBoxLayout>
#include <QListWidget>

namespace {
constexpr int NoStemRow = 10;
}

TDgHideFrame::TDgHideFrame(QWidget *AOwner) : TOpDialogFrame(QStringLiteral("DgHideFrame"), AOwner)
{
    QStringList rows = Term::Stem.mid(0, 10);
    rows << Translate(QStringLiteral("NoDgHide"));
    auto *layout = new QHBoxLayout(Body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (int i = 0; i < 3; ++i)
        ListView_[i] = NewChoiceList(Body, QStringLiteral("ListView%1").arg(i), rows);
    // Position 0 stands on the right.
    for (int i = 2; i >= 0; --i)
        layout->addWidget(ListView_[i], 1);
    TranslateFrame();
}

void TDgHideFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int DG1, const QString &DgHideData1)
{
    Open(Caption1, std::move(DoClose1));
    DG = DG1;
    DgHideData = DgHideData1;
    for (int i = 0; i < 3; ++i) {
        const QChar c = CharAt(DgHideData1, i, QLatin1Char('-'));
        SelectRow(ListView_[i], c.isDigit() ? c.digitValue() : NoStemRow);
    }
}

void TDgHideFrame::TakeValue()
{
    DgHideData.clear();
    for (QListWidget *list : ListView_) {
        const int row = SelectedRow(list);
        DgHideData += row < 0 || row == NoStemRow ? QStringLiteral("-") : QString::number(row);
    }
}

/*
 * Builds the font picker as one list in the shared dialog body and turns the selected row into a
 * family name. The constructor makes the list but no rows; ShowFrame opens the dialog and fills
 * the list, and the owner's close handler then asks SelectedFamily for the result.
 */
#include "shell/settings/FrmFont.h"

#include "shell/frames/VojFrameManager.h"
#include "shell/frames/VojInterfaceStyle.h"

#include "foundation/lang/VojLangWords.h"
#include "foundation/widgets/VojFontListBox.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TFontFrame::TFontFrame(QWidget *AOwner) : TOpDialogFrame(QStringLiteral("FontFrame"), AOwner)
{
    CaptionLabel->setText(QStringLiteral("設定字型"));
    FontListView = new QListWidget(Body);
    FontListView->setObjectName(QStringLiteral("FontListView"));
    FontListView->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *layout = new QVBoxLayout(Body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FontListView);
    if (InterfaceStyleLight().value_or(false)) {
        QPalette pal = FontListView->palette();
        pal.setColor(QPalette::Highlight, QColor(0x00, 0x80, 0x00));
        FontListView->setPalette(pal);
    }
    TranslateFrame();
}

void TFontFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const QString &FontName,
                           const QString &DefaultName)
{
    Open(Caption1, std::move(DoClose1));
    // Renewed on each showing, even when the rows are kept, because SelectedFamily falls back to
    // it.
    defaultName_ = DefaultName;
    if (FontListView->count() == 0) {
        // A family that is not installed selects the default row.
        FillFontListBox(FontListView, FontName, Translate(QStringLiteral("FontSample")));
        // A current row of -1 becomes 0, so a freshly filled list starts with a row selected.
        SelectRow(FontListView, qMax(FontListView->currentRow(), 0));
    }
    TFrameManager::InitNativeEdit(this);
}

QString TFontFrame::SelectedFamily() const
{
    // The selection decides, not the current row, so a cleared list gives an empty family.
    const int row = SelectedRow(FontListView);
    if (row < 0)
        return QString();
    // The default row stands for the default family, so OK never hands
    // back an empty one.
    const QString family = FontListView->item(row)->data(FontItemDetailRole).toString();
    return family.isEmpty() ? defaultName_ : family;
}

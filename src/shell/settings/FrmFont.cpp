#include "shell/settings/FrmFont.h"

#include "shell/frames/VojFrameManager.h"
#include "shell/frames/VojInterfaceStyle.h"

#include "foundation/lang/VojLangWords.h"

#include <QFontDatabase>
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

void TFontFrame::FillFonts(const QString &DefaultName)
{
    auto *first = new QListWidgetItem(Translate(QStringLiteral("DefFont")), FontListView);
    first->setData(Qt::UserRole, DefaultName);
    first->setSizeHint(QSize(0, 36));
    const QString sample = Translate(QStringLiteral("FontSample"));
    for (const QString &family : QFontDatabase::families()) {
        auto *item = new QListWidgetItem(sample + family, FontListView);
        item->setFont(QFont(family));
        item->setData(Qt::UserRole, family);
        item->setSizeHint(QSize(0, 36));
    }
}

void TFontFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const QString &FontName,
                           const QString &DefaultName)
{
    Open(Caption1, std::move(DoClose1));
    if (FontListView->count() == 0) {
        FillFonts(DefaultName);
        // A family that is not installed (or the default itself) selects the
        // default row, so OK never hands back an empty family.
        int row = 0;
        for (int i = 1; i < FontListView->count() && row == 0; ++i)
            if (FontListView->item(i)->data(Qt::UserRole).toString() == FontName)
                row = i;
        SelectRow(FontListView, row);
    }
    TFrameManager::InitNativeEdit(this);
}

QString TFontFrame::SelectedFamily() const
{
    const int row = SelectedRow(FontListView);
    return row < 0 ? QString() : FontListView->item(row)->data(Qt::UserRole).toString();
}

#include "shell/settings/FrmSysOp.h"

#include "shell/settings/FrmChange4.h"
#include "shell/settings/FrmColor.h"
#include "shell/settings/FrmDgHide.h"
#include "shell/settings/FrmFont.h"
#include "shell/settings/FrmSysOpRow.h"
#include "shell/settings/VojOpDisplay.h"
#include "shell/settings/VojOpPageWords.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPassword.h"
#include "shell/dialogs/VojListReturn.h"
#include "shell/dialogs/FrmPhotoEdit.h"
#include "shell/dialogs/VojSaveErrorText.h"
#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/html/VojFrameBars.h"
#include "shell/frames/VojFrameManager.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/FrmMemo.h"

#include "controls/style/VojControlHelpers.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/widgets/VojKeyboard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TSysOpFrame::TSysOpFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("SysOpFrame"), TFrameShowType::Margin, 360, 600, AOwner), OwnerFrame(AOwner)
{
    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    TopToolBar = top.Bar;
    OkButton = top.OkButton;
    CancelButton = top.CancelButton;
    CaptionLabel = top.CaptionLabel;
    OpListView = new QListWidget(DialogPanel);
    OpListView->setObjectName(QStringLiteral("OpListView"));
    OpListView->setSelectionMode(QAbstractItemView::SingleSelection);
    FollowSelectionColours(OpListView);
    OpListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CheckToolBar = NewSelToolBar(DialogPanel);
    CheckToolBar->setObjectName(QStringLiteral("CheckToolBar"));
    const TSelectAllButtons selectAll = NewSelectAllButtons(CheckToolBar);
    SelAllButton = selectAll.SelAllButton;
    UnSelAllButton = selectAll.UnSelAllButton;
    auto *bar = new QHBoxLayout(CheckToolBar);
    bar->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(SelAllButton);
    bar->addWidget(UnSelAllButton);
    bar->addStretch(1);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(OpListView, 1);
    layout->addWidget(CheckToolBar);
    OpCB = new QComboBox(this);
    OpCB->setObjectName(QStringLiteral("OpCB"));
    OpCB->setProperty(ComboItemHeightProperty, 44);
    OpCB->hide();
    ImageCB = new QComboBox(this);
    ImageCB->setObjectName(QStringLiteral("ImageCB"));
    ImageCB->setProperty(ComboItemHeightProperty, 44);
    ImageCB->hide();
    connect(OkButton, &QToolButton::clicked, this, &TSysOpFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TSysOpFrame::CancelButtonClick);
    connect(SelAllButton, &QPushButton::clicked, this, [this] { SelAllButtonClick(SelAllButton); });
    connect(UnSelAllButton, &QPushButton::clicked, this, [this] { SelAllButtonClick(UnSelAllButton); });
    connect(OpListView, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *Item) { OpListViewItemClickEx(OpListView->row(Item)); });
    TakeRowOnReturn(OpListView, [this](int Row) { OpListViewItemClickEx(Row); });
    connect(OpCB, &QComboBox::activated, this, &TSysOpFrame::OpCBChange);
    connect(ImageCB, &QComboBox::activated, this, &TSysOpFrame::ImageCBChange);
    BackButton = CancelButton;
    TranslateFrame();
}

TSysOpFrame::~TSysOpFrame()
{
    // An open list restores its rows when it hides, which must happen while
    // its box is still whole.
    OpCB->hidePopup();
    ImageCB->hidePopup();
    // The screens of other layers go with the page, attached or not.
    delete WordListFrame.data();
    delete LLFrame.data();
}

TVojSoft *TSysOpFrame::CoreSoftRef()
{
    return CoreSoft;
}

void TSysOpFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int OpVojSoft1, const QString &OpStr,
                            std::uint32_t Color1, bool LargeImage1)
{
    AttachFrame(Caption1.isEmpty() ? Caption1 : CoreSoft->SysOp->WithMpOpSect(Caption1));
    OpVojSoft = OpVojSoft1;
    FinishShow(std::move(DoClose1));
    color_ = Color1;
    if (InterfaceStyleLight().value_or(false)) {
        QPalette pal = OpListView->palette();
        pal.setColor(QPalette::Highlight, QColor::fromRgba(Color1));
        pal.setColor(QPalette::HighlightedText, Qt::black);
        OpListView->setPalette(pal);
    }
    IsModify = false;
    IsClose = false;
    saveFailShown_ = false;
    const QString text = GlobalLang ? GlobalLang->ConvertC2C(OpStr, true) : OpStr;
    LoadOpItems(text, LargeImage1);
    OpToForm();
}

void TSysOpFrame::LoadOpItems(const QString &OpStr, bool LargeImage1)
{
    largeImage_ = LargeImage1;
    OpListView->setUpdatesEnabled(false);
    OpListView->clear();
    OpList = ParseOpPage(OpStr);
    LocalizeOpPage(OpList);
    const int height = LargeImage1 ? 100 : 44;
    for (int row = 0; row < int(OpList.Items.size()); ++row) {
        TOpItem &op = OpList.Items[size_t(row)];
        auto *item = new QListWidgetItem(OpListView);
        if (op.IsHeading()) {
            item->setText(op.Text);
            item->setFlags(Qt::ItemIsEnabled);
            // A section bar in the style's button colours: the list's
            // alternate colour is the platform's light grey whatever the
            // style, and the style's light text vanished on it.
            item->setBackground(OpListView->palette().button());
            item->setForeground(OpListView->palette().buttonText());
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setSizeHint(QSize(0, 30));
            continue;
        }
        item->setSizeHint(QSize(0, height));
        // The row's tap toggles its check (the list itself does not), so a
        // tap on the text and one on the box do the same.
        if (OpList.CheckMode)
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // A school preset's row shows the preset's number.
        const TOpKeyParts key = SplitOpKey(op.KeyID);
        const QString badge = key.Prefix == QLatin1String("CMDJSect") ? key.Rest : QString();
        auto *widget = new TOpRowWidget(op.Text, op.Kind == QLatin1String("v") ? QString() : op.Kind,
                                        OpList.ShowsIcon(row), op.More() && !OpList.CheckMode, LargeImage1, OpListView,
                                        badge);
        OpListView->setItemWidget(item, widget);
        op.Value = ReadOpValue(Scope(), op.KeyID);
    }
    CheckToolBar->setVisible(OpList.CheckMode);
    OpListView->setUpdatesEnabled(true);
}

int TSysOpFrame::RowOf(const QString &Key) const
{
    for (size_t i = 0; i < OpList.Items.size(); ++i)
        if (OpList.Items[i].KeyID == Key)
            return int(i);
    return -1;
}

TOpRowWidget *TSysOpFrame::RowWidget(int Row) const
{
    return qobject_cast<TOpRowWidget *>(OpListView->itemWidget(OpListView->item(Row)));
}

void TSysOpFrame::OpToForm()
{
    // Blue on a light list, yellow on a dark one: the interface style
    // decides, as it decides the list's ground (the list's palette may still
    // be the platform's).
    const bool light = InterfaceStyleLight().value_or(OpListView->palette().color(QPalette::Base).lightness() >= 128);
    const std::uint32_t detailColor = light ? 0xFF0000FF : 0xFFFFFF00;
    for (int row = 0; row < int(OpList.Items.size()); ++row) {
        TOpItem &op = OpList.Items[size_t(row)];
        if (op.IsHeading())
            continue;
        const TOpDetail detail = OpDetail(Scope(), op, OpList.CheckMode);
        if (OpList.CheckMode)
            OpListView->item(row)->setCheckState(op.Value.toInt() != 0 ? Qt::Checked : Qt::Unchecked);
        TOpRowWidget *widget = RowWidget(row);
        if (!widget)
            continue;
        if (detail.IsColor)
            widget->SetSwatch(op.Value.toUInt());
        else
            widget->SetDetail(detail.Text, detailColor);
    }
    ShowSelectionColours(OpListView);
}

void TSysOpFrame::FormToOp()
{
    if (NowProDataDG >= 0 && NowProDataID >= 0 && RowOf(QStringLiteral("ProDataStar.0")) >= 0)
        CoreSoft->VojFate->VojFateOp->ProData[NowProDataDG][NowProDataID].clear();
    for (const TOpItem &op : OpList.Items)
        if (!op.IsHeading())
            WriteOpValue(Scope(), op.KeyID, op.Value);
    if (OpList.HaveDgHideData)
        CoreSoft->VojFate->VojFateOp->SyncDgHideData();
}

void TSysOpFrame::OkButtonClick()
{
    FormToOp();
    CoreSoft->SyncDateOp();
    ModalResult = mrOk;
    SysOpCloseStep(true);
}

void TSysOpFrame::CancelButtonClick()
{
    // Cancel saves too (a page's immediate actions are already made): a
    // failed save keeps the page once and says so; a second Cancel leaves.
    ModalResult = mrCancel;
    SysOpCloseStep(!saveFailShown_);
}

void TSysOpFrame::SysOpCloseStep(bool StayIfUnsaved)
{
    QString error;
    const bool saved = CoreSoft->OpSave(&error);
    if (!saved && StayIfUnsaved) {
        // The user asked to save: the page stays with the choices, says
        // why, and the next Back asks again.
        IsModify = true;
        saveFailShown_ = true;
        MessageBoxFrameShow(SaveErrorText(error), 180);
        return;
    }
    if (!saved && !error.isEmpty())
        qWarning("%s", qPrintable(error));
    if (NowProDataDG >= 0 && NowProDataID >= 0)
        NowProDataID = -1;
    else if (NowProDataDG >= 0 && RowOf(QStringLiteral("ProDataID.0")) >= 0)
        NowProDataDG = -1;
    CloseFrame(ModalResult);
}

void TSysOpFrame::FrameKeyUp(QObject *, int &Key, QChar &, Qt::KeyboardModifiers)
{
    if (Key == vkMenu) {
        Key = 0;
        return;
    }
    if (Key != vkHardwareBack && Key != vkEscape)
        return;
    if (GlobalVKStateHandler && GlobalVKStateHandler->IsKeyboardShow())
        return;
    Key = 0;
    // With unsaved choices the question decides how the page closes: OK
    // writes and closes with 1, Cancel closes with 2. Either way the page
    // closes, and saves, once.
    if (IsModify)
        MessageDlgFrameShow(Translate(QStringLiteral("SaveOp")), QStringLiteral("SaveOp"));
    else
        CancelButton->click();
}

void TSysOpFrame::NowClose()
{
    SysOpCloseStep();
}

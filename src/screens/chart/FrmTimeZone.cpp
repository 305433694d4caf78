/*
 * Lets the user pick one time zone and stores its ID in the caller's object. The rows come from
 * the shared zone dictionary and are kept between showings; each showing takes the new object,
 * clears the filter and selects the row of the object's present zone. Typing only hides rows, so
 * row numbers stay the same. OK closes with mrOk once the object has accepted the ID, and a choice
 * that cannot be stored ends like a cancel, after a notice.
 */
#include "screens/chart/FrmTimeZone.h"

#include "screens/chart/VojScreenLanguage.h"

#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/VojFrameBars.h"

#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneDic.h"
#include "controls/toast/VojToast.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Holds the bare zone ID of a row, because the row's text joins name and ID and could not be
// compared with an object's ID.
constexpr int IdRole = Qt::UserRole + 1;

// Loads the zone dictionary from the delivered files when it is still empty.
void EnsureZoneDictionary()
{
    // A dictionary that already holds IDs is not read again here, even if the language folder has
    // changed since.
    if (ZoneDictionary && ZoneDictionary->IDList().isEmpty())
        ZoneDictionary->Init(DataFolder() + QStringLiteral("TimeZone.id"),
                             LangFolder() + LangFolderName() + QStringLiteral("/TimeZone.lng"));
}
} // namespace

TTimeZoneFrame::TTimeZoneFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("TimeZoneFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    TopToolBar = top.Bar;
    CancelButton = top.CancelButton;
    OkButton = top.OkButton;
    CaptionLabel = top.CaptionLabel;
    CaptionLabel->setText(QStringLiteral("設定時區"));
    SearchEdit = new QLineEdit(DialogPanel);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setClearButtonEnabled(true);
    TimeZoneListView = new QListWidget(DialogPanel);
    TimeZoneListView->setObjectName(QStringLiteral("TimeZoneListView"));
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(SearchEdit);
    layout->addWidget(TimeZoneListView, 1);
    ApplyLightListTheme(TimeZoneListView, ListThemeGreen);
    connect(OkButton, &QToolButton::clicked, this, &TTimeZoneFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TTimeZoneFrame::CancelButtonClick);
    // textChanged also fires when code changes the text, so the clear() in ShowFrame runs the
    // filter too and brings hidden rows back.
    connect(SearchEdit, &QLineEdit::textChanged, this, &TTimeZoneFrame::SearchEditChange);
    BackButton = CancelButton;
    BackKeyboardTest = false;
    TranslateFrame();
}

void TTimeZoneFrame::FillList()
{
    if (!ZoneDictionary)
        return;
    const QStringList &ids = ZoneDictionary->IDList();
    const QStringList &names = ZoneDictionary->NameList();
    TimeZoneListView->setUpdatesEnabled(false);
    for (int i = 0; i < ids.size(); ++i) {
        // The two lists run in parallel; where the names are fewer, the ID stands in for the name.
        // With both in the text, the search finds a zone by either.
        auto *item = new QListWidgetItem(names.value(i, ids.at(i)) + QStringLiteral("\n") + ids.at(i));
        item->setData(IdRole, ids.at(i));
        TimeZoneListView->addItem(item);
    }
    TimeZoneListView->setUpdatesEnabled(true);
}

void TTimeZoneFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TVojTimeZone *VojTimeZone1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    // A list that stayed empty, as it does without a dictionary, is tried again at the next
    // showing.
    if (TimeZoneListView->count() == 0) {
        EnsureZoneDictionary();
        FillList();
        CaptionLabel->setText(CaptionLabel->text() + QStringLiteral(" (%1)").arg(TimeZoneListView->count()));
    }
    VojTimeZone_ = VojTimeZone1;
    SearchEdit->clear();
    // Drops the choice of the last showing, so that an ID missing from the list leaves no row
    // selected and OK then stores nothing.
    TimeZoneListView->setCurrentRow(-1);
    const QString id = VojTimeZone_ ? VojTimeZone_->ID() : QString();
    for (int i = 0; i < TimeZoneListView->count(); ++i) {
        if (TimeZoneListView->item(i)->data(IdRole).toString() == id) {
            TimeZoneListView->setCurrentRow(i);
            TimeZoneListView->scrollToItem(TimeZoneListView->item(i));
            break;
        }
    }
}

void TTimeZoneFrame::SearchEditChange(const QString &Text)
{
    const QString needle = Text.trimmed();
    for (int i = 0; i < TimeZoneListView->count(); ++i) {
        QListWidgetItem *item = TimeZoneListView->item(i);
        item->setHidden(!needle.isEmpty() && !item->text().contains(needle, Qt::CaseInsensitive));
    }
}

void TTimeZoneFrame::OkButtonClick()
{
    QListWidgetItem *item = TimeZoneListView->currentItem();
    // The tests run left to right, so SetID is reached only with a selected row and an object to
    // write to. When it returns false, the click falls through to the notice and mrCancel.
    if (item && item->isSelected() && VojTimeZone_ && VojTimeZone_->SetID(item->data(IdRole).toString())) {
        CloseFrame(mrOk);
        return;
    }
    ShowToastStill(Translate(QStringLiteral("SetNo")), 0xD9000000);
    CloseFrame(mrCancel);
}

void TTimeZoneFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

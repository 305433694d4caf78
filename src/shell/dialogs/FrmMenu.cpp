#include "shell/dialogs/FrmMenu.h"

#include "shell/dialogs/FrmMenuRow.h"
#include "shell/dialogs/VojListReturn.h"
#include "shell/frames/VojInterfaceStyle.h"

#include "controls/style/VojCalloutRectangle.h"
#include "controls/style/VojControlHelpers.h"
#include "controls/style/VojImageDM.h"
#include "controls/style/VojStyleManager.h"

#include <QGraphicsDropShadowEffect>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 DarkMenu = 0xFF000000;
constexpr quint32 LightMenu = 0xFFFFFFFF;

} // namespace

TMenuFrame::TMenuFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("MenuFrame"), TFrameShowType::FixSize, 320, 480, AOwner)
{
    // The frame's free area takes the taps that close the menu; nothing
    // below is dimmed.
    BackRectangle->SetFillColor(Qt::transparent);
    connect(BackRectangle, &TBackRectangle::Clicked, this, &TMenuFrame::FrameClick);
    DialogPanel->hide();
    MenuCalloutRectangle = new TCalloutRectangle(this);
    MenuCalloutRectangle->setObjectName(QStringLiteral("MenuCalloutRectangle"));
    MenuCalloutRectangle->resize(120, 296);
    MenuCalloutRectangle->SetRadius(5);
    MenuCalloutRectangle->SetCalloutWidth(23);
    MenuCalloutRectangle->SetCalloutLength(11);
    auto *shadow = new QGraphicsDropShadowEffect(MenuCalloutRectangle);
    shadow->setColor(QColor(0, 0, 0, 153));
    MenuCalloutRectangle->setGraphicsEffect(shadow);
    MenuListView = new QListWidget(MenuCalloutRectangle);
    MenuListView->setObjectName(QStringLiteral("MenuListView"));
    MenuListView->setFrameShape(QFrame::NoFrame);
    MenuListView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    MenuListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MenuListView->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(MenuListView, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *Item) { MenuListViewItemClickEx(MenuListView->row(Item), false); });
    TakeRowOnReturn(MenuListView, [this](int Row) { MenuListViewItemClickEx(Row, false); });
    SetMenuColor(DarkMenu);
    TranslateFrame();
}

void TMenuFrame::MenuClear()
{
    MenuAry.clear();
    MenuButtonAry.clear();
    MenuAll = -1;
}

void TMenuFrame::AddMenu(const QString &Str, const QString &HaveButton)
{
    MenuAry.append(Str);
    MenuButtonAry.append(HaveButton);
    MenuAll = int(MenuAry.size()) - 1;
}

void TMenuFrame::ImageVisible(bool Visible1)
{
    imagesShown_ = Visible1;
    for (int i = 0; i < MenuListView->count(); ++i)
        if (TMenuRow *row = Row(i))
            row->SetImageVisible(Visible1);
}

void TMenuFrame::SetItemImageIndex(int Index, int ImageIndex)
{
    TMenuRow *row = Row(Index);
    if (!row)
        return;
    const QImage picture = ImageDM && ImageIndex >= 0 ? ImageDM->MenuImageList.Bitmap(ImageIndex) : QImage();
    // The dark bubble hid the green tick at 1.7:1.
    row->SetImage(ReadableMark(picture, MenuCalloutRectangle->FillColor()));
}

void TMenuFrame::SetMenuColor(quint32 C)
{
    auto *shadow = static_cast<QGraphicsDropShadowEffect *>(MenuCalloutRectangle->graphicsEffect());
    QPalette pal = MenuListView->palette();
    if (C == DarkMenu) {
        MenuCalloutRectangle->SetFillColor(QColor::fromRgba(0xFF595959));
        pal.setColor(QPalette::Base, QColor::fromRgba(0xFF595959));
        pal.setColor(QPalette::Text, Qt::white);
        pal.setColor(QPalette::Highlight, QColor::fromRgba(0xFF3C3C3C));
        shadow->setOffset(3 * std::cos(M_PI / 4), 3 * std::sin(M_PI / 4));
        shadow->setBlurRadius(0.3 * 20);
    } else if (C == LightMenu) {
        MenuCalloutRectangle->SetFillColor(Qt::white);
        pal = QPalette();
        pal.setColor(QPalette::Base, Qt::white);
        shadow->setOffset(0, 0);
        shadow->setBlurRadius(0.6 * 20);
    } else {
        return;
    }
    MenuListView->setPalette(pal);
}

QColor TMenuFrame::TextColorFor(const QString &StyleFile) const
{
    const std::optional<bool> light = InterfaceStyleLight();
    if (!light)
        return QColor();
    const bool defaultStyle = StyleFile.isEmpty() || StyleFile == QLatin1String(DefaultStyleFile);
    if (!defaultStyle)
        return *light ? QColor::fromRgba(0xFF000000) : QColor::fromRgba(0xFFFFFFFF);
    return *light ? QColor::fromRgba(0xFFFFFF00) : QColor::fromRgba(0xFF0000FF);
}

TMenuRow *TMenuFrame::Row(int Index) const
{
    QListWidgetItem *item = MenuListView->item(Index);
    return item ? qobject_cast<TMenuRow *>(MenuListView->itemWidget(item)) : nullptr;
}

void TMenuFrame::RebuildList()
{
    MenuListView->clear();
    for (int i = 0; i < MenuAry.size(); ++i) {
        const QString &text = MenuAry[i];
        const bool header = text.startsWith(QLatin1Char('-'));
        auto *item = new QListWidgetItem(MenuListView);
        item->setSizeHint(QSize(0, header ? HeaderHeight : ItemHeight));
        auto *row = new TMenuRow(header ? text.mid(1) : text, MenuButtonAry.value(i), header);
        if (header) {
            item->setFlags(Qt::ItemIsEnabled);
            ++HeaderCount;
        } else {
            ++MenuCount;
        }
        if (textColor_.isValid())
            row->SetTextColor(textColor_);
        row->SetImageVisible(imagesShown_);
        connect(row->Button, &QPushButton::clicked, this, [this, i] {
            MenuListViewButtonClick(i);
            MenuListViewItemClickEx(i, true);
        });
        MenuListView->setItemWidget(item, row);
    }
}

void TMenuFrame::ShowFrame(TNotifyEvent DoClose1, const QRectF &DesRect1, float Width1, bool, const QString &StyleFile1)
{
    DesRect = DesRect1;
    AttachFrame(QString());
    FinishShow(std::move(DoClose1));
    MenuCount = 0;
    HeaderCount = 0;
    // The style's item colour, moved only as far as it must be to read on
    // the bubble (pure blue or black on the dark bubble could not be read).
    textColor_ = TextColorFor(StyleFile1);
    if (textColor_.isValid())
        textColor_ = ReadableOn(textColor_, MenuCalloutRectangle->FillColor());
    RebuildList();
    MenuCalloutRectangle->resize(MenuWidth(Width1), MenuCalloutRectangle->height());
    MenuIndex = -1;
    MenuListView->clearSelection();
    SizeMenu();
    FollowRect(MenuCalloutRectangle, DesRect, 0, 0, 4);
    MenuListView->setGeometry(MenuCalloutRectangle->contentsRect().x(), MenuCalloutRectangle->contentsRect().y(),
                              MenuCalloutRectangle->contentsRect().width(), MenuListView->height());
    MenuCalloutRectangle->raise();
    // The arrows and Return go to the menu, not to the button under it that
    // opened it (arrows on a button of a group would check the next one).
    // The highlight still starts on the first entry the keys reach.
    MenuListView->setFocus(Qt::PopupFocusReason);
    MenuListView->setCurrentIndex(QModelIndex());
    shownSize_ = size();
    RsizeClose = true;
}

int TMenuFrame::MenuWidth(float Width1) const
{
    // As wide as the longest row (and no narrower than asked), up to the
    // window: a cut item is no item.
    int need = int(Width1);
    const int inset = 10 + MenuListView->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < MenuListView->count(); ++i)
        if (const TMenuRow *row = Row(i))
            need = std::max(need, row->NeededWidth() + inset);
    return std::min(need, std::max(int(Width1), width() - 10));
}

void TMenuFrame::SizeMenu()
{
    const double b = MenuCalloutRectangle->CalloutLength() + 10;
    const double f = height() / 2.0 > DesRect.top() ? height() - DesRect.bottom() : DesRect.top();
    const int n = ItemHeight * MenuCount + HeaderHeight * HeaderCount;
    const int listHeight = f > n ? n : std::max(0, int(std::lround(f - b - 5)));
    MenuListView->resize(MenuCalloutRectangle->width() - 10, listHeight);
    MenuListView->verticalScrollBar()->setValue(0);
    MenuCalloutRectangle->resize(MenuCalloutRectangle->width(), listHeight + int(b));
}

void TMenuFrame::FrameResize()
{
    if (RsizeClose) {
        // Only a real change of size after the showing closes the menu.
        if (size() == shownSize_)
            return;
        RsizeClose = false;
        CloseMenu();
        return;
    }
    ApplyFrameLayout(this, MenuCalloutRectangle, FrameShowData);
    SizeMenu();
}

void TMenuFrame::MenuListViewButtonClick(int)
{
    MenuButtonDown = true;
}

void TMenuFrame::MenuListViewItemClickEx(int Row, bool OnButton)
{
    if (!OnButton)
        MenuButtonDown = false;
    const bool header = Row >= 0 && Row < MenuAry.size() && MenuAry[Row].startsWith(QLatin1Char('-'));
    MenuIndex = Row >= 0 && Row < MenuAry.size() && !header ? Row : -1;
    CloseMenu();
}

void TMenuFrame::FrameClick()
{
    MenuIndex = -1;
    CloseMenu();
}

void TMenuFrame::FrameKeyUp(QObject *, int &Key, QChar &, Qt::KeyboardModifiers)
{
    if (Key == vkMenu || Key == vkHardwareBack || Key == vkEscape) {
        Key = 0;
        FrameClick();
    }
}

void TMenuFrame::CloseMenu()
{
    RsizeClose = false;
    // A chosen entry may open a message at once: the menu is gone before
    // it, not drawn behind it until the deferred release.
    hide();
    CloseFrame(ModalResult);
}

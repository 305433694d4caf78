#include "shell/main/VojModuleListView.h"

#include "controls/style/VojControlHelpers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int TagRole = Qt::UserRole;
constexpr int HeaderRole = Qt::UserRole + 1;
constexpr int PictureSize = 40;

} // namespace

TModuleListRow::TModuleListRow(const QString &Text1, const QImage &Picture, QWidget *Parent) : QWidget(Parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(10);
    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("I"));
    Image->setFixedSize(PictureSize, PictureSize);
    if (!Picture.isNull())
        Image->setPixmap(QPixmap::fromImage(
            Picture.scaled(PictureSize, PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    FName = Text1;
    Text = new QLabel(Text1, this);
    Text->setObjectName(QStringLiteral("Text"));
    QFont font = Text->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    Text->setFont(font);
    // A long name takes a second line rather than running on under the
    // quick button when the list is narrow.
    Text->setWordWrap(true);
    Text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Button = new QPushButton(this);
    Button->setObjectName(QStringLiteral("TextButton"));
    Button->hide();
    layout->addWidget(Image);
    layout->addWidget(Text, 1);
    layout->addWidget(Button);
}

void TModuleListRow::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    QString text = FName;
    const int room = Text->contentsRect().width();
    if (room > 0 && Text->fontMetrics().horizontalAdvance(FName) > room) {
        // The space before the first Han character parts the English name
        // from the Chinese one.
        const qsizetype han =
            std::find_if(FName.cbegin(), FName.cend(), [](QChar C) { return C.script() == QChar::Script_Han; }) -
            FName.cbegin();
        if (han > 0 && han < FName.size() && FName.at(han - 1) == QLatin1Char(' '))
            text = FName.left(han - 1) + QLatin1Char('\n') + FName.mid(han);
    }
    if (Text->text() != text)
        Text->setText(text);
}

void TModuleListRow::ShowButton(const QString &ButtonText, int Width, int Height)
{
    Button->setText(ButtonText);
    Button->setFixedWidth(Width);
    if (Height > 0)
        Button->setFixedHeight(Height);
    Button->show();
}

TModuleListView::TModuleListView(QWidget *Parent) : QListWidget(Parent)
{
    setObjectName(QStringLiteral("SoftListView"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FollowSelectionColours(this);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *Item) { emit ModuleTapped(Item->data(TagRole).toInt(), false); });
}

QListWidgetItem *TModuleListView::NewItem(int Module, int Height, bool Header)
{
    auto *item = new QListWidgetItem(this);
    item->setData(TagRole, Module);
    item->setData(HeaderRole, Header);
    item->setSizeHint(QSize(0, Height));
    return item;
}

void TModuleListView::AddHeader(const QString &Text)
{
    QListWidgetItem *item = NewItem(0, HeaderHeight, true);
    item->setText(Text);
    item->setFlags(Qt::ItemIsEnabled);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    // The style's selection colours keep the header readable, dark or light.
    item->setBackground(palette().highlight());
    item->setForeground(palette().highlightedText());
}

TModuleListRow *TModuleListView::AddModule(int Module, const QString &Text, const QImage &Picture)
{
    QListWidgetItem *item = NewItem(Module, ItemHeight, false);
    auto *row = new TModuleListRow(Text, Picture);
    setItemWidget(item, row);
    connect(row->Button, &QPushButton::clicked, this, [this, item] {
        setCurrentItem(item);
        emit ModuleTapped(item->data(TagRole).toInt(), true);
    });
    return row;
}

void TModuleListView::AddFooter(const QString &Text)
{
    QListWidgetItem *item = NewItem(0, ItemHeight, false);
    item->setText(Text);
    item->setFlags(Qt::ItemIsEnabled);
}

int TModuleListView::Tag(int Row) const
{
    const QListWidgetItem *row = item(Row);
    return row ? row->data(TagRole).toInt() : 0;
}

bool TModuleListView::IsHeader(int Row) const
{
    const QListWidgetItem *row = item(Row);
    return row && row->data(HeaderRole).toBool();
}

int TModuleListView::HeaderCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += IsHeader(i) ? 1 : 0;
    return n;
}

QList<int> TModuleListView::Modules() const
{
    QList<int> modules;
    for (int i = 0; i < count(); ++i)
        if (Tag(i) > 0)
            modules << Tag(i);
    return modules;
}

TModuleListRow *TModuleListView::ModuleRow(int Module) const
{
    for (int i = 0; i < count(); ++i)
        if (Tag(i) == Module)
            return qobject_cast<TModuleListRow *>(itemWidget(item(i)));
    return nullptr;
}

void TModuleListView::TapRow(int Row, bool OnButton)
{
    QListWidgetItem *row = item(Row);
    if (!row)
        return;
    auto *widget = qobject_cast<TModuleListRow *>(itemWidget(row));
    if (OnButton && widget && !widget->Button->isHidden()) {
        widget->Button->click();
        return;
    }
    setCurrentItem(row);
    emit itemClicked(row);
}

void TModuleListView::keyPressEvent(QKeyEvent *Event)
{
    const bool confirm = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (confirm && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && currentItem()) {
        if (const int module = currentItem()->data(TagRole).toInt(); module > 0)
            emit ModuleTapped(module, false);
        Event->accept();
        return;
    }
    QListWidget::keyPressEvent(Event);
}

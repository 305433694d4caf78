#include "controls/style/VojTreeViewHelper.h"

#include "foundation/lang/VojLangWords.h"

#include <QMessageBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

std::function<void(const QString &)> messageHandler;

void ShowTreeMessage(const QString &Text)
{
    if (messageHandler) {
        messageHandler(Text);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Information, QString(), Text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Draws the rows' frames in their colour after the standard painting, and
// an item's shown text in place of its own.
class TRowFrameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem *Option, const QModelIndex &Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        const QVariant shown = Index.data(TreeShownTextRole);
        if (Index.column() == 0 && shown.isValid())
            Option->text = shown.toString();
    }
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QStyledItemDelegate::paint(Painter, Option, Index);
        const uint color = Index.siblingAtColumn(0).data(TreeRowFrameColorRole).toUInt();
        if (color == 0)
            return;
        Painter->save();
        Painter->setPen(QPen(QColor::fromRgba(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        Painter->setBrush(Qt::NoBrush);
        Painter->drawRect(QRectF(Option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
        Painter->restore();
    }
};

void EnsureFrameDelegate(QTreeWidget *Tree)
{
    if (Tree && !dynamic_cast<TRowFrameDelegate *>(Tree->itemDelegate()))
        Tree->setItemDelegate(new TRowFrameDelegate(Tree));
}

// Every item in the tree's global order (an item before its children).
void Collect(QTreeWidgetItem *Item, QList<QTreeWidgetItem *> &Out)
{
    Out.append(Item);
    for (int i = 0; i < Item->childCount(); ++i)
        Collect(Item->child(i), Out);
}

QList<QTreeWidgetItem *> GlobalItems(const QTreeWidget *Tree)
{
    QList<QTreeWidgetItem *> all;
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        Collect(Tree->topLevelItem(i), all);
    return all;
}

bool ContainsAny(const QString &Text, const QStringList &Parts)
{
    return std::any_of(Parts.begin(), Parts.end(),
                       [&Text](const QString &p) { return Text.contains(p, Qt::CaseSensitive); });
}

void SetRowFrame(QTreeWidgetItem *Item, unsigned Color)
{
    Item->setData(0, TreeRowFrameColorRole, Color);
    EnsureFrameDelegate(Item->treeWidget());
}

} // namespace

void SetItemShownText(QTreeWidgetItem *Item, const QString &Text)
{
    if (!Item)
        return;
    Item->setData(0, TreeShownTextRole, Text.isEmpty() ? QVariant() : QVariant(Text));
    EnsureFrameDelegate(Item->treeWidget());
}

QString ItemShownText(const QTreeWidgetItem *Item)
{
    if (!Item)
        return QString();
    const QVariant shown = Item->data(0, TreeShownTextRole);
    return shown.isValid() ? shown.toString() : Item->text(0);
}

QVariant TVojTreeViewItem::GetData_(const QString &Index) const
{
    return FData ? FData->value(Index) : QVariant();
}

void TVojTreeViewItem::SetData_(const QString &Index, const QVariant &Value)
{
    if (!FData)
        FData = std::make_unique<QHash<QString, QVariant>>();
    FData->insert(Index, Value);
}

int ItemTag(const QTreeWidgetItem *Item)
{
    return Item ? Item->data(0, TreeItemTagRole).toInt() : 0;
}
void SetItemTag(QTreeWidgetItem *Item, int Tag)
{
    Item->setData(0, TreeItemTagRole, Tag);
}

TVojTreeViewItem *CreateVojItem(QTreeWidget *Tree)
{
    auto *item = new TVojTreeViewItem();
    // The row's text takes the tree's own text colour, which belongs with
    // the ground the tree is drawn on in every style (the light look sets
    // both).
    item->setData(0, TreeRowFrameColorRole, TreeFrameGreen);
    EnsureFrameDelegate(Tree);
    UseLargeExpanders(Tree);
    return item;
}

void CheckItems(QTreeWidgetItem *Item1, bool State1)
{
    if (!Item1)
        return;
    Item1->setCheckState(0, State1 ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < Item1->childCount(); ++i)
        CheckItems(Item1->child(i), State1);
}

void CheckAll(QTreeWidget *Tree, bool State1)
{
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        CheckItems(Tree->topLevelItem(i), State1);
}

int FullCount(const QTreeWidget *Tree)
{
    return int(GlobalItems(Tree).size());
}

QTreeWidgetItem *LastItem(const QTreeWidget *Tree)
{
    if (Tree->topLevelItemCount() == 0)
        return nullptr;
    QTreeWidgetItem *item = Tree->topLevelItem(Tree->topLevelItemCount() - 1);
    while (item->childCount() > 0)
        item = item->child(item->childCount() - 1);
    return item;
}

QTreeWidgetItem *ItemByTag(const QTreeWidget *Tree, int Tag1)
{
    for (QTreeWidgetItem *item : GlobalItems(Tree))
        if (ItemTag(item) == Tag1)
            return item;
    return nullptr;
}

QTreeWidgetItem *FineNextText(const QTreeWidget *Tree, const QStringList &Text1)
{
    const QList<QTreeWidgetItem *> all = GlobalItems(Tree);
    QTreeWidgetItem *selected = Tree->currentItem();
    const int start = selected ? int(all.indexOf(selected)) + 1 : 0;
    if (all.size() < start)
        return selected;
    // An item is found by its own text and by the text it is shown with.
    const auto holds = [&Text1](const QTreeWidgetItem *Item) {
        return ContainsAny(Item->text(0), Text1) || ContainsAny(ItemShownText(Item), Text1);
    };
    for (int i = start; i < all.size(); ++i)
        if (holds(all[i]))
            return all[i];
    if (start > 0) {
        for (QTreeWidgetItem *item : all)
            if (holds(item))
                return item;
    }
    ShowTreeMessage(Translate(QStringLiteral("NotFound"))
                        .replace(QLatin1String("%s"), Text1.isEmpty() ? QString() : Text1.first()));
    return selected;
}

void SetTreeMessageHandler(std::function<void(const QString &)> Handler)
{
    messageHandler = std::move(Handler);
}

void DoApplyStyleLookup(QTreeWidget *Tree)
{
    QPalette pal = Tree->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::Base, QColor::fromRgba(TreeLightBackground));
        pal.setColor(g, QPalette::Text, Qt::black);
        pal.setColor(g, QPalette::Highlight, QColor::fromRgba(TreeLightSelection));
        pal.setColor(g, QPalette::HighlightedText, Qt::black);
    }
    Tree->setPalette(pal);
    // A tree with a style sheet of its own (item heights, row grounds) is
    // painted from the sheet, which the palette does not reach: the same
    // colours go into the sheet, once.
    const char *const Given = "vojTreeLookSheet";
    if (!Tree->styleSheet().isEmpty() && !Tree->property(Given).toBool()) {
        Tree->setProperty(Given, true);
        Tree->setStyleSheet(
            Tree->styleSheet() +
            QStringLiteral(" QTreeView { background-color: %1; color: black;"
                           " selection-background-color: %2; selection-color: black; }")
                .arg(QColor::fromRgba(TreeLightBackground).name(), QColor::fromRgba(TreeLightSelection).name()));
    }
}

void DoItemApplyStyleLookup(QTreeWidgetItem *Item)
{
    Item->setForeground(0, QBrush(Qt::black));
    UseLargeExpanders(Item->treeWidget());
}

void UseLargeExpanders(QTreeWidget *Tree)
{
    if (!Tree || Tree->property(TreeLargeExpanders).toBool())
        return;
    Tree->setProperty(TreeLargeExpanders, true);
    Tree->setIndentation(2 * Tree->indentation());
}

void DoDrawRectPaint_Green(QTreeWidgetItem *Item)
{
    SetRowFrame(Item, TreeFrameGreen);
}
void DoDrawRectPaint_Gray(QTreeWidgetItem *Item)
{
    SetRowFrame(Item, TreeFrameGray);
}

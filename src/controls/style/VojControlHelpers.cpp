/*
 * Places pop-up callouts and pictures, dresses buttons and sliders, opens combo lists with scaled
 * rows, and reads, scrolls and recolours list views. Most functions act once on the widget they
 * are given. Glyph buttons, open combo lists and followed lists need later reactions, so small
 * event-filter objects, owned by the widget they serve, stay behind and answer its resize, hide or
 * palette events. ScrollToCenter relies on HeightSums for its row positions, and the selection
 * colours keep their state in dynamic properties of the labels themselves.
 */
#include "controls/style/VojControlHelpers.h"

#include "controls/style/VojCalloutRectangle.h"

#include "foundation/graphics/VojChartDraw.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyledItemDelegate>

#include <cmath>

// The shift is measured from the present left and top, so R may start anywhere. A 10 x 20
// rectangle at (0, 0) with Point (50, 50) moves by 45 and 40, which puts its centre on (50, 50).
void SetCenterPoint(QRectF &R, const QPointF &Point)
{
    R.translate(Point.x() - R.width() / 2 - R.left(), Point.y() - R.height() / 2 - R.top());
}

QRectF FitRect(const QLabel *Image)
{
    const QPixmap pixmap = Image->pixmap();
    if (pixmap.isNull())
        return QRectF(0, 0, 0, 0);
    const QSizeF picture = pixmap.deviceIndependentSize();
    const QRectF local(QPointF(0, 0), QSizeF(Image->size()));
    // The smaller ratio wins so that both sides fit: a 100 x 50 picture in a 200 x 200 label gets
    // min(2, 4) = 2, becomes 200 x 100 and, once centred, runs from y = 50 to 150.
    const double scale = std::min(local.width() / picture.width(), local.height() / picture.height());
    QRectF r(0, 0, picture.width() * scale, picture.height() * scale);
    r.moveCenter(local.center());
    const double dpr = Image->devicePixelRatioF();
    // Rounds in device pixels and converts back: at a ratio of 1.5, 10.3 becomes round(15.45) /
    // 1.5 = 10. The four edges are snapped, not the size, so the result can differ from the exact
    // proportion by a fraction of a unit.
    auto snap = [dpr](double V) { return std::round(V * dpr) / dpr; };
    return QRectF(QPointF(snap(r.left()), snap(r.top())), QPointF(snap(r.right()), snap(r.bottom())));
}

QRectF FollowRect(TCalloutRectangle *Callout, const QRectF &DesRect, float OffsetX, float OffsetY, float ShadowOffset)
{
    // isVisibleTo asks whether the callout would show once its window does, so placing also works
    // before the window itself is on screen.
    if (!Callout || !Callout->isVisibleTo(Callout->window()))
        return QRectF();
    const QWidget *form = Callout->window();
    // A callout aligned to the client is measured against the whole screen instead of its window;
    // without a screen the window's size is used.
    const QSizeF area = Callout->AlignedToClient() && form->screen() ? QSizeF(form->screen()->size())
                                                                     : QSizeF(form->size());
    const double W = area.width();
    const double H = area.height();
    const QSizeF size(Callout->size());
    // The top edge of DesRect decides, not its centre: in a form 800 high, a top of 399 still puts
    // the callout below and a top of 400 puts it above.
    const bool below = H / 2 > DesRect.top();
    const QPointF c = DesRect.center();
    const double pw = Callout->CalloutWidth();
    Callout->SetCalloutPosition(below ? TCalloutPosition::Top : TCalloutPosition::Bottom);
    double x = 0;
    double offset = 0;
    if (c.x() - size.width() / 2 < 0) {
        x = ShadowOffset;
        // At an edge the callout can't be centred on the target, so the pointer moves instead.
        // With a callout 200 wide, a pointer 20 wide, a shadow offset of 8 and the target's centre
        // at 60, x is 8 and the offset is 60 - 10 - 8 = 42, which brings the pointer's middle back
        // to 60.
        offset = c.x() - pw / 2 - x;
    } else if (c.x() + size.width() / 2 > W) {
        x = W - size.width() - ShadowOffset;
        offset = c.x() - pw / 2 - x;
    } else {
        x = c.x() - size.width() / 2;
    }
    const int len = int(std::lround(Callout->CalloutLength()));
    double y = 0;
    if (below) {
        y = DesRect.bottom();
        // The side that carries the pointer gets its length on top of the usual 5: a length of 11
        // gives a padding of 16 there.
        Callout->SetPadding(QMargins(5, len + 5, 5, 5));
    } else {
        y = DesRect.top() - size.height();
        Callout->SetPadding(QMargins(5, 5, 5, len + 5));
    }
    const QPointF absolute(x, y);
    if (Callout->Align() != TCalloutAlign::None) {
        // Its alignment places an aligned callout: only the pointer moves.
        Callout->SetCalloutOffset(offset);
        return QRectF(absolute.x(), absolute.y(), 0, 0);
    }
    Callout->SetCalloutOffset(offset + OffsetX);
    const QPointF placed = absolute + QPointF(OffsetX, OffsetY);
    const QWidget *parent = Callout->parentWidget();
    // move() takes the parent's coordinates while the position was worked out in the window's.
    // With the parent at (20, 30), a callout meant for (120, 80) is moved to (100, 50).
    const QPoint parentTopLeft = parent ? parent->mapTo(form, QPoint(0, 0)) : QPoint(0, 0);
    Callout->move(QPointF(placed - QPointF(parentTopLeft)).toPoint());
    return QRectF(placed.x(), placed.y(), 0, 0);
}

bool ImageResource(QAbstractButton *Button, const QString &IDStr)
{
    QImage image;
    // On failure the button keeps the icon it had.
    if (!LoadBitmapFromRes(image, IDStr) || image.isNull())
        return false;
    Button->setIcon(QIcon(QPixmap::fromImage(image)));
    return true;
}

namespace {

// Keeps a button's icon filling the button less its glyph margins.
class TGlyphHook : public QObject
{
public:
    // The button is the QObject parent and so deletes the hook with itself. Apply runs here so
    // that the look doesn't wait for the first resize.
    TGlyphHook(QAbstractButton *Button, QMargins Margins, bool Left) : QObject(Button), margins_(Margins), left_(Left)
    {
        Button->installEventFilter(this);
        Apply(Button);
    }

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // The button already has its new size when the event arrives, so Apply can read it from
        // the button. Returning false lets the button handle the resize as usual.
        if (Event->type() == QEvent::Resize)
            Apply(static_cast<QAbstractButton *>(Watched));
        return false;
    }

private:
    void Apply(QAbstractButton *Button) const
    {
        // The icon is a square on the shorter side of what the margins leave: a 100 x 40 button
        // with 5 all round leaves 90 x 30 and gets a 30 pixel icon. A button smaller than its
        // margins gets 0, not a negative size.
        const QSize room = Button->size().shrunkBy(margins_);
        const int side = std::max(0, std::min(room.width(), room.height()));
        Button->setIconSize(QSize(side, side));
        // The hook owns the button's style sheet: each resize writes it again, so a sheet set
        // elsewhere is replaced, or cleared for the centred looks.
        Button->setStyleSheet(left_ ? QStringLiteral("text-align: left; padding-left: %1px;").arg(margins_.left())
                                    : QString());
    }

    QMargins margins_;
    bool left_;
};

void SetGlyphHook(QAbstractButton *Button, QMargins Margins, bool Left)
{
    for (QObject *c : Button->children())
        if (auto *old = dynamic_cast<TGlyphHook *>(c))
            delete old;
    new TGlyphHook(Button, Margins, Left);
}

void HideTrackHighlight(QSlider *Track)
{
    // The filled part is drawn in the highlight colour: make it the groove's.
    QPalette pal = Track->palette();
    // Qt picks the colour group by the window's activation and the widget's enabled state; a group
    // left out would bring the filled part back in that state.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::Highlight, Qt::transparent);
    Track->setPalette(pal);
}

// The delegate of an open combo list: rows of a fixed height.
class TRowHeightDelegate : public QStyledItemDelegate
{
public:
    TRowHeightDelegate(int Height, QObject *Parent) : QStyledItemDelegate(Parent), height_(Height) {}
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(Option, Index);
        // The width stays the one the text and icon ask for; just the height is fixed.
        s.setHeight(height_);
        return s;
    }
    int height_;
};

// Puts the list's own delegate back when the list closes.
class TDropDownRestore : public QObject
{
public:
    TDropDownRestore(QComboBox *Combo, QAbstractItemDelegate *Old, QAbstractItemDelegate *Temp)
        : QObject(Combo), combo_(Combo), old_(Old), temp_(Temp)
    {
        // The filter sits on the pop-up's window, because that is what gets hidden when the list
        // closes, whether or not an entry was chosen.
        Combo->view()->window()->installEventFilter(this);
    }
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() != QEvent::Hide)
            return false;
        // A combo destroyed with its list open hides the list on its way:
        // it is no combo any more by then, and the delegates go with it.
        auto *combo = qobject_cast<QComboBox *>(combo_);
        if (!combo)
            return false;
        combo->view()->setItemDelegate(old_);
        // Deletion is deferred for both: the view may still be busy with the delegate, and this
        // object is inside its own event filter. The hook serves a single closing; DropDown
        // creates a new one each time.
        temp_->deleteLater();
        Watched->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    // Kept as a plain QObject so that the cast in eventFilter can test at run time whether it is
    // still a combo box.
    QObject *combo_;
    QAbstractItemDelegate *old_;
    QAbstractItemDelegate *temp_;
};

} // namespace

void ApplyStyle_GlyphLeft(QAbstractButton *Button)
{
    SetGlyphHook(Button, QMargins(8, 0, 0, 0), true);
}
void ApplyStyle_GlyphCenter0(QAbstractButton *Button)
{
    SetGlyphHook(Button, QMargins(0, 0, 0, 0), false);
}
void ApplyStyle_GlyphCenter(QAbstractButton *Button)
{
    SetGlyphHook(Button, QMargins(5, 5, 5, 5), false);
}

void ApplyStyle_hHighLight(QSlider *Track)
{
    if (Track->orientation() == Qt::Horizontal)
        HideTrackHighlight(Track);
}

void ApplyStyle_vHighLight(QSlider *Track)
{
    if (Track->orientation() == Qt::Vertical)
        HideTrackHighlight(Track);
}

void DropDown(QComboBox *Combo, float Scale1)
{
    QAbstractItemView *view = Combo->view();
    // Not the list's own row height: that follows the interface font, which
    // the font scale has already grown.
    const int designed = Combo->property(ComboItemHeightProperty).toInt();
    const int base = designed > 0 ? designed : DesignedComboItemHeight;
    // Without the property, a scale of 1.25 gives rows of 44 x 1.25 = 55 pixels. The delegate must
    // be in place before showPopup, which sizes the list from its row heights.
    auto *temp = new TRowHeightDelegate(int(std::lround(base * Scale1)), Combo);
    QAbstractItemDelegate *old = view->itemDelegate();
    view->setItemDelegate(temp);
    new TDropDownRestore(Combo, old, temp);
    Combo->showPopup();
}

int DropDownItemHeight(const QComboBox *Combo)
{
    const QAbstractItemView *view = Combo->view();
    // Asks the delegate in place at the moment, so the scaled height is returned just while a list
    // opened by DropDown is showing.
    return Combo->count() > 0 ? view->sizeHintForRow(0) : 0;
}

QString SelectedText(const QAbstractItemView *View, const QString &NameStr)
{
    const QModelIndexList rows = View->selectionModel() ? View->selectionModel()->selectedIndexes() : QModelIndexList();
    if (rows.isEmpty())
        return QString();
    // With several items selected this is the first one the selection model reports, which need
    // not be the topmost.
    const QModelIndex index = rows.first();
    if (NameStr == QLatin1String("Text"))
        return index.data(Qt::DisplayRole).toString();
    return index.data(NamedTextsRole).toMap().value(NameStr).toString();
}

QList<int> HeightSums(const QListView *View)
{
    QList<int> sums{0};
    const QAbstractItemModel *model = View->model();
    const int rows = model ? model->rowCount(View->rootIndex()) : 0;
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model->index(r, 0, View->rootIndex());
        int h = 0;
        // A hidden row adds 0 but keeps its entry, so positions in the result still match model
        // rows: heights of 40, hidden and 60 give 0, 40, 40, 100.
        if (!View->isRowHidden(r)) {
            // Laid-out rows report their real height; before the first
            // layout the delegate's answer stands in.
            h = View->visualRect(index).height();
            if (h <= 0)
                h = View->sizeHintForRow(r);
        }
        sums.append(sums.last() + h);
    }
    return sums;
}

void ScrollToCenter(QListView *View, int AItemIndex, bool Ani)
{
    const QList<int> sums = HeightSums(View);
    // The sums hold one entry more than there are rows, so this also turns away an index equal to
    // the row count, and an empty list.
    if (AItemIndex < 0 || AItemIndex + 1 >= sums.size())
        return;
    // In per-item mode the bar would count rows, and a target in pixels would mean nothing to it.
    // The view stays in this mode afterwards.
    View->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    const int h = sums[AItemIndex + 1] - sums[AItemIndex];
    // Half of the free height goes above the row: with no spacing, a 40 pixel row at 400 in a 300
    // pixel viewport gives 400 - 130 = 270.
    const int target = View->spacing() + sums[AItemIndex] - (View->viewport()->height() - h) / 2;
    QScrollBar *bar = View->verticalScrollBar();
    if (!Ani) {
        bar->setValue(target);
        return;
    }
    auto *animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(200);
    animation->setEasingCurve(QEasingCurve::Linear);
    // setValue limits the target by itself, but an animation aimed past the end would have the bar
    // stop before the 200 ms are over. No start value is set, so it runs from the current
    // position.
    animation->setEndValue(std::clamp(target, bar->minimum(), bar->maximum()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ShowCursor(QWidget *Frame, Qt::CursorShape ACursor)
{
    if (Frame)
        Frame->setCursor(ACursor);
}

QWidget *NowPopupForm(const QComboBox *Combo)
{
    QWidget *popup = Combo->view()->window();
    // The pop-up's window outlives its closing, so visibility decides. The comparison keeps the
    // combo's own window from being taken for the list.
    return popup && popup != Combo->window() && popup->isVisible() ? popup : nullptr;
}

namespace {

// The label's own style sheet, kept while its row shows the selection's,
// and the selection's sheet it shows (empty when it shows its own).
constexpr const char *OwnSheetProperty = "VojOwnSheet";
constexpr const char *ChosenSheetProperty = "VojChosenSheet";

// Shows the selection's colours again when the list's colours change.
class TSelectionColours : public QObject
{
public:
    explicit TSelectionColours(QListWidget *List) : QObject(List), list_(List) { List->installEventFilter(this); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // The list already has its new palette when this event arrives, so the colour read from it
        // is the new one.
        if (Watched == list_ && Event->type() == QEvent::PaletteChange)
            ShowSelectionColours(list_);
        return false;
    }

private:
    QListWidget *list_;
};

} // namespace

void ShowSelectionColours(QListWidget *List)
{
    const QString chosen = QStringLiteral("color: %1;").arg(List->palette().color(QPalette::HighlightedText).name());
    for (int i = 0; i < List->count(); ++i) {
        QWidget *row = List->itemWidget(List->item(i));
        if (!row)
            continue;
        const bool selected = List->item(i)->isSelected();
        // Labels are found at any depth inside the row widget, but a row widget that is itself a
        // label isn't among its own children and stays as it is.
        for (QLabel *label : row->findChildren<QLabel *>()) {
            const QString shown = label->property(ChosenSheetProperty).toString();
            // True while the label still wears the sheet put on it here. If someone has set
            // another since, the two differ and that sheet counts as the label's own.
            const bool showsChosen = !shown.isEmpty() && label->styleSheet() == shown;
            if (selected) {
                // A sheet set since (a new value's colour) is the label's own.
                if (!showsChosen)
                    label->setProperty(OwnSheetProperty, label->styleSheet());
                // When the palette changes under a selected row, the saved own sheet is left alone
                // and just the selection's sheet is renewed; saving again would store the
                // selection's colour as the label's own.
                label->setProperty(ChosenSheetProperty, chosen);
                label->setStyleSheet(chosen);
            } else if (showsChosen) {
                // Reached just when the selection's sheet is still showing. A label given a new
                // sheet while selected keeps it when the row is deselected.
                label->setProperty(ChosenSheetProperty, QString());
                label->setStyleSheet(label->property(OwnSheetProperty).toString());
            }
        }
    }
}

void FollowSelectionColours(QListWidget *List)
{
    // Nothing is coloured by this call itself: a row selected beforehand waits for the next
    // selection or palette change, or for a call to ShowSelectionColours.
    QObject::connect(List, &QListWidget::itemSelectionChanged, List, [List] { ShowSelectionColours(List); });
    new TSelectionColours(List);
}

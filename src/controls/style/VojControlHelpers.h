#pragma once
// Small extensions of the standard widgets that the screens share: placing
// a pop-up bubble next to the control that opened it, the program's look of
// glyph buttons and track bars, combo lists with items scaled to the user's
// font, and list-view selections and scrolling.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QLabel;
class QListView;
class QListWidget;
class QSlider;
class QWidget;
class TCalloutRectangle;

// Moves R, keeping its size, so that its centre is Point.
void SetCenterPoint(QRectF &R, const QPointF &Point);

// The rectangle in which Image shows its picture: the picture's size in
// device-independent units fitted into the label's rectangle (kept in
// proportion, centred, also enlarged), snapped to the label's device
// pixels; empty when the label has no picture.
QRectF FitRect(const QLabel *Image);

// Places Callout next to DesRect (form coordinates): below it when DesRect
// lies in the upper half of the form, else above it, pointer towards its
// centre, kept inside the form ShadowOffset from the edges; the padding
// keeps the content clear of the pointer. Nothing when the callout is
// hidden. Returns the callout's absolute left and top (right and bottom
// carry no value).
QRectF FollowRect(TCalloutRectangle *Callout, const QRectF &DesRect, float OffsetX, float OffsetY, float ShadowOffset);

// Loads the program's picture IDStr into the button's icon; false when
// there is no such picture.
bool ImageResource(QAbstractButton *Button, const QString &IDStr);
// Glyph looks of icon buttons: the icon fills the button less the margins
// (left 8, or none, or 5 on every side), at the left or in the centre.
void ApplyStyle_GlyphLeft(QAbstractButton *Button);
void ApplyStyle_GlyphCenter0(QAbstractButton *Button);
void ApplyStyle_GlyphCenter(QAbstractButton *Button);

// Hides the filled part of a horizontal or vertical track bar.
void ApplyStyle_hHighLight(QSlider *Track);
void ApplyStyle_vHighLight(QSlider *Track);

// Name of the dynamic property that holds a combo box's designed item
// height; 0 or missing means the program's list row, DesignedComboItemHeight.
inline constexpr const char *ComboItemHeightProperty = "ItemHeight";
inline constexpr int DesignedComboItemHeight = 44;
// Opens the combo's list with items ItemHeight x Scale1 high; the designed
// height is back for the next opening.
void DropDown(QComboBox *Combo, float Scale1);
// The item height the combo's open list uses (for tests and screenshots).
int DropDownItemHeight(const QComboBox *Combo);

// Role of an item's named texts (a QVariantMap from name to text); the name
// "Text" is the item's display text.
inline constexpr int NamedTextsRole = 0x0100 + 40; // Qt::UserRole + 40
// The text named NameStr of the selected item; empty when nothing is
// selected or the item has no such text.
QString SelectedText(const QAbstractItemView *View, const QString &NameStr);
// The top of every row and the bottom of the last (one more entry than
// rows), in pixels from the top of the list.
QList<int> HeightSums(const QListView *View);
// Scrolls so that row AItemIndex stands in the middle of the view, at once
// or (Ani) in 0.2 s; nothing for an index outside the rows.
void ScrollToCenter(QListView *View, int AItemIndex, bool Ani);

// Sets the mouse cursor of Frame.
void ShowCursor(QWidget *Frame, Qt::CursorShape ACursor);
// The window of the combo's open list; null while the list is closed.
QWidget *NowPopupForm(const QComboBox *Combo);

// The labels of List's row widgets take the selection's text colour while
// their row is selected and their own colours again when it is not (a row
// widget's texts are not drawn by the list, so they would keep colours
// chosen for the list's ground on the selection's). ShowSelectionColours
// applies it at once, after a row's texts or colours were set anew.
void FollowSelectionColours(QListWidget *List);
void ShowSelectionColours(QListWidget *List);

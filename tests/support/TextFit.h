#pragma once
// Texts cut by their widget: a visible label or button whose text needs
// more room than the widget has (QFontMetrics against the geometry, through
// the widget's own size hint, which adds the style's margins), a list's
// chosen text wider than its field, an empty entry's prompt wider than the
// entry.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStyleOption>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <string>

namespace textfit {

// The room a framed button's words keep from each edge, so that they never
// touch its frame ("Defaults" edge to edge reads as cut).
inline constexpr int InnerMargin = 2;

inline QString Describe(const QWidget *W, const QString &Text, QSize Need)
{
    return QStringLiteral("%1 (%2) \"%3\": needs %4x%5, has %6x%7")
        .arg(W->objectName(), QString::fromLatin1(W->metaObject()->className()), Text)
        .arg(Need.width())
        .arg(Need.height())
        .arg(W->width())
        .arg(W->height());
}

// One line per cut text below Root (hidden widgets and those named in Skip,
// with what they hold, aside).
inline QStringList CutTexts(QWidget *Root, const QStringList &Skip = {})
{
    QStringList cut;
    std::function<void(QWidget *)> walk = [&](QWidget *w) {
        if (!w->isVisible() || Skip.contains(w->objectName()))
            return;
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty() && label->pixmap().isNull()) {
            const QRect room = label->contentsRect();
            const QFontMetrics metrics(label->font());
            if (label->wordWrap()) {
                const int need =
                    metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text()).height();
                if (need > room.height())
                    cut.append(Describe(w, label->text(), {room.width(), need}));
            } else if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) {
                const QSize need = metrics.size(0, label->text());
                if (need.width() > room.width() || need.height() > room.height())
                    cut.append(Describe(w, label->text(), need));
            }
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty()) {
            const QFontMetrics metrics(button->font());
            // The text alone (the frame's margins may overlap a full button),
            // its ink in height: a large mark's line is taller than its sign.
            const QSize need(metrics.size(Qt::TextShowMnemonic, button->text()).width(),
                             metrics.tightBoundingRect(button->text()).height());
            int room = button->width();
            if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
                room -= button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) + 4;
            else if (auto *push = qobject_cast<QPushButton *>(w); push && !push->isFlat())
                // The style's own margin and frame around a push button's
                // words. One with a style sheet of its own is drawn by the
                // sheet's style, its frame closer to the words: they keep
                // their own room from its edges as well.
                room -= button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                        2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) +
                        (button->styleSheet().isEmpty() ? 0 : 2 * InnerMargin);
            else if (auto *tool = qobject_cast<QToolButton *>(w); tool && !tool->autoRaise())
                room -= 2 * InnerMargin; // a framed button's words clear of its edges
            if (need.width() > room || need.height() > button->height())
                cut.append(Describe(w, button->text(), need));
        }
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->currentText().isEmpty()) {
            // The chosen text in the field beside the arrow.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            const int need = QFontMetrics(combo->font()).horizontalAdvance(combo->currentText());
            if (need > field.width())
                cut.append(Describe(w, combo->currentText(), {need, field.height()}));
        }
        if (auto *edit = qobject_cast<QLineEdit *>(w);
            edit && edit->text().isEmpty() && !edit->placeholderText().isEmpty()) {
            // The prompt of an empty entry inside its frame and margins.
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.lineWidth =
                edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
            const QMargins margins = edit->textMargins();
            const QRect room = edit->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(margins)
                                   .adjusted(2, 0, -2, 0); // the entry's own inner margin
            const int need = QFontMetrics(edit->font()).horizontalAdvance(edit->placeholderText());
            if (need > room.width())
                cut.append(Describe(w, edit->placeholderText(), {need, room.height()}));
        }
        for (QObject *child : w->children()) {
            if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
                walk(widget);
        }
    };
    walk(Root);
    return cut;
}

// The part of W that shows inside the widgets it sits in, up to Root.
inline QRect ShownPart(QWidget *W, QWidget *Root)
{
    QRect seen = W->rect();
    for (QWidget *w = W; w != Root && w->parentWidget() && !w->isWindow(); w = w->parentWidget())
        seen = seen.translated(w->pos()) & w->parentWidget()->rect();
    return seen;
}

// "Name "Text": shows WxH of WxH" when W shows only in part, else empty.
inline QString ClippedLine(QWidget *W, QWidget *Root, const QString &Text)
{
    const QRect seen = ShownPart(W, Root);
    if (seen.size() == W->size())
        return {};
    return QStringLiteral("%1 \"%2\": shows %3x%4 of %5x%6")
        .arg(W->objectName(), Text)
        .arg(seen.width())
        .arg(seen.height())
        .arg(W->width())
        .arg(W->height());
}

// One line per worded button or drop-down list below Root that shows only
// in part: cut off by a widget it sits in (a bar's caption, a scroll area's
// view, a row shorter than the list's box), so that its words, whole in
// their own widget, never reach the eye whole. Known names the widgets whose
// cut is a known, named exception of the caller.
inline QStringList ClippedTexts(QWidget *Root, const QStringList &Known = {})
{
    QStringList clipped;
    for (QAbstractButton *button : Root->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(Root) || button->text().isEmpty() || Known.contains(button->objectName()))
            continue;
        if (const QString line = ClippedLine(button, Root, button->text()); !line.isEmpty())
            clipped.append(line);
    }
    // A list's box is its frame and arrow as well as its text: cut at all,
    // it reads as broken even while empty.
    for (QComboBox *combo : Root->findChildren<QComboBox *>()) {
        if (!combo->isVisibleTo(Root) || Known.contains(combo->objectName()))
            continue;
        if (const QString line = ClippedLine(combo, Root, combo->currentText()); !line.isEmpty())
            clipped.append(line);
    }
    return clipped;
}

// Every text below Root that does not show whole, one a line: cut by its
// own widget or by one it sits in (those named in KnownClipped aside from
// the second).
inline QStringList NotWhole(QWidget *Root, const QStringList &KnownClipped = {})
{
    return CutTexts(Root) + ClippedTexts(Root, KnownClipped);
}

// The lines of NotWhole for a failure message.
inline std::string NotWholeLines(QWidget *Root, const QStringList &KnownClipped = {})
{
    return NotWhole(Root, KnownClipped).join(QLatin1Char('\n')).toStdString();
}

// The date panel's hour list in a dialog on a phone's width (360 px): the
// panel cannot widen past the window, and the list's names with their clock
// ranges run past the dialog's edge. Known, not yet mended: the tests of
// such windows name it rather than lose the check for every other list.
inline const QStringList PhoneHourList{QStringLiteral("HourCB")};

} // namespace textfit

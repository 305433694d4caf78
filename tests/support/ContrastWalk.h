#pragma once
// Texts too faint to read: every visible label, button, input and item-view
// row below a root widget, its text colour (the widget's palette after its
// style sheet, or the row's own foreground) measured against the colour it is
// drawn on (the commonest colour of its rectangle in a picture of the root).
// The ratio is the relative-luminance contrast of WCAG 2; text needs 4.5:1.
// Disabled widgets are left out, as WCAG leaves them out.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace contrastwalk {

inline constexpr double MinimumRatio = 4.5;

inline double Luminance(const QColor &C)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(C.redF()) + 0.7152 * channel(C.greenF()) + 0.0722 * channel(C.blueF());
}

inline double Ratio(const QColor &A, const QColor &B)
{
    const double a = Luminance(A), b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Text drawn with a translucent colour shows as its blend with the ground.
inline QColor Over(const QColor &Text, const QColor &Ground)
{
    const double a = Text.alphaF();
    return QColor::fromRgbF(float(Text.redF() * a + Ground.redF() * (1 - a)),
                            float(Text.greenF() * a + Ground.greenF() * (1 - a)),
                            float(Text.blueF() * a + Ground.blueF() * (1 - a)));
}

// The commonest colour of Rect in Image.
inline QColor Ground(const QImage &Image, QRect Rect)
{
    Rect &= Image.rect();
    QHash<QRgb, int> counts;
    for (int y = Rect.top(); y <= Rect.bottom(); ++y)
        for (int x = Rect.left(); x <= Rect.right(); ++x)
            ++counts[Image.pixel(x, y) | 0xFF000000u];
    QRgb best = 0xFFFFFFFFu;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            best = it.key(), most = it.value();
    return QColor::fromRgb(best);
}

struct TText
{
    QString Where, Text;
    QColor Colour;
    QRect Rect; // in the root's coordinates
};

// The texts below Root as drawn (Skip: object names left out with all they
// hold, such as charts measured by their own tests).
inline QList<TText> Texts(QWidget *Root, const QStringList &Skip = {})
{
    QList<TText> texts;
    std::function<void(QWidget *)> walk = [&](QWidget *w) {
        if (!w->isVisible() || Skip.contains(w->objectName()))
            return;
        w->ensurePolished();
        const QRect rect(w->mapTo(Root, QPoint(0, 0)), w->size());
        const QString where = w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className())
                              + QLatin1Char(')');
        const QPalette &pal = w->palette();
        if (!w->isEnabled()) {
            // not measured, nor anything inside
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            // Rich text brings its own colours: measured as plain text only.
            if (!label->text().trimmed().isEmpty() && label->pixmap().isNull() && !Qt::mightBeRichText(label->text()))
                texts.append({where, label->text(), pal.color(w->foregroundRole()), rect});
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (!button->text().trimmed().isEmpty()) {
                const bool box = qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
                const QColor colour =
                    box ? pal.color(QPalette::WindowText) : pal.color(w->foregroundRole());
                // Inside the border, where the label sits.
                texts.append({where, button->text(), colour, box ? rect : rect.adjusted(3, 3, -3, -3)});
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (!edit->text().isEmpty())
                texts.append({where, edit->text(), pal.color(QPalette::Text), rect.adjusted(2, 2, -2, -2)});
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            QAbstractItemModel *model = view->model();
            const QRect port(view->viewport()->mapTo(Root, QPoint(0, 0)), view->viewport()->size());
            for (int row = 0; row < model->rowCount() && row < 400; ++row) {
                const QModelIndex index = model->index(row, 0);
                const QRect at = view->visualRect(index).translated(port.topLeft()) & port;
                const QString text = index.data(Qt::DisplayRole).toString();
                if (at.isEmpty() || text.trimmed().isEmpty() || view->indexWidget(index))
                    continue;
                QColor colour = view->selectionModel() && view->selectionModel()->isSelected(index)
                                    ? view->palette().color(QPalette::HighlightedText)
                                    : view->palette().color(QPalette::Text);
                if (const QVariant fore = index.data(Qt::ForegroundRole); fore.isValid())
                    colour = fore.canConvert<QBrush>() ? fore.value<QBrush>().color() : fore.value<QColor>();
                texts.append({where + QStringLiteral(" row ") + QString::number(row), text, colour,
                              at.adjusted(1, 1, -1, -1)});
            }
        }
        for (QObject *child : w->children())
            if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
                walk(widget);
    };
    walk(Root);
    return texts;
}

// One line per text below Minimum against its ground.
inline QStringList Faint(QWidget *Root, const QStringList &Skip = {}, double Minimum = MinimumRatio)
{
    QApplication::processEvents();
    const QImage picture = Root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double scale = picture.width() / double(std::max(1, Root->width()));
    QStringList faint;
    for (const TText &t : Texts(Root, Skip)) {
        const QRect r(int(t.Rect.x() * scale), int(t.Rect.y() * scale), int(t.Rect.width() * scale),
                      int(t.Rect.height() * scale));
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        const QColor ground = Ground(picture, r);
        const QColor ink = Over(t.Colour, ground);
        const double ratio = Ratio(ink, ground);
        if (ratio < Minimum)
            faint.append(QStringLiteral("%1 \"%2\": %3 on %4, %5:1")
                             .arg(t.Where, t.Text.left(40), ink.name(), ground.name())
                             .arg(ratio, 0, 'f', 2));
    }
    return faint;
}

} // namespace contrastwalk

#pragma once
// Texts too faint to read: every visible label, button, input and item-view
// row below a root widget, its text colour (the widget's palette after its
// style sheet, or the row's own foreground) measured against the colour it is
// drawn on (the commonest colour of its rectangle in a picture of the root).
// The ratio is the relative-luminance contrast of WCAG 2; text needs 4.5:1,
// large text (24 px, or bold 18.7 px, and more) 3:1.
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
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTreeView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QWidget>

#include "controls/style/VojContrastStyle.h"
#include "support/Contrast.h"
#include "controls/style/VojStyleManager.h"
#include "support/StyleScope.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "support/EnglishForms.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace contrastwalk {

// The commonest colour of Rect in Image. On a shaded ground (a gradient
// button face) no shade may outnumber the text's own ink, which is then
// passed over: the ground is the commonest other colour, unless the ink
// fills so much of the rectangle that it is the ground itself.
inline QColor Ground(const QImage &Image, QRect Rect, const QColor &Ink = QColor())
{
    Rect &= Image.rect();
    QHash<QRgb, int> counts;
    int total = 0;
    // Every other pixel both ways is enough to find the commonest colour.
    for (int y = Rect.top(); y <= Rect.bottom(); y += 2) {
        const auto *line = reinterpret_cast<const QRgb *>(Image.constScanLine(y));
        for (int x = Rect.left(); x <= Rect.right(); x += 2, ++total)
            ++counts[line[x] | 0xFF000000u];
    }
    const QRgb ink = Ink.isValid() ? Ink.rgb() | 0xFF000000u : 0;
    const bool passInk = Ink.isValid() && counts.value(ink) * 10 < total * 4;
    QRgb best = 0xFFFFFFFFu;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most && !(passInk && it.key() == ink))
            best = it.key(), most = it.value();
    return QColor::fromRgb(best);
}

struct TText
{
    QString Where, Text;
    QColor Colour; // invalid: painted ink, read from the picture
    QRect Rect;    // in the root's coordinates
    bool Large = false;
};

// The ink of a painted rectangle: of the pixels that differ from the ground,
// the one that stands out most, when there are enough of them to be text
// (a line or a few stray pixels are not). Invalid when there is none.
inline QColor PaintedInk(const QImage &Image, QRect Rect, const QColor &Ground)
{
    Rect &= Image.rect();
    QColor best;
    double most = 0;
    int inked = 0;
    const QRgb ground = Ground.rgb() | 0xFF000000u;
    QHash<QRgb, double> seen; // each colour's ratio, worked out once
    for (int y = Rect.top(); y <= Rect.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(Image.constScanLine(y));
        for (int x = Rect.left(); x <= Rect.right(); ++x) {
            const QRgb pixel = line[x] | 0xFF000000u;
            if (pixel == ground)
                continue;
            auto it = seen.find(pixel);
            if (it == seen.end())
                it = seen.insert(pixel, Ratio(QColor::fromRgb(pixel), Ground));
            if (*it < 1.05)
                continue;
            ++inked;
            if (*it > most)
                most = *it, best = QColor::fromRgb(pixel);
        }
    }
    return inked >= 12 ? best : QColor();
}

// The texts below Root as drawn (Skip: object names left out with all they
// hold, such as charts measured by their own tests).
inline QList<TText> Texts(QWidget *Root, const QStringList &Skip = {})
{
    QList<TText> texts;
    std::function<void(QWidget *)> walk = [&](QWidget *w) {
        if (!w->isVisible() || Skip.contains(w->objectName()))
            return;
        w->ensurePolished();
        // What shows of the widget: clipped by every widget around it (a
        // row scrolled out of its list is not on the screen).
        QRect rect(w->mapTo(Root, QPoint(0, 0)), w->size());
        for (QWidget *p = w == Root ? nullptr : w->parentWidget(); p && p != Root; p = p->parentWidget())
            rect &= QRect(p->mapTo(Root, QPoint(0, 0)), p->size());
        rect &= Root->rect();
        const QString where = w->objectName() + QStringLiteral(" (") +
                              QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
        const QPalette &pal = w->palette();
        // A widget that another one lies over (a button under a pane beside
        // it) does not show: what shows there is measured as that one.
        QWidget *top = w == Root ? nullptr : Root->childAt(rect.center());
        const bool covered = top && top != w && !w->isAncestorOf(top) && !top->isAncestorOf(w);
        if (!w->isEnabled() || covered) {
            // not measured (a disabled widget nor anything inside it)
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            // Rich text brings its own colours: measured as plain text only.
            if (!label->text().trimmed().isEmpty() && label->pixmap().isNull() && !Qt::mightBeRichText(label->text()))
                texts.append({where, label->text(), pal.color(w->foregroundRole()), rect, IsLargeText(label->font())});
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (!button->text().trimmed().isEmpty()) {
                const bool box = qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
                // A checked button is drawn in the selection's colours, which
                // no palette tells under a style sheet: its ink is read from
                // the picture.
                const QColor colour = box                   ? pal.color(QPalette::WindowText)
                                      : button->isChecked() ? QColor()
                                                            : pal.color(w->foregroundRole());
                // Inside the border, where the label sits.
                texts.append({where, button->text(), colour, box ? rect : rect.adjusted(3, 3, -3, -3),
                              IsLargeText(button->font())});
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (!edit->text().isEmpty())
                texts.append({where, edit->text(), pal.color(QPalette::Text), rect.adjusted(2, 2, -2, -2)});
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            QAbstractItemModel *model = view->model();
            // The rows show inside the viewport, as far as the widgets
            // around the view let it show.
            const QRect port = QRect(view->viewport()->mapTo(Root, QPoint(0, 0)), view->viewport()->size()) & rect;
            // A delegate of the view's own paints the rows in its colours:
            // those are read from the picture.
            const bool ownDelegate = typeid(*view->itemDelegate()) != typeid(QStyledItemDelegate);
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
                if (ownDelegate)
                    colour = QColor();
                const QString rowName = where + QStringLiteral(" row ") + QString::number(row);
                texts.append({rowName, text, colour, at.adjusted(1, 1, -1, -1)});
                // What a list's delegate paints beside and below the text
                // (values, second lines), quarter by quarter, from the
                // picture. A tree's rows hold their name alone.
                if (qobject_cast<QTreeView *>(view))
                    continue;
                const QRect inner = at.adjusted(2, 2, -2, -3);
                const int w = inner.width() / 2, h = inner.height() / 2;
                for (int q = 0; q < 4; ++q)
                    texts.append({rowName + QStringLiteral(" part ") + QString::number(q + 1), text, QColor(),
                                  QRect(inner.left() + (q % 2) * w, inner.top() + (q / 2) * h, w, h)});
            }
        }
        for (QObject *child : w->children())
            if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
                walk(widget);
    };
    walk(Root);
    return texts;
}

// The text runs of a rich-text page with their colours and grounds: the
// run's own colour or the panel's text colour, on the run's, the block's,
// the table cell's or the panel's ground, as the page's styles set them.
struct TRun
{
    QString Text;
    QColor Ink, Ground;
};

inline QColor BrushColour(const QBrush &Brush, const QColor &Otherwise)
{
    return Brush.style() == Qt::NoBrush ? Otherwise : Brush.color();
}

inline QList<TRun> PageRuns(const QTextEdit *Panel)
{
    QList<TRun> runs;
    const QTextDocument *doc = Panel->document();
    const QColor paper = Panel->palette().color(QPalette::Base);
    const QColor text = Panel->palette().color(QPalette::Text);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QColor ground = paper;
        QTextCursor at(block);
        for (QTextFrame *frame = at.currentFrame(); frame; frame = frame->parentFrame())
            if (auto *table = qobject_cast<QTextTable *>(frame)) {
                ground = BrushColour(table->cellAt(at).format().background(),
                                     BrushColour(table->format().background(), ground));
                break;
            }
        ground = BrushColour(block.blockFormat().background(), ground);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat())
                continue;
            runs.append(
                {fragment.text(), BrushColour(format.foreground(), text), BrushColour(format.background(), ground)});
        }
    }
    return runs;
}

// One line per text below Minimum against its ground.
inline QStringList Faint(QWidget *Root, const QStringList &Skip = {}, double Minimum = MinimumRatio)
{
    QApplication::processEvents();
    const QImage picture = Root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double scale = picture.width() / double(std::max(1, Root->width()));
    QStringList faint;
    const auto measure = [&](const QString &Where, const QString &Text, const QColor &Colour, const QColor &Ground,
                             bool Large = false) {
        const QColor ink = Over(Colour, Ground);
        const double ratio = Ratio(ink, Ground);
        if (ratio < (Large ? std::min(Minimum, LargeTextRatio) : Minimum))
            faint.append(QStringLiteral("%1 \"%2\": %3 on %4, %5:1")
                             .arg(Where, Text.left(40), ink.name(), Ground.name())
                             .arg(ratio, 0, 'f', 2));
    };
    for (QTextEdit *panel : Root->findChildren<QTextEdit *>())
        if (panel->isVisible() && !Skip.contains(panel->objectName()))
            for (const TRun &run : PageRuns(panel))
                measure(panel->objectName() + QStringLiteral(" page"), run.Text, run.Ink, run.Ground);
    for (const TText &t : Texts(Root, Skip)) {
        const QRect r(int(t.Rect.x() * scale), int(t.Rect.y() * scale), int(t.Rect.width() * scale),
                      int(t.Rect.height() * scale));
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        if (r.width() < 4 || r.height() < 4)
            continue;
        const QColor ground = Ground(picture, r, t.Colour.isValid() && t.Colour.alpha() == 255 ? t.Colour : QColor());
        if (t.Colour.isValid())
            measure(t.Where, t.Text, t.Colour, ground, t.Large);
        else if (const QColor ink = PaintedInk(picture, r, ground); ink.isValid())
            measure(t.Where, t.Text, ink, ground);
    }
    return faint;
}

// The two delivered interface styles, dark and light.
inline const QStringList DeliveredStyles{QStringLiteral("Android"), QStringLiteral("Light")};

// A delivered style in force for a scope, with the core object's light
// flag; afterwards no style is active and the palette, the font and the flag
// are as they were.
class TDeliveredStyle
{
public:
    explicit TDeliveredStyle(const QString &Name)
    {
        // The program's own widget style, which draws a pressed button in
        // the style's selection colour: measured as a user sees it.
        kept_ = QApplication::style()->name();
        QApplication::setStyle(new TVojContrastStyle);
        Loaded = TStyleManager::LoadActiveStyle(testenv::SourceDir() + QStringLiteral("/data/style/") + Name +
                                                QStringLiteral(".fsf"));
        if (CoreSoft) {
            light_ = CoreSoft->IsStyleLight;
            CoreSoft->IsStyleLight = Name == QLatin1String("Light");
        }
    }
    ~TDeliveredStyle()
    {
        if (CoreSoft)
            CoreSoft->IsStyleLight = light_;
        QApplication::setStyle(kept_);
    }
    bool Loaded = false;

private:
    QString kept_;
    TStyleScope scope_; // the style, palette and font of before
    bool light_ = true;
};

// Runs Show once in each delivered style, in Chinese and then in English
// (the delivered English files, and the core object's language), with the
// name "<style>-<tw|en>" for its pictures and messages.
inline void ForEachStyleAndLanguage(const std::function<void(const QString &Name)> &Show)
{
    const int lang = CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->LangID : LangTW;
    for (const bool english : {false, true}) {
        std::unique_ptr<englishforms::TEnglishScope> scope;
        if (english) {
            scope = std::make_unique<englishforms::TEnglishScope>();
            GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
        }
        if (CoreSoft && CoreSoft->SysOp)
            CoreSoft->SysOp->LangID = english ? LangEN : LangTW;
        for (const QString &style : DeliveredStyles) {
            const TDeliveredStyle delivered(style);
            EXPECT_TRUE(delivered.Loaded) << style.toStdString();
            Show(style + (english ? QStringLiteral("-en") : QStringLiteral("-tw")));
        }
    }
    if (CoreSoft && CoreSoft->SysOp)
        CoreSoft->SysOp->LangID = lang;
}

} // namespace contrastwalk

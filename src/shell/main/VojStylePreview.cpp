#include "shell/main/VojStylePreview.h"

#include "controls/style/VojStyleAdjust.h"
#include "controls/style/VojStyleManager.h"
#include "controls/style/VojStyleObjects.h"
#include "foundation/lang/VojLangWords.h"

#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

// The style's label font, or the application's when the style names none.
QFont LabelFont(QObject *Root)
{
    auto *text = qobject_cast<TStyleText *>(FindStyleChild(Root, QStringLiteral("labelstyle")));
    QFont font = text ? text->Font() : QFont();
    if (font.pointSizeF() <= 0 && font.pixelSize() <= 0)
        font.setPointSize(11);
    return font;
}

void DrawBox(QPainter &P, const QRect &Box, const QColor &Fill, const QColor &Ink, const QString &Text,
             int Flags = Qt::AlignCenter)
{
    P.setPen(Qt::NoPen);
    P.setBrush(Fill);
    P.drawRoundedRect(QRectF(Box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    P.setPen(Ink);
    P.drawText(Box.adjusted(8, 0, -8, 0), Flags | Qt::TextSingleLine, Text);
}

} // namespace

QImage DrawStylePreview(const QString &Path, QSize Size)
{
    const std::unique_ptr<QObject> root = TStyleManager::LoadStyleFile(Path);
    if (!root || Size.isEmpty())
        return {};
    const QPalette pal = TStyleManager::StylePalette(root.get(), QPalette());
    QImage image(Size, QImage::Format_RGB32);
    image.fill(pal.color(QPalette::Window));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = LabelFont(root.get());
    p.setFont(font);
    const int line = std::max(p.fontMetrics().height() + 12, 28);
    const int margin = 8;
    const int width = Size.width() - 2 * margin;
    const QString name = root->objectName().isEmpty() ? QStringLiteral("Style") : root->objectName();

    QRect bar(0, 0, Size.width(), line + 8);
    p.fillRect(bar, pal.color(QPalette::Button));
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(pal.color(QPalette::ButtonText));
    p.drawText(bar, Qt::AlignCenter | Qt::TextSingleLine, name);
    p.setFont(font);

    // A list of three rows, the middle one chosen.
    const QRect list(margin, bar.bottom() + margin, width, 3 * line);
    p.fillRect(list, pal.color(QPalette::Base));
    const QString rows[] = {font.family(), name, QStringLiteral("Aa Bb Cc 123")};
    for (int i = 0; i < 3; ++i) {
        const QRect row(list.left(), list.top() + i * line, list.width(), line);
        if (i == 1)
            DrawBox(p, row, pal.color(QPalette::Highlight), pal.color(QPalette::HighlightedText), rows[i],
                    Qt::AlignLeft | Qt::AlignVCenter);
        else {
            p.setPen(pal.color(QPalette::Text));
            p.drawText(row.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, rows[i]);
        }
    }

    // A plain button and a pressed one.
    const int buttonWidth = (width - margin) / 2;
    const QRect plain(margin, list.bottom() + margin + 1, buttonWidth, line);
    DrawBox(p, plain, pal.color(QPalette::Button), pal.color(QPalette::ButtonText),
            Translate(QStringLiteral("Cancel")));
    DrawBox(p, plain.translated(buttonWidth + margin, 0), pal.color(QPalette::Highlight),
            pal.color(QPalette::HighlightedText), Translate(QStringLiteral("OK")));
    return image;
}
